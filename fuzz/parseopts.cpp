// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// zvparseopts7_ with any count and any element length, over a block that
// holds count texts that far apart, each NUL-terminated within its element
// unless it fills the element.  A count above 20, or an element length not
// positive with a positive count, is refused with its message and no core
// call; so is a text that fills its element, through zvabort, naming the
// first such text.  Otherwise the core receives the caller's count and, for
// each text, its exact position and contents.
//
// Input: four bytes of count and four of element length (little-endian, any
// int), four of mode, then the bytes of the texts (a NUL byte ends a text).
// Blocks up to 1 MiB are heap blocks of exactly their size, so that a read
// past them is caught; larger ones (up to 20 texts of 2^31 - 1 bytes) are
// reserved address space, of which only the texts' pages are ever touched.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "invariant.h"
#include "recorder.h"

extern "C" void zvparseopts7_(int *argc, const char *block, const int *mode,
                              const int *element_length);

namespace {

constexpr int most_arguments = 20;
constexpr std::size_t largest_heap_block = std::size_t{1} << 20;
constexpr std::size_t longest_text = 64;

int int_at(const std::uint8_t *data) {
    std::uint32_t raw = 0;
    std::memcpy(&raw, data, sizeof raw);
    return static_cast<int>(raw);
}

// A block of size bytes that the target releases again.
class Block {
public:
    explicit Block(std::size_t size) : size_(size), mapped_(size > largest_heap_block) {
        if (mapped_) {
            void *where = mmap(nullptr, size, PROT_READ | PROT_WRITE,
                               MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
            require(where != MAP_FAILED, "the fuzzer's own reservation");
            bytes_ = static_cast<char *>(where);
        } else {
            bytes_ = static_cast<char *>(std::malloc(size));
            require(bytes_ != nullptr || size == 0, "the fuzzer's own allocation");
        }
    }
    ~Block() {
        if (mapped_) {
            munmap(bytes_, size_);
        } else {
            std::free(bytes_);
        }
    }
    Block(const Block &) = delete;
    Block &operator=(const Block &) = delete;
    char *bytes() const { return bytes_; }

private:
    std::size_t size_;
    bool mapped_;
    char *bytes_ = nullptr;
};

// What standard error received while the stub ran.
class StderrCapture {
public:
    StderrCapture() : file_(std::tmpfile()), saved_(dup(STDERR_FILENO)) {
        require(file_ != nullptr && saved_ >= 0, "the fuzzer's own capture file");
        std::fflush(stderr);
        dup2(fileno(file_), STDERR_FILENO);
    }
    std::string finish() {
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        std::string text;
        std::rewind(file_);
        for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_)) {
            text.push_back(static_cast<char>(c));
        }
        std::fclose(file_);
        return text;
    }

private:
    std::FILE *file_;
    int saved_;
};

void expect_refused(int count, const char *block, int mode, int element_length,
                    const char *message) {
    int argc = count;
    StderrCapture capture;
    zvparseopts7_(&argc, block, &mode, &element_length);
    require(capture.finish() == message, "a refused call writes its message");
    require(zvcore::calls().empty(), "a refused call does not reach the core");
    require(argc == count, "a refused call leaves the count alone");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 12) return 0;
    const int count = int_at(data);
    const int element_length = int_at(data + 4);
    const int mode = int_at(data + 8);
    const std::string bytes(reinterpret_cast<const char *>(data + 12), size - 12);
    zvcore::clear();

    if (count > most_arguments) {
        expect_refused(count, bytes.data(), mode, element_length,
                       "zvparseopts7: numargs too large\n");
        return 0;
    }
    if (count > 0 && element_length <= 0) {
        expect_refused(count, bytes.data(), mode, element_length,
                       "zvparseopts7: element length not positive\n");
        return 0;
    }

    // Text i: the next bytes of the input up to a NUL byte, as many as its
    // element holds (at most longest_text), then the NUL if there is room.
    const int texts = std::max(count, 0);
    const auto step = static_cast<std::size_t>(std::max(element_length, 1));
    Block block(static_cast<std::size_t>(texts) * step);
    std::vector<std::string> expected;
    int first_full = 0;  // the first text without a NUL, counted from 1
    std::size_t next = 0;
    for (int i = 0; i < texts; ++i) {
        const std::size_t from = std::min(next, bytes.size());
        const std::size_t end = std::min(bytes.find('\0', from), bytes.size());
        const std::string text = bytes.substr(from, std::min({end - from, step, longest_text}));
        next = from + text.size() + (from + text.size() == end ? 1 : 0);
        char *element = block.bytes() + static_cast<std::size_t>(i) * step;
        std::memcpy(element, text.data(), text.size());
        if (text.size() < step) {
            element[text.size()] = '\0';
        } else if (first_full == 0) {
            first_full = i + 1;
        }
        expected.push_back(text);
    }

    int argc = count;
    int mode_argument = mode;
    int element_length_argument = element_length;
    zvparseopts7_(&argc, block.bytes(), &mode_argument, &element_length_argument);

    if (first_full != 0) {
        require(zvcore::calls().size() == 1 && zvcore::calls().front().name == "zvabort",
                "a text without its NUL is refused through zvabort alone");
        require(zvcore::calls().front().args.at(0).text ==
                    "zvparseopts7: text " + std::to_string(first_full) + " has no NUL within its " +
                        std::to_string(element_length) + " bytes",
                "the refusal names the first text without its NUL");
        require(argc == count, "a refused call leaves the count alone");
        return 0;
    }

    require(zvcore::calls().size() == 1, "one core call");
    const zvcore::Call &call = zvcore::calls().front();
    require(call.name == "c_zvparseopts", "the core's option parser is called");
    require(call.args.at(0).address == &argc, "the core receives the caller's own count");
    require(call.args.at(0).integers == std::vector<long long>{count}, "the count is unchanged");
    require(call.args.at(2).integer == mode, "the mode is passed by value");
    const zvcore::Value &argv = call.args.at(1);
    require(argv.addresses.size() == static_cast<std::size_t>(texts), "one entry per text");
    for (int i = 0; i < texts; ++i) {
        const auto k = static_cast<std::size_t>(i);
        require(argv.addresses[k] == block.bytes() + k * step, "each entry is its text's position");
        require(argv.texts[k] == expected[k], "each entry reads its own text");
    }
    return 0;
}
