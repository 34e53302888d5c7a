// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The simple array and colour-map procedures called from Fortran: the count
// from the first array alone, the stub reached, the arrays in place or as
// copies, logicals as 0 or 1 through their own stride, results back.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "array_procedure_drivers.h"
#include "heap_probe.h"
#include "recorder.h"
#include "text_buffers.h"

namespace {

using zvcore::Call;
using zvcore::Value;

const Call &only_call(const char *name) {
    if (zvcore::calls().size() != 1 || zvcore::count(name) != 1) {
        throw std::runtime_error(std::string("expected exactly one call, of ") + name);
    }
    return *zvcore::last(name);
}

struct ArrayProcedure {
    const char *procedure;
    const char *core_function;
    // One letter per argument the core receives, in order: n the count;
    // 1 to 5 the real array of that column, a to c the integer array of
    // column 1 to 3; r the next real scalar, i the next integer scalar (each
    // passed as it is: zvhist's last integer stays 102); l a logical scalar,
    // as 1; f the flags as integers; t the text; s the status output; 0 a
    // null address.
    const char *arguments;
};

void PrintTo(const ArrayProcedure &p, std::ostream *out) { *out << p.procedure; }

const ArrayProcedure array_procedures[] = {
    {"zvline", "c_zvline", "n12"},
    {"zvline3", "c_zvline3", "n123"},
    {"zvfill", "c_zvfill", "n12"},
    {"zvfill3", "c_zvfill3", "n123"},
    {"zvgradient", "c_zvgradient", "n12r"},
    {"zverrx", "c_zverrx", "n123"},
    {"zverry", "c_zverry", "n123"},
    {"zvpoin", "c_zvpoin", "n12i"},
    {"zvpoin3", "c_zvpoin3", "n123i"},
    {"zvsym", "c_zvsym", "n12i"},
    {"zvbin", "c_zvbin", "n12i"},
    {"zvhist", "c_zvhist", "n1rrii"},
    {"zvstring", "c_zvstring", "n12t"},
    {"zvstring3", "c_zvstring3", "n123t"},
    {"zvpoly3", "c_zvpoly3", "n123fl"},
    {"zvsvect1", "c_zvsvect", "12nl"},
    {"zvxormod", "c_zvxormod", "ls"},
    {"zvspause", "c_zvspause", "l"},
    {"zvcpstrm", "c_zvcpstrm", "il"},
    {"zvrandd", "c_zvrandd", ""},
    {"zvscmap0", "c_zvscmap0", "abcn"},
    {"zvscmap0a", "c_zvscmap0a", "abc1n"},
    {"zvscmap1", "c_zvscmap1", "abcn"},
    {"zvscmap1a", "c_zvscmap1a", "abc1n"},
    {"zvscmap1l", "c_zvscmap1l", "ln1234f"},
    {"zvscmap1l2", "c_zvscmap1l", "ln12340"},
    {"zvscmap1la", "c_zvscmap1la", "ln12345f"},
    {"zvscmap1la2", "c_zvscmap1la", "ln123450"},
};

// The caller's storage: columns of (n + 4) * step rows, every value distinct.
struct Storage {
    int n;
    int step;
    int rows;
    std::vector<double> reals;
    std::vector<int> ints;

    Storage(int n_, int step_) : n(n_), step(step_), rows((n_ + 4) * step_) {
        for (int column = 1; column <= 5; ++column) {
            for (int row = 0; row < rows; ++row) reals.push_back(1000.0 * column + row + 0.5);
        }
        for (int column = 1; column <= 3; ++column) {
            for (int row = 0; row < rows; ++row) ints.push_back(1000 * column + row);
        }
    }

    const double *real_column(int column) const { return &reals[(column - 1) * rows]; }
    const int *int_column(int column) const { return &ints[(column - 1) * rows]; }

    // The first n elements of a column's section: all the core may read.
    std::vector<double> real_section(int column) const {
        std::vector<double> section;
        for (int i = 0; i < n; ++i) section.push_back(real_column(column)[i * step]);
        return section;
    }
    std::vector<long long> int_section(int column) const {
        std::vector<long long> section;
        for (int i = 0; i < n; ++i) section.push_back(int_column(column)[i * step]);
        return section;
    }
};

// An array reaches the core in place when it is contiguous, as a copy
// otherwise.
void expect_placement(const Value &got, const void *column, int step) {
    if (step == 1) {
        EXPECT_EQ(got.address, column) << "a contiguous array goes in place";
    } else {
        EXPECT_NE(got.address, column) << "a strided section goes as a copy";
    }
}

void expect_arguments(const Call &call, const ArrayProcedure &p, const Storage &in) {
    ASSERT_EQ(call.args.size(), std::strlen(p.arguments));
    const double reals[] = {0.25, 1.25};
    const long long integers[] = {101, 102};
    int next_real = 0;
    int next_integer = 0;
    for (std::size_t k = 0; k < call.args.size(); ++k) {
        const char letter = p.arguments[k];
        const Value &got = call.args[k];
        SCOPED_TRACE(testing::Message() << "core argument " << k << " '" << letter << "'");
        switch (letter) {
            case 'n':
                EXPECT_EQ(got.kind, Value::Kind::Integer);
                EXPECT_EQ(got.integer, in.n);
                break;
            case '1': case '2': case '3': case '4': case '5': {
                const int column = letter - '0';
                ASSERT_EQ(got.kind, Value::Kind::Reals);
                EXPECT_EQ(got.reals, in.real_section(column));
                if (in.n > 0) expect_placement(got, in.real_column(column), in.step);
                break;
            }
            case 'a': case 'b': case 'c': {
                const int column = letter - 'a' + 1;
                ASSERT_EQ(got.kind, Value::Kind::Integers);
                EXPECT_EQ(got.integers, in.int_section(column));
                if (in.n > 0) expect_placement(got, in.int_column(column), in.step);
                break;
            }
            case 'r':
                EXPECT_EQ(got.kind, Value::Kind::Real);
                EXPECT_EQ(got.real, reals[next_real++]);
                break;
            case 'i':
                EXPECT_EQ(got.kind, Value::Kind::Integer);
                EXPECT_EQ(got.integer, integers[next_integer++]);
                break;
            case 'l':
                EXPECT_EQ(got.kind, Value::Kind::Integer);
                EXPECT_EQ(got.integer, 1);
                break;
            case 'f': {
                ASSERT_EQ(got.kind, Value::Kind::Integers);
                EXPECT_NE(got.address, nullptr);
                std::vector<long long> flags;
                for (int i = 0; i < in.n - 1; ++i) flags.push_back(i % 2 == 0 ? 1 : 0);
                EXPECT_EQ(got.integers, flags);
                break;
            }
            case 't':
                EXPECT_EQ(got.kind, Value::Kind::Text);
                EXPECT_EQ(got.text, "text") << "trailing blanks are not the core's";
                EXPECT_EQ(got.address, static_cast<const void *>(integer_variable(1)));
                break;
            case 's':
                EXPECT_EQ(got.kind, Value::Kind::Address);
                EXPECT_NE(got.address, nullptr);
                break;
            case '0':
                EXPECT_EQ(got.address, nullptr);
                break;
            default:
                FAIL() << "no such letter";
        }
    }
}

struct Shape {
    int n;
    int step;
};

// When set, the first allocation the procedure makes is refused.
bool refuse_copy = false;

class ArrayProcedures : public testing::TestWithParam<ArrayProcedure> {
protected:
    void SetUp() override { zvcore::clear(); }
};

TEST_P(ArrayProcedures, CountFromTheFirstArrayAndTheArraysTheCoreReceived) {
    const ArrayProcedure &p = GetParam();
    // 16 and 20 elements, every second element, and empty first arrays.
    for (const Shape shape : {Shape{16, 1}, Shape{3, 2}, Shape{0, 1}, Shape{0, 2}}) {
        SCOPED_TRACE(testing::Message() << "n " << shape.n << ", step " << shape.step);
        zvcore::clear();
        const Storage in(shape.n, shape.step);
        const Storage before = in;

        drive_array_procedure(p.procedure, static_cast<int>(std::strlen(p.procedure)),
                              in.reals.data(), in.ints.data(), shape.n, shape.step);

        expect_arguments(only_call(p.core_function), p, in);
        EXPECT_EQ(in.reals, before.reals);
        EXPECT_EQ(in.ints, before.ints);
    }
}

INSTANTIATE_TEST_SUITE_P(SimpleArraysAndColourMaps, ArrayProcedures,
                         testing::ValuesIn(array_procedures),
                         [](const testing::TestParamInfo<ArrayProcedure> &param) {
                             return std::string(param.param.procedure);
                         });

// A strided section reaches the core through a copy that the module layer
// allocates itself: when it cannot, the call is refused with one message
// naming the array, and the core is not called.
class StridedCopies : public ArrayProcedures {};

TEST_P(StridedCopies, ARefusedCopyRefusesTheCall) {
    if (!heap_probe::available()) GTEST_SKIP() << "the allocator cannot be made to fail here";
    const ArrayProcedure &p = GetParam();
    const Storage in(3, 2);

    refuse_copy = true;
    drive_array_procedure(p.procedure, static_cast<int>(std::strlen(p.procedure)),
                          in.reals.data(), in.ints.data(), 3, 2);
    refuse_copy = false;
    heap_probe::refuse_next(0);

    EXPECT_EQ(zvcore::count(p.core_function), 0u);
    const std::string message = only_call("zvabort").args.at(0).text;
    const std::string reason = " cannot be copied: out of memory";
    EXPECT_EQ(message.rfind(std::string(p.procedure) + ": ", 0), 0u) << message;
    ASSERT_GT(message.size(), reason.size()) << message;
    EXPECT_EQ(message.substr(message.size() - reason.size()), reason) << message;
}

// The procedures that take an array: a letter 1 to 5, a to c or f.
std::vector<ArrayProcedure> procedures_with_arrays() {
    std::vector<ArrayProcedure> chosen;
    for (const ArrayProcedure &p : array_procedures) {
        if (std::strpbrk(p.arguments, "12345abcf") != nullptr) chosen.push_back(p);
    }
    return chosen;
}

INSTANTIATE_TEST_SUITE_P(SimpleArraysAndColourMaps, StridedCopies,
                         testing::ValuesIn(procedures_with_arrays()),
                         [](const testing::TestParamInfo<ArrayProcedure> &param) {
                             return std::string(param.param.procedure);
                         });

// Sections of named constants are read-only storage: had a copy been
// written back, the driver would have crashed before the checks.
TEST(ArrayProcedureSections, SectionsOfNamedConstantsAreCopiedInOnly) {
    zvcore::clear();

    drive_constant_sections();

    ASSERT_EQ(zvcore::calls().size(), 23u);
    EXPECT_EQ(zvcore::count("zvabort"), 0u);
    for (const Call &call : zvcore::calls()) {
        SCOPED_TRACE(call.name);
        for (const Value &arg : call.args) {
            if (arg.kind == Value::Kind::Reals) {
                EXPECT_EQ(arg.reals, (std::vector<double>{1, 3, 5}));
            } else if (arg.kind == Value::Kind::Integers && arg.address != nullptr) {
                // Colour lists have three elements, the flags two.
                const std::vector<long long> expected =
                    arg.integers.size() == 2 ? std::vector<long long>{1, 0}
                                             : std::vector<long long>{2, 4, 6};
                EXPECT_EQ(arg.integers, expected);
            }
        }
    }
}

// ------------------------------------------------------------ logicals

struct Poly3Case {
    const char *what;
    int nx;
    std::vector<int> draw_storage;  // the logical array's storage, step apart
    int step;
    int counter_clockwise;
    std::vector<long long> expected;  // the first nx - 1 flags, as the core reads them
};

TEST(ZvPoly3, FlagsGoAsZeroOrOneInTheirPositionsThroughTheirOwnStride) {
    const Poly3Case cases[] = {
        {"flags shorter than x", 5, {1, 0, 2, -1}, 1, 1, {1, 0, 1, 1}},
        {"flags longer than x", 3, {0, -1, 2, 0, 1}, 1, 0, {0, 1}},
        {"every second flag", 4, {-1, 0, 0, 5, 2, 0}, 2, 2, {1, 0, 1}},
        {"counter-clockwise stored as -1", 2, {0}, 1, -1, {0}},
    };
    for (const Poly3Case &c : cases) {
        SCOPED_TRACE(c.what);
        zvcore::clear();
        const std::vector<double> x(c.nx, 0.5);
        const std::vector<int> storage_before = c.draw_storage;
        const int ndraw = static_cast<int>(c.draw_storage.size()) / c.step;

        drive_zvpoly3_(x.data(), &c.nx, c.draw_storage.data(), &ndraw, &c.step,
                       &c.counter_clockwise);

        const Call &call = only_call("c_zvpoly3");
        EXPECT_EQ(call.args.at(0).integer, c.nx);
        EXPECT_EQ(call.args.at(4).integers, c.expected);
        EXPECT_NE(call.args.at(4).address, static_cast<const void *>(c.draw_storage.data()));
        EXPECT_EQ(call.args.at(5).integer, c.counter_clockwise != 0 ? 1 : 0);
        EXPECT_EQ(c.draw_storage, storage_before);
    }
}

TEST(ZvScmap1l, FlagsTrueFalseTrueAndAnEmptyArray) {
    for (const int alpha : {0, 1}) {
        const char *core_function = alpha != 0 ? "c_zvscmap1la" : "c_zvscmap1l";
        SCOPED_TRACE(core_function);
        const int flags_index = alpha != 0 ? 7 : 6;

        zvcore::clear();
        const int itype = -1;  // true, whatever its bits
        const std::vector<double> x = {0.0, 0.5, 0.75, 1.0};
        const int nx = 4;
        const int flags[] = {1, 0, 1};
        const int nflags = 3;
        drive_zvscmap1l_(&itype, x.data(), &nx, flags, &nflags, &alpha);
        const Call &call = only_call(core_function);
        EXPECT_EQ(call.args.at(0).integer, 1);
        EXPECT_EQ(call.args.at(1).integer, 4);
        EXPECT_EQ(call.args.at(flags_index).integers, (std::vector<long long>{1, 0, 1}));

        // With one control point the core reads no flag; it still receives
        // the address of a temporary, never null.
        zvcore::clear();
        const int unused = 1;
        const int none = 0;
        const int one = 1;
        const int itype_false = 0;
        drive_zvscmap1l_(&itype_false, x.data(), &one, &unused, &none, &alpha);
        const Call &empty = only_call(core_function);
        EXPECT_EQ(empty.args.at(0).integer, 0);
        EXPECT_EQ(empty.args.at(1).integer, 1);
        EXPECT_NE(empty.args.at(flags_index).address, nullptr);
        EXPECT_NE(empty.args.at(flags_index).address, static_cast<const void *>(&unused));
    }
}

TEST(ZvXormod, StatusFromTheCoreComesBackAsTrueOrFalseAndModeIsOnlyRead) {
    const struct {
        int mode_storage;
        double core_status;
        int mode_passed;
        int status_storage;
    } cases[] = {{0, 0, 0, 0}, {1, 1, 1, 1}, {2, -3, 1, 1}, {-1, 0, 1, 0}, {0, 7, 0, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode_storage << ", status " << c.core_status);
        zvcore::clear();
        zvcore::set_outputs("c_zvxormod", {c.core_status});
        const int mode = c.mode_storage;
        int status = 99;

        drive_zvxormod_(&mode, &status);

        EXPECT_EQ(only_call("c_zvxormod").args.at(0).integer, c.mode_passed);
        EXPECT_EQ(status, c.status_storage);
        EXPECT_EQ(mode, c.mode_storage);
    }
}

TEST(ZvRandd, ReturnsTheCoresRealUnchanged) {
    for (const double value : {0.1 + 1e-15, -2.5e300, 0.0}) {
        zvcore::clear();
        zvcore::set_result("c_zvrandd", value);
        EXPECT_EQ(drive_zvrandd(), value);
        EXPECT_EQ(zvcore::count("c_zvrandd"), 1u);
    }
}

// ------------------------------------------------------------ no memory

TEST(LogicalArrayCopy, WhenItCannotBeAllocatedZvabortIsToldAndTheStubIsNotCalled) {
    if (!heap_probe::available()) GTEST_SKIP() << "the allocator cannot be made to fail here";
    const struct {
        const char *message;
        const char *core_function;
        int procedure;  // 0 zvpoly3, 1 zvscmap1l, 2 zvscmap1la
    } cases[] = {{"zvpoly3: draw cannot be copied: out of memory", "c_zvpoly3", 0},
                 {"zvscmap1l: alt_hue_path cannot be copied: out of memory", "c_zvscmap1l", 1},
                 {"zvscmap1la: alt_hue_path cannot be copied: out of memory", "c_zvscmap1la", 2}};
    const std::vector<double> x = {1, 2, 3};
    const int nx = 3;
    const int flags[] = {1, 0};
    const int nflags = 2;
    const int step = 1;
    const int truth = 1;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        zvcore::clear();
        const int alpha = c.procedure == 2 ? 1 : 0;

        // The integer copy of the flags is the call's first allocation: the
        // arrays are contiguous and go in place.
        heap_probe::refuse_next(1);
        if (c.procedure == 0) {
            drive_zvpoly3_(x.data(), &nx, flags, &nflags, &step, &truth);
        } else {
            drive_zvscmap1l_(&truth, x.data(), &nx, flags, &nflags, &alpha);
        }
        heap_probe::refuse_next(0);

        EXPECT_EQ(zvcore::count(c.core_function), 0u);
        EXPECT_EQ(only_call("zvabort").args.at(0).text, c.message);
    }
}

}  // namespace

extern "C" void before_array_procedure() {
    if (refuse_copy) heap_probe::refuse_next(1);
}
