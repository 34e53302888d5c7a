// What a call of the binding costs beside the direct call of the core: a
// contiguous and a strided zvline, zvlab, zvmap2 and a contiguous and a
// strided contour.  A strided section is also set beside the caller's own
// copy of it into storage it keeps, followed by the direct call: the one
// copy in that the section cannot do without.  The caller's compiler turns
// a copy with a literal stride into vector code; the copies that GNU
// Fortran makes for the binding know the stride only at run time, so the
// caller's copy through a stride in a variable is shown too: that is the
// fair comparison, since the binding's copy cannot be specialised for a
// stride that only the caller's source names.
#include "summary.h"

extern "C" {
void bench_direct_zvline();
void bench_zvline_contiguous();
void bench_zvline_strided();
void bench_own_copy_zvline();
void bench_own_copy_any_stride_zvline();
void bench_direct_zvlab();
void bench_zvlab();
void bench_zvlab_padded();
void bench_direct_zvmap();
void bench_zvmap2();
void bench_direct_zvfcont();
void bench_zvcontour_contiguous();
void bench_zvcontour_strided();
void bench_own_copy_zvfcont();
}

namespace {

const bool registered = [] {
    using zvbench::add_call;
    const char *const line = "direct c_zvline, n = 1000";
    const char *const own_line = "own copy-in of x(1:2n:2), y(1:2n:2) + c_zvline";
    add_call(line, bench_direct_zvline);
    add_call("zvline(x(1:n), y(1:n)), n = 1000", bench_zvline_contiguous, {line});
    const char *const own_line_any = "own copy-in, stride known at run time, + c_zvline";
    add_call(own_line, bench_own_copy_zvline, {line});
    add_call(own_line_any, bench_own_copy_any_stride_zvline, {line});
    add_call("zvline(x(1:2n:2), y(1:2n:2)), n = 1000", bench_zvline_strided,
             {line, own_line_any, own_line});

    const char *const lab = "direct c_zvlab";
    add_call(lab, bench_direct_zvlab);
    add_call("zvlab('x', 'y', 'title')", bench_zvlab, {lab});
    add_call("zvlab of three character(len=80) variables", bench_zvlab_padded, {lab});
    const char *const map = "direct c_zvmap";
    add_call(map, bench_direct_zvmap);
    add_call("zvmap2('globe', ...)", bench_zvmap2, {map});

    const char *const contour = "direct zvfcont, 100 x 100";
    const char *const own_contour = "own copy-in of z(1:200:2, :) + zvfcont";
    add_call(contour, bench_direct_zvfcont);
    add_call("zvcontour_0(z, ...), 100 x 100", bench_zvcontour_contiguous, {contour});
    add_call(own_contour, bench_own_copy_zvfcont, {contour});
    add_call("zvcontour_0(z(1:200:2, :), ...), 100 x 100", bench_zvcontour_strided,
             {contour, own_contour});
    return true;
}();

}  // namespace
