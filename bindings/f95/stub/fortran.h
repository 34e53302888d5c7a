// Private helpers shared by the stub sources.
#ifndef ZEVRIX_STUB_FORTRAN_H
#define ZEVRIX_STUB_FORTRAN_H

// The library is built with hidden visibility: this marks the names that
// Fortran programs and the module library call.
#define ZV_EXPORT extern "C" __attribute__((visibility("default")))

#endif
