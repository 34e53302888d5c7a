// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// What a call of the binding costs beside the direct call of the core: a
// contiguous and a strided zvline, zvlab, zvstripc, zvmap2 and a contiguous
// and a strided contour, with the goals for them.  A strided section is also
// set beside the caller's own copy of it into storage it keeps, followed by
// the direct call: the one copy in that the section cannot do without.  The caller's compiler turns
// a copy with a literal stride into vector code; the copies that GNU
// Fortran makes for the binding know the stride only at run time, so the
// caller's copy through a stride in a variable is shown too: that is the
// fair comparison, since the binding's copy cannot be specialised for a
// stride that only the caller's source names.
#include <string_view>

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
void bench_zvstripc();
void bench_direct_zvmap();
void bench_zvmap2();
void bench_direct_zvfcont();
void bench_zvcontour_contiguous();
void bench_zvcontour_strided();
void bench_own_copy_zvfcont();
}

namespace {

// The goals of zvlab and the contiguous zvline are the module library's
// compiler's.
constexpr bool built_by_flang = std::string_view(ZEVRIX_FORTRAN_COMPILER_ID) == "LLVMFlang";
constexpr double zvlab_limit = built_by_flang ? 12 : 10;
constexpr double contiguous_line_limit = built_by_flang ? 3.0 : 2.6;

const bool registered = [] {
    using zvbench::add_call;
    const char *const line = "direct c_zvline, n = 1000";
    const char *const own_line = "own copy-in of x(1:2n:2), y(1:2n:2) + c_zvline";
    using zvbench::add_no_allocation_goal;
    using zvbench::add_time_goal;
    add_call(line, bench_direct_zvline);
    const char *const contiguous_line = "zvline(x(1:n), y(1:n)), n = 1000";
    add_call(contiguous_line, bench_zvline_contiguous, {line});
    add_time_goal("zvline, contiguous, time / direct", contiguous_line, line,
                  contiguous_line_limit);
    add_no_allocation_goal(contiguous_line);
    const char *const own_line_any = "own copy-in, stride known at run time, + c_zvline";
    add_call(own_line, bench_own_copy_zvline, {line});
    add_call(own_line_any, bench_own_copy_any_stride_zvline, {line});
    const char *const strided_line = "zvline(x(1:2n:2), y(1:2n:2)), n = 1000";
    add_call(strided_line, bench_zvline_strided, {line, own_line_any, own_line});
    add_time_goal("zvline, strided, time / caller's copy (stride a variable)", strided_line,
                  own_line_any, 1.2);

    const char *const lab = "direct c_zvlab";
    const char *const short_labels = "zvlab('x', 'y', 'title')";
    const char *const padded_labels = "zvlab of three character(len=80) variables";
    add_call(lab, bench_direct_zvlab);
    add_call(short_labels, bench_zvlab, {lab});
    add_call(padded_labels, bench_zvlab_padded, {lab});
    add_time_goal("zvlab, three texts, time / direct", short_labels, lab, zvlab_limit);
    add_no_allocation_goal(short_labels);
    add_no_allocation_goal(padded_labels);
    const char *const strip_chart = "zvstripc, nine texts";
    add_call(strip_chart, bench_zvstripc);
    add_no_allocation_goal(strip_chart);
    const char *const map = "direct c_zvmap";
    const char *const map_call = "zvmap2('globe', ...)";
    add_call(map, bench_direct_zvmap);
    add_call(map_call, bench_zvmap2, {map});
    add_no_allocation_goal(map_call);

    const char *const contour = "direct zvfcont, 100 x 100";
    const char *const own_contour = "own copy-in of z(1:200:2, :) + zvfcont";
    const char *const contiguous_contour = "zvcontour_0(z, ...), 100 x 100";
    add_call(contour, bench_direct_zvfcont);
    add_call(contiguous_contour, bench_zvcontour_contiguous, {contour});
    add_no_allocation_goal(contiguous_contour);
    add_call(own_contour, bench_own_copy_zvfcont, {contour});
    add_call("zvcontour_0(z(1:200:2, :), ...), 100 x 100", bench_zvcontour_strided,
             {contour, own_contour});
    return true;
}();

}  // namespace
