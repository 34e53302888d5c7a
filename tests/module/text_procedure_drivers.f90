! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Drivers for the text procedures.  drive_text_procedure calls one procedure,
! named by the C side, with arguments that follow one pattern, so that a
! single table on the C side says what each must hand to the core: the k-th
! text argument is 'text k' followed by two blanks, a real at argument
! position p is p + 0.25, an integer there 100 + p.
module text_procedure_drivers
    use iso_c_binding, only: c_char, c_double, c_int
    use zevrix
    implicit none
    private
    public :: drive_text_procedure, drive_zvlab, drive_zvaxes, drive_text_getter

    integer, parameter :: dp = c_double
    character(len=*), parameter :: t1 = 'text 1  ', t2 = 'text 2  ', t3 = 'text 3  ', &
                                   t4 = 'text 4  ', t5 = 'text 5  ', t6 = 'text 6  '

contains

    subroutine drive_text_procedure(name, length) bind(C, name='drive_text_procedure')
        integer(c_int), value :: length
        character(kind=c_char), intent(in) :: name(length)
        character(len=length) :: procedure_name

        procedure_name = transfer(name, procedure_name)
        select case (procedure_name)
        case ('zvtimefmt')
            call zvtimefmt(t1)
        case ('zvsfnam')
            call zvsfnam(t1)
        case ('zvsdev')
            call zvsdev(t1)
        case ('zvspal0')
            call zvspal0(t1)
        case ('zvabort')
            call zvabort(t1)
        case ('zvstart')
            call zvstart(t1, 102, 103)
        case ('zvsetopt')
            call zvsetopt(t1, t2)
        case ('zvlab')
            call zvlab(t1, t2, t3)
        case ('zvptex')
            call zvptex(1.25_dp, 2.25_dp, 3.25_dp, 4.25_dp, 5.25_dp, t1)
        case ('zvptex3')
            call zvptex3(1.25_dp, 2.25_dp, 3.25_dp, 4.25_dp, 5.25_dp, 6.25_dp, 7.25_dp, &
                         8.25_dp, 9.25_dp, 10.25_dp, t1)
        case ('zvmtex')
            call zvmtex(t1, 2.25_dp, 3.25_dp, 4.25_dp, t2)
        case ('zvmtex3')
            call zvmtex3(t1, 2.25_dp, 3.25_dp, 4.25_dp, t2)
        case ('zvbox')
            call zvbox(t1, 2.25_dp, 103, t2, 5.25_dp, 106)
        case ('zvaxes')
            call zvaxes(1.25_dp, 2.25_dp, t1, 4.25_dp, 105, t2, 7.25_dp, 108)
        case ('zvbox3')
            call zvbox3(t1, t2, 3.25_dp, 104, t3, t4, 7.25_dp, 108, t5, t6, 11.25_dp, 112)
        end select
    end subroutine drive_text_procedure

    ! zvlab with three texts of exactly the lengths the C side gives.
    subroutine drive_zvlab(xlabel, xlength, ylabel, ylength, title, title_length) &
            bind(C, name='drive_zvlab')
        integer(c_int), value :: xlength, ylength, title_length
        character(kind=c_char), intent(in) :: xlabel(xlength), ylabel(ylength), &
                                              title(title_length)
        character(len=xlength) :: x
        character(len=ylength) :: y
        character(len=title_length) :: t

        x = transfer(xlabel, x)
        y = transfer(ylabel, y)
        t = transfer(title, t)
        call zvlab(x, y, t)
    end subroutine drive_zvlab

    ! zvaxes with the C side's own variables for its six non-text arguments.
    subroutine drive_zvaxes(x0, y0, xtick, nxsub, ytick, nysub) bind(C, name='drive_zvaxes')
        real(c_double), intent(in) :: x0, y0, xtick, ytick
        integer(c_int), intent(in) :: nxsub, nysub

        call zvaxes(x0, y0, 'x', xtick, nxsub, 'y', ytick, nysub)
    end subroutine drive_zvaxes

    ! zvgver, zvgfnam or zvgdev into a variable of result_length characters,
    ! whose bytes go back to the C side.
    subroutine drive_text_getter(name, length, result, result_length) &
            bind(C, name='drive_text_getter')
        integer(c_int), value :: length, result_length
        character(kind=c_char), intent(in) :: name(length)
        character(kind=c_char), intent(out) :: result(result_length)
        character(len=length) :: procedure_name
        character(len=result_length) :: text

        procedure_name = transfer(name, procedure_name)
        text = repeat('#', result_length)
        select case (procedure_name)
        case ('zvgver')
            call zvgver(text)
        case ('zvgfnam')
            call zvgfnam(text)
        case ('zvgdev')
            call zvgdev(text)
        end select
        result = transfer(text, result)
    end subroutine drive_text_getter

end module text_procedure_drivers

! zvspal1 with the C side's storage as its logical flag.  A plain external
! procedure, called as Fortran passes a logical, by reference: the storage
! may hold any bit pattern, and neither this driver nor zvspal1 reads it.
subroutine drive_zvspal1(interpolate)
    use zevrix, only: zvspal1
    implicit none
    logical, intent(in) :: interpolate

    call zvspal1('palette', interpolate)
end subroutine drive_zvspal1
