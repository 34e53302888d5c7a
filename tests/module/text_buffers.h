// The text buffers of the module zevrix_str, reached by the names under which
// the module library exports them, so that a test can compare the addresses
// that reached the core with the buffers and read the bytes left in them.
#ifndef ZEVRIX_TESTS_MODULE_TEXT_BUFFERS_H
#define ZEVRIX_TESTS_MODULE_TEXT_BUFFERS_H

#include <cstddef>
#include <string>

constexpr std::size_t text_buffer_length = 320;

extern "C" {
extern char module_string1[text_buffer_length] __asm__("__zevrix_str_MOD_string1");
extern char module_string2[text_buffer_length] __asm__("__zevrix_str_MOD_string2");
extern char module_string3[text_buffer_length] __asm__("__zevrix_str_MOD_string3");
extern char module_string4[text_buffer_length] __asm__("__zevrix_str_MOD_string4");
extern char module_string5[text_buffer_length] __asm__("__zevrix_str_MOD_string5");
extern char module_string6[text_buffer_length] __asm__("__zevrix_str_MOD_string6");
extern int module_s1[text_buffer_length / 4] __asm__("__zevrix_str_MOD_s1");
extern int module_s2[text_buffer_length / 4] __asm__("__zevrix_str_MOD_s2");
extern int module_s3[text_buffer_length / 4] __asm__("__zevrix_str_MOD_s3");
extern int module_s4[text_buffer_length / 4] __asm__("__zevrix_str_MOD_s4");
extern int module_s5[text_buffer_length / 4] __asm__("__zevrix_str_MOD_s5");
extern int module_s6[text_buffer_length / 4] __asm__("__zevrix_str_MOD_s6");
}

// Buffer k (1 to 6): its character variable and its integer variable.
inline char *character_variable(int k) {
    char *const variables[] = {module_string1, module_string2, module_string3,
                               module_string4, module_string5, module_string6};
    return variables[k - 1];
}
inline int *integer_variable(int k) {
    int *const variables[] = {module_s1, module_s2, module_s3, module_s4, module_s5, module_s6};
    return variables[k - 1];
}

// All 320 bytes of a buffer's variable, NULs included.
inline std::string bytes_of(const void *variable) {
    return std::string(static_cast<const char *>(variable), text_buffer_length);
}

#endif
