// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The devices the stand-in core draws for: one row each, read by the
// renderer to open a stream and by the tests that hold the reference and the
// README to what is here.
#ifndef ZEVRIX_CORE_DEVICES_H
#define ZEVRIX_CORE_DEVICES_H

#include <string>

namespace zvdraw {

enum class Format { Png, Svg, Pdf };

struct Device {
    const char *name;  // as zvsdev and zvstart take it; also its files' extension
    Format format;
    bool file_per_page;  // true: page k > 1 goes to the file with "-k" before the
                         // extension; false: every page of a stream goes to one file
};

inline constexpr Device devices[] = {
    {"png", Format::Png, true},
    {"svg", Format::Svg, true},
    {"pdf", Format::Pdf, false},
};

// The row of the device of that name (exactly as written), or nullptr.
inline const Device *find_device(const std::string &name) {
    for (const Device &device : devices) {
        if (name == device.name) return &device;
    }
    return nullptr;
}

// "png, svg, pdf": the names for a message or a sentence.
inline std::string device_names() {
    std::string names;
    for (const Device &device : devices) {
        if (!names.empty()) names += ", ";
        names += device.name;
    }
    return names;
}

}  // namespace zvdraw

#endif
