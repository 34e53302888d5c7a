! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! The calling program's command line, its name first, handed to the core's
! option parser.  Each argument travels like any other text, through text
! buffer 1, into an entry of its own: 320 bytes, NUL-terminated within them.
! Trailing blanks are dropped by the conversion, so an empty argument
! reaches the core as empty text.
!> Hands the program's command line, its name first, to the core's option parser; at most 19
!>   arguments (20 texts), each up to 319 characters.
!> mode: the core's parsing mode bits, passed as they are.
subroutine zvparseopts(mode)
    use zevrix_kinds, only: text_buffer_length, longest_text, text_buffer_words
    use zevrix_str, only: string1, s1
    use zevrix_calls, only: calls_in_core, running_callback, text_reach
    use zevrix_stub_calls, only: zvabort7, zvparseopts7
    implicit none
    integer, intent(in) :: mode
    ! The option parser takes at most this many texts, the program's name
    ! included.
    integer, parameter :: most_arguments = 20
    integer, parameter :: entry_length = text_buffer_length
    integer, dimension(text_buffer_words, most_arguments) :: arguments
    character(len=entry_length) :: argument
    integer :: n, i, argument_count
    character(len=text_buffer_length) :: refusal
    integer, dimension(text_buffer_words) :: refusal_s
    integer :: refusal_reach

    ! From inside a procedure of the program that the core is calling back,
    ! text buffer 1 belongs to the call the core is inside: refused through
    ! zvabort, in a buffer of its own.
    if (calls_in_core > 0) then
        refusal_reach = text_buffer_length
        call fill_text_buffer('zvparseopts: called from inside ' // running_callback(), refusal, &
                              refusal_s, refusal_reach)
        call zvabort7(refusal_s)
        return
    end if
    n = command_argument_count()
    if (n < 0) then
        write (0, '(a)') 'zvparseopts: negative number of arguments'
        return
    end if
    if (n + 1 > most_arguments) then
        write (0, '(a)') 'zvparseopts: too many arguments'
        return
    end if

    do i = 0, n
        call get_command_argument(i, argument)
        call fill_text_buffer(argument, string1, s1, text_reach(1))
        arguments(:, i + 1) = s1
    end do
    ! A count that the parser changes stays in argument_count: the caller
    ! gets nothing back.
    argument_count = n + 1
    call zvparseopts7(argument_count, arguments, mode, entry_length)

contains

    include 'text_buffer_copy.inc'
end subroutine zvparseopts
