! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! The world in a sinusoidal projection: the map outline and meridians drawn
! through a map form of the program's own (zvmap1, zvmeridians1), the globe's
! edge, and the great-circle route from Lisbon to Tokyo sampled and drawn
! through the same projection.  One page, maps.png.
module sinusoidal
    use zevrix_checked, only: zevrix_real
    implicit none
    private
    public :: project

    integer, parameter :: dp = zevrix_real
    real(kind=dp), parameter :: degree = 3.14159265358979_dp / 180

contains

    ! The map form: the core hands it n points of longitude x and latitude y
    ! in degrees and draws them where it leaves them.  Longitude shrinks
    ! with the cosine of latitude, so every band of latitude keeps its area.
    subroutine project(n, x, y)
        integer, intent(in) :: n
        real(kind=dp), intent(inout) :: x(n), y(n)

        x = x * cos(y * degree)
    end subroutine project

end module sinusoidal

program maps
    use zevrix_checked
    use sinusoidal, only: project
    implicit none
    integer, parameter :: dp = zevrix_real
    integer, parameter :: n_edge = 91, n_route = 41
    real(kind=dp), parameter :: degree = 3.14159265358979_dp / 180
    real(kind=dp) :: edge_x(2 * n_edge), edge_y(2 * n_edge)
    real(kind=dp) :: route_x(n_route), route_y(n_route), cities_x(2), cities_y(2)
    integer :: i

    ! The edge of the globe: longitude 180 west going north, 180 east going south.
    do i = 1, n_edge
        edge_y(i) = -90 + 2 * (i - 1)
        edge_x(i) = -180
        edge_y(n_edge + i) = 90 - 2 * (i - 1)
        edge_x(n_edge + i) = 180
    end do
    call project(2 * n_edge, edge_x, edge_y)

    cities_x = (/ -9.14_dp, 139.69_dp /)
    cities_y = (/ 38.72_dp, 35.69_dp /)
    call great_circle(cities_x(1), cities_y(1), cities_x(2), cities_y(2), route_x, route_y)
    call project(n_route, route_x, route_y)
    call project(2, cities_x, cities_y)

    call zvsdev('png')
    call zvsfnam('maps.png')
    call zvinit()
    ! A window as wide as the projected globe, one degree as long either way.
    call zvenv(-180.0_dp, 180.0_dp, -90.0_dp, 90.0_dp, 1, -2)
    call zvlab('', '', 'Lisbon to Tokyo, sinusoidal projection')
    call zvcol0(1)
    call zvline(edge_x, edge_y)
    call zvcol0(3)
    call zvmap1(project, 'globe', -180.0_dp, 180.0_dp, -90.0_dp, 90.0_dp)
    ! Meridians every 30 degrees, parallels every 15.
    call zvcol0(9)
    call zvmeridians1(project, 30.0_dp, 15.0_dp, -180.0_dp, 180.0_dp, -90.0_dp, 90.0_dp)
    call zvcol0(2)
    call zvwidth(2.0_dp)
    call zvline(route_x, route_y)
    call zvpoin(cities_x, cities_y, 4)
    call zvptex(cities_x(1) - 5, cities_y(1), 1.0_dp, 0.0_dp, 1.0_dp, 'Lisbon')
    call zvptex(cities_x(2) + 5, cities_y(2), 1.0_dp, 0.0_dp, 0.0_dp, 'Tokyo')
    call zvend()

contains

    ! Points evenly along the great circle from (long1, lat1) to (long2,
    ! lat2), in degrees: the path between the two unit vectors, normalised.
    subroutine great_circle(long1, lat1, long2, lat2, longitude, latitude)
        real(kind=dp), intent(in) :: long1, lat1, long2, lat2
        real(kind=dp), intent(out) :: longitude(:), latitude(:)
        real(kind=dp) :: a(3), b(3), p(3), angle, t
        integer :: k, n

        a = unit_vector(long1, lat1)
        b = unit_vector(long2, lat2)
        angle = acos(dot_product(a, b))
        n = size(longitude)
        do k = 1, n
            t = real(k - 1, dp) / (n - 1)
            p = (sin((1 - t) * angle) * a + sin(t * angle) * b) / sin(angle)
            longitude(k) = atan2(p(2), p(1)) / degree
            latitude(k) = asin(p(3)) / degree
        end do
    end subroutine great_circle

    function unit_vector(longitude, latitude) result(v)
        real(kind=dp), intent(in) :: longitude, latitude
        real(kind=dp) :: v(3)

        v = (/ cos(latitude * degree) * cos(longitude * degree), &
               cos(latitude * degree) * sin(longitude * degree), sin(latitude * degree) /)
    end function unit_vector
end program maps
