// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The legend, colour-bar and strip-chart stubs called as Fortran calls them:
// character arrays converted into the text-array slots, every argument of
// the consuming stubs in its core position, the colour bar's value groups,
// and what happens to the slots and the stubs' own allocations on every
// path (empty slots, refilled slots, unknown slot numbers, failed
// allocations).  live_blocks shows leaks in either build; the sanitizer
// build also catches a double release.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "allocation.h"
#include "recorder.h"
#include "stub_call.h"

namespace {

using zvcore::Value;

// Fortran passes the hidden length by value, as a size_t, after the others.
void convert(int slot, int n, const std::string &elements, std::size_t length) {
    using Convert = void (*)(const int *, const int *, const char *, std::size_t);
    // The other stubs are called with a list of addresses alone. The length passed by value needs
    // a typed signature, so this symbol is looked up by name and cast.
    void *stub = stubcall::find("zvlegend07_cnv_text_");
    // A failed ASSERT in a helper leaves only the helper: the test records a fatal failure but
    // goes on with its next statement.
    ASSERT_NE(stub, nullptr);
    // The length belongs to one element, so element i of the run starts at character i * length
    // and no terminator is expected between elements.
    reinterpret_cast<Convert>(stub)(&slot, &n, elements.data(), length);
}

// The arguments of one legend or colour-bar call, built from letters: A an
// output real (its address goes through), I an integer and R a real passed
// by value, N a count, i an integer array and r a real array holding as many
// elements as the count before them says, c the colour bar's value counts,
// V its values matrix.  Every value is distinct: argument k (from 0) holds
// the integer 10 + k or the real k + 0.5; element j of array k is 100 k + j.
struct Arguments {
    // Declared first because members are initialized in declaration order, and the sizes of the
    // vectors below come from letters.size().
    std::string letters;
    std::vector<int> integers;
    std::vector<double> reals;
    std::vector<std::vector<int>> integer_arrays;
    std::vector<std::vector<double>> real_arrays;
    std::vector<int> value_counts;
    std::vector<double> values;
    // Pointers into this object's own vectors, in stub order. A copy would still point into the
    // original, so build the object in place and do not resize the vectors afterwards.
    std::vector<void *> addresses;

    // One entry of counts is used for each N, from left to right; at() throws if the letters hold
    // more of them than the caller gave.
    Arguments(std::string letters_, std::vector<int> counts, std::vector<int> value_counts_ = {},
              std::vector<double> values_ = {})
        : letters(std::move(letters_)), integers(letters.size()), reals(letters.size()),
          integer_arrays(letters.size(), std::vector<int>(8)),
          real_arrays(letters.size(), std::vector<double>(8)),
          value_counts(std::move(value_counts_)), values(std::move(values_)) {
        // Index of the next unused entry of counts; it moves on at an N only.
        std::size_t next_count = 0;
        for (std::size_t k = 0; k < letters.size(); ++k) {
            integers[k] = static_cast<int>(10 + k);
            reals[k] = static_cast<double>(k) + 0.5;
            // Eight elements bound what a test may ask for: expect_received compares the first
            // count elements, so a count passed to it must lie between 0 and 8.
            for (std::size_t j = 0; j < 8; ++j) {
                integer_arrays[k][j] = static_cast<int>(100 * k + j);
                real_arrays[k][j] = static_cast<double>(100 * k + j);
            }
            switch (letters[k]) {
                case 'N':
                    integers[k] = counts.at(next_count++);
                    addresses.push_back(&integers[k]);
                    break;
                case 'I':
                    addresses.push_back(&integers[k]);
                    break;
                // Fortran passes both by address, so they look the same here; they differ in what
                // expect_received demands of the core's side, the address itself for A and the
                // value for R.
                case 'A':
                case 'R':
                    addresses.push_back(&reals[k]);
                    break;
                case 'i':
                    addresses.push_back(integer_arrays[k].data());
                    break;
                case 'r':
                    addresses.push_back(real_arrays[k].data());
                    break;
                // The caller supplies one count per axis. The vector may be empty when the number
                // of axes is zero or negative, and its data pointer must then not be read.
                case 'c':
                    addresses.push_back(value_counts.data());
                    break;
                default:  // V
                    addresses.push_back(values.data());
                    break;
            }
        }
    }

    // What the core received for stub argument k.
    void expect_received(std::size_t k, const Value &got, long long count) const {
        // The trace counts from 1, as the argument numbers in the comments on the letter strings
        // do, while k counts from 0.
        SCOPED_TRACE("stub argument " + std::to_string(k + 1));
        switch (letters[k]) {
            case 'A':
                EXPECT_EQ(got.kind, Value::Kind::Address);
                // Only the address is compared, so the check still holds after set_outputs has
                // made the core overwrite the real.
                EXPECT_EQ(got.address, &reals[k]);
                break;
            case 'N':
            case 'I':
                EXPECT_EQ(got.kind, Value::Kind::Integer);
                EXPECT_EQ(got.integer, integers[k]);
                break;
            case 'R':
                EXPECT_EQ(got.kind, Value::Kind::Real);
                EXPECT_EQ(got.real, reals[k]);
                break;
            case 'i':
                // Address and contents are both checked: the array must be handed on in place, and
                // the recorder must have seen count elements of it.
                EXPECT_EQ(got.address, integer_arrays[k].data());
                EXPECT_EQ(got.integers, std::vector<long long>(integer_arrays[k].begin(),
                                                               integer_arrays[k].begin() + count));
                break;
            case 'r':
                EXPECT_EQ(got.address, real_arrays[k].data());
                EXPECT_EQ(got.reals, std::vector<double>(real_arrays[k].begin(),
                                                         real_arrays[k].begin() + count));
                break;
            case 'c':
                // The address alone is compared; the effect of the counts shows in the lengths of
                // the recorded value groups.
                EXPECT_EQ(got.address, value_counts.data());
                break;
            default:  // V: checked by the caller, group by group
                break;
        }
    }
};

// zvlegend07_: the entry count is argument 13.
const std::string legend_letters = std::string("AA") + "II" + "RRR" + "IIIII" + "N" + "i" +
                                   "RRRR" + "i" + "ii" + "rr" + "ii" + "r" + "i" + "r" + "i";
// zvcolorbar07_: the label count is argument 16, the number of axes 18.
const std::string colorbar_letters =
    std::string("AA") + "II" + "RRRR" + "III" + "RR" + "I" + "R" + "N" + "i" + "N" + "r" + "i" +
    "c" + "V";

void call_legend(Arguments &args) { stubcall::call("zvlegend07_", args.addresses); }
void call_colorbar(Arguments &args) { stubcall::call("zvcolorbar07_", args.addresses); }

// Legend and colour-bar calls whose arrays hold n elements.
Arguments legend_arguments(int n) { return Arguments(legend_letters, {n}); }
// The values are stored with naxes as leading dimension, so they need naxes times the largest
// value count elements: counts {3, 2} on two axes take six.
Arguments colorbar_arguments(int nlabels, int naxes, std::vector<int> value_counts,
                             std::vector<double> values) {
    return Arguments(colorbar_letters, {nlabels, naxes}, std::move(value_counts),
                     std::move(values));
}

// The stub arguments in their core positions: the core takes a text array
// after the stub arguments listed here (1-based), and nothing else differs.
void expect_forwarded(const Arguments &args, const zvcore::Call &call,
                      const std::vector<std::size_t> &texts_after) {
    // The exact size is asserted first so that the indexing below stays in range, provided that
    // each entry of texts_after names an existing stub argument.
    ASSERT_EQ(call.args.size(), args.letters.size() + texts_after.size());
    std::size_t position = 0;
    long long count = 0;
    for (std::size_t k = 0; k < args.letters.size(); ++k) {
        // The latest N governs the arrays after it. In the colour bar the label count covers
        // argument 17, then the number of axes takes over for arguments 19 and 20.
        if (args.letters[k] == 'N') count = args.integers[k];
        args.expect_received(k, call.args[position++], count);
        // A text array takes a core position but no stub argument, so position runs ahead of k by
        // one for each text array passed.
        for (std::size_t after : texts_after) {
            if (after == k + 1) {
                EXPECT_EQ(call.args[position].kind, Value::Kind::Texts);
                ++position;
            }
        }
    }
}

// Nineteen stub arguments come before the entry texts, hence index 19 from 0.
const Value &legend_entry_texts(const zvcore::Call &call) { return call.args.at(19); }
// All 29 stub arguments and the entry texts come first: 29 + 1 = 30, the last core argument.
const Value &legend_symbols(const zvcore::Call &call) { return call.args.at(30); }
// Stub arguments 1 to 17 fill indexes 0 to 16, so the labels follow at 17.
const Value &colorbar_labels(const zvcore::Call &call) { return call.args.at(17); }
// The labels have shifted the number of axes, stub argument 18, to index 18; the axis options come
// right after it.
const Value &colorbar_axis_options(const zvcore::Call &call) { return call.args.at(19); }

// Messages come back in the order reported, so comparing the whole list also catches an unexpected
// extra report.
std::vector<std::string> abort_messages() {
    std::vector<std::string> messages;
    for (const zvcore::Call &call : zvcore::calls()) {
        if (call.name == "zvabort") messages.push_back(call.args.at(0).text);
    }
    return messages;
}

// The slots outlive a single stub call, so an array converted in one test could reach the next.
// The fixture notes the number of live blocks before each test and demands the same number after
// it, which makes an array left in a slot fail the test that left it.
class LegendStubs : public testing::Test {
protected:
    // Every test starts and must end with all four slots empty.
    void SetUp() override {
        zvcore::clear();
        live_before_ = zvstub::testing::live_blocks();
    }
    void TearDown() override {
        // Allocation number 0 means that none fails; this disarms a failure that a test set but
        // did not reach.
        zvstub::testing::fail_allocation(0);
        expect_no_block_left();
    }

    // Usable in the middle of a test only when no slot should hold an array, since a stored array
    // counts as live blocks too.
    void expect_no_block_left() const {
        EXPECT_EQ(zvstub::testing::live_blocks(), live_before_) << "a block was left allocated";
    }

    // Both consuming stubs find every slot empty.
    static void expect_all_slots_empty() {
        // The record is cleared on entry and on exit, so finish all checks on recorded calls
        // first. Check for leftover blocks before calling this as well: a consumer releases a
        // filled partner slot even when it reports the other as empty.
        zvcore::clear();
        Arguments legend = legend_arguments(0);
        Arguments colorbar = colorbar_arguments(0, 0, {}, {});
        call_legend(legend);
        call_colorbar(colorbar);
        // With both of its slots empty a consumer names the lower one, so the legend reports slot
        // 1 and the colour bar slot 3, in the order called.
        EXPECT_EQ(abort_messages(),
                  (std::vector<std::string>{"zvlegend07: no converted text array in slot 1",
                                            "zvcolorbar07: no converted text array in slot 3"}));
        EXPECT_EQ(zvcore::count("c_zvlegend") + zvcore::count("c_zvcolorbar"), 0u);
        zvcore::clear();
    }

    std::size_t live_before_ = 0;
};

// Both the text and the layout are checked. Leading and inner blanks stay, and a tab is not a
// blank, so "a\t  " keeps its tab. Each string takes length + 1 = 5 characters of one shared
// block, the fifth for the terminator.
TEST_F(LegendStubs, ConversionTrimsOnlyTrailingBlanksIntoStringsLengthPlusOneApart) {
    struct Element {
        const char *fortran;  // four characters
        const char *converted;
    };
    const Element table[] = {
        {"ab  ", "ab"},   {"  ab", "  ab"},    {"a b ", "a b"},
        {"    ", ""},     {"abcd", "abcd"},    {"a\t  ", "a\t"},
    };
    std::string elements;
    std::vector<std::string> expected;
    // The elements are joined without separators, as a Fortran character array lies in memory;
    // each must be exactly four characters long or all later ones shift.
    for (const Element &e : table) {
        elements += e.fortran;
        expected.emplace_back(e.converted);
    }
    const int n = static_cast<int>(expected.size());
    // The legend consumes slots 1 and 2 together, so the same elements go into both and one call
    // checks both conversions.
    convert(1, n, elements, 4);
    convert(2, n, elements, 4);
    Arguments args = legend_arguments(n);
    call_legend(args);

    const zvcore::Call *call = zvcore::last("c_zvlegend");
    ASSERT_NE(call, nullptr);
    for (const Value *texts : {&legend_entry_texts(*call), &legend_symbols(*call)}) {
        EXPECT_EQ(texts->texts, expected);
        ASSERT_EQ(texts->addresses.size(), expected.size());
        const char *block = static_cast<const char *>(texts->addresses[0]);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // With a spacing of 5, string 3 starts 15 characters into the block, even though
            // string 2 is only three characters long.
            EXPECT_EQ(texts->addresses[i], block + 5 * i) << "string " << i;
        }
    }
    EXPECT_TRUE(abort_messages().empty());
}

TEST_F(LegendStubs, LegendForwardsEveryArgumentWithBothSlotsAndReleasesThem) {
    // Entry count 3; the symbols have an element length of 1.
    convert(1, 3, "first  second third  ", 7);
    // Seven characters per element split the entry texts into "first  ", "second " and "third  ";
    // the two slots have different lengths, so one conversion's length cannot serve for the other.
    convert(2, 3, "xy+", 1);
    Arguments args = legend_arguments(3);
    // The outputs differ from the initial 0.5 and 1.5 of the first two reals, so finding them in
    // args proves that the core wrote through the caller's addresses.
    zvcore::set_outputs("c_zvlegend", {7.5, 8.5});
    call_legend(args);

    // Exactly one recorded call: the conversions themselves leave no record, and nothing was
    // reported through zvabort.
    ASSERT_EQ(zvcore::calls().size(), 1u);
    const zvcore::Call &call = *zvcore::last("c_zvlegend");
    // The entry texts go in after stub argument 19 and the symbols after 29, the last one.
    expect_forwarded(args, call, {19, 29});
    EXPECT_EQ(legend_entry_texts(call).texts,
              (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(legend_symbols(call).texts, (std::vector<std::string>{"x", "y", "+"}));
    EXPECT_EQ(args.reals[0], 7.5);
    EXPECT_EQ(args.reals[1], 8.5);
    expect_no_block_left();
    expect_all_slots_empty();
}

// With length 0 each string is just its terminator; the count still decides that there are three
// of them.
TEST_F(LegendStubs, ElementLengthZeroGivesEmptyStrings) {
    convert(1, 3, "", 0);
    convert(2, 3, "", 0);
    Arguments args = legend_arguments(3);
    call_legend(args);

    const zvcore::Call *call = zvcore::last("c_zvlegend");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(legend_entry_texts(*call).texts, (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(legend_symbols(*call).texts, (std::vector<std::string>{"", "", ""}));
}

// A slot filled with no strings differs from an empty slot: the consumer accepts it and calls the
// core. A negative count is treated like zero.
TEST_F(LegendStubs, NoStringsOrANegativeCountAreStoredAndConsumedWithoutError) {
    convert(1, 0, "", 5);
    convert(2, -4, "unread", 6);
    convert(3, 0, "", 5);
    convert(4, -1, "", 0);
    Arguments legend = legend_arguments(0);
    Arguments colorbar = colorbar_arguments(0, 0, {}, {});
    call_legend(legend);
    call_colorbar(colorbar);

    EXPECT_TRUE(abort_messages().empty());
    ASSERT_EQ(zvcore::count("c_zvlegend"), 1u);
    ASSERT_EQ(zvcore::count("c_zvcolorbar"), 1u);
    // The core must get a real pointer even when there is nothing to point at; a null address
    // would make a stored empty array look like a missing one.
    EXPECT_NE(legend_entry_texts(*zvcore::last("c_zvlegend")).address, nullptr);
    EXPECT_NE(legend_symbols(*zvcore::last("c_zvlegend")).address, nullptr);
    EXPECT_NE(colorbar_labels(*zvcore::last("c_zvcolorbar")).address, nullptr);
    EXPECT_NE(colorbar_axis_options(*zvcore::last("c_zvcolorbar")).address, nullptr);
    expect_no_block_left();
    expect_all_slots_empty();
}

// The numbers just outside the range, 0 and 5, and a negative one are ignored silently: no report,
// no block kept, and the neighbouring slots keep their text.
TEST_F(LegendStubs, SlotNumbersOutsideOneToFourChangeNothingAndLeakNothing) {
    convert(1, 1, "kept", 4);
    convert(2, 1, "kept", 4);
    // Two arrays are stored at this point, so the comparison needs its own baseline instead of the
    // one from SetUp.
    const std::size_t two_arrays = zvstub::testing::live_blocks();
    for (int slot : {0, 5, -1}) convert(slot, 2, "lostlost", 4);
    EXPECT_EQ(zvstub::testing::live_blocks(), two_arrays);
    EXPECT_TRUE(zvcore::calls().empty());

    Arguments args = legend_arguments(1);
    call_legend(args);
    const zvcore::Call *call = zvcore::last("c_zvlegend");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(legend_entry_texts(*call).texts, std::vector<std::string>{"kept"});
    EXPECT_EQ(legend_symbols(*call).texts, std::vector<std::string>{"kept"});
    expect_all_slots_empty();
}

// An equal block count before and after the second conversion shows that the older array was
// released as the newer one took its place.
TEST_F(LegendStubs, FillingAFilledSlotReleasesTheOlderArray) {
    convert(1, 1, "old", 3);
    const std::size_t one_array = zvstub::testing::live_blocks();
    convert(1, 1, "new", 3);
    EXPECT_EQ(zvstub::testing::live_blocks(), one_array);
    // The legend needs slot 2 as well; without it the stub would report the slot and never show
    // which text slot 1 holds.
    convert(2, 1, "sym", 3);
    Arguments args = legend_arguments(1);
    call_legend(args);

    const zvcore::Call *call = zvcore::last("c_zvlegend");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(legend_entry_texts(*call).texts, std::vector<std::string>{"new"});
}

// A failing consumer still uses up its filled slot. Otherwise the text would stay behind and could
// be paired with the next call's texts.
TEST_F(LegendStubs, AConsumerWithAnEmptySlotReportsItSkipsTheCoreAndReleasesTheOther) {
    struct Case {
        std::vector<int> filled;
        bool legend;
        const char *message;
    };
    const Case cases[] = {
        {{1}, true, "zvlegend07: no converted text array in slot 2"},
        {{2}, true, "zvlegend07: no converted text array in slot 1"},
        {{}, true, "zvlegend07: no converted text array in slot 1"},
        {{3}, false, "zvcolorbar07: no converted text array in slot 4"},
        {{4}, false, "zvcolorbar07: no converted text array in slot 3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        // Cleared for each case, so that the message list holds this case's single report.
        zvcore::clear();
        for (int slot : c.filled) convert(slot, 1, "text", 4);
        Arguments legend = legend_arguments(1);
        Arguments colorbar = colorbar_arguments(1, 1, {1}, {1.0});
        if (c.legend) {
            call_legend(legend);
        } else {
            call_colorbar(colorbar);
        }
        EXPECT_EQ(abort_messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(zvcore::count("c_zvlegend") + zvcore::count("c_zvcolorbar"), 0u);
        // Checked inside the loop because each case must leave its slots empty before the next one
        // fills others.
        expect_no_block_left();
    }
    expect_all_slots_empty();
}

// The value of group i at place j is read from position i + 2 j. Group 0 takes positions 0, 2 and
// 4, group 1 positions 1 and 3; the 15 at position 5 lies beyond group 1's count of 2 and must not
// appear.
TEST_F(LegendStubs, ColourBarGroupsReadTheValuesWithTheNumberOfAxesAsLeadingDimension) {
    convert(3, 2, "low high", 4);
    convert(4, 2, "bcvnst", 3);
    // Storage 10 .. 15, leading dimension 2: group 0 is row 0, group 1 row 1.
    Arguments args = colorbar_arguments(2, 2, {3, 2}, {10, 11, 12, 13, 14, 15});
    call_colorbar(args);

    ASSERT_EQ(zvcore::calls().size(), 1u);
    const zvcore::Call &call = *zvcore::last("c_zvcolorbar");
    // The labels follow stub argument 17 and the axis options 18, which puts the values matrix,
    // stub argument 22, at core index 21 + 2 = 23.
    expect_forwarded(args, call, {17, 18});
    EXPECT_EQ(colorbar_labels(call).texts, (std::vector<std::string>{"low", "high"}));
    EXPECT_EQ(colorbar_axis_options(call).texts, (std::vector<std::string>{"bcv", "nst"}));
    EXPECT_EQ(call.args.at(23).rows, (std::vector<std::vector<double>>{{10, 12, 14}, {11, 13}}));
    expect_no_block_left();
    expect_all_slots_empty();
}

// Group 0 reads positions 0 and 2 of the storage, giving 1 and 3; the count of -3 gives an empty
// group that still has its row, so the number of rows stays equal to the number of axes.
TEST_F(LegendStubs, ColourBarTakesNegativeCountsAsNoValues) {
    convert(3, 1, "a", 1);
    convert(4, 2, "bc", 1);
    Arguments some = colorbar_arguments(1, 2, {2, -3}, {1, 2, 3, 4});
    call_colorbar(some);
    ASSERT_NE(zvcore::last("c_zvcolorbar"), nullptr);
    EXPECT_EQ(zvcore::last("c_zvcolorbar")->args.at(23).rows,
              (std::vector<std::vector<double>>{{1, 3}, {}}));

    // A negative number of axes: no group, and the core gets the count as it came.
    zvcore::clear();
    // The first call used up both slots, so they are filled again before the second.
    convert(3, 1, "a", 1);
    convert(4, -1, "", 1);
    Arguments none = colorbar_arguments(1, -1, {}, {});
    call_colorbar(none);
    ASSERT_NE(zvcore::last("c_zvcolorbar"), nullptr);
    EXPECT_EQ(zvcore::last("c_zvcolorbar")->args.at(18).integer, -1);
    EXPECT_TRUE(abort_messages().empty());
    expect_no_block_left();
}

// A conversion makes two allocations, the pointer array and then the character block. When either
// fails, or the size overflows, the stub reports it, keeps nothing of the new array and also drops
// the one stored before.
TEST_F(LegendStubs, AConversionOutOfMemoryIsReportedAndLeavesItsSlotEmpty) {
    struct Case {
        const char *what;
        std::size_t failing_allocation;  // 0: none is made to fail
        int n;
        std::size_t length;
    };
    // In the third case length + 1 is half the range of size_t, and twice that wraps to 0; in the
    // fourth length + 1 itself wraps to 0. Both must be refused before any character is read,
    // since only eight are supplied.
    const Case cases[] = {
        {"pointer array", 1, 2, 4},
        {"character block", 2, 2, 4},
        // n * (length + 1) does not fit in a size_t, nor does length + 1.
        {"block size beyond size_t", 0, 2, SIZE_MAX / 2},
        {"length + 1 beyond size_t", 0, 1, SIZE_MAX},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        zvcore::clear();
        convert(1, 1, "older", 5);
        convert(2, 1, "sym", 3);
        // Armed after the two successful conversions, because allocations are counted from here:
        // number 1 is then the first one of the conversion under test.
        zvstub::testing::fail_allocation(c.failing_allocation);
        convert(1, c.n, "abcdefgh", c.length);
        // Checked before the legend is called, which adds a report of its own about slot 1.
        EXPECT_EQ(abort_messages(),
                  std::vector<std::string>{"zvlegend07_cnv_text: out of memory"});

        // The older array is gone: the legend is not drawn with it.
        Arguments args = legend_arguments(1);
        call_legend(args);
        EXPECT_EQ(zvcore::count("c_zvlegend"), 0u);
        // Covers the older array, a pointer array whose character block failed, and the symbols,
        // which the refused legend call releases.
        expect_no_block_left();
    }
}

TEST_F(LegendStubs, AColourBarOutOfMemoryIsReportedAndReleasesEverything) {
    // Allocation 1 is the pointer array of the groups, 2 and 3 the groups.
    for (std::size_t failing : {1u, 2u, 3u}) {
        SCOPED_TRACE("allocation " + std::to_string(failing));
        zvcore::clear();
        convert(3, 1, "a", 1);
        convert(4, 2, "bc", 1);
        Arguments args = colorbar_arguments(1, 2, {3, 2}, {10, 11, 12, 13, 14, 15});
        // Set only after both conversions, whose own allocations would otherwise use up the count.
        zvstub::testing::fail_allocation(failing);
        call_colorbar(args);
        EXPECT_EQ(abort_messages(), std::vector<std::string>{"zvcolorbar07: out of memory"});
        EXPECT_EQ(zvcore::count("c_zvcolorbar"), 0u);
        // When allocation 3 fails, the pointer array and the first group already exist; they must
        // be released along with the text arrays of slots 3 and 4.
        expect_no_block_left();
    }
    expect_all_slots_empty();
}

// The stub takes 23 arguments and the core 20, because the four pen legends become one array of
// four pointers: 23 - 4 + 1 = 20.
TEST(StripChartStub, GathersTheFourPenLegendsInOrderAndPassesTheRest) {
    zvcore::clear();
    int id = 0;
    double reals[7] = {1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5};
    int integers[4] = {1, 0, 13, 14};
    int colline[4] = {21, 22, 23, 24};
    int styline[4] = {31, 32, 33, 34};
    // Indexes 0 and 1 are the options, 2 to 5 the pen legends, 6 to 8 the remaining texts; the
    // checks below rely on this order.
    const char *texts[9] = {"x opts", "y opts", "pen 1", "pen 2", "pen 3",
                            "pen 4",  "x",      "y",     "top"};
    // The call list holds non-const pointers, hence the casts; the literals themselves must not be
    // written to.
    std::vector<void *> args{&id, const_cast<char *>(texts[0]), const_cast<char *>(texts[1])};
    for (double &r : reals) args.push_back(&r);
    for (int &i : integers) args.push_back(&i);
    args.insert(args.end(), {colline, styline});
    for (int t = 2; t < 9; ++t) args.push_back(const_cast<char *>(texts[t]));
    ASSERT_EQ(args.size(), 23u);
    // The value 42 differs from the initial 0, so finding it in id shows that the core wrote to
    // the caller's variable.
    zvcore::set_outputs("c_zvstripc", {42});
    stubcall::call("zvstripcf95_", args);

    const zvcore::Call *call = zvcore::last("c_zvstripc");
    ASSERT_NE(call, nullptr);
    ASSERT_EQ(call->args.size(), 20u);
    EXPECT_EQ(call->args[0].address, &id);
    EXPECT_EQ(id, 42);
    EXPECT_EQ(call->args[1].address, texts[0]);
    EXPECT_EQ(call->args[2].address, texts[1]);
    // After id and the two option texts, the reals take core indexes 3 to 9 and the integers 10 to
    // 13.
    for (int k = 0; k < 7; ++k) EXPECT_EQ(call->args[3 + k].real, reals[k]) << k;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(call->args[10 + k].integer, integers[k]) << k;
    EXPECT_EQ(call->args[14].integers, (std::vector<long long>{21, 22, 23, 24}));
    EXPECT_EQ(call->args[15].integers, (std::vector<long long>{31, 32, 33, 34}));
    // Comparing addresses shows that the pointers were gathered in pen order and the texts were
    // not copied.
    EXPECT_EQ(call->args[16].addresses,
              (std::vector<const void *>{texts[2], texts[3], texts[4], texts[5]}));
    // The gathered legends take one position, index 16, so the last three texts move up from stub
    // indexes 20 to 22 to core indexes 17 to 19.
    EXPECT_EQ(call->args[17].address, texts[6]);
    EXPECT_EQ(call->args[18].address, texts[7]);
    EXPECT_EQ(call->args[19].address, texts[8]);
}

}  // namespace
