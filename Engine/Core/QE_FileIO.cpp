#include "QE_FileIO.h"
#include "QE_FilePackage.h"
#include "QE_ModList.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <cwchar>
#include <cwctype>

// The Windows C runtime's own wide scanner: "%s" is a wide token there, as in every
// format the engine's readers pass (MinGW's default scanner follows the ISO rules).
extern "C" int __cdecl __ms_fwscanf(FILE* file, const wchar_t* format, ...);

const int OVERRIDE_JOIN_CAPACITY = 1024;       // a mod or DLC folder joined with a data path

// Per-thread switches of FileLookupScope: set, they hide that place from this thread.
static thread_local uint8_t ThreadOverrideOff = 0;
static thread_local uint8_t ThreadPackagesOff = 0;

FileLookupScope::FileLookupScope(bool modOverride, bool packages)
    : PreviousOverrideOff(ThreadOverrideOff)
    , PreviousPackagesOff(ThreadPackagesOff)
{
    if (!modOverride) {
        ThreadOverrideOff = 1;
    }
    if (!packages) {
        ThreadPackagesOff = 1;
    }
}

FileLookupScope::~FileLookupScope()
{
    ThreadOverrideOff = PreviousOverrideOff;
    ThreadPackagesOff = PreviousPackagesOff;
}

bool IsModOverrideOn()
{
    return QEngine && QEngine->UseModOverride && !ThreadOverrideOff;
}

bool IsPackageLookupOn()
{
    return (!QEngine || QEngine->UsePackages) && !ThreadPackagesOff;
}

/*
================
ForEachOverrideFolder

Offers the folder of every active mod (in load order, skipping incompatible ones) and
then of every active DLC (in list order) to visit, until visit answers true. Nothing
is offered while the root's override flag is off.
================
*/
// Which mods and DLCs serve files: the one rule for look-ups and for add-ons.
static bool IsServingMod(const ModInfo& mod)
{
    return !mod.Incompatible;
}

static bool IsServingDlc(const DlcInfo* dlc)
{
    return dlc && dlc->Active != 0;
}

template <typename Visit>
static bool ForEachOverrideFolder(Visit visit)
{
    if (!IsModOverrideOn()) {
        return false;
    }
    for (int32_t i = 0; i < QEngine->ActiveModCount && QEngine->ActiveModList; i++) {
        const ModInfo& mod = QEngine->ActiveModList[i];
        if (IsServingMod(mod) && visit(mod.Folder)) {
            return true;
        }
    }
    for (uint32_t i = 0; i < QEngine->DlcList.ElementNum(); i++) {
        const DlcInfo* dlc = QEngine->DlcList[i];
        if (IsServingDlc(dlc) && visit(dlc->Path)) {
            return true;
        }
    }
    return false;
}

void CollectAddOnFolders(std::vector<const wChar*>& folders, bool includeDlcs)
{
    folders.clear();
    if (!QEngine) {
        return;
    }
    for (uint32_t i = 0; includeDlcs && i < QEngine->DlcList.ElementNum(); i++) {
        const DlcInfo* dlc = QEngine->DlcList[i];
        if (IsServingDlc(dlc)) {
            folders.push_back(dlc->Path);
        }
    }
    for (int32_t i = 0; i < QEngine->ActiveModCount && QEngine->ActiveModList; i++) {
        const ModInfo& mod = QEngine->ActiveModList[i];
        if (IsServingMod(mod)) {
            folders.push_back(mod.Folder);
        }
    }
}

static bool JoinFolderPath(const wChar* folder, const wChar* path, wChar* joined)
{
    return FormatString(joined, OVERRIDE_JOIN_CAPACITY, L"%s\\%s", folder, path) >= 0;
}

static bool IsWriteMode(const wChar* mode)
{
    return !mode || mode[0] != L'r' || mode[1] == L'+';
}

QE_FileIO::QE_FileIO()
    : File(nullptr)
    , EndOfFile(0)
    , NoTextReported(0)
    , Packaged(0)
    , Reserved{ 0, 0 }
    , Stream(nullptr)
{
    Line[0] = 0;
    Key[0] = 0;
    Path[0] = 0;
}

QE_FileIO::~QE_FileIO()
{
    if (IsOpen()) {
        LogMessage(L"Error! Destructor QE_FileIO <%s>", Path);
        CloseFile();
    }
}

/*
================
QE_FileIO::OpenFile

Looks in the active mod folders, then the active DLC folders, then the data packages,
then opens the plain path. Write modes ("w", "a", "r+", ...) never go through the mod
and DLC folders: a save or a profile must not land inside a mod.
================
*/
int QE_FileIO::OpenFile(const wChar* path, const wChar* mode)
{
    CloseFile();
    Packaged = 0;
    EndOfFile = 0;
    NoTextReported = 0;
    WriteFailed = 0;
    NarrowText = 0;
    LinesPassed = 0;
    copywchar(path, FILEIO_TEXT_CAPACITY, Path);
    if (!path || !mode) {
        LogOpenError(mode ? mode : L"", EINVAL);
        return 1;
    }

    const bool writing = IsWriteMode(mode);
    if (!writing && OpenThroughOverrides(mode)) {
        return 0;
    }
    if (IsPackageLookupOn() && !writing) {
        Stream = OpenPackagedFile(GetFilePackageList(), path);
        if (Stream) {
            Packaged = 1;
            return 0;
        }
    }
    if (OpenPlainFile(path, mode)) {
        return 0;
    }
    LogOpenError(mode, errno);
    return 1;
}

int QE_FileIO::OpenStream(QE_PackageStream* stream, const wChar* path)
{
    CloseFile();
    EndOfFile = 0;
    NoTextReported = 0;
    WriteFailed = 0;
    LinesPassed = 0;
    copywchar(path ? path : L"", FILEIO_TEXT_CAPACITY, Path);
    if (!stream) {
        return 1;
    }
    Stream = stream;
    Packaged = 1;
    return 0;
}

static std::atomic<int64_t> PlainFileOpens{ 0 };

int64_t GetPlainFileOpenCount()
{
    return PlainFileOpens.load();
}

// The mode names the encoding "UNICODE" (the runtime reads its name in any case).
static bool IsUnicodeEncoding(const wChar* mode)
{
    const wChar* encoding = wcsstr(mode, L"ccs=");
    return encoding && _wcsnicmp(encoding + 4, L"UNICODE", 7) == 0 && (encoding[11] == 0 || encoding[11] == L',');
}

bool QE_FileIO::OpenPlainFile(const wChar* path, const wChar* mode)
{
    errno = 0;
    PlainFileOpens++;
    File = _wfopen(path, mode);
    ReadOnly = !IsWriteMode(mode) && !wcschr(mode, L'+') ? 1 : 0;
    PlainLength = -1;
    EndOfFile = 0;
    NoTextReported = 0;
    // A text file written without an encoding takes one byte a character: the C library
    // cuts a line short at a character it cannot convert and reports nothing.
    NarrowText = IsWriteMode(mode) && !wcschr(mode, L'b') && !wcsstr(mode, L"ccs=") ? 1 : 0;
    WideText = wcsstr(mode, L"ccs=") ? 1 : 0;
    NarrowRead = !WideText && !wcschr(mode, L'b') ? 1 : 0;
    // A file written only, in the binary mode, takes its writes in a buffer of 64 KB: the
    // runtime's own of 4 KB hands the system a write for every 4 KB of a save.
    BinaryWriteOnly = File && mode[0] == L'w' && !wcschr(mode, L'+') && wcschr(mode, L'b') && !WideText ? 1 : 0;
    if (BinaryWriteOnly) {
        setvbuf(File, nullptr, _IOFBF, FILEIO_WRITE_BUFFER);
    }
    // The runtime reads UTF-16 when the open passed the mark FF FE; without a mark it
    // reads another encoding, and a UTF-8 mark is three bytes long.
    const int64_t start = File && WideText && ReadOnly ? _ftelli64(File) : -1;
    Utf16Read = start == 2 ? 1 : 0;
    // "ccs=UNICODE" over a file without a mark reads it as 8-bit text, one byte a character,
    // as a mode without an encoding does: its scans are the 8-bit ones (the letter U+00FF).
    if (start == 0 && IsUnicodeEncoding(mode)) {
        WideText = 0;
        NarrowRead = 1;
    }
    return File != nullptr;
}

/*
================
QE_FileIO::ReadAgainAsText

An open of the file in a text mode leaves the runtime's descriptor in that mode at a
known place: 8-bit text at the first byte; UTF-16 text, for a file that begins with the
mark FF FE, right after it (the runtime looks for the mark only when an encoding is
named). The binary open is set the same way: back to that place, the descriptor's mode
changed, the scanners' state as after an open. Any other case is left to a new open.
================
*/
bool QE_FileIO::ReadAgainAsText(const wChar* mode)
{
    if (!File || Stream || !ReadOnly || !mode) {
        return false;
    }
    const bool utf16 = wcscmp(mode, L"r,ccs=UNICODE") == 0 || wcscmp(mode, L"r,ccs=UTF-16LE") == 0;
    if (!utf16 && wcscmp(mode, L"r") != 0) {
        return false;
    }
    if (_fseeki64(File, 0, SEEK_SET) != 0) {
        return false;
    }
    clearerr(File);
    int64_t start = 0;
    if (utf16) {
        uint8_t mark[2] = { 0, 0 };
        if (fread(mark, 1, 2, File) != 2 || mark[0] != 0xFF || mark[1] != 0xFE) {
            _fseeki64(File, 0, SEEK_SET);
            clearerr(File);
            return false;
        }
        start = 2;
    }
    if (_fseeki64(File, start, SEEK_SET) != 0 || _setmode(_fileno(File), utf16 ? _O_U16TEXT : _O_TEXT) == -1) {
        _setmode(_fileno(File), _O_BINARY);
        _fseeki64(File, 0, SEEK_SET);
        clearerr(File);
        return false;
    }
    clearerr(File);
    EndOfFile = 0;
    NoTextReported = 0;
    LinesPassed = 0;
    WideText = utf16 ? 1 : 0;
    NarrowRead = utf16 ? 0 : 1;
    Utf16Read = WideText;                      // the mark was there
    return true;
}

bool QE_FileIO::OpenThroughOverrides(const wChar* mode)
{
    return ForEachOverrideFolder([&](const wChar* folder) {
        wChar joined[OVERRIDE_JOIN_CAPACITY];
        return JoinFolderPath(folder, Path, joined) && OpenPlainFile(joined, mode);
    });
}

void QE_FileIO::LogOpenError(const wChar* mode, int error)
{
    const wChar* text = nullptr;
    switch (error) {
    case 2:  text = L"No such file or directory"; break;
    case 5:  text = L"I/O error"; break;
    case 7:  text = L"Argument list too long"; break;
    case 12: text = L"Not enough memory"; break;
    case 13: text = L"Permission denied"; break;
    case 22: text = L"Invalid argument"; break;
    case 23: text = L"Too many files open in system"; break;
    case 24: text = L"Too many open files"; break;
    case 27: text = L"File too large"; break;
    default: break;
    }
    if (text) {
        LogMessage(L"Error!! OpenFile (%s) (%s) (Error: %s)", Path, mode, text);
    } else {
        LogMessage(L"Error!! OpenFile (%s) (%s) (Error:%d)", Path, mode, error);
    }
}

bool QE_FileIO::CloseFile()
{
    if (Stream) {
        delete Stream;
        Stream = nullptr;
    }
    if (File) {
        fclose(File);
        File = nullptr;
    }
    Packaged = 0;
    return true;
}

bool QE_FileIO::IsOpen() const
{
    return File != nullptr || Stream != nullptr;
}

bool QE_FileIO::IsPackaged() const
{
    return Packaged != 0;
}

/*
================
QE_FileIO::IsEndOfFile

A closed object answers true, so that a reading loop over a file that failed to open
ends at once.
================
*/
bool QE_FileIO::IsEndOfFile()
{
    if (Stream) {
        return Stream->IsEndOfFile();
    }
    if (!File) {
        return true;
    }
    return EndOfFile != 0;
}

const wChar* QE_FileIO::GetPath() const
{
    return Path;
}

// ---------------------------------------------------------------------------------
// Text reading
// ---------------------------------------------------------------------------------

static bool IsTokenFormat(const wChar* format)
{
    return format && wcscmp(format, L"%s") == 0;
}

// A format of one conversion that stores its value and ends the format ("%d", "%I64u",
// "Key=%s"): the last character the scanner took from the file ended that value. Answers
// that conversion's letter, or 0.
static wChar OneValueAtTheEnd(const wChar* format)
{
    int conversions = 0;
    const wChar* last = nullptr;
    for (const wChar* f = format; *f; f++) {
        if (f[0] == L'%') {
            if (f[1] == L'%' || f[1] == L'*' || f[1] == L'n' || f[1] == L'[') {
                return 0;
            }
            conversions++;
            last = f;
        }
    }
    if (conversions != 1) {
        return 0;
    }
    const wChar* f = last + 1;
    while (*f && wcschr(L"0123456789IlhL", *f)) {   // width and size
        f++;
    }
    return iswalpha(*f) && f[1] == 0 ? *f : 0;
}

// A number's conversion: in 8-bit text its end can be the letter U+00FF, never a word's.
static bool IsNumberConversion(wChar conversion)
{
    return conversion != 0 && wcschr(L"diuoxXeEfgGaA", conversion) != nullptr;
}

/*
================
BoundTokenWidths

Copies a format, giving every "%s" without a width the width of one token, so that no
text conversion can write past a destination of FILEIO_TOKEN_CAPACITY characters.
================
*/
static bool BoundTokenWidths(const wChar* format, wChar* bounded, int size)
{
    int used = 0;
    for (const wChar* f = format; *f; f++) {
        const wChar* piece = (f[0] == L'%' && f[1] == L's') ? L"%4000" : nullptr;
        int length = piece ? 5 : 1;
        if (used + length >= size) {
            return false;
        }
        if (piece) {
            wmemcpy(bounded + used, piece, 5);
        } else {
            bounded[used] = *f;
        }
        used += length;
        if (f[0] == L'%' && f[1] == L'%') {
            if (used + 1 >= size) {
                return false;
            }
            bounded[used++] = *++f;
        }
    }
    bounded[used] = 0;
    return true;
}

/*
================
QE_FileIO::NextPlainCharacter / IsTextSpace

The token scans take a text file's characters one at a time, as fgetwc gives them. The
runtime's file buffer already holds the text mode's bytes (line ends made single), and
fgetwc takes a character from it as its one byte (8-bit text in the "C" locale the
program keeps) or as two bytes, low first (UTF-16 text): those are taken straight from
the buffer here, the same bytes in the same order, without fgetwc's lock and conversion
for every character, on a file opened for reading only (a file open for writing as well
may hold written bytes in its buffer). Whatever is not in the buffer (its refill, the end
of the data, a binary open) is left to fgetwc, so that the end and error flags are set as
before; so is an open with an encoding that found no UTF-16 mark (the runtime then reads
another encoding).
iswspace is asked only of the characters past the plain ASCII ones.
================
*/
wint_t QE_FileIO::NextPlainCharacter()
{
    if (WideText) {
        if (Utf16Read && File->_cnt >= 2) {
            const unsigned char* bytes = reinterpret_cast<const unsigned char*>(File->_ptr);
            const wint_t character = (wint_t)(bytes[0] | (bytes[1] << 8));
            File->_ptr += 2;
            File->_cnt -= 2;
            return character;
        }
    } else if (NarrowRead && ReadOnly && File->_cnt >= 1) {
        const wint_t character = (unsigned char)*File->_ptr;
        File->_ptr++;
        File->_cnt--;
        return character;
    }
    return fgetwc(File);
}

bool QE_FileIO::IsTextSpace(wint_t character)
{
    if (character > L' ' && character < 0x7F) {
        return false;
    }
    if (character == L' ' || character == L'\n' || character == L'\t' || character == L'\r') {
        return true;
    }
    return iswspace(character) != 0;
}

/*
================
QE_FileIO::ScanPlainToken

Reads one token of at most FILEIO_TOKEN_LENGTH characters, so that the destination of
FILEIO_TOKEN_CAPACITY characters can never overflow; a longer token is reported and its
remainder skipped. A character that is no text (a zero, or U+FFFF, which the runtime
answers as its end-of-file value) is reported with an "Error!" line and parts words like
white space, so that nothing after it is lost and the file is never taken as a whole one.
================
*/
bool QE_FileIO::ScanPlainToken(wChar* destination)
{
    wChar token[FILEIO_TOKEN_CAPACITY];
    int length = 0;
    bool longer = false;
    wint_t next = NextPlainCharacter();
    while (next != WEOF && next != 0 && !IsTextSpace(next)) {
        if (length < FILEIO_TOKEN_LENGTH) {
            token[length++] = (wChar)next;
        } else {
            longer = true;
        }
        next = NextPlainCharacter();
    }
    token[length] = 0;
    if (longer) {
        LogMessage(L"Error ioScanFile");
    }
    if (IsNoText(next)) {
        ReportNoText(next == 0);
    } else if (next == WEOF) {
        EndOfFile = 1;
    } else {
        PutBack(next);
    }
    if (length == 0) {
        // Only a character that is no text stood here: the word is the next one.
        return !EndOfFile && SkipPlainSpace() && ScanPlainToken(destination);
    }
    copywchar(token, FILEIO_TOKEN_CAPACITY, destination);
    return true;
}

/*
================
QE_FileIO::IsNoText / ReportNoText

A zero, or a WEOF answer while the file has not ended (U+FFFF in UTF-16 text), stands
where text was expected. A character that cannot be read at all leaves the stream in its
error state: the data ends there.
================
*/
bool QE_FileIO::IsNoText(wint_t character)
{
    return character == 0 || (character == WEOF && !feof(File));
}

void QE_FileIO::ReportNoText(bool zero)
{
    if (!ferror(File)) {
        if (NoTextReported) {                  // one line a file: a file full of them is one fault
            return;
        }
        NoTextReported = 1;
        LogMessage(L"Error! ioScanFile <%s> line %lld: %s in the text, passed over", GetPath(), (long long)LineNumber(),
                   zero ? L"a zero character" : L"a character that is no text (U+FFFF)");
        return;
    }
    LogMessage(L"Error! ioScanFile <%s> line %lld: a character that cannot be read; the data ends there", GetPath(),
               (long long)LineNumber());
    EndOfFile = 1;
}

/*
================
QE_FileIO::SkipPlainSpace

Passes the white space before a value, so that a read finding only white space before
the end reports the end (the runtime's scanner answers 0 there, not EOF). A character
that is no text is reported and passed over as white space.
================
*/
bool QE_FileIO::SkipPlainSpace()
{
    wint_t next = NextPlainCharacter();
    while (next != WEOF ? (next == 0 || IsTextSpace(next)) : !feof(File) && !ferror(File)) {
        if (IsNoText(next)) {
            ReportNoText(next == 0);
        }
        LinesPassed += next == L'\n' ? 1 : 0;
        next = NextPlainCharacter();
    }
    if (next == WEOF) {
        if (ferror(File)) {
            ReportNoText(false);
        }
        EndOfFile = 1;
        return false;
    }
    PutBack(next);
    return true;
}

/*
================
QE_FileIO::PutBack

Gives the scanner's next character back to the file. In 8-bit text the runtime's own
give-back turns the character U+00FF into the byte value -1, its end-of-file value, and
drops it: a word that began with that letter lost it. The byte goes back as a byte.
================
*/
void QE_FileIO::PutBack(wint_t character)
{
    if (NarrowRead && character == 0xFF) {
        ungetc(0xFF, File);
    } else {
        ungetwc(character, File);
    }
}

int64_t QE_FileIO::LineNumber() const
{
    return 1 + (Stream ? Stream->LinesPassed : LinesPassed);
}

bool QE_FileIO::ScanPlain(const wChar* format, void* destination)
{
    if (!SkipPlainSpace()) {
        return false;
    }
    if (IsTokenFormat(format)) {
        return ScanPlainToken(static_cast<wChar*>(destination));
    }
    wChar bounded[64];
    if (!BoundTokenWidths(format, bounded, 60)) {
        LogMessage(L"Error! ioScanFile format <%s> is not supported", format);
        return false;
    }
    const wChar conversion = OneValueAtTheEnd(format);
    const bool watched = conversion != 0 && (WideText || NarrowRead);
    const char* const start = File->_ptr;      // SkipPlainSpace gave the value's first character back
    int result = __ms_fwscanf(File, bounded, destination);
    if (feof(File)) {
        EndOfFile = 1;
    } else if (watched && result != EOF) {
        if (WideText) {
            if (result == 1 && ScannerDroppedItsEnd()) {
                ReportNoText(false);
            }
        } else if ((result == 1 ? IsNumberConversion(conversion) : File->_ptr != start && !wcschr(format, 0xFF)) &&
                   ScannerDroppedItsEnd()) {
            // In 8-bit text the letter U+00FF that ended a number, or that the scan stopped
            // at before it stored anything (a number's first letter or the one after its
            // sign, a letter of the format's text that did not match), goes back for the
            // next read, as any other letter would stay.
            PutBack(0xFF);
        }
    }
    return result != EOF;
}

/*
================
QE_FileIO::ScannerDroppedItsEnd

The runtime's scanner takes the character that ends a value for its end-of-file value when
it reads as one, and drops it without a word: U+FFFF in UTF-16 text (reported as the token
scan does), the letter U+00FF after a number in 8-bit text (given back: the word after it
keeps it). A character the scanner gives back stands at the file buffer's read point, after
the value's last character; a dropped one stands right before that point. One look into the
file's own buffer tells them apart, where asking the file's position before and after made a
number several times slower. Only after a scan of one value that ends its format ("%d",
"Key=%s") that stored it, or in 8-bit text one that stored nothing and took a character (the
one it gave back leaves the read point where the scan began; a format with the letter
U+00FF in its text is not looked at).
================
*/
bool QE_FileIO::ScannerDroppedItsEnd() const
{
    const size_t width = WideText ? sizeof(wchar_t) : 1;
    if (!File->_base || File->_ptr < File->_base + width) {
        return false;                          // the buffer holds nothing before its read point
    }
    if (!WideText) {
        return (unsigned char)File->_ptr[-1] == 0xFF;
    }
    wchar_t before = 0;
    memcpy(&before, File->_ptr - width, width);
    return before == 0xFFFF;
}

/*
================
QE_FileIO::PassStreamZeros

Packaged text with a zero character in it: the scanner stops there as at the text's end.
As in a plain file, the zero is reported once a file and passed over as white space, so
that nothing after it is lost and the file is never taken as a whole one.
================
*/
bool QE_FileIO::PassStreamZeros()
{
    int64_t line = 0;
    if (!Stream->PassZeros(&line)) {
        return false;
    }
    if (!NoTextReported) {
        NoTextReported = 1;
        LogMessage(L"Error! ioScanFile <%s> line %lld: a zero character in the text, passed over", GetPath(), (long long)line);
    }
    return true;
}

bool QE_FileIO::ioScanFile(const wChar* format, void* destination)
{
    if (Stream) {
        while (!Stream->Scan(format, destination)) {
            if (!PassStreamZeros()) {
                return false;
            }
        }
        return true;
    }
    if (!File || !format || !destination) {
        return false;
    }
    return ScanPlain(format, destination);
}

bool QE_FileIO::ScanInt(int32_t* value)
{
    return ioScanFile(Stream ? L"%i" : L"%d", value);
}

bool QE_FileIO::ScanFloat(float* value)
{
    return ioScanFile(L"%f", value);
}

bool QE_FileIO::ScanFloat2(float* values)
{
    return ScanFloat(&values[0]) && ScanFloat(&values[1]);
}

bool QE_FileIO::ScanFloat3(float* values)
{
    return ScanFloat2(values) && ScanFloat(&values[2]);
}

bool QE_FileIO::ScanFloat4(float* values)
{
    return ScanFloat3(values) && ScanFloat(&values[3]);
}

bool QE_FileIO::ScanBool(uint8_t* value)
{
    if (Stream) {
        while (!Stream->ScanBool(value)) {
            if (!PassStreamZeros()) {
                return false;
            }
        }
        return true;
    }
    int32_t number = 0;
    if (!ioScanFile(L"%d", &number)) {
        return false;
    }
    *value = number != 0 ? 1 : 0;
    return true;
}

/*
================
QE_FileIO::ReadLine

A plain file gives one line of at most 2815 characters without its line feed; a
stream of wide text gives all its remaining text.
================
*/
bool QE_FileIO::ReadLine(wChar* buffer, int size)
{
    if (!buffer || size < 1) {
        return false;
    }
    if (Stream) {
        return Stream->ReadLine(buffer, size);
    }
    buffer[0] = 0;
    if (!File) {
        return false;
    }
    int limit = size < FILEIO_READLINE_FILE + 1 ? size : FILEIO_READLINE_FILE + 1;
    if (!fgetws(buffer, limit, File)) {
        EndOfFile = 1;
        buffer[0] = 0;
        return false;
    }
    size_t length = wcslen(buffer);
    if (length > 0 && buffer[length - 1] == L'\n') {
        buffer[length - 1] = 0;
    }
    if (feof(File)) {
        EndOfFile = 1;
    }
    return true;
}

// ---------------------------------------------------------------------------------
// Tagged reading
// ---------------------------------------------------------------------------------

bool QE_FileIO::KeyMatches(const wChar* key, const wChar* token) const
{
    return CompareWchar(key, token);
}

bool QE_FileIO::LoadTagVector4(const wChar* key, const wChar* token, qeFloat4* value)
{
    if (!KeyMatches(key, token)) {
        return false;
    }
    ScanFloat4(reinterpret_cast<float*>(value));
    return true;
}

bool QE_FileIO::LoadTagVector3(const wChar* key, const wChar* token, qeFloat3* value)
{
    if (!KeyMatches(key, token)) {
        return false;
    }
    ScanFloat3(reinterpret_cast<float*>(value));
    return true;
}

bool QE_FileIO::LoadTagVector2(const wChar* key, const wChar* token, qeFloat2* value)
{
    if (!KeyMatches(key, token)) {
        return false;
    }
    ScanFloat2(reinterpret_cast<float*>(value));
    return true;
}

bool QE_FileIO::LoadTagFloat(const wChar* key, const wChar* token, float* value)
{
    if (!KeyMatches(key, token)) {
        return false;
    }
    ScanFloat(value);
    return true;
}

bool QE_FileIO::LoadTagInt(const wChar* key, const wChar* token, int32_t* value)
{
    if (!KeyMatches(key, token)) {
        return false;
    }
    ioScanFile(L"%d", value);
    return true;
}

bool QE_FileIO::LoadTagUInt(const wChar* key, const wChar* token, uint32_t* value)
{
    if (!KeyMatches(key, token)) {
        return false;
    }
    ioScanFile(L"%u", value);
    return true;
}

bool QE_FileIO::LoadTagString(const wChar* key, const wChar* token, wChar* value)
{
    if (!KeyMatches(key, token)) {
        return false;
    }
    ioScanFile(L"%s", value);
    return true;
}

bool QE_FileIO::LoadTagBool(const wChar* key, const wChar* token, uint8_t* value)
{
    if (!KeyMatches(key, token)) {
        return false;
    }
    ScanBool(value);
    return true;
}

bool QE_FileIO::LoadTagSteamID(const wChar*, const wChar* token, uint64_t* value)
{
    if (!KeyMatches(L"SteamID:", token)) {
        return false;
    }
    ioScanFile(L"%I64u", value);
    return true;
}

// ---------------------------------------------------------------------------------
// Tagged writing
// ---------------------------------------------------------------------------------

void QE_FileIO::IndentText(int indent, const wChar* key)
{
    Key[0] = 0;
    for (int i = 0; i < indent; i++) {
        catwchar(Key, FILEIO_TEXT_CAPACITY, L"\t");
    }
    catwchar(Key, FILEIO_TEXT_CAPACITY, key ? key : L"");
}

// The composed line goes out as it is: a per cent sign in a key or value stays literal.
// A text write of the plain file, held back by the write seam as a full disk would. A
// text that 8-bit text cannot hold is not written at all, and the file counts as failed:
// a name written back cut short would be read as another name.
bool QE_FileIO::WriteText(const wChar* text)
{
    if (NarrowText) {
        for (const wChar* c = text; *c; c++) {
            if ((uint32_t)*c > 0xFF) {
                if (!WriteFailed) {
                    LogMessage(L"Error! QE_FileIO <%s> 8-bit text cannot hold the character U+%04X; the text is not written",
                               Path, (unsigned)*c);
                }
                return false;
            }
        }
    }
    if (FileWriteFaultAfterBytes >= 0 && _ftelli64(File) + (int64_t)wcslen(text) > FileWriteFaultAfterBytes) {
        return false;
    }
    return fputws(text, File) >= 0;
}

void QE_FileIO::WriteComposedLine()
{
    if (File && !WriteText(Line)) {
        WriteFailed = 1;
    }
}

bool QE_FileIO::FlushWrites()
{
    if (!File) {
        return false;
    }
    if (fflush(File) != 0 || ferror(File)) {
        WriteFailed = 1;
    }
    return !WriteFailed;
}

bool QE_FileIO::FinishWholeFile(const wChar* writer, const wChar* path)
{
    const bool written = FlushWrites();
    CloseFile();
    if (!written) {
        LogMessage(L"Error! %s <%s>: the file could not be written whole", writer, path);
    }
    return written;
}

void QE_FileIO::SaveTagInt(const wChar* key, int indent, int32_t value)
{
    if (!File) {
        return;
    }
    IndentText(indent, key);
    FormatString(Line, FILEIO_TEXT_CAPACITY, L"%s\t%d\n", Key, value);
    WriteComposedLine();
}

void QE_FileIO::SaveTagByte(const wChar* key, int indent, int32_t value)
{
    SaveTagInt(key, indent, (int32_t)(uint8_t)value);
}

void QE_FileIO::SaveTagFloat(const wChar* key, int indent, float value)
{
    if (!File) {
        return;
    }
    IndentText(indent, key);
    FormatString(Line, FILEIO_TEXT_CAPACITY, L"%s\t%0.4f\n", Key, (double)value);
    WriteComposedLine();
}

void QE_FileIO::SaveTagVector2(const wChar* key, const qeFloat2& value)
{
    if (!File) {
        return;
    }
    const float* v = reinterpret_cast<const float*>(&value);
    IndentText(1, key);
    FormatString(Line, FILEIO_TEXT_CAPACITY, L"%s\t%0.4f\t%0.4f\n", Key, (double)v[0], (double)v[1]);
    WriteComposedLine();
}

void QE_FileIO::SaveTagVector4(const wChar* key, const qeFloat4& value)
{
    if (!File) {
        return;
    }
    const float* v = reinterpret_cast<const float*>(&value);
    IndentText(1, key);
    FormatString(Line, FILEIO_TEXT_CAPACITY, L"%s\t%0.4f\t%0.4f\t%0.4f\t%0.4f\n", Key,
                 (double)v[0], (double)v[1], (double)v[2], (double)v[3]);
    WriteComposedLine();
}

void QE_FileIO::SaveTagVector3(const wChar* key, int indent, const qeFloat3& value, int precision)
{
    if (!File) {
        return;
    }
    if (precision < 1 || precision > 9) {
        LogMessage(L"Error, QE_FileIO::SaveTagVector3 Level of precision (%d) is not implemented", precision);
        precision = 2;
    }
    const float* v = reinterpret_cast<const float*>(&value);
    IndentText(indent, key);
    FormatString(Line, FILEIO_TEXT_CAPACITY, L"%s\t%0.*f\t%0.*f\t%0.*f\n", Key,
                 precision, (double)v[0], precision, (double)v[1], precision, (double)v[2]);
    WriteComposedLine();
}

void QE_FileIO::SaveTagString(const wChar* key, int indent, const wChar* text)
{
    if (!File) {
        return;
    }
    IndentText(indent, key);
    FormatString(Line, FILEIO_TEXT_CAPACITY, L"%s\t%s\n", Key, text ? text : L"");
    WriteComposedLine();
}

void QE_FileIO::SaveAlternativeAnimationSystemPath(const wChar* first, const wChar* second)
{
    if (!File) {
        return;
    }
    IndentText(1, L"AlternativeAnimationSystemPath:");
    FormatString(Line, FILEIO_TEXT_CAPACITY, L"%s\t%s\t%s\n", Key, first ? first : L"", second ? second : L"");
    WriteComposedLine();
}

void QE_FileIO::Print(const wChar* format, ...)
{
    if (!File || !format) {
        return;
    }
    wChar text[FILEIO_PRINT_CAPACITY];
    va_list args;
    va_start(args, format);
    FormatStringV(text, FILEIO_PRINT_CAPACITY, format, args);
    va_end(args);
    if (!WriteText(text)) {
        WriteFailed = 1;
    }
}

// ---------------------------------------------------------------------------------
// Binary reading and writing
// ---------------------------------------------------------------------------------

/*
================
QE_FileIO::ReadPlain

A file opened for reading only in the binary mode has the file's own bytes in the
runtime's buffer: a value that lies there whole is copied from it, as fread would copy it,
without fread's lock for every value. Whatever is not in the buffer (its refill, the end
of the data, a text mode) is left to fread, which sets the end and error flags as before.
================
*/
bool QE_FileIO::ReadPlain(void* destination, size_t elementSize, int count)
{
    if (!File || !destination || count < 0) {
        return false;
    }
    const size_t bytes = elementSize * (size_t)count;
    if (ReadOnly && !WideText && !NarrowRead && File->_cnt > 0 && (size_t)File->_cnt >= bytes) {
        memcpy(destination, File->_ptr, bytes);
        File->_ptr += bytes;
        File->_cnt -= (int)bytes;
        return true;
    }
    size_t read = fread(destination, elementSize, (size_t)count, File);
    if (read < (size_t)count) {
        EndOfFile = 1;
        return false;
    }
    return true;
}

// The save's values are mostly of a few bytes: those are copied without a call.
static inline void CopySmall(void* destination, const void* source, size_t n)
{
    switch (n) {
    case 1: memcpy(destination, source, 1); break;
    case 2: memcpy(destination, source, 2); break;
    case 4: memcpy(destination, source, 4); break;
    case 8: memcpy(destination, source, 8); break;
    case 12: memcpy(destination, source, 12); break;
    case 16: memcpy(destination, source, 16); break;
    default: memcpy(destination, source, n); break;
    }
}

/*
================
QE_FileIO::WritePlain

A file written only, in the binary mode, has the bytes it was given in the runtime's
buffer until the buffer is full: a value for which the buffer has room is copied into it,
as fwrite would copy it, without fwrite's lock for every value. Whatever does not fit (a
full buffer, a large block, the first write, which makes the buffer) is left to fwrite,
which hands the buffer to the system and sets the error flag as before.
================
*/
bool QE_FileIO::WritePlain(const void* source, size_t elementSize, int count)
{
    if (!File || !source || count < 0) {
        return false;
    }
    const size_t bytes = elementSize * (size_t)count;
    if (FileWriteFaultAfterBytes >= 0 && _ftelli64(File) + (int64_t)bytes > FileWriteFaultAfterBytes) {
        WriteFailed = 1;
        return false;
    }
    if (BinaryWriteOnly && File->_cnt > 0 && (size_t)File->_cnt >= bytes) {
        CopySmall(File->_ptr, source, bytes);
        File->_ptr += bytes;
        File->_cnt -= (int)bytes;
        return true;
    }
    if (fwrite(source, elementSize, (size_t)count, File) != (size_t)count) {
        WriteFailed = 1;
        return false;
    }
    return true;
}

bool QE_FileIO::ReadByte(uint8_t* value)
{
    return Stream ? Stream->ReadByte(value) : ReadPlain(value, 1, 1);
}

bool QE_FileIO::ReadBytes(void* destination, int n)
{
    return Stream ? Stream->Read(destination, n) : ReadPlain(destination, 1, n);
}

bool QE_FileIO::ReadByteArray(void* destination, int n)
{
    return ReadBytes(destination, n);
}

bool QE_FileIO::ReadWChar(wChar* value)
{
    return Stream ? Stream->ReadWChar(value) : ReadPlain(value, sizeof(wChar), 1);
}

bool QE_FileIO::ReadWCharArray(wChar* destination, int n)
{
    return Stream ? Stream->ReadWString(destination, n) : ReadPlain(destination, sizeof(wChar), n);
}

bool QE_FileIO::ReadWString(wChar* destination, int n)
{
    if (Stream) {
        return Stream->ReadWString(destination, n);
    }
    bool complete = ReadPlain(destination, sizeof(wChar), n);
    if (destination && n >= 0) {
        destination[n] = 0;
    }
    return complete;
}

bool QE_FileIO::ReadInt32(int32_t* value)
{
    return Stream ? Stream->ReadInt32(value) : ReadPlain(value, 4, 1);
}

bool QE_FileIO::ReadInt32Array(int32_t* destination, int n)
{
    return Stream ? Stream->ReadInt32Array(destination, n) : ReadPlain(destination, 4, n);
}

bool QE_FileIO::ReadDWordArray(uint32_t* destination, int n)
{
    return ReadInt32Array(reinterpret_cast<int32_t*>(destination), n);
}

bool QE_FileIO::ReadInt64(int64_t* value)
{
    return Stream ? Stream->ReadInt64(value) : ReadPlain(value, 8, 1);
}

bool QE_FileIO::ReadFloat3Array(qeFloat3* destination, int n)
{
    return Stream ? Stream->ReadFloat3Array(destination, n) : ReadPlain(destination, 12, n);
}

bool QE_FileIO::ReadMatrix(qeMatrix* destination)
{
    return Stream ? Stream->ReadMatrix(destination) : ReadPlain(destination, 64, 1);
}

bool QE_FileIO::WriteByte(uint8_t value)
{
    return WritePlain(&value, 1, 1);
}

bool QE_FileIO::WriteBytes(const void* source, int n)
{
    return WritePlain(source, 1, n);
}

bool QE_FileIO::WriteByteArray(const void* source, int n)
{
    return WritePlain(source, 1, n);
}

bool QE_FileIO::WriteWCharArray(const wChar* source, int n)
{
    return WritePlain(source, sizeof(wChar), n);
}

bool QE_FileIO::WriteInt32(int32_t value)
{
    return WritePlain(&value, 4, 1);
}

bool QE_FileIO::WriteInt32Array(const int32_t* source, int n)
{
    return WritePlain(source, 4, n);
}

bool QE_FileIO::WriteInt64(int64_t value)
{
    return WritePlain(&value, 8, 1);
}

bool QE_FileIO::WriteFloat3Array(const qeFloat3* source, int n)
{
    return WritePlain(source, 12, n);
}

bool QE_FileIO::WriteMatrix(const qeMatrix& value)
{
    return WritePlain(&value, 64, 1);
}

// ---------------------------------------------------------------------------------
// Whole reads
// ---------------------------------------------------------------------------------

int64_t QE_FileIO::BytesLeft()
{
    if (Stream) {
        return Stream->BytesLeft();
    }
    if (!File) {
        return 0;
    }
    const int64_t position = _ftelli64(File);
    if (position < 0) {
        return 0;
    }
    // The length of a file opened for reading only in the binary mode is taken once: the
    // seek to its end would throw the runtime's buffer away at every count a reader checks.
    const bool binaryRead = ReadOnly && !WideText && !NarrowRead;
    if (binaryRead && PlainLength >= 0) {
        return PlainLength > position ? PlainLength - position : 0;
    }
    if (_fseeki64(File, 0, SEEK_END) != 0) {
        return 0;
    }
    const int64_t end = _ftelli64(File);
    _fseeki64(File, position, SEEK_SET);
    if (binaryRead) {
        PlainLength = end;
    }
    return end > position ? end - position : 0;
}

bool QE_FileIO::ReadRest(std::vector<uint8_t>& bytes)
{
    bytes.clear();
    if (Stream) {
        return Stream->ReadRest(bytes);
    }
    if (!File) {
        return false;
    }
    const int64_t left = BytesLeft();
    if (left > 0x7fffffff) {
        LogMessage(L"Error! ReadRest <%s> is too large (%I64d bytes)", Path, left);
        return false;
    }
    bytes.resize((size_t)left);
    const bool ok = left == 0 || fread(bytes.data(), 1, (size_t)left, File) == (size_t)left;
    EndOfFile = 1;
    if (!ok) {
        LogMessage(L"Error! ReadRest <%s> could not read %I64d bytes", Path, left);
        bytes.clear();
    }
    return ok;
}

bool QE_FileIO::ReadRestText(std::vector<wChar>& text)
{
    text.clear();
    if (Stream) {
        return Stream->ReadRestText(text);
    }
    if (!File) {
        return false;
    }
    wChar chunk[FILEIO_READLINE_CAPACITY];
    while (fgetws(chunk, FILEIO_READLINE_CAPACITY, File)) {
        text.insert(text.end(), chunk, chunk + wcslen(chunk));
    }
    EndOfFile = 1;
    text.push_back(0);
    return true;
}

bool ReadWholeFile(const wChar* path, std::vector<uint8_t>& bytes, int64_t maximum)
{
    bytes.clear();
    QE_FileIO file;
    if (file.OpenFile(path, L"rb") != 0) {
        return false;
    }
    const int64_t size = file.BytesLeft();
    if (size > maximum) {
        LogMessage(L"Error! ReadWholeFile <%s> has %I64d bytes, more than %I64d", path, size, maximum);
        file.CloseFile();
        return false;
    }
    const bool ok = file.ReadRest(bytes);
    file.CloseFile();
    return ok;
}

// ---------------------------------------------------------------------------------
// Positioning
// ---------------------------------------------------------------------------------

int64_t QE_FileIO::Tell()
{
    if (Stream) {
        return Stream->Tell();
    }
    return File ? _ftelli64(File) : -1;
}

int QE_FileIO::Seek(int64_t offset, int origin)
{
    EndOfFile = 0;
    if (Stream) {
        Stream->Seek(offset, origin);
        return 0;
    }
    return File ? _fseeki64(File, offset, origin) : -1;
}

bool QE_FileIO::GetFileDateTime(int* day, int* month, int* year, int* hour, int* minute)
{
    HANDLE handle = CreateFileW(Path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    FILETIME written;
    FILETIME local;
    SYSTEMTIME time;
    bool ok = GetFileTime(handle, nullptr, nullptr, &written) && FileTimeToLocalFileTime(&written, &local)
              && FileTimeToSystemTime(&local, &time);
    CloseHandle(handle);
    if (!ok) {
        return false;
    }
    *day = time.wDay;
    *month = time.wMonth;
    *year = time.wYear;
    *hour = time.wHour;
    *minute = time.wMinute;
    return true;
}

// ---------------------------------------------------------------------------------
// Free functions on paths
// ---------------------------------------------------------------------------------

// A file (not a folder) stands at the path. Asked of the file system's attributes: no
// handle is opened and closed for it (start-up asks this of every model's and material's
// bare name, and an open costs far more than the look-up under some systems).
static bool IsPlainFile(const wChar* path)
{
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void GetModOverridePath(const wChar* path, wChar* result, int size)
{
    if (!result || size < 1) {
        return;
    }
    wChar joined[OVERRIDE_JOIN_CAPACITY];
    bool found = path && ForEachOverrideFolder([&](const wChar* folder) {
        return JoinFolderPath(folder, path, joined) && IsPlainFile(joined);
    });
    copywchar(found ? joined : (path ? path : L""), size, result);
}

bool FileExists(const wChar* path)
{
    if (!path || !path[0]) {
        return false;
    }
    if (IsPackageLookupOn() && PackagedFileExists(GetFilePackageList(), path)) {
        return true;
    }
    wChar resolved[FILEIO_OVERRIDE_CAPACITY];
    GetModOverridePath(path, resolved);
    return IsPlainFile(resolved);
}

bool ResolvePathInFolder(const wChar* folder, wChar* name, int size)
{
    if (!folder || !name || size < 1 || wcschr(name, L'\\')) {
        return false;
    }
    wChar joined[OVERRIDE_JOIN_CAPACITY];
    if (!JoinFolderPath(folder, name, joined) || (int)wcslen(joined) >= size || !FileExists(joined)) {
        return false;
    }
    copywchar(joined, size, name);
    return true;
}

int64_t FileWriteFaultAfterBytes = -1;

int64_t FileSizeOnDisk(const wChar* path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!path || !GetFileAttributesExW(path, GetFileExInfoStandard, &data)) {
        return -1;
    }
    return ((int64_t)data.nFileSizeHigh << 32) | data.nFileSizeLow;
}

bool ReplaceFileWithWritten(const wChar* written, const wChar* path)
{
    if (!written || !path || !MoveFileExW(written, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        LogMessage(L"Error! <%s> could not replace the previous file (%u)", path ? path : L"", (unsigned)GetLastError());
        return false;
    }
    return true;
}

WholeWrite WriteWholeFile(const wChar* path, const wChar* mode, const std::function<void(QE_FileIO&)>& write)
{
    wChar written[FILEIO_TEXT_CAPACITY];
    if (!path || FormatString(written, FILEIO_TEXT_CAPACITY, L"%s.new", path) < 0) {
        return WholeWrite::NotOpened;          // a path too long for its written twin
    }
    QE_FileIO file;
    if (file.OpenFile(written, mode) != 0) {
        return WholeWrite::NotOpened;
    }
    write(file);
    const bool whole = file.FlushWrites();
    file.CloseFile();
    if (!whole || !ReplaceFileWithWritten(written, path)) {
        DeleteFileW(written);
        return WholeWrite::Failed;
    }
    return WholeWrite::Written;
}

bool ReportWholeWrite(WholeWrite result, const wChar* writer, const wChar* path)
{
    if (result == WholeWrite::NotOpened) {
        return false;                          // the open has logged the path
    }
    if (result == WholeWrite::Failed) {
        LogMessage(L"Error! %s <%s>: the write failed; the previous file is kept", writer, path);
        return false;
    }
    return true;
}

bool CopyDataFile(const wChar* source, const wChar* destination)
{
    return CopyFileW(source, destination, FALSE) != 0;
}

bool IsDirectory(const wChar* path)
{
    if (!path || !path[0]) {
        return false;
    }
    DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void CreateDirectoryPath(const wChar* path)
{
    if (!path) {
        return;
    }
    wChar part[OVERRIDE_JOIN_CAPACITY];
    size_t length = wcslen(path);
    for (size_t i = 0; i < length && i < OVERRIDE_JOIN_CAPACITY - 1; i++) {
        if (path[i] != L'\\' && path[i] != L'/') {
            continue;
        }
        wmemcpy(part, path, i);
        part[i] = 0;
        // A drive ("C:") or the root itself is no folder to make.
        if (i == 0 || (i == 2 && part[1] == L':')) {
            continue;
        }
        if (!IsDirectory(part)) {
            CreateDirectoryW(part, nullptr);
        }
    }
}

static int HexDigitValue(wChar c)
{
    if (c >= L'0' && c <= L'9') {
        return c - L'0';
    }
    if (c >= L'a' && c <= L'f') {
        return c - L'a' + 10;
    }
    if (c >= L'A' && c <= L'F') {
        return c - L'A' + 10;
    }
    return 0;
}

void ParseHexColor(const wChar* text, qeFloat4* colour)
{
    if (!colour) {
        return;
    }
    float* components = reinterpret_cast<float*>(colour);
    bool ended = !text;
    int digits[8];
    for (int i = 0; i < 8; i++) {
        if (!ended && text[i] == 0) {
            ended = true;
        }
        digits[i] = ended ? 0 : HexDigitValue(text[i]);
    }
    for (int c = 0; c < 4; c++) {
        components[c] = (float)(digits[2 * c] * 16 + digits[2 * c + 1]) / 255.0f;
    }
}

bool IsSafeDataPath(const wChar* path)
{
    if (!path || !path[0]) {
        return false;
    }
    if (path[0] == L'\\' || path[0] == L'/' || wcschr(path, L':')) {
        return false;
    }
    const wChar* part = path;
    while (*part) {
        const wChar* end = part;
        while (*end && *end != L'\\' && *end != L'/') {
            end++;
        }
        if (end - part == 2 && part[0] == L'.' && part[1] == L'.') {
            return false;
        }
        part = *end ? end + 1 : end;
    }
    return true;
}
