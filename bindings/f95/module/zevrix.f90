! The module that programs use.  Everything public in zevrixp is public here
! too, so use zevrix alone reaches every procedure of the binding.  To keep
! that simple this module is public by default: the stub interfaces are used
! inside each procedure, never at module level, and so stay private.
module zevrix
    use zevrixp
    use zevrix_kinds, only: zv_real
    implicit none
    public
    private :: zv_real, fill_text_buffer, bytes_as_integer, with_byte, little_endian
    private :: logical_storage

    ! Simple arrays and colour maps.
    private :: integer_flags
    ! Arrays too short for a call.
    private :: too_short, report_too_short, append_text, append_number
    ! Legends and colour bars, whichever form was called.
    private :: draw_legend, draw_colour_bar

    ! 3-D surfaces.
    private :: surface_shape_refused

    ! Map 1 from control points, with or without the hue-path flags.
    interface zvscmap1l
        module procedure zvscmap1l, zvscmap1l2
    end interface
    interface zvscmap1la
        module procedure zvscmap1la, zvscmap1la2
    end interface

contains

    ! family: Logical conversion
    ! 1 for a true logical, 0 for a false one.  A logical from C or from
    ! another compiler may hold any non-zero pattern for true, so the
    ! storage itself is compared with zero.
    integer function convert_to_int(l)
        logical, intent(in) :: l

        if (logical_storage(l) /= 0) then
            convert_to_int = 1
        else
            convert_to_int = 0
        end if
    end function convert_to_int

    logical function convert_to_log(i)
        integer, intent(in) :: i

        convert_to_log = i /= 0
    end function convert_to_log

    ! The integer copy of a logical array, one 0 or 1 per element, read
    ! through the array's own stride.  When the copy cannot be allocated the
    ! core is handed failure_message through zvabort and the result is null:
    ! the caller must not go on to the stub.  The message is the caller's
    ! constant, since building one needs memory that may not be there.
    function integer_flags(flags, failure_message) result(copy)
        logical, dimension(:), intent(in) :: flags
        character(len=*), intent(in) :: failure_message
        integer, dimension(:), pointer :: copy
        integer :: i, status

        allocate(copy(size(flags)), stat=status)
        if (status /= 0) then
            nullify(copy)
            call zvabort(failure_message)
            return
        end if
        do i = 1, size(flags)
            copy(i) = convert_to_int(flags(i))
        end do
    end function integer_flags

    include 'arrays.inc'
    include 'colourmap.inc'
    include 'surface.inc'
    include 'map.inc'

    ! Each compiler's own way (from the include path).
    include 'logical_storage.inc'
    include 'text_buffer_copy.inc'
    include 'legend.inc'
    include 'image_zevrix.inc'
    include 'array_lengths.inc'

end module zevrix
