#pragma once
// Data packages: ".zrpk" files under "Data\Packages" read whole at start-up and merged
// into one process-wide list, one package per file extension, each a set of folder
// trees in which a later package replaces same-named files of an earlier one. A
// packaged file is read through a QE_PackageStream, an in-memory cursor.
//
// Package file format (little-endian; texts UTF-16 with their terminator counted):
//   header:  int32 key length (bytes, read as at most 15), key bytes, int32 root count, roots
//   folder:  int32 name length (bytes, at most 127), name bytes, int32 file count, files,
//            int32 sub-folder count, sub-folders
//   file:    int32 mode (0/1 bytes, 2 UTF-16 text), 8 opaque bytes, int32 name length
//            (bytes, at most 127), name bytes, int64 size, size bytes (content + one zero unit)
// A root named "<|Null|>" stands for the package's top level.

#include "QE_Types.h"
#include "QE_Container.h"

#include <cstdint>
#include <vector>

struct qeFloat2;
struct qeFloat3;
struct qeFloat4;
struct qeMatrix;

const int PACKAGE_KEY_CAPACITY   = 16;         // wide characters of a package key
const int PACKAGE_NAME_CAPACITY  = 128;        // wide characters of a folder or file name
const int PACKAGE_PATH_CAPACITY  = 260;        // wide characters of a scanned package path
const int PACKAGE_MODE_TEXT      = 2;          // file mode of UTF-16 text

extern const wChar* const PACKAGE_NULL_ROOT;   // "<|Null|>"

class QE_FilePackage {
public:
    struct File {
        int32_t  Mode;                         // 0 or 1 byte data, 2 UTF-16 text
        uint8_t  Opaque[8];                    // stored as read, unused
        wChar    Name[PACKAGE_NAME_CAPACITY];
        uint8_t* Data;                         // content and one zero unit; owned
        int64_t  Size;                         // byte count of Data

        File();
        ~File();
        File(const File&) = delete;
        File& operator=(const File&) = delete;
    };

    struct Folder {
        wChar             Name[PACKAGE_NAME_CAPACITY];
        Folder*           Parent;              // null for a root
        CContainer<Folder> SubFolders;
        CContainer<File>   Files;

        Folder();
    };

    CContainer<Folder> Roots;
    wChar              Key[PACKAGE_KEY_CAPACITY];   // extension with its point, e.g. ".sal"

    QE_FilePackage();
};

// A cursor over one packaged file; never owns the file it reads.
class QE_PackageStream {
public:
    QE_PackageStream();

    // Binary reads: nothing once the end flag is set; a read past the end copies what
    // remains and still advances by the amount asked. True when all was copied.
    bool Read(void* destination, int64_t n);
    bool ReadWString(wChar* destination, int n);        // n characters, no terminator
    bool ReadWChar(wChar* value);
    bool ReadByte(uint8_t* value);
    bool ReadInt32(int32_t* value);
    bool ReadInt64(int64_t* value);
    bool ReadMatrix(qeMatrix* value);                   // 64 bytes
    bool ReadInt32Array(int32_t* destination, int n);
    bool ReadFloat3Array(qeFloat3* destination, int n); // 12-byte elements

    void    Seek(int64_t offset, int origin);  // 0 start, 1 position, 2 length - 1
    int64_t Tell() const { return Position; }
    bool    IsEndOfFile();                     // clamps the position as QE_FileIO::IsEndOfFile

    // The text primitives under QE_FileIO's text API (mode 2 only; other modes read
    // nothing and answer true). QE_FileIO builds the floats, tags and keys on them.
    bool Scan(const wChar* format, void* destination);
    bool ScanBool(uint8_t* value);             // true above 0
    bool ReadLine(wChar* buffer, int size);    // the remaining text; false when it does not fit
    // A zero character where a scan stopped, before the text's end: the zeros and the white
    // space around them are passed (mode 2), *zeroLine the line of the first zero (1 plus
    // the line ends before it). False, and nothing passed, when no zero stands there.
    bool PassZeros(int64_t* zeroLine);

    // Whole reads from the position: bytes (a text file's UTF-16 bytes) or, in mode 2,
    // the remaining characters and a terminator. Both leave the stream at its end.
    int64_t BytesLeft() const;
    bool    ReadRest(std::vector<uint8_t>& bytes);
    bool    ReadRestText(std::vector<wChar>& text);

    QE_FilePackage::File* FileEntry;           // the file read (not owned)
    int64_t               Position;            // bytes (modes 0, 1) or characters (mode 2)
    uint8_t               EndOfFile;
    int32_t               Mode;                // copied from the file; -1 until set
    int64_t               Length;              // content without its zero unit
    int64_t               LinesPassed = 0;     // line ends the text scans passed (mode 2)

private:
    int64_t UnitSize() const;                  // 2 in mode 2, else 1
};

// A scanned package path.
struct PackagePath {
    wChar Text[PACKAGE_PATH_CAPACITY];
};

// A bounds-checked cursor over a package file's bytes while it is read.
struct PackageReader {
    const uint8_t* Data;
    int64_t        Size;
    int64_t        Position;
    uint8_t        Failed;                     // a count or size ran past the data
    int32_t        Depth;                      // folder nesting while reading
    const wChar*   Path;                       // for error lines
};

// Mounting (start-up, main thread).
CContainer<QE_FilePackage>* GetFilePackageList();
void MountDataPackages();
void ScanPackageFolder(const wChar* folder, CContainer<PackagePath>* paths);
bool LoadPackageFile(const wChar* path, QE_FilePackage* package);
bool ReadPackageFolder(PackageReader* stream, QE_FilePackage::Folder* folder);
bool ReadPackageFileEntry(PackageReader* stream, QE_FilePackage::File* file);
void MountPackage(CContainer<QE_FilePackage>* list, QE_FilePackage* package);
void MergeFolderIntoPackage(QE_FilePackage* package, QE_FilePackage::Folder* folder);
void AppendOrReplaceFiles(QE_FilePackage* package, QE_FilePackage::Folder* destination, QE_FilePackage::Folder* source);
void AddOrReplaceFile(QE_FilePackage::Folder* folder, QE_FilePackage::File* file);
void RemovePackagedFile(QE_FilePackage::Folder* folder, const wChar* name);
void UnmountDataPackages();                    // empties the list (tests and shutdown)

// Lookup.
QE_FilePackage::File* FindPackagedFile(QE_FilePackage* package, const wChar* path);
QE_PackageStream*     OpenPackagedFile(CContainer<QE_FilePackage>* list, const wChar* path);
QE_PackageStream*     OpenPackageStream(QE_FilePackage::File* file);   // a cursor over one entry (not owned)
bool                  PackagedFileExists(CContainer<QE_FilePackage>* list, const wChar* path);
int                   CompareNoCase(const wChar* a, const wChar* b);   // 0 when equal

// Scans wide text with a small scanf: conversions s, d, i, u, h, f, I64u, and "*" to
// skip; literal format text is ignored. Returns the characters consumed.
int fpm_swscanf(void* destination, const wChar* format, const wChar* text);

// Records with constructors that lists hold: their messages spell them as declared.
CONTAINER_ELEMENT_STRUCT(QE_FilePackage::File);
CONTAINER_ELEMENT_STRUCT(QE_FilePackage::Folder);
