// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// zvlegend07_cnv_text_ with any slot, count, element length and bytes, then
// the stub that consumes the slot: the legend for slots 1 and 2, the colour
// bar for 3 and 4.  The caller's block is a heap block of exactly n elements
// of its length, so a read past it is caught.  The core must receive n texts,
// each its element without trailing blanks; the consuming call must release
// the slot (a second one finds it empty) and every block the stubs allocated.
// An unknown slot keeps nothing; a failed allocation is reported, keeps
// nothing and leaves the slot empty.
//
// Input: four bytes of count (little-endian, any int; positive counts cut to
// at most 256), two of element length (at most 511), one of slot (modulo 8,
// less 1: -1 to 6), one choosing which of the conversion's two allocations
// fails (modulo 3, 0 for none), then the bytes of the elements, repeated to
// fill the block (all blanks when there are none).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "allocation.h"
#include "invariant.h"
#include "recorder.h"

extern "C" {
void zvlegend07_cnv_text_(const int *id, const int *n, const char *text, std::size_t length);
void zvlegend07_(double *width, double *height, const int *option, const int *position,
                 const double *x, const double *y, const double *plot_width,
                 const int *bg_colour, const int *bb_colour, const int *bb_style,
                 const int *nrow, const int *ncolumn, const int *nlegend,
                 const int *entry_options, const double *text_offset, const double *text_scale,
                 const double *text_spacing, const double *text_justification,
                 const int *text_colours, const int *box_colours, const int *box_patterns,
                 const double *box_scales, const double *box_line_widths,
                 const int *line_colours, const int *line_styles, const double *line_widths,
                 const int *symbol_colours, const double *symbol_scales,
                 const int *symbol_numbers);
void zvcolorbar07_(double *width, double *height, const int *option, const int *position,
                   const double *x, const double *y, const double *x_length,
                   const double *y_length, const int *bg_colour, const int *bb_colour,
                   const int *bb_style, const double *low_cap_colour,
                   const double *high_cap_colour, const int *contour_colour,
                   const double *contour_width, const int *nlabels, const int *label_options,
                   const int *naxes, const double *ticks, const int *sub_ticks,
                   const int *nvalues, const double *values);
}

namespace {

constexpr int most_count = 256;
constexpr std::size_t most_length = 511;

// The consuming call of a slot's pair, over n of every array it reads; the
// colour bar's axes hold no values, so its values matrix is never read.
struct Consumer {
    explicit Consumer(int n) : n(n), integers(std::max(n, 0)), reals(std::max(n, 0)) {}

    // Slots 1 and 2: the entry texts and the symbols.
    void legend() {
        const int *i = integers.data();
        const double *r = reals.data();
        zvlegend07_(&width, &height, &scalar, &scalar, &real, &real, &real, &scalar, &scalar,
                    &scalar, &scalar, &scalar, &n, i, &real, &real, &real, &real, i, i, i, r, r,
                    i, i, r, i, r, i);
    }
    // Slots 3 and 4: the labels and the axis options.
    void colour_bar() {
        const int *i = integers.data();
        const double *r = reals.data();
        zvcolorbar07_(&width, &height, &scalar, &scalar, &real, &real, &real, &real, &scalar,
                      &scalar, &scalar, &real, &real, &scalar, &real, &n, i, &n, r, i, i, r);
    }

    int n;
    std::vector<int> integers;  // zero: also every axis's count of values
    std::vector<double> reals;
    double width = 0.0;
    double height = 0.0;
    int scalar = 1;
    double real = 0.5;
};

// The text the core can read from element i: trimmed of trailing blanks,
// up to its first NUL.
std::string expected_text(const char *element, std::size_t length) {
    std::string text(element, length);
    text.erase(text.find_last_not_of(' ') + 1);
    return text.substr(0, text.find('\0'));
}

// The stub's refusal is the only call the core received, worded as every
// stub words one: its name as the program calls it, a colon, the reason.
void require_refused(const char *stub, const std::string &reason) {
    require(zvcore::calls().size() == 1, "a refusal is the only call");
    const zvcore::Call &call = zvcore::calls().front();
    require(call.name == "zvabort" && call.args.at(0).text == std::string(stub) + ": " + reason,
            "a refusal is reported through zvabort");
}

std::string empty_slot(int slot) {
    return "no converted text array in slot " + std::to_string(slot);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 8) return 0;
    std::uint32_t raw_count = 0;
    std::memcpy(&raw_count, data, sizeof raw_count);
    int n = static_cast<int>(raw_count);
    if (n > most_count) n %= most_count + 1;
    const std::size_t length =
        (static_cast<std::size_t>(data[4]) | static_cast<std::size_t>(data[5]) << 8) %
        (most_length + 1);
    const int slot = data[6] % 8 - 1;
    const std::size_t failing_allocation = data[7] % 3;
    const std::uint8_t *bytes = data + 8;
    const std::size_t byte_count = size - 8;

    const std::size_t elements = n > 0 ? static_cast<std::size_t>(n) : 0;
    const std::size_t block_size = elements * length;
    auto *block = static_cast<char *>(std::malloc(block_size));
    require(block != nullptr || block_size == 0, "the fuzzer's own allocation");
    for (std::size_t k = 0; k < block_size; ++k) {
        block[k] = byte_count > 0 ? static_cast<char>(bytes[k % byte_count]) : ' ';
    }

    zvcore::clear();
    const std::size_t live_before = zvstub::testing::live_blocks();
    zvstub::testing::fail_allocation(failing_allocation);
    zvlegend07_cnv_text_(&slot, &n, block, length);
    zvstub::testing::fail_allocation(0);

    const bool known_slot = slot >= 1 && slot <= 4;
    if (failing_allocation != 0) {
        require_refused("zvlegend07_cnv_text", "out of memory");
        require(zvstub::testing::live_blocks() == live_before,
                "a failed conversion keeps nothing");
    } else if (!known_slot) {
        require(zvcore::calls().empty(), "an unknown slot reaches no core entry");
        require(zvstub::testing::live_blocks() == live_before, "an unknown slot keeps nothing");
    }
    if (!known_slot) {
        std::free(block);
        return 0;
    }

    // The partner slot gets the same elements, so that the consumer finds
    // both of its arrays; a failed conversion has left its own slot empty.
    const bool legend = slot <= 2;
    const int first = legend ? 1 : 3;
    const int partner = slot == first ? first + 1 : first;
    if (failing_allocation == 0) zvlegend07_cnv_text_(&partner, &n, block, length);

    Consumer consumer(n);
    zvcore::clear();
    if (legend) {
        consumer.legend();
    } else {
        consumer.colour_bar();
    }
    const char *stub = legend ? "zvlegend07" : "zvcolorbar07";
    if (failing_allocation != 0) {
        require_refused(stub, empty_slot(first));
    } else {
        require(zvcore::calls().size() == 1, "one core call");
        const zvcore::Call &call = zvcore::calls().front();
        const std::vector<std::size_t> text_arguments =
            legend ? std::vector<std::size_t>{19, 30} : std::vector<std::size_t>{17, 19};
        for (const std::size_t argument : text_arguments) {
            const zvcore::Value &texts = call.args.at(argument);
            require(texts.texts.size() == elements, "the core receives n texts");
            for (std::size_t i = 0; i < elements; ++i) {
                require(texts.texts[i] == expected_text(block + i * length, length),
                        "each text is its element without trailing blanks");
            }
        }
    }
    require(zvstub::testing::live_blocks() == live_before,
            "the consuming call releases both slots");

    // Released means empty: a second consuming call finds nothing to take.
    zvcore::clear();
    if (legend) {
        consumer.legend();
    } else {
        consumer.colour_bar();
    }
    require_refused(stub, empty_slot(first));

    std::free(block);
    return 0;
}
