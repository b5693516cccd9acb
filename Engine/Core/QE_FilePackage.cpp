/*
 * Loads packages of game files into memory, merges them into one list and serves their contents as
 * streams. Loading parses a whole package through a bounds-checked reader whose first failure
 * stops all later reads. Mounting then moves the files into the list entry with the same key, so a
 * file mounted later replaces an earlier one of the same path. Lookup picks entries by the path's
 * extension, walks folders by name and wraps the found file in a stream. Streams borrow the file's
 * bytes, so the mounted entry must outlive them. The text scanner at the end serves text-mode
 * streams.
 */
#include "QE_FilePackage.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <windows.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

// A root with this name adds no level to a path: its sub-folders act as the real roots.
const wChar* const PACKAGE_NULL_ROOT = L"<|Null|>";

// Fifteen bytes hold seven whole UTF-16 units, one of them the terminator, so a key has at most
// six characters.
const int     PACKAGE_KEY_BYTES_MAX   = 15;    // a larger key length is read as this
// Likewise 63 whole units, so a name read from a package has at most 62 characters and a
// terminator.
const int     PACKAGE_NAME_BYTES_MAX  = 127;   // a larger name length is read as this
const int     PACKAGE_FOLDER_DEPTH_MAX = 64;   // deeper nesting is taken as damage
// The sum is 4 + 8 + 4 + 8 bytes. It is a lower bound, used to reject impossible counts before any
// record is created.
const int64_t PACKAGE_FILE_RECORD_MIN = 24;    // mode, opaque, name length, size
const int64_t PACKAGE_FOLDER_RECORD_MIN = 12;  // name length, file count, sub-folder count
const int     PACKAGE_COMPONENT_MAX   = 259;   // characters of one path component
const int     FPM_TOKEN_LENGTH        = 4000;  // characters fpm_swscanf stores of a token

// Data starts as null so that an entry whose reading stops early can still be destroyed.
QE_FilePackage::File::File()
    : Mode(0)
    , Opaque{}
    , Data(nullptr)
    , Size(0)
{
    Name[0] = 0;
}

QE_FilePackage::File::~File()
{
    delete[] Data;
}

// Parent stays null for a root; whoever adds a sub-folder sets it.
QE_FilePackage::Folder::Folder()
    : Parent(nullptr)
{
    Name[0] = 0;
}

QE_FilePackage::QE_FilePackage()
{
    Key[0] = 0;
}

// Returns 0 for a match and 1 otherwise, so the result gives no sort order. A null argument
// matches nothing, not even another null. Upper and lower case ASCII letters lie 32 apart, as in
// 'A' = 65 and 'a' = 97, which is why that difference is accepted; no locale is consulted.
int CompareNoCase(const wChar* a, const wChar* b)
{
    if (!a || !b) {
        return 1;
    }
    size_t length = wcslen(a);
    if (length != wcslen(b)) {
        return 1;
    }
    for (size_t i = 0; i < length; i++) {
        int difference = (int)a[i] - (int)b[i];
        if (difference != 0 && difference != 32 && difference != -32) {
            return 1;
        }
    }
    return 0;
}

// The list is created on the first call and is not destroyed at exit, so code that runs late in
// shutdown can still call this.
CContainer<QE_FilePackage>* GetFilePackageList()
{
    static CContainer<QE_FilePackage>* list = new CContainer<QE_FilePackage>(150, 150);
    return list;
}

// ---------------------------------------------------------------------------------
// Reading a package file
// ---------------------------------------------------------------------------------

static bool FailPackage(PackageReader* stream, const wChar* what)
{
    // Only the first failure is logged, since later ones would merely follow from it. The result
    // is always false, so that a caller can report and return in one statement.
    if (!stream->Failed) {
        LogMessage(L"Error! Damaged package <%s>: %s at byte %I64d", stream->Path ? stream->Path : L"",
                   what, stream->Position);
    }
    stream->Failed = 1;
    return false;
}

static bool ReadPackageBytes(PackageReader* stream, void* destination, int64_t count, const wChar* what)
{
    // Failure is sticky: after one error nothing more is copied and Position stays where the
    // damage was found.
    if (stream->Failed) {
        return false;
    }
    // The count is compared with what remains instead of being added to Position, because a huge
    // stored size could overflow that sum.
    if (count < 0 || count > stream->Size - stream->Position) {
        return FailPackage(stream, what);
    }
    memcpy(destination, stream->Data + stream->Position, (size_t)count);
    stream->Position += count;
    return true;
}

static bool ReadPackageInt32(PackageReader* stream, int32_t* value, const wChar* what)
{
    // The four bytes are copied as stored, so the value is taken in the machine's own byte order.
    return ReadPackageBytes(stream, value, 4, what);
}

// A count of records, each at least minimumSize bytes, that must fit in what is left.
static bool ReadPackageCount(PackageReader* stream, int32_t* count, int64_t minimumSize, const wChar* what)
{
    if (!ReadPackageInt32(stream, count, what)) {
        return false;
    }
    // Dividing the remaining bytes avoids an overflowing product. With 100 bytes left and a
    // minimum of 24, a count of 4 passes and 5 fails. Passing does not prove the records valid, as
    // each one is still checked while it is read.
    if (*count < 0 || (int64_t)*count > (stream->Size - stream->Position) / minimumSize) {
        return FailPackage(stream, what);
    }
    return true;
}

/*
================
ReadPackageName

A name's byte count is read as at most limit bytes (as stored packages were always
read); the bytes must hold the UTF-16 terminator, so a name is never left open.
================
*/
static bool ReadPackageName(PackageReader* stream, wChar* name, int capacity, int limit, const wChar* what)
{
    // The limit must fit in capacity characters, because the bytes are copied straight into name.
    int32_t length = 0;
    if (!ReadPackageInt32(stream, &length, what)) {
        return false;
    }
    if (length < 0) {
        return FailPackage(stream, what);
    }
    // Only the shortened length is consumed, so the next field is read right behind it. A stored
    // file name length of 200 takes 127 bytes, and reading goes on at the 128th.
    if (length > limit) {
        length = limit;
    }
    // Clearing the whole array first leaves no old characters behind the name and gives an odd
    // byte count a zero upper half for its last character.
    memset(name, 0, capacity * sizeof(wChar));
    if (!ReadPackageBytes(stream, name, length, what)) {
        return false;
    }
    // Only whole characters are searched. A length of 0 or 1 therefore fails too: even an empty
    // name must be stored with its two-byte terminator.
    if (wmemchr(name, 0, (size_t)(length / 2)) == nullptr) {
        return FailPackage(stream, L"name without terminator");
    }
    return true;
}

// The chain follows the stored order of the fields and stops at the first one that fails. The
// entry already belongs to its folder by then, so whatever was filled in is released along with
// the folder.
bool ReadPackageFileEntry(PackageReader* stream, QE_FilePackage::File* file)
{
    if (!ReadPackageInt32(stream, &file->Mode, L"file mode")
        || !ReadPackageBytes(stream, file->Opaque, 8, L"file record")
        || !ReadPackageName(stream, file->Name, PACKAGE_NAME_CAPACITY, PACKAGE_NAME_BYTES_MAX, L"file name")
        || !ReadPackageBytes(stream, &file->Size, 8, L"file size")) {
        return false;
    }
    // This must come before the allocation, so that a damaged size cannot request more memory than
    // the package has bytes.
    if (file->Size < 0 || file->Size > stream->Size - stream->Position) {
        return FailPackage(stream, L"file size");
    }
    // Two zero bytes beyond the stored ones: text scans always meet a terminator.
    file->Data = new uint8_t[(size_t)file->Size + 2];
    memset(file->Data + file->Size, 0, 2);
    if (!ReadPackageBytes(stream, file->Data, file->Size, L"file data")) {
        return false;
    }
    // The stored data must end in a zero unit, two bytes for text and one otherwise, because
    // OpenPackageStream leaves that unit out of the length. An empty file needs none. One byte of
    // text is refused, being shorter than a unit.
    int64_t unit = file->Mode == PACKAGE_MODE_TEXT ? 2 : 1;
    bool terminated = file->Size == 0
                      || (file->Size >= unit && file->Data[file->Size - 1] == 0
                          && (unit == 1 || file->Data[file->Size - 2] == 0));
    if (!terminated) {
        return FailPackage(stream, L"file data without terminator");
    }
    return true;
}

bool ReadPackageFolder(PackageReader* stream, QE_FilePackage::Folder* folder)
{
    // A root counts as depth 1, so 64 levels pass and the 65th fails. This bounds the recursion
    // below.
    if (++stream->Depth > PACKAGE_FOLDER_DEPTH_MAX) {
        return FailPackage(stream, L"folders nested too deep");
    }
    int32_t count = 0;
    if (!ReadPackageName(stream, folder->Name, PACKAGE_NAME_CAPACITY, PACKAGE_NAME_BYTES_MAX, L"folder name")
        || !ReadPackageCount(stream, &count, PACKAGE_FILE_RECORD_MIN, L"file count")) {
        return false;
    }
    // AddNew puts each entry into the folder before it is read, so a failure halfway leaves
    // nothing without an owner.
    for (int32_t i = 0; i < count; i++) {
        if (!ReadPackageFileEntry(stream, folder->Files.AddNew())) {
            return false;
        }
    }
    // The same variable now takes the sub-folder count, which is stored behind the last file
    // record.
    if (!ReadPackageCount(stream, &count, PACKAGE_FOLDER_RECORD_MIN, L"sub-folder count")) {
        return false;
    }
    for (int32_t i = 0; i < count; i++) {
        QE_FilePackage::Folder* sub = folder->SubFolders.AddNew();
        sub->Parent = folder;
        if (!ReadPackageFolder(stream, sub)) {
            return false;
        }
    }
    // Going back up one level lets sibling folders share the same depth. The failing returns skip
    // this, as the whole read ends with them.
    stream->Depth--;
    return true;
}

static bool ReadPackageHeader(PackageReader* stream, QE_FilePackage* package)
{
    // The key is read into a local array and reaches the package only once the root count has
    // passed as well. It is the file extension the package serves, dot included, such as ".sal".
    wChar key[PACKAGE_KEY_CAPACITY];
    int32_t count = 0;
    if (!ReadPackageName(stream, key, PACKAGE_KEY_CAPACITY, PACKAGE_KEY_BYTES_MAX, L"key")
        || !ReadPackageCount(stream, &count, PACKAGE_FOLDER_RECORD_MIN, L"root count")) {
        return false;
    }
    copywchar(key, PACKAGE_KEY_CAPACITY, package->Key);
    for (int32_t i = 0; i < count; i++) {
        if (!ReadPackageFolder(stream, package->Roots.AddNew())) {
            return false;
        }
    }
    return true;
}

/*
================
LoadPackageFile

Every count and size is checked against the bytes that remain before anything is
allocated or copied. A damaged package is reported and leaves the package empty, so
that no lookup finds half of it.
================
*/
bool LoadPackageFile(const wChar* path, QE_FilePackage* package)
{
    std::vector<uint8_t> bytes;
    {
        // A package is itself read from the plain path: no mod, DLC or package serves it.
        FileLookupScope plainFileOnly(false, false);
        if (!ReadWholeFile(path, bytes)) {
            return false;
        }
    }
    // The stream only points into bytes, which must stay alive and unchanged during parsing.
    // Afterwards the buffer can go, since each entry copied its data into its own array.
    PackageReader stream = { bytes.data(), (int64_t)bytes.size(), 0, 0, 0, path };
    bool ok = ReadPackageHeader(&stream, package);
    if (!ok) {
        package->Roots.DeleteAllPointers();
        package->Key[0] = 0;
    }
    return ok;
}

// ---------------------------------------------------------------------------------
// Merging
// ---------------------------------------------------------------------------------

static QE_FilePackage::Folder* FindSubFolder(QE_FilePackage::Folder* folder, const wChar* name)
{
    for (uint32_t i = 0; i < folder->SubFolders.ElementNum(); i++) {
        if (CompareNoCase(folder->SubFolders[i]->Name, name) == 0) {
            return folder->SubFolders[i];
        }
    }
    return nullptr;
}

// Gives the index and not the pointer, because callers replace or remove the entry at that place;
// -1 means not found.
static int32_t FindFileIndex(QE_FilePackage::Folder* folder, const wChar* name)
{
    for (uint32_t i = 0; i < folder->Files.ElementNum(); i++) {
        if (CompareNoCase(folder->Files[i]->Name, name) == 0) {
            return (int32_t)i;
        }
    }
    return -1;
}

static bool IsNullRoot(const QE_FilePackage::Folder* folder)
{
    return CompareNoCase(folder->Name, PACKAGE_NULL_ROOT) == 0;
}

// The package's only root when it stands for the top level, else the root of that name.
static QE_FilePackage::Folder* FindRoot(QE_FilePackage* package, const wChar* name)
{
    // With a lone null root the name is not checked here; FindPackagedFile then looks for the
    // first path component among that root's sub-folders.
    if (package->Roots.ElementNum() == 1 && IsNullRoot(package->Roots[0])) {
        return package->Roots[0];
    }
    for (uint32_t i = 0; i < package->Roots.ElementNum(); i++) {
        if (CompareNoCase(package->Roots[i]->Name, name) == 0) {
            return package->Roots[i];
        }
    }
    return nullptr;
}

// The folder takes ownership of the file. A replacement goes into the slot of the old entry, so
// the other files keep their indices.
void AddOrReplaceFile(QE_FilePackage::Folder* folder, QE_FilePackage::File* file)
{
    int32_t index = FindFileIndex(folder, file->Name);
    if (index < 0) {
        folder->Files.Add(file);
        return;
    }
    // The old entry and its data end here, so no stream may still be open on it.
    delete folder->Files.Items[index];
    folder->Files.Items[index] = file;
}

void RemovePackagedFile(QE_FilePackage::Folder* folder, const wChar* name)
{
    int32_t index = FindFileIndex(folder, name);
    if (index >= 0) {
        folder->Files.DeleteElementOrder((uint32_t)index);
    }
}

// Moves the files of source, and of its sub-folders, into the matching folders of destination. The
// emptied folders stay with source. Differing names are logged, but the merge still goes ahead.
void AppendOrReplaceFiles(QE_FilePackage* package, QE_FilePackage::Folder* destination, QE_FilePackage::Folder* source)
{
    if (CompareNoCase(source->Name, destination->Name) != 0) {
        LogMessage(L"Error! AppendOrReplaceFiles() srcFolder.Name != dstFolder.Name");
    }
    // Running from the end keeps the lower indices valid while entries are taken out. If source
    // holds one name twice, the entry with the lower index is added last and wins.
    for (int32_t i = (int32_t)source->Files.ElementNum() - 1; i >= 0; i--) {
        QE_FilePackage::File* file = source->Files[i];
        // The pointer must leave source before destination gets it, otherwise both folders would
        // own and delete the same file.
        source->Files.DeletePointerOrder((uint32_t)i);
        AddOrReplaceFile(destination, file);
    }
    for (uint32_t i = 0; i < source->SubFolders.ElementNum(); i++) {
        QE_FilePackage::Folder* sub = source->SubFolders[i];
        QE_FilePackage::Folder* target = FindSubFolder(destination, sub->Name);
        if (!target) {
            // A missing folder is created with name and parent only; the recursive call below then
            // moves the files into it.
            target = destination->SubFolders.AddNew();
            copywchar(sub->Name, PACKAGE_NAME_CAPACITY, target->Name);
            target->Parent = destination;
        }
        AppendOrReplaceFiles(package, target, sub);
    }
}

void MergeFolderIntoPackage(QE_FilePackage* package, QE_FilePackage::Folder* folder)
{
    // A null root is dissolved: each of its sub-folders is merged as a root of its own, so both
    // ways of storing a package end in the same tree.
    if (IsNullRoot(folder)) {
        for (uint32_t i = 0; i < folder->SubFolders.ElementNum(); i++) {
            MergeFolderIntoPackage(package, folder->SubFolders[i]);
        }
        return;
    }
    QE_FilePackage::Folder* root = FindRoot(package, folder->Name);
    if (!root) {
        root = package->Roots.AddNew();
        copywchar(folder->Name, PACKAGE_NAME_CAPACITY, root->Name);
    }
    AppendOrReplaceFiles(package, root, folder);
}

// Keeps one list entry per key. Two packages with key ".sal" end up in one tree, where the one
// mounted second wins for equal paths. The files are moved, so the package passed in is left with
// empty folders for its caller to destroy.
void MountPackage(CContainer<QE_FilePackage>* list, QE_FilePackage* package)
{
    QE_FilePackage* target = nullptr;
    for (uint32_t i = 0; i < list->ElementNum() && !target; i++) {
        if (CompareNoCase(list->Items[i]->Key, package->Key) == 0) {
            target = list->Items[i];
        }
    }
    if (!target) {
        target = list->AddNew();
        copywchar(package->Key, PACKAGE_KEY_CAPACITY, target->Key);
    }
    for (uint32_t i = 0; i < package->Roots.ElementNum(); i++) {
        MergeFolderIntoPackage(target, package->Roots[i]);
    }
}

// Collects the paths of all .zrpk files below the folder, in the order the system lists them. That
// order becomes the mount order and so decides which package wins.
void ScanPackageFolder(const wChar* folder, CContainer<PackagePath>* paths)
{
    if (!folder || !folder[0]) {
        return;
    }
    wChar pattern[PACKAGE_PATH_CAPACITY];
    FormatString(pattern, L"%s\\*", folder);
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW(pattern, &entry);
    // A folder that is missing or cannot be listed simply adds no paths.
    if (find == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        const wChar* name = entry.cFileName;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            // Following "." or ".." would make the recursion visit the same folders without end.
            if (wcscmp(name, L".") != 0 && wcscmp(name, L"..") != 0) {
                wChar sub[PACKAGE_PATH_CAPACITY];
                FormatString(sub, L"%s\\%s", folder, name);
                ScanPackageFolder(sub, paths);
            }
            // In a do-while loop continue jumps to the condition, so the next entry is still
            // fetched.
            continue;
        }
        const wChar* extension = wcsrchr(name, L'.');
        // Unlike the name lookups, this comparison is case-sensitive.
        if (extension && wcscmp(extension, L".zrpk") == 0) {
            FormatString(paths->AddNew()->Text, PACKAGE_PATH_CAPACITY, L"%s\\%s", folder, name);
        }
    } while (FindNextFileW(find, &entry));
    FindClose(find);
}

// The developer's test script is only ever read from a plain file or a mod folder.
static void RemoveTestScriptFromPackages()
{
    // Works on the merged trees, so one pass catches the script whichever package brought it.
    CContainer<QE_FilePackage>* list = GetFilePackageList();
    for (uint32_t i = 0; i < list->ElementNum(); i++) {
        QE_FilePackage* package = list->Items[i];
        if (CompareNoCase(package->Key, L".sal") != 0) {
            continue;
        }
        QE_FilePackage::Folder* data = FindRoot(package, L"Data");
        QE_FilePackage::Folder* scripts = data ? FindSubFolder(data, L"Scripts") : nullptr;
        if (scripts) {
            RemovePackagedFile(scripts, L"testScript.sal");
        }
    }
}

void MountDataPackages()
{
    CContainer<PackagePath> paths(150, 150);
    ScanPackageFolder(L"Data\\Packages", &paths);
    if (paths.ElementNum() > 0) {
        for (int i = 0; i < 5; i++) {
            LogMessage(L"-------");
        }
        LogMessage(L"-------     PACKAGE ACTIVE!!!!!!!!");
        for (int i = 0; i < 6; i++) {
            LogMessage(L"-------");
        }
    }
    for (uint32_t i = 0; i < paths.ElementNum(); i++) {
        // A new package for each path keeps one file's folders out of the next. A file that fails
        // to load is skipped and the others are still mounted.
        QE_FilePackage package;
        if (LoadPackageFile(paths[i]->Text, &package)) {
            MountPackage(GetFilePackageList(), &package);
        }
    }
    paths.DeleteAllPointers();
    // This has to follow the last mount, since a later package could bring the script back.
    RemoveTestScriptFromPackages();
}

// Deletes the mounted entries but keeps the list itself, so packages can be mounted again. Streams
// opened on those entries must no longer be used.
void UnmountDataPackages()
{
    GetFilePackageList()->DeleteAllPointers();
}

// ---------------------------------------------------------------------------------
// Lookup
// ---------------------------------------------------------------------------------

QE_FilePackage::File* FindPackagedFile(QE_FilePackage* package, const wChar* path)
{
    if (!package || !path) {
        return nullptr;
    }
    // Split at backslashes; a slash is no separator.
    const int maxComponents = 64;
    wChar components[maxComponents][PACKAGE_COMPONENT_MAX + 1];
    int count = 0;
    const wChar* start = path;
    for (;;) {
        const wChar* end = wcschr(start, L'\\');
        size_t length = end ? (size_t)(end - start) : wcslen(start);
        if (count >= maxComponents) {
            return nullptr;
        }
        // Longer components are cut to fit the array. This cannot cause a false match, because
        // names read from a package have at most 62 characters.
        size_t kept = length < PACKAGE_COMPONENT_MAX ? length : PACKAGE_COMPONENT_MAX;
        wmemcpy(components[count], start, kept);
        components[count][kept] = 0;
        count++;
        if (!end) {
            break;
        }
        start = end + 1;
    }
    QE_FilePackage::Folder* folder = FindRoot(package, components[0]);
    if (!folder) {
        return nullptr;
    }
    // The walk starts at component 0 although that one already chose the root. For
    // "Data\Scripts\a.sal" in a root named Data, component 0 names the folder already reached and
    // the walk stays there, then component 1 leads into Scripts. Under a null root, component 0
    // leads into the sub-folder Data instead. The last component is left for the file search.
    for (int i = 0; i < count - 1; i++) {
        QE_FilePackage::Folder* sub = FindSubFolder(folder, components[i]);
        if (!sub && CompareNoCase(folder->Name, components[i]) != 0) {
            return nullptr;
        }
        folder = sub ? sub : folder;
    }
    int32_t index = FindFileIndex(folder, components[count - 1]);
    return index >= 0 ? folder->Files[index] : nullptr;
}

static QE_FilePackage::File* FindInPackageList(CContainer<QE_FilePackage>* list, const wChar* path)
{
    if (!list || !path) {
        return nullptr;
    }
    // The extension keeps its dot, as the keys do. A path without any dot cannot match and is
    // answered at once.
    const wChar* extension = wcsrchr(path, L'.');
    if (!extension) {
        return nullptr;
    }
    for (uint32_t i = 0; i < list->ElementNum(); i++) {
        QE_FilePackage* package = list->Items[i];
        if (CompareNoCase(package->Key, extension) != 0) {
            continue;
        }
        QE_FilePackage::File* file = FindPackagedFile(package, path);
        if (file) {
            return file;
        }
    }
    return nullptr;
}

QE_PackageStream* OpenPackagedFile(CContainer<QE_FilePackage>* list, const wChar* path)
{
    QE_FilePackage::File* file = FindInPackageList(list, path);
    return file ? OpenPackageStream(file) : nullptr;
}

// The caller receives a new stream that only points to the file. Length counts units without the
// stored terminator: 10 bytes give 4 characters in text mode and 9 bytes otherwise.
QE_PackageStream* OpenPackageStream(QE_FilePackage::File* file)
{
    QE_PackageStream* stream = new QE_PackageStream;
    stream->FileEntry = file;
    stream->Mode = file->Mode;
    if (file->Size <= 0) {
        stream->Length = 0;
    } else if (file->Mode == PACKAGE_MODE_TEXT) {
        stream->Length = (file->Size - 2) / 2;
    } else {
        stream->Length = file->Size - 1;
    }
    if (stream->Length < 0) {
        stream->Length = 0;
    }
    return stream;
}

bool PackagedFileExists(CContainer<QE_FilePackage>* list, const wChar* path)
{
    return FindInPackageList(list, path) != nullptr;
}

// ---------------------------------------------------------------------------------
// QE_PackageStream
// ---------------------------------------------------------------------------------

static bool IsScanSpace(wChar c)
{
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r';
}

QE_PackageStream::QE_PackageStream()
    : FileEntry(nullptr)
    , Position(0)
    , EndOfFile(0)
    , Mode(-1)
    , Length(0)
{
}

// Position and Length count these units, so each access to the data multiplies by this size first.
int64_t QE_PackageStream::UnitSize() const
{
    return Mode == PACKAGE_MODE_TEXT ? 2 : 1;
}

/*
================
QE_PackageStream::Read

Copies from the data at the position (in units of the stream's mode) what remains of
the amount asked, and advances by the whole amount, so that IsEndOfFile then reports
the end.
================
*/
bool QE_PackageStream::Read(void* destination, int64_t n)
{
    // The amount n is in bytes even in text mode. A short read returns false, yet the bytes that
    // were left have been copied to the destination.
    if (!FileEntry || EndOfFile || !destination || n < 0) {
        return false;
    }
    int64_t unit = UnitSize();
    int64_t offset = Position * unit;
    int64_t available = Length * unit - offset;
    if (available < 0) {
        available = 0;
    }
    int64_t copied = n < available ? n : available;
    if (copied > 0) {
        memcpy(destination, FileEntry->Data + offset, (size_t)copied);
    }
    // Rounds up to whole units: 3 bytes in text mode advance by (3 + 1) / 2 = 2 characters.
    Position += (n + unit - 1) / unit;
    return copied == n;
}

// Takes n characters as they are stored and adds no terminator.
bool QE_PackageStream::ReadWString(wChar* destination, int n)
{
    return Read(destination, (int64_t)n * 2);
}

bool QE_PackageStream::ReadWChar(wChar* value)
{
    return Read(value, 2);
}

bool QE_PackageStream::ReadByte(uint8_t* value)
{
    return Read(value, 1);
}

bool QE_PackageStream::ReadInt32(int32_t* value)
{
    return Read(value, 4);
}

bool QE_PackageStream::ReadInt64(int64_t* value)
{
    return Read(value, 8);
}

bool QE_PackageStream::ReadMatrix(qeMatrix* value)
{
    return Read(value, 64);
}

bool QE_PackageStream::ReadInt32Array(int32_t* destination, int n)
{
    // Widening n before the multiplication keeps a large count from overflowing int.
    return Read(destination, (int64_t)n * 4);
}

bool QE_PackageStream::ReadFloat3Array(qeFloat3* destination, int n)
{
    return Read(destination, (int64_t)n * 12);
}

// Offsets are in units. Origin 0 counts from the start, 2 from the last unit, and other values
// from the current position. With Length 10, Seek(0, 2) goes to 9 and can still read, while
// Seek(1, 2) reaches 10, is put back to 9 and marks the end. Landing inside the data clears the
// mark, so a finished stream can be read again.
void QE_PackageStream::Seek(int64_t offset, int origin)
{
    int64_t base = origin == 0 ? 0 : (origin == 2 ? Length - 1 : Position);
    int64_t target = base + offset;
    if (target < 0) {
        Position = 0;
        EndOfFile = 0;
    } else if (target >= Length) {
        Position = Length > 0 ? Length - 1 : 0;
        EndOfFile = 1;
    } else {
        Position = target;
        EndOfFile = 0;
    }
}

// This query changes state: a position at or beyond the end is moved back to the last unit and the
// end is marked. From then on the mark, not the position, makes reads fail.
bool QE_PackageStream::IsEndOfFile()
{
    if (Position < 0) {
        Position = 0;
        return false;
    }
    if (Position >= Length) {
        Position = Length > 0 ? Length - 1 : 0;
        EndOfFile = 1;
        return true;
    }
    return EndOfFile != 0;
}

// In other modes this returns true and leaves the destination untouched. In text mode false means
// that the end was reached or nothing could be consumed, as when a zero stands at the position.
bool QE_PackageStream::Scan(const wChar* format, void* destination)
{
    if (Mode != PACKAGE_MODE_TEXT) {
        return true;
    }
    if (!FileEntry || EndOfFile || Position < 0 || Position >= Length) {
        return false;
    }
    // The scan needs no length, because the zeros behind the data stop it.
    const wChar* text = reinterpret_cast<const wChar*>(FileEntry->Data) + Position;
    int consumed = fpm_swscanf(destination, format, text);
    if (consumed <= 0) {
        return false;
    }
    for (int i = 0; i < consumed; i++) {      // the white space before the value
        LinesPassed += text[i] == L'\n' ? 1 : 0;
    }
    Position += consumed;
    // White space before a zero or the text's end gives no word: passed, and answered as
    // the end of the data.
    const bool noWord = wcscmp(format, L"%s") == 0 && destination && static_cast<const wChar*>(destination)[0] == 0;
    return !noWord;
}

// Steps over a run of zeros and white space, but only if it holds at least one zero; otherwise
// nothing moves. This lets a caller go on behind a zero at which Scan stops.
bool QE_PackageStream::PassZeros(int64_t* zeroLine)
{
    if (Mode != PACKAGE_MODE_TEXT || !FileEntry || EndOfFile || Position < 0) {
        return false;
    }
    const wChar* text = reinterpret_cast<const wChar*>(FileEntry->Data);
    int64_t at = Position, firstZero = -1;
    while (at < Length && (text[at] == 0 || IsScanSpace(text[at]))) {
        firstZero = firstZero < 0 && text[at] == 0 ? at : firstZero;
        at++;
    }
    if (firstZero < 0) {
        return false;
    }
    // The line is taken before later breaks are counted. For a line break, a zero, another line
    // break and "A", with LinesPassed at 0, zeroLine becomes 2, LinesPassed ends at 2 and Position
    // stands on the "A".
    for (int64_t i = Position; i < at; i++) {
        if (i == firstZero && zeroLine) {
            *zeroLine = 1 + LinesPassed;
        }
        LinesPassed += text[i] == L'\n' ? 1 : 0;
    }
    Position = at;
    return true;
}

// Positive numbers give 1; zero and negatives give 0, since "-1" arrives as -1 in the signed
// variable. On failure, and in modes other than text, the value is left as it was.
bool QE_PackageStream::ScanBool(uint8_t* value)
{
    if (Mode != PACKAGE_MODE_TEXT) {
        return true;
    }
    int32_t number = 0;
    if (!Scan(L"%d", &number)) {
        return false;
    }
    *value = number > 0 ? 1 : 0;
    return true;
}

int64_t QE_PackageStream::BytesLeft() const
{
    const int64_t left = (Length - Position) * UnitSize();
    // The end mark has to be tested as well, because IsEndOfFile leaves Position on the last unit,
    // which would otherwise count as unread.
    return FileEntry && !EndOfFile && left > 0 ? left : 0;
}

// Hands over the unread bytes without the stored terminator and marks the end. The vector is
// cleared even on failure, and an exhausted stream succeeds with an empty result.
bool QE_PackageStream::ReadRest(std::vector<uint8_t>& bytes)
{
    bytes.clear();
    if (!FileEntry) {
        return false;
    }
    const int64_t left = BytesLeft();
    if (left > 0) {
        const uint8_t* start = FileEntry->Data + Position * UnitSize();
        bytes.assign(start, start + left);
    }
    Position = Length;
    EndOfFile = 1;
    return true;
}

bool QE_PackageStream::ReadRestText(std::vector<wChar>& text)
{
    text.clear();
    if (!FileEntry || Mode != PACKAGE_MODE_TEXT) {
        return false;
    }
    // Must be taken before the end is marked below, after which BytesLeft answers 0.
    const int64_t left = BytesLeft() / 2;
    const wChar* start = reinterpret_cast<const wChar*>(FileEntry->Data) + Position;
    text.assign(start, start + left);
    // The added zero makes the result a terminated string even when no text was left.
    text.push_back(0);
    Position = Length;
    EndOfFile = 1;
    return true;
}

// Copies all remaining text, line breaks included. If it does not fit, the call fails and the
// position stays. The end is not marked here, so another call succeeds with an empty string until
// IsEndOfFile has been asked.
bool QE_PackageStream::ReadLine(wChar* buffer, int size)
{
    if (!buffer || size < 1 || Mode != PACKAGE_MODE_TEXT || !FileEntry || EndOfFile) {
        return false;
    }
    int64_t remaining = Length - Position;
    if (remaining < 0) {
        remaining = 0;
    }
    // One place is kept for the terminator: a size of 100 admits 99 characters, and no size admits
    // more than 4095.
    int64_t limit = size - 1 < 4095 ? size - 1 : 4095;
    if (remaining > limit) {
        return false;
    }
    const wChar* text = reinterpret_cast<const wChar*>(FileEntry->Data) + Position;
    wmemcpy(buffer, text, (size_t)remaining);
    buffer[remaining] = 0;
    Position += remaining;
    return true;
}

// ---------------------------------------------------------------------------------
// fpm_swscanf
// ---------------------------------------------------------------------------------

static int SkipScanSpace(const wChar* text)
{
    int count = 0;
    while (IsScanSpace(text[count])) {
        count++;
    }
    return count;
}

// Copies one token (at most FPM_TOKEN_LENGTH characters stored); returns its length.
static int ScanTokenText(const wChar* text, wChar* destination)
{
    // The full length is returned even when less was stored, so the caller steps over the whole
    // token. The destination needs room for the token, up to FPM_TOKEN_LENGTH characters, plus the
    // terminator.
    int length = 0;
    while (text[length] && !IsScanSpace(text[length])) {
        if (destination && length < FPM_TOKEN_LENGTH) {
            destination[length] = text[length];
        }
        length++;
    }
    if (destination) {
        destination[length < FPM_TOKEN_LENGTH ? length : FPM_TOKEN_LENGTH] = 0;
    }
    return length;
}

/*
================
fpm_swscanf

A small scanf over wide text: no locale, no copy of the input. Literal format text is
not matched. Numbers read as unsigned decimal (a sign accepted), so "-1" stores the
32-bit pattern of -1. Each further conversion stores right after the previous value.
An unknown conversion is logged and ends the scan with nothing more consumed.
================
*/
int fpm_swscanf(void* destination, const wChar* format, const wChar* text)
{
    if (!format || !text) {
        return 0;
    }
    // Returns the number of characters consumed, not of values stored as the standard function
    // does. For "%d %f" and the text "12 3.5" plus a line break, the integer goes to byte 0, the
    // float to byte 4, and the result is 7.
    uint8_t* out = static_cast<uint8_t*>(destination);
    int consumed = 0;
    bool skip = false;
    for (const wChar* f = format; *f; f++) {
        if (*f != L'%') {
            continue;
        }
        // A lone % at the end of the format gives a zero here, which reaches the default case and
        // returns before the loop could step past the terminator.
        wChar letter = *++f;
        if (letter == L'*') {
            skip = true;
            // A star directly before another % or the format's end keeps skip set, so it applies
            // to the next conversion.
            if (f[1] == L'%' || f[1] == 0) {
                continue;
            }
            letter = *++f;
        }
        bool wide64 = false;
        if (letter == L'I' && f[1] == L'6' && f[2] == L'4' && f[3] == L'u') {
            wide64 = true;
            f += 3;
            letter = L'u';
        } else if (letter == L'l' && (f[1] == L'd' || f[1] == L'u' || f[1] == L'i')) {
            letter = *++f;
        }
        const wChar* at = text + consumed;
        int used = 0;
        switch (letter) {
        case L's': {
            int lead = SkipScanSpace(at);
            used = lead + ScanTokenText(at + lead, skip ? nullptr : reinterpret_cast<wChar*>(out));
            if (!skip) {
                int stored = used - lead < FPM_TOKEN_LENGTH ? used - lead : FPM_TOKEN_LENGTH;
                // The next value follows the terminator directly: "ab" takes 6 bytes, so an
                // integer after it starts at byte 6. Such unaligned places are why the numbers are
                // stored with memcpy.
                out += (stored + 1) * sizeof(wChar);
            }
            break;
        }
        case L'd':
        case L'i':
        case L'u':
        case L'h': {
            wChar* end = nullptr;
            int base = letter == L'h' ? 16 : 10;
            unsigned long long value = wcstoull(at, &end, base);
            used = end ? (int)(end - at) : 0;
            // Text that is no number still stores a zero, unless skipped, and then ends the scan
            // below.
            if (used == 0) {
                value = 0;
            }
            if (!skip) {
                if (wide64) {
                    memcpy(out, &value, 8);
                    out += 8;
                } else {
                    // Only the low 32 bits are kept, so 4294967301 is stored as 5.
                    uint32_t narrow = (uint32_t)value;
                    memcpy(out, &narrow, 4);
                    out += 4;
                }
            }
            break;
        }
        case L'f': {
            wChar* end = nullptr;
            float value = (float)wcstod(at, &end);
            used = end ? (int)(end - at) : 0;
            if (used == 0) {
                value = 0.0f;
            }
            if (!skip) {
                memcpy(out, &value, 4);
                out += 4;
            }
            break;
        }
        default:
            LogMessage(L"fpm_swscanf()! input Format == <%s>, treba implementirati za taj Format!", format);
            return consumed;
        }
        skip = false;
        if (used == 0) {
            return consumed;
        }
        consumed += used;
        // White space behind a value is consumed as well, so the returned count ends where the
        // next value begins.
        consumed += SkipScanSpace(text + consumed);
    }
    return consumed;
}
