! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Drivers for the 3-D surface procedures: each builds the arguments of one
! scenario from storage that the C++ side owns, so that the test can compare
! the addresses the stub received and the values the core received with
! that storage.  Procedure p is zvmesh, zvmeshc, zvot3d, zvot3dc, zvsurf3d
! for p = 0 to 4; the option word is passed on at the C++ side's address.
module surface_drivers
    use iso_c_binding, only: c_double, c_f_pointer, c_int, c_loc
    use zevrix
    implicit none
    private
    public :: drive_surface, drive_surface_rows

contains

    ! Whole arrays x(nx), y(ny), z(mz, nz) and levels(nlevel), declared
    ! with lower bounds other than 1.  zvot3d's logical holds the storage
    ! side_bits, passed on by reference and never loaded here.
    subroutine drive_surface(p, x, nx, y, ny, z, mz, nz, levels, nlevel, opt, side_bits) &
            bind(C, name='drive_surface')
        integer(c_int), value :: p, nx, ny, mz, nz, nlevel
        real(c_double), intent(in) :: x(-5:nx - 6), y(0:ny - 1), z(0:mz - 1, -2:nz - 3)
        real(c_double), intent(in) :: levels(7:nlevel + 6)
        integer(c_int), intent(in) :: opt
        integer(c_int), intent(in), target :: side_bits
        logical, pointer :: side

        call c_f_pointer(c_loc(side_bits), side)
        call surface(p, x, y, z, opt, levels, side)
    end subroutine drive_surface

    ! Rows first, first + step, ... of z(mz, nz), with x(nx) and y(ny).
    subroutine drive_surface_rows(p, x, nx, y, ny, z, mz, nz, first, step, levels, nlevel, opt) &
            bind(C, name='drive_surface_rows')
        integer(c_int), value :: p, nx, ny, mz, nz, first, step, nlevel
        real(c_double), intent(in) :: x(nx), y(ny), z(mz, nz), levels(nlevel)
        integer(c_int), intent(in) :: opt

        call surface(p, x, y, z(first:mz:step, :), opt, levels, .true.)
    end subroutine drive_surface_rows

    subroutine surface(p, x, y, z, opt, levels, side)
        integer(c_int), intent(in) :: p, opt
        real(c_double), dimension(:), intent(in) :: x, y, levels
        real(c_double), dimension(:, :), intent(in) :: z
        logical, intent(in) :: side

        select case (p)
        case (0)
            call zvmesh(x, y, z, opt)
        case (1)
            call zvmeshc(x, y, z, opt, levels)
        case (2)
            call zvot3d(x, y, z, opt, side)
        case (3)
            call zvot3dc(x, y, z, opt, levels)
        case (4)
            call zvsurf3d(x, y, z, opt, levels)
        end select
    end subroutine surface
end module surface_drivers
