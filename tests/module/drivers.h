// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The Fortran driver procedures of the module tests, as C sees them.
#ifndef ZEVRIX_TESTS_MODULE_DRIVERS_H
#define ZEVRIX_TESTS_MODULE_DRIVERS_H

extern "C" {

// Array adaptation, shown on zvline.
void drive_zvline_strided(double *a, double *b, int n, int step);
void drive_zvline_whole(double *x, int nx, double *y, int ny);
void drive_zvline_bounds(double *x, double *y, int lower, int upper);

// Logical conversion, called as Fortran calls: bits is the storage of the
// logical, result receives the integer or the storage of the logical.
void drive_convert_to_int_(const int *bits, int *result);
void drive_convert_to_log_(const int *i, int *result);

// Text conversion between Fortran character variables of the given lengths.
void drive_zvstrf2c(const char *source, int source_length, char *destination,
                    int destination_length);
void drive_zvstrc2f(const char *source, int source_length, char *destination,
                    int destination_length);
}

#endif
