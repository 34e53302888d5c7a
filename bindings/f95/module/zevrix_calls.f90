! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! The module layer's own state, shared by its modules and by zvparseopts:
! its stub calls in progress and how far each text buffer holds text.  The
! library exports none of it.
module zevrix_calls
    use zevrix_kinds, only: zv_real, text_buffer_length
    implicit none
    private
    public :: calls_in_core, callback_in_core, running_callback, text_reach
    public :: no_real_element, no_integer_element
    public :: label_procedure, transform_procedure, zvmap1_map_form, zvmeridians1_map_form

    ! While the core runs a stub call of the module layer, it may call back
    ! one of the program's procedures, and that procedure may call the
    ! module layer again: calls_in_core counts the stub calls in progress,
    ! and callback_in_core names, for the outermost, the program's procedure
    ! the core may be running, as a refusal names it.  The module layer keeps
    ! this itself, so that it needs to ask the stub layer nothing; the stub
    ! layer keeps its own for the slot stubs that a program calls directly.
    integer, parameter :: label_procedure = 1, transform_procedure = 2
    integer, parameter :: zvmap1_map_form = 3, zvmeridians1_map_form = 4
    integer, save :: calls_in_core = 0
    integer, save :: callback_in_core = transform_procedure

    ! For text buffer k, the last position that may hold other than a
    ! blank: where its last fill put the NUL, or the buffer's length when
    ! anything else may have written it (the buffers are zero-filled when
    ! the library is loaded).  fill_text_buffer keeps it.
    integer, dimension(9), save :: text_reach = text_buffer_length

    ! What an empty array hands the core: an element that it does not read.
    real(kind=zv_real), target, save :: no_real_element = 0
    integer, target, save :: no_integer_element = 0

contains

    ! The program's procedure that the core may be calling back, as in
    ! "zvlab: called from inside zvmap1's map form".
    function running_callback() result(description)
        character(len=24) :: description

        select case (callback_in_core)
        case (label_procedure)
            description = 'a label procedure'
        case (zvmap1_map_form)
            description = 'zvmap1''s map form'
        case (zvmeridians1_map_form)
            description = 'zvmeridians1''s map form'
        case default
            description = 'a transform procedure'
        end select
    end function running_callback
end module zevrix_calls
