! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Drivers that hand the array procedures strided sections of named
! constants.  A named constant lives in read-only storage, so a procedure
! that wrote its input sections back after the call would crash here.
module parameter_section_drivers
    use iso_c_binding, only: c_char, c_double, c_int
    use zevrix
    implicit none
    private
    public :: drive_parameter_sections

    integer, parameter :: dp = c_double
    integer :: k
    ! ramp(k) = k; grid(i, j) = i + 6 (j - 1) and other = -grid, so that a
    ! section shows which elements reached the core.
    real(dp), parameter :: ramp(12) = (/ (real(k, dp), k = 1, 12) /)
    real(dp), parameter :: grid(6, 4) = reshape((/ (real(k, dp), k = 1, 24) /), (/ 6, 4 /))
    real(dp), parameter :: other(6, 4) = -grid
    ! Every second element gives tx = 2x + 10, ty = 3y + 20.
    real(dp), parameter :: coefficients(12) = (/ 2.0_dp, 9.0_dp, 0.0_dp, 9.0_dp, 10.0_dp, &
                                                 9.0_dp, 0.0_dp, 9.0_dp, 3.0_dp, 9.0_dp, &
                                                 20.0_dp, 9.0_dp /)
    real(dp), parameter :: scale = 0.5_dp

contains

    ! Calls the named procedure with sections of the constants above: the
    ! data matrix grid(1:6:2, :), levels ramp(1:5:2), 1-D coordinates
    ! ramp(1:6:2) and ramp(2:8:2), 2-D coordinates grid(2:6:2, :) and
    ! other(1:6:2, :), the range 1 to 3 and 1 to 4.
    subroutine drive_parameter_sections(name, length) bind(C, name='drive_parameter_sections')
        integer(c_int), value :: length
        character(kind=c_char), intent(in) :: name(length)
        character(len=length) :: procedure_name

        procedure_name = transfer(name, procedure_name)
        select case (procedure_name)
        case ('zvline')
            call zvline(ramp(1:12:2), ramp(2:12:2))
        case ('zvcontour_0')
            call zvcontour_0(grid(1:6:2, :), 1, 3, 1, 4, ramp(1:5:2))
        case ('zvcontour_1')
            call zvcontour_1(grid(1:6:2, :), 1, 3, 1, 4, ramp(1:5:2), ramp(1:6:2), ramp(2:8:2))
        case ('zvcontour_2')
            call zvcontour_2(grid(1:6:2, :), 1, 3, 1, 4, ramp(1:5:2), grid(2:6:2, :), &
                             other(1:6:2, :))
        case ('zvcontour_tr')
            call zvcontour_tr(grid(1:6:2, :), 1, 3, 1, 4, ramp(1:5:2), coefficients(1:11:2))
        case ('zvcontour_0_all')
            call zvcontour_0_all(grid(1:6:2, :), ramp(1:5:2))
        case ('zvcontour_1_all')
            call zvcontour_1_all(grid(1:6:2, :), ramp(1:5:2), ramp(1:6:2), ramp(2:8:2))
        case ('zvcontour_2_all')
            call zvcontour_2_all(grid(1:6:2, :), ramp(1:5:2), grid(2:6:2, :), other(1:6:2, :))
        case ('zvcontour_tr_all')
            call zvcontour_tr_all(grid(1:6:2, :), ramp(1:5:2), coefficients(1:11:2))
        case ('zvvectors_0')
            call zvvectors_0(grid(1:6:2, :), other(1:6:2, :), scale)
        case ('zvvectors_1')
            call zvvectors_1(grid(1:6:2, :), other(1:6:2, :), scale, ramp(1:6:2), ramp(2:8:2))
        case ('zvvectors_2')
            call zvvectors_2(grid(1:6:2, :), other(1:6:2, :), scale, grid(2:6:2, :), &
                             other(1:6:2, :))
        case ('zvvectors_tr')
            call zvvectors_tr(grid(1:6:2, :), other(1:6:2, :), scale, coefficients(1:11:2))
        end select
    end subroutine drive_parameter_sections

end module parameter_section_drivers
