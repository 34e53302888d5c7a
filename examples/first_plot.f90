! A parabola through every second sample and the sample points themselves:
! the line goes through the module procedure zvline, which takes array
! sections, the points through a stub with an explicit count.
program first_plot
    use zevrix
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
    call zvline(x(1:n:2), y(1:n:2))

    call zvcol0(4)
    call zvpoinf95(n, x, y, 9)

    call zvend()
end program first_plot
