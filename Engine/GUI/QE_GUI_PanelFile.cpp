// Panel files: the ".pan" reader for panels and style sheets, imports, style-sheet
// look-up, control creation and the window frame.

#include "QE_GUI_Panel.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_TokenReader.h"
#include "QE_Log.h"
#include "QE_Sprite.h"
#include "QE_String.h"
#include "QE_TextureList.h"

#include <cwchar>
#include <cstdlib>

static const wChar* const WindowFrameTexture = L"MorvaData\\Textures\\White.dds";

// The state of one file being read into a panel or a style sheet.
// What a parse answers besides 0: no panel keyword at all, or a control whose block did
// not read as it should (the control is kept).
const int32_t PANEL_PARSE_NOT_A_PANEL = 1;
const int32_t PANEL_PARSE_CONTROL_ERROR = 2;

struct PanParseState {
    CGuiPanel*     Panel = nullptr;
    CGuiStyle*     Style = nullptr;            // set while a style sheet is read
    bool           Translucent = false;        // "PanelTranslucent:" asked for it
    int32_t        Result = 0;
    int32_t        Keys = 0;                   // keywords known to panels: none means no panel file
    QE_TokenReader Reader;                     // over the file being parsed
};

static bool IsToken(const wChar* token, const wChar* word) { return CompareWchar(token, word); }

/*
=================
CopyCutWithWarning

Copies a text read from a panel file into a fixed field; a text that does not fit is
cut and reported.
=================
*/
static void CopyCutWithWarning(const wChar* text, wChar* field, int capacity, const wChar* key, const wChar* path)
{
    if ((int)wcslen(text) >= capacity) {
        LogMessage(L"Warning! ParsePanText %s longer than %d characters, cut <%s> <%s>", key, capacity - 1, text, path);
    }
    int i = 0;
    for (; text[i] && i < capacity - 1; i++) {
        field[i] = text[i];
    }
    field[i] = 0;
}

/*
=================
ReadNumberToken

Reads one value token that must be a number. A token that is no number is left
pending for the caller's dispatch, so that a count larger than the data that follows
does not swallow the next keyword.
=================
*/
static bool ReadNumberToken(PanParseState& s, float* value)
{
    if (!s.Reader.Next()) {
        return false;
    }
    const wChar* token = s.Reader.Token();
    wChar*       end = nullptr;
    float        number = wcstof(token, &end);
    if (end == token || *end != 0) {
        s.Reader.Unread();
        return false;
    }
    *value = number;
    return true;
}

// Window frame -----------------------------------------------------------------------

/*
=================
FillWindowFrameSprites

Four nested plain rectangles, each one pixel inside the one before, and a status line
stretched across the top of the innermost one. The five sprite holders the "Window:"
block made carry them, wherever holders of the file before the block stand; a panel
without a "Window:" block keeps its holders as its file made them.
=================
*/
static void FillWindowFrameSprites(CGuiPanel* panel, bool loadTextures)
{
    const PanelWindowFrame& frame = panel->WindowFrame;
    if (!frame.HasWindowFrame) {
        return;
    }
    const qeFloat2 size = frame.FrameSize;
    const qeFloat3 colors[4] = { frame.ColorA, frame.ColorB, frame.ColorC, frame.ColorD };
    const uint32_t first = (uint32_t)frame.FirstHolder;
    for (uint32_t i = 0; i < 5 && first + i < panel->SpriteHolder.ElementNum(); i++) {
        CSpriteHolder* holder = panel->SpriteHolder[first + i];
        holder->ScreenPosition = panel->Position;
        CSprite* sprite = GetSprite(holder->MainSprite);
        float inset = (float)i;
        if (i < 4) {
            if (loadTextures) {
                sprite->TextureId = LoadTexture(WindowFrameTexture, 0, 0);
            }
            sprite->SourceRect = qeFloat4(0.0f, 32.0f, 0.0f, 32.0f);
            sprite->Scale = qeFloat2((size.x - 2.0f * inset) / 32.0f, (size.y - 2.0f * inset) / 32.0f);
            sprite->Trans = qeFloat2(inset, inset);
            sprite->Color = colors[i];
            continue;
        }
        if (loadTextures && frame.StatusLineTexture[0]) {
            sprite->TextureId = LoadTexture(frame.StatusLineTexture, 0, 0);
        }
        sprite->Scale = qeFloat2((size.x - 6.0f) / 16.0f, 1.0f);
        sprite->Trans = qeFloat2(3.0f, 3.0f);
        sprite->Color = qeFloat3(1.0f, 1.0f, 1.0f);
        if (frame.BorderStyle == 1) {
            sprite->SourceRect = qeFloat4(328.0f, 344.0f, 32.0f, 64.0f);
        } else if (frame.BorderStyle == 2 || frame.BorderStyle == 4) {
            sprite->SourceRect = qeFloat4(328.0f, 344.0f, 64.0f, 85.0f);
        }
    }
}

void CGuiPanel::BuildWindowFrameSprites()
{
    WindowFrame.FirstHolder = (int32_t)SpriteHolder.ElementNum();
    for (int i = 0; i < 5; i++) {
        CSpriteHolder* holder = SpriteHolder.Add(new CSpriteHolder);
        holder->SpriteCount = 0;
        holder->AddSprite();
        holder->DrawOrder = TakeCreationId();
    }
    FillWindowFrameSprites(this, true);
}

void CGuiPanel::SetWindowSize(const qeFloat2& size)
{
    WindowFrame.FrameSize = size;
    WindowFrame.FirstFrameSize = size;
    Size = size;
    FillWindowFrameSprites(this, false);
}

static void ParseWindowBlock(PanParseState& s)
{
    CGuiPanel*        panel = s.Panel;
    PanelWindowFrame& frame = panel->WindowFrame;
    frame.HasWindowFrame = true;
    frame.FrameStyle = 0;
    frame.BorderStyle = 1;
    frame.Dragable = true;
    s.Reader.Next();
    bool closed = false;
    int32_t value = 0;
    while (s.Reader.Next()) {
        const wChar* t = s.Reader.Token();
        if (IsToken(t, L"}")) {
            closed = true;
            break;
        }
        if (ReadTagVector(s.Reader, L"Size:", &frame.FrameSize)) {
            frame.FirstFrameSize = frame.FrameSize;
        } else if (ReadTagInt(s.Reader, L"WindowStyle:", &value)) {
            frame.FrameStyle = (int16_t)value;
            panel->WindowStyle = frame.FrameStyle;
        } else if (ReadTagInt(s.Reader, L"BorderStyle:", &value)) {
            frame.BorderStyle = (int16_t)value;
            panel->BorderStyle = frame.BorderStyle;
        } else if (ReadTagInt(s.Reader, L"Dragable:", &value)) {
            frame.Dragable = value != 0;
        } else if (IsToken(t, L"StatusLine:")) {
            if (s.Reader.Next() && IsSafeDataPath(s.Reader.Token())) {
                CopyCutWithWarning(s.Reader.Token(), frame.StatusLineTexture, GUI_PANEL_PATH_CAPACITY, L"StatusLine:", s.Reader.Path());
            } else {
                LogMessage(L"Error! ParsePanText StatusLine: path outside the data tree <%s> <%s>", s.Reader.Token(), s.Reader.Path());
            }
        } else {
            ReadTagVector(s.Reader, L"ColorA:", &frame.ColorA) || ReadTagVector(s.Reader, L"ColorB:", &frame.ColorB) ||
            ReadTagVector(s.Reader, L"ColorC:", &frame.ColorC) || ReadTagVector(s.Reader, L"ColorD:", &frame.ColorD);
        }
    }
    if (!closed) {
        LogMessage(L"Error! ParsePanText Window: block not closed at the end of <%s>", s.Reader.Path());
    }
    panel->BuildWindowFrameSprites();
}

// Panel-level keywords ---------------------------------------------------------------

static void ParseShape(PanParseState& s)
{
    int32_t count = 0;
    s.Reader.ReadInt(&count);
    CGuiPanel* panel = s.Panel;
    int32_t    read = 0;
    for (; read < count; read++) {
        qeFloat2 point(0.0f, 0.0f);
        if (!ReadNumberToken(s, &point.x) || !ReadNumberToken(s, &point.y)) {
            break;
        }
        panel->Shape.Add(new qeFloat2(point));
    }
    if (read < count) {
        LogMessage(L"Error! ParsePanText Shape: count %d larger than the %d points given <%s>", count, read, s.Reader.Path());
    }
    if (read > 0) {
        panel->Shape.Add(new qeFloat2(*panel->Shape[0]));
    }
}

static int32_t FindStyleSheet(const wChar* path)
{
    for (uint32_t i = 0; i < StyleSheetTable.ElementNum(); i++) {
        if (CompareWchar(StyleSheetTable[i]->StyleName, path)) {
            return (int32_t)i;
        }
    }
    return -1;
}

static void ParsePanelStyleSheet(PanParseState& s)
{
    if (!s.Reader.Next()) {
        return;
    }
    wChar path[GUI_PANEL_PATH_CAPACITY];
    CopyCutWithWarning(s.Reader.Token(), path, GUI_PANEL_PATH_CAPACITY, L"PanelStyleSheet:", s.Reader.Path());
    if (!IsSafeDataPath(path)) {
        LogMessage(L"Error! ParsePanText PanelStyleSheet: path outside the data tree <%s> <%s>", path, s.Reader.Path());
        return;
    }
    int32_t index = FindStyleSheet(path);
    if (index < 0) {
        CGuiStyle* style = StyleSheetTable.Add(new CGuiStyle);
        index = (int32_t)StyleSheetTable.ElementNum() - 1;
        ParseStyleSheetText(style, path);
        style->Visible = false;
    }
    s.Panel->StyleListIndexes.Add(new int32_t(index));
}

static bool IsInImportChain(const CGuiPanel* panel, const wChar* path)
{
    for (uint32_t i = 0; i < panel->ImportChain.ElementNum(); i++) {
        if (CompareWcharNoCase(panel->ImportChain[i]->Path, path)) {
            return true;
        }
    }
    return false;
}

static int32_t ParseFileIntoPanel(CGuiPanel* panel, const wChar* path, QE_FileIO* file)
{
    PanelPathEntry* entry = panel->ImportChain.Add(new PanelPathEntry);
    copywchar(path, GUI_PANEL_PATH_CAPACITY, entry->Path);
    panel->ImportDepth++;
    int32_t result = ParsePanText(panel, file);
    panel->ImportDepth--;
    panel->ImportChain.DeleteElementOrder(panel->ImportChain.ElementNum() - 1);
    return result;
}

/*
=================
ParseImportPanel

Parses another panel file into this panel with its controls moved by the offset.
Imports nest up to a depth limit, and a file that is already being parsed into this
panel (an import of itself, or a cycle) is refused instead of recursing forever. One
load imports a bounded number of files in all: files that each import the next ones
several times would otherwise multiply the work at every level.
=================
*/
static void ParseImportPanel(PanParseState& s)
{
    if (!s.Reader.Next()) {
        return;
    }
    wChar path[GUI_PANEL_PATH_CAPACITY];
    CopyCutWithWarning(s.Reader.Token(), path, GUI_PANEL_PATH_CAPACITY, L"ImportPanel:", s.Reader.Path());
    qeFloat2 offset(0.0f, 0.0f);
    s.Reader.ReadFloats(&offset.x, 2);
    CGuiPanel* panel = s.Panel;
    if (!IsSafeDataPath(path)) {
        LogMessage(L"Error! ParsePanText ImportPanel: path outside the data tree <%s> <%s>", path, s.Reader.Path());
        return;
    }
    if (IsInImportChain(panel, path)) {
        LogMessage(L"Error! ParsePanText ImportPanel: <%s> imports itself through <%s>", path, s.Reader.Path());
        return;
    }
    if (panel->ImportDepth >= IMPORT_DEPTH_LIMIT) {
        LogMessage(L"Error! ParsePanText ImportPanel: more than %d nested imports at <%s>", IMPORT_DEPTH_LIMIT, path);
        return;
    }
    if (panel->ImportCount >= IMPORT_TOTAL_LIMIT) {
        LogMessage(L"Error! ParsePanText ImportPanel: more than %d imports in one panel, <%s> refused in <%s>",
                   IMPORT_TOTAL_LIMIT, path, s.Reader.Path());
        return;
    }
    panel->ImportCount++;
    panel->ImportOffset = panel->ImportOffset + offset;
    QE_FileIO imported;
    if (imported.OpenFile(path, L"r") == 0) {
        if (ParseFileIntoPanel(panel, path, &imported) == PANEL_PARSE_CONTROL_ERROR) {
            s.Result = PANEL_PARSE_CONTROL_ERROR;
        }
        imported.CloseFile();
    }
    panel->ImportOffset = panel->ImportOffset - offset;
}

/*
=================
ParseSharedPanelKey

The panel-level keywords that panels and style sheets share.
=================
*/
static bool ParseSharedPanelKey(PanParseState& s)
{
    CGuiPanel*   panel = s.Panel;
    const wChar* t = s.Reader.Token();
    if (IsToken(t, L"Window:")) {
        ParseWindowBlock(s);
        return true;
    }
    if (ReadTagVector(s.Reader, L"Size:", &panel->Size) || ReadTagVector(s.Reader, L"Position:", &panel->Position) ||
        ReadTagVector(s.Reader, L"Scale:", &panel->Scale) || ReadTagInt(s.Reader, L"WindowStyle:", &panel->WindowStyle) ||
        ReadTagInt(s.Reader, L"BorderStyle:", &panel->BorderStyle) || ReadTagInt(s.Reader, L"CursorStyle:", &panel->CursorStyle) ||
        ReadTagInt(s.Reader, L"WindowDragStyle:", &panel->WindowDragStyle) ||
        ReadTagVector(s.Reader, L"AlignOffset:", &panel->AlignOffset)) {
        return true;
    }
    qeFloat4 region(panel->DragRegion[0], panel->DragRegion[1], panel->DragRegion[2], panel->DragRegion[3]);
    if (ReadTagVector(s.Reader, L"DragRegion:", &region)) {
        panel->DragRegion[0] = region.x;
        panel->DragRegion[1] = region.y;
        panel->DragRegion[2] = region.z;
        panel->DragRegion[3] = region.w;
        return true;
    }
    if (IsToken(t, L"Shape:")) {
        ParseShape(s);
        return true;
    }
    if (IsToken(t, L"Align:")) {
        if (s.Reader.Next()) {
            panel->Align = GetAlignFromString(s.Reader.Token());
            panel->UpdateAlignment();
        }
        return true;
    }
    return false;
}

static bool ParsePanelOnlyKey(PanParseState& s)
{
    CGuiPanel*   panel = s.Panel;
    const wChar* t = s.Reader.Token();
    int32_t      value = 0;
    if (IsToken(t, L"KeyName:")) {
        if (s.Reader.Next()) {
            CopyCutWithWarning(s.Reader.Token(), panel->KeyName, GUI_KEYNAME_CAPACITY, L"KeyName:", s.Reader.Path());
        }
    } else if (IsToken(t, L"PanelStyleSheet:")) {
        ParsePanelStyleSheet(s);
    } else if (IsToken(t, L"ImportPanel:")) {
        ParseImportPanel(s);
    } else if (IsToken(t, L"Include:")) {
        // Accepted and ignored; a following name is skipped as an unknown token.
    } else if (ReadTagInt(s.Reader, L"AffectedByHUDoverride:", &value)) {
        panel->AffectedByHUDoverride = value != 0;
    } else if (ReadTagInt(s.Reader, L"AffectedByCSFoverride:", &value)) {
        panel->AffectedByCSFoverride = value != 0;
    } else if (IsToken(t, L"PanelTranslucent:")) {
        if (s.Reader.Next() && _wtoi(s.Reader.Token()) != 0) {
            s.Translucent = true;
        }
    } else {
        return false;
    }
    return true;
}

// Controls ---------------------------------------------------------------------------

static void CreateLabel(PanParseState& s)
{
    CGuiPanel* panel = s.Panel;
    CLabel*    label = panel->Label.Add(new CLabel);
    s.Reader.Next();
    label->Load(s.Reader);
    label->ScreenPosition = panel->Position + label->Position;
    label->SetPosition(s.Style ? label->Position : label->Position + panel->ImportOffset);
    label->DrawOrder = panel->TakeCreationId();
}

static void CreateButton(PanParseState& s)
{
    CGuiPanel* panel = s.Panel;
    CButton*   button = panel->Button.Add(new CButton);
    s.Reader.Next();
    if (button->Load(s.Reader, qeFloat2(0.0f, 0.0f)) == 1) {
        s.Result = PANEL_PARSE_CONTROL_ERROR;   // the button stays; the load reports the file
    }
    if (!s.Style) {
        ApplyStyles(panel, button);
    }
    if (button->ButtonType == 2 || button->ButtonType == 9 || button->ButtonType == 3) {
        button->SetButtonSize(button->Size);
    }
    button->ScreenPosition = panel->Position + button->Position;
    button->SetPosition(s.Style ? button->Position : button->Position + panel->ImportOffset);
    if (button->TintSprites) {
        button->SetSpritesColor(button->Color);
    }
    button->DrawOrder = panel->TakeCreationId();
}

static void CreateClipRect(PanParseState& s)
{
    CClipRect* clip = s.Panel->ClipRect.Add(new CClipRect);
    if (s.Reader.Next()) {
        clip->Load(s.Reader);
    } else {
        clip->SetRect(0.0f, 0.0f, 0.0f, 0.0f);
    }
    clip->ScaleToScreen();
    clip->DrawOrder = s.Panel->TakeCreationId();
}

static void CreateSpriteHolder(PanParseState& s)
{
    CGuiPanel*     panel = s.Panel;
    CSpriteHolder* holder = panel->SpriteHolder.Add(new CSpriteHolder);
    s.Reader.Next();
    holder->Load(s.Reader, qeFloat2(0.0f, 0.0f));
    if (!s.Style) {
        ApplyStyles(panel, holder);
    }
    holder->ScreenPosition = panel->Position + holder->Position;
    if (holder->SpriteCount > 1) {
        holder->SetSize(holder->Size);
        holder->UpdatePosition(panel->Position);
    }
    if (s.Style) {
        holder->DrawOrder = panel->TakeCreationId();
        return;
    }
    holder->SetPosition(holder->Position + panel->ImportOffset);
    if (holder->OwnColor) {
        holder->HandDownColor(holder->Color);
    }
    holder->DrawOrder = panel->TakeCreationId();
}

static void CreateSprite3x3Holder(PanParseState& s)
{
    CGuiPanel*        panel = s.Panel;
    CSprite3x3Holder* frame = panel->Sprite3x3Holder.Add(new CSprite3x3Holder);
    s.Reader.Next();
    frame->Load(s.Reader, qeFloat2(0.0f, 0.0f));
    if (!s.Style) {
        ApplyStyles(panel, frame);
    }
    frame->ScreenPosition = panel->Position + frame->Position;
    frame->SetSize(frame->Size);
    frame->UpdatePosition(panel->Position);
    if (!s.Style) {
        frame->SetPosition(frame->Position + panel->ImportOffset);
    }
    frame->DrawOrder = panel->TakeCreationId();
}

static void CreateSprite3x1Holder(PanParseState& s)
{
    CGuiPanel*        panel = s.Panel;
    CSprite3x1Holder* strip = panel->Sprite3x1Holder.Add(new CSprite3x1Holder);
    s.Reader.Next();
    strip->Load(s.Reader);
    if (!s.Style) {
        ApplyStyles(panel, strip);
    }
    strip->ScreenPosition = panel->Position + strip->Position;
    strip->SetSize(strip->Size);
    strip->UpdatePosition(panel->Position);
    if (!s.Style) {
        strip->SetPosition(strip->Position + panel->ImportOffset);
    }
    if (strip->OwnColor) {
        strip->HandDownColor(strip->Color);
    }
    strip->DrawOrder = panel->TakeCreationId();
}

static void CreateSpriteLine(PanParseState& s)
{
    CSpriteLine* line = s.Panel->SpriteLine.Add(new CSpriteLine);
    if (s.Reader.Next()) {
        line->Load(s.Reader);
    }
    line->ScreenPosition = s.Panel->Position + line->Position;
    line->DrawOrder = s.Panel->TakeCreationId();
}

static void CreateEditBox(PanParseState& s)
{
    CGuiPanel* panel = s.Panel;
    CEditBox*  box = panel->EditBox.Add(new CEditBox);
    if (s.Reader.Next()) {
        box->Load(s.Reader, qeFloat2(0.0f, 0.0f));
    }
    box->ScreenPosition = panel->Position + box->Position;
    box->SetPosition(box->Position + (s.Style ? qeFloat2(0.0f, 0.0f) : panel->ImportOffset));
    box->DrawOrder = panel->TakeCreationId();
}

// Check boxes and radio buttons load alike: their block, their styles, a strip button
// sized to its entries, the panel's placement and their own colour.
template <typename Control>
static void LoadButtonControl(PanParseState& s, Control* control)
{
    CGuiPanel* panel = s.Panel;
    if (s.Reader.Next() && control->Load(s.Reader) == 1) {
        s.Result = PANEL_PARSE_CONTROL_ERROR;   // its button read badly; the control stays
    }
    if (!s.Style) {
        ApplyStyles(panel, control);
        control->CheckButton(s.Reader.Path());
    }
    const int32_t type = control->Button.ButtonType;
    if (type == 2 || type == 3 || type == 9) {
        control->Button.SetButtonSize(control->Button.Size);
    }
    control->ScreenPosition = panel->Position + control->Position;
    control->Button.ScreenPosition = panel->Position + control->Button.Position;
    control->SetPosition(control->Position + (s.Style ? qeFloat2(0.0f, 0.0f) : panel->ImportOffset));
    if (control->OwnColor) {
        control->SetColorRGB(control->Color);
    }
    control->DrawOrder = panel->TakeCreationId();
}

static void CreateCheckBox(PanParseState& s)
{
    LoadButtonControl(s, s.Panel->CheckBox.Add(new CCheckBox));
}

static void CreateRadioButton(PanParseState& s)
{
    LoadButtonControl(s, s.Panel->RadioButton.Add(new CRadioButton));
}

static void CreateToolBar(PanParseState& s)
{
    CGuiPanel* panel = s.Panel;
    CToolBar*  bar = panel->ToolBar.Add(new CToolBar);
    if (s.Reader.Next() && bar->Load(s.Reader) == 1) {
        s.Result = PANEL_PARSE_CONTROL_ERROR;   // one of its buttons read badly; the bar stays
    }
    bar->ScreenPosition = panel->Position + bar->Position;
    bar->UpdatePosition(panel->Position);
    bar->SetSize(bar->Size);
    bar->DrawOrder = panel->TakeCreationId();
}

// Both kinds of bar: styles first, then the button check (buttons may come from a style),
// the frame, the place and the colour.
template <typename Bar>
static void CreateBar(PanParseState& s, CContainer<Bar>& list)
{
    CGuiPanel* panel = s.Panel;
    Bar*       bar = list.Add(new Bar);
    if (s.Reader.Next() && bar->Load(s.Reader, qeFloat2(0.0f, 0.0f)) == 1) {
        s.Result = PANEL_PARSE_CONTROL_ERROR;   // one of its buttons read badly; the bar stays
    }
    if (!s.Style) {
        ApplyStyles(panel, bar);
    }
    // A style sheet's bar is a prototype: its buttons may come from the bars it styles, so
    // only a panel's own bar is checked.
    if (!s.Style) {
        bar->CheckButtons(s.Reader.Path());
    }
    if (bar->FrameSet) {
        bar->Frame.ScreenPosition = panel->Position + bar->Frame.Position;
        bar->Frame.SetSize(bar->Frame.Size);
        bar->Frame.UpdatePosition(panel->Position);
    }
    bar->ScreenPosition = panel->Position + bar->Position;
    bar->UpdatePosition(panel->Position);
    bar->SetSize(bar->Size);
    bar->SetPosition(bar->Position + (s.Style ? qeFloat2(0.0f, 0.0f) : panel->ImportOffset));
    if (bar->OwnColor) {
        bar->SetColorRGB(bar->Color);
    }
    bar->DrawOrder = panel->TakeCreationId();
}

static void CreateScrollBar(PanParseState& s)
{
    CreateBar(s, s.Panel->ScrollBar);
}

static void CreateDynamicRangeScrollBar(PanParseState& s)
{
    CreateBar(s, s.Panel->DynamicRangeScrollBar);
}

static void CreateSlider(PanParseState& s)
{
    CGuiPanel* panel = s.Panel;
    CSlider*   slider = panel->Slider.Add(new CSlider);
    if (s.Reader.Next() && slider->Load(s.Reader) == 1) {
        s.Result = PANEL_PARSE_CONTROL_ERROR;   // its button read badly; the slider stays
    }
    slider->ScreenPosition = panel->Position + slider->Position;
    slider->UpdatePosition(panel->Position);
    slider->SetPosition(slider->Position + (s.Style ? qeFloat2(0.0f, 0.0f) : panel->ImportOffset));
    slider->SetSize(slider->Size);
    slider->DrawOrder = panel->TakeCreationId();
}

static void CreateSmoothScrollListBox(PanParseState& s)
{
    CGuiPanel*            panel = s.Panel;
    CSmoothScrollListBox* list = panel->SmoothScrollListBox.Add(new CSmoothScrollListBox);
    if (s.Reader.Next()) {
        list->Load(s.Reader, qeFloat2(0.0f, 0.0f));
    }
    list->SetPanelPosition(panel->Position);
    list->SetSize(list->Size);
    list->DrawOrder = panel->TakeCreationId();
}

static void CreateProgressBar(PanParseState& s)
{
    CGuiPanel*    panel = s.Panel;
    CProgressBar* bar = panel->ProgressBar.Add(new CProgressBar);
    if (s.Reader.Next()) {
        bar->Load(s.Reader);
    }
    if (!s.Style) {
        ApplyStyles(panel, bar);
    }
    if (!s.Style) {
        bar->Position = bar->Position + panel->ImportOffset;
    }
    bar->ScreenPosition = panel->Position + bar->Position;
    bar->SetPosition(bar->Position);
    if (bar->OwnColor) {
        bar->SetColorRGB(bar->Color);
    }
    bar->CheckLoaded();
    bar->DrawOrder = panel->TakeCreationId();
}

static void CreateTextBox(PanParseState& s)
{
    CGuiPanel* panel = s.Panel;
    CTextBox*  box = panel->TextBox.Add(new CTextBox);
    if (s.Reader.Next()) {
        box->Load(s.Reader);
    }
    box->SetPanelPosition(panel->Position);
    box->SetSize(box->Size);
    box->DrawOrder = panel->TakeCreationId();
}

static void CreateListBox(PanParseState& s)
{
    CGuiPanel* panel = s.Panel;
    CListBox*  list = panel->ListBox.Add(new CListBox);
    if (s.Reader.Next()) {
        list->Load(s.Reader, qeFloat2(0.0f, 0.0f));
    }
    list->SetPanelPosition(panel->Position);
    list->SetSize(list->Size);
    list->DrawOrder = panel->TakeCreationId();
}

static void CreateComboBox(PanParseState& s)
{
    CGuiPanel* panel = s.Panel;
    CComboBox* combo = panel->ComboBox.Add(new CComboBox);
    if (s.Reader.Next() && combo->Load(s.Reader) == 1) {
        s.Result = PANEL_PARSE_CONTROL_ERROR;   // its button read badly; the box stays
    }
    combo->SetPanelPosition(panel->Position);
    combo->SetPosition(combo->Position + (s.Style ? qeFloat2(0.0f, 0.0f) : panel->ImportOffset));
    combo->SetSize(combo->Size);
    combo->DrawOrder = panel->TakeCreationId();
}

static void CreateClassObject(PanParseState& s)
{
    CGuiClassObject* object = s.Style->ClassObject.Add(new CGuiClassObject);
    if (s.Reader.Next()) {
        copywchar(s.Reader.Token(), GUI_KEYNAME_CAPACITY, object->ClassName);
    }
    if (s.Reader.Next()) {
        object->Load(s.Reader);
    }
    object->ScreenPosition = s.Panel->Position + object->Position;
    object->DrawOrder = s.Panel->TakeCreationId();
}

static const wChar* const ControlKeys[] = {
    L"Scissor:", L"SpriteHolder:", L"SpriteLine:", L"Sprite3x3Holder:", L"Sprite3x1Holder:", L"ToolBar:",
    L"Button:", L"Label:", L"CheckBox:", L"RadioButton:", L"EditBox:", L"ProgressBar:", L"ScrollBar:",
    L"DynamicRangeScrollBar:", L"Slider:", L"TextBox:", L"ListBox:", L"SmoothScrollListBox:", L"ComboBox:",
    L"Window:",                                // its frame holders are controls of the panel too
};

/*
=================
SkipControlOverLimit

A panel load makes a bounded number of controls; the blocks past the limit are read
past (the first one is reported), so that the rest of the file keeps its meaning.
=================
*/
static bool SkipControlOverLimit(PanParseState& s)
{
    CGuiPanel* panel = s.Panel;
    if (panel->CreationCounter < PANEL_CONTROL_LIMIT) {
        return false;
    }
    bool isControl = s.Style && IsToken(s.Reader.Token(), L"Class:");
    for (const wChar* key : ControlKeys) {
        isControl = isControl || IsToken(s.Reader.Token(), key);
    }
    if (!isControl) {
        return false;
    }
    if (!panel->ControlLimitReported) {
        LogMessage(L"Error! ParsePanText more than %d controls in one panel, %s and the following skipped <%s>",
                   PANEL_CONTROL_LIMIT, s.Reader.Token(), s.Reader.Path());
        panel->ControlLimitReported = true;
    }
    int depth = 0;
    while (s.Reader.Next()) {
        if (IsToken(s.Reader.Token(), L"{")) {
            depth++;
        } else if (IsToken(s.Reader.Token(), L"}") && --depth <= 0) {
            break;
        }
    }
    return true;
}

static bool ParseControlKey(PanParseState& s)
{
    const wChar* t = s.Reader.Token();
    if (SkipControlOverLimit(s)) return true;
    if (IsToken(t, L"Scissor:")) CreateClipRect(s);
    else if (IsToken(t, L"SpriteHolder:")) CreateSpriteHolder(s);
    else if (IsToken(t, L"SpriteLine:")) CreateSpriteLine(s);
    else if (IsToken(t, L"Sprite3x3Holder:")) CreateSprite3x3Holder(s);
    else if (IsToken(t, L"Sprite3x1Holder:")) CreateSprite3x1Holder(s);
    else if (IsToken(t, L"ToolBar:")) CreateToolBar(s);
    else if (IsToken(t, L"Button:")) CreateButton(s);
    else if (IsToken(t, L"Label:")) CreateLabel(s);
    else if (IsToken(t, L"CheckBox:")) CreateCheckBox(s);
    else if (IsToken(t, L"RadioButton:")) CreateRadioButton(s);
    else if (IsToken(t, L"EditBox:")) CreateEditBox(s);
    else if (IsToken(t, L"ProgressBar:")) CreateProgressBar(s);
    else if (IsToken(t, L"ScrollBar:")) CreateScrollBar(s);
    else if (IsToken(t, L"DynamicRangeScrollBar:")) CreateDynamicRangeScrollBar(s);
    else if (IsToken(t, L"Slider:")) CreateSlider(s);
    else if (IsToken(t, L"TextBox:")) CreateTextBox(s);
    else if (IsToken(t, L"ListBox:")) CreateListBox(s);
    else if (IsToken(t, L"SmoothScrollListBox:")) CreateSmoothScrollListBox(s);
    else if (IsToken(t, L"ComboBox:")) CreateComboBox(s);
    else if (s.Style && IsToken(t, L"Class:")) CreateClassObject(s);
    else return false;
    return true;
}

/*
=================
ReportUnknownToken

Unknown tokens are skipped; one that looks like a keyword (ends with a colon) is
reported, so that a misspelt keyword does not pass unnoticed. Its values are skipped
one by one as plain tokens.
=================
*/
static void ReportUnknownToken(PanParseState& s)
{
    size_t length = wcslen(s.Reader.Token());
    if (length > 1 && s.Reader.Token()[length - 1] == L':') {
        LogMessage(L"Error! ParsePanText wrong command <%s> <%s>", s.Reader.Token(), s.Reader.Path());
    }
}

static void ParseTokens(PanParseState& s)
{
    while (s.Reader.Next()) {
        if (ParseControlKey(s) || ParseSharedPanelKey(s) || (!s.Style && ParsePanelOnlyKey(s))) {
            s.Keys++;
            continue;
        }
        ReportUnknownToken(s);
    }
}

int32_t ParsePanText(CGuiPanel* panel, QE_FileIO* file)
{
    PanParseState* s = new PanParseState();
    s->Panel = panel;
    s->Style = nullptr;
    s->Reader.Attach(file);
    ParseTokens(*s);
    if (s->Translucent) {
        panel->SetControlsTranslucent();
    }
    // A file without a single panel keyword (another format, binary bytes, an empty
    // file) is no panel file at all.
    int32_t result = s->Keys == 0 ? PANEL_PARSE_NOT_A_PANEL : s->Result;
    delete s;
    return result;
}

/*
=================
ParseStyleSheetText

Reads a style sheet file into the style: its controls and classes are the prototypes of
the panels that name it. 0 when the file was read as a style sheet; 1, with the "Error!"
line, when it does not open or holds no panel keyword at all (the style keeps what such
a file made, and no name, so a later panel that names the file reads it again).
=================
*/
int32_t ParseStyleSheetText(CGuiStyle* style, const wChar* path)
{
    style->WindowDragStyle = 0;
    style->WindowStyle = 0;
    style->CursorStyle = 0;
    style->Alpha = 1.0f;
    style->CreationCounter = 0;
    style->Scale = qeFloat2(1.0f, 1.0f);
    style->TransitionState = 0;
    QE_FileIO file;
    if (file.OpenFile(path, L"r") != 0) {
        LogMessage(L"Error! ParseStyleSheetText <%s> not opened", path);
        return PANEL_PARSE_NOT_A_PANEL;
    }
    PanParseState* s = new PanParseState();
    s->Panel = style;
    s->Style = style;
    s->Reader.Attach(&file);
    ParseTokens(*s);
    const bool panelKeys = s->Keys > 0;
    delete s;
    file.CloseFile();
    if (!panelKeys) {
        LogMessage(L"Error! ParseStyleSheetText <%s> holds no panel keyword", path);
        return PANEL_PARSE_NOT_A_PANEL;
    }
    copywchar(path, GUI_PANEL_PATH_CAPACITY, style->StyleName);
    return 0;
}

/*
=================
CGuiPanel::Load

Resets the panel, parses its file and rebuilds the draw list. 0 when the file was read
as a panel; 1 when it does not open, cannot be read, leaves the data tree (the panel
list is a data file too) or holds no panel keyword at all: then the "Error!" line is
logged, whatever controls it made are released, and the empty panel still holds its
place in the table.
=================
*/
int32_t CGuiPanel::Load(const wChar* path)
{
    WindowStyle = 0;
    WindowDragStyle = 0;
    CursorStyle = 0;
    Alpha = 1.0f;
    CreationCounter = 0;
    Scale = qeFloat2(1.0f, 1.0f);
    KeyName[0] = 0;
    TransitionState = 0;
    ImportDepth = 0;
    ImportCount = 0;
    ControlLimitReported = false;
    ImportChain.DeleteAllPointers();
    PrepareVertexBuffer();
    if (!path) {
        path = L"";
    }
    copywchar(path, GUI_PANEL_PATH_CAPACITY, PanelFileName);
    QE_FileIO file;
    int32_t   result = 1;
    if (!IsSafeDataPath(path)) {
        LogMessage(L"Error! CGuiPanel::Load path outside the data tree <%s>", path);
    } else if (file.OpenFile(path, L"r") != 0) {
        // QE_FileIO logged the failed open with its "Error!!" line.
    } else {
        const int32_t parsed = ParseFileIntoPanel(this, path, &file);
        if (parsed != 0) {
            LogMessage(L"Error! CGuiPanel::Load ParsePanText <%s>", path);
        }
        // A control that read badly is reported, and the panel keeps what the file made.
        result = parsed == PANEL_PARSE_NOT_A_PANEL ? 1 : parsed == 0 ? 0 : 2;
        file.CloseFile();
    }
    if (result == 2) {
        result = 1;
    } else if (result != 0) {
        // The panel stays empty in its place: controls of an earlier file go, and it keeps
        // a vertex list of its own to draw nothing with.
        ReleaseControls();
        PrepareVertexBuffer();
    }
    RebuildDrawList();
    CreateConstantBuffers();
    return result;
}
