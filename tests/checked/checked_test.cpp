// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The checked module from real Fortran: the calls it refuses to compile go
// through unchanged when written with the right kinds, and each generic name
// reaches the core exactly as the specific form it stands for.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "recorder.h"

extern "C" {
void drive_accepted_calls(double *window);
void drive_generic(int family, int form, int generic);
void drive_text_in_place(int flag);
void receive_text(int k, const char *text);
}

namespace {

using zvcore::Call;
using zvcore::Value;

// The texts drive_text_in_place hands over, by number.
const char *received_texts[5];

}  // namespace

void receive_text(int k, const char *text) { received_texts[k] = text; }

namespace {

TEST(CheckedModule, CallsWithTheRightKindsReachTheCoreUnchanged) {
    zvcore::clear();
    zvcore::set_outputs("c_zvgvpw", {0.125, 0.875, -0.5, 2.5});
    double window[4] = {};
    drive_accepted_calls(window);
    const std::vector<Call> &calls = zvcore::calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].name, "c_zvenv");
    const double envelope[] = {0, 1, 0, 1};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(calls[0].args.at(i).real, envelope[i]);
    EXPECT_EQ(calls[0].args.at(4).integer, 0);
    EXPECT_EQ(calls[0].args.at(5).integer, 0);
    EXPECT_EQ(calls[1].name, "c_zvwind");
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(calls[1].args.at(i).real, envelope[i]);
    EXPECT_EQ(calls[2].name, "c_zvcol0");
    EXPECT_EQ(calls[2].args.at(0).integer, 2);
    EXPECT_EQ(calls[3].name, "c_zvgvpw");
    EXPECT_EQ(std::vector<double>(window, window + 4),
              (std::vector<double>{0.125, 0.875, -0.5, 2.5}));
}

// Text reaches the stub at the caller's own address, whatever kind of
// character variable holds it, with every argument after it in place; the
// core writes into the caller's variable and leaves the rest of it alone.
TEST(CheckedModule, TextReachesTheCoreInTheCallersVariable) {
    zvcore::clear();
    zvcore::set_text("c_zvgver", "5.15.0");
    drive_text_in_place(3);
    const Call *labels = zvcore::last("c_zvlab");
    ASSERT_NE(labels, nullptr);
    const char *const texts[] = {"x", "height: y", "y"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(labels->args.at(i).address, received_texts[i + 1]) << "text " << i + 1;
        EXPECT_EQ(labels->args.at(i).text, texts[i]) << "text " << i + 1;
    }
    const Call *version = zvcore::last("c_zvgver");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->args.at(0).address, received_texts[4]);
    EXPECT_EQ(std::string(received_texts[4], 10), std::string("5.15.0\0***", 10));
    const Call *palette = zvcore::last("c_zvspal1");
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->args.at(0).address, received_texts[3]);
    EXPECT_EQ(palette->args.at(1).integer, 3);
}

// Two recordings agree in everything but addresses: the row-pointer
// matrices and the converted texts of one call are allocated anew for the
// next.
bool same_value(const Value &a, const Value &b) {
    if (a.kind != b.kind || a.integer != b.integer || a.real != b.real || a.text != b.text ||
        a.reals != b.reals || a.integers != b.integers || a.rows != b.rows ||
        a.texts != b.texts || a.function != b.function || a.probes != b.probes ||
        a.fields.size() != b.fields.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.fields.size(); ++i) {
        if (!same_value(a.fields[i], b.fields[i])) return false;
    }
    return true;
}

bool same_calls(const std::vector<Call> &a, const std::vector<Call> &b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].name != b[i].name || a[i].args.size() != b[i].args.size()) return false;
        for (std::size_t j = 0; j < a[i].args.size(); ++j) {
            if (!same_value(a[i].args[j], b[i].args[j])) return false;
        }
    }
    return true;
}

std::vector<Call> recorded(int family, int form, bool generic) {
    zvcore::clear();
    drive_generic(family, form, generic ? 1 : 0);
    return zvcore::calls();
}

struct Family {
    const char *generic;
    int number;  // as drive_generic takes it
    int forms;
};

void PrintTo(const Family &f, std::ostream *out) { *out << f.generic; }

const Family families[] = {
    {"zvcont", 1, 8},    {"zvvect", 2, 4},     {"zvshade", 3, 4},
    {"zvshades", 4, 8},  {"zvimagefr", 5, 4},  {"zvlegend", 6, 2},
    {"zvcolorbar", 7, 2}, {"zvmap", 8, 2},     {"zvmeridians", 9, 2},
};

class Generics : public testing::TestWithParam<Family> {};

// Each form through the generic name records what the specific form
// records, and no two specific forms record the same: the generic can only
// have chosen the right one.
TEST_P(Generics, ResolveToTheirSpecificForm) {
    const Family &family = GetParam();
    std::vector<std::vector<Call>> specific;
    for (int form = 1; form <= family.forms; ++form) {
        specific.push_back(recorded(family.number, form, false));
        ASSERT_FALSE(specific.back().empty()) << "form " << form << " reached nothing";
        EXPECT_EQ(zvcore::count("zvabort"), 0u) << "form " << form;
        EXPECT_TRUE(same_calls(recorded(family.number, form, true), specific.back()))
            << family.generic << " did not resolve to form " << form;
    }
    for (std::size_t i = 0; i < specific.size(); ++i) {
        for (std::size_t j = i + 1; j < specific.size(); ++j) {
            EXPECT_FALSE(same_calls(specific[i], specific[j]))
                << "forms " << i + 1 << " and " << j + 1 << " cannot be told apart";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CheckedModule, Generics, testing::ValuesIn(families));

}  // namespace
