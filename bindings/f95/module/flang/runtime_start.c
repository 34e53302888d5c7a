/* SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
 * SPDX-License-Identifier: MIT
 *
 * LLVM Flang's run-time library is a static archive, so the module library
 * carries a copy of its own, beside the program's.  A program's copy learns
 * the command line when the program starts; this one learns it when the
 * library is loaded, from the arguments the C library hands each
 * initialiser of a shared library, so that zvparseopts, whose
 * get_command_argument the library's copy answers, sees the program's
 * arguments. */
#include <stdlib.h>
#include <string.h>

struct EnvironmentDefaultList;
void _FortranAProgramStart(int argc, const char *argv[], const char *envp[],
                           const struct EnvironmentDefaultList *defaults);

/* The run-time keeps the vector's address, and a program may rearrange its
 * own vector later (a C++ main whose option parser takes out what it read
 * leaves fewer entries than the count said, and a null among them): the
 * run-time gets a copy of the vector, made once and kept for the life of the
 * process.  Without memory for it, the library's copy sees no arguments. */
static void start_runtime(int argc, char **argv, char **envp)
{
    static const char *no_arguments[1];
    const char **arguments = malloc(((size_t)argc + 1) * sizeof *arguments);
    if (arguments == NULL) {
        argc = 0;
        arguments = no_arguments;
    } else {
        memcpy(arguments, argv, ((size_t)argc + 1) * sizeof *arguments);
    }
    _FortranAProgramStart(argc, arguments, (const char **)envp, 0);
}

__attribute__((section(".init_array"), used))
static void (*const start_runtime_when_loaded)(int, char **, char **) = start_runtime;
