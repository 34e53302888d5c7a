// The byte-for-byte copies between the two variables of a text buffer, for
// every byte value: the text procedures move them without transfer
// temporaries, one integer or one character at a time.
#include <gtest/gtest.h>

#include <cstring>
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

}  // namespace
