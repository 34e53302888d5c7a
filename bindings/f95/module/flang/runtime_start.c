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
struct EnvironmentDefaultList;
void _FortranAProgramStart(int argc, const char *argv[], const char *envp[],
                           const struct EnvironmentDefaultList *defaults);

static void start_runtime(int argc, char **argv, char **envp)
{
    _FortranAProgramStart(argc, (const char **)argv, (const char **)envp, 0);
}

__attribute__((section(".init_array"), used))
static void (*const start_runtime_when_loaded)(int, char **, char **) = start_runtime;
