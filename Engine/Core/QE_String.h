#pragma once
// Bounded wide-string helpers. Every writer takes the destination's capacity in
// characters (terminator included), cuts what does not fit and always terminates.
// Formatting follows the Windows printf rules: %s is a wide string, %S a narrow one,
// %I64u a 64-bit number. Paths use the backslash; an extension starts at the last point
// of the file name. Nothing here allocates.

#include "QE_Types.h"
#include <cstdarg>

// Formatting, copying and appending.
int  FormatString(wChar* buffer, int size, const wChar* format, ...);   // characters written; negative when cut
int  FormatStringV(wChar* buffer, int size, const wChar* format, va_list args);
int  FormatStringNarrow(char* buffer, int size, const char* format, ...);   // the same for 8-bit text
void copywchar(const wChar* source, int size, wChar* destination);   // source first, destination last; logs a cut
void catwchar(wChar* buffer, int size, const wChar* text);           // appends what fits; never logs
void CopyWideSubstring(const wChar* source, wChar* destination, int start, int count);   // destination holds count + 1
void InsertWchar(wChar* buffer, int size, const wChar* text, int index);   // the remainder is cut to fit

// The same for destinations that are arrays: the capacity is the array's own.
template <int N> void copywchar(const wChar* source, wChar (&destination)[N]) { copywchar(source, N, destination); }
template <int N> void catwchar(wChar (&buffer)[N], const wChar* text) { catwchar(buffer, N, text); }
template <int N> void InsertWchar(wChar (&buffer)[N], const wChar* text, int index) { InsertWchar(buffer, N, text, index); }
template <int N> int  FormatStringV(wChar (&buffer)[N], const wChar* format, va_list args) { return FormatStringV(buffer, N, format, args); }
template <int N, typename... Args> int FormatString(wChar (&buffer)[N], const wChar* format, Args... args)
{
    return FormatString(buffer, N, format, args...);
}
template <int N, typename... Args> int FormatStringNarrow(char (&buffer)[N], const char* format, Args... args)
{
    return FormatStringNarrow(buffer, N, format, args...);
}

// Comparison and search (case-sensitive unless stated).
bool CompareWchar(const wChar* a, const wChar* b);
bool CompareWcharN(const wChar* a, int n, const wChar* b);         // b has exactly n characters, a starts with b
bool CompareWcharNoCase(const wChar* a, const wChar* b);           // ignores the case of A to Z
bool ContainsWchar(const wChar* text, const wChar* part);
bool FileNameStartsWith(const wChar* path, const wChar* prefix);

// Path pieces, each written into a destination of the given size.
void MakePath(const wChar* fileName, const wChar* folder, wChar* destination, int size);   // folder\fileName
void GetFolderOfPath(const wChar* path, wChar* destination, int size);
void GetFileNameOfPath(const wChar* path, wChar* destination, int size);
void GetFileNameWithoutExtension(const wChar* path, wChar* destination, int size);
void RemoveExtension(const wChar* path, wChar* destination, int size);
void wcharCopyLocalPath(const wChar* path, wChar* destination, int size);   // from the project folder "Qdl2\" on

// The same for destinations that are arrays: the size is the array's.
template <int N> void MakePath(const wChar* fileName, const wChar* folder, wChar (&destination)[N]) { MakePath(fileName, folder, destination, N); }
template <int N> void GetFolderOfPath(const wChar* path, wChar (&destination)[N]) { GetFolderOfPath(path, destination, N); }
template <int N> void GetFileNameOfPath(const wChar* path, wChar (&destination)[N]) { GetFileNameOfPath(path, destination, N); }
template <int N> void GetFileNameWithoutExtension(const wChar* path, wChar (&destination)[N]) { GetFileNameWithoutExtension(path, destination, N); }
template <int N> void RemoveExtension(const wChar* path, wChar (&destination)[N]) { RemoveExtension(path, destination, N); }
template <int N> void wcharCopyLocalPath(const wChar* path, wChar (&destination)[N]) { wcharCopyLocalPath(path, destination, N); }

// Case.
void ToUpperWide(wChar* text);                 // in place: A to Z and the accented letters of the game's languages

// Numbers to text and back. Destinations without a size hold NUMBER_TEXT_CAPACITY characters.
const int NUMBER_TEXT_CAPACITY = 128;

// A number written as text, held by value: each call has its own result, so callers on
// different threads (or several results in one log line) never share a buffer.
struct QE_NumberText {
    wChar Text[NUMBER_TEXT_CAPACITY];
    const wChar* c_str() const { return Text; }
};

QE_NumberText dToCommaString(int number);      // 1,234,567
int          IntToAscii(int number, char* destination);   // 8-bit, at most 12 characters with the terminator
void         IntToWideString(int number, wChar* destination);
int          WideToInt(const wChar* text);     // the leading decimal number; 0 when there is none
void         SecondsToTimeString(float seconds, wChar* destination);   // 7:3 below a minute, 1:05 from one on
void         FloatToString(float value, wChar* destination);           // "%0.4f"
QE_NumberText FloatToTempString(float value);  // "%f", at most 19 characters
QE_NumberText FormatFloatFixed2(float value);  // "%0.2f"
inline QE_NumberText FormatFloatPlain(float value) { return FloatToTempString(value); }

// The components of "x, y, z" texts. StringToFloatComponents reads count components,
// the text after the last comma always going to the last component; StringToFloatPair
// splits at the last comma.
void StringToFloatComponents(const wChar* text, float* components, int count);
void StringToFloatPair(const wChar* text, float* components);
void FloatComponentsToString(const float* components, int count, wChar* destination);   // "%0.4f, %0.4f, ..."

// Vector forms; the vector types come from the maths module (any type with x, y, z, w).
struct qeFloat2;
struct qeFloat3;
struct qeFloat4;

template <typename V = qeFloat2> V StringToFloat2(const wChar* text)
{
    float c[2];
    StringToFloatPair(text, c);
    V v;
    v.x = c[0]; v.y = c[1];
    return v;
}

template <typename V = qeFloat3> V StringToFloat3(const wChar* text)
{
    float c[3];
    StringToFloatComponents(text, c, 3);
    V v;
    v.x = c[0]; v.y = c[1]; v.z = c[2];
    return v;
}

template <typename V = qeFloat4> V StringToFloat4(const wChar* text)
{
    float c[4];
    StringToFloatComponents(text, c, 4);
    V v;
    v.x = c[0]; v.y = c[1]; v.z = c[2]; v.w = c[3];
    return v;
}

template <typename V> void Float2ToString(const V& v, wChar* destination)
{
    const float c[2] = { v.x, v.y };
    FloatComponentsToString(c, 2, destination);
}

template <typename V> void Float3ToString(const V& v, wChar* destination)
{
    const float c[3] = { v.x, v.y, v.z };
    FloatComponentsToString(c, 3, destination);
}

template <typename V> void Float4ToString(const V& v, wChar* destination)
{
    const float c[4] = { v.x, v.y, v.z, v.w };
    FloatComponentsToString(c, 4, destination);
}

// The text as one token of the token reader: every blank (space, tab, line end) becomes
// an underscore. Answers whether anything was changed.
bool MakeSingleToken(const wChar* text, wChar* destination, int capacity);
