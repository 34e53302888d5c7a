! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! The checked module: everything of zevrix, and explicit interfaces of the
! stubs that a program calls directly, so that GNU Fortran checks the kind,
! type and number of every argument of such a call.  Without it a default
! real handed to zvenv, or a missing argument, reaches the core as whatever
! lies at the address.  A program opts in with "use zevrix_checked" in place
! of "use zevrix"; zevrix itself keeps the stubs external and unchecked, so
! programs that declare them external keep compiling.
!
! Each argument is declared as the stub reads it: text as character holding
! NUL-terminated text, flags as integers, outputs intent(out) or
! intent(inout).  cmake/stub_signatures.cmake says how an interface must
! agree with the C++ signature of its stub, and a test compares them all.
!
! Besides the interfaces, the kind of the binding's real (zevrix_real) and
! one generic name per family over its specific forms.  Everything here is
! an interface, a generic or a constant: the module adds no symbol to the
! library.  The stubs whose argument may be of any type (the never-read
! argument of zvslabelfunc_off and zvstransform2, the plot memory of zvsmem
! and zvsmema, the cursor record of zvgetcursor) have no interface here.
! Procedure arguments (labels, transforms, map forms) stay external, so a
! program's own procedure may declare whatever intents it likes.
module zevrix_checked
    use zevrix
    use zevrix_kinds, only: zevrix_real => zv_real
    ! The stubs that the module procedures call without text, with the
    ! interfaces they call them through.  The stubs that take text are
    ! declared below with character arguments: the module procedures hand
    ! them the integer variables of the text buffers instead.
    use zevrix_stubs, only: zvlinef95, zvline3f95, zvfillf95, zvfill3f95, zvgradientf95, &
        zverrxf95, zverryf95, zvpoinf95, zvpoin3f95, zvsymf95, zvbinf95, zvhistf95, &
        zvpoly3f95, zvsvect1f95, zvxormodf95, zvspausef95, zvcpstrmf95, zvranddf95, &
        zvscmap0f95, zvscmap0af95, zvscmap1f95, zvscmap1af95, zvscmap1lf95, zvscmap1l2f95, &
        zvscmap1laf95, zvscmap1la2f95, &
        zvcon07, zvcon17, zvcon27, zvcont7, zvvec07, zvvec17, zvvec27, zvvect7, &
        zvmeridians7, zvsetmapformc, zvclearmapformc, &
        zvimagef95, zvimagefr07, zvimagefr17, zvimagefr27, zvimagefr7, zvgriddataf95, &
        zvot3dcf95, zvmeshcf95, zvmeshf95, zvot3df95, zvsurf3df95, &
        zvlegend07_cnv_text, zvlegend07, zvcolorbar07
    implicit none
    public

    ! Generic names over the specific forms of a family, told apart by the
    ! type, kind and rank of their arguments.
    !> Contours of a matrix, any coordinate form (see zvcontour_0).
    interface zvcont
        module procedure zvcontour_0, zvcontour_1, zvcontour_2, zvcontour_tr
        module procedure zvcontour_0_all, zvcontour_1_all, zvcontour_2_all, zvcontour_tr_all
    end interface
    !> Arrows of a vector field, any coordinate form (see zvvectors_0).
    interface zvvect
        module procedure zvvectors_0, zvvectors_1, zvvectors_2, zvvectors_tr
    end interface
    !> The region between two values filled, any coordinate form (see zvshade_single_0).
    interface zvshade
        module procedure zvshade_single_0, zvshade_single_1, zvshade_single_2, zvshade_single_tr
    end interface
    !> The ranges between levels filled, any coordinate form (see zvshades_multiple_0).
    interface zvshades
        module procedure zvshades_multiple_0, zvshades_multiple_1, zvshades_multiple_1r
        module procedure zvshades_multiple_2, zvshades_multiple_2r
        module procedure zvshades_multiple_tr, zvshades_multiple_trr
    end interface
    !> A matrix as an image through coordinates or a transform (see zvimagefr_0).
    interface zvimagefr
        module procedure zvimagefr_0, zvimagefr_1, zvimagefr_2, zvimagefr_tr
    end interface
    !> A legend, counts given or taken from the arrays (see zvlegend_1).
    interface zvlegend
        module procedure zvlegend_1, zvlegend_2
    end interface
    !> A colour bar, counts given or taken from the arrays (see zvcolorbar_1).
    interface zvcolorbar
        module procedure zvcolorbar_1, zvcolorbar_2
    end interface
    !> Map outlines, with or without a map form (see zvmap1).
    interface zvmap
        module procedure zvmap1, zvmap2
    end interface
    !> Meridians and parallels, with or without a map form (see zvmeridians1).
    interface zvmeridians
        module procedure zvmeridians1, zvmeridians2
    end interface

    ! The scalar stubs.  Every argument is passed by reference; the core
    ! reads those that are intent(in) and writes those that are intent(out).
    ! The build writes their interfaces from the stubs' signatures and
    ! descriptions in bindings/f95/stub/scalar.cpp.
    include 'scalar_stub_interfaces.inc'

    ! family: Label and transform procedures, contour labels
    ! Label and transform procedures, registered with the core until the
    ! forms without a procedure unregister them; contour-label settings.
    ! example:
    !     external :: clock_label              ! subroutine clock_label(axis, value, label, length)
    !     call zvslabelfunc_on(clock_label)    ! axis numbers from the program
    !     call zvbox('bcnst', 3.0_zevrix_real, 0, 'bcnstv', 0.0_zevrix_real, 0)
    !     call zvslabelfunc_none()             ! the core's numbers again
    !     call zv_setcontlabelparam(0.006_zevrix_real, 0.3_zevrix_real, 0.1_zevrix_real, 1)
    interface
        !> Registers a label procedure that writes the numbers of axes with the option letters n or m.
        !> label: subroutine label(axis, value, text, length): integer axis (1 x, 2 y, 3 z), real(8)
        !>   value, character(len=*) text to write the label into, integer length (the stand-in gives
        !>   40 characters).
        subroutine zvslabelfunc_on(label)
            external :: label
        end subroutine zvslabelfunc_on

        !> Unregisters the label procedure: the core writes the numbers again.
        subroutine zvslabelfunc_none()
        end subroutine zvslabelfunc_none

        !> Registers a transform that maps every world coordinate before it is drawn.
        !> transform: subroutine transform(x, y, tx, ty): real(8) x, y in, tx, ty out.
        subroutine zvstransform1(transform)
            external :: transform
        end subroutine zvstransform1

        !> Unregisters the world transform.
        subroutine zvstransform3()
        end subroutine zvstransform3

        !> Sets the format of contour labels.
        !> limit_exponent: the exponent beyond which labels are written with one.
        !> significant_digits: the significant digits of a label.
        subroutine zv_setcontlabelformat(limit_exponent, significant_digits)
            integer, intent(in) :: limit_exponent, significant_digits
        end subroutine zv_setcontlabelformat

        !> Sets the placement of contour labels (the stand-in labels the lines of the contour
        !> procedures, as core/DRAWING.md says).
        !> offset: the distance of a label from its line (the stand-in: times the viewport's width).
        !> label_size: the size of the labels, times the character height.
        !> spacing: the distance between labels along a line (the stand-in: times the viewport's
        !>   width).
        !> active: 1 to label contours, 0 not to.
        subroutine zv_setcontlabelparam(offset, label_size, spacing, active)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: offset, label_size, spacing
            integer, intent(in) :: active
        end subroutine zv_setcontlabelparam
    end interface

    ! family: Text
    ! Text as Fortran character values holding NUL-terminated text: a
    ! literal such as 'title'//achar(0), a character variable of any length,
    ! or one of the buffers string1 ... string9 of zevrix_str.  The stub
    ! receives the address of the first character, every other argument
    ! where its signature has it; both compilers pass the hidden lengths
    ! after the last argument, where the stubs do not read.  Text the core
    ! writes needs a variable of at least 320 characters: the core writes
    ! NUL-terminated text into it and leaves the characters after the NUL as
    ! they were.
    ! example:
    !     character(len=320) :: device
    !     call zvsdev7('png'//achar(0))
    !     call zvsfnam7('drop.png'//achar(0))
    !     call zvinit()
    !     call zvlab7('time (s)'//achar(0), 'height (m)'//achar(0), 'Drop'//achar(0))
    !     call zvgdev7(device)   ! NUL-terminated: device(1:index(device, achar(0)) - 1)
    interface
        ! Written with zevrix_stubs' view of them from text_stub_interfaces.in.
        include 'text_stub_interfaces_checked.inc'
    end interface

    ! family: Text beside arrays
    ! Text with the points it goes at, and the strip chart with its nine
    ! texts (legline1 to legline4 are the pens' legends).  The core writes
    ! the strip chart's id.
    ! example:
    !     real(kind=zevrix_real) :: x(3), y(3)
    !     x = (/ 1.0_zevrix_real, 2.0_zevrix_real, 3.0_zevrix_real /)
    !     y = x**2
    !     call zvstring7(3, x, y, '+'//achar(0))   ! n, then the arrays of n reals
    interface
        ! Written with zevrix_stubs' view of them from text_beside_arrays_stub_interfaces.in.
        include 'text_beside_arrays_stub_interfaces_checked.inc'
    end interface

    ! family: Shade plots
    ! defined, the name of a function that would tell defined points, is
    ! text that the stubs do not read.  The matrices are read with leading
    ! dimension ld, the 2-D coordinates with the data's; tr holds the six
    ! affine coefficients.  The multi-range stubs hand the core the
    ! rectangular flag as it comes.
    ! example:
    !     real(kind=zevrix_real) :: z(20, 10), levels(5)
    !     ! ... z(i, j) and five increasing levels ...
    !     call zvshades07(z, 20, 10, ' ', 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
    !                     1.0_zevrix_real, levels, 5, 0.0_zevrix_real, 1, 1.0_zevrix_real, 20, 1)
    interface
        ! Written with zevrix_stubs' view of them from shade_stub_interfaces.in.
        include 'shade_stub_interfaces_checked.inc'
    end interface

end module zevrix_checked
