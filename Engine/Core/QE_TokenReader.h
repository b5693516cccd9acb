#pragma once
// The one token reader of the engine's text formats. Every text data file (panels,
// styles, options, curves, keyframes, materials, meshes, clips, assemblies, levels,
// tables, lists) is a sequence of whitespace-separated tokens: "Key:" tokens followed
// by their values, "{" and "}" around nested blocks, and "/*" ... "*/" comments made of
// whole tokens. A format is written as a loop over Next() with a field table for its
// plain "Key: value" lines and code only for its special cases.
//
// The reader reads through QE_FileIO, so plain files, mod and DLC overrides and package
// streams behave alike. It owns its token buffer: two threads may read two files at
// once, each with its own reader.

#include "QE_Types.h"
#include "QE_FileIO.h"

#include <cstddef>
#include <cstdint>

// What a field-table row writes into its record.
enum class QE_FieldKind : uint8_t {
    Int32,                                     // int32_t[Count]
    UInt32,                                    // uint32_t[Count]
    Float,                                     // float[Count] (a qeFloat3 is Float with Count 3)
    Bool,                                      // uint8_t[Count]: a number, non-zero is true
    Byte,                                      // uint8_t[Count]: a number 0..255
    String,                                    // wChar[Count]: one token, cut to Count-1 characters with a warning
    Path,                                      // like String, and refused unless IsSafeDataPath
};

// One "Key: value" line of a format: the key token, what it holds, where it goes in the
// record (offsetof) and how many values follow the key (for String/Path: the capacity).
struct QE_Field {
    const wChar* Key;
    QE_FieldKind Kind;
    size_t       Offset;
    int          Count;
};

#define QE_FIELD(key, kind, type, member, count) \
    QE_Field{ key, QE_FieldKind::kind, offsetof(type, member), count }

class QE_TokenReader {
public:
    QE_TokenReader();                          // reads nothing until Open or Attach
    explicit QE_TokenReader(QE_FileIO* file);  // reads an already open file; does not close it
    ~QE_TokenReader();                         // closes a file it opened itself
    QE_TokenReader(const QE_TokenReader&) = delete;
    QE_TokenReader& operator=(const QE_TokenReader&) = delete;

    // Opening. Open goes through QE_FileIO's look-up order (mods, DLC, packages, disk);
    // the default mode reads UTF-16 text. false when the file cannot be opened (logged
    // by QE_FileIO).
    bool         Open(const wChar* path, const wChar* mode = L"r,ccs=UNICODE");
    void         Attach(QE_FileIO* file);      // read an open file from its current position
    // Reads as Open(path, mode) would, from the file a loader opened already to look at its
    // bytes: the same open when it can be read again as that text (QE_FileIO::
    // ReadAgainAsText), else it is closed and path opened. With owned the reader takes the
    // heap object opened over (and deletes it); without, opened must outlive the reading.
    bool         OpenAsText(QE_FileIO* opened, bool owned, const wChar* path, const wChar* mode);
    void         Close();
    QE_FileIO*   File() const { return Source; }
    const wChar* Path() const;                 // the file's path, for log lines

    // Tokens. Next reads the following token into Token(), passing over comments;
    // false at the end of the data (then IsEnd() is true and Token() is empty).
    // Unread puts the current token back so that the next Next returns it again.
    bool         Next();
    void         Unread();
    const wChar* Token() const { return Current; }
    int64_t      TokenLine() const { return CurrentLine; }   // the line the current token stands on, from 1
    bool         Is(const wChar* word) const;  // the current token equals word exactly
    bool         IsEnd() const { return AtEnd; }
    bool         IsKey() const;                // the current token ends with ':'

    // Values after a key: each reads the next token and converts it. false (and
    // nothing written) when the data ended or the token is not of that kind; a token
    // that is not a number is put back, so that a short list never swallows a key.
    bool ReadInt(int32_t* value);
    bool ReadUInt(uint32_t* value);
    bool ReadUInt64(uint64_t* value);
    bool ReadFloat(float* value);
    bool ReadFloats(float* values, int count);  // count floats in a row
    bool ReadBool(uint8_t* value);             // a number, non-zero is true
    bool ReadString(wChar* destination, int capacity);   // one token, cut with a warning
    bool ReadPath(wChar* destination, int capacity);     // ReadString + IsSafeDataPath

    // Blocks. EnterBlock reads the next token and answers whether it is "{".
    // NextInBlock reads the next token of the block: false at its "}" or at the end
    // of the data (an unclosed block is logged once with the file's path).
    // SkipBlock passes over the rest of the block, nested blocks included.
    bool EnterBlock();
    bool NextInBlock();
    void SkipBlock();
    bool EndedInsideBlock() const { return UnclosedBlock; }

    // Field tables. When the current token is the key of one of the rows, reads its
    // values into record and answers true; otherwise reads nothing and answers false.
    bool ReadField(const QE_Field* fields, int count, void* record);
    template <int N>
    bool ReadField(const QE_Field (&fields)[N], void* record) { return ReadField(fields, N, record); }

    // The standard line for a key the format does not know:
    // "Error! <who> wrong command <token> in file <path>".
    void LogUnknown(const wChar* who) const;

private:
    bool ReadRaw();                            // one token from the file, comments not handled

    QE_FileIO* Source;                         // the file read, or null
    bool       OwnsSource;                     // Source was opened by Open and is closed here
    bool       AtEnd;                          // the data has ended
    bool       Pending;                        // Unread was called: Next returns Current again
    bool       UnclosedBlock;                  // a block met the end of the data
    wChar      Current[FILEIO_TOKEN_CAPACITY]; // the current token
    int64_t    CurrentLine = 0;                // its line; 0 before the first token
};
