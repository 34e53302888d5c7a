// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The two variables of a text buffer hold the same bytes, for every byte
// value and every length: the text procedures fill both without transfer
// temporaries, and the version comes back one character at a time.  A fill
// writes only as far as the buffer may hold text, so a short text after
// anything longer must still leave blanks to the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "recorder.h"
#include "text_buffers.h"
#include "text_procedure_drivers.h"

namespace {

// 320 bytes that hold every byte value, each at a position of its own in
// its integer.
std::string every_byte_value() {
    std::string bytes(text_buffer_length, '\0');
    for (std::size_t k = 0; k < bytes.size(); ++k) bytes[k] = static_cast<char>((k * 7 + 3) % 256);
    return bytes;
}

TEST(TextBufferCopy, VersionBufferReachesItsCharacterVariableByteForByte) {
    zvcore::clear();
    zvcore::set_text("c_zvgver", "5.1");
    const std::string pattern = every_byte_value();
    std::memcpy(integer_variable(1), pattern.data(), text_buffer_length);
    char result[8];

    drive_text_getter("zvgver", 6, result, sizeof result);

    // The core wrote "5.1" and its NUL; the bytes after them are still the
    // pattern, and the character variable holds all 320 as s1 does.
    const std::string expected = std::string("5.1", 4) + pattern.substr(4);
    EXPECT_EQ(bytes_of(integer_variable(1)), expected);
    EXPECT_EQ(bytes_of(character_variable(1)), expected);
    EXPECT_EQ(std::string(result, sizeof result), "5.1     ");
}

TEST(TextBufferCopy, TextReachesTheIntegerVariableByteForByte) {
    zvcore::clear();
    // Every non-blank byte value but NUL, as one text of 255 characters.
    std::string text;
    for (int code = 1; code < 256; ++code) {
        if (code != ' ') text += static_cast<char>(code);
    }

    drive_zvlab(text.data(), static_cast<int>(text.size()), "y", 1, "t", 1);

    const std::string expected =
        text + '\0' + std::string(text_buffer_length - text.size() - 1, ' ');
    EXPECT_EQ(bytes_of(character_variable(1)), expected);
    EXPECT_EQ(bytes_of(integer_variable(1)), expected);
    EXPECT_EQ(zvcore::last("c_zvlab")->args.at(0).text, text);
}

// Each length puts the NUL at another byte of its integer, or in the last
// integer, or cuts the text; blanks after the text are not text.
TEST(TextBufferCopy, IntegerVariableMatchesAtEveryLengthAroundItsIntegers) {
    for (const std::size_t length : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 315, 316, 317, 318, 319, 320, 321}) {
        for (const std::size_t padding : {0, 3}) {
            SCOPED_TRACE(std::to_string(length) + " characters and " + std::to_string(padding) +
                         " blanks");
            zvcore::clear();
            // Bytes of every size, high ones included, but neither blank nor NUL.
            std::string text;
            for (std::size_t k = 0; k < length; ++k) {
                text += static_cast<char>(k % 2 == 0 ? 'a' + k % 26 : 128 + k % 128);
            }
            text += std::string(padding, ' ');
            const std::size_t kept = std::min<std::size_t>(length, text_buffer_length - 1);

            drive_zvlab(text.data(), static_cast<int>(text.size()), "y", 1, "t", 1);

            const std::string expected = text.substr(0, kept) + '\0' +
                                         std::string(text_buffer_length - kept - 1, ' ');
            EXPECT_EQ(bytes_of(character_variable(1)), expected);
            EXPECT_EQ(bytes_of(integer_variable(1)), expected);
        }
    }
}

// What may have left text past a short one: a longer fill, text coming
// back from the core with its NUL where the last fill put one, and the
// program's own writes to a buffer's character or integer variable.
TEST(TextBufferCopy, ShortTextsLeaveBlanksAfterAnythingLongerBefore) {
    const std::string long_text(300, 'L');
    const auto program_writes = [&](void *variable) {
        const std::string assigned = long_text + std::string(text_buffer_length - 300, ' ');
        std::memcpy(variable, assigned.data(), text_buffer_length);
    };
    const struct {
        const char *what;
        std::function<void()> before;
    } cases[] = {
        {"longer texts filled before",
         [&] { drive_zvlab(long_text.data(), 300, "ylabel ten", 10, long_text.data(), 100); }},
        {"a version coming back through buffer 1",
         [&] {
             drive_zvlab("abc", 3, "y", 1, "t", 1);
             zvcore::set_text("c_zvgver", "5.1");
             std::memcpy(integer_variable(1), every_byte_value().data(), text_buffer_length);
             char version[8];
             drive_text_getter("zvgver", 6, version, sizeof version);
         }},
        {"the program assigning to string1",
         [&] {
             drive_zvlab("abc", 3, "y", 1, "t", 1);
             program_writes(character_variable(1));
         }},
        {"the program assigning to s1",
         [&] {
             drive_zvlab("abc", 3, "y", 1, "t", 1);
             program_writes(integer_variable(1));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        zvcore::clear();
        c.before();

        drive_zvlab("x", 1, "y", 1, "t", 1);

        const std::string blanks(text_buffer_length - 2, ' ');
        for (int k = 1; k <= 3; ++k) {
            const std::string expected = std::string(1, "xyt"[k - 1]) + '\0' + blanks;
            EXPECT_EQ(bytes_of(character_variable(k)), expected) << "string" << k;
            EXPECT_EQ(bytes_of(integer_variable(k)), expected) << "s" << k;
        }
    }
}

}  // namespace
