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
    private :: flags_readable
    ! Arrays handed to the stubs in place or copied.
    private :: reals_readable, reals_in_place, reals_copied
    private :: real_matrix_readable, real_matrix_in_place, real_matrix_copied
    private :: real_matrix_writable, real_matrix_written
    private :: integers_readable, integers_in_place, integers_copied, report_not_copied
    private :: real_address, integer_address, text_address, texts_readable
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

    ! The first count logicals of flags as integers, 1 for true and 0 for
    ! false, in copy, always: the core reads integers.  first points at
    ! the first, or at an element of its own when count is 0.  False when
    ! copy cannot be allocated, as reals_readable.
    logical function flags_readable(procedure, argument, flags, count, copy, first)
        use zevrix_calls, only: no_integer_element
        character(len=*), intent(in) :: procedure, argument
        logical, dimension(:), intent(in) :: flags
        integer(kind=8), intent(in) :: count
        integer, dimension(:), allocatable, target, intent(inout) :: copy
        integer, pointer :: first
        integer(kind=8) :: i
        integer :: status

        flags_readable = .true.
        if (count < 1) then
            first => no_integer_element
            return
        end if
        allocate(copy(count), stat=status)
        flags_readable = status == 0
        if (.not. flags_readable) then
            call report_not_copied(procedure, argument)
            return
        end if
        do i = 1, count
            copy(i) = convert_to_int(flags(i))
        end do
        first => copy(1)
    end function flags_readable

    ! As real_matrix_readable, for a matrix the core writes: first points
    ! where the core writes, and a copy goes back to x through
    ! real_matrix_written once the core has written it.
    logical function real_matrix_writable(procedure, argument, x, rows, columns, copy, first)
        use zevrix_calls, only: no_real_element
        character(len=*), intent(in) :: procedure, argument
        real(kind=zv_real), dimension(:, :), intent(inout), target :: x
        integer(kind=8), intent(in) :: rows, columns
        real(kind=zv_real), dimension(:, :), allocatable, target, intent(inout) :: copy
        real(kind=zv_real), pointer :: first
        integer :: status

        real_matrix_writable = .true.
        if (rows < 1 .or. columns < 1) then
            first => no_real_element
        else if (real_matrix_in_place(x, rows, columns)) then
            first => x(1, 1)
        else
            allocate(copy(rows, columns), stat=status)
            real_matrix_writable = status == 0
            if (.not. real_matrix_writable) then
                call report_not_copied(procedure, argument)
                return
            end if
            first => copy(1, 1)
        end if
    end function real_matrix_writable

    subroutine real_matrix_written(x, copy)
        real(kind=zv_real), dimension(:, :), intent(inout) :: x
        real(kind=zv_real), dimension(:, :), allocatable, intent(in) :: copy
        integer(kind=8) :: i, j

        if (.not. allocated(copy)) return
        do j = 1, size(copy, 2, kind=8)
            do i = 1, size(copy, 1, kind=8)
                x(i, j) = copy(i, j)
            end do
        end do
    end subroutine real_matrix_written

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
    include 'array_copies.inc'
    include 'element_address.inc'
    include 'text_address.inc'

end module zevrix
