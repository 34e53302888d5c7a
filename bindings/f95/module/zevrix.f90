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

    ! Maps and meridians.  The forms with a map-form procedure register it
    ! with the stub layer, where it stays after the call; the forms without
    ! one clear the registration.  Either way the core draws with exactly the
    ! map form passed, or with none, whatever was registered before.  The
    ! map form is any subroutine (n, x, y) with x and y of n reals that it
    ! may rewrite; it is declared external so that a program's own procedure
    ! is accepted whatever intents it declares.
    subroutine zvmap1(mapform, name, minx, maxx, miny, maxy)
        use zevrix_str, only: string1, s1
        use zevrix_strutils, only: zvstrf2c
        use zevrix_stubs, only: zvsetmapformc, zvmap7
        external :: mapform
        character(len=*), intent(in) :: name
        real(kind=zv_real), intent(in) :: minx, maxx, miny, maxy

        call zvstrf2c(name, string1)
        call zvsetmapformc(mapform)
        s1 = transfer(string1, s1)
        call zvmap7(s1, minx, maxx, miny, maxy)
    end subroutine zvmap1

    subroutine zvmap2(name, minx, maxx, miny, maxy)
        use zevrix_str, only: string1, s1
        use zevrix_strutils, only: zvstrf2c
        use zevrix_stubs, only: zvclearmapformc, zvmap7
        character(len=*), intent(in) :: name
        real(kind=zv_real), intent(in) :: minx, maxx, miny, maxy

        call zvstrf2c(name, string1)
        call zvclearmapformc()
        s1 = transfer(string1, s1)
        call zvmap7(s1, minx, maxx, miny, maxy)
    end subroutine zvmap2

    subroutine zvmeridians1(mapform, dlong, dlat, minlong, maxlong, minlat, maxlat)
        use zevrix_stubs, only: zvsetmapformc, zvmeridians7
        external :: mapform
        real(kind=zv_real), intent(in) :: dlong, dlat, minlong, maxlong, minlat, maxlat

        call zvsetmapformc(mapform)
        call zvmeridians7(dlong, dlat, minlong, maxlong, minlat, maxlat)
    end subroutine zvmeridians1

    subroutine zvmeridians2(dlong, dlat, minlong, maxlong, minlat, maxlat)
        use zevrix_stubs, only: zvclearmapformc, zvmeridians7
        real(kind=zv_real), intent(in) :: dlong, dlat, minlong, maxlong, minlat, maxlat

        call zvclearmapformc()
        call zvmeridians7(dlong, dlat, minlong, maxlong, minlat, maxlat)
    end subroutine zvmeridians2

    include 'legend.inc'

end module zevrix
