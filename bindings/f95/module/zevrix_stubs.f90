! Explicit interfaces of the stubs that the module procedures call.  Their
! array dummies are explicit-shape or assumed-size, so GNU Fortran itself
! passes a contiguous array in place and makes a contiguous copy of a
! strided section, which it writes back after the call.
module zevrix_stubs
    implicit none
    private
    ! Simple arrays.
    public :: zvlinef95
    ! Contour and vector plots.
    public :: zvcon07, zvcon17, zvcon27, zvcont7
    public :: zvvec07, zvvec17, zvvec27, zvvect7

    ! Simple arrays.
    interface
        subroutine zvlinef95(n, x, y)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: n
            real(kind=zv_real), dimension(*) :: x, y
        end subroutine zvlinef95
    end interface

    ! Contour and vector plots.  The range bounds are 1-based; tr holds the
    ! six affine coefficients.
    interface
        subroutine zvcon07(z, nx, ny, kx, lx, ky, ly, clevel, nlevel)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny, kx, lx, ky, ly, nlevel
            real(kind=zv_real) :: z(nx, ny), clevel(nlevel)
        end subroutine zvcon07

        subroutine zvcon17(z, nx, ny, kx, lx, ky, ly, clevel, nlevel, xg, yg)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny, kx, lx, ky, ly, nlevel
            real(kind=zv_real) :: z(nx, ny), clevel(nlevel), xg(nx), yg(ny)
        end subroutine zvcon17

        subroutine zvcon27(z, nx, ny, kx, lx, ky, ly, clevel, nlevel, xg, yg)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny, kx, lx, ky, ly, nlevel
            real(kind=zv_real) :: z(nx, ny), clevel(nlevel), xg(nx, ny), yg(nx, ny)
        end subroutine zvcon27

        subroutine zvcont7(z, nx, ny, kx, lx, ky, ly, clevel, nlevel, tr)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny, kx, lx, ky, ly, nlevel
            real(kind=zv_real) :: z(nx, ny), clevel(nlevel), tr(6)
        end subroutine zvcont7

        subroutine zvvec07(u, v, nx, ny, scale)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny
            real(kind=zv_real) :: u(nx, ny), v(nx, ny)
            real(kind=zv_real), intent(in) :: scale
        end subroutine zvvec07

        subroutine zvvec17(u, v, nx, ny, scale, xg, yg)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny
            real(kind=zv_real) :: u(nx, ny), v(nx, ny), xg(nx), yg(ny)
            real(kind=zv_real), intent(in) :: scale
        end subroutine zvvec17

        subroutine zvvec27(u, v, nx, ny, scale, xg, yg)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny
            real(kind=zv_real) :: u(nx, ny), v(nx, ny), xg(nx, ny), yg(nx, ny)
            real(kind=zv_real), intent(in) :: scale
        end subroutine zvvec27

        subroutine zvvect7(u, v, nx, ny, scale, tr)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny
            real(kind=zv_real) :: u(nx, ny), v(nx, ny), tr(6)
            real(kind=zv_real), intent(in) :: scale
        end subroutine zvvect7
    end interface
end module zevrix_stubs
