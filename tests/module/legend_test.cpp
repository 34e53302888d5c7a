// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The legend, colour-bar and strip-chart procedures called from Fortran:
// every argument in its core position, the counts the _2 forms derive, the
// character arrays converted with their own element lengths and only as far
// as the count says, strided sections of read-only storage, the colour
// bar's value groups, the strip chart's nine text buffers and two flags; and
// after every legend or colour-bar call, both of its slots empty again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recorder.h"
#include "stub_call.h"
#include "text_buffers.h"

extern "C" {
void drive_zvlegend_1(int nlegend, double *width, double *height);
void drive_zvlegend_2(int n_options, int n_entries);
void drive_zvlegend_sections();
void drive_zvcolorbar_1(int n_labels, const double *storage, const int *n_values, double *width,
                        double *height);
void drive_zvcolorbar_2(int n_options, int n_labels, int n_axes);
// Called as Fortran calls: the two logicals are the storage at these addresses.
void drive_zvstripc_(const int *y_ascl_bits, const int *acc_bits, int *id);
}

namespace {

using zvcore::Call;
using zvcore::Value;

// What the core received at each position under the drivers' pattern: A an
// output the procedure passed through, I the integer 100 + p, R the real
// p + 0.25, N a count, i and r arrays whose element j is 1000 p + j or
// p + j / 8, holding as many elements as the count before them, T a text
// array, and - a position the test checks itself.
const char legend_core[] = "AAIIRRRIIIIINiRRRRiTiirriiririT";
const char colorbar_core[] = "AAIIRRRRIIIRRIRNiTNTri--";

void expect_pattern(const Call &call, const std::string &letters) {
    ASSERT_EQ(call.args.size(), letters.size()) << call.name;
    long long count = 0;
    for (std::size_t k = 0; k < letters.size(); ++k) {
        const long long p = static_cast<long long>(k) + 1;
        const Value &got = call.args[k];
        SCOPED_TRACE(call.name + " position " + std::to_string(p));
        switch (letters[k]) {
            case 'I':
                EXPECT_EQ(got.integer, 100 + p);
                break;
            case 'R':
                EXPECT_EQ(got.real, static_cast<double>(p) + 0.25);
                break;
            case 'N':
                count = got.integer;
                break;
            case 'i': {
                std::vector<long long> expected;
                for (long long j = 1; j <= count; ++j) expected.push_back(1000 * p + j);
                EXPECT_EQ(got.integers, expected);
                break;
            }
            case 'r': {
                std::vector<double> expected;
                for (long long j = 1; j <= count; ++j) {
                    expected.push_back(static_cast<double>(p) + static_cast<double>(j) / 8);
                }
                EXPECT_EQ(got.reals, expected);
                break;
            }
            case 'T':
                EXPECT_EQ(got.kind, Value::Kind::Texts);
                break;
            default:
                break;
        }
    }
}

std::vector<std::string> entries(int n) {
    std::vector<std::string> texts;
    for (int j = 1; j <= n; ++j) texts.push_back("entry " + std::to_string(j));
    return texts;
}
std::vector<std::string> symbols(int n) {
    std::vector<std::string> texts;
    for (int j = 1; j <= n; ++j) texts.push_back("s" + std::to_string(j));
    return texts;
}
const std::vector<std::string> labels{"low", "mid", "high", "top"};
const std::vector<std::string> axis_options{"bcv", "nst", "a", "b", "c", "d"};

std::vector<std::string> first(const std::vector<std::string> &texts, long long n) {
    return std::vector<std::string>(texts.begin(), texts.begin() + n);
}

std::vector<std::string> abort_messages() {
    std::vector<std::string> messages;
    for (const Call &call : zvcore::calls()) {
        if (call.name == "zvabort") messages.push_back(call.args.at(0).text);
    }
    return messages;
}

class LegendProcedures : public testing::Test {
protected:
    void SetUp() override { zvcore::clear(); }

    // The one legend or colour-bar call the driver made.
    static const Call &only(const char *name) {
        EXPECT_EQ(zvcore::calls().size(), 1u);
        EXPECT_EQ(zvcore::count(name), 1u);
        const Call *call = zvcore::last(name);
        if (call == nullptr) throw std::runtime_error(std::string("no call of ") + name);
        return *call;
    }

    // The procedures leave no slot filled: the consuming stubs, called now,
    // find theirs empty (and so read none of their arguments).
    static void expect_slots_empty() {
        zvcore::clear();
        stubcall::call("zvlegend07_", std::vector<void *>(29, nullptr));
        stubcall::call("zvcolorbar07_", std::vector<void *>(22, nullptr));
        EXPECT_EQ(abort_messages(),
                  (std::vector<std::string>{"zvlegend07: no converted text array in slot 1",
                                            "zvcolorbar07: no converted text array in slot 3"}));
        EXPECT_EQ(zvcore::calls().size(), 2u);
    }
};

TEST_F(LegendProcedures, Legend1PassesEveryArgumentAndConvertsOnlyCountElements) {
    // Six elements in each array, an entry count of 2.
    double width = 0;
    double height = 0;
    zvcore::set_outputs("c_zvlegend", {3.5, 4.5});
    drive_zvlegend_1(2, &width, &height);

    const Call &call = only("c_zvlegend");
    expect_pattern(call, legend_core);
    EXPECT_EQ(call.args[12].integer, 2);
    EXPECT_EQ(call.args[19].texts, entries(2));
    EXPECT_EQ(call.args[30].texts, symbols(2));
    EXPECT_EQ(call.args[0].address, &width);
    EXPECT_EQ(call.args[1].address, &height);
    EXPECT_EQ(width, 3.5);
    EXPECT_EQ(height, 4.5);
    expect_slots_empty();
}

TEST_F(LegendProcedures, Legend2CountsTheSmallerOfEntryOptionsAndEntryTexts) {
    struct Case {
        int options, entries, count;
    };
    for (const Case &c : {Case{4, 3, 3}, Case{2, 5, 2}, Case{0, 3, 0}, Case{5, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.options) + " options, " + std::to_string(c.entries) +
                     " entries");
        zvcore::clear();
        drive_zvlegend_2(c.options, c.entries);

        const Call &call = only("c_zvlegend");
        EXPECT_EQ(call.args[12].integer, c.count);
        expect_pattern(call, legend_core);
        EXPECT_EQ(call.args[19].texts, entries(c.count));
        EXPECT_EQ(call.args[30].texts, symbols(c.count));
        expect_slots_empty();
    }
}

TEST_F(LegendProcedures, StridedSectionsOfNamedConstantsReachTheStubsAsCopies) {
    drive_zvlegend_sections();

    const Call &call = only("c_zvlegend");
    EXPECT_EQ(call.args[12].integer, 3);
    EXPECT_EQ(call.args[19].texts, (std::vector<std::string>{"entry 1", "entry 3", "entry 5"}));
    EXPECT_EQ(call.args[30].texts, (std::vector<std::string>{"s1", "s3", "s5"}));
    for (std::size_t k : {13u, 18u, 20u, 21u, 24u, 25u, 27u, 29u}) {
        EXPECT_EQ(call.args[k].integers, (std::vector<long long>{1, 3, 5})) << "position " << k + 1;
    }
    for (std::size_t k : {22u, 23u, 26u, 28u}) {
        EXPECT_EQ(call.args[k].reals, (std::vector<double>{1.5, 3.5, 5.5})) << "position " << k + 1;
    }
    expect_slots_empty();
}

TEST_F(LegendProcedures, Colorbar1GroupsTheRowsOfAStridedValuesMatrix) {
    // storage(0:3, -2:2), column order: element (i, j) at i + 4 (j + 2).
    std::vector<double> storage;
    for (int v = 0; v < 20; ++v) storage.push_back(10.0 + v);
    const int n_values[2] = {5, 3};
    double width = 0;
    double height = 0;
    drive_zvcolorbar_1(3, storage.data(), n_values, &width, &height);

    const Call &call = only("c_zvcolorbar");
    expect_pattern(call, colorbar_core);
    EXPECT_EQ(call.args[15].integer, 3);
    EXPECT_EQ(call.args[18].integer, 2);
    EXPECT_EQ(call.args[17].texts, first(labels, 3));
    EXPECT_EQ(call.args[19].texts, first(axis_options, 2));
    EXPECT_EQ(call.args[22].integers, (std::vector<long long>{5, 3}));
    // Group 0 is storage row 0, group 1 storage row 2, each in column order.
    EXPECT_EQ(call.args[23].rows,
              (std::vector<std::vector<double>>{{10, 14, 18, 22, 26}, {12, 16, 20}}));
    EXPECT_EQ(width, 1.0);
    EXPECT_EQ(height, 2.0);
    expect_slots_empty();
}

TEST_F(LegendProcedures, Colorbar2TakesEachCountFromItsOwnArray) {
    struct Case {
        int options, labels, axes;
    };
    for (const Case &c : {Case{3, 4, 2}, Case{2, 2, 3}, Case{0, 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.options) + " options, " + std::to_string(c.labels) +
                     " labels, " + std::to_string(c.axes) + " axes");
        zvcore::clear();
        drive_zvcolorbar_2(c.options, c.labels, c.axes);

        const Call &call = only("c_zvcolorbar");
        expect_pattern(call, colorbar_core);
        EXPECT_EQ(call.args[15].integer, c.options);
        EXPECT_EQ(call.args[18].integer, c.axes);
        EXPECT_EQ(call.args[17].texts, first(labels, c.options));
        EXPECT_EQ(call.args[19].texts, first(axis_options, c.axes));
        // Each axis has 3 values, from row i of the n_axes x 3 matrix.
        std::vector<std::vector<double>> groups;
        for (int i = 0; i < c.axes; ++i) {
            std::vector<double> group;
            for (int j = 0; j < 3; ++j) group.push_back(24 + (i + j * c.axes + 1) / 8.0);
            groups.push_back(group);
        }
        EXPECT_EQ(call.args[23].rows, groups);
        expect_slots_empty();
    }
}

TEST_F(LegendProcedures, StripChartHandsNineTrimmedTextsAndTheFlagsAsOneOrZero) {
    struct Case {
        int y_ascl_bits, acc_bits, y_ascl, acc;
    };
    for (const Case &c : {Case{1, 1, 1, 1}, Case{0, 0, 0, 0}, Case{-1, 0, 1, 0}, Case{0, 256, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.y_ascl_bits) + ", " + std::to_string(c.acc_bits));
        zvcore::clear();
        zvcore::set_outputs("c_zvstripc", {7});
        int id = 0;
        drive_zvstripc_(&c.y_ascl_bits, &c.acc_bits, &id);

        const Call &call = only("c_zvstripc");
        ASSERT_EQ(call.args.size(), 20u);
        EXPECT_EQ(call.args[0].address, &id);
        EXPECT_EQ(id, 7);
        EXPECT_EQ(call.args[1].text, "x opts");
        EXPECT_EQ(call.args[2].text, "y opts");
        for (int p = 4; p <= 10; ++p) EXPECT_EQ(call.args[p - 1].real, p + 0.25) << p;
        EXPECT_EQ(call.args[10].integer, c.y_ascl);
        EXPECT_EQ(call.args[11].integer, c.acc);
        EXPECT_EQ(call.args[12].integer, 113);
        EXPECT_EQ(call.args[13].integer, 114);
        EXPECT_EQ(call.args[14].integers, (std::vector<long long>{15001, 15002, 15003, 15004}));
        EXPECT_EQ(call.args[15].integers, (std::vector<long long>{16001, 16002, 16003, 16004}));
        EXPECT_EQ(call.args[16].texts,
                  (std::vector<std::string>{"pen 1", "pen 2", "pen 3", "pen 4"}));
        EXPECT_EQ(call.args[17].text, "x label");
        EXPECT_EQ(call.args[18].text, "y label");
        EXPECT_EQ(call.args[19].text, "top");
        // Texts 1 and 2 and the four pen legends travel in buffers 1 to 6.
        EXPECT_EQ(call.args[1].address, integer_variable(1));
        EXPECT_EQ(call.args[2].address, integer_variable(2));
        for (int pen = 0; pen < 4; ++pen) {
            EXPECT_EQ(call.args[16].addresses[pen], integer_variable(3 + pen)) << pen;
        }
    }
}

}  // namespace
