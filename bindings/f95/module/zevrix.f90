! The module that programs use.  Everything public in zevrixp is public here
! too, so use zevrix alone reaches every procedure of the binding.  To keep
! that simple this module is public by default: the stub interfaces are used
! inside each procedure, never at module level, and so stay private.
module zevrix
    use zevrixp
    use zevrix_kinds, only: zv_real
    implicit none
    public
    private :: zv_real

contains

    ! 1 for a true logical, 0 for a false one.  A logical from C or from
    ! another compiler may hold any non-zero pattern for true, so the
    ! storage itself is compared with zero.
    integer function convert_to_int(l)
        logical, intent(in) :: l

        if (transfer(l, 0) /= 0) then
            convert_to_int = 1
        else
            convert_to_int = 0
        end if
    end function convert_to_int

    logical function convert_to_log(i)
        integer, intent(in) :: i

        convert_to_log = i /= 0
    end function convert_to_log

    ! The count comes from x alone; y must hold at least as many elements.
    subroutine zvline(x, y)
        use zevrix_stubs, only: zvlinef95
        real(kind=zv_real), dimension(:), intent(in) :: x, y
        integer :: n

        n = size(x)
        call zvlinef95(n, x, y)
    end subroutine zvline

end module zevrix
