// The localisation kit (see PanelLocKit.h).
#include "PanelLocKit.h"
#include "ShadewrightDialogs.h"
#include "ShadewrightState.h"
#include "QE_EditorPanelFrame.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextList.h"

#include <windows.h>

#include <cwchar>
#include <string>
#include <vector>

// Both all-folder exports walk this array and append "\\dialogs.txt" or "\\misc.txt" themselves,
// so an entry has no trailing backslash. Keep LOCKIT_FOLDER_COUNT equal to the number of entries:
// too many do not compile, while too few leave a null pointer that the exports would turn into a
// std::wstring.
const wChar* const LocKitFolders[LOCKIT_FOLDER_COUNT] = {
    L"Data\\Texts\\chinese", L"Data\\Texts\\croatian", L"Data\\Texts\\english",    L"Data\\Texts\\french",
    L"Data\\Texts\\german",  L"Data\\Texts\\italian",  L"Data\\Texts\\japanese",   L"Data\\Texts\\portugeseBR",
    L"Data\\Texts\\russian", L"Data\\Texts\\spanish",  L"Data\\Texts\\turkish",
};

static const wChar* const ENGLISH_DIALOGS = L"Data\\Texts\\english\\dialogs.txt";
static const wChar* const ENGLISH_MISC    = L"Data\\Texts\\english\\misc.txt";
// Pairs of shown name and pattern, each ended by a NUL, with an empty string closing the list. The
// literal's own terminator supplies that last NUL, so the explicit \0 at the end must stay.
static const wChar LIST_FILTER[]  = L"*\0*.*\0All Files\0*.*\0";
static const wChar TEXT_FILTER[]  = L"*\0*.txt\0All Files\0*.*\0";
static const int   CHOSEN_PATH    = 260;

// ---------------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------------

// The text as the file's bytes: UTF-16 little-endian after its mark, or one byte per
// character (the list read without a mark holds no character past U+00FF).
static std::string EncodeText(const std::wstring& text, bool utf16)
{
    std::string bytes;
    if (utf16) {
        bytes.reserve(2 + text.size() * 2);
        // Neither mark byte is zero, so appending it as a C string adds both.
        bytes += "\xFF\xFE";
        for (wChar c : text) {
            // Low byte first: U+0416 becomes 16 04.
            bytes.push_back((char)(c & 0xFF));
            bytes.push_back((char)(c >> 8));
        }
        return bytes;
    }
    bytes.reserve(text.size());
    for (wChar c : text) {
        // WriteTextFile refuses wide characters before it encodes 8-bit text, so the question mark
        // is only a fallback for a caller that skips that test.
        bytes.push_back((char)(c <= 0xFF ? c : L'?'));
    }
    return bytes;
}

static bool HasWideCharacter(const std::wstring& text)
{
    for (wChar c : text) {
        if (c > 0xFF) {
            return true;
        }
    }
    return false;
}

// Lines are built with LF and written with CR LF, as a text-mode file has them.
static std::wstring WithCrLf(const std::wstring& text)
{
    std::wstring out;
    // The extra sixteenth is a guess at the number of line ends; more of them only cost a
    // reallocation.
    out.reserve(text.size() + text.size() / 16);
    for (wChar c : text) {
        // Each LF gets a CR, even if one already stands before it, so the input must use bare LF.
        // The file is opened in binary mode, where the runtime adds no CR of its own.
        if (c == L'\n') {
            out.push_back(L'\r');
        }
        out.push_back(c);
    }
    return out;
}

static bool WriteTextFile(const wChar* path, const std::wstring& text, bool utf16)
{
    // Tested before any file is opened, so a refused text leaves the file at path as it was.
    if (!utf16 && HasWideCharacter(text)) {
        LogMessage(L"Error! Localisation kit <%s>: a character past U+00FF cannot be written as 8-bit text", path);
        return false;
    }
    const std::string bytes = EncodeText(WithCrLf(text), utf16);
    const WholeWrite result = WriteWholeFile(path, L"wb", [&](QE_FileIO& file) {
        // An empty 8-bit text has no bytes to write; an empty UTF-16 one still has its two mark
        // bytes.
        if (!bytes.empty()) {
            file.WriteBytes(bytes.data(), (int)bytes.size());
        }
    });
    if (result != WholeWrite::Written) {
        LogMessage(L"Error! Localisation kit <%s> was not written", path);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------
// Lists
// ---------------------------------------------------------------------------------

static bool AppendPair(CLocalizationText* list, const std::wstring& key, const std::wstring& text)
{
    if (FAILED(list->Entries.SetSize(list->Entries.Size + 1))) {
        return false;
    }
    // The reference is good only until the next SetSize, which may move the entries.
    LocalizationTextEntry& entry = list->Entries[list->Entries.Size - 1];
    copywchar(key.c_str(), LOCKIT_FIELD_CAPACITY, entry.Key);
    copywchar(text.c_str(), LOCKIT_FIELD_CAPACITY, entry.Text);
    return true;
}

/*
================
LoadLocalizationText

A field ends at a tab or a line feed; a carriage return before a line feed belongs to the
line end. Keys and texts alternate through the whole file, so a missing field shifts the
pairing after it. The pairs are read into a list of their own and take the list's place
only when the whole file was read.
================
*/
bool LoadLocalizationText(CLocalizationText* list, const wChar* path)
{
    std::wstring text;
    // The null test comes first, so a missing list is reported without reading the file.
    if (!list || !ReadDecodedTextFile(path, text)) {
        LogMessage(L"Error! LoadLocalizationText <%s> cannot be read", path ? path : L"");
        return false;
    }
    CLocalizationText read;
    std::wstring field, key;
    bool haveKey = false;
    for (size_t i = 0; i < text.size(); i++) {
        const wChar c = text[i];
        // Only a CR directly before an LF is dropped; a lone CR stays in the field as an ordinary
        // character.
        if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') {
            continue;
        }
        if (c != L'\t' && c != L'\n') {
            field.push_back(c);
            // Tested after the push: 2047 characters pass and the 2048th fails, which leaves room
            // for the terminator in the entry's arrays.
            if (field.size() > (size_t)LOCKIT_FIELD_CAPACITY - 1) {
                LogMessage(L"Error! LoadLocalizationText <%s>: pair %d has a field longer than %d characters", path,
                           read.Entries.Size + 1, LOCKIT_FIELD_CAPACITY - 1);
                return false;
            }
            continue;
        }
        // A tab and a line feed both close a field, and haveKey alone decides its role.
        // "K1<TAB>Hello<LF>K2<TAB>Bye<LF>" gives K1 as key, Hello completing pair 1, then K2 and
        // Bye as pair 2. The end of the text closes nothing, so the last pair needs its line feed.
        if (!haveKey) {
            key = field;
        } else if (!AppendPair(&read, key, field)) {
            LogMessage(L"Error! LoadLocalizationText <%s>: no memory for pair %d", path, read.Entries.Size + 1);
            return false;
        }
        haveKey = !haveKey;
        field.clear();
    }
    // Nothing above touches the caller's list, which is what lets a read or length error leave it
    // unchanged.
    list->Entries.Clear();
    // WriteLocalizationText later picks UTF-16 or 8-bit output from this value.
    list->Encoding = GetTextFileEncoding(path);
    // A text without one complete pair skips the resize and gives an empty list and true.
    if (read.Entries.Size > 0 && FAILED(list->Entries.SetSize(read.Entries.Size))) {
        return false;
    }
    for (int32_t i = 0; i < read.Entries.Size; i++) {
        list->Entries[i] = read.Entries[i];
    }
    return true;
}

bool WriteLocalizationText(const CLocalizationText* list, const wChar* path)
{
    // Key GREET with text Hi becomes "text:<TAB>GREET", "{", "<TAB>Hi" and "}" on four lines. The
    // list must not be null.
    std::wstring text;
    for (int32_t i = 0; i < list->Entries.Size; i++) {
        text += L"text:\t";
        text += list->Entries[i].Key;
        text += L"\n{\n\t";
        text += list->Entries[i].Text;
        text += L"\n}\n";
    }
    return WriteTextFile(path, text, list->Encoding == 1);
}

bool SaveLocalizationText(const CLocalizationText* list)
{
    wChar path[CHOSEN_PATH];
    // Cancelling returns false without a log line; a failed write is logged by WriteTextFile.
    if (!ChooseEditorSaveFile(L"Save localization", TEXT_FILTER, L"txt", path, CHOSEN_PATH)) {
        return false;
    }
    return WriteLocalizationText(list, path);
}

void ConvertLocalizationText(CLocalizationText* list)
{
    wChar path[CHOSEN_PATH];
    if (!ChooseEditorFile(L"Load localization", LIST_FILTER, path, CHOSEN_PATH)) {
        return;
    }
    // Replaces whatever the caller's list held; cancelling the first dialog leaves it alone.
    if (!LoadLocalizationText(list, path)) {
        LogMessage(L"Error! ConvertLocalizationText <%s> was not read; nothing is saved", path);
        return;
    }
    SaveLocalizationText(list);
}

// ---------------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------------

// One line per entry of the table: the key, then the given columns.
static std::wstring TableLine(const wChar* key, const wChar* second, const wChar* third)
{
    std::wstring line = key;
    line += L"\t";
    line += second;
    // Null means a two-column table. An empty string still writes its tab, so the row keeps three
    // columns.
    if (third) {
        line += L"\t";
        line += third;
    }
    line += L"\n";
    return line;
}

static bool WriteTwoColumnTable(const CTextList& list, const wChar* table)
{
    std::wstring text;
    for (int32_t i = 0; i < list.GetTextListLineNo(); i++) {
        text += TableLine(list.GetTextListLineKey(i), list.GetTextListLineText(i), nullptr);
    }
    // Tables are UTF-16 whatever the source's encoding, so the 8-bit character limit never applies
    // to them.
    return WriteTextFile(table, text, true);
}

bool ExportTextTable(const wChar* source, const wChar* table)
{
    CTextList list;
    list.MakeLocKitTextTable(source);
    // The result is kept so that the list is released whether or not the write succeeded.
    const bool written = WriteTwoColumnTable(list, table);
    list.ReleaseLocKitTextTable();
    return written;
}

bool ExportAllTextTables()
{
    bool all = true;
    for (const wChar* folder : LocKitFolders) {
        const std::wstring base = folder;
        // The export stands left of && so that it runs even after an earlier failure; with all
        // first, one failed table would skip the rest.
        all = ExportTextTable((base + L"\\dialogs.txt").c_str(), (base + L"\\dialogsTable.txt").c_str()) && all;
        all = ExportTextTable((base + L"\\misc.txt").c_str(), (base + L"\\miscTable.txt").c_str()) && all;
    }
    return all;
}

/*
================
WriteThreeColumnTable

Entries are paired with the English ones by position. A language file longer than the
English one has entries with no English twin: their middle column is empty and the file
is named on a "Warning!" line.
================
*/
static bool WriteThreeColumnTable(const wChar* source, const CTextList& english, const wChar* table)
{
    CTextList list;
    list.MakeLocKitTextTable(source);
    std::wstring text;
    // The language file sets the row count: with 3 entries against 5 English ones, 3 rows are
    // written and no warning appears.
    const int32_t count = list.GetTextListLineNo();
    if (count > english.GetTextListLineNo()) {
        LogMessage(L"Warning! Localisation kit <%s> has %d entries, the English file %d: the rest have no English text",
                   source, count, english.GetTextListLineNo());
    }
    for (int32_t k = 0; k < count; k++) {
        text += TableLine(list.GetTextListLineKey(k), english.GetTextListLineText(k), list.GetTextListLineText(k));
    }
    // The rows are already copied into text, so the list can go before the write.
    list.ReleaseLocKitTextTable();
    return WriteTextFile(table, text, true);
}

bool ExportAllTextTablesAgainstEnglish()
{
    // The English lists are loaded once and must outlive the loop, since every folder's table
    // reads them.
    CTextList englishDialogs, englishMisc;
    englishDialogs.MakeLocKitTextTable(ENGLISH_DIALOGS);
    englishMisc.MakeLocKitTextTable(ENGLISH_MISC);
    bool all = true;
    for (const wChar* folder : LocKitFolders) {
        const std::wstring base = folder;
        // These are the same file names that ExportAllTextTables writes, so whichever export ran
        // last decides the number of columns. The English folder is visited too, and its second
        // and third columns match.
        all = WriteThreeColumnTable((base + L"\\dialogs.txt").c_str(), englishDialogs, (base + L"\\dialogsTable.txt").c_str()) && all;
        all = WriteThreeColumnTable((base + L"\\misc.txt").c_str(), englishMisc, (base + L"\\miscTable.txt").c_str()) && all;
    }
    englishDialogs.ReleaseLocKitTextTable();
    englishMisc.ReleaseLocKitTextTable();
    return all;
}

bool ExportChosenTextTable()
{
    wChar source[CHOSEN_PATH];
    if (!ChooseEditorFile(L"Load text data", LIST_FILTER, source, CHOSEN_PATH)) {
        return false;
    }
    CTextList list;
    list.MakeLocKitTextTable(source);
    wChar table[CHOSEN_PATH];
    bool written = false;
    // Cancelling here still goes through the release below and returns false.
    if (ChooseEditorSaveFile(L"Save text data to table", LIST_FILTER, L"txt", table, CHOSEN_PATH)) {
        written = WriteTwoColumnTable(list, table);
    }
    list.ReleaseLocKitTextTable();
    return written;
}

// ---------------------------------------------------------------------------------
// The panel
// ---------------------------------------------------------------------------------

void ShowLocKitPropsPanel()
{
    LogMessage(L"ShowLocKitPropsPanel");
    CGuiPanel* panel = EditorPanel(EP_LOCKIT);
    if (!panel) {
        LogMessage(L"Error!! ShowPanel wrong panelId %d", (int)EP_LOCKIT);
        return;
    }
    ShowPanelFade(EP_LOCKIT, 0.0f, 0.0f);
    // Hides five controls of the panel that UpdateLocKitPanel does not read.
    panel->GetComboBox(L"COM_TEXT_BASE")->Visible = false;
    panel->GetButton(L"BTN_SAVE_FOR_GAME")->ShowButton(false);
    panel->GetButton(L"BTN_COMPARE_TEXTBASE")->ShowButton(false);
    panel->GetCheckBox(L"CHB_ALL_TEXT_BASE")->Visible = false;
    panel->GetLabel(L"LAB_GAME_FONT")->Show(false);
    PlaceEditorPanel(panel, 196.0f, 200.0f);
}

// The button's one-frame flag, cleared once its action is taken.
static bool TakeFlag(bool& flag)
{
    const bool set = flag;
    // Cleared before the caller acts, so one press starts one action even if that action keeps a
    // dialog open for long.
    flag = false;
    return set;
}

void UpdateLocKitPanel()
{
    CGuiPanel* panel = EditorPanel(EP_LOCKIT);
    // A hidden panel returns before any flag is taken.
    if (!panel || !panel->Visible) {
        return;
    }
    // This button is read through Clicked, the other three through ReleasedOver. The tests are
    // independent, so several actions can run in one call, in this order.
    if (TakeFlag(panel->GetButton(L"BTN_PARSELOC")->Clicked)) {
        // A fresh list for each conversion, so nothing carries over from an earlier one.
        CLocalizationText list;
        ConvertLocalizationText(&list);
    }
    if (TakeFlag(panel->GetButton(L"BTN_ALL_TO_TABLE")->ReleasedOver)) {
        ExportAllTextTables();
    }
    if (TakeFlag(panel->GetButton(L"BTN_ALL_TO_EXC")->ReleasedOver)) {
        ExportAllTextTablesAgainstEnglish();
    }
    if (TakeFlag(panel->GetButton(L"BTN_SAVE_TXT")->ReleasedOver)) {
        ExportChosenTextTable();
    }
}
