// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The text buffers of the module zevrix_str, so that a test can compare the
// addresses that reached the core with the buffers and read the bytes left
// in them.  A module variable's symbol name is each compiler's own, so the
// buffers are not named here: a Fortran driver hands over their addresses.
#ifndef ZEVRIX_TESTS_MODULE_TEXT_BUFFERS_H
#define ZEVRIX_TESTS_MODULE_TEXT_BUFFERS_H

#include <cstddef>
#include <string>

constexpr std::size_t text_buffer_length = 320;

// Buffer k (1 to 9): its character variable stringk and its integer
// variable sk.
char *character_variable(int k);
int *integer_variable(int k);

// All 320 bytes of a buffer's variable, NULs included.
inline std::string bytes_of(const void *variable) {
    return std::string(static_cast<const char *>(variable), text_buffer_length);
}

#endif
