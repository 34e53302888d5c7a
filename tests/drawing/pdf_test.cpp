// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The vector devices: a pdf stream of pages is one PDF file with a page for
// each page of the stream, each of the stream's page size; lengths given in
// millimetres come out in true millimetres of the page in PDF and SVG.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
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

// The contents of every compressed stream of a PDF file, one after the other.
std::string inflated_streams(const std::string &pdf) {
    std::string contents;
    for (std::size_t at = pdf.find("stream\n"); at != std::string::npos;
         at = pdf.find("stream\n", at + 1)) {
        const std::size_t begin = at + 7;
        const std::size_t end = pdf.find("endstream", begin);
        if (end == std::string::npos) break;
        z_stream z{};
        if (inflateInit(&z) != Z_OK) break;
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(pdf.data() + begin));
        z.avail_in = static_cast<uInt>(end - begin);
        char buffer[4096];
        int status = Z_OK;
        while (status == Z_OK) {
            z.next_out = reinterpret_cast<Bytef *>(buffer);
            z.avail_out = sizeof buffer;
            status = inflate(&z, Z_NO_FLUSH);
            contents.append(buffer, sizeof buffer - z.avail_out);
        }
        inflateEnd(&z);
        at = end;
    }
    return contents;
}

// The first length of the first dash pattern: after "stroke-dasharray:" in
// an SVG style, after the "[" of the d operator in a PDF page; 0 when there is none.
double first_dash(const std::string &device, const std::string &bytes) {
    const std::string text = device == "pdf" ? inflated_streams(bytes) : bytes;
    const std::string marker = device == "pdf" ? "[" : "stroke-dasharray:";
    const std::size_t at = text.find(marker);
    return at == std::string::npos ? 0.0 : std::atof(text.c_str() + at + marker.size());
}

class VectorDevice : public testing::TestWithParam<const char *> {};

// Line style 2 is marks and spaces of 1 mm: 72 / 25.4 points.
TEST_P(VectorDevice, DrawsMillimetresAsTrueMillimetres) {
    const std::string device = GetParam();
    const std::string file = drawing::fresh_file("millimetres", device);
    drawing::open_page(file, device);
    c_zvlsty(2);
    const double x[] = {0.0, 10.0};
    const double y[] = {5.0, 5.0};
    c_zvline(2, x, y);
    c_zvlsty(1);
    c_zvend();

    EXPECT_NEAR(first_dash(device, drawing::bytes_of(file)), 72.0 / 25.4, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Devices, VectorDevice, testing::Values("pdf", "svg"),
                         [](const auto &test) { return std::string(test.param); });

}  // namespace
