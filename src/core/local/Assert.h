// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Internal invariants only: input from the device or the user never reaches these.
#define QB_ASSERT(zExpression)                                                                     \
    ((zExpression) ? (void)0 : ::FailAssertion(__FILE__, __LINE__, #zExpression))

[[noreturn]] void FailAssertion(const char* zpFile, unsigned zLine, const char* zpExpression);
