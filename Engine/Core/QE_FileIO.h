#pragma once
// The file object through which every data, configuration and save file is read and
// written. Opening a relative path looks in the active mod folders, then the active DLC
// folders, then the data packages held in memory, and only then on disk. Once open, the
// same calls read text tokens, tagged values and binary blocks from a plain file or a
// package stream, and write tagged text lines or binary blocks to plain files.
//
// Text-file convention: tokens are separated by blanks, tabs, CR and LF; a token holds
// at most 4000 characters; a value follows a key token ending in a colon ("Color:");
// writers put one value per line: tabs of indentation, the key, a tab before each value.
// Plain files are 8-bit text unless opened with "r,ccs=UNICODE" or "r,ccs=UTF-16LE";
// packaged text is UTF-16.

#include "QE_Types.h"

#include <cstdio>
#include <cstdint>
#include <functional>
#include <vector>

struct qeFloat2;                               // maths value types: only their layout is used here
struct qeFloat3;                               // (3 floats, 12 bytes)
struct qeFloat4;                               // (4 floats, 16 bytes)
struct qeMatrix;                               // (16 floats, 64 bytes)
class QE_PackageStream;

const int FILEIO_TOKEN_LENGTH     = 4000;      // characters of one token
const int FILEIO_TOKEN_CAPACITY   = 4001;      // a "%s" destination: token and terminator
const int FILEIO_TEXT_CAPACITY    = 512;       // line, key and path buffers
const int FILEIO_PRINT_CAPACITY   = 2048;      // QE_FileIO::Print's buffer
const int FILEIO_READLINE_FILE    = 2815;      // characters of one line read from a plain file
const int FILEIO_READLINE_CAPACITY = 4096;     // ReadLine's default buffer (stream text up to 4095)
const int FILEIO_OVERRIDE_CAPACITY = 256;      // GetModOverridePath and ResolvePathInFolder results
const int FILEIO_WRITE_BUFFER     = 65536;      // bytes of the runtime's buffer of a file written in the binary mode

class QE_FileIO {
public:
    QE_FileIO();
    ~QE_FileIO();                              // logs and closes an object still open
    QE_FileIO(const QE_FileIO&) = delete;
    QE_FileIO& operator=(const QE_FileIO&) = delete;

    // Opening and closing.
    int          OpenFile(const wChar* path, const wChar* mode);   // 0 success, 1 failure (logged)
    // Reads an in-memory file through the stream, which it owns from now on; path is kept
    // for log lines. 0 success, 1 without a stream.
    int          OpenStream(QE_PackageStream* stream, const wChar* path);
    bool         CloseFile();                  // frees the stream or closes the file; true
    bool         IsOpen() const;               // has a file or a stream
    bool         IsEndOfFile();                // see the stream rule in QE_FilePackage.h
    const wChar* GetPath() const;              // path of the last OpenFile, even a failed one
    bool         IsPackaged() const;           // the data comes from a package stream
    // The plain file open now reads from its start as an open of it in the text mode
    // would: "r" 8-bit text from the first byte; "r,ccs=UNICODE" or "r,ccs=UTF-16LE"
    // UTF-16 after the byte-order mark FF FE it must begin with. The same open is used
    // again (a loader that looked at the bytes first reads the text without a second
    // open); false, with nothing logged, where it cannot be (a package stream, another
    // mode, UTF-16 text without the mark, a failed seek): the caller opens it again.
    bool         ReadAgainAsText(const wChar* mode);

    // Text reading: one conversion per call ("%s", "%d", "%i", "%u", "%f", "%I64u").
    // A "%s" destination holds FILEIO_TOKEN_CAPACITY characters.
    bool ioScanFile(const wChar* format, void* destination);   // false when the data had ended
    bool ScanInt(int32_t* value);
    bool ScanFloat(float* value);
    bool ScanFloat2(float* values);            // two consecutive floats
    bool ScanFloat3(float* values);
    bool ScanFloat4(float* values);
    bool ScanBool(uint8_t* value);             // file: non-zero is true; stream: above 0 is true
    bool ReadLine(wChar* buffer, int size = FILEIO_READLINE_CAPACITY);
    // The line the text scans stand on: 1 plus the line ends they passed since the file
    // was opened (a token never holds one, so a token read lies on this line).
    int64_t LineNumber() const;

    // Tagged reading: when token equals key exactly, reads the value(s) and answers true;
    // otherwise reads nothing and answers false.
    bool LoadTagVector4(const wChar* key, const wChar* token, qeFloat4* value);
    bool LoadTagVector3(const wChar* key, const wChar* token, qeFloat3* value);
    bool LoadTagVector2(const wChar* key, const wChar* token, qeFloat2* value);
    bool LoadTagFloat(const wChar* key, const wChar* token, float* value);
    bool LoadTagInt(const wChar* key, const wChar* token, int32_t* value);
    bool LoadTagUInt(const wChar* key, const wChar* token, uint32_t* value);
    bool LoadTagString(const wChar* key, const wChar* token, wChar* value);   // FILEIO_TOKEN_CAPACITY
    bool LoadTagBool(const wChar* key, const wChar* token, uint8_t* value);
    bool LoadTagSteamID(const wChar* key, const wChar* token, uint64_t* value);   // key must be "SteamID:"

    // Tagged writing to plain files (nothing on a stream). indent counts tab characters.
    void IndentText(int indent, const wChar* key);
    void SaveTagInt(const wChar* key, int indent, int32_t value);
    void SaveTagByte(const wChar* key, int indent, int32_t value);          // low byte of the value
    void SaveTagFloat(const wChar* key, int indent, float value);
    void SaveTagVector2(const wChar* key, const qeFloat2& value);          // one tab of indentation
    void SaveTagVector4(const wChar* key, const qeFloat4& value);          // one tab of indentation
    void SaveTagVector3(const wChar* key, int indent, const qeFloat3& value, int precision);   // 1..9 decimals
    void SaveTagString(const wChar* key, int indent, const wChar* text);
    void SaveAlternativeAnimationSystemPath(const wChar* first, const wChar* second);
    void Print(const wChar* format, ...);      // formatted (2048 characters), written unchanged
    // Hands the plain file's buffered writes to the system; false when that or any text or
    // binary write since the open went wrong (a full disk). Whole-file writers ask it
    // before they keep the file.
    bool FlushWrites();
    // A whole-file writer's end: the writes flushed and the file closed; false, with
    // "Error! <writer> <path>: the file could not be written whole", when any write failed.
    bool FinishWholeFile(const wChar* writer, const wChar* path);
    void MarkWriteFailed() { WriteFailed = 1; }   // a writer's own block went wrong: the whole write fails

    // Binary reading: true when the whole amount was read.
    bool ReadByte(uint8_t* value);
    bool ReadBytes(void* destination, int n);
    bool ReadByteArray(void* destination, int n);
    bool ReadWChar(wChar* value);
    bool ReadWCharArray(wChar* destination, int n);     // no terminator
    bool ReadWString(wChar* destination, int n);        // plain file: terminator after n characters
    bool ReadInt32(int32_t* value);
    bool ReadInt32Array(int32_t* destination, int n);
    bool ReadDWordArray(uint32_t* destination, int n);
    bool ReadInt64(int64_t* value);
    bool ReadFloat3Array(qeFloat3* destination, int n);
    bool ReadMatrix(qeMatrix* destination);

    // Binary writing to plain files (nothing on a stream): true when all was written.
    bool WriteByte(uint8_t value);
    bool WriteBytes(const void* source, int n);
    bool WriteByteArray(const void* source, int n);
    bool WriteWCharArray(const wChar* source, int n);
    bool WriteInt32(int32_t value);
    bool WriteInt32Array(const int32_t* source, int n);
    bool WriteInt64(int64_t value);
    bool WriteFloat3Array(const qeFloat3* source, int n);
    bool WriteMatrix(const qeMatrix& value);

    // Whole reads from the position to the end. A text stream gives its UTF-16 bytes;
    // ReadRestText gives the remaining characters of a text stream (or of a plain file
    // read as wide text) and a terminator.
    bool    ReadRest(std::vector<uint8_t>& bytes);
    bool    ReadRestText(std::vector<wChar>& text);
    int64_t BytesLeft();                       // bytes between the position and the end; the position is kept

    // Positioning.
    int64_t Tell();
    int     Seek(int64_t offset, int origin);  // origin 0 start, 1 current, 2 end; clears the end flag
    bool    GetFileDateTime(int* day, int* month, int* year, int* hour, int* minute);

private:
    bool OpenPlainFile(const wChar* path, const wChar* mode);      // no log line
    bool OpenThroughOverrides(const wChar* mode);                  // active mods, then DLCs
    void LogOpenError(const wChar* mode, int error);
    bool SkipPlainSpace();                     // false at the end of the file
    bool ScanPlain(const wChar* format, void* destination);
    bool ScanPlainToken(wChar* destination);
    wint_t NextPlainCharacter();               // the next character, as fgetwc gives it
    static bool IsTextSpace(wint_t character); // iswspace, the plain ASCII answered at once
    bool IsNoText(wint_t character);           // a zero, or U+FFFF before the file's end
    void ReportNoText(bool zero);              // logs it; a character that cannot be read ends the data
    bool PassStreamZeros();                    // a zero in packaged text: reported and passed
    void PutBack(wint_t character);            // the scanner's next character back to the file
    bool ScannerDroppedItsEnd() const;         // the runtime's scanner dropped the character after a value
    bool KeyMatches(const wChar* key, const wChar* token) const;
    void WriteComposedLine();
    bool WriteText(const wChar* text);         // false when held back or the text cannot be held
    bool ReadPlain(void* destination, size_t elementSize, int count);
    bool WritePlain(const void* source, size_t elementSize, int count);

    FILE*              File;                   // plain file, or null
    uint8_t            EndOfFile;              // a plain-file read met the end
    uint8_t            NoTextReported;         // a character that is no text was reported
    int64_t            LinesPassed = 0;        // line ends the plain-file scans skipped
    uint8_t            Packaged;               // the data comes from Stream
    uint32_t           Reserved[2];            // zero
    uint8_t            WriteFailed = 0;        // a write to the plain file went wrong
    uint8_t            NarrowText = 0;         // written as 8-bit text: no character past U+00FF
    uint8_t            WideText = 0;           // opened with an encoding ("ccs=") and not read as 8-bit text
    uint8_t            NarrowRead = 0;         // read as 8-bit text (neither "b" nor "ccs=", or "ccs=UNICODE" without a mark)
    uint8_t            Utf16Read = 0;          // opened with "ccs=" and read as UTF-16 (the mark FF FE passed)
    uint8_t            ReadOnly = 0;           // the plain file was opened for reading only (its mode is not kept)
    uint8_t            BinaryWriteOnly = 0;    // opened "wb": written only, in the binary mode, through a larger buffer
    int64_t            PlainLength = -1;       // bytes of a plain file read in the binary mode, once BytesLeft took it
    wChar              Line[FILEIO_TEXT_CAPACITY];   // the tagged writers' whole line
    wChar              Key[FILEIO_TEXT_CAPACITY];    // indentation and key
    QE_PackageStream*  Stream;                 // packaged file's cursor, owned; or null
    wChar              Path[FILEIO_TEXT_CAPACITY];   // path given to the last OpenFile
};

// Switches the mod and DLC folders and/or the data packages off for the opens of the
// calling thread only, until it goes out of scope (scopes nest). Loaders of the
// player's own files and of lists that must not be replaced use it around their
// opens; other threads' opens go on seeing the root's flags.
class FileLookupScope {
public:
    FileLookupScope(bool modOverride, bool packages);   // false switches that place off
    ~FileLookupScope();
    FileLookupScope(const FileLookupScope&) = delete;
    FileLookupScope& operator=(const FileLookupScope&) = delete;

private:
    uint8_t PreviousOverrideOff;               // this thread's switches before the scope
    uint8_t PreviousPackagesOff;
};

bool IsModOverrideOn();                        // root flag on and not switched off for this thread

// The add-on folders in the order their additions apply, a later folder winning: the
// active DLCs in list order (when asked for), then the compatible active mods in load
// order. File look-ups try the same folders, mods first. There is no limit on their number.
void CollectAddOnFolders(std::vector<const wChar*>& folders, bool includeDlcs);
bool IsPackageLookupOn();                      // likewise for the data packages

// Opens of plain files asked of the system since the program started (each _wfopen,
// found or not, in every folder tried): the benchmark prints it, tests count a loader's.
int64_t GetPlainFileOpenCount();

// Free functions on relative or absolute wide paths.
bool FileExists(const wChar* path);            // in a package, a mod or DLC folder, or on disk
// The path as the first active mod or DLC folder that holds it has it, else the path
// itself, in result of size characters.
void GetModOverridePath(const wChar* path, wChar* result, int size);
// "folder\name" in place of name (size characters) when that file exists and fits.
bool ResolvePathInFolder(const wChar* folder, wChar* name, int size);
template <int N> void GetModOverridePath(const wChar* path, wChar (&result)[N]) { GetModOverridePath(path, result, N); }
template <int N> bool ResolvePathInFolder(const wChar* folder, wChar (&name)[N]) { return ResolvePathInFolder(folder, name, N); }
bool CopyDataFile(const wChar* source, const wChar* destination);   // overwrites the destination
// Test seam: when not negative, a write to a plain file that would pass this many bytes
// fails and writes nothing, as a full disk does.
extern int64_t FileWriteFaultAfterBytes;
int64_t FileSizeOnDisk(const wChar* path);     // -1 when there is no such file
// A whole file, written and checked beside its target, takes the target's place: false,
// with an "Error!" line naming the target, when the move fails; the target is then as it
// was. The save game and the player's configuration are written this way.
bool ReplaceFileWithWritten(const wChar* written, const wChar* path);
// Writes a text file beside its path ("<path>.new") and puts it in the path's place only
// when every write went through: a failed save keeps the file as it was. The caller logs
// what the answer means for its file.
enum class WholeWrite { Written, NotOpened, Failed };
WholeWrite WriteWholeFile(const wChar* path, const wChar* mode, const std::function<void(QE_FileIO&)>& write);
// The usual answer to a whole write: true when written; false when not opened (the open
// has logged the path) or failed, then with "Error! <writer> <path>: the write failed;
// the previous file is kept".
bool ReportWholeWrite(WholeWrite result, const wChar* writer, const wChar* path);
void CreateDirectoryPath(const wChar* path);   // makes every folder before a separator
bool IsDirectory(const wChar* path);           // the one folder test
// Reads a whole data file through the same look-up as OpenFile (mods, DLC, packages,
// disk); false, with an error line, when it is found nowhere or holds more than
// maximum bytes (nothing is read then).
bool ReadWholeFile(const wChar* path, std::vector<uint8_t>& bytes, int64_t maximum = 0x7fffffff);
// A path read from a data file must stay inside the data tree: relative, with no ".."
// part and no drive.
bool IsSafeDataPath(const wChar* path);
void ParseHexColor(const wChar* text, qeFloat4* colour);    // "RRGGBBAA" into 0..1 components
