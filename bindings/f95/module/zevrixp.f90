! Module procedures for the plot families: contours, vectors, shades,
! images, text.  Programs reach them through the module zevrix.
module zevrixp
    implicit none
    private
end module zevrixp
