// The shared token reader of the text formats (see QE_TokenReader.h).

#include "QE_TokenReader.h"
#include "QE_Log.h"

#include <charconv>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <cwchar>

QE_TokenReader::QE_TokenReader()
    : Source(nullptr), OwnsSource(false), AtEnd(true), Pending(false), UnclosedBlock(false)
{
    Current[0] = 0;
}

// Delegating first gives the fields defined values, which Attach needs because its call to Close
// reads OwnsSource and Source.
QE_TokenReader::QE_TokenReader(QE_FileIO* file)
    : QE_TokenReader()
{
    Attach(file);
}

QE_TokenReader::~QE_TokenReader()
{
    Close();
}

bool QE_TokenReader::Open(const wChar* path, const wChar* mode)
{
    // The old file goes first, so a failed open leaves the reader empty instead of still on the
    // previous file.
    Close();
    QE_FileIO* file = new QE_FileIO();
    if (file->OpenFile(path, mode) != 0) {
        delete file;
        return false;
    }
    Attach(file);
    // Set after Attach, whose call to Close resets it to false; the other way round the file would
    // never be deleted.
    OwnsSource = true;
    return true;
}

// The opened file must not be one this reader already owns, since the Close at the start would
// delete it. When it cannot be reread it is closed even if not owned, but then the object itself
// stays with the caller.
bool QE_TokenReader::OpenAsText(QE_FileIO* opened, bool owned, const wChar* path, const wChar* mode)
{
    Close();
    if (opened && opened->IsOpen() && opened->ReadAgainAsText(mode)) {
        Attach(opened);
        OwnsSource = owned;
        return true;
    }
    if (opened) {
        opened->CloseFile();
        if (owned) {
            delete opened;
        }
    }
    return Open(path, mode);
}

void QE_TokenReader::Attach(QE_FileIO* file)
{
    Close();
    Source = file;
    AtEnd = (file == nullptr);
}

void QE_TokenReader::Close()
{
    if (OwnsSource && Source) {
        Source->CloseFile();
        delete Source;
    }
    Source = nullptr;
    OwnsSource = false;
    AtEnd = true;
    Pending = false;
    UnclosedBlock = false;
    Current[0] = 0;
}

const wChar* QE_TokenReader::Path() const
{
    return Source ? Source->GetPath() : L"";
}

/*
=================
ReadRaw

One whitespace-separated token, whatever it is. The file layer already bounds a token
to FILEIO_TOKEN_LENGTH characters.
=================
*/
bool QE_TokenReader::ReadRaw()
{
    Current[0] = 0;
    if (!Source || AtEnd) {
        AtEnd = true;
        return false;
    }
    // A failed scan and an empty token both count as the end, and AtEnd then stays set until
    // another file is attached.
    if (!Source->ioScanFile(L"%s", Current) || Current[0] == 0) {
        Current[0] = 0;
        AtEnd = true;
        return false;
    }
    CurrentLine = Source->LineNumber();
    return true;
}

/*
=================
Next

A comment is a run of tokens from "/*" to "*\/"; it may stand anywhere a token may.
A comment that never closes is reported and ends the data.
=================
*/
bool QE_TokenReader::Next()
{
    // Current still holds the token that was put back, so nothing is read from the file and
    // TokenLine stays right.
    if (Pending) {
        Pending = false;
        return !AtEnd;
    }
    while (ReadRaw()) {
        if (wcscmp(Current, L"/*") != 0) {
            return true;
        }
        bool closed = false;
        while (ReadRaw()) {
            if (wcscmp(Current, L"*/") == 0) {
                closed = true;
                break;
            }
        }
        if (!closed) {
            LogMessage(L"Error! comment not closed at the end of <%s>", Path());
            return false;
        }
    }
    return false;
}

// There is room for one token only, so a second call before Next changes nothing. At the end of
// the data there is no token to give back, and the call is ignored.
void QE_TokenReader::Unread()
{
    if (!AtEnd) {
        Pending = true;
    }
}

bool QE_TokenReader::Is(const wChar* word) const
{
    return word && wcscmp(Current, word) == 0;
}

bool QE_TokenReader::IsKey() const
{
    size_t n = wcslen(Current);
    return n > 0 && Current[n - 1] == L':';
}

// Values -----------------------------------------------------------------------------

bool QE_TokenReader::ReadInt(int32_t* value)
{
    if (!Next()) {
        return false;
    }
    wChar* end = nullptr;
    errno = 0;
    long long number = wcstoll(Current, &end, 10);
    // The whole token must be used up: "12px" stops at the "p", is put back and fails.
    if (end == Current || *end != 0) {
        Unread();
        return false;
    }
    // Out-of-range numbers are clamped, not refused: 3000000000 becomes 2147483647. Numbers too
    // long even for long long arrive here already limited by wcstoll, so they clamp the same way.
    if (number > INT_MAX) {
        number = INT_MAX;
    } else if (number < INT_MIN) {
        number = INT_MIN;
    }
    *value = (int32_t)number;
    return true;
}

bool QE_TokenReader::ReadUInt(uint32_t* value)
{
    if (!Next()) {
        return false;
    }
    wChar* end = nullptr;
    unsigned long long number = wcstoull(Current, &end, 10);
    // wcstoull accepts a minus sign and wraps the value, so "-1" would come out as the largest
    // number; the sign is therefore refused here.
    if (end == Current || *end != 0 || Current[0] == L'-') {
        Unread();
        return false;
    }
    *value = number > UINT_MAX ? UINT_MAX : (uint32_t)number;
    return true;
}

bool QE_TokenReader::ReadUInt64(uint64_t* value)
{
    if (!Next()) {
        return false;
    }
    wChar* end = nullptr;
    // wcstoull sets errno on overflow but does not clear it on success, so an older ERANGE would
    // make a good number fail. Unlike the 32-bit readers, this one has no wider type to clamp from
    // and refuses a value that does not fit.
    errno = 0;
    unsigned long long number = wcstoull(Current, &end, 10);
    if (end == Current || *end != 0 || Current[0] == L'-' || errno == ERANGE) {
        Unread();
        return false;
    }
    *value = (uint64_t)number;
    return true;
}

namespace {

const int PLAIN_FLOAT_CAPACITY = 64;           // characters of a token the quick path takes

/*
================
ParsePlainFloat

The quick path of a float token: a whole token of the plain decimal form
[+-]digits[.digits][(e|E)[+-]digits], with a digit before or after the point, read by the
library's exact conversion, which gives the nearest float as the runtime's wcstof does.
False for any other token (hexadecimal, infinity, nan, a value out of the float's range,
anything with a stray character), which is left to wcstof.
================
*/
bool ParsePlainFloat(const wChar* token, float* value)
{
    char narrow[PLAIN_FLOAT_CAPACITY];
    int  length = 0;
    int  at = token[0] == L'+' ? 1 : 0;      // the exact conversion takes no plus sign
    int  digits = 0;
    auto take = [&](wChar c) {
        // The last element is kept free, so at most 63 characters fit; a longer token makes the
        // quick path fail and goes to wcstof.
        if (length >= PLAIN_FLOAT_CAPACITY - 1) {
            return false;
        }
        narrow[length++] = (char)c;
        return true;
    };
    // Returns -1 when the buffer is full, which differs from 0 for no digits: one side of the
    // point may be empty, as in "5." or ".5".
    auto takeDigits = [&]() {
        int count = 0;
        while (token[at] >= L'0' && token[at] <= L'9') {
            if (!take(token[at++])) {
                return -1;
            }
            count++;
        }
        return count;
    };
    if (token[at] == L'-' && !take(token[at++])) {
        return false;
    }
    int count = takeDigits();
    if (count < 0) {
        return false;
    }
    digits += count;
    if (token[at] == L'.') {
        if (!take(token[at++]) || (count = takeDigits()) < 0) {
            return false;
        }
        digits += count;
    }
    if (digits == 0) {
        return false;
    }
    if (token[at] == L'e' || token[at] == L'E') {
        if (!take(token[at++])) {
            return false;
        }
        if ((token[at] == L'+' || token[at] == L'-') && !take(token[at++])) {
            return false;
        }
        // An exponent needs a digit. For "1e" the quick path gives up, wcstof stops at the "e",
        // and ReadFloat puts the token back.
        if ((count = takeDigits()) <= 0) {
            return false;
        }
    }
    if (token[at] != 0) {
        return false;
    }
    float number = 0.0f;
    const std::from_chars_result result = std::from_chars(narrow, narrow + length, number);
    // A value outside the float's range, such as "1e50", gives an error here and is left to
    // wcstof, which returns infinity for it; ReadFloat accepts that result.
    if (result.ec != std::errc() || result.ptr != narrow + length) {
        return false;
    }
    *value = number;
    return true;
}

} // namespace

bool QE_TokenReader::ReadFloat(float* value)
{
    if (!Next()) {
        return false;
    }
    if (ParsePlainFloat(Current, value)) {
        return true;
    }
    wChar* end = nullptr;
    float number = wcstof(Current, &end);
    if (end == Current || *end != 0) {
        Unread();
        return false;
    }
    *value = number;
    return true;
}

// Stops at the first failure but keeps what was read: with a count of 3, "1 2 Key:" fills two
// values, leaves "Key:" to be read next and returns false.
bool QE_TokenReader::ReadFloats(float* values, int count)
{
    for (int i = 0; i < count; i++) {
        if (!ReadFloat(&values[i])) {
            return false;
        }
    }
    return true;
}

bool QE_TokenReader::ReadBool(uint8_t* value)
{
    int32_t number = 0;
    if (!ReadInt(&number)) {
        return false;
    }
    *value = number != 0 ? 1 : 0;
    return true;
}

bool QE_TokenReader::ReadString(wChar* destination, int capacity)
{
    // The arguments are tested before Next, so a call without a usable buffer takes no token.
    if (!destination || capacity <= 0 || !Next()) {
        return false;
    }
    int length = (int)wcslen(Current);
    if (length >= capacity) {
        LogMessage(L"Warning! text longer than %d characters, cut <%s> <%s>", capacity - 1, Current, Path());
        // One element is needed for the terminator: with a capacity of 8, a token of 10 characters
        // keeps its first 7.
        length = capacity - 1;
    }
    memcpy(destination, Current, (size_t)length * sizeof(wChar));
    destination[length] = 0;
    return true;
}

bool QE_TokenReader::ReadPath(wChar* destination, int capacity)
{
    if (!Next()) {
        return false;
    }
    if (!IsSafeDataPath(Current)) {
        LogMessage(L"Error! path leaves the data tree <%s> in file <%s>", Current, Path());
        // The refused token is not put back, so the caller's loop goes on with the token after it
        // and does not take the path for a key.
        return false;
    }
    // ReadString fetches its own token, so the one just checked has to be given back to it first.
    Unread();
    return ReadString(destination, capacity);
}

// Blocks -----------------------------------------------------------------------------

bool QE_TokenReader::EnterBlock()
{
    if (!Next()) {
        return false;
    }
    if (Is(L"{")) {
        return true;
    }
    // Put back so that the caller can still read the token as a value or key.
    Unread();
    return false;
}

// The "}" is consumed, and EndedInsideBlock tells it from the end of the data. A nested block must
// be read to its own end or skipped by the caller, or its "}" would end the outer loop too early.
bool QE_TokenReader::NextInBlock()
{
    if (!Next()) {
        // Every enclosing loop meets the same end of data; the flag keeps three nested blocks from
        // logging three times.
        if (!UnclosedBlock) {
            UnclosedBlock = true;
            LogMessage(L"Error! block not closed at the end of <%s>", Path());
        }
        return false;
    }
    return !Is(L"}");
}

void QE_TokenReader::SkipBlock()
{
    // Starts at 1 because the caller has already read the opening brace. For "a { b } }" the depth
    // goes 1, 2, 1, 0 and the token after the last brace is read next.
    int depth = 1;
    while (depth > 0 && Next()) {
        if (Is(L"{")) {
            depth++;
        } else if (Is(L"}")) {
            depth--;
        }
    }
    if (depth > 0 && !UnclosedBlock) {
        UnclosedBlock = true;
        LogMessage(L"Error! block not closed at the end of <%s>", Path());
    }
}

// Field tables -----------------------------------------------------------------------

bool QE_TokenReader::ReadField(const QE_Field* fields, int count, void* record)
{
    for (int i = 0; i < count; i++) {
        const QE_Field& field = fields[i];
        if (!Is(field.Key)) {
            continue;
        }
        // The offset is only valid for the type named in the field table, so record must point to
        // an object of that type.
        uint8_t* at = static_cast<uint8_t*>(record) + field.Offset;
        bool ok = true;
        switch (field.Kind) {
        case QE_FieldKind::Int32:
            for (int k = 0; k < field.Count && ok; k++) {
                ok = ReadInt(reinterpret_cast<int32_t*>(at) + k);
            }
            break;
        case QE_FieldKind::UInt32:
            for (int k = 0; k < field.Count && ok; k++) {
                ok = ReadUInt(reinterpret_cast<uint32_t*>(at) + k);
            }
            break;
        case QE_FieldKind::Float:
            ok = ReadFloats(reinterpret_cast<float*>(at), field.Count);
            break;
        case QE_FieldKind::Bool:
            for (int k = 0; k < field.Count && ok; k++) {
                ok = ReadBool(at + k);
            }
            break;
        case QE_FieldKind::Byte:
            for (int k = 0; k < field.Count && ok; k++) {
                int32_t number = 0;
                ok = ReadInt(&number);
                if (ok) {
                    // Clamped before the cast, which would otherwise wrap: 300 gives 255 and -5
                    // gives 0.
                    at[k] = (uint8_t)(number < 0 ? 0 : number > 255 ? 255 : number);
                }
            }
            break;
        case QE_FieldKind::String:
            ok = ReadString(reinterpret_cast<wChar*>(at), field.Count);
            break;
        case QE_FieldKind::Path:
            ok = ReadPath(reinterpret_cast<wChar*>(at), field.Count);
            break;
        }
        // When the values are cut short by the end of the data, no message is logged here.
        if (!ok && !AtEnd) {
            LogMessage(L"Error! wrong value for <%s> in file <%s>", field.Key, Path());
        }
        // True even after a bad value, because the key itself was known and the caller should not
        // report it as unknown. A number token that failed is still pending and comes back from
        // the next Next.
        return true;
    }
    return false;
}

// Prints the current token, so call it before reading on.
void QE_TokenReader::LogUnknown(const wChar* who) const
{
    LogMessage(L"Error! %s wrong command <%s> in file <%s>", who, Current, Path());
}
