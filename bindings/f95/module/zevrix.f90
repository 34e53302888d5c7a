! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! The module that programs use.  Everything public in zevrixp is public here
! too, so use zevrix alone reaches every procedure of the binding.  To keep
! that simple this module is public by default: the stub interfaces are used
! inside each procedure, never at module level, and so stay private.
module zevrix
    use zevrixp
    use zevrix_kinds, only: zv_real, text_buffer_length, longest_text, text_buffer_words
    implicit none
    public
    private :: zv_real, text_buffer_length, longest_text, text_buffer_words
    private :: fill_text_buffer, nul_at, bytes_as_integer, with_byte, little_endian
    private :: logical_storage

    ! Simple arrays and colour maps.
    private :: integer_flags
    ! Refusals.
    private :: too_short, report_too_short, too_many, report_too_many, most_drawn
    private :: shape_differs, report_shape, append_shape, start_refusal, send_refusal
    private :: append_text, append_elements, append_number
    private :: called_from_callback, report_inside_callback, enter_core, leave_core
    ! Legends and colour bars, whichever form was called.
    private :: draw_legend, draw_colour_bar

    ! Map 1 from control points, with or without the hue-path flags.
    !> Sets colour map 1 from control points, with or without the hue-path flags.
    interface zvscmap1l
        module procedure zvscmap1l, zvscmap1l2
    end interface
    !> Sets colour map 1 from control points with opacities, with or without the hue-path flags.
    interface zvscmap1la
        module procedure zvscmap1la, zvscmap1la2
    end interface

contains

    ! family: Logical conversion
    ! 1 for a true logical, 0 for a false one.  A logical from C or from
    ! another compiler may hold any non-zero pattern for true, so the
    ! storage itself is compared with zero.
    ! example:
    !     logical :: shown
    !     integer :: flag
    !     flag = convert_to_int(shown)        ! 1 or 0, for a core argument
    !     shown = convert_to_log(flag)        ! back to a logical
    !     if (convert_to_log(0)) stop 'never'
    !> 1 for a true logical, 0 for a false one, whatever non-zero pattern stands for true.
    !> l: the logical.
    integer function convert_to_int(l)
        logical, intent(in) :: l

        if (logical_storage(l) /= 0) then
            convert_to_int = 1
        else
            convert_to_int = 0
        end if
    end function convert_to_int

    !> True for any non-zero integer, false for 0.
    !> i: the integer.
    logical function convert_to_log(i)
        integer, intent(in) :: i

        convert_to_log = i /= 0
    end function convert_to_log

    ! The integer copy of the first count elements of a logical array, one
    ! 0 or 1 per element, read through the array's own stride.  When the
    ! copy cannot be allocated the call is refused, naming procedure and
    ! argument, and the result is null: the caller must not go on to the
    ! stub.
    function integer_flags(procedure, argument, flags, count) result(copy)
        character(len=*), intent(in) :: procedure, argument
        logical, dimension(:), intent(in) :: flags
        integer(kind=8), intent(in) :: count
        integer, dimension(:), pointer :: copy
        character(len=200) :: message
        integer(kind=8) :: i
        integer :: length, status

        allocate(copy(max(count, 0_8)), stat=status)
        if (status /= 0) then
            nullify(copy)
            call start_refusal(message, length, procedure, argument)
            call append_text(message, length, ' cannot be copied: out of memory')
            call send_refusal(message, length)
            return
        end if
        do i = 1, count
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
