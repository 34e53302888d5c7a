// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The text procedures: the k-th text argument in buffer k, its integer
// variable a copy of all 320 bytes of its character variable; reals and
// integers at the caller's own address; text coming back blank-padded.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "recorder.h"
#include "text_buffers.h"
#include "text_procedure_drivers.h"

namespace {

// The addresses the stub zvaxes7_ was last given, in its argument order.
std::vector<const void *> axes_stub_arguments;

}  // namespace

// Stands in front of the stub library's zvaxes7_: the module library finds
// this definition in the test program first.  It notes the addresses it was
// given and forwards the call to the stub.
extern "C" void zvaxes7_(const double *x0, const double *y0, const char *xoptions,
                         const double *xtick, const int *nxsub, const char *yoptions,
                         const double *ytick, const int *nysub) {
    using Stub = void (*)(const double *, const double *, const char *, const double *,
                          const int *, const char *, const double *, const int *);
    static const Stub stub = reinterpret_cast<Stub>(dlsym(RTLD_NEXT, "zvaxes7_"));
    if (stub == nullptr) std::abort();
    axes_stub_arguments = {x0, y0, xoptions, xtick, nxsub, yoptions, ytick, nysub};
    stub(x0, y0, xoptions, xtick, nxsub, yoptions, ytick, nysub);
}

namespace {

constexpr int buffers_checked = 6;

std::string letters(std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += static_cast<char>('a' + i % 26);
    return text;
}

// What a buffer holds once text without trailing blanks went into it.
std::string converted(const std::string &text) {
    return text + '\0' + std::string(text_buffer_length - text.size() - 1, ' ');
}

// Every buffer starts out filled with marks, different in its two variables,
// so that a buffer the procedure did not fill, or filled only in one of
// them, shows.
class TextProcedures : public testing::Test {
protected:
    void SetUp() override {
        zvcore::clear();
        axes_stub_arguments.clear();
        for (int k = 1; k <= buffers_checked; ++k) {
            std::memset(character_variable(k), '%', text_buffer_length);
            std::memset(integer_variable(k), '#', text_buffer_length);
        }
    }

    static const zvcore::Call &last_call(const char *core_function) {
        const zvcore::Call *call = zvcore::last(core_function);
        if (call == nullptr) throw std::runtime_error(std::string(core_function) + " not called");
        return *call;
    }
};

struct TextProcedure {
    const char *procedure;
    const char *core_function;
    // One letter per argument, in order: T text, R real, I integer.
    const char *arguments;
};

void PrintTo(const TextProcedure &p, std::ostream *out) { *out << p.procedure; }

const TextProcedure text_procedures[] = {
    {"zvtimefmt", "c_zvtimefmt", "T"},
    {"zvsfnam", "c_zvsfnam", "T"},
    {"zvsdev", "c_zvsdev", "T"},
    {"zvspal0", "c_zvspal0", "T"},
    {"zvabort", "zvabort", "T"},
    {"zvstart", "c_zvstart", "TII"},
    {"zvsetopt", "c_zvsetopt", "TT"},
    {"zvlab", "c_zvlab", "TTT"},
    {"zvptex", "c_zvptex", "RRRRRT"},
    {"zvptex3", "c_zvptex3", "RRRRRRRRRRT"},
    {"zvmtex", "c_zvmtex", "TRRRT"},
    {"zvmtex3", "c_zvmtex3", "TRRRT"},
    {"zvbox", "c_zvbox", "TRITRI"},
    {"zvaxes", "c_zvaxes", "RRTRITRI"},
    {"zvbox3", "c_zvbox3", "TTRITTRITTRI"},
};

class TextProcedureCall : public TextProcedures,
                          public testing::WithParamInterface<TextProcedure> {};

// The driver passes the k-th text as 'text k  ', the real p + 0.25 and the
// integer 100 + p at argument position p.
TEST_P(TextProcedureCall, HandsEachTextInItsOwnBufferAndEveryNumberAsGiven) {
    const TextProcedure &p = GetParam();
    drive_text_procedure(p.procedure, static_cast<int>(std::strlen(p.procedure)));

    const zvcore::Call &call = last_call(p.core_function);
    const std::string kinds = p.arguments;
    ASSERT_EQ(call.args.size(), kinds.size());
    int texts = 0;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const int position = static_cast<int>(i) + 1;
        SCOPED_TRACE("argument " + std::to_string(position));
        const zvcore::Value &arg = call.args[i];
        switch (kinds[i]) {
            case 'T':
                ++texts;
                EXPECT_EQ(arg.text, "text " + std::to_string(texts));
                EXPECT_EQ(arg.address, integer_variable(texts));
                break;
            case 'R':
                EXPECT_EQ(arg.real, position + 0.25);
                break;
            case 'I':
                EXPECT_EQ(arg.integer, 100 + position);
                break;
        }
    }

    for (int k = 1; k <= buffers_checked; ++k) {
        SCOPED_TRACE("buffer " + std::to_string(k));
        if (k <= texts) {
            const std::string expected = converted("text " + std::to_string(k));
            EXPECT_EQ(bytes_of(character_variable(k)), expected);
            EXPECT_EQ(bytes_of(integer_variable(k)), expected);
        } else {
            EXPECT_EQ(bytes_of(character_variable(k)), std::string(text_buffer_length, '%'));
            EXPECT_EQ(bytes_of(integer_variable(k)), std::string(text_buffer_length, '#'));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Procedures, TextProcedureCall, testing::ValuesIn(text_procedures),
                         [](const testing::TestParamInfo<TextProcedure> &param) {
                             return std::string(param.param.procedure);
                         });

TEST_F(TextProcedures, TextsLoseOnlyTrailingBlanksAndLongOnesAreCutTo319) {
    const struct {
        std::string x, y, title;
        std::string core_x, core_y, core_title;
    } cases[] = {
        {"  x axis  ", "   ", "", "  x axis", "", ""},
        {letters(320), letters(400), "t", letters(319), letters(319), "t"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.core_x);
        drive_zvlab(c.x.data(), static_cast<int>(c.x.size()), c.y.data(),
                    static_cast<int>(c.y.size()), c.title.data(),
                    static_cast<int>(c.title.size()));

        const zvcore::Call &call = last_call("c_zvlab");
        EXPECT_EQ(call.args.at(0).text, c.core_x);
        EXPECT_EQ(call.args.at(1).text, c.core_y);
        EXPECT_EQ(call.args.at(2).text, c.core_title);
    }
}

TEST_F(TextProcedures, PaletteFlagReachesTheCoreAsItsOwnStorage) {
    for (const int bits : {0, 1, 2, -1}) {
        drive_zvspal1_(&bits);

        const zvcore::Call &call = last_call("c_zvspal1");
        EXPECT_EQ(call.args.at(0).text, "palette");
        EXPECT_EQ(call.args.at(1).integer, bits) << "storage " << bits;
    }
}

TEST_F(TextProcedures, AxesPassesTheCallersOwnAddresses) {
    const double x0 = 0.5, y0 = -0.5, xtick = 2.0, ytick = 3.0;
    const int nxsub = 4, nysub = 5;

    drive_zvaxes(&x0, &y0, &xtick, &nxsub, &ytick, &nysub);

    const std::vector<const void *> expected = {&x0,   &y0,       integer_variable(1), &xtick,
                                                &nxsub, integer_variable(2), &ytick,    &nysub};
    EXPECT_EQ(axes_stub_arguments, expected);
    const zvcore::Call &call = last_call("c_zvaxes");
    EXPECT_EQ(call.args.at(0).real, 0.5);
    EXPECT_EQ(call.args.at(4).integer, 4);
    EXPECT_EQ(call.args.at(7).integer, 5);
}

struct Getter {
    const char *name;
    const char *procedure;
    const char *core_function;
    std::string core_text;
    int length;  // of the caller's variable
    std::string expected;
};

void PrintTo(const Getter &g, std::ostream *out) { *out << g.name; }

const Getter getters[] = {
    {"device_cut_to_the_variable", "zvgdev", "c_zvgdev", "abcdefgh", 5, "abcde"},
    {"device_padded_with_blanks", "zvgdev", "c_zvgdev", "ab", 5, "ab   "},
    {"empty_device_all_blanks", "zvgdev", "c_zvgdev", "", 4, "    "},
    {"file_name_padded_with_blanks", "zvgfnam", "c_zvgfnam", "plot.out", 12, "plot.out    "},
    {"version_padded_with_blanks", "zvgver", "c_zvgver", "5.1.2", 8, "5.1.2   "},
    {"version_cut_to_the_variable", "zvgver", "c_zvgver", "5.1.2", 3, "5.1"},
    {"version_into_a_variable_longer_than_a_buffer", "zvgver", "c_zvgver", "5.1.2", 400,
     "5.1.2" + std::string(395, ' ')},
};

class TextGetter : public TextProcedures, public testing::WithParamInterface<Getter> {};

TEST_P(TextGetter, GivesTheCoresTextBlankPadded) {
    const Getter &g = GetParam();
    zvcore::set_text(g.core_function, g.core_text);
    std::string result(static_cast<std::size_t>(g.length), '?');

    drive_text_getter(g.procedure, static_cast<int>(std::strlen(g.procedure)), result.data(),
                      g.length);

    EXPECT_EQ(result, g.expected);
    // The version comes back through s1, the device and file names through string1.
    const void *buffer = std::strcmp(g.procedure, "zvgver") == 0
                             ? static_cast<const void *>(integer_variable(1))
                             : static_cast<const void *>(character_variable(1));
    EXPECT_EQ(last_call(g.core_function).args.at(0).address, buffer);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextGetter, testing::ValuesIn(getters),
                         [](const testing::TestParamInfo<Getter> &param) {
                             return std::string(param.param.name);
                         });

}  // namespace
