// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Calls that reach the stand-in core from inside the program's procedures
// it calls back, while it draws on a page: each is logged, traced and drawn
// in the order the core received it, a refused one reported once, and the
// program goes on.  Also the log's bound over many calls.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "core.h"
#include "heap_probe.h"
#include "picture.h"
#include "recorder.h"

extern "C" {
void drive_call_from_callback(int callback, int inner, int at_every_run);
int callback_runs();
}

namespace {

// The trace of this process, which the core opens at its first call.
const std::string trace_file = [] {
    static const std::string file = "callback_recording_trace_" + std::to_string(getpid()) + ".txt";
    setenv("ZEVRIX_TRACE", file.c_str(), 1);
    std::atexit([] { std::remove(file.c_str()); });
    return file;
}();

std::vector<std::string> names_of(const std::vector<zvcore::Call> &calls) {
    std::vector<std::string> names;
    for (const zvcore::Call &call : calls) names.push_back(call.name);
    return names;
}

// The names of the calls traced from line `first` of the trace on.
std::vector<std::string> traced_names(std::size_t first) {
    std::ifstream in(trace_file);
    std::vector<std::string> names;
    std::string line;
    for (std::size_t i = 0; std::getline(in, line); ++i) {
        if (i >= first) names.push_back(line.substr(0, line.find('(')));
    }
    return names;
}

std::size_t traced_lines() { return traced_names(0).size(); }

// Opens a page, forgets what that logged, and notes where the trace stands.
// The page is this process's own: the cases run side by side.
class CallsFromCallbacks : public testing::Test {
protected:
    void TearDown() override { std::remove(file_.c_str()); }
    void open(const std::string &name) {
        file_ = drawing::fresh_file(name + "_" + std::to_string(getpid()));
        drawing::open_page(file_);
        zvcore::clear();
        trace_start_ = traced_lines();
    }
    // Every call logged since the page was opened was traced, in that order.
    void expect_traced_as_logged() {
        EXPECT_EQ(traced_names(trace_start_), names_of(zvcore::calls()));
    }

    std::string file_;
    std::size_t trace_start_ = 0;
};

struct Refusal {
    int callback;  // see drive_call_from_callback
    int inner;     // see make_inner_call
    const char *outer_core_call;
    const char *message;
};

void PrintTo(const Refusal &r, std::ostream *out) { *out << r.message; }

class RefusedInsideACallback : public CallsFromCallbacks,
                               public testing::WithParamInterface<Refusal> {};

// The first is the README's case: a map form that calls zvmap2 while the
// core is inside zvmap1.  Each procedure runs while its call is drawn, some
// also while it is recorded, and makes the refused call at every run.
const Refusal refusals[] = {
    {1, 1, "c_zvmap", "zvmap2: called from inside zvmap1's map form"},
    {2, 2, "c_zvmeridians", "zvlab: called from inside zvmeridians1's map form"},
    {3, 2, "c_zvline", "zvlab: called from inside a transform procedure"},
    {4, 1, "c_zvbox", "zvmap2: called from inside a label procedure"},
};

// Three times in a row, the log as the time before left it.
TEST_P(RefusedInsideACallback, EndsNormallyReportingEachRefusalOnce) {
    const Refusal &r = GetParam();
    open("refused_inside_callback");
    const std::string line = std::string("zevrix: ") + r.message + "\n";
    for (int time = 1; time <= 3; ++time) {
        SCOPED_TRACE("time " + std::to_string(time));
        const std::size_t first = zvcore::calls().size();
        testing::internal::CaptureStderr();
        drive_call_from_callback(r.callback, r.inner, 1);
        const std::string errors = testing::internal::GetCapturedStderr();

        const int runs = callback_runs();
        EXPECT_GT(runs, 1) << "the procedure ran only while its call was recorded, not drawn";
        const std::vector<zvcore::Call> &log = zvcore::calls();
        int outer = 0;
        int refused = 0;
        for (std::size_t i = first; i < log.size(); ++i) {
            outer += log[i].name == r.outer_core_call ? 1 : 0;
            if (log[i].name == "zvabort") {
                ++refused;
                EXPECT_EQ(log[i].args.at(0).text, r.message);
            }
        }
        EXPECT_EQ(outer, 1);
        EXPECT_EQ(refused, runs);
        int reported = 0;
        for (std::size_t at = errors.find(line); at != std::string::npos;
             at = errors.find(line, at + 1))
            ++reported;
        EXPECT_EQ(reported, runs) << errors;
        expect_traced_as_logged();
    }
    c_zvend();
    EXPECT_EQ(drawing::Picture(file_).width(), drawing::page_width) << "no page was written";
}

INSTANTIATE_TEST_SUITE_P(Calls, RefusedInsideACallback, testing::ValuesIn(refusals));

struct Allowed {
    int callback;
    int inner;
    // What the core logs from the drive on, c_zvend of the page last.  A map
    // form's first run is while zvmap1's call is being recorded, so its call
    // comes first; the transform and label procedures first run while their
    // call is drawn.
    std::vector<std::string> logged;
};

void PrintTo(const Allowed &a, std::ostream *out) {
    *out << "callback " << a.callback << ", inner call " << a.inner;
}

class AllowedInsideACallback : public CallsFromCallbacks,
                               public testing::WithParamInterface<Allowed> {};

const Allowed allowed_calls[] = {
    {1, 3, {"c_zvline", "c_zvmap", "c_zvend"}},
    {2, 5, {"c_zvlab", "c_zvmeridians", "c_zvend"}},
    {3, 3, {"c_zvstransform", "c_zvline", "c_zvline", "c_zvstransform", "c_zvend"}},
    {3, 4, {"c_zvstransform", "c_zvline", "c_zvcol0", "c_zvstransform", "c_zvend"}},
    {3, 7, {"c_zvstransform", "c_zvline", "c_zvend", "c_zvstransform", "c_zvend"}},
    {4, 3, {"c_zvslabelfunc", "c_zvbox", "c_zvline", "c_zvslabelfunc", "c_zvend"}},
    {4, 5, {"c_zvslabelfunc", "c_zvbox", "c_zvlab", "c_zvslabelfunc", "c_zvend"}},
    {4, 6, {"c_zvslabelfunc", "c_zvbox", "c_zvinit", "c_zvslabelfunc", "c_zvend"}},
};

TEST_P(AllowedInsideACallback, IsLoggedAndTracedInOrder) {
    const Allowed &a = GetParam();
    open("allowed_inside_callback");
    drive_call_from_callback(a.callback, a.inner, 0);
    c_zvend();

    EXPECT_GT(callback_runs(), 0);
    EXPECT_EQ(names_of(zvcore::calls()), a.logged);
    EXPECT_EQ(zvcore::count("zvabort"), 0u);
    expect_traced_as_logged();
}

INSTANTIATE_TEST_SUITE_P(Calls, AllowedInsideACallback, testing::ValuesIn(allowed_calls));

// A transform procedure that picks blue (colour 4) while its line, red, is
// drawn: the line stays red from end to end, and the next line is blue.
TEST_F(CallsFromCallbacks, AreDrawnAfterTheDrawingInProgress) {
    open("drawn_after_callback");
    drive_call_from_callback(3, 4, 0);
    const double x[2] = {1.0, 9.0};
    const double y[2] = {7.0, 7.0};
    c_zvline(2, x, y);
    c_zvend();

    const drawing::Picture picture(file_);
    ASSERT_EQ(picture.width(), drawing::page_width);
    int red = 0;
    int blue = 0;
    for (int column = static_cast<int>(drawing::column_of(1.5));
         column < static_cast<int>(drawing::column_of(8.5)); ++column) {
        for (int dy = -1; dy <= 1; ++dy) {
            const int row = static_cast<int>(drawing::row_of(3.0)) + dy;
            red += picture.red(column, row) ? 1 : 0;
            blue += picture.blue(column, row) ? 1 : 0;
        }
        const int next_row = static_cast<int>(drawing::row_of(7.0));
        EXPECT_TRUE(picture.blue(column, next_row) || picture.blue(column, next_row - 1) ||
                    picture.blue(column, next_row + 1))
            << "the next line is not blue at column " << column;
    }
    EXPECT_GT(red, 0);
    EXPECT_EQ(blue, 0) << "the colour changed while the line was drawn";
}

// What the map form below hands the core's zvtr1 for its contour, and
// overwrites as soon as the contour call returns, as a caller reuses its
// storage.
double contour_xg[3];
double contour_yg[3];
int map_form_runs = 0;

// Moves the meridians off the page, and at its second run, while they are
// drawn, asks for the contour of level 0.5 over values that are their x
// index: through zvtr1 on xg = yg = 2, 4, 6, a line at x = 3 from y = 2 to 6.
void form_asking_for_a_contour(int n, double *x, double * /*y*/) {
    for (int k = 0; k < n; ++k) x[k] += 1000.0;
    if (++map_form_runs != 2) return;
    static const double values[9] = {0, 1, 2, 0, 1, 2, 0, 1, 2};
    ZvEvalGrid grid{values, 3, 3};
    const double levels[1] = {0.5};
    for (int i = 0; i < 3; ++i) contour_xg[i] = contour_yg[i] = 2.0 + 2.0 * i;
    ZvCoordGrid coordinates{contour_xg, contour_yg, nullptr, 3, 3};
    zvfcont(zvf2evalr, &grid, 3, 3, 1, 3, 1, 3, levels, 1, zvtr1, &coordinates);
    for (int i = 0; i < 3; ++i) contour_xg[i] = contour_yg[i] = std::nan("");
}

TEST_F(CallsFromCallbacks, AreDrawnFromWhatTheyCameWith) {
    open("drawn_from_its_record");
    map_form_runs = 0;
    c_zvmeridians(form_asking_for_a_contour, 5.0, 5.0, 0.0, 10.0, 0.0, 10.0);
    c_zvend();

    EXPECT_EQ(names_of(zvcore::calls()),
              (std::vector<std::string>{"c_zvmeridians", "zvfcont", "c_zvend"}));
    const drawing::Picture picture(file_);
    ASSERT_EQ(picture.width(), drawing::page_width);
    const int column = static_cast<int>(drawing::column_of(3.0));
    const int row = static_cast<int>(drawing::row_of(4.0));
    EXPECT_GT(picture.red_in(column - 2, column + 3, row - 2, row + 3), 0)
        << "the contour is not where its coordinates were";
}

// The log keeps the latest calls, in order, and no more of them: with the
// log full, each further call gives back what the oldest one kept.
TEST(LogBound, KeepsTheLatestCallsAndNoMore) {
    zvcore::clear();
    const std::size_t total = 3 * zvcore::log_limit;
    for (std::size_t i = 0; i < total; ++i) c_zvcol0(static_cast<int>(i));
    const std::vector<zvcore::Call> &log = zvcore::calls();
    ASSERT_EQ(log.size(), zvcore::log_limit);
    for (std::size_t i = 0; i < log.size(); ++i) {
        ASSERT_EQ(log[i].args.at(0).integer, static_cast<long long>(total - log.size() + i));
    }
    EXPECT_EQ(zvcore::last("c_zvcol0")->args.at(0).integer, static_cast<long long>(total - 1));

    if (!heap_probe::available()) GTEST_SKIP() << "no heap probe in this build";
    const std::vector<double> points(100, 0.5);
    const auto line = [&] { c_zvline(100, points.data(), points.data()); };
    for (std::size_t i = 0; i < zvcore::log_limit; ++i) line();
    const std::size_t kept = heap_probe::allocations() - heap_probe::releases();
    for (std::size_t i = 0; i < 4 * zvcore::log_limit; ++i) line();
    EXPECT_EQ(heap_probe::allocations() - heap_probe::releases(), kept);
}

}  // namespace
