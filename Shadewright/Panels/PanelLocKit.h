#pragma once
// The localisation kit (editor panel 22): translators' tab-separated lists of keys and
// texts become the engine's text files, and the text files of the language folders become
// tables again. Three conversions:
//   BTN_PARSELOC       a list ("key<TAB>text" per line) into a text file ("text:" blocks)
//   BTN_ALL_TO_TABLE   dialogs.txt and misc.txt of every language folder into two-column
//                      tables (dialogsTable.txt, miscTable.txt beside them)
//   BTN_ALL_TO_EXC     the same as three columns: key, English text, language text
//   BTN_SAVE_TXT       one chosen text file into a chosen two-column table
// Tables are UTF-16 little-endian with a byte-order mark; a text file from a list keeps the
// list's kind (a mark: UTF-16 little-endian, none: 8-bit text). Lines end in CR LF and are
// written whole, however long. Every file is written beside its place and swapped in when
// whole, so a failed write keeps the file that was there.

#include "QE_Types.h"
#include "QE_Container.h"

#include <cstdint>

const int LOCKIT_FIELD_CAPACITY = 2048;        // a list field: 2047 characters and the terminator
const int LOCKIT_FOLDER_COUNT   = 11;

struct LocalizationTextEntry {
    wChar Key[LOCKIT_FIELD_CAPACITY];
    wChar Text[LOCKIT_FIELD_CAPACITY];
};

class CLocalizationText {
public:
    int32_t                               Encoding = 0;   // 1: the list file began with a byte-order mark
    CGrowableArray<LocalizationTextEntry> Entries;        // the pairs in file order
};

// The kit's language folders in their order.
extern const wChar* const LocKitFolders[LOCKIT_FOLDER_COUNT];

// Reads a tab-separated list: fields end at a tab or a line feed, a key and then its text;
// a pair cut by the end of the file is dropped. False (with an "Error!" line) when the file
// cannot be read or a field is longer than 2047 characters; the list then keeps what it held.
bool LoadLocalizationText(CLocalizationText* list, const wChar* path);
// The list as a text file at path: per entry "text:\t<key>", "{", "\t<text>", "}". False
// when it could not be written whole.
bool WriteLocalizationText(const CLocalizationText* list, const wChar* path);
// The "Save localization" dialog, then WriteLocalizationText; false when cancelled or failed.
bool SaveLocalizationText(const CLocalizationText* list);
// "Load localization", then the load and the save. A list that could not be read is not saved.
void ConvertLocalizationText(CLocalizationText* list);

// One text file as a two-column table; false when the table could not be written.
bool ExportTextTable(const wChar* source, const wChar* table);
// Every folder's dialogs and misc files as two-column tables; false when one was not written.
bool ExportAllTextTables();
// Every folder's files as three-column tables against the English ones, paired by position.
bool ExportAllTextTablesAgainstEnglish();
// "Load text data", then "Save text data to table"; false when cancelled or not written.
bool ExportChosenTextTable();

void ShowLocKitPropsPanel();
void UpdateLocKitPanel();
