#include "QE_String.h"
#include "QE_Log.h"
#include <cstdio>
#include <cwchar>

/*
================
FormatStringV

The Windows C runtime's own formatter is used because MinGW's C++ headers force the
ISO rules on swprintf, where %s would read a narrow string.
================
*/
int FormatStringV(wChar* buffer, int size, const wChar* format, va_list args)
{
    if (!buffer || size <= 0) {
        return -1;
    }
    int written = _vsnwprintf(buffer, size - 1, format, args);
    buffer[size - 1] = 0;
    if (written < 0 || written >= size - 1) {
        if (written == size - 1) {
            return written;   // fitted exactly; the terminator sits in the last slot
        }
        return -1;
    }
    return written;
}

int FormatString(wChar* buffer, int size, const wChar* format, ...)
{
    va_list args;
    va_start(args, format);
    int written = FormatStringV(buffer, size, format, args);
    va_end(args);
    return written;
}

void copywchar(const wChar* source, int size, wChar* destination)
{
    if (!destination || size < 1) {
        return;
    }
    if (!source) {
        destination[0] = 0;
        return;
    }
    int i = 0;
    for (; i < size - 1 && source[i]; i++) {
        destination[i] = source[i];
    }
    destination[i] = 0;
    if (source[i] != 0) {
        LogMessage(L"Error, void copywchar(), Str1Source larger than destination<%s>", destination);
    }
}

void catwchar(wChar* buffer, int size, const wChar* text)
{
    if (!buffer || !text || size < 1) {
        return;
    }
    int length = (int)wcsnlen(buffer, size);
    if (length >= size - 1) {
        return;
    }
    while (*text && length < size - 1) {
        buffer[length++] = *text++;
    }
    buffer[length] = 0;
}

bool CompareWchar(const wChar* a, const wChar* b)
{
    if (!a || !b) {
        return false;
    }
    size_t length = wcslen(a);
    if (length != wcslen(b)) {
        return false;
    }
    // From the last character to the first: paths that differ, differ at the end.
    for (size_t i = length; i > 0; i--) {
        if (a[i - 1] != b[i - 1]) {
            return false;
        }
    }
    return true;
}

static wChar LowerAsciiLetter(wChar c)
{
    return (c >= L'A' && c <= L'Z') ? (wChar)(c - L'A' + L'a') : c;
}

bool CompareWcharNoCase(const wChar* a, const wChar* b)
{
    if (!a || !b) {
        return false;
    }
    for (; *a && *b; a++, b++) {
        if (LowerAsciiLetter(*a) != LowerAsciiLetter(*b)) {
            return false;
        }
    }
    return *a == *b;
}
