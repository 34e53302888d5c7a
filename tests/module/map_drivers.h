// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The Fortran drivers of the map procedure tests, as C sees them.  The map
// form that the 1 forms register doubles every x and adds 100 to every y;
// the reals passed are 1, 2, 3, ... in argument order.
#ifndef ZEVRIX_TESTS_MODULE_MAP_DRIVERS_H
#define ZEVRIX_TESTS_MODULE_MAP_DRIVERS_H

extern "C" {

void drive_zvmap1(const char *name, int length);
void drive_zvmap2(const char *name, int length);
void drive_zvmeridians1();
void drive_zvmeridians2();

// The stubs, called directly as a program calls them.
void zvmeridians7_(const double *dlong, const double *dlat, const double *minlong,
                   const double *maxlong, const double *minlat, const double *maxlat);
void zvclearmapformc_();
}

#endif
