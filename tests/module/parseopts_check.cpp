// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// What zvparseopts handed the stand-in core, compared with the command line
// that the kernel keeps for this process: at most 20 texts, the program's
// name first, each in a 320-byte entry of one block and NUL-terminated
// within it; with more, no call at all.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "recorder.h"

namespace {

constexpr std::size_t most_arguments = 20;
constexpr std::size_t entry_length = 320;

std::vector<std::string> command_line() {
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::string> arguments;
    std::size_t start = 0;
    for (std::size_t end; (end = all.find('\0', start)) != std::string::npos; start = end + 1)
        arguments.push_back(all.substr(start, end - start));
    return arguments;
}

// An argument as the core should see it: without trailing blanks, and with
// room left for the NUL in its entry.
std::string as_converted(std::string argument) {
    argument.erase(argument.find_last_not_of(' ') + 1);
    if (argument.size() > entry_length - 1) argument.resize(entry_length - 1);
    return argument;
}

bool check(bool ok, const std::string &what) {
    if (!ok) std::cout << "check failed: " << what << '\n';
    return ok;
}

}  // namespace

extern "C" int check_parseopts(int mode) {
    const std::vector<std::string> arguments = command_line();
    if (arguments.size() > most_arguments)
        return check(zvcore::count("c_zvparseopts") == 0, "no call with too many arguments") ? 0
                                                                                             : 1;

    if (!check(zvcore::count("c_zvparseopts") == 1, "one call of c_zvparseopts")) return 1;
    const zvcore::Call &call = *zvcore::last("c_zvparseopts");
    const zvcore::Value &texts = call.args.at(1);
    bool ok = check(call.args.at(0).integers == std::vector<long long>{
                                                    static_cast<long long>(arguments.size())},
                    "the count is the number of arguments, the name included");
    ok &= check(call.args.at(2).integer == mode, "the mode passes through");
    ok &= check(texts.texts.size() == arguments.size(), "one text per argument");
    for (std::size_t i = 0; ok && i < arguments.size(); ++i) {
        const std::string number = std::to_string(i);
        ok &= check(texts.texts[i] == as_converted(arguments[i]), "text " + number);
        // The block is gone by now: its addresses are compared as numbers.
        const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(texts.addresses[i]) -
                                      reinterpret_cast<std::uintptr_t>(texts.addresses[0]);
        ok &= check(offset == i * entry_length, "text " + number + " lies in its own entry");
    }
    return ok ? 0 : 1;
}
