// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The label bridge as the core calls it: any length, any label a procedure
// leaves.  The label buffer is a heap block of exactly the length the core
// declares, so a byte written past it is caught; after the call it must hold
// what the procedure wrote with a NUL right after the last non-blank (kept
// inside the block), or be untouched where there is no room.
//
// Input: four bytes of length (little-endian, any int; positive lengths cut
// to at most 4096), one byte of mode (bit 0: the procedure blank-pads the
// whole text as Fortran assignment does, else it writes only the bytes it
// has; bit 1: it then spoils its length argument), then the label bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core.h"
#include "invariant.h"
#include "recorder.h"

extern "C" void zvslabelfunc_on_(void *label_procedure);

namespace {

constexpr int most_length = 4096;

// What the procedure is to write, and what it saw.
struct Procedure {
    std::string label;
    bool pads = false;
    bool spoils_length = false;
    int calls = 0;
    int axis = 0;
    double value = 0.0;
    int length = 0;
    std::size_t hidden_length = 0;
    std::string left;  // the text as the procedure left it
} procedure;

// A label procedure with Fortran's conventions: every argument by reference,
// the hidden length by value after them.
void label_procedure(int *axis, double *value, char *text, int *length, std::size_t text_length) {
    ++procedure.calls;
    procedure.axis = *axis;
    procedure.value = *value;
    procedure.length = *length;
    procedure.hidden_length = text_length;
    const std::size_t written = std::min(procedure.label.size(), text_length);
    std::memcpy(text, procedure.label.data(), written);
    if (procedure.pads) std::memset(text + written, ' ', text_length - written);
    procedure.left.assign(text, text_length);
    if (procedure.spoils_length) *length = 1;
}

ZvLabelFunc registered_bridge() {
    zvcore::clear();
    zvslabelfunc_on_(reinterpret_cast<void *>(&label_procedure));
    const zvcore::Call *call = zvcore::last("c_zvslabelfunc");
    require(call != nullptr, "registering a label procedure reaches the core");
    return reinterpret_cast<ZvLabelFunc>(const_cast<void *>(call->args.at(0).address));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 5) return 0;
    static const ZvLabelFunc bridge = registered_bridge();

    std::uint32_t raw = 0;
    std::memcpy(&raw, data, sizeof raw);
    int length = static_cast<int>(raw);
    if (length > most_length) length %= most_length + 1;
    procedure = Procedure();
    procedure.pads = (data[4] & 1) != 0;
    procedure.spoils_length = (data[4] & 2) != 0;
    procedure.label.assign(reinterpret_cast<const char *>(data + 5), size - 5);

    const std::size_t block_length = length > 0 ? static_cast<std::size_t>(length) : 0;
    auto *label = static_cast<char *>(std::malloc(block_length));
    require(label != nullptr, "the fuzzer's own allocation");
    std::memset(label, '*', block_length);

    const int axis = 2;
    const double value = -0.5;
    bridge(axis, value, label, length, nullptr);

    if (length < 0) {
        require(procedure.calls == 0, "no procedure call for a negative length");
    } else {
        require(procedure.calls == 1, "one procedure call for a length of 0 or more");
        require(procedure.axis == axis && procedure.value == value,
                "the procedure sees the core's axis and value");
        require(procedure.length == length && procedure.hidden_length == block_length,
                "the length and the hidden length are the core's");
    }
    if (length > 0) {
        std::string expected = procedure.left;
        const std::size_t last = expected.find_last_not_of(' ');
        const std::size_t nul =
            last == std::string::npos ? 0 : std::min(last + 1, block_length - 1);
        expected[nul] = '\0';
        require(std::string(label, block_length) == expected,
                "the label is trimmed over the core's length, its NUL inside it");
    }

    std::free(label);
    return 0;
}
