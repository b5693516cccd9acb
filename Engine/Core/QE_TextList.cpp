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
