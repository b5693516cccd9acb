#pragma once
// Basic types shared by every engine module: the wide character of all engine text
// (UTF-16, two bytes on Windows), fixed wide strings and the engine's result code.

#include <cstdint>

typedef wchar_t wChar;

// Result code beside HRESULT: 0 is success, negative values are failures.
typedef int32_t QE_RESULT;
const QE_RESULT QE_OK   = 0;
const QE_RESULT QE_FAIL = -1;

// Fixed-capacity wide strings; the capacity counts the terminator.
template <int Size>
struct QEStringFixed {
    wChar Text[Size];                          // always terminated
    QEStringFixed() { Text[0] = 0; }
    static constexpr int Capacity() { return Size; }
    operator const wChar*() const { return Text; }
};
typedef QEStringFixed<64>  QEString64;
typedef QEStringFixed<256> QEString256;
