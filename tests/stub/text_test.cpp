// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The text stubs called as the module layer calls them, with a distinct value
// per argument: the core function each reaches and what it received; and the
// option-parser stub, which builds the argument vector itself.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "letter_table.h"
#include "recorder.h"
#include "stub_call.h"

namespace {

using zvcore::Value;

// The text stubs but the option parser, their letters read from their
// signatures (letter_table.h).  The map stubs' first core argument is the
// map form, null while the map-form slot is empty, as it is in these tests.
const letters::Stub text_stubs[] = {
    {"zvabort7_", "zvabort"},
    {"zvsdev7_", "c_zvsdev"},
    {"zvsfnam7_", "c_zvsfnam"},
    {"zvspal07_", "c_zvspal0"},
    {"zvtimefmt7_", "c_zvtimefmt"},
    {"zvgdev7_", "c_zvgdev"},
    {"zvgfnam7_", "c_zvgfnam"},
    {"zvgver7_", "c_zvgver"},
    {"zvsetopt7_", "c_zvsetopt"},
    {"zvspal17_", "c_zvspal1"},
    {"zvstart7_", "c_zvstart"},
    {"zvlab7_", "c_zvlab"},
    {"zvstring7_", "c_zvstring"},
    {"zvstring37_", "c_zvstring3"},
    {"zvmtex7_", "c_zvmtex"},
    {"zvmtex37_", "c_zvmtex3"},
    {"zvbox7_", "c_zvbox"},
    {"zvptex7_", "c_zvptex"},
    {"zvaxes7_", "c_zvaxes"},
    {"zvptex37_", "c_zvptex3"},
    {"zvbox37_", "c_zvbox3"},
    {"zvmap7_", "c_zvmap", "NTRRRR"},
    {"zvmeridians7_", "c_zvmeridians", "NRRRRRR"},
};

std::string written_by(const std::string &core) { return "written by " + core; }

class TextStub : public testing::TestWithParam<letters::Stub> {
protected:
    void SetUp() override {
        zvcore::clear();
        stubcall::call("zvclearmapformc_", {});
    }
};

TEST_P(TextStub, ReachesItsCoreFunctionWithEachArgumentInOrder) {
    zvcore::set_text(GetParam().core, written_by(GetParam().core));
    letters::expect_forwarded(GetParam(), written_by(GetParam().core));
}

INSTANTIATE_TEST_SUITE_P(AllTextStubs, TextStub, testing::ValuesIn(text_stubs), letters::stub_name);

TEST(TextStubTable, CoversEveryTextStubButTheOptionParserOnce) {
    letters::expect_covers(text_stubs, "text", {"zvparseopts7_"});
}

TEST(TextGetters, TakeTheBufferLengthByValueAndWriteOnlyTheCoresText) {
    // The module layer passes the buffer length by value after the buffer.
    using Getter = void (*)(char *buffer, int length);
    for (const char *core : {"c_zvgdev", "c_zvgfnam", "c_zvgver"}) {
        SCOPED_TRACE(core);
        const std::string stub = std::string(core).substr(2) + "7_";
        zvcore::clear();
        zvcore::set_text(core, "1.2.3");
        std::array<char, letters::text_buffer_length> buffer;
        buffer.fill('#');

        void *getter = stubcall::find(stub);
        ASSERT_NE(getter, nullptr);
        reinterpret_cast<Getter>(getter)(buffer.data(), static_cast<int>(buffer.size()));

        ASSERT_NE(zvcore::last(core), nullptr);
        EXPECT_EQ(zvcore::last(core)->args.at(0).address, buffer.data());
        // The NUL is the core's; the bytes after it are left as they were.
        EXPECT_EQ(std::string(buffer.data(), 8), std::string("1.2.3\0##", 8));
        EXPECT_EQ(buffer.back(), '#');
    }
}

// A command line as the module layer lays it out: count NUL-terminated texts
// "arg 0", "arg 1", ... one after another, element_length bytes apart.
struct ArgumentBlock {
    int element_length;
    std::vector<char> bytes;

    ArgumentBlock(int count, int length)
        : element_length(length), bytes(static_cast<std::size_t>(count * length) + 1, '\0') {
        for (int i = 0; i < count; ++i) {
            std::snprintf(at(i), static_cast<std::size_t>(length), "arg %d", i);
        }
    }
    char *at(int i) { return bytes.data() + static_cast<std::ptrdiff_t>(i) * element_length; }
};

class OptionParser : public testing::Test {
protected:
    void SetUp() override { zvcore::clear(); }

    static void parse(int &count, ArgumentBlock &block, int mode) {
        stubcall::call("zvparseopts7_", {&count, block.bytes.data(), &mode, &block.element_length});
    }
};

TEST_F(OptionParser, MoreThanTwentyArgumentsAreRefusedWithAMessage) {
    int count = 21;
    ArgumentBlock block(21, 320);
    testing::internal::CaptureStderr();
    parse(count, block, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "zvparseopts7: numargs too large\n");
    EXPECT_TRUE(zvcore::calls().empty());
    EXPECT_EQ(count, 21);
}

TEST_F(OptionParser, TwentyArgumentsReachTheCoreElementLengthApart) {
    for (int element_length : {320, 13}) {
        SCOPED_TRACE("element length " + std::to_string(element_length));
        zvcore::clear();
        int count = 20;
        ArgumentBlock block(20, element_length);
        testing::internal::CaptureStderr();
        parse(count, block, 5);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

        const zvcore::Call *call = zvcore::last("c_zvparseopts");
        ASSERT_NE(call, nullptr);
        ASSERT_EQ(call->args.size(), 3u);
        EXPECT_EQ(call->args[0].address, &count) << "the caller's own count";
        EXPECT_EQ(call->args[0].integers, std::vector<long long>{20});
        const Value &argv = call->args[1];
        ASSERT_EQ(argv.addresses.size(), 20u);
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(argv.addresses[static_cast<std::size_t>(i)], block.at(i)) << "entry " << i;
            EXPECT_EQ(argv.texts[static_cast<std::size_t>(i)], "arg " + std::to_string(i));
        }
        EXPECT_EQ(call->args[2].kind, Value::Kind::Integer);
        EXPECT_EQ(call->args[2].integer, 5);
    }
}

TEST_F(OptionParser, CountTheCoreChangesIsSeenByTheCaller) {
    zvcore::set_outputs("c_zvparseopts", {2});
    int count = 3;
    ArgumentBlock block(3, 320);
    parse(count, block, 0);
    ASSERT_NE(zvcore::last("c_zvparseopts"), nullptr);
    EXPECT_EQ(zvcore::last("c_zvparseopts")->args.at(1).texts,
              (std::vector<std::string>{"arg 0", "arg 1", "arg 2"}));
    EXPECT_EQ(count, 2);
}

TEST_F(OptionParser, NoArgumentsStillReachTheCoreWithAnEmptyVector) {
    // Without texts the element length is never used, whatever it holds.
    for (const auto &[none, element_length] :
         {std::pair{0, 320}, std::pair{-1, 320}, std::pair{0, 0}, std::pair{INT_MIN, -320}}) {
        SCOPED_TRACE("count " + std::to_string(none) + ", element length " +
                     std::to_string(element_length));
        zvcore::clear();
        int count = none;
        ArgumentBlock block(0, 320);
        block.element_length = element_length;
        parse(count, block, 0);
        ASSERT_EQ(zvcore::count("c_zvparseopts"), 1u);
        const zvcore::Call *call = zvcore::last("c_zvparseopts");
        EXPECT_EQ(call->args.at(0).integers, std::vector<long long>{none});
        EXPECT_TRUE(call->args.at(1).addresses.empty());
        EXPECT_EQ(count, none);
    }
}

TEST_F(OptionParser, ElementLengthNotPositiveIsRefusedWithAMessage) {
    for (const auto &[arguments, element_length] :
         {std::pair{1, 0}, std::pair{20, -1}, std::pair{3, -320}, std::pair{2, INT_MIN}}) {
        SCOPED_TRACE("count " + std::to_string(arguments) + ", element length " +
                     std::to_string(element_length));
        zvcore::clear();
        int count = arguments;
        ArgumentBlock block(arguments, 320);
        block.element_length = element_length;
        testing::internal::CaptureStderr();
        parse(count, block, 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "zvparseopts7: element length not positive\n");
        EXPECT_TRUE(zvcore::calls().empty());
        EXPECT_EQ(count, arguments);
    }
}

// A text that fills its element without a NUL would be read on into the
// next, or past the block: refused, and the core is not called.  The block
// ends where an unreadable page begins, so that a read past it stops the test.
TEST_F(OptionParser, TextWithoutNulInItsElementIsRefused) {
    constexpr int arguments = 3, element_length = 8;
    const long page = sysconf(_SC_PAGESIZE);
    void *mapped = mmap(nullptr, 2 * static_cast<std::size_t>(page), PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    char *guard = static_cast<char *>(mapped) + page;
    ASSERT_EQ(mprotect(guard, static_cast<std::size_t>(page), PROT_NONE), 0);
    char *block = guard - arguments * element_length;
    for (int unterminated = 0; unterminated < arguments; ++unterminated) {
        SCOPED_TRACE("text " + std::to_string(unterminated + 1));
        zvcore::clear();
        for (int i = 0; i < arguments; ++i) {
            std::snprintf(block + i * element_length, element_length, "arg %d", i);
        }
        std::fill_n(block + unterminated * element_length, element_length, 'x');
        int count = arguments, mode = 0, length = element_length;
        stubcall::call("zvparseopts7_", {&count, block, &mode, &length});

        EXPECT_EQ(zvcore::count("c_zvparseopts"), 0u);
        ASSERT_EQ(zvcore::count("zvabort"), 1u);
        EXPECT_EQ(zvcore::last("zvabort")->args.at(0).text,
                  "zvparseopts7: text " + std::to_string(unterminated + 1) +
                      " has no NUL within its 8 bytes");
        EXPECT_EQ(count, arguments);
    }
    munmap(mapped, 2 * static_cast<std::size_t>(page));
}

// Twenty texts 2^27 bytes apart: the last lies 19 * 2^27 bytes, past 2^31,
// after the first.  The block is reserved address space; only the pages the
// texts are written into are ever backed by memory.
TEST_F(OptionParser, PositionsPastTwoGibibytesAreExact) {
    constexpr int arguments = 20;
    constexpr std::ptrdiff_t element_length = std::ptrdiff_t{1} << 27;
    const std::size_t size = arguments * static_cast<std::size_t>(element_length);
    void *reserved = mmap(nullptr, size, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(reserved, MAP_FAILED);
    char *block = static_cast<char *>(reserved);
    for (int i = 0; i < arguments; ++i) {
        std::snprintf(block + i * element_length, 16, "far %d", i);
    }

    int count = arguments, mode = 0, length = static_cast<int>(element_length);
    stubcall::call("zvparseopts7_", {&count, block, &mode, &length});

    const zvcore::Call *call = zvcore::last("c_zvparseopts");
    ASSERT_NE(call, nullptr);
    const Value &argv = call->args.at(1);
    ASSERT_EQ(argv.addresses.size(), 20u);
    for (int i = 0; i < arguments; ++i) {
        EXPECT_EQ(argv.addresses[static_cast<std::size_t>(i)], block + i * element_length)
            << "entry " << i;
        EXPECT_EQ(argv.texts[static_cast<std::size_t>(i)], "far " + std::to_string(i));
    }
    munmap(reserved, size);
}

}  // namespace
