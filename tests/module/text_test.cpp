// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Conversion between blank-padded and NUL-terminated text.
#include <gtest/gtest.h>

#include <string>

#include "drivers.h"

namespace {

using Converter = void (*)(const char *, int, char *, int);

// One row of the conversion table. The source and expected texts are std::string rather than C
// strings because they may hold a NUL in the middle, with bytes after it that count.
struct Conversion {
    const char *name;
    Converter convert;
    std::string source;
    int destination_length;
    std::string expected;  // the whole destination afterwards
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const Conversion &c, std::ostream *out) { *out << c.name; }

// A destination starts out filled with '#' so that untouched bytes show.
std::string convert(const Conversion &c) {
    std::string destination(static_cast<std::size_t>(c.destination_length), '#');
    // The source length is its full size, so a NUL inside it and the bytes behind it are handed
    // over too.
    c.convert(c.source.data(), static_cast<int>(c.source.size()), destination.data(),
              c.destination_length);
    return destination;
}

std::string blanks(std::size_t n) { return std::string(n, ' '); }
// Appending the literal "\0" would add nothing, since it reads as an empty C string; a
// one-character string adds the byte.
std::string with_nul(const std::string &text) { return text + std::string(1, '\0'); }
std::string letters(std::size_t n) {
    std::string text;
    // The alphabet repeats every 26 characters, so neighbouring bytes differ and a cut one place
    // off shows: letters(319) ends in 'g', letters(320) in 'h'.
    for (std::size_t i = 0; i < n; ++i) text += static_cast<char>('a' + i % 26);
    return text;
}

// Each expected text is exactly destination_length bytes long. For "  ab  " into 320 that is 4
// characters, the NUL and 315 blanks; "abcdefgh" into 5 keeps 4 characters, as the NUL takes the
// last byte. Towards Fortran no NUL is stored, so "abc" into 2 fills both bytes with "ab".
const Conversion conversions[] = {
    {"f2c_all_blanks", drive_zvstrf2c, blanks(7), 320, with_nul("") + blanks(319)},
    {"f2c_empty_source", drive_zvstrf2c, "", 320, with_nul("") + blanks(319)},
    {"f2c_leading_blanks_kept", drive_zvstrf2c, "  ab  ", 320, with_nul("  ab") + blanks(315)},
    {"f2c_tab_is_text", drive_zvstrf2c, "a\t ", 6, with_nul("a\t") + blanks(3)},
    {"f2c_cut_at_destination", drive_zvstrf2c, "abcdefgh", 5, with_nul("abcd")},
    {"f2c_fills_320", drive_zvstrf2c, letters(320), 320, with_nul(letters(319))},
    {"f2c_longer_than_320", drive_zvstrf2c, letters(400), 320, with_nul(letters(319))},
    // Longer than the buffer, with blanks where the buffer ends: only what
    // fits counts, so the NUL follows the last non-blank within it.
    {"f2c_longer_blank_at_buffer_end", drive_zvstrf2c, letters(318) + blanks(2) + "xyz", 320,
     with_nul(letters(318)) + blanks(1)},
    {"f2c_longer_blank_after_buffer_end", drive_zvstrf2c, letters(320) + blanks(2) + "xyz", 320,
     with_nul(letters(319))},
    {"f2c_one_character_room", drive_zvstrf2c, "xyz", 1, with_nul("")},
    {"f2c_zero_length_destination", drive_zvstrf2c, "abc", 0, ""},
    {"c2f_blank_padded", drive_zvstrc2f, with_nul("abc") + "zz", 10, "abc" + blanks(7)},
    {"c2f_no_nul_in_what_fits", drive_zvstrc2f, with_nul("abc"), 2, "ab"},
    {"c2f_longer_than_320", drive_zvstrc2f, with_nul("abc") + blanks(316), 400,
     "abc" + blanks(397)},
    {"c2f_empty_text", drive_zvstrc2f, with_nul("") + "junk", 4, blanks(4)},
    {"c2f_no_nul_at_all", drive_zvstrc2f, "abcdef", 4, "abcd"},
    {"c2f_zero_length_destination", drive_zvstrc2f, with_nul("abc"), 0, ""},
};

class TextConversion : public testing::TestWithParam<Conversion> {};

// Comparing std::string values checks length and every byte, including those after a NUL, where a
// C string comparison would stop.
TEST_P(TextConversion, GivesTheWholeDestination) {
    EXPECT_EQ(convert(GetParam()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextConversion, testing::ValuesIn(conversions),
                         [](const testing::TestParamInfo<Conversion> &param) {
                             // GoogleTest requires these suffixes to be unique and made of
                             // letters, digits and underscores, which limits the names in the
                             // table.
                             return std::string(param.param.name);
                         });

}  // namespace
