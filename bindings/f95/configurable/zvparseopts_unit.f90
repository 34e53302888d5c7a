! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! zvparseopts is compiled through this file.  The compilers record, for
! the messages of each input/output statement, the name of its source as
! they were given it, and the build gives them sources by absolute path: the
! library would carry the folder it was built in.  An included file is
! recorded by the name its include line gives.
include 'zvparseopts.f90'
