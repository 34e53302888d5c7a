// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The stubs that take text.  The module layer has already turned each
// Fortran character argument into NUL-terminated text in one of its 320-byte
// buffers, so text addresses are passed on unchanged, and text the core
// returns is written by the core straight into the caller's buffer.  Integers
// and reals are read at their address and passed by value.  In the order of
// their argument counts.
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "callbacks.h"
#include "core.h"
#include "fortran.h"

ZV_EXPORT void zvabort7_(const char *message) { zvabort(message); }
ZV_EXPORT void zvsdev7_(const char *device) { c_zvsdev(device); }
ZV_EXPORT void zvsfnam7_(const char *file_name) { c_zvsfnam(file_name); }
ZV_EXPORT void zvspal07_(const char *file_name) { c_zvspal0(file_name); }
ZV_EXPORT void zvtimefmt7_(const char *format) { c_zvtimefmt(format); }

// The module layer also passes the buffer length (320) by value after the
// buffer; the core writes at most 320 bytes, NUL included, so it is ignored.
ZV_EXPORT void zvgdev7_(char *device) { c_zvgdev(device); }
ZV_EXPORT void zvgfnam7_(char *file_name) { c_zvgfnam(file_name); }
ZV_EXPORT void zvgver7_(char *version) { c_zvgver(version); }

// The core's status is not handed back to Fortran.
ZV_EXPORT void zvsetopt7_(const char *option, const char *value) { c_zvsetopt(option, value); }
ZV_EXPORT void zvspal17_(const char *file_name, const int *interpolate) {
    c_zvspal1(file_name, *interpolate);
}
ZV_EXPORT void zvstart7_(const char *device, const int *nx, const int *ny) {
    c_zvstart(device, *nx, *ny);
}
ZV_EXPORT void zvlab7_(const char *xlabel, const char *ylabel, const char *title) {
    c_zvlab(xlabel, ylabel, title);
}
ZV_EXPORT void zvstring7_(const int *n, const double *x, const double *y, const char *text) {
    c_zvstring(*n, x, y, text);
}
ZV_EXPORT void zvstring37_(const int *n, const double *x, const double *y, const double *z,
                           const char *text) {
    c_zvstring3(*n, x, y, z, text);
}
ZV_EXPORT void zvmtex7_(const char *side, const double *displacement, const double *position,
                        const double *justification, const char *text) {
    c_zvmtex(side, *displacement, *position, *justification, text);
}
ZV_EXPORT void zvmtex37_(const char *side, const double *displacement, const double *position,
                         const double *justification, const char *text) {
    c_zvmtex3(side, *displacement, *position, *justification, text);
}
ZV_EXPORT void zvbox7_(const char *xoptions, const double *xtick, const int *nxsub,
                       const char *yoptions, const double *ytick, const int *nysub) {
    c_zvbox(xoptions, *xtick, *nxsub, yoptions, *ytick, *nysub);
}
ZV_EXPORT void zvptex7_(const double *x, const double *y, const double *dx, const double *dy,
                        const double *justification, const char *text) {
    c_zvptex(*x, *y, *dx, *dy, *justification, text);
}
ZV_EXPORT void zvaxes7_(const double *x0, const double *y0, const char *xoptions,
                        const double *xtick, const int *nxsub, const char *yoptions,
                        const double *ytick, const int *nysub) {
    c_zvaxes(*x0, *y0, xoptions, *xtick, *nxsub, yoptions, *ytick, *nysub);
}
ZV_EXPORT void zvptex37_(const double *wx, const double *wy, const double *wz, const double *dx,
                         const double *dy, const double *dz, const double *sx, const double *sy,
                         const double *sz, const double *justification, const char *text) {
    c_zvptex3(*wx, *wy, *wz, *dx, *dy, *dz, *sx, *sy, *sz, *justification, text);
}
ZV_EXPORT void zvbox37_(const char *xoptions, const char *xlabel, const double *xtick,
                        const int *nxsub, const char *yoptions, const char *ylabel,
                        const double *ytick, const int *nysub, const char *zoptions,
                        const char *zlabel, const double *ztick, const int *nzsub) {
    c_zvbox3(xoptions, xlabel, *xtick, *nxsub, yoptions, ylabel, *ytick, *nysub, zoptions, zlabel,
             *ztick, *nzsub);
}

// Maps and meridians: the map form is the map-form bridge while a Fortran
// procedure is set, null otherwise.  The slot is read, never changed, here.
// From inside a callback they are refused: from a map form, the core would
// call the same map form again, without end.
ZV_EXPORT void zvmap7_(const char *name, const double *minx, const double *maxx, const double *miny,
                       const double *maxy) {
    if (zvstub::refused_inside_callback("zvmap7")) return;
    c_zvmap(zvstub::map_form_for_core("zvmap1's map form"), name, *minx, *maxx, *miny, *maxy);
}
ZV_EXPORT void zvmeridians7_(const double *dlong, const double *dlat, const double *minlong,
                             const double *maxlong, const double *minlat, const double *maxlat) {
    if (zvstub::refused_inside_callback("zvmeridians7")) return;
    c_zvmeridians(zvstub::map_form_for_core("zvmeridians1's map form"), *dlong, *dlat, *minlong,
                  *maxlong, *minlat, *maxlat);
}

namespace {

// The option parser's own complaints go to the C run-time's standard error
// stream, without the core.
template <std::size_t N>
void complain(const char (&message)[N]) {
    std::fwrite(message, 1, N - 1, stderr);
}

}  // namespace

// The command line: count texts lying element_length bytes apart from block,
// each NUL-terminated within its element, handed to the core as a vector of
// their addresses.
// The count's own address goes to the core, so a count the core changes is
// seen by the caller.  The core's result is not used.
ZV_EXPORT void zvparseopts7_(int *argc, const char *block, const int *mode,
                             const int *element_length) {
    constexpr int most_arguments = 20;
    const int count = *argc;
    if (count > most_arguments) {
        complain("zvparseopts7: numargs too large\n");
        return;
    }
    // No block holds count texts 0 or fewer bytes apart: a negative distance
    // points before the block.  Refused like a count that is too large.
    if (count > 0 && *element_length <= 0) {
        complain("zvparseopts7: element length not positive\n");
        return;
    }
    // A count of 0 or less leaves the vector empty; the core is still called.
    // Positions in ptrdiff_t: 19 texts of a large element length lie further
    // than a 4-byte product reaches.
    std::array<const char *, most_arguments> argv{};
    const std::ptrdiff_t step = *element_length;
    for (int i = 0; i < count; ++i) {
        argv[i] = block + i * step;
        // The core reads each text up to its NUL: one without a NUL in its
        // element would be read into the next, or past the block.
        if (std::memchr(argv[i], '\0', static_cast<std::size_t>(step)) == nullptr) {
            char reason[80];
            std::snprintf(reason, sizeof reason, "text %d has no NUL within its %d bytes", i + 1,
                          *element_length);
            zvrefuse("zvparseopts7", reason);
            return;
        }
    }
    c_zvparseopts(argc, argv.data(), *mode);
}
