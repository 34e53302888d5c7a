// The text stubs called as the module layer calls them, with a distinct value
// per argument: the core function each reaches and what it received; and the
// option-parser stub, which builds the argument vector itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "recorder.h"
#include "stub_call.h"

namespace {

using zvcore::Value;

// Letters as in the scalar table, and T the address of NUL-terminated text
// passed on, O the address of a 320-byte buffer that the core writes into.
// received lists what the core gets when that is not the same: N a null map
// form (the map-form slot is empty in these tests).
struct Text {
    const char *stub;
    const char *args;
    const char *core;
    const char *received = nullptr;
};

void PrintTo(const Text &t, std::ostream *out) { *out << t.stub; }

const Text text_stubs[] = {
    {"zvabort7_", "T", "zvabort"},
    {"zvsdev7_", "T", "c_zvsdev"},
    {"zvsfnam7_", "T", "c_zvsfnam"},
    {"zvspal07_", "T", "c_zvspal0"},
    {"zvtimefmt7_", "T", "c_zvtimefmt"},
    {"zvgdev7_", "O", "c_zvgdev"},
    {"zvgfnam7_", "O", "c_zvgfnam"},
    {"zvgver7_", "O", "c_zvgver"},
    {"zvsetopt7_", "TT", "c_zvsetopt"},
    {"zvspal17_", "TI", "c_zvspal1"},
    {"zvstart7_", "TII", "c_zvstart"},
    {"zvlab7_", "TTT", "c_zvlab"},
    {"zvstring7_", "IAAT", "c_zvstring"},
    {"zvstring37_", "IAAAT", "c_zvstring3"},
    {"zvmtex7_", "TRRRT", "c_zvmtex"},
    {"zvmtex37_", "TRRRT", "c_zvmtex3"},
    {"zvbox7_", "TRITRI", "c_zvbox"},
    {"zvptex7_", "RRRRRT", "c_zvptex"},
    {"zvaxes7_", "RRTRITRI", "c_zvaxes"},
    {"zvptex37_", "RRRRRRRRRRT", "c_zvptex3"},
    {"zvbox37_", "TTRITTRITTRI", "c_zvbox3"},
    {"zvmap7_", "TRRRR", "c_zvmap", "NTRRRR"},
    {"zvmeridians7_", "RRRRRR", "c_zvmeridians", "NRRRRRR"},
};

constexpr std::size_t buffer_length = 320;
using Buffer = std::array<char, buffer_length>;

std::string text_of(std::size_t k) { return "text " + std::to_string(k); }
std::string written_by(const std::string &core) { return "written by " + core; }

// Distinct values: argument k gets the integer 3 + k, the real 0.25 + 1.5 k,
// the text "text k", an output buffer full of '#', or the address of array k.
struct Arguments {
    static constexpr std::size_t most = 12;
    std::array<int, most> integers{};
    std::array<double, most> reals{};
    std::array<Buffer, most> buffers{};
    std::array<std::array<double, 64>, most> arrays{};
    std::vector<void *> addresses;

    explicit Arguments(const std::string &letters) {
        for (std::size_t k = 0; k < letters.size(); ++k) {
            integers[k] = static_cast<int>(3 + k);
            reals[k] = 0.25 + 1.5 * static_cast<double>(k);
            for (std::size_t i = 0; i < arrays[k].size(); ++i) arrays[k][i] = 100.0 * k + i;
            buffers[k].fill('#');
            switch (letters[k]) {
            case 'I': addresses.push_back(&integers[k]); break;
            case 'R': addresses.push_back(&reals[k]); break;
            case 'T':
                std::snprintf(buffers[k].data(), buffer_length, "%s", text_of(k).c_str());
                addresses.push_back(buffers[k].data());
                break;
            case 'O': addresses.push_back(buffers[k].data()); break;
            default: addresses.push_back(arrays[k].data()); break;
            }
        }
    }
};

class TextStub : public testing::TestWithParam<Text> {
protected:
    void SetUp() override {
        zvcore::clear();
        stubcall::call("zvclearmapformc_", {});
    }
};

TEST_P(TextStub, ReachesItsCoreFunctionWithEachArgumentInOrder) {
    const Text &t = GetParam();
    const std::string letters = t.args;
    const std::string received = t.received != nullptr ? t.received : t.args;
    Arguments a(letters);
    zvcore::set_text(t.core, written_by(t.core));

    stubcall::call(t.stub, a.addresses);

    ASSERT_EQ(zvcore::calls().size(), 1u);
    const zvcore::Call &call = zvcore::calls().front();
    EXPECT_EQ(call.name, t.core);
    ASSERT_EQ(call.args.size(), received.size());
    std::size_t k = 0;  // the stub argument that the next letter reads
    for (std::size_t i = 0; i < received.size(); ++i) {
        const Value &got = call.args[i];
        SCOPED_TRACE("core argument " + std::to_string(i));
        switch (received[i]) {
        case 'I':
            EXPECT_EQ(got.kind, Value::Kind::Integer);
            EXPECT_EQ(got.integer, a.integers[k++]);
            break;
        case 'R':
            EXPECT_EQ(got.kind, Value::Kind::Real);
            EXPECT_EQ(got.real, a.reals[k++]);
            break;
        case 'T':
            EXPECT_EQ(got.kind, Value::Kind::Text);
            EXPECT_EQ(got.address, a.addresses[k]);
            EXPECT_EQ(got.text, text_of(k));
            ++k;
            break;
        case 'O':
            EXPECT_EQ(got.address, a.addresses[k]);
            EXPECT_EQ(std::string(a.buffers[k].data()), written_by(t.core));
            ++k;
            break;
        case 'A':
            EXPECT_NE(got.kind, Value::Kind::Integer);
            EXPECT_NE(got.kind, Value::Kind::Real);
            EXPECT_EQ(got.address, a.addresses[k++]);
            break;
        case 'N':
            EXPECT_EQ(got.kind, Value::Kind::Function);
            EXPECT_EQ(got.address, nullptr);
            break;
        default: FAIL() << "unknown letter " << received[i];
        }
    }
    EXPECT_EQ(k, letters.size()) << "every stub argument reaches the core";
}

INSTANTIATE_TEST_SUITE_P(AllTextStubs, TextStub, testing::ValuesIn(text_stubs),
                         [](const testing::TestParamInfo<Text> &param) {
                             return std::string(param.param.stub);
                         });

TEST(TextStubTable, CoversEveryTextStubButTheOptionParserOnce) {
    std::vector<std::string> names;
    for (const Text &t : text_stubs) names.emplace_back(t.stub);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    EXPECT_EQ(names.size(), 23u);
}

TEST(TextGetters, TakeTheBufferLengthByValueAndWriteOnlyTheCoresText) {
    // The module layer passes the buffer length by value after the buffer.
    using Getter = void (*)(char *buffer, int length);
    for (const char *core : {"c_zvgdev", "c_zvgfnam", "c_zvgver"}) {
        SCOPED_TRACE(core);
        const std::string stub = std::string(core).substr(2) + "7_";
        zvcore::clear();
        zvcore::set_text(core, "5.15.0");
        Buffer buffer;
        buffer.fill('#');

        void *getter = stubcall::find(stub);
        ASSERT_NE(getter, nullptr);
        reinterpret_cast<Getter>(getter)(buffer.data(), static_cast<int>(buffer_length));

        ASSERT_NE(zvcore::last(core), nullptr);
        EXPECT_EQ(zvcore::last(core)->args.at(0).address, buffer.data());
        // The NUL is the core's; the bytes after it are left as they were.
        EXPECT_EQ(std::string(buffer.data(), 8), std::string("5.15.0\0#", 8));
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
    for (int none : {0, -1}) {
        SCOPED_TRACE("count " + std::to_string(none));
        zvcore::clear();
        int count = none;
        ArgumentBlock block(0, 320);
        parse(count, block, 0);
        ASSERT_EQ(zvcore::count("c_zvparseopts"), 1u);
        const zvcore::Call *call = zvcore::last("c_zvparseopts");
        EXPECT_EQ(call->args.at(0).integers, std::vector<long long>{none});
        EXPECT_TRUE(call->args.at(1).addresses.empty());
        EXPECT_EQ(count, none);
    }
}

}  // namespace
