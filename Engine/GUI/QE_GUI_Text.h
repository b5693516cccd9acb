#pragma once
// Text entries: every text the GUI draws lives in one table of fixed-size entries, shared
// by the thread that loads the game (it draws the loading panels) and the main thread,
// under one lock. A control keeps the entry's index, its text id.

#include "QE_Container.h"
#include "QE_Types.h"
#include "QE_Math.h"

#include <cstdint>
#include <mutex>

class QE_TokenReader;

const int TEXT_ENTRY_CAPACITY = 2816;
const int TEXT_DESCRIPTION_CAPACITY = 2048;
const int TEXT_KEYNAME_CAPACITY = 32;

enum TextAlign { taLeft = 0, taCenter = 1, taStretch = 2, taRight = 3, taLeftR = 4 };

struct GuiTextEntry {
    uint8_t  InUse;
    wChar    Text[TEXT_ENTRY_CAPACITY];
    qeFloat2 Position;
    float    Width;
    float    LineSpacing;
    qeFloat4 Color;
    int32_t  Alignment;
    int32_t  FontId;
    int32_t  FirstVisibleRow;
    int32_t  LastVisibleRow;                   // 0: every row is drawn
    float    Size;
    int32_t  ShadowCount;
    wChar    KeyName[TEXT_KEYNAME_CAPACITY];
    bool     Snap;                             // positions snap to whole pixels
};

struct TextDescription {
    wChar    Text[TEXT_DESCRIPTION_CAPACITY];
    qeFloat2 Offset;
    float    Width;
    int32_t  FontId;
    int32_t  LineSpacing;
    int32_t  Alignment;
    qeFloat4 Color;
    int32_t  RowNumber;
    float    Size;
    int32_t  ShadowCount;
    wChar    KeyName[TEXT_KEYNAME_CAPACITY];
    bool     Snap;
};

// The table and its lock. Callers that read an entry through GetTextEntry, and the
// drawing, hold the lock themselves.
extern CContainer<GuiTextEntry> GuiTextTable;
extern std::mutex               GuiTextTableMutex;

int32_t LoadTextVariable(TextDescription* description, QE_TokenReader& reader);   // 0, or 1 for a key not found
void    InitTextDescription(TextDescription* description);
void    MakeTextDescription(TextDescription* out, const qeFloat2& position, float width, const qeFloat4& color, float size);
int32_t GetTextAlignIdFromName(const wChar* name);

int32_t AddText(float x, float y, float width, float lineSpacing, const wChar* text, const wChar* keyName,
                const qeFloat4& color, int32_t alignment, int32_t fontId, int32_t lastVisibleRow, float size);
int32_t CloneText(int32_t textId);
void    SetTextString(int32_t textId, const wChar* text);
void    SetTextPosition(int32_t textId, const qeFloat2& position);
void    SetTextWidth(int32_t textId, float width);
void    SetTextRowWindow(int32_t textId, int32_t firstRow, int32_t lastRow);
void    SetTextColor(int32_t textId, const qeFloat4& color);
void    SetTextColorRGB(int32_t textId, const qeFloat3& color);
void    SetTextAlpha(int32_t textId, float alpha);
void    SetTextAlign(int32_t textId, int32_t alignment);
void    SetTextAlignByName(int32_t textId, const wChar* name);
void    SetTextShadows(int32_t textId, int32_t shadowCount, bool snap);
int32_t GetTextCenterX(int32_t textId);
int32_t GetTextRowLenght(int32_t textId);
int32_t GetTextRow(int32_t textId);
GuiTextEntry* GetTextEntry(int32_t textId);    // null for an id that names no entry; no lock
void    InitTextEntry(GuiTextEntry* entry);
