! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! The module procedures' copies of strided sections (array_copies.inc), in
! a module of their own, so that the compilers keep them out of the line
! of each contiguous call, which inlines only the check for an array in
! place.  Each allocates with stat= and copies by a loop (an array
! assignment between two arrays that may overlap would have the compiler
! make a temporary); false when the allocation failed, which the caller
! reports.  The library exports none of it.
module zevrix_copies
    use zevrix_kinds, only: zv_real
    implicit none
    private
    public :: copy_reals, copy_real_matrix, copy_integers, allocate_real_matrix

contains

    ! copy gets the first count elements of x.
    logical function copy_reals(x, count, copy)
        real(kind=zv_real), dimension(:), intent(in) :: x
        integer(kind=8), intent(in) :: count
        real(kind=zv_real), dimension(:), allocatable, intent(inout) :: copy
        integer(kind=8) :: i
        integer :: status

        allocate(copy(count), stat=status)
        copy_reals = status == 0
        if (.not. copy_reals) return
        do i = 1, count
            copy(i) = x(i)
        end do
    end function copy_reals

    ! copy gets the first rows rows of the first columns columns of x.
    logical function copy_real_matrix(x, rows, columns, copy)
        real(kind=zv_real), dimension(:, :), intent(in) :: x
        integer(kind=8), intent(in) :: rows, columns
        real(kind=zv_real), dimension(:, :), allocatable, intent(inout) :: copy
        integer(kind=8) :: i, j

        copy_real_matrix = allocate_real_matrix(rows, columns, copy)
        if (.not. copy_real_matrix) return
        do j = 1, columns
            do i = 1, rows
                copy(i, j) = x(i, j)
            end do
        end do
    end function copy_real_matrix

    logical function copy_integers(x, count, copy)
        integer, dimension(:), intent(in) :: x
        integer(kind=8), intent(in) :: count
        integer, dimension(:), allocatable, intent(inout) :: copy
        integer(kind=8) :: i
        integer :: status

        allocate(copy(count), stat=status)
        copy_integers = status == 0
        if (.not. copy_integers) return
        do i = 1, count
            copy(i) = x(i)
        end do
    end function copy_integers

    ! copy, rows by columns, for the core to write.
    logical function allocate_real_matrix(rows, columns, copy)
        integer(kind=8), intent(in) :: rows, columns
        real(kind=zv_real), dimension(:, :), allocatable, intent(inout) :: copy
        integer :: status

        allocate(copy(rows, columns), stat=status)
        allocate_real_matrix = status == 0
    end function allocate_real_matrix
end module zevrix_copies
