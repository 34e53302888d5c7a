! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! The module procedures whose array checks the array_checks target drives.
! Array argument k of a call is a section with step steps(k) in each
! direction of a block at bases(k) that holds exactly the elements the
! section reaches: extents(1, k) elements (1-D), or extents(1, k) x
! extents(2, k) (2-D).
module array_check_drivers
    use iso_c_binding, only: c_double, c_int, c_long_long, c_ptr, c_f_pointer
    use zevrix
    implicit none
    private
    public :: fuzz_array_call

    integer, parameter :: dp = c_double
    type(c_ptr), dimension(6) :: block_of
    integer(c_long_long), dimension(2, 6) :: extents_of
    integer(c_int), dimension(6) :: step_of

contains

    ! The elements of a block that a section of extent elements reaches.
    pure integer(c_long_long) function reach(extent, step)
        integer(c_long_long), intent(in) :: extent
        integer(c_int), intent(in) :: step

        reach = max(0_c_long_long, (extent - 1) * step + 1)
    end function reach

    function vector(k) result(section)
        integer, intent(in) :: k
        real(kind=dp), dimension(:), pointer :: section
        real(kind=dp), dimension(:), pointer :: block

        call c_f_pointer(block_of(k), block, (/ reach(extents_of(1, k), step_of(k)) /))
        section => block(1::step_of(k))
    end function vector

    function matrix(k) result(section)
        integer, intent(in) :: k
        real(kind=dp), dimension(:, :), pointer :: section
        real(kind=dp), dimension(:, :), pointer :: block

        call c_f_pointer(block_of(k), block, (/ reach(extents_of(1, k), step_of(k)), &
                                                reach(extents_of(2, k), step_of(k)) /))
        section => block(1::step_of(k), 1::step_of(k))
    end function matrix

    function flags(k) result(section)
        integer, intent(in) :: k
        logical, dimension(:), pointer :: section
        logical, dimension(:), pointer :: block

        call c_f_pointer(block_of(k), block, (/ reach(extents_of(1, k), step_of(k)) /))
        section => block(1::step_of(k))
    end function flags

    subroutine fuzz_array_call(procedure, bases, extents, steps) bind(C, name='fuzz_array_call')
        integer(c_int), value :: procedure
        type(c_ptr), dimension(6), intent(in) :: bases
        integer(c_long_long), dimension(2, 6), intent(in) :: extents
        integer(c_int), dimension(6), intent(in) :: steps

        block_of = bases
        extents_of = extents
        step_of = steps
        select case (procedure)
        case (0)
            call zvline(vector(1), vector(2))
        case (1)
            call zvpoly3(vector(1), vector(2), vector(3), flags(4), .true.)
        case (2)
            call zvscmap1la(.true., vector(1), vector(2), vector(3), vector(4), vector(5), &
                            flags(6))
        case (3)
            call zvcontour_2_all(matrix(1), vector(2), matrix(3), matrix(4))
        case (4)
            call zvimagefr_2(matrix(1), 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, &
                             0.0_dp, 1.0_dp, matrix(2), matrix(3))
        case (5)
            call zvgriddata(vector(1), vector(2), vector(3), vector(4), vector(5), matrix(6), &
                            1, 0.5_dp)
        case (6)
            call zvsurf3d(vector(1), vector(2), matrix(3), 0, vector(4))
        case (7)
            call zvvectors_2(matrix(1), matrix(2), 0.5_dp, matrix(3), matrix(4))
        case (8)
            call zvshades_multiple_2(matrix(1), '', 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, vector(2), &
                                     1.0_dp, 0, 1.0_dp, matrix(3), matrix(4))
        case (9)
            call zvimagefr_1(matrix(1), 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, &
                             0.0_dp, 1.0_dp, vector(2), vector(3))
        end select
    end subroutine fuzz_array_call

end module array_check_drivers
