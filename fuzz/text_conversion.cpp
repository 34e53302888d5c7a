// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The module layer's two text conversions, zvstrf2c and zvstrc2f, called
// through their module symbols as GNU Fortran calls them: source, destination,
// then the two hidden lengths by value.  Source and destination are heap
// blocks of exactly their lengths, so a read or write past either is caught;
// the destination must then hold exactly what the conversion promises.
//
// Input: one byte choosing the conversion, two bytes each for the source and
// destination lengths (little-endian, up to 1023, so both sides of a 320-byte
// buffer are reached), then the source text (blank-padded to its length).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "invariant.h"

extern "C" {
void __zevrix_strutils_MOD_zvstrf2c(const char *fstring, char *cstring, std::size_t fstring_length,
                                    std::size_t cstring_length);
void __zevrix_strutils_MOD_zvstrc2f(const char *cstring, char *fstring, std::size_t cstring_length,
                                    std::size_t fstring_length);
}

namespace {

constexpr std::size_t most_length = 1023;

// Fortran character assignment: the source cut or blank-padded to the length.
std::string assigned(const std::string &source, std::size_t length) {
    std::string copy = source.substr(0, length);
    copy.resize(length, ' ');
    return copy;
}

// zvstrf2c: the copy, then a NUL right after its last non-blank, kept inside
// the destination (a copy filled to its last character loses that one).
std::string expected_f2c(const std::string &source, std::size_t length) {
    std::string out = assigned(source, length);
    if (length == 0) return out;
    const std::size_t last = out.find_last_not_of(' ');
    const std::size_t nul = last == std::string::npos ? 0 : std::min(last + 1, length - 1);
    out[nul] = '\0';
    return out;
}

// zvstrc2f: the copy, blank from its first NUL on.
std::string expected_c2f(const std::string &source, std::size_t length) {
    std::string out = assigned(source, length);
    const std::size_t nul = out.find('\0');
    if (nul != std::string::npos) out.replace(nul, std::string::npos, length - nul, ' ');
    return out;
}

std::size_t length_at(const std::uint8_t *data) {
    return (static_cast<std::size_t>(data[0]) | static_cast<std::size_t>(data[1]) << 8) %
           (most_length + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 5) return 0;
    const bool to_c = (data[0] & 1) == 0;
    const std::size_t source_length = length_at(data + 1);
    const std::size_t destination_length = length_at(data + 3);
    const std::string text(reinterpret_cast<const char *>(data + 5), size - 5);
    const std::string source = assigned(text, source_length);

    // malloc(0) is a block of no bytes: any access to it is caught.
    auto *source_block = static_cast<char *>(std::malloc(source_length));
    auto *destination = static_cast<char *>(std::malloc(destination_length));
    require(source_block != nullptr && destination != nullptr, "the fuzzer's own allocations");
    std::memcpy(source_block, source.data(), source_length);
    std::memset(destination, '#', destination_length);

    std::string expected;
    if (to_c) {
        __zevrix_strutils_MOD_zvstrf2c(source_block, destination, source_length,
                                       destination_length);
        expected = expected_f2c(source, destination_length);
    } else {
        __zevrix_strutils_MOD_zvstrc2f(source_block, destination, source_length,
                                       destination_length);
        expected = expected_c2f(source, destination_length);
    }
    require(std::string(destination, destination_length) == expected,
            "the destination holds the converted text and nothing else");
    require(std::memcmp(source_block, source.data(), source_length) == 0,
            "the source is left as it was");

    std::free(destination);
    std::free(source_block);
    return 0;
}
