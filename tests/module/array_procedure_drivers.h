// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The Fortran drivers of the simple array and colour-map procedure tests, as
// C sees them.
#ifndef ZEVRIX_TESTS_MODULE_ARRAY_PROCEDURE_DRIVERS_H
#define ZEVRIX_TESTS_MODULE_ARRAY_PROCEDURE_DRIVERS_H

extern "C" {

// Calls the named procedure with sections of the columns of reals (5 columns)
// and ints (3 columns), each of (n + 4) * step rows, column-major: the first
// array argument gets n elements, every later one n + 4, every step-th row.
// Real scalars are 0.25, 1.25, integer scalars 101, 102, logical scalars
// true, a text 'text  ', a logical array n - 1 flags true, false, true, ...
void drive_array_procedure(const char *name, int length, const double *reals, const int *ints,
                           int n, int step);
// Called by drive_array_procedure once it has made its own allocations, just
// before it calls the procedure; the test defines it.
void before_array_procedure();
// Every array procedure but zvline with every second element of named constants.
void drive_constant_sections();
double drive_zvrandd();

// Called as Fortran calls, every argument by reference; a logical is the
// int storage behind it.
// zvpoly3(x, x, x, draw(1:ndraw*step:step), counter_clockwise).
void drive_zvpoly3_(const double *x, const int *nx, const int *draw, const int *ndraw,
                    const int *step, const int *counter_clockwise);
// zvscmap1l (alpha 0) or zvscmap1la (alpha 1) with x for every real array.
void drive_zvscmap1l_(const int *itype, const double *x, const int *nx, const int *alt_hue_path,
                      const int *nflags, const int *alpha);
// zvxormod(mode, status); status_bits receives the storage of status.
void drive_zvxormod_(const int *mode, int *status_bits);
}

#endif
