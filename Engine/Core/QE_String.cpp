#include "QE_String.h"
#include "QE_Log.h"
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <cstring>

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
    if (written < 0 || written > size - 1) {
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

int FormatStringNarrow(char* buffer, int size, const char* format, ...)
{
    if (!buffer || size <= 0) {
        return -1;
    }
    va_list args;
    va_start(args, format);
    int written = _vsnprintf(buffer, size - 1, format, args);
    va_end(args);
    buffer[size - 1] = 0;
    if (written < 0 || written > size - 1) {
        return -1;
    }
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

/*
================
CopyWideSubstring

A start beyond the end of the source gives an empty text instead of reading past it.
================
*/
void CopyWideSubstring(const wChar* source, wChar* destination, int start, int count)
{
    if (!destination) {
        return;
    }
    destination[0] = 0;
    if (!source || start < 0 || count <= 0 || (size_t)start > wcslen(source)) {
        return;
    }
    int i = 0;
    for (; i < count && source[start + i]; i++) {
        destination[i] = source[start + i];
    }
    destination[i] = 0;
}

/*
================
InsertWchar

The inserted text is written first; what no longer fits of the old remainder is
dropped. An index beyond the current text inserts at its end.
================
*/
void InsertWchar(wChar* buffer, int size, const wChar* text, int index)
{
    if (!buffer || !text || size < 1 || index < 0) {
        return;
    }
    const int room = size - 1;
    int length = (int)wcsnlen(buffer, size);
    if (length > room) {
        length = room;
    }
    if (index > length) {
        index = length;
    }
    int textLength = (int)wcslen(text);
    if (textLength > room - index) {
        textLength = room - index;
    }
    int kept = length - index;
    if (kept > room - index - textLength) {
        kept = room - index - textLength;
    }
    memmove(buffer + index + textLength, buffer + index, kept * sizeof(wChar));
    memcpy(buffer + index, text, textLength * sizeof(wChar));
    buffer[index + textLength + kept] = 0;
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

bool CompareWcharN(const wChar* a, int n, const wChar* b)
{
    if (!a || !b || n < 0 || wcslen(b) != (size_t)n) {
        return false;
    }
    return wcsncmp(a, b, n) == 0;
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

bool ContainsWchar(const wChar* text, const wChar* part)
{
    if (!text || !part) {
        return false;
    }
    return wcsstr(text, part) != nullptr;
}

bool FileNameStartsWith(const wChar* path, const wChar* prefix)
{
    if (!path || !prefix) {
        return false;
    }
    wChar name[256];
    GetFileNameWithoutExtension(path, name, 256);
    return wcsncmp(name, prefix, wcslen(prefix)) == 0;
}

// Copies length characters of source (or fewer when the destination is smaller) and terminates.
static void CopyPiece(const wChar* source, int length, wChar* destination, int size)
{
    if (!destination || size < 1) {
        return;
    }
    if (length > size - 1) {
        length = size - 1;
    }
    if (length < 0) {
        length = 0;
    }
    memmove(destination, source, length * sizeof(wChar));
    destination[length] = 0;
}

static int LastBackslash(const wChar* path)
{
    const wChar* found = wcsrchr(path, L'\\');
    return found ? (int)(found - path) : -1;
}

// The last point of the file name; a point inside a folder name is not an extension.
static int ExtensionPoint(const wChar* path)
{
    const wChar* found = wcsrchr(path, L'.');
    if (!found) {
        return -1;
    }
    int point = (int)(found - path);
    return point > LastBackslash(path) ? point : -1;
}

void MakePath(const wChar* fileName, const wChar* folder, wChar* destination, int size)
{
    if (!destination || size < 1) {
        return;
    }
    destination[0] = 0;
    catwchar(destination, size, folder);
    catwchar(destination, size, L"\\");
    catwchar(destination, size, fileName);
}

void GetFolderOfPath(const wChar* path, wChar* destination, int size)
{
    int slash = LastBackslash(path);
    CopyPiece(path, slash >= 0 ? slash : (int)wcslen(path), destination, size);
}

void GetFileNameOfPath(const wChar* path, wChar* destination, int size)
{
    int slash = LastBackslash(path);
    CopyPiece(path + slash + 1, (int)wcslen(path + slash + 1), destination, size);
}

void GetFileNameWithoutExtension(const wChar* path, wChar* destination, int size)
{
    int slash = LastBackslash(path);
    int point = ExtensionPoint(path);
    int end = point >= 0 ? point : (int)wcslen(path);
    CopyPiece(path + slash + 1, end - slash - 1, destination, size);
}

void RemoveExtension(const wChar* path, wChar* destination, int size)
{
    int point = ExtensionPoint(path);
    CopyPiece(path, point >= 0 ? point : (int)wcslen(path), destination, size);
}

/*
================
wcharCopyLocalPath

Material files store their shader and texture names from the project folder on, so that
they do not depend on where a developer keeps the project.
================
*/
void wcharCopyLocalPath(const wChar* path, wChar* destination, int size)
{
    if (!path || !destination || size < 1) {
        return;
    }
    const wChar* local = wcsstr(path, L"Qdl2\\");
    const wChar* from = local ? local : path;
    CopyPiece(from, (int)wcslen(from), destination, size);
    LogMessage(L"wcharCopyLocalPath <%s> <%s>", path, destination);
}

/*
================
ToUpperWide

The runtime's single-byte rule covers only a to z; the accented capitals that the game's
texts need are mapped here one by one. Other characters above 127 stay as they are.
================
*/
void ToUpperWide(wChar* text)
{
    static const wChar Pairs[][2] = {
        { 226, 194 }, { 233, 201 }, { 243, 211 }, { 261, 260 }, { 263, 262 },
        { 281, 280 }, { 322, 321 }, { 324, 323 }, { 347, 346 }, { 380, 379 },
    };
    if (!text) {
        return;
    }
    for (; *text; text++) {
        wChar c = *text;
        if (c >= L'a' && c <= L'z') {
            *text = (wChar)(c - L'a' + L'A');
            continue;
        }
        for (const auto& pair : Pairs) {
            if (c == pair[0]) {
                *text = pair[1];
                break;
            }
        }
    }
}

// Writes the digits of text with a comma between groups of three, counted from the right.
static void GroupThousands(const wChar* digits, wChar* destination, int size)
{
    const int length = (int)wcsnlen(digits, 127);
    int out = 0;
    for (int i = 0; i < length && out < size - 1; i++) {
        destination[out++] = digits[i];
        const int left = length - 1 - i;
        if (left > 0 && left % 3 == 0 && out < size - 1) {
            destination[out++] = L',';
        }
    }
    destination[out] = 0;
}

/*
================
dToCommaString

Numbers from -999 to -1 need no grouping and are written as they are.
================
*/
QE_NumberText dToCommaString(int number)
{
    QE_NumberText text;
    wChar* result = text.Text;
    if (number >= -999 && number <= -1) {
        FormatString(result, 128, L"%d", number);
        return text;
    }
    const bool negative = number < 0;
    const long long magnitude = negative ? -(long long)number : (long long)number;
    wChar digits[128];
    FormatString(digits, L"%I64d", magnitude);
    if (digits[0] == 0) {
        LogMessage(L"Error! dToCommaString");
        copywchar(L"0", 128, result);
        return text;
    }
    wChar grouped[128];
    GroupThousands(digits, grouped, 128);
    FormatString(result, 128, negative ? L"-%s" : L"%s", grouped);
    return text;
}

int IntToAscii(int number, char* destination)
{
    char digits[12];
    unsigned int magnitude = number < 0 ? 0u - (unsigned int)number : (unsigned int)number;
    int count = 0;
    do {
        digits[count++] = (char)('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    int length = 0;
    if (number < 0) {
        destination[length++] = '-';
    }
    while (count) {
        destination[length++] = digits[--count];
    }
    destination[length] = 0;
    return length;
}

void IntToWideString(int number, wChar* destination)
{
    FormatString(destination, NUMBER_TEXT_CAPACITY, L"%d", number);
}

int WideToInt(const wChar* text)
{
    if (!text) {
        return 0;
    }
    while (*text == L' ' || *text == L'\t' || *text == L'\n' || *text == L'\r') {
        text++;
    }
    bool negative = false;
    if (*text == L'-' || *text == L'+') {
        negative = *text == L'-';
        text++;
    }
    long long value = 0;
    for (; *text >= L'0' && *text <= L'9'; text++) {
        if (value <= 2147483648LL) {
            value = value * 10 + (*text - L'0');
        }
    }
    if (negative) {
        value = -value;
    }
    // Out-of-range numbers stop at the int limits instead of wrapping.
    if (value > 2147483647LL) {
        return 2147483647;
    }
    if (value < -2147483648LL) {
        return (int)-2147483647 - 1;
    }
    return (int)value;
}

void SecondsToTimeString(float seconds, wChar* destination)
{
    const int whole = (int)seconds;
    if (whole < 60) {
        const int tenths = (int)(seconds * 10.0f) - 10 * whole;
        FormatString(destination, NUMBER_TEXT_CAPACITY, L"%d:%d", whole, tenths);
        return;
    }
    const int minutes = whole / 60;
    const int rest = whole % 60;
    FormatString(destination, NUMBER_TEXT_CAPACITY, rest < 10 ? L"%d:0%d" : L"%d:%d", minutes, rest);
}

void FloatToString(float value, wChar* destination)
{
    FormatString(destination, NUMBER_TEXT_CAPACITY, L"%0.4f", (double)value);
}

QE_NumberText FloatToTempString(float value)
{
    QE_NumberText text;
    FormatString(text.Text, 20, L"%f", (double)value);
    return text;
}

QE_NumberText FormatFloatFixed2(float value)
{
    QE_NumberText text;
    FormatString(text.Text, NUMBER_TEXT_CAPACITY, L"%0.2f", (double)value);
    return text;
}

void FloatComponentsToString(const float* components, int count, wChar* destination)
{
    destination[0] = 0;
    for (int i = 0; i < count; i++) {
        wChar part[64];
        FormatString(part, i ? L", %0.4f" : L"%0.4f", (double)components[i]);
        catwchar(destination, NUMBER_TEXT_CAPACITY, part);
    }
}

// Reads a decimal number from the characters [begin, end), cut to 127 characters; empty reads 0.
static float ReadFloatPiece(const wChar* begin, const wChar* end)
{
    wChar piece[128];
    CopyPiece(begin, (int)(end - begin), piece, 128);
    return (float)wcstod(piece, nullptr);
}

/*
================
StringToFloatComponents

Each comma ends one component; a text with fewer commas than components gives its last
piece to the last component, so "1, 2" read as three components is (1, 0, 2).
================
*/
void StringToFloatComponents(const wChar* text, float* components, int count)
{
    for (int i = 0; i < count; i++) {
        components[i] = 0.0f;
    }
    if (!text || count < 1 || !wcschr(text, L',')) {
        return;
    }
    const wChar* pieceStart = text;
    int commas = 0;
    for (const wChar* p = text; *p; p++) {
        if (*p != L',') {
            continue;
        }
        components[commas] = ReadFloatPiece(pieceStart, p);
        pieceStart = p + 1;
        if (++commas == count) {
            return;                            // a comma after the last component: the rest is ignored
        }
    }
    components[count - 1] = ReadFloatPiece(pieceStart, pieceStart + wcslen(pieceStart));
}

void StringToFloatPair(const wChar* text, float* components)
{
    components[0] = 0.0f;
    components[1] = 0.0f;
    const wChar* comma = text ? wcsrchr(text, L',') : nullptr;
    if (!comma) {
        return;
    }
    components[0] = ReadFloatPiece(text, comma);
    components[1] = ReadFloatPiece(comma + 1, comma + 1 + wcslen(comma + 1));
}

bool MakeSingleToken(const wChar* text, wChar* destination, int capacity)
{
    if (!destination || capacity <= 0) {
        return false;
    }
    destination[0] = 0;
    if (!text) {
        return false;
    }
    bool changed = false;
    int i = 0;
    for (; text[i] && i < capacity - 1; i++) {
        const wChar c = text[i];
        const bool blank = c == L' ' || c == L'\t' || c == L'\r' || c == L'\n';
        destination[i] = blank ? L'_' : c;
        changed = changed || blank;
    }
    destination[i] = 0;
    return changed;
}
