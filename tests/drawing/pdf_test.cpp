// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The pdf device: a stream of pages is one PDF file with a page for each
// page of the stream, each of the stream's page size.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core.h"
#include "picture.h"

namespace {

// How often text occurs in bytes.
int occurrences(const std::string &bytes, const std::string &text) {
    int count = 0;
    for (std::size_t at = bytes.find(text); at != std::string::npos;
         at = bytes.find(text, at + text.size())) {
        ++count;
    }
    return count;
}

TEST(PdfDevice, WritesEveryPageOfTheStreamIntoOneFile) {
    const std::string file = "pdf_pages.pdf";
    std::remove(file.c_str());
    std::remove("pdf_pages-2.pdf");
    c_zvsdev("pdf");
    c_zvsfnam(file.c_str());
    c_zvinit();
    const double x[] = {0.0, 1.0};
    const double y[] = {0.0, 1.0};
    for (int page = 0; page < 3; ++page) {
        c_zvadv(0);
        c_zvvpor(0.1, 0.9, 0.1, 0.9);
        c_zvwind(0.0, 1.0, 0.0, 1.0);
        c_zvline(2, x, y);
    }
    c_zvend();

    const std::string bytes = drawing::bytes_of(file);
    ASSERT_EQ(bytes.compare(0, 5, "%PDF-"), 0) << file << " is no PDF file";
    // One page object per page, besides the one that lists them.
    EXPECT_EQ(occurrences(bytes, "/Type /Page") - occurrences(bytes, "/Type /Pages"), 3);
    EXPECT_EQ(occurrences(bytes, "/MediaBox [ 0 0 800 600 ]"), 3);
    EXPECT_TRUE(drawing::bytes_of("pdf_pages-2.pdf").empty()) << "a page in a file of its own";
}

}  // namespace
