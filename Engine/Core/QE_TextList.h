#pragma once
// Text tables: every text the player reads, looked up by key name in the list of the
// selected language ("misc.txt" in the language's folder), with the English list as the
// fallback for keys a translation lacks. DLC and mod folders override single entries by
// shipping a file of the same relative path. A miss is logged and answered "ERROR".

#include "QE_Types.h"
#include "QE_Container.h"

#include <cstdint>
#include <string>

const int TEXT_BUCKET_COUNT  = 1001;
const int TEXT_KEY_CAPACITY  = 32;             // 31 characters and the terminator
const wChar TEXT_PERCENT_SIGN = (wChar)0x0088; // stands for "%" inside stored texts

struct TextEntry {
    wChar  KeyName[TEXT_KEY_CAPACITY];
    wChar* Text;                               // own allocation, any length; null while being read
    wChar* LongKey;                            // a whole file's list only: the key when it is longer than KeyName holds

    TextEntry() : Text(nullptr), LongKey(nullptr) { KeyName[0] = 0; }
    ~TextEntry() { delete[] Text; delete[] LongKey; }
    TextEntry(const TextEntry&) = delete;
    TextEntry& operator=(const TextEntry&) = delete;
};

class CTextList {
public:
    CTextList();

    int32_t               IsFallback;          // 1 for the English fallback list
    int32_t               EntryCount;          // entries in the buckets (informational)
    CContainer<TextEntry> Buckets[TEXT_BUCKET_COUNT];   // copies of the entries, by key hash
    CContainer<TextEntry> LoadOrder;           // entries in load order; the buckets are rebuilt from them

    // The localisation kit's whole-file list: every entry of one text file in file order,
    // texts the game never looks up included, in LoadOrder (the buckets are emptied, so
    // look-ups find nothing until the tables are loaded again). Exactly the given path is
    // read (no mod or DLC file); the file's byte-order mark decides how it is decoded
    // (UTF-16 little- or big-endian, UTF-8; none: 8-bit text). Within a text every "%"
    // becomes "^" and one leading tab is dropped. Returns 0; a file that cannot be read
    // leaves the list empty with its log line.
    int32_t      MakeLocKitTextTable(const wChar* path);
    int32_t      GetTextListLineNo() const;            // entries of that list
    const wChar* GetTextListLineKey(int32_t i) const;  // the whole key; "" outside the list
    const wChar* GetTextListLineText(int32_t i) const; // "" for an entry without a text line or outside the list
    void         ReleaseLocKitTextTable();             // entries deleted, buckets emptied
};

// The byte-order mark a text file starts with (read past mods and DLCs, as the kit reads).
enum TextFileBom { TEXT_BOM_NONE = 0, TEXT_BOM_UTF16LE = 1, TEXT_BOM_UTF16BE = 2, TEXT_BOM_UTF8 = 3, TEXT_FILE_MISSING = -1 };
TextFileBom GetTextFileBom(const wChar* path);
// The whole file as UTF-16 text decoded by its byte-order mark (none: 8-bit text, each byte
// its character), the mark left out; false when it cannot be read. Read past mods and DLCs.
bool        ReadDecodedTextFile(const wChar* path, std::wstring& text);
// 1 when the file starts with a byte-order mark, else 0 (a missing file too).
int32_t     GetTextFileEncoding(const wChar* path);
// Logs "MakeLocKitTextTables start", reads the current language's misc.txt into the main
// list's whole-file list and logs "misc TextTables ok"; the main list's look-ups then find
// nothing until InitTextTables.
void        MakeLocKitTextTables();

extern CTextList MainTextList;                 // texts of the selected language
extern CTextList EnglishTextList;              // fallback for keys the main list lacks
extern bool      EnglishTextListLoaded;

// The DJB2 hash over the key's UTF-16 units, and the bucket it selects.
uint32_t TextKeyHash(const wChar* key);
int      TextKeyBucket(const wChar* key);

void InitTextTables();                         // clears both lists and loads the current language
void ChangeLanguage();                         // the language switch: logs "Changelanguage", then InitTextTables
// The file, then the DLC and mod overrides; false (with an "Error!" line) when one of them
// could not be read or ends inside an entry, which is then dropped.
bool LoadTextTable(CTextList* list, const wChar* path);
void ClearTextTable(CTextList* list);          // empties the buckets; the load order stays

int          GetTextByKeyname(CTextList* list, wChar* buffer, int size, const wChar* keyName);   // 0 found, 1 missing
const wChar* GetTextPtrByKeyname(CTextList* list, const wChar* keyName);
int          GetTextFromTextListByKeyName(wChar* buffer, int size, const wChar* keyName);
const wChar* GetTextPtrFromTextListByKeyName(const wChar* keyName);
int          GetIdFromTextListByKeyName(const wChar* keyName);   // bucket x 1000000 + position; 0 when absent
const wChar* GetTextPtrFromTextListById(int id);   // the text of such an id; null when there is none
bool         HasTextKey(CTextList* list, const wChar* keyName);
bool         HasTextKey(const wChar* keyName); // the main list
void         AddTextToList(CTextList* list, const wChar* keyName, const wChar* text);
const wChar* GetTextColorTag(int colourId);

// Records with constructors that lists hold: their messages spell them as declared.
CONTAINER_ELEMENT_STRUCT(TextEntry);
