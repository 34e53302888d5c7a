// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
#include "text_buffers.h"

extern "C" {
// text_buffer_drivers.f90: calls receive_text_buffer once for each buffer.
void hand_over_text_buffers();
void receive_text_buffer(int k, char *string, int *s);
}

namespace {

constexpr int buffer_count = 9;
char *character_variables[buffer_count];
int *integer_variables[buffer_count];

void take_text_buffers() {
    if (integer_variables[0] == nullptr) hand_over_text_buffers();
}

}  // namespace

void receive_text_buffer(int k, char *string, int *s) {
    character_variables[k - 1] = string;
    integer_variables[k - 1] = s;
}

char *character_variable(int k) {
    take_text_buffers();
    return character_variables[k - 1];
}

int *integer_variable(int k) {
    take_text_buffers();
    return integer_variables[k - 1];
}
