! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Procedures written the way a program's own label, transform and map-form
! procedures are: external subroutines, every argument by reference, the
! label text with its hidden length.  The stub tests hand their addresses to
! the binding and make the core call them through the bridges.

! Writes a different kind of label on each axis, so that one registration
! covers every case the bridge has to terminate.
subroutine label_by_axis(axis, value, text, length)
  implicit none
  integer, intent(in) :: axis, length
  real(kind=8), intent(in) :: value
  character(len=*), intent(out) :: text

  select case (axis)
  case (1)
     text = 'ab'
  case (2)
     text = ' '
  case (3)
     text = 'x' // achar(9)
  case (4)
     text = repeat('z', len(text))
  case default
     ! What the procedure was given, len(text) being the hidden length.
     write (text, '(i0, 1x, f0.2, 1x, i0, 1x, i0)') axis, value, length, len(text)
  end select
end subroutine label_by_axis

! Writes 'ab' and then changes every argument it was given.
subroutine label_changing_its_arguments(axis, value, text, length)
  implicit none
  integer, intent(inout) :: axis, length
  real(kind=8), intent(inout) :: value
  character(len=*), intent(out) :: text

  text = 'ab'
  axis = -1
  value = -1.0d0
  length = 1
end subroutine label_changing_its_arguments

! tx = 2x + 1, ty = y - x; then it overwrites its own x and y.
subroutine transform_spoiling_its_input(x, y, tx, ty)
  implicit none
  real(kind=8), intent(inout) :: x, y
  real(kind=8), intent(out) :: tx, ty

  tx = 2.0d0 * x + 1.0d0
  ty = y - x
  x = -1.0d6
  y = -1.0d6
end subroutine transform_spoiling_its_input

! Moves every point: x + 0.5 and -2y.
subroutine map_form_moving_points(n, x, y)
  implicit none
  integer, intent(in) :: n
  real(kind=8), intent(inout) :: x(n), y(n)

  x = x + 0.5d0
  y = -2.0d0 * y
end subroutine map_form_moving_points

! Counts its calls and keeps the arguments and hidden length of the last one:
! shows that the bridge calls it even where it can write nothing.
module label_call_log
  use iso_c_binding, only: c_double, c_int
  implicit none
  integer(c_int), bind(C, name='label_calls') :: calls = 0
  integer(c_int), bind(C, name='label_last_axis') :: last_axis = -1
  real(c_double), bind(C, name='label_last_value') :: last_value = -1.0d0
  integer(c_int), bind(C, name='label_last_length') :: last_length = -1
  integer(c_int), bind(C, name='label_last_hidden_length') :: last_hidden_length = -1
end module label_call_log

subroutine label_counting_calls(axis, value, text, length)
  use label_call_log
  implicit none
  integer, intent(in) :: axis, length
  real(kind=8), intent(in) :: value
  character(len=*), intent(out) :: text

  calls = calls + 1
  last_axis = axis
  last_value = value
  last_length = length
  last_hidden_length = len(text)
  text = repeat('c', len(text))
end subroutine label_counting_calls
