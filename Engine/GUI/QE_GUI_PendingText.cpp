// Until the text entries and fonts land: no fonts, no entries (see the header).

#include "QE_GUI_PendingText.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TokenReader.h"

// One buffer is shared by all callers, so each GetVisibleTextPart call overwrites the result of
// the one before.
wChar VisibleTextBuffer[TEXT_BUFFER_CAPACITY];

// Sets just the two fields that LoadTextVariable leaves alone; a description needs both calls
// before every field has a value.
void InitTextDescription(TextDescription* description)
{
    description->ShadowCount = 0;
    description->KeyName[0] = 0;
}

int32_t LoadTextVariable(TextDescription* description, QE_TokenReader& reader)
{
    description->Text[0] = 0;
    description->Offset = qeFloat2(0.0f, 0.0f);
    description->Width = 100.0f;
    description->FontId = 0;
    description->LineSpacing = 25;
    description->Alignment = 0;
    description->Color = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
    description->RowNumber = 0;
    description->Size = 1.0f;
    // Skipping the block keeps its keywords and closing brace from being taken for those of the
    // enclosing block.
    reader.SkipBlock();
    LogMessage(L"Error! LoadTextVariable no text entries yet, Text: read past <%s>", reader.Path());
    return 1;
}

int32_t AddText(float, float, float, float, const wChar*, const wChar*, const qeFloat4&, int32_t, int32_t, int32_t, float)
{
    return -1;
}

float LenText(int32_t, const wChar*) { return 0.0f; }

// Font and width are ignored: "Panel" from start 2 gives "nel". A null text, a negative start or
// one at or past the end leaves the buffer empty.
void GetVisibleTextPart(int32_t, const wChar* text, int32_t start, float)
{
    VisibleTextBuffer[0] = 0;
    const int32_t length = text ? (int32_t)wcslen(text) : 0;
    if (start >= 0 && start < length) {
        copywchar(text + start, TEXT_BUFFER_CAPACITY, VisibleTextBuffer);
    }
}

void SetTextString(int32_t, const wChar*) {}
void SetTextPosition(int32_t, const qeFloat2&) {}
int32_t GetTextCenterX(int32_t) { return 0; }
