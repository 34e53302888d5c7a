! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Drivers for arrays of 2^31 elements and more, or of extents whose product
! is, laid over address space that nothing may read (the C side's
! unreadable span): each call must be refused before any element is read.
! long is a 1-D array of `elements` reals there, big a rows x columns
! matrix there; small arrays are ordinary ones of one element (1 x 1).
module large_array_drivers
    use iso_c_binding, only: c_char, c_double, c_int, c_long_long, c_ptr, c_f_pointer
    use zevrix
    implicit none
    private
    public :: drive_large

    integer, parameter :: dp = c_double

contains

    subroutine drive_large(name, name_length, span, elements, rows, columns) &
            bind(C, name='drive_large')
        integer(c_int), value :: name_length
        character(kind=c_char), intent(in) :: name(name_length)
        type(c_ptr), value :: span
        integer(c_long_long), value :: elements, rows, columns
        real(kind=dp), dimension(:), pointer :: long
        real(kind=dp), dimension(:, :), pointer :: big
        real(kind=dp), dimension(1) :: small
        real(kind=dp), dimension(1, 1) :: small_matrix
        logical, dimension(1) :: flags
        character(len=20) :: procedure
        integer :: i

        call c_f_pointer(span, long, (/ elements /))
        call c_f_pointer(span, big, (/ rows, columns /))
        small = 1
        small_matrix = 1
        flags = .true.
        procedure = ''
        do i = 1, name_length
            procedure(i:i) = name(i)
        end do
        select case (procedure)
        case ('zvline')
            call zvline(long, long)
        case ('zvpoly3')
            call zvpoly3(long, long, long, flags, .true.)
        case ('zvscmap1l')
            call zvscmap1l(.true., long, long, long, long, flags)
        case ('zvstring')
            call zvstring(long, long, 'x')
        case ('zvcontour_0')
            call zvcontour_0_all(big, small)
        case ('zvcontour_2')
            call zvcontour_2_all(big, small, small_matrix, small_matrix)
        case ('zvshades_multiple_2')
            call zvshades_multiple_2(big, '', 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, small, 1.0_dp, 0, &
                                     1.0_dp, small_matrix, small_matrix)
        case ('zvimagefr_1')
            call zvimagefr_1(big, 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, &
                             long, long)
        case ('zvimagefr_2')
            call zvimagefr_2(big, 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, &
                             small_matrix, small_matrix)
        case ('zvgriddata')
            call zvgriddata(small, small, small, long, long, small_matrix, 1, 0.5_dp)
        case ('zvsurf3d')
            call zvsurf3d(long, small, big, 0, small)
        end select
    end subroutine drive_large

end module large_array_drivers
