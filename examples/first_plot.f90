! What a first program draws, page by page: a parabola through every second
! sample (the module procedure zvline takes array sections) and the sample
! points (a stub with an explicit count); contours of a matrix built from the
! samples.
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

    ! A second page: circles of x**2 + y**2 = level on the n x n grid of the
    ! samples, placed at the samples' coordinates.  spread(x**2, 2, n) holds
    ! x(i)**2 in every column j, spread(x**2, 1, n) holds x(j)**2 in every row i.
    call zvadv(0)
    call zvenv(0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, 1, 0)
    call zvcol0(3)
    call zvcontour_1(spread(x**2, 2, n) + spread(x**2, 1, n), 1, n, 1, n, &
                     (/ 0.25_dp, 0.5_dp, 1.0_dp, 1.5_dp /), x, x)

    call zvend()
end program first_plot

