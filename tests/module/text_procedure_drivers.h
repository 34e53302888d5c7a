// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The Fortran drivers of the text procedure tests, as C sees them.
#ifndef ZEVRIX_TESTS_MODULE_TEXT_PROCEDURE_DRIVERS_H
#define ZEVRIX_TESTS_MODULE_TEXT_PROCEDURE_DRIVERS_H

extern "C" {

// Calls the named text procedure with the k-th text 'text k' plus two
// blanks, the real p + 0.25 and the integer 100 + p at argument position p.
void drive_text_procedure(const char *name, int length);
// zvlab with three texts of exactly these lengths.
void drive_zvlab(const char *xlabel, int xlength, const char *ylabel, int ylength,
                 const char *title, int title_length);
// zvspal1('palette', flag), called as Fortran calls: bits is the storage of
// the logical flag.
void drive_zvspal1_(const int *bits);
// zvaxes(x0, y0, 'x', xtick, nxsub, 'y', ytick, nysub) with the caller's own variables.
void drive_zvaxes(const double *x0, const double *y0, const double *xtick, const int *nxsub,
                  const double *ytick, const int *nysub);
// zvgver, zvgfnam or zvgdev into a variable of result_length characters.
void drive_text_getter(const char *name, int length, char *result, int result_length);
}

#endif
