// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Table tests of stubs that pass each argument in one of a few ways, named
// by letters: I an integer and R a real read and passed by value, A an
// address passed on unchanged, T the address of NUL-terminated text passed
// on, O the address of a 320-byte buffer the core writes text into.  The
// build reads each stub's letters from its signature (stub_letters.inc,
// written by cmake/stub_letters.cmake), so a table names only the core
// function and, where it differs, what that function receives.
#ifndef ZEVRIX_TESTS_STUB_LETTER_TABLE_H
#define ZEVRIX_TESTS_STUB_LETTER_TABLE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "recorder.h"
#include "stub_call.h"

namespace letters {

// Every exported stub: its letters, or nullptr when it takes a procedure
// or a length, which no letter names; and the file that defines it, its
// name without the extension.
struct StubSignature {
    const char *stub;
    const char *letters;
    const char *source;
};

inline constexpr StubSignature stub_signatures[] = {
#include "stub_letters.inc"
};

inline const char *letters_of(const std::string &stub) {
    for (const StubSignature &entry : stub_signatures)
        if (stub == entry.stub) return entry.letters;
    return nullptr;
}

// The file that defines a stub, or "" for a name no stub has.
inline std::string source_of(const std::string &stub) {
    for (const StubSignature &entry : stub_signatures)
        if (stub == entry.stub) return entry.source;
    return "";
}

// One stub and the core function it calls.  received lists what the core
// gets, when that is not one value per stub argument as the letters say: c
// the byte at the next argument's address as a character, N a null address,
// 0 a zero integer.
struct Stub {
    const char *stub;
    const char *core;
    const char *received = nullptr;
};

inline void PrintTo(const Stub &s, std::ostream *out) { *out << s.stub; }

// A row for each call of the call table (tests/checked/call_table.txt) that
// reaches the core, written by tests/checked/call_table.cmake.
inline const Stub call_table_rows[] = {
#include "call_table_rows.inc"
};

// Checks that a table has one row for each stub that source defines, but
// for the ones named in left_out, and no other row.
template <typename Table>
void expect_covers(const Table &table, const std::string &source,
                   const std::vector<std::string> &left_out = {}) {
    std::vector<std::string> rows, defined;
    for (const Stub &s : table) rows.emplace_back(s.stub);
    for (const StubSignature &entry : stub_signatures)
        if (source == entry.source && std::find(left_out.begin(), left_out.end(), entry.stub) == left_out.end())
            defined.emplace_back(entry.stub);
    std::sort(rows.begin(), rows.end());
    std::sort(defined.begin(), defined.end());
    std::vector<std::string> without_row, extra_rows;
    std::set_difference(defined.begin(), defined.end(), rows.begin(), rows.end(),
                        std::back_inserter(without_row));
    std::set_difference(rows.begin(), rows.end(), defined.begin(), defined.end(),
                        std::back_inserter(extra_rows));
    EXPECT_EQ(without_row, std::vector<std::string>{}) << "stubs of " << source << ".cpp without a row";
    EXPECT_EQ(extra_rows, std::vector<std::string>{}) << "rows repeated or of no stub of " << source << ".cpp";
}

inline std::string stub_name(const testing::TestParamInfo<Stub> &param) { return param.param.stub; }

constexpr std::size_t text_buffer_length = 320;

inline std::string text_of(std::size_t k) { return "text " + std::to_string(k); }

// Distinct values: argument k gets the integer 3 + k, the real 0.25 + 1.5 k,
// the text "text k", an output buffer full of '#', or the address of array k.
// The integers stay small because the core reads that many elements of the
// arrays when a count comes before them.
struct Arguments {
    static constexpr std::size_t most = 12;
    std::array<int, most> integers{};
    std::array<double, most> reals{};
    std::array<std::array<char, text_buffer_length>, most> buffers{};
    std::array<std::array<double, 64>, most> arrays{};
    std::vector<void *> addresses;

    explicit Arguments(const std::string &letters) {
        for (std::size_t k = 0; k < letters.size(); ++k) {
            integers[k] = static_cast<int>(3 + k);
            reals[k] = 0.25 + 1.5 * static_cast<double>(k);
            for (std::size_t i = 0; i < arrays[k].size(); ++i) arrays[k][i] = 100.0 * k + i;
            buffers[k].fill('#');
            switch (letters[k]) {
                case 'I':
                    addresses.push_back(&integers[k]);
                    break;
                case 'R':
                    addresses.push_back(&reals[k]);
                    break;
                case 'T':
                    std::snprintf(buffers[k].data(), text_buffer_length, "%s", text_of(k).c_str());
                    addresses.push_back(buffers[k].data());
                    break;
                case 'O':
                    addresses.push_back(buffers[k].data());
                    break;
                default:
                    addresses.push_back(arrays[k].data());
                    break;
            }
        }
    }
};

// Calls the stub with distinct arguments and checks that exactly one call
// reached its core function, with every value or address in order.  An O
// buffer must afterwards hold written_text, what the core was told to write.
inline void expect_forwarded(const Stub &s, const std::string &written_text = std::string()) {
    const char *signature = letters_of(s.stub);
    ASSERT_NE(signature, nullptr) << s.stub << " takes arguments that no letter names";
    const std::string letters = signature;
    const std::string received = s.received != nullptr ? s.received : letters;
    Arguments a(letters);

    stubcall::call(s.stub, a.addresses);

    ASSERT_EQ(zvcore::calls().size(), 1u);
    const zvcore::Call &call = zvcore::calls().front();
    EXPECT_EQ(call.name, s.core);
    ASSERT_EQ(call.args.size(), received.size());
    std::size_t k = 0;  // the stub argument that the next letter reads
    for (std::size_t i = 0; i < received.size(); ++i) {
        using Kind = zvcore::Value::Kind;
        const zvcore::Value &got = call.args[i];
        SCOPED_TRACE("core argument " + std::to_string(i));
        switch (received[i]) {
            case 'I':
                EXPECT_EQ(got.kind, Kind::Integer);
                EXPECT_EQ(got.integer, a.integers[k++]);
                break;
            case 'R':
                EXPECT_EQ(got.kind, Kind::Real);
                EXPECT_EQ(got.real, a.reals[k++]);
                break;
            case 'A':
                EXPECT_NE(got.kind, Kind::Integer);
                EXPECT_NE(got.kind, Kind::Real);
                EXPECT_EQ(got.address, a.addresses[k++]);
                break;
            case 'T':
                EXPECT_EQ(got.kind, Kind::Text);
                EXPECT_EQ(got.address, a.addresses[k]);
                EXPECT_EQ(got.text, text_of(k));
                ++k;
                break;
            case 'O':
                EXPECT_EQ(got.address, a.addresses[k]);
                EXPECT_EQ(std::string(a.buffers[k].data()), written_text);
                ++k;
                break;
            case 'c':
                EXPECT_EQ(got.integer, static_cast<signed char>(a.integers[k++]));
                break;
            case 'N':
                EXPECT_NE(got.kind, Kind::Integer);
                EXPECT_EQ(got.address, nullptr);
                break;
            case '0':
                EXPECT_EQ(got.kind, Kind::Integer);
                EXPECT_EQ(got.integer, 0);
                break;
            default:
                FAIL() << "unknown letter " << received[i];
        }
    }
    EXPECT_EQ(k, letters.size()) << "every stub argument reaches the core";
}

}  // namespace letters

#endif
