// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The procedure slots and their bridges, driven end to end: the stubs are
// handed real Fortran procedures (fortran_procedures.f90), and the stand-in
// core calls back through whatever the stubs registered or passed.
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "recorder.h"
#include "stub_call.h"

extern "C" {
// Fortran passes every named argument here by address; text_length is the hidden character length
// a Fortran compiler appends by value after the visible arguments, so it can be checked against
// *length.
void label_by_axis_(const int *axis, const double *value, char *text, const int *length,
                    std::size_t text_length);
void label_changing_its_arguments_(int *axis, double *value, char *text, int *length,
                                   std::size_t text_length);
// Takes all four reals by address and overwrites x and y as well as setting tx and ty, so a bridge
// that let the caller's own values be spoiled would show it.
void transform_spoiling_its_input_(double *x, double *y, double *tx, double *ty);
// Moves the n points in place: x and y are both input and output, which is why the core can read
// the result back from the arrays it passed.
void map_form_moving_points_(const int *n, double *x, double *y);
void label_counting_calls_(const int *axis, const double *value, char *text, const int *length,
                           std::size_t text_length);
// Left behind by label_counting_calls_ so that a test can see whether the procedure ran and what
// it was given. They are globals, so a test has to reset them before the call it wants to observe.
extern int label_calls, label_last_axis, label_last_length, label_last_hidden_length;
extern double label_last_value;
}

namespace {

using zvcore::Value;

// What label_by_axis_ writes on each axis.
enum LabelAxis : int {
    TwoLetters = 1,   // "ab", then blanks
    Blanks = 2,       // nothing but blanks
    TrailingTab = 3,  // "x" and a tab, then blanks
    FullLength = 4,   // 'z' in every character
    Report = 9,       // "axis value length len(text)"
};

// Fortran passes a procedure argument as the procedure's own address.
template <typename Procedure>
void *procedure(Procedure *p) {
    // The same conversion serves as the argument handed to a stub and as the address to compare
    // with what reached the core, so an equal address would mean the procedure was registered
    // without a bridge.
    return reinterpret_cast<void *>(p);
}

// An address that faults if anything reads it: for arguments never read.
void *const unreadable = reinterpret_cast<void *>(std::uintptr_t{8});

// Number of extra characters asked for behind the label buffer. With a length of 4, characters 4
// to 11 of the returned string must still be eight asterisks; any other character there means a
// write past the length.
constexpr std::size_t guard = 8;
const std::string untouched_guard(guard, '*');

// Starts each test with an empty log and no map form. The map form slot needs its own stub because
// it is kept on the stub side and setting it does not reach the core. Clearing it records no call
// either, so tests may expect the log to be empty afterwards.
class CallbackStubs : public testing::Test {
protected:
    void SetUp() override {
        zvcore::clear();
        stubcall::call("zvclearmapformc_", {});
    }
};

// One label request: the axis picks what label_by_axis_ writes, and length is the size of the
// buffer the core offers, including room for the NUL.
struct LabelCase {
    const char *name;
    int axis;
    double value;
    int length;
    const char *label;  // what the core must find, NUL-terminated
};

// Found by GoogleTest through the argument's namespace; a failing case is then reported by its
// name and not as a dump of the struct's bytes.
void PrintTo(const LabelCase &c, std::ostream *out) { *out << c.name; }

// The NUL has to fit inside the length. With length 4 a full "zzzz" gives up its last character
// and becomes "zzz"; with length 1 the only character becomes the NUL. The two Report rows use
// different lengths, 20 and 31, so a fixed hidden length could not satisfy both.
const LabelCase label_cases[] = {
    {"TrailingBlanksAreTrimmed", TwoLetters, 0.0, 4, "ab"},
    {"AllBlanksGiveTheEmptyLabel", Blanks, 0.0, 4, ""},
    {"OnlyTheBlankIsTrimmedNotTheTab", TrailingTab, 0.0, 4, "x\t"},
    {"AFullLabelLosesItsLastCharacterToTheNul", FullLength, 0.0, 4, "zzz"},
    {"AFullLabelOfOneCharacterIsEmpty", FullLength, 0.0, 1, ""},
    {"TheProcedureSeesAxisValueAndHiddenLength", Report, -2.25, 20, "9 -2.25 20 20"},
    {"TheHiddenLengthFollowsTheLength", Report, 3.5, 31, "9 3.50 31 31"},
};

// WithParamInterface is used because CallbackStubs already derives from testing::Test;
// TestWithParam would bring in a second Test base.
class LabelBridge : public CallbackStubs, public testing::WithParamInterface<LabelCase> {};

TEST_P(LabelBridge, CoreReceivesTheTrimmedLabelAndNothingPastItsLength) {
    const LabelCase &c = GetParam();
    stubcall::call("zvslabelfunc_on_", {procedure(&label_by_axis_)});

    // The returned string holds the label buffer followed by the guard, so one value shows both
    // what was written and whether the writing stopped in time.
    const std::string buffer = zvcore::call_label(c.axis, c.value, c.length, guard);

    const std::string label = c.label;
    // The expected label and its NUL must lie within the length, otherwise the next comparison
    // would reach into the guard. The characters between the NUL and the length are left
    // unchecked: for "ab" in 4, character 3 may hold anything.
    ASSERT_LT(label.size(), static_cast<std::size_t>(c.length));
    EXPECT_EQ(buffer.substr(0, label.size() + 1), label + '\0');
    EXPECT_EQ(buffer.substr(static_cast<std::size_t>(c.length)), untouched_guard);
}

INSTANTIATE_TEST_SUITE_P(Labels, LabelBridge, testing::ValuesIn(label_cases),
                         [](const testing::TestParamInfo<LabelCase> &param) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the table and made of letters, digits and underscores.
                             return std::string(param.param.name);
                         });

TEST_F(CallbackStubs, LabelOfLengthZeroCallsTheProcedureAndWritesNothing) {
    // Zero is still a legal Fortran character length, so the procedure runs; a negative length is
    // stopped before it. INT_MIN is included because subtracting 1 from it, as when looking for
    // the last character, would overflow.
    struct LengthCase {
        int length;
        int calls;  // 1: the procedure is called, with a text of length 0
    };
    stubcall::call("zvslabelfunc_on_", {procedure(&label_counting_calls_)});
    for (const LengthCase &c : {LengthCase{0, 1}, LengthCase{-1, 0}, LengthCase{INT_MIN, 0}}) {
        SCOPED_TRACE("length " + std::to_string(c.length));
        label_calls = 0;
        // No expected value is -7, so a variable the procedure failed to set cannot pass for a
        // correct one.
        label_last_axis = label_last_length = label_last_hidden_length = -7;

        // With no room at all even the terminating NUL must be left out: the whole returned string
        // is the guard.
        EXPECT_EQ(zvcore::call_label(TwoLetters, 0.75, c.length, guard), untouched_guard);

        EXPECT_EQ(label_calls, c.calls);
        if (c.calls == 1) {
            EXPECT_EQ(label_last_axis, TwoLetters);
            EXPECT_EQ(label_last_value, 0.75);
            EXPECT_EQ(label_last_length, 0);
            EXPECT_EQ(label_last_hidden_length, 0);
        }
    }
}

TEST_F(CallbackStubs, LabelIsTrimmedOverTheCoresLengthWhateverTheProcedureChanges) {
    // The procedure sets its length argument to 1; trimming from there would cut "ab" to "a".
    stubcall::call("zvslabelfunc_on_", {procedure(&label_changing_its_arguments_)});
    const std::string buffer = zvcore::call_label(TwoLetters, 0.5, 4, guard);
    // The count of 3 keeps the NUL in the expected string; built from the literal alone it would
    // end after "ab" and the terminator would go unchecked.
    EXPECT_EQ(buffer.substr(0, 3), std::string("ab\0", 3));
    EXPECT_EQ(buffer.substr(4), untouched_guard);
}

TEST_F(CallbackStubs, BothLabelOnStubsRegisterTheSameBridgeNotTheProcedure) {
    std::vector<const void *> registered;
    // Fortran compilers differ in whether a name that contains an underscore gets one or two
    // underscores appended, so both symbols have to exist and behave alike.
    for (const char *name : {"zvslabelfunc_on_", "zvslabelfunc_on__"}) {
        SCOPED_TRACE(name);
        zvcore::clear();
        stubcall::call(name, {procedure(&label_by_axis_)});
        const zvcore::Call *call = zvcore::last("c_zvslabelfunc");
        ASSERT_NE(call, nullptr);
        // The first argument is the function the core will call and the second its user data. The
        // bridge is neither null nor the Fortran procedure, and it finds the procedure through the
        // slot, so the user data stays null.
        EXPECT_NE(call->args.at(0).address, nullptr);
        EXPECT_NE(call->args.at(0).address, procedure(&label_by_axis_));
        EXPECT_EQ(call->args.at(1).address, nullptr);
        EXPECT_EQ(zvcore::call_label(TwoLetters, 0.0, 4).substr(0, 3), std::string("ab\0", 3));
        // Copied out because the next round clears the log the call is recorded in.
        registered.push_back(call->args.at(0).address);
    }
    EXPECT_EQ(registered.at(0), registered.at(1));
}

TEST_F(CallbackStubs, RegisteringAgainReplacesTheProcedure) {
    stubcall::call("zvslabelfunc_on_", {procedure(&label_by_axis_)});
    stubcall::call("zvslabelfunc_on_", {procedure(&label_changing_its_arguments_)});
    // label_by_axis_ would leave this axis blank.
    EXPECT_EQ(zvcore::call_label(Blanks, 0.0, 4).substr(0, 3), std::string("ab\0", 3));
    ASSERT_EQ(zvcore::count("c_zvslabelfunc"), 2u);
    // Both registrations hand the core the same bridge; only the procedure held in the slot
    // differs, and that is what changes the label.
    EXPECT_EQ(zvcore::calls().at(0).args.at(0).address, zvcore::calls().at(1).args.at(0).address);
}

TEST_F(CallbackStubs, LabelOffAndNoneStubsUnregisterWhateverTheyAreGiven) {
    struct Unregister {
        const char *stub;
        std::vector<void *> args;
    };
    // The off stubs take an argument they must not look at: null and an address that faults on
    // reading have to give the same result. The none stubs take no argument.
    const Unregister cases[] = {
        {"zvslabelfunc_off_", {nullptr}},     {"zvslabelfunc_off_", {unreadable}},
        {"zvslabelfunc_off__", {unreadable}}, {"zvslabelfunc_none_", {}},
        {"zvslabelfunc_none__", {}},
    };
    for (const Unregister &u : cases) {
        SCOPED_TRACE(u.stub);
        zvcore::clear();
        stubcall::call("zvslabelfunc_on_", {procedure(&label_by_axis_)});
        // Without a registered label function to begin with, the checks after the stub would pass
        // even if the stub did nothing.
        ASSERT_TRUE(zvcore::label_registered());

        stubcall::call(u.stub, u.args);

        // One call from registering and one from unregistering, so the last one is known to come
        // from the stub under test.
        ASSERT_EQ(zvcore::count("c_zvslabelfunc"), 2u);
        const zvcore::Call *call = zvcore::last("c_zvslabelfunc");
        EXPECT_EQ(call->args.at(0).address, nullptr);
        EXPECT_EQ(call->args.at(1).address, nullptr);
        EXPECT_FALSE(zvcore::label_registered());
    }
}

TEST_F(CallbackStubs, TransformBridgeHandsBackOnlyTheTransformedPair) {
    stubcall::call("zvstransform1_", {procedure(&transform_spoiling_its_input_)});
    const zvcore::Call *call = zvcore::last("c_zvstransform");
    ASSERT_NE(call, nullptr);
    EXPECT_NE(call->args.at(0).address, nullptr);
    EXPECT_NE(call->args.at(0).address, procedure(&transform_spoiling_its_input_));
    EXPECT_EQ(call->args.at(1).address, nullptr);

    // tx = 2x + 1, ty = y - x, computed before the procedure spoils x and y.
    EXPECT_EQ(zvcore::call_transform(3.0, 4.0), std::make_pair(7.0, 1.0));
    // Here tx = 2 * -0.5 + 1 = 0 and ty = 2 - (-0.5) = 2.5. The values are exact in binary, which
    // is what makes comparing with plain equality valid.
    EXPECT_EQ(zvcore::call_transform(-0.5, 2.0), std::make_pair(0.0, 2.5));
}

TEST_F(CallbackStubs, TransformOffStubsUnregisterWhateverTheyAreGiven) {
    struct Unregister {
        const char *stub;
        std::vector<void *> args;
    };
    // As with the labels, the stub that takes an argument must ignore it, and the other takes
    // none; both have to undo a registration made just before.
    const Unregister cases[] = {
        {"zvstransform2_", {unreadable}},
        {"zvstransform3_", {}},
    };
    for (const Unregister &u : cases) {
        SCOPED_TRACE(u.stub);
        zvcore::clear();
        stubcall::call("zvstransform1_", {procedure(&transform_spoiling_its_input_)});
        ASSERT_TRUE(zvcore::transform_registered());

        stubcall::call(u.stub, u.args);

        ASSERT_EQ(zvcore::count("c_zvstransform"), 2u);
        const zvcore::Call *call = zvcore::last("c_zvstransform");
        EXPECT_EQ(call->args.at(0).address, nullptr);
        EXPECT_EQ(call->args.at(1).address, nullptr);
        EXPECT_FALSE(zvcore::transform_registered());
    }
}

// Calls both map stubs and returns the map form each passed to the core.
std::vector<Value> map_forms_passed() {
    const char name[] = "coastlines";
    double minx = -180, maxx = 180, miny = -90, maxy = 90;
    double dlong = 30, dlat = 15;
    stubcall::call("zvmap7_", {const_cast<char *>(name), &minx, &maxx, &miny, &maxy});
    stubcall::call("zvmeridians7_", {&dlong, &dlat, &minx, &maxx, &miny, &maxy});
    // Copies of the recorded values, the one from zvmap first and the one from zvmeridians second.
    // Both calls must have reached the core, since last gives null for a name that was not
    // recorded.
    return {zvcore::last("c_zvmap")->args.at(0), zvcore::last("c_zvmeridians")->args.at(0)};
}

TEST_F(CallbackStubs, MapStubsPassTheBridgeWhileAMapFormIsSet) {
    stubcall::call("zvsetmapformc_", {procedure(&map_form_moving_points_)});
    EXPECT_TRUE(zvcore::calls().empty()) << "setting the slot does not reach the core";

    // What the map form should make of the core's own points: x + 0.5 and -2y. They are built from
    // the core's arrays so that the test follows if the points change.
    std::vector<double> moved_x, moved_y;
    for (std::size_t i = 0; i < zvcore::map_points_x.size(); ++i) {
        moved_x.push_back(zvcore::map_points_x[i] + 0.5);
        moved_y.push_back(-2.0 * zvcore::map_points_y[i]);
    }
    // Twice: the slot stays set after a map call.
    for (int round = 0; round < 2; ++round) {
        for (const Value &form : map_forms_passed()) {
            EXPECT_NE(form.address, nullptr);
            EXPECT_NE(form.address, procedure(&map_form_moving_points_));
            // Row 0 holds the x values and row 1 the y values after the core has called the form.
            // Equality shows that the bridge ran the Fortran procedure and that its changes came
            // back.
            EXPECT_EQ(form.rows, (std::vector<std::vector<double>>{moved_x, moved_y}));
        }
    }
}

TEST_F(CallbackStubs, MapStubsPassNullOnceTheMapFormIsCleared) {
    stubcall::call("zvsetmapformc_", {procedure(&map_form_moving_points_)});
    stubcall::call("zvclearmapformc_", {});
    EXPECT_TRUE(zvcore::calls().empty()) << "clearing the slot does not reach the core";
    for (const Value &form : map_forms_passed()) {
        EXPECT_EQ(form.address, nullptr);
        // With a null form the core has nothing to call, so no moved points are recorded.
        EXPECT_TRUE(form.rows.empty());
    }
}

TEST_F(CallbackStubs, ContourLabelSettingsReachTheCoreInOrder) {
    int limit_exponent = 4, significant_digits = 3;
    // Both spellings of the symbol must dereference their arguments and pass them on in the same
    // order; 4 and 3 differ so that a swap shows.
    for (const char *name : {"zv_setcontlabelformat_", "zv_setcontlabelformat__"}) {
        SCOPED_TRACE(name);
        zvcore::clear();
        stubcall::call(name, {&limit_exponent, &significant_digits});
        const zvcore::Call *call = zvcore::last("c_zv_setcontlabelformat");
        ASSERT_NE(call, nullptr);
        ASSERT_EQ(call->args.size(), 2u);
        EXPECT_EQ(call->args[0].integer, 4);
        EXPECT_EQ(call->args[1].integer, 3);
    }

    double offset = 0.25, size = 0.5, spacing = 1.75;
    int active = 1;
    for (const char *name : {"zv_setcontlabelparam_", "zv_setcontlabelparam__"}) {
        SCOPED_TRACE(name);
        zvcore::clear();
        stubcall::call(name, {&offset, &size, &spacing, &active});
        const zvcore::Call *call = zvcore::last("c_zv_setcontlabelparam");
        ASSERT_NE(call, nullptr);
        ASSERT_EQ(call->args.size(), 4u);
        EXPECT_EQ(call->args[0].real, 0.25);
        EXPECT_EQ(call->args[1].real, 0.5);
        EXPECT_EQ(call->args[2].real, 1.75);
        // The last argument follows three reals, so its kind is checked too: it must arrive as an
        // integer and not as a converted real.
        EXPECT_EQ(call->args[3].kind, Value::Kind::Integer);
        EXPECT_EQ(call->args[3].integer, 1);
    }
}

// A label or transform procedure that calls the slot stubs while the core is
// calling it back: each such call is refused through zvabort, naming the
// stub and the callback, and the slots stay as they were.
int reentering_calls = 0;

// Written in C++ but with the argument list of a Fortran label procedure, so the stub can take it
// as one. It fills the text with blanks, leaving an empty label. The off stub gets an unreadable
// address, so its refusal must come without reading the argument.
void label_reentering(const int *, const double *, char *text, const int *length, std::size_t) {
    ++reentering_calls;
    stubcall::call("zvslabelfunc_off_", {unreadable});
    stubcall::call("zvclearmapformc_", {});
    for (int i = 0; i < *length; ++i) text[i] = ' ';
}

// Returns the point unchanged, so the test can tell that the refused calls did not disturb the
// result of the transform.
void transform_reentering(double *x, double *y, double *tx, double *ty) {
    ++reentering_calls;
    stubcall::call("zvstransform3_", {});
    stubcall::call("zvslabelfunc_none_", {});
    *tx = *x;
    *ty = *y;
}

std::vector<std::string> abort_messages() {
    std::vector<std::string> messages;
    for (const zvcore::Call &call : zvcore::calls()) {
        if (call.name == "zvabort") messages.push_back(call.args.at(0).text);
    }
    // In the order the stubs were refused, because the log is walked from its start.
    return messages;
}

TEST_F(CallbackStubs, SlotStubsCalledFromInsideACallbackAreRefused) {
    reentering_calls = 0;
    stubcall::call("zvsetmapformc_", {procedure(&map_form_moving_points_)});
    stubcall::call("zvslabelfunc_on_", {procedure(&label_reentering)});
    zvcore::call_label(TwoLetters, 0.5, 4);
    EXPECT_EQ(abort_messages(),
              (std::vector<std::string>{"zvslabelfunc_off: called from inside a label procedure",
                                        "zvclearmapformc: called from inside a label procedure"}));
    // The second round proves that the refused off call left the label in place: the procedure
    // runs again and adds two more messages, making four.
    zvcore::call_label(TwoLetters, 0.5, 4);
    EXPECT_EQ(reentering_calls, 2) << "the label procedure is still registered";
    EXPECT_EQ(abort_messages().size(), 4u);

    stubcall::call("zvstransform1_", {procedure(&transform_reentering)});
    // The log is not cleared between the label and transform parts, so the messages already there
    // are counted and skipped below.
    const std::size_t refusals_before = abort_messages().size();
    EXPECT_EQ(zvcore::call_transform(3.0, 4.0), std::make_pair(3.0, 4.0));
    const std::vector<std::string> messages = abort_messages();
    EXPECT_EQ(
        std::vector<std::string>(messages.begin() + refusals_before, messages.end()),
        (std::vector<std::string>{"zvstransform3: called from inside a transform procedure",
                                  "zvslabelfunc_none: called from inside a transform procedure"}));
    // The label slot is checked as well as the transform slot: a transform procedure may not clear
    // either one, although only the transform is running.
    EXPECT_TRUE(zvcore::transform_registered());
    EXPECT_TRUE(zvcore::label_registered());

    // Outside any callback the same stubs do their work.
    zvcore::clear();
    // Both stubs were refused a moment ago. That they work now shows that the mark of a running
    // callback is taken back when the callback returns.
    stubcall::call("zvstransform3_", {});
    stubcall::call("zvslabelfunc_none_", {});
    EXPECT_TRUE(abort_messages().empty());
    EXPECT_FALSE(zvcore::transform_registered());
    EXPECT_FALSE(zvcore::label_registered());
}

// A map stub called from inside a map form would have the core call the same
// map form again, without end: refused, whichever map stub the core is in.
int map_form_calls = 0;
// A map form has no argument through which to be told what to call, so the test sets this before
// it calls the outer stub.
const char *inner_map_stub = nullptr;

// The two stubs take different argument lists, a name and four reals against six reals. The values
// are arbitrary, since the tests using this look only at calls and refusals.
void call_map_stub(const char *stub) {
    char name[] = "globe";
    double reals[6] = {1, 2, 3, 4, 5, 6};
    if (std::string(stub) == "zvmap7_") {
        stubcall::call(stub, {name, &reals[0], &reals[1], &reals[2], &reals[3]});
    } else {
        stubcall::call(stub, {&reals[0], &reals[1], &reals[2], &reals[3], &reals[4], &reals[5]});
    }
}

// Leaves the points alone; its only effects are the count and the nested call.
void map_form_drawing_a_map(const int *, double *, double *) {
    ++map_form_calls;
    call_map_stub(inner_map_stub);
}

TEST_F(CallbackStubs, MapStubsCalledFromInsideAMapFormAreRefused) {
    const struct {
        const char *outer, *inner, *message;
    } cases[] = {
        {"zvmap7_", "zvmap7_", "zvmap7: called from inside zvmap1's map form"},
        {"zvmap7_", "zvmeridians7_", "zvmeridians7: called from inside zvmap1's map form"},
        {"zvmeridians7_", "zvmap7_", "zvmap7: called from inside zvmeridians1's map form"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.outer) + " calling " + c.inner);
        zvcore::clear();
        map_form_calls = 0;
        inner_map_stub = c.inner;
        stubcall::call("zvsetmapformc_", {procedure(&map_form_drawing_a_map)});
        call_map_stub(c.outer);
        // A count of 1 shows that the inner stub was refused before the core could call the form a
        // second time. The inner refusal also does not stop the outer call, which returns here.
        EXPECT_EQ(map_form_calls, 1);
        EXPECT_EQ(abort_messages(), std::vector<std::string>{c.message});
        stubcall::call("zvclearmapformc_", {});
    }
}

}  // namespace
