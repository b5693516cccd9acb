// Text entries: the shared table, the "Text:" sub-block of panel files and the setters.
// Every function with a text id takes the table lock for its whole run and does nothing
// for an id that names no entry in use. Ids are full 32-bit indices.
#include "QE_GUI_Text.h"
#include "QE_GUI_Font.h"
#include "QE_GUI_TextLayout.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextList.h"
#include "QE_TokenReader.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>

// Keeps the GUI's text entries in one table and hands out their indices as text ids.
// LoadTextVariable turns a block of a panel file into a TextDescription, while AddText and
// CloneText create the entries themselves; the setters and measuring functions then reach an entry
// by its id. EntryInUse filters those ids, so a stale or negative one ends in an early return. The
// entries are shared state under GuiTextTableMutex, and the measuring functions work from the
// stored text, width and font at each call, with nothing cached.
CContainer<GuiTextEntry> GuiTextTable(150, 150);
// A std::mutex is not recursive: a thread that already holds it must not call a function here that
// locks it again.
std::mutex               GuiTextTableMutex;

// A literal bounded copy: the destination keeps what fits and the cut is logged.
static void CopyText(const wChar* source, wChar* destination, int capacity)
{
    // A null source is copied as an empty string, so AddText accepts a null text or key name.
    copywchar(source ? source : L"", capacity, destination);
}

// The caller must hold the table lock, and must keep it for as long as it uses the returned
// pointer.
static GuiTextEntry* EntryInUse(int32_t textId)
{
    // The sign is tested before the cast, because -1, the failure value of CloneText, would
    // otherwise become 4294967295 as an unsigned index.
    if (textId < 0 || (uint32_t)textId >= GuiTextTable.ElementNum()) {
        return nullptr;
    }
    GuiTextEntry* entry = GuiTextTable[(uint32_t)textId];
    return (entry && entry->InUse) ? entry : nullptr;
}

// Sets just the three fields that LoadTextVariable does not reset, so it has to run before a block
// is loaded; a block without "Shadows:" or "TextKN:" leaves these values standing.
void InitTextDescription(TextDescription* description)
{
    description->ShadowCount = 0;
    description->KeyName[0] = 0;
    description->Snap = true;
}

// Writes every field, so the description needs no InitTextDescription first. The text starts empty
// for the caller to fill in.
void MakeTextDescription(TextDescription* out, const qeFloat2& position, float width, const qeFloat4& color, float size)
{
    out->Text[0] = 0;
    out->Offset = position;
    out->Width = width;
    out->FontId = 0;
    out->LineSpacing = 25;
    out->Alignment = taLeft;
    out->Color = color;
    out->RowNumber = 0;
    out->Size = size;
    out->ShadowCount = 0;
    out->KeyName[0] = 0;
    out->Snap = true;
}

int32_t GetTextAlignIdFromName(const wChar* name)
{
    // The index found is returned as the alignment, so the order must match enum TextAlign:
    // "taRight" sits at index 3, which is taRight. The comparison is case-sensitive.
    static const wChar* const names[] = { L"taLeft", L"taCenter", L"taStretch", L"taRight", L"taLeftR" };
    if (name) {
        for (int i = 0; i < 5; i++) {
            if (wcscmp(name, names[i]) == 0) {
                return i;
            }
        }
    }
    LogMessage(L"Error,int GetTextAlignIdFromName(const wChar * strAlignName), text align <%s> not implemented",
               name ? name : L"");
    return taLeft;
}

// "Font:" value: up to two characters is an id, a longer word a font name. An id that
// names no font is reported and gives font 0, like an unknown name.
static int32_t ReadFontValue(const wChar* value)
{
    // Length alone decides: "12" is looked up as id 12, while "100" has three characters and is
    // looked up as a name. A short word without digits, such as "ab", parses as 0 and so gives
    // font 0.
    if (wcslen(value) <= 2) {
        const int32_t id = (int32_t)wcstol(value, nullptr, 10);
        if (!GetFont(id)) {
            LogMessage(L"Error! Font with id [%s] could not be found!", value);
            return 0;
        }
        return id;
    }
    const int32_t id = FindFontByName(value);
    if (id < 0) {
        LogMessage(L"Error! Font with name [%s] could not be found!", value);
        return 0;
    }
    return id;
}

/*
=================
LoadTextVariable

The reader stands on the token after "Text:" (the brace). Reads keyword and value
tokens up to "}" or the end of the file.
=================
*/
int32_t LoadTextVariable(TextDescription* d, QE_TokenReader& reader)
{
    d->Text[0] = 0;
    d->Offset = qeFloat2(0.0f, 0.0f);
    d->Width = 100.0f;
    d->FontId = 0;
    d->LineSpacing = 25;
    d->Alignment = taLeft;
    d->Color = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
    d->RowNumber = 0;
    d->Size = 1.0f;
    // A key failure sets this to 1 but parsing goes on, so the reader still ends on the closing
    // brace and the other values of the block are read.
    int32_t result = 0;
    wChar value[FILEIO_TOKEN_CAPACITY];
    while (reader.Next()) {
        if (reader.Is(L"}")) {
            return result;
        }
        // Keywords take effect in file order: a "Text:" after this one replaces the text found by
        // key, and a later key lookup writes over a literal text.
        if (reader.Is(L"TextKN:")) {
            if (!reader.Next()) {
                break;
            }
            copywchar(reader.Token(), d->KeyName);
            if (!d->KeyName[0]) {
                LogMessage(L"Error! GetTextFromTextListByKeyName base:%d KN <%s>", 0, d->KeyName);
                LogMessage(L"Error! LoadTextVariable <%s> GetTextFromTextListByKeyName!", d->KeyName);
                result = 1;
            } else if (GetTextByKeyname(&MainTextList, d->Text, TEXT_DESCRIPTION_CAPACITY, d->KeyName) != 0) {
                LogMessage(L"Error! GetTextFromTextListByKeyName GetTextByKeyname base:%d KN <%s>", 0, d->KeyName);
                LogMessage(L"Error! LoadTextVariable <%s> GetTextFromTextListByKeyName!", d->KeyName);
                result = 1;
            }
        } else if (reader.Is(L"Text:")) {
            if (reader.Next()) {
                copywchar(reader.Token(), d->Text);
            }
        } else if (reader.Is(L"Trans:")) {
            // Reads x and y through a pointer to x, which relies on the two floats lying next to
            // each other in qeFloat2; "Color:" does the same with four.
            reader.ReadFloats(&d->Offset.x, 2);
        } else if (reader.Is(L"Width:")) {
            reader.ReadFloat(&d->Width);
        } else if (reader.Is(L"Font:")) {
            if (reader.ReadString(value, FILEIO_TOKEN_CAPACITY)) {
                d->FontId = ReadFontValue(value);
            }
        } else if (reader.Is(L"Spacing:")) {
            reader.ReadInt(&d->LineSpacing);
        } else if (reader.Is(L"Align:")) {
            if (reader.ReadString(value, FILEIO_TOKEN_CAPACITY)) {
                d->Alignment = GetTextAlignIdFromName(value);
            }
        } else if (reader.Is(L"Color:")) {
            reader.ReadFloats(&d->Color.x, 4);
        } else if (reader.Is(L"LineNo:")) {
            reader.ReadInt(&d->RowNumber);
        } else if (reader.Is(L"Size:")) {
            reader.ReadFloat(&d->Size);
        } else if (reader.Is(L"Shadows:")) {
            reader.ReadInt(&d->ShadowCount);
        }
    }
    return result;
}

// Runs on a new entry before it joins the table; AddText writes the remaining fields.
void InitTextEntry(GuiTextEntry* entry)
{
    entry->ShadowCount = 0;
}

int32_t AddText(float x, float y, float width, float lineSpacing, const wChar* text, const wChar* keyName,
                const qeFloat4& color, int32_t alignment, int32_t fontId, int32_t lastVisibleRow, float size)
{
    std::lock_guard<std::mutex> lock(GuiTextTableMutex);
    int32_t id = -1;
    // The lowest free slot is reused before the table grows. With five entries and slot 2 free the
    // id is 2; with all five in use a sixth is added and the id is 5.
    for (uint32_t i = 0; i < GuiTextTable.ElementNum(); i++) {
        if (!GuiTextTable[i]->InUse) {
            id = (int32_t)i;
            break;
        }
    }
    if (id < 0) {
        GuiTextEntry* fresh = new GuiTextEntry();
        InitTextEntry(fresh);
        GuiTextTable.Add(fresh);
        id = (int32_t)GuiTextTable.ElementNum() - 1;
    }
    GuiTextEntry* entry = GuiTextTable[(uint32_t)id];
    entry->InUse = 1;
    CopyText(text, entry->Text, TEXT_ENTRY_CAPACITY);
    CopyText(keyName, entry->KeyName, TEXT_KEYNAME_CAPACITY);
    entry->Position = qeFloat2(x, y);
    entry->Width = width;
    entry->LineSpacing = lineSpacing;
    entry->Color = color;
    entry->Alignment = alignment;
    entry->FontId = fontId;
    entry->FirstVisibleRow = 0;
    entry->LastVisibleRow = lastVisibleRow;
    entry->Size = size;
    entry->Snap = true;
    return id;
}

// The copy always goes to the end of the table, even when a free slot exists. It takes over the
// source's colour, font, row window and shadows, but not its key name. Returns -1 when the source
// is not in use.
int32_t CloneText(int32_t textId)
{
    std::lock_guard<std::mutex> lock(GuiTextTableMutex);
    GuiTextEntry* source = EntryInUse(textId);
    if (!source) {
        LogMessage(L"Error! CloneText text id %d names no entry", textId);
        return -1;
    }
    GuiTextEntry* entry = new GuiTextEntry(*source);
    entry->KeyName[0] = 0;
    GuiTextTable.Add(entry);
    return (int32_t)GuiTextTable.ElementNum() - 1;
}

// Declares the lock and the entry straight in the calling function's scope. Wrapping the lines in
// a block of their own would release the lock before the setter writes. The bare return limits it
// to void functions, so those that return a value spell out the same steps.
#define WITH_ENTRY(textId)                                          \
    std::lock_guard<std::mutex> lock(GuiTextTableMutex);            \
    GuiTextEntry* entry = EntryInUse(textId);                       \
    if (!entry) {                                                   \
        return;                                                     \
    }

void SetTextString(int32_t textId, const wChar* text)
{
    WITH_ENTRY(textId);
    CopyText(text, entry->Text, TEXT_ENTRY_CAPACITY);
}

void SetTextPosition(int32_t textId, const qeFloat2& position)
{
    WITH_ENTRY(textId);
    entry->Position = position;
}

void SetTextWidth(int32_t textId, float width)
{
    WITH_ENTRY(textId);
    entry->Width = width;
}

void SetTextRowWindow(int32_t textId, int32_t firstRow, int32_t lastRow)
{
    WITH_ENTRY(textId);
    entry->FirstVisibleRow = firstRow;
    entry->LastVisibleRow = lastRow;
}

void SetTextColor(int32_t textId, const qeFloat4& color)
{
    WITH_ENTRY(textId);
    entry->Color = color;
}

// Alpha lives in w and is kept, so a fade set through SetTextAlpha survives a colour change.
void SetTextColorRGB(int32_t textId, const qeFloat3& color)
{
    WITH_ENTRY(textId);
    entry->Color = qeFloat4(color.x, color.y, color.z, entry->Color.w);
}

void SetTextAlpha(int32_t textId, float alpha)
{
    WITH_ENTRY(textId);
    entry->Color.w = alpha;
}

void SetTextAlign(int32_t textId, int32_t alignment)
{
    WITH_ENTRY(textId);
    entry->Alignment = alignment;
}

// Takes no lock itself, since SetTextAlign does. An unknown name is logged and sets the text to
// taLeft rather than leaving its alignment alone.
void SetTextAlignByName(int32_t textId, const wChar* name)
{
    const int32_t alignment = GetTextAlignIdFromName(name);
    SetTextAlign(textId, alignment);
}

// Both values are replaced together, so a caller changing just the shadows must pass the current
// snap setting again.
void SetTextShadows(int32_t textId, int32_t shadowCount, bool snap)
{
    WITH_ENTRY(textId);
    entry->ShadowCount = shadowCount;
    entry->Snap = snap;
}

#undef WITH_ENTRY

int32_t GetTextCenterX(int32_t textId)
{
    std::lock_guard<std::mutex> lock(GuiTextTableMutex);
    GuiTextEntry* entry = EntryInUse(textId);
    if (!entry) {
        return 0;
    }
    // Gives the x where the text starts when centred in its width: width 200, text length 80 and
    // position 10 give 60 + 10 = 70. A text longer than the width starts left of the position:
    // length 240 gives -20 + 10 = -10. The cast drops the fraction.
    return (int32_t)((entry->Width - LenText(GetFont(entry->FontId), entry->Text)) * 0.5f + entry->Position.x);
}

// A result of 0 also stands for an id not in use or a missing font; just the missing font is
// logged.
int32_t GetTextRowLenght(int32_t textId)
{
    std::lock_guard<std::mutex> lock(GuiTextTableMutex);
    GuiTextEntry* entry = EntryInUse(textId);
    if (!entry) {
        return 0;
    }
    GuiFont* font = GetFont(entry->FontId);
    if (!font) {
        LogMessage(L"Error,int GetTextRowLenght(int TextId),Font with id <%d> could not be found", entry->FontId);
        return 0;
    }
    return TextLineLenght(font, entry->Width, entry->Text);
}

int32_t GetTextRow(int32_t textId)
{
    std::lock_guard<std::mutex> lock(GuiTextTableMutex);
    GuiTextEntry* entry = EntryInUse(textId);
    if (!entry) {
        return 0;
    }
    GuiFont* font = GetFont(entry->FontId);
    if (!font) {
        LogMessage(L"Error,int GetTextRow(int TextId),Font with id <%d> could not be found", entry->FontId);
        return 0;
    }
    return CountTextRows(font, entry->Width, entry->Text);
}

// Unlike EntryInUse this does not test InUse, so the caller has to check it. It leaves locking to
// the caller because the pointer is used after the return, when a lock taken here would already be
// gone.
GuiTextEntry* GetTextEntry(int32_t textId)
{
    if (textId < 0 || (uint32_t)textId >= GuiTextTable.ElementNum()) {
        return nullptr;
    }
    return GuiTextTable[(uint32_t)textId];
}
