! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! The calls whose cost zvbench prints, each in a procedure of its own that
! C++ calls once per iteration: the binding's procedures, the same work done
! with a direct bind(C) call of the core, and the caller's own copy of a
! strided section followed by that direct call.
module call_cost_drivers
    use iso_c_binding, only: c_char, c_double, c_funloc, c_funptr, c_int, c_loc, &
                             c_null_char, c_null_funptr, c_null_ptr, c_ptr
    use zevrix
    implicit none
    private
    public :: bench_direct_zvline, bench_zvline_contiguous, bench_zvline_strided
    public :: bench_own_copy_zvline, bench_direct_zvlab, bench_zvlab, bench_direct_zvmap
    public :: bench_zvmap2, bench_direct_zvfcont, bench_zvcontour_contiguous
    public :: bench_zvcontour_strided, bench_own_copy_zvfcont, bench_own_copy_any_stride_zvline
    public :: bench_zvlab_padded, bench_zvstripc

    integer, parameter :: dp = c_double
    ! Points of zvline, every second one in the strided cases.
    integer, parameter :: n = 1000
    ! The contour matrix, every second row in the strided cases.
    integer, parameter :: nx = 100, ny = 100

    real(dp), target, save :: x(2 * n) = 0.5_dp, y(2 * n) = 1.5_dp
    real(dp), target, save :: x_copy(n), y_copy(n)
    real(dp), target, save :: z(2 * nx, ny) = 2.5_dp, z_copy(nx, ny)
    real(dp), target, save :: levels(10) = 1.0_dp
    ! 2, but a variable that others could change: a copy through it cannot
    ! be specialised for a stride known when it is compiled, as the binding's
    ! copies cannot.
    integer(c_int), bind(C, name='bench_step') :: step = 2
    ! Labels as a program keeps them: in variables longer than the text.
    character(len=80), save :: xlabel = 'x', ylabel = 'y', title = 'title'
    ! The strip chart's four pens and its id, which the core would write.
    integer, save :: pens(4) = (/ 1, 2, 3, 4 /), strip_chart = 0
    character(len=6), save :: pen_legends(4) = (/ 'sine  ', 'cosine', 'sum   ', 'drift ' /)

    ! The core's evaluation-grid record, as a caller of the core builds it.
    type, bind(C) :: eval_grid
        type(c_ptr) :: data
        integer(c_int) :: nx, ny
    end type eval_grid

    interface
        subroutine c_zvline(count, xs, ys) bind(C, name='c_zvline')
            import :: c_int, c_double
            integer(c_int), value :: count
            real(c_double), intent(in) :: xs(*), ys(*)
        end subroutine c_zvline

        subroutine c_zvlab(xlabel, ylabel, title) bind(C, name='c_zvlab')
            import :: c_char
            character(kind=c_char), intent(in) :: xlabel(*), ylabel(*), title(*)
        end subroutine c_zvlab

        subroutine c_zvmap(mapform, name, minx, maxx, miny, maxy) bind(C, name='c_zvmap')
            import :: c_char, c_double, c_funptr
            type(c_funptr), value :: mapform
            character(kind=c_char), intent(in) :: name(*)
            real(c_double), value :: minx, maxx, miny, maxy
        end subroutine c_zvmap

        function zvf2evalr(ix, iy, grid) bind(C, name='zvf2evalr')
            import :: c_double, c_int, c_ptr
            integer(c_int), value :: ix, iy
            type(c_ptr), value :: grid
            real(c_double) :: zvf2evalr
        end function zvf2evalr

        subroutine zvfcont(f2eval, f2eval_data, knx, kny, kx, lx, ky, ly, clevel, nlevel, &
                           transform, transform_data) bind(C, name='zvfcont')
            import :: c_double, c_funptr, c_int, c_ptr
            type(c_funptr), value :: f2eval, transform
            type(c_ptr), value :: f2eval_data, transform_data
            integer(c_int), value :: knx, kny, kx, lx, ky, ly, nlevel
            real(c_double), intent(in) :: clevel(*)
        end subroutine zvfcont
    end interface

contains

    subroutine bench_direct_zvline() bind(C, name='bench_direct_zvline')
        call c_zvline(n, x, y)
    end subroutine bench_direct_zvline

    subroutine bench_zvline_contiguous() bind(C, name='bench_zvline_contiguous')
        call zvline(x(1:n), y(1:n))
    end subroutine bench_zvline_contiguous

    subroutine bench_zvline_strided() bind(C, name='bench_zvline_strided')
        call zvline(x(1:2 * n:2), y(1:2 * n:2))
    end subroutine bench_zvline_strided

    subroutine bench_own_copy_zvline() bind(C, name='bench_own_copy_zvline')
        x_copy = x(1:2 * n:2)
        y_copy = y(1:2 * n:2)
        call c_zvline(n, x_copy, y_copy)
    end subroutine bench_own_copy_zvline

    subroutine bench_own_copy_any_stride_zvline() bind(C, name='bench_own_copy_any_stride_zvline')
        x_copy = x(1:2 * n:step)
        y_copy = y(1:2 * n:step)
        call c_zvline(n, x_copy, y_copy)
    end subroutine bench_own_copy_any_stride_zvline

    subroutine bench_direct_zvlab() bind(C, name='bench_direct_zvlab')
        call c_zvlab('x' // c_null_char, 'y' // c_null_char, 'title' // c_null_char)
    end subroutine bench_direct_zvlab

    subroutine bench_zvlab() bind(C, name='bench_zvlab')
        call zvlab('x', 'y', 'title')
    end subroutine bench_zvlab

    subroutine bench_zvlab_padded() bind(C, name='bench_zvlab_padded')
        call zvlab(xlabel, ylabel, title)
    end subroutine bench_zvlab_padded

    subroutine bench_zvstripc() bind(C, name='bench_zvstripc')
        call zvstripc(strip_chart, 'bcnst', 'bcnstv', 0.0_dp, 10.0_dp, 0.3_dp, -1.0_dp, 1.0_dp, &
                      0.0_dp, 0.0_dp, .true., .false., 1, 3, pens, pens, pen_legends, 't', 'y', &
                      'strip chart')
    end subroutine bench_zvstripc

    subroutine bench_direct_zvmap() bind(C, name='bench_direct_zvmap')
        call c_zvmap(c_null_funptr, 'globe' // c_null_char, -180.0_dp, 180.0_dp, -90.0_dp, 90.0_dp)
    end subroutine bench_direct_zvmap

    subroutine bench_zvmap2() bind(C, name='bench_zvmap2')
        call zvmap2('globe', -180.0_dp, 180.0_dp, -90.0_dp, 90.0_dp)
    end subroutine bench_zvmap2

    ! The core reads the matrix at matrix, nx by ny, through its evaluator.
    subroutine contour_directly(matrix)
        real(dp), target, intent(in) :: matrix(nx, *)
        type(eval_grid), target :: grid

        grid = eval_grid(c_loc(matrix), nx, ny)
        call zvfcont(c_funloc(zvf2evalr), c_loc(grid), nx, ny, 1, nx, 1, ny, levels, &
                     size(levels), c_null_funptr, c_null_ptr)
    end subroutine contour_directly

    subroutine bench_direct_zvfcont() bind(C, name='bench_direct_zvfcont')
        call contour_directly(z_copy)
    end subroutine bench_direct_zvfcont

    subroutine bench_zvcontour_contiguous() bind(C, name='bench_zvcontour_contiguous')
        call zvcontour_0(z_copy, 1, nx, 1, ny, levels)
    end subroutine bench_zvcontour_contiguous

    subroutine bench_zvcontour_strided() bind(C, name='bench_zvcontour_strided')
        call zvcontour_0(z(1:2 * nx:2, :), 1, nx, 1, ny, levels)
    end subroutine bench_zvcontour_strided

    subroutine bench_own_copy_zvfcont() bind(C, name='bench_own_copy_zvfcont')
        z_copy = z(1:2 * nx:2, :)
        call contour_directly(z_copy)
    end subroutine bench_own_copy_zvfcont

end module call_cost_drivers
