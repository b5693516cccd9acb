#pragma once
// Bounded wide-string helpers. Every writer takes the destination's capacity in
// characters (terminator included), cuts what does not fit and always terminates.
// Formatting follows the Windows printf rules: %s is a wide string, %S a narrow one,
// %I64u a 64-bit number.

#include "QE_Types.h"
#include <cstdarg>

int  FormatString(wChar* buffer, int size, const wChar* format, ...);
int  FormatStringV(wChar* buffer, int size, const wChar* format, va_list args);
void copywchar(const wChar* source, int size, wChar* destination);   // source first, destination last
void catwchar(wChar* buffer, int size, const wChar* text);
bool CompareWchar(const wChar* a, const wChar* b);
bool CompareWcharNoCase(const wChar* a, const wChar* b);
