! A parabola and its sample points, drawn through the Fortran-callable stubs
! with plain arrays and explicit counts.
program first_plot
    implicit none
    integer, parameter :: dp = kind(1.0d0)
    integer, parameter :: n = 11
    real(kind=dp) :: x(n), y(n)
    integer :: i

    do i = 1, n
        x(i) = real(i - 1, dp) / real(n - 1, dp)
        y(i) = x(i)**2
    end do

    call zvinit()
    call zvenv(0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, 0, 0)

    call zvcol0(2)
    call zvlsty(1)
    call zvwidth(2.0_dp)
    call zvlinef95(n, x, y)

    call zvcol0(4)
    call zvpoinf95(n, x, y, 9)

    call zvend()
end program first_plot
