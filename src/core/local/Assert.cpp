// SPDX-License-Identifier: GPL-3.0-or-later
#include "local/Assert.h"

#include <cstdio>
#include <cstdlib>

// Prints the failed expression and its place to stderr, then aborts, so callers never get control
// back.
void FailAssertion(const char* zpFile, unsigned zLine, const char* zpExpression)
{
    std::fprintf(stderr, "%s:%u: failed assertion `%s'\n", zpFile, zLine, zpExpression);
    std::fflush(stderr);
    std::abort();
}
