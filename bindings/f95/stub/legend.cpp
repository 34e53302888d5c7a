// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The legend, colour-bar and strip-chart stubs.  The core takes arrays of C
// strings; Fortran hands over a character array as one block of blank-padded
// elements of one hidden length.  zvlegend07_cnv_text_ converts such a block
// and parks the result in one of four text-array slots (1 and 2 for the
// legend, 3 and 4 for the colour bar); the consuming stub hands both of its
// slots to the core and releases them whatever happens.  A consuming stub
// whose slot is empty, or whose own allocation fails, reports it through
// zvabort and does not call the core: the core never sees a missing array.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "allocation.h"
#include "core.h"
#include "fortran.h"

namespace {

// A converted text array: the strings, NUL-terminated, one after another in
// one character block, and the pointer array the core receives.  Both are
// null while a slot is empty.
struct TextArray {
    char **strings = nullptr;
    char *block = nullptr;
};

constexpr int slot_count = 4;
// Slot number k lives at text_slots[k - 1].  Empty when the library loads.
TextArray text_slots[slot_count];

// Character block first, then the pointer array.
void release(TextArray &array) {
    zvstub::release(array.block);
    zvstub::release(array.strings);
    array = TextArray{};
}

// A count from Fortran as a size: a negative count holds nothing.
std::size_t size_of(int count) { return count > 0 ? static_cast<std::size_t>(count) : 0; }

// Converts n elements of length characters each, element i starting at
// text[i * length].  String i holds the element without its trailing blanks
// (only code 32 is trimmed, and only at the end).  False, with nothing left
// allocated, when memory runs out or the sizes do not fit in a size_t.
bool convert(const char *text, std::size_t n, std::size_t length, TextArray &array) {
    if (length == SIZE_MAX) return false;  // length + 1 would wrap
    const std::size_t stride = length + 1;
    array.strings = static_cast<char **>(zvstub::allocate(n, sizeof(char *)));
    array.block = static_cast<char *>(zvstub::allocate(n, stride));
    if (array.strings == nullptr || array.block == nullptr) {
        release(array);
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        char *string = array.block + i * stride;
        array.strings[i] = string;
        std::memcpy(string, text + i * length, length);
        std::size_t end = length;
        while (end > 0 && string[end - 1] == ' ') --end;
        string[end] = '\0';
    }
    return true;
}

// The two slots of a consuming stub, released (first, then second) when the
// stub returns, on every path.
class ConsumedSlots {
public:
    ConsumedSlots(int first, int second)
        : first_(text_slots[first - 1]), second_(text_slots[second - 1]),
          first_number_(first), second_number_(second) {}
    ~ConsumedSlots() {
        release(first_);
        release(second_);
    }
    ConsumedSlots(const ConsumedSlots &) = delete;
    ConsumedSlots &operator=(const ConsumedSlots &) = delete;

    // True when both slots hold a converted text array; otherwise refuses
    // the stub (its __func__), naming the first empty slot.
    bool filled(const char *stub) const {
        const int empty = first_.strings == nullptr    ? first_number_
                          : second_.strings == nullptr ? second_number_
                                                       : 0;
        if (empty == 0) return true;
        char reason[48];
        std::snprintf(reason, sizeof reason, "no converted text array in slot %d", empty);
        zvrefuse(stub, reason);
        return false;
    }

    const char *const *first() const { return first_.strings; }
    const char *const *second() const { return second_.strings; }

private:
    TextArray &first_;
    TextArray &second_;
    int first_number_;
    int second_number_;
};

// The colour bar's values as the core takes them: one fresh array per
// group, group i holding counts[i] reals read from row i of the Fortran
// matrix whose leading dimension is the number of groups.  Released when
// the stub returns.
class ValueGroups {
public:
    ValueGroups() = default;
    ~ValueGroups() {
        for (std::size_t i = 0; i < filled_; ++i) zvstub::release(groups_[i]);
        zvstub::release(groups_);
    }
    ValueGroups(const ValueGroups &) = delete;
    ValueGroups &operator=(const ValueGroups &) = delete;

    // False when memory runs out; what was allocated is still released.
    bool fill(int ngroups, const int *counts, const double *values) {
        const std::size_t n = size_of(ngroups);
        groups_ = static_cast<double **>(zvstub::allocate(n, sizeof(double *)));
        if (groups_ == nullptr) return false;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t count = size_of(counts[i]);
            double *group = static_cast<double *>(zvstub::allocate(count, sizeof(double)));
            if (group == nullptr) return false;
            groups_[i] = group;
            filled_ = i + 1;
            for (std::size_t j = 0; j < count; ++j) group[j] = values[i + j * n];
        }
        return true;
    }

    const double *const *groups() const { return groups_; }

private:
    double **groups_ = nullptr;
    std::size_t filled_ = 0;  // groups allocated so far
};

}  // namespace

// n elements of length characters at text, into slot id (1 to 4).  Fortran
// passes the length by value after all other arguments, as a size_t.  With
// any other slot number the array is built and dropped again.  A slot that
// still holds an array releases it first; a conversion that runs out of
// memory reports it and leaves its slot empty, so the consuming stub never
// takes an array older than the last conversion.
ZV_EXPORT void zvlegend07_cnv_text_(const int *id, const int *n, const char *text,
                                    std::size_t length) {
    const int slot = *id;
    const bool known_slot = slot >= 1 && slot <= slot_count;
    TextArray converted;
    if (!convert(text, size_of(*n), length, converted)) {
        if (known_slot) release(text_slots[slot - 1]);
        zvrefuse(__func__, zvreason_out_of_memory);
        return;
    }
    if (!known_slot) {
        release(converted);
        return;
    }
    release(text_slots[slot - 1]);
    text_slots[slot - 1] = converted;
}

// The entry texts come from slot 1 and the symbols from slot 2, each with
// nlegend strings.
ZV_EXPORT void zvlegend07_(double *width, double *height, const int *option, const int *position,
                           const double *x, const double *y, const double *plot_width,
                           const int *bg_colour, const int *bb_colour, const int *bb_style,
                           const int *nrow, const int *ncolumn, const int *nlegend,
                           const int *entry_options, const double *text_offset,
                           const double *text_scale, const double *text_spacing,
                           const double *text_justification, const int *text_colours,
                           const int *box_colours, const int *box_patterns,
                           const double *box_scales, const double *box_line_widths,
                           const int *line_colours, const int *line_styles,
                           const double *line_widths, const int *symbol_colours,
                           const double *symbol_scales, const int *symbol_numbers) {
    const ConsumedSlots texts(1, 2);
    if (!texts.filled(__func__)) return;
    c_zvlegend(width, height, *option, *position, *x, *y, *plot_width, *bg_colour, *bb_colour,
               *bb_style, *nrow, *ncolumn, *nlegend, entry_options, *text_offset, *text_scale,
               *text_spacing, *text_justification, text_colours, texts.first(), box_colours,
               box_patterns, box_scales, box_line_widths, line_colours, line_styles, line_widths,
               symbol_colours, symbol_scales, symbol_numbers, texts.second());
}

// The labels come from slot 3 (nlabels strings), the axis options from slot
// 4 (naxes strings); values is a Fortran matrix with naxes rows, of which
// row i holds nvalues[i] values.
ZV_EXPORT void zvcolorbar07_(double *width, double *height, const int *option,
                             const int *position, const double *x, const double *y,
                             const double *x_length, const double *y_length,
                             const int *bg_colour, const int *bb_colour, const int *bb_style,
                             const double *low_cap_colour, const double *high_cap_colour,
                             const int *contour_colour, const double *contour_width,
                             const int *nlabels, const int *label_options, const int *naxes,
                             const double *ticks, const int *sub_ticks, const int *nvalues,
                             const double *values) {
    // Declared first so that it is released last, after the two slots.
    ValueGroups groups;
    const ConsumedSlots texts(3, 4);
    if (!texts.filled(__func__)) return;
    if (!groups.fill(*naxes, nvalues, values)) {
        zvrefuse(__func__, zvreason_out_of_memory);
        return;
    }
    c_zvcolorbar(width, height, *option, *position, *x, *y, *x_length, *y_length, *bg_colour,
                 *bb_colour, *bb_style, *low_cap_colour, *high_cap_colour, *contour_colour,
                 *contour_width, *nlabels, label_options, texts.first(), *naxes, texts.second(),
                 ticks, sub_ticks, nvalues, groups.groups());
}

// The four pen legends arrive as four texts and reach the core as one array.
ZV_EXPORT void zvstripcf95_(int *id, const char *xspec, const char *yspec, const double *xmin,
                            const double *xmax, const double *xjump, const double *ymin,
                            const double *ymax, const double *xlpos, const double *ylpos,
                            const int *y_ascl, const int *acc, const int *colbox,
                            const int *collab, const int *colline, const int *styline,
                            const char *legline1, const char *legline2, const char *legline3,
                            const char *legline4, const char *labx, const char *laby,
                            const char *labtop) {
    const char *const legline[] = {legline1, legline2, legline3, legline4};
    c_zvstripc(id, xspec, yspec, *xmin, *xmax, *xjump, *ymin, *ymax, *xlpos, *ylpos, *y_ascl, *acc,
               *colbox, *collab, colline, styline, legline, labx, laby, labtop);
}
