#include "QE_TextList.h"
#include "QE_ModList.h"
#include "QE_FileIO.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cwchar>
#include <vector>

CTextList MainTextList;
CTextList EnglishTextList;
bool      EnglishTextListLoaded = false;

static const int LINE_CAPACITY       = 4096;
static const int LONG_LINE           = 2814;   // lines this long are logged (base files)
static const int LONG_OVERRIDE_LINE  = 2046;   // the same for override files

CTextList::CTextList()
    : IsFallback(0)
    , EntryCount(0)
    , LoadOrder(1024, 1024)
{
    for (int i = 0; i < TEXT_BUCKET_COUNT; i++) {
        Buckets[i].CreateWithCapacity(4, 4, 0);
    }
}

uint32_t TextKeyHash(const wChar* key)
{
    uint32_t hash = 5381;
    for (; key && *key; key++) {
        hash = hash * 33 + (uint16_t)*key;
    }
    return hash;
}

int TextKeyBucket(const wChar* key)
{
    return (int)(TextKeyHash(key) % TEXT_BUCKET_COUNT);
}

static wChar* CopyText(const wChar* text)
{
    size_t length = text ? wcslen(text) : 0;
    wChar* copy = new wChar[length + 1];
    for (size_t i = 0; i < length; i++) {
        copy[i] = text[i];
    }
    copy[length] = 0;
    return copy;
}

// ---------------------------------------------------------------------------------
// Reading a text file
// ---------------------------------------------------------------------------------

// True when the line begins with the keyword followed by the end, a tab, a line feed or a blank.
static bool LineMatches(const wChar* line, const wChar* keyword)
{
    size_t length = wcslen(keyword);
    if (wcsncmp(line, keyword, length) != 0) {
        return false;
    }
    wChar next = line[length];
    return next == 0 || next == L'\t' || next == L'\n' || next == L' ';
}

static const wChar* SkipBlanks(const wChar* text)
{
    while (*text == L' ' || *text == L'\t') {
        text++;
    }
    return text;
}

// The key of a "text:" line: after the keyword and its separator, leading blanks and tabs removed.
static void KeyFromEntryLine(const wChar* line, wChar* key)
{
    const wChar* rest = line + 5;
    if (*rest) {
        rest++;
    }
    rest = SkipBlanks(rest);
    int i = 0;
    for (; i < TEXT_KEY_CAPACITY - 1 && rest[i]; i++) {
        key[i] = rest[i];
    }
    key[i] = 0;
}

// The text of an entry: every "%" becomes U+0088, so that the text is never read as a format.
static wChar* TextFromLine(const wChar* line)
{
    wChar* text = CopyText(line);
    for (wChar* c = text; *c; c++) {
        if (*c == L'%') {
            *c = TEXT_PERCENT_SIGN;
        }
    }
    return text;
}

static TextEntry* FindLoadOrderEntry(CTextList* list, const wChar* key)
{
    for (uint32_t i = 0; i < list->LoadOrder.ElementNum(); i++) {
        TextEntry* entry = list->LoadOrder[i];
        if (CompareWchar(entry->KeyName, key)) {
            return entry;
        }
    }
    return nullptr;
}

// State of one file being read: the entry whose lines are being read, if any.
struct TextFileReader {
    CTextList*  List;
    const wChar* Path;
    bool        IsOverride;                    // existing keys take the new text
    TextEntry*  Current;                       // entry between its "text:" line and its "}"
    bool        CurrentIsNew = false;          // Current was added by this file
    wChar*      Replaced = nullptr;            // an overridden entry's text until its "}"
};

static void StartEntry(TextFileReader& reader, const wChar* line)
{
    wChar key[TEXT_KEY_CAPACITY];
    KeyFromEntryLine(line, key);
    TextEntry* entry = reader.IsOverride ? FindLoadOrderEntry(reader.List, key) : nullptr;
    reader.CurrentIsNew = !entry;
    if (entry) {
        reader.Replaced = entry->Text;         // given back if the file ends inside the entry
        entry->Text = nullptr;
    } else {
        entry = reader.List->LoadOrder.AddNew();
        copywchar(key, TEXT_KEY_CAPACITY, entry->KeyName);
    }
    reader.Current = entry;
}

static void CloseEntry(TextFileReader& reader)
{
    delete[] reader.Replaced;
    reader.Replaced = nullptr;
    reader.Current = nullptr;
}

/*
================
DropCutEntry

The file ended between an entry's "text:" line and its "}" (a file cut short): the
entry is not taken. A new one leaves the list, an overridden one gets its text back.
================
*/
static bool DropCutEntry(TextFileReader& reader)
{
    if (!reader.Current) {
        return true;
    }
    LogMessage(L"Error! LoadTextTable <%s> ends inside the entry <%s>; the entry is dropped", reader.Path,
               reader.Current->KeyName);
    if (reader.CurrentIsNew) {
        CContainer<TextEntry>& order = reader.List->LoadOrder;
        if (order.ElementNum() > 0 && order[order.ElementNum() - 1] == reader.Current) {
            order.DeleteElementOrder(order.ElementNum() - 1);
        }
    } else {
        delete[] reader.Current->Text;
        reader.Current->Text = reader.Replaced;
        reader.Replaced = nullptr;
    }
    reader.Current = nullptr;
    return false;
}

static void ReadTextLine(TextFileReader& reader, const wChar* line)
{
    size_t longLine = reader.IsOverride ? LONG_OVERRIDE_LINE : LONG_LINE;
    if (wcslen(line) >= longLine) {
        LogMessage(L"LoadTextTable <%s> %s", reader.Path, line);
    }
    if (!reader.Current) {
        if (LineMatches(line, L"text:")) {
            StartEntry(reader, line);
        }
        return;
    }
    if (LineMatches(line, L"}")) {
        CloseEntry(reader);
    } else if (LineMatches(line, L"{")) {
        return;
    } else if (!reader.Current->Text) {
        reader.Current->Text = TextFromLine(line);
    }
}

/*
================
ReadTextChunk

A plain file gives one line per read; a package stream gives the rest of its text at
once, so a chunk is split at its line feeds (a carriage return before one is dropped).
================
*/
static void ReadTextChunk(TextFileReader& reader, wChar* chunk)
{
    wChar* line = chunk;
    for (;;) {
        wChar* end = wcschr(line, L'\n');
        if (end) {
            *end = 0;
        }
        size_t length = wcslen(line);
        if (length > 0 && line[length - 1] == L'\r') {
            line[length - 1] = 0;
        }
        ReadTextLine(reader, line);
        if (!end) {
            return;
        }
        line = end + 1;
    }
}

// False when the file was refused: it could not be read whole, or it ends inside an
// entry (that entry is then dropped; the entries before it stay).
static bool ReadTextFile(CTextList* list, const wChar* path, bool isOverride)
{
    QE_FileIO file;
    if (file.OpenFile(path, L"r,ccs=UNICODE") != 0) {
        return false;
    }
    TextFileReader reader = { list, path, isOverride, nullptr };
    if (file.IsPackaged()) {
        // A package stream hands out its whole text at once, however long it is.
        std::vector<wChar> text;
        bool whole = file.ReadRestText(text);
        if (whole) {
            ReadTextChunk(reader, text.data());
        } else {
            LogMessage(L"Error! LoadTextTable <%s> packaged text could not be read", path);
        }
        file.CloseFile();
        return DropCutEntry(reader) && whole;
    }
    wChar line[LINE_CAPACITY];   // one per call: text tables load on several threads
    while (!file.IsEndOfFile()) {
        line[0] = 0;
        if (!file.ReadLine(line, LINE_CAPACITY)) {
            break;
        }
        line[LINE_CAPACITY - 1] = 0;
        ReadTextChunk(reader, line);
    }
    file.CloseFile();
    return DropCutEntry(reader);
}

// ---------------------------------------------------------------------------------
// Buckets
// ---------------------------------------------------------------------------------

static void AddBucketEntry(CTextList* list, const TextEntry* source)
{
    TextEntry* entry = new TextEntry;
    copywchar(source->KeyName, TEXT_KEY_CAPACITY, entry->KeyName);
    size_t keyLength = wcslen(entry->KeyName);
    if (keyLength > 0 && entry->KeyName[keyLength - 1] == L' ') {
        entry->KeyName[keyLength - 1] = 0;
    }
    entry->Text = CopyText(source->Text ? SkipBlanks(source->Text) : L"");
    list->Buckets[TextKeyBucket(entry->KeyName)].Add(entry);
    list->EntryCount++;
}

static void BuildBuckets(CTextList* list)
{
    for (uint32_t i = 0; i < list->LoadOrder.ElementNum(); i++) {
        AddBucketEntry(list, list->LoadOrder[i]);
    }
}

void ClearTextTable(CTextList* list)
{
    for (int i = 0; i < TEXT_BUCKET_COUNT; i++) {
        list->Buckets[i].DeleteAllPointers();
    }
    list->EntryCount = 0;
}

/*
================
LoadTextTable

The base file never comes from an override folder: the DLC and mod files are read
after it as overrides of single entries, DLCs first, each group in list order. A file
that is refused (see ReadTextFile) makes the answer false; what it held before its cut
is still taken. A missing base file is no refusal: its language may have no texts.
================
*/
bool LoadTextTable(CTextList* list, const wChar* path)
{
    list->LoadOrder.DeleteAllPointers();
    LogMessage(L"TextTable load: %s", path);
    FileLookupScope baseFilesOnly(false, true);
    bool whole = true;
    if (FileExists(path)) {
        whole = ReadTextFile(list, path, false);
    }
    std::vector<const wChar*> folders;
    CollectAddOnFolders(folders, true);
    for (const wChar* folder : folders) {
        wChar overridePath[MAX_PATH * 2];
        FormatString(overridePath, L"%s\\%s", folder, path);
        if (FileExists(overridePath) && !ReadTextFile(list, overridePath, true)) {
            whole = false;
        }
    }
    BuildBuckets(list);
    return whole;
}

// ---------------------------------------------------------------------------------
// Lookups
// ---------------------------------------------------------------------------------

static const TextEntry* FindInList(const CTextList* list, const wChar* keyName, int* position)
{
    const CContainer<TextEntry>& bucket = list->Buckets[TextKeyBucket(keyName)];
    for (uint32_t i = 0; i < bucket.ElementNum(); i++) {
        if (CompareWchar(bucket[i]->KeyName, keyName)) {
            if (position) {
                *position = (int)i;
            }
            return bucket[i];
        }
    }
    return nullptr;
}

// The list's entry, else the English one when the list is not the fallback itself.
static const TextEntry* FindWithFallback(const CTextList* list, const wChar* keyName)
{
    if (!keyName) {
        return nullptr;
    }
    const TextEntry* entry = FindInList(list, keyName, nullptr);
    if (!entry && !list->IsFallback && EnglishTextListLoaded) {
        entry = FindInList(&EnglishTextList, keyName, nullptr);
    }
    return entry;
}

int GetTextByKeyname(CTextList* list, wChar* buffer, int size, const wChar* keyName)
{
    const TextEntry* entry = FindWithFallback(list, keyName);
    if (!entry) {
        LogMessage(L"Error! GetTextByKeyname 1 KN <%s>", keyName ? keyName : L"");
        copywchar(L"ERROR", size, buffer);
        return 1;
    }
    copywchar(entry->Text, size, buffer);
    return 0;
}

const wChar* GetTextPtrByKeyname(CTextList* list, const wChar* keyName)
{
    const TextEntry* entry = FindWithFallback(list, keyName);
    if (!entry) {
        LogMessage(L"Error! GetTextByKeyname 2 KN <%s>", keyName ? keyName : L"");
        return L"ERROR";
    }
    return entry->Text;
}

int GetTextFromTextListByKeyName(wChar* buffer, int size, const wChar* keyName)
{
    if (!keyName || !keyName[0]) {
        LogMessage(L"Error! GetTextFromTextListByKeyName base:%d KN <%s>", 0, keyName ? keyName : L"");
        return 1;
    }
    if (GetTextByKeyname(&MainTextList, buffer, size, keyName) != 0) {
        LogMessage(L"Error! GetTextFromTextListByKeyName GetTextByKeyname base:%d KN <%s>", 0, keyName);
        return 1;
    }
    return 0;
}

const wChar* GetTextPtrFromTextListByKeyName(const wChar* keyName)
{
    if (!keyName || !keyName[0]) {
        LogMessage(L"Error! GetTextFromTextListByKeyName base:%d KN <%s>", 0, keyName ? keyName : L"");
        return L"Error";
    }
    return GetTextPtrByKeyname(&MainTextList, keyName);
}

int GetIdFromTextListByKeyName(const wChar* keyName)
{
    if (!keyName) {
        return 0;
    }
    int position = 0;
    if (!FindInList(&MainTextList, keyName, &position)) {
        return 0;
    }
    return TextKeyBucket(keyName) * 1000000 + position;
}

const wChar* GetTextPtrFromTextListById(int id)
{
    const int bucket = id / 1000000, position = id % 1000000;
    if (id < 0 || bucket >= TEXT_BUCKET_COUNT || (uint32_t)position >= MainTextList.Buckets[bucket].ElementNum()) {
        return nullptr;
    }
    const TextEntry* entry = MainTextList.Buckets[bucket][(uint32_t)position];
    return entry && entry->Text ? entry->Text : nullptr;
}

bool HasTextKey(CTextList* list, const wChar* keyName)
{
    return keyName && FindInList(list, keyName, nullptr) != nullptr;
}

bool HasTextKey(const wChar* keyName)
{
    return HasTextKey(&MainTextList, keyName);
}

void AddTextToList(CTextList* list, const wChar* keyName, const wChar* text)
{
    if (!keyName) {
        return;
    }
    TextEntry* entry = FindLoadOrderEntry(list, keyName);
    if (!entry) {
        entry = list->LoadOrder.AddNew();
        copywchar(keyName, TEXT_KEY_CAPACITY, entry->KeyName);
    }
    delete[] entry->Text;
    entry->Text = CopyText(text);
    ClearTextTable(list);
    BuildBuckets(list);
}

const wChar* GetTextColorTag(int colourId)
{
    switch (colourId) {
    case 1:  return L"C794f1bff";
    case 4:  return L"Ca5c255ff";
    case 5:  return L"Cb3b3b3ff";
    case 6:  return L"C15d705ff";
    case 7:  return L"Cdf0d0cff";
    case 9:  return L"C419f31ff";
    case 10: return L"C970000ff";
    case 11: return L"CFF3333FF";
    case 12: return L"CFFFFA3FF";
    case 13: return L"CFF0000FF";
    default: return L"Cec8d17ff";
    }
}

/*
================
InitTextTables

The English list is loaded as the fallback only for other languages; with English
selected a previously loaded fallback stays cleared.
================
*/
void InitTextTables()
{
    ClearTextTable(&MainTextList);
    if (EnglishTextListLoaded) {
        ClearTextTable(&EnglishTextList);
        EnglishTextListLoaded = false;
    }
    uint32_t language = QEngine->gameLanguage;
    LogMessage(L"InitTextTables <%d> start", (int)language);
    wChar path[MAX_PATH];
    FormatString(path, L"%s\\misc.txt", QEngine->GetPathToLanguageFolder(language));
    LoadTextTable(&MainTextList, path);
    MainTextList.IsFallback = 0;
    LogMessage(L"misc TextTables ok");
    if (language != 0) {
        LoadTextTable(&EnglishTextList, L"Data\\Texts\\english\\misc.txt");
        EnglishTextList.IsFallback = 1;
        LogMessage(L"misc TextTables aditional english ok");
        EnglishTextListLoaded = true;
    }
}

// The language switch: both text lists again, in the language now chosen.
void ChangeLanguage()
{
    LogMessage(L"Changelanguage");
    InitTextTables();
}

// ---------------------------------------------------------------------------------
// The localisation kit's whole-file list
// ---------------------------------------------------------------------------------

static const int LOCKIT_LONG_LINE = 2814;      // a line whose length + 1 is above this is logged

/*
================
GetTextFileBom

Read past the mod and DLC folders: the kit works on exactly the file it names.
================
*/
TextFileBom GetTextFileBom(const wChar* path)
{
    FileLookupScope exactFile(false, true);
    QE_FileIO file;
    if (!path || !FileExists(path) || file.OpenFile(path, L"rb") != 0) {
        return TEXT_FILE_MISSING;
    }
    uint8_t head[3] = {};
    const int64_t size = file.BytesLeft();
    const bool read = size > 0 && file.ReadBytes(head, size >= 3 ? 3 : (int)size);
    file.CloseFile();
    if (!read) {
        return TEXT_BOM_NONE;
    }
    if (size >= 2 && head[0] == 0xFF && head[1] == 0xFE) {
        return TEXT_BOM_UTF16LE;
    }
    if (size >= 2 && head[0] == 0xFE && head[1] == 0xFF) {
        return TEXT_BOM_UTF16BE;
    }
    if (size >= 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF) {
        return TEXT_BOM_UTF8;
    }
    return TEXT_BOM_NONE;
}

int32_t GetTextFileEncoding(const wChar* path)
{
    const TextFileBom bom = GetTextFileBom(path);
    return bom == TEXT_BOM_NONE || bom == TEXT_FILE_MISSING ? 0 : 1;
}

// UTF-8 into UTF-16 units; a byte that starts no valid sequence stands for U+FFFD.
static void DecodeUtf8(const uint8_t* bytes, size_t size, std::wstring& text)
{
    size_t i = 0;
    while (i < size) {
        const uint8_t lead = bytes[i];
        int follow = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
        uint32_t code = follow == 0 ? lead : follow == 1 ? (lead & 0x1F) : follow == 2 ? (lead & 0x0F) : (lead & 0x07);
        bool valid = follow >= 0 && i + follow < size;
        for (int k = 1; valid && k <= follow; k++) {
            valid = (bytes[i + k] & 0xC0) == 0x80;
            code = (code << 6) | (bytes[i + k] & 0x3F);
        }
        if (!valid || code > 0x10FFFF) {
            text.push_back((wChar)0xFFFD);
            i++;
            continue;
        }
        if (code >= 0x10000) {
            code -= 0x10000;
            text.push_back((wChar)(0xD800 + (code >> 10)));
            text.push_back((wChar)(0xDC00 + (code & 0x3FF)));
        } else {
            text.push_back((wChar)code);
        }
        i += (size_t)follow + 1;
    }
}

/*
================
DecodeTextFile

The whole file as UTF-16 text by its byte-order mark: UTF-16 in either byte order, UTF-8,
or 8-bit text without one (each byte its own character, as the engine writes narrow text).
An odd last byte of a UTF-16 file is no character and is left out.
================
*/
static void DecodeTextFile(const std::vector<uint8_t>& bytes, std::wstring& text)
{
    const size_t size = bytes.size();
    const uint8_t* b = bytes.data();
    if (size >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF))) {
        const bool bigEndian = b[0] == 0xFE;
        for (size_t i = 2; i + 1 < size; i += 2) {
            text.push_back(bigEndian ? (wChar)((b[i] << 8) | b[i + 1]) : (wChar)(b[i] | (b[i + 1] << 8)));
        }
    } else if (size >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
        DecodeUtf8(b + 3, size - 3, text);
    } else {
        for (size_t i = 0; i < size; i++) {
            text.push_back((wChar)b[i]);
        }
    }
}

bool ReadDecodedTextFile(const wChar* path, std::wstring& text)
{
    text.clear();
    FileLookupScope exactFile(false, true);
    std::vector<uint8_t> bytes;
    if (!path || !FileExists(path) || !ReadWholeFile(path, bytes)) {
        return false;
    }
    DecodeTextFile(bytes, text);
    return true;
}

static wChar* CopyLine(const std::wstring& line)
{
    wChar* copy = new wChar[line.size() + 1];
    for (size_t i = 0; i < line.size(); i++) {
        copy[i] = line[i] ? line[i] : L' ';    // a zero unit inside a line would end the text early
    }
    copy[line.size()] = 0;
    return copy;
}

// The key of a "text:" line: what follows the first blank or tab, leading blanks and tabs removed.
static std::wstring LocKitKey(const std::wstring& line)
{
    const size_t separator = line.find_first_of(L" \t");
    if (separator == std::wstring::npos) {
        return L"";
    }
    const size_t start = line.find_first_not_of(L" \t", separator);
    return start == std::wstring::npos ? L"" : line.substr(start);
}

// The key goes into the entry's field; a longer one is kept whole beside it.
static void SetLocKitKey(TextEntry* entry, const std::wstring& key)
{
    const std::wstring field = key.substr(0, TEXT_KEY_CAPACITY - 1);
    copywchar(field.c_str(), TEXT_KEY_CAPACITY, entry->KeyName);
    if (key.size() > (size_t)TEXT_KEY_CAPACITY - 1) {
        entry->LongKey = CopyLine(key);
    }
}

// An entry's text line: one leading tab dropped, every "%" shown as "^".
static wChar* LocKitText(const std::wstring& line)
{
    std::wstring text = !line.empty() && line[0] == L'\t' ? line.substr(1) : line;
    for (wChar& c : text) {
        if (c == L'%') {
            c = L'^';
        }
    }
    return CopyLine(text);
}

static bool LocKitLineMatches(const std::wstring& line, const wChar* keyword)
{
    return LineMatches(line.c_str(), keyword);
}

/*
================
CTextList::MakeLocKitTextTable

Every "text:" entry of the file in file order. Outside an entry only a "text:" line counts;
inside one a "{" line is passed over, a "}" line closes it and any other line (an empty
one too) is its text, a later line replacing an earlier one. An entry left open at the end
keeps the last text read.
================
*/
int32_t CTextList::MakeLocKitTextTable(const wChar* path)
{
    ReleaseLocKitTextTable();
    LogMessage(L"MakeLocKitTextTable: %s", path ? path : L"");
    std::wstring text;
    if (!ReadDecodedTextFile(path, text)) {
        LogMessage(L"Error,HRESULT CTextList::MakeLocKitTextTable(wChar* FileName), can't open file <%s>", path ? path : L"");
        return 0;
    }
    TextEntry* current = nullptr;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos) {
            end = text.size();
        }
        std::wstring line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == L'\r') {
            line.pop_back();
        }
        if (line.size() + 1 > (size_t)LOCKIT_LONG_LINE) {
            LogMessage(L"LoadTextTable <%s> %s", path, line.c_str());
        }
        if (!current) {
            if (LocKitLineMatches(line, L"text:")) {
                current = LoadOrder.AddNew();
                SetLocKitKey(current, LocKitKey(line));
                EntryCount++;
            }
        } else if (LocKitLineMatches(line, L"}")) {
            current = nullptr;
        } else if (!line.empty() && line[0] == L'{') {
            continue;
        } else {
            delete[] current->Text;
            current->Text = LocKitText(line);
        }
    }
    return 0;
}

int32_t CTextList::GetTextListLineNo() const
{
    return (int32_t)LoadOrder.ElementNum();
}

const wChar* CTextList::GetTextListLineKey(int32_t i) const
{
    if (i < 0 || (uint32_t)i >= LoadOrder.ElementNum()) {
        return L"";
    }
    const TextEntry* entry = LoadOrder[(uint32_t)i];
    return entry->LongKey ? entry->LongKey : entry->KeyName;
}

const wChar* CTextList::GetTextListLineText(int32_t i) const
{
    if (i < 0 || (uint32_t)i >= LoadOrder.ElementNum()) {
        return L"";
    }
    const TextEntry* entry = LoadOrder[(uint32_t)i];
    return entry->Text ? entry->Text : L"";
}

void CTextList::ReleaseLocKitTextTable()
{
    ClearTextTable(this);
    LoadOrder.DeleteAllPointers();
    EntryCount = 0;
}

void MakeLocKitTextTables()
{
    LogMessage(L"MakeLocKitTextTables start");
    wChar path[MAX_PATH];
    FormatString(path, L"%s\\misc.txt", QEngine->GetPathToLanguageFolder(QEngine->gameLanguage));
    MainTextList.MakeLocKitTextTable(path);
    LogMessage(L"misc TextTables ok");
}
