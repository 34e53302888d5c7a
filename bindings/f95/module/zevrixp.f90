! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Module procedures for the plot families that programs reach through the
! module zevrix.  Each family's procedures are in an include file of their
! own; the public list here names them all.
module zevrixp
    use zevrix_kinds, only: zv_real, text_buffer_length, longest_text, text_buffer_words
    implicit none
    private

    ! Contour and vector plots.
    public :: zvcontour_0, zvcontour_1, zvcontour_2, zvcontour_tr
    public :: zvcontour_0_all, zvcontour_1_all, zvcontour_2_all, zvcontour_tr_all
    public :: zvvectors_0, zvvectors_1, zvvectors_2, zvvectors_tr

    ! Text.
    public :: zvtimefmt, zvsfnam, zvsdev, zvspal0, zvabort, zvspal1, zvstart, zvsetopt
    public :: zvlab, zvptex, zvptex3, zvmtex, zvmtex3, zvbox, zvaxes, zvbox3
    public :: zvgver, zvgfnam, zvgdev

    ! Text at points.
    public :: zvstring, zvstring3
    ! Shade plots.
    public :: zvshade_single_0, zvshade_single_1, zvshade_single_2, zvshade_single_tr
    public :: zvshades_multiple_0, zvshades_multiple_1, zvshades_multiple_1r
    public :: zvshades_multiple_2, zvshades_multiple_2r, zvshades_multiple_tr
    public :: zvshades_multiple_trr

    ! Images through a coordinate transform.
    public :: zvimagefr_0, zvimagefr_1, zvimagefr_2, zvimagefr_tr

contains

    include 'contour.inc'
    include 'text.inc'
    include 'text_buffer_copy.inc'
    include 'shade.inc'
    include 'image.inc'
    include 'array_lengths.inc'
    include 'array_copies.inc'
    ! Each compiler's own way (from the include path).
    include 'logical_storage.inc'
    include 'element_address.inc'

end module zevrixp
