! Explicit interfaces of the stubs that the module procedures call.  Their
! array dummies are explicit-shape or assumed-size, so GNU Fortran itself
! passes a contiguous array in place and makes a contiguous copy of a
! strided section, which it writes back after the call.
module zevrix_stubs
    implicit none
    private
    public :: zvlinef95

    interface
        subroutine zvlinef95(n, x, y)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: n
            real(kind=zv_real), dimension(*) :: x, y
        end subroutine zvlinef95
    end interface
end module zevrix_stubs
