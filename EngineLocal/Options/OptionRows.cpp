#include "OptionRows.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_InputActions.h"
#include "QE_KeyNames.h"
#include "QE_Log.h"
#include "QE_Sprite.h"
#include "QE_String.h"
#include "QE_TextList.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_SmoothList.h"
#include "QE_Sprite.h"

#include <cmath>
#include <cstring>


static bool Pressed(int action)
{
    return GetActionState(action, ACTION_PRESSED, nullptr);
}

static bool Held(int action)
{
    return GetActionState(action, ACTION_HELD, nullptr);
}

// The controls of a set are named by the kind's prefix and the row's number.
static void SetName(wChar* name, const wChar* prefix, int32_t number)
{
    FormatString(name, OPTION_ROW_TEXT_CAPACITY, L"%s%d", prefix, number);
}

static CButton* SetButton(CGuiPanel* panel, const wChar* prefix, int32_t number)
{
    wChar name[OPTION_ROW_TEXT_CAPACITY];
    SetName(name, prefix, number);
    return panel->GetButton(name);
}

static CLabel* SetLabel(CGuiPanel* panel, const wChar* prefix, int32_t number)
{
    wChar name[OPTION_ROW_TEXT_CAPACITY];
    SetName(name, prefix, number);
    return panel->GetLabel(name);
}

static CSpriteHolder* SetHolder(CGuiPanel* panel, const wChar* prefix, int32_t number)
{
    wChar name[OPTION_ROW_TEXT_CAPACITY];
    SetName(name, prefix, number);
    return panel->GetSpriteHolder(name);
}

static void ShowLabel(CLabel* label, bool show)
{
    if (label) {
        label->Show(show);
    }
}

static void ShowHolder(CSpriteHolder* holder, bool show)
{
    if (holder) {
        holder->SetVisible(show);
    }
}

static void ShowButton(CButton* button, bool show)
{
    if (button) {
        button->ShowButton(show);
    }
}

static void PlaceLabel(CLabel* label, const qeFloat2& at)
{
    if (label) {
        label->SetPosition(at);
    }
}

static void SetLabelText(CLabel* label, const wChar* text)
{
    if (label) {
        label->SetText(text);
    }
}

// ---------------------------------------------------------------------------------
// Lines
// ---------------------------------------------------------------------------------

static ListRow* LineRow(const OptionRowManager* manager, int32_t line)
{
    if (!manager || !manager->ListBox || line < 0 || line >= manager->ListBox->RowCount()) {
        return nullptr;
    }
    return manager->ListBox->Rows[(uint32_t)line];
}

bool OptionRowLine::Placed() const
{
    return LineRow(Manager, LineIndex) != nullptr;
}

qeFloat2 OptionRowLine::Position() const
{
    const ListRow* row = LineRow(Manager, LineIndex);
    return row ? row->Position : qeFloat2(0.0f, 0.0f);
}

float OptionRowLine::Fade() const
{
    const ListRow* row = LineRow(Manager, LineIndex);
    return row ? row->Visibility : 0.0f;
}

bool OptionRowLine::Selected() const
{
    return Placed() && Manager->ListBox->NavigationEnabled && Manager->ListBox->SelectedIndex == LineIndex;
}

// A row fades with its line; once the line has left the list the controls are hidden, so
// that nothing outside the list shows or takes the pointer, and they come back with it.
template <typename Row> static void FollowFade(Row& row)
{
    const float alpha = row.Line.Fade();
    if ((alpha > 0.0f) != row.Shown) {
        row.Show(alpha > 0.0f);
    }
    row.ApplyFade(alpha);
}

static void FadeLabel(CLabel* label, float alpha)
{
    if (label) {
        label->SetAlpha(alpha);
    }
}

static void FadeHolder(CSpriteHolder* holder, float alpha)
{
    if (holder) {
        holder->SetAlpha(alpha);
    }
}

// ---------------------------------------------------------------------------------
// Choice rows
// ---------------------------------------------------------------------------------

OptionChoiceRow::OptionChoiceRow(int32_t number)
    : Number(number), Option(nullptr), Refresh(false), LeftButton(nullptr), RightButton(nullptr), ValueLabel(nullptr),
      CaptionLabel(nullptr), Background(nullptr), LeftArrow(nullptr), LeftLine(nullptr), RightArrow(nullptr),
      RightLine(nullptr)
{
}

void OptionChoiceRow::Bind(CGuiPanel* panel, OptionChoice* option, const OptionRowLine& line, const wChar* caption)
{
    Option = option;
    Line = line;
    if (!panel) {
        return;
    }
    LeftButton = SetButton(panel, L"BTN_CHOICE_L", Number);
    RightButton = SetButton(panel, L"BTN_CHOICE_R", Number);
    ValueLabel = SetLabel(panel, L"LAB_CHOICE", Number);
    CaptionLabel = SetLabel(panel, L"LAB_CHOICE_OPT", Number);
    Background = SetHolder(panel, L"SPR_CHOICE", Number);
    LeftArrow = SetHolder(panel, L"SPR_LEFT_BTN_ARROW", Number);
    LeftLine = SetHolder(panel, L"SPR_LEFT_BTN_LINE", Number);
    RightArrow = SetHolder(panel, L"SPR_RIGHT_BTN_ARROW", Number);
    RightLine = SetHolder(panel, L"SPR_RIGHT_BTN_LINE", Number);
    SetLabelText(CaptionLabel, caption);
    // An index outside the choices leaves the text as it stands.
    if (Option && Option->m_selectedIndex >= 0 && Option->m_selectedIndex < (int)Option->m_keyNames.ElementNum()) {
        wChar value[OPTION_ROW_TEXT_CAPACITY];
        ValueText(value);
        SetLabelText(ValueLabel, value);
    }
}

void OptionChoiceRow::Show(bool show)
{
    Shown = show;
    ShowButton(LeftButton, show);
    ShowButton(RightButton, show);
    ShowLabel(ValueLabel, show);
    ShowLabel(CaptionLabel, show);
    ShowHolder(Background, show);
    ShowHolder(LeftArrow, show);
    ShowHolder(LeftLine, show);
    ShowHolder(RightArrow, show);
    ShowHolder(RightLine, show);
}

void OptionChoiceRow::ApplyFade(float alpha)
{
    if (LeftButton) {
        LeftButton->SetAlpha(alpha);
    }
    if (RightButton) {
        RightButton->SetAlpha(alpha);
    }
    FadeLabel(ValueLabel, alpha);
    FadeLabel(CaptionLabel, alpha);
    FadeHolder(Background, alpha);
    FadeHolder(LeftArrow, alpha);
    FadeHolder(LeftLine, alpha);
    FadeHolder(RightArrow, alpha);
    FadeHolder(RightLine, alpha);
}

// Strictly inside the holder's screen rectangle.
static bool PointerInside(const CSpriteHolder* holder)
{
    if (!holder) {
        return false;
    }
    const qeFloat2 p = GetGuiMousePosition();
    const qeFloat2& at = holder->ScreenPosition;
    return p.x > at.x && p.y > at.y && p.x < at.x + holder->Size.x && p.y < at.y + holder->Size.y;
}

// The hover marks of one arrow button: shown while the pointer is over the button or its
// line; a click on the line presses the button.
static void UpdateArrowHover(CButton* button, CSpriteHolder* arrow, CSpriteHolder* line, bool shown)
{
    const bool hover = shown && (button->Hovered || PointerInside(line));
    ShowHolder(arrow, hover);
    ShowHolder(line, hover);
    if (hover && line && line->Clicked) {
        button->Click();
    }
}

/*
================
OptionChoiceRow::ValueText

The resolution's entries are display modes, shown as they are; every other entry is a
text key, and a key the texts lack shows as itself.
================
*/
void OptionChoiceRow::ValueText(wChar* text) const
{
    text[0] = 0;
    if (!Option || Option->m_selectedIndex < 0 || Option->m_selectedIndex >= (int)Option->m_keyNames.ElementNum()) {
        return;
    }
    const wChar* entry = Option->m_keyNames[(uint32_t)Option->m_selectedIndex]->Text;
    if (CompareWchar(Option->m_keyName, L"CHO_RESOLUTION")) {
        copywchar(entry, OPTION_ROW_TEXT_CAPACITY, text);
        return;
    }
    if (!entry[0]) {
        LogMessage(L"Error! GetTextFromTextListByKeyName base:%d KN <%s>", 0, entry);
        copywchar(L"Error", OPTION_ROW_TEXT_CAPACITY, text);
        return;
    }
    const wChar* shown = GetTextPtrByKeyname(&MainTextList, entry);
    copywchar(!shown || CompareWchar(shown, L"ERROR") ? entry : shown, OPTION_ROW_TEXT_CAPACITY, text);
}

void OptionChoiceRow::Update()
{
    if (!Option || !LeftButton || !RightButton) {
        return;
    }
    const qeFloat2 at = Line.Position();
    PlaceLabel(CaptionLabel, at + qeFloat2(12.0f, 11.0f));
    LeftButton->SetPosition(at + qeFloat2(376.0f, 11.0f));
    RightButton->SetPosition(at + qeFloat2(641.0f, 11.0f));
    PlaceLabel(ValueLabel, LeftButton->Position);
    const qeFloat2 left = LeftButton->Position;
    const qeFloat2 right = RightButton->Position;
    if (Background) {
        // Set off from the middle between the arrows by the width of its first sprite.
        const CSprite* first = Background->SpriteCount > 0 ? GetSprite(Background->Sprites[0]) : nullptr;
        const float width = first ? first->Size.x : 0.0f;
        Background->SetPosition(qeFloat2(left.x + (right.x - left.x) * 0.5f - width, left.y));
    }
    if (LeftArrow) {
        LeftArrow->SetPosition(left);
    }
    if (LeftLine) {
        LeftLine->SetPosition(left + qeFloat2(LeftButton->Size.x, 0.0f));
    }
    if (RightArrow) {
        RightArrow->SetPosition(right + qeFloat2(-3.0f, 0.0f));
    }
    if (RightLine) {
        RightLine->SetPosition(right - qeFloat2(RightLine->Size.x, 0.0f));
    }
    FollowFade(*this);
    if (Line.Selected()) {
        if (Pressed(KEY_UI_LEFT) || Pressed(KEY_UI_AXIS_LEFT)) {
            LeftButton->Click();
        }
        if (Pressed(KEY_UI_RIGHT) || Pressed(KEY_UI_AXIS_RIGHT)) {
            RightButton->Click();
        }
    }
    UpdateArrowHover(LeftButton, LeftArrow, LeftLine, Shown);
    UpdateArrowHover(RightButton, RightArrow, RightLine, Shown);
    const int count = (int)Option->m_keyNames.ElementNum();
    // Each clicked arrow takes its own step, both in one frame too (they come back to
    // the same entry, but the option counts as changed).
    for (const int step : { LeftButton->Clicked ? -1 : 0, RightButton->Clicked ? 1 : 0 }) {
        if (step != 0 && count > 1) {
            int index = Option->m_selectedIndex + step;
            index = index < 0 ? count - 1 : index % count;
            Option->m_selectedIndex = index;
            Option->m_changed = true;
            Refresh = true;
        }
    }
    if (Refresh && Option->m_selectedIndex >= 0 && Option->m_selectedIndex < count) {
        wChar value[OPTION_ROW_TEXT_CAPACITY];
        ValueText(value);
        SetLabelText(ValueLabel, value);
        Refresh = false;
    }
}

// ---------------------------------------------------------------------------------
// Check rows
// ---------------------------------------------------------------------------------

OptionCheckRow::OptionCheckRow(int32_t number)
    : Number(number), Option(nullptr), Refresh(false), FirstLayout(false), Track(nullptr), Knob(nullptr),
      ValueLabel(nullptr), CaptionLabel(nullptr)
{
}

void OptionCheckRow::Bind(CGuiPanel* panel, OptionCheck* option, const OptionRowLine& line, const wChar* caption)
{
    Option = option;
    Line = line;
    FirstLayout = true;
    if (!panel) {
        return;
    }
    Track = SetHolder(panel, L"SPR_CHECK", Number);
    Knob = SetHolder(panel, L"SPR_CHECKBTN", Number);
    ValueLabel = SetLabel(panel, L"LAB_CHECK", Number);
    CaptionLabel = SetLabel(panel, L"LAB_CHECKOPT", Number);
    SetLabelText(CaptionLabel, caption);
    wChar value[OPTION_ROW_TEXT_CAPACITY];
    ValueText(value);
    SetLabelText(ValueLabel, value);
}

void OptionCheckRow::Show(bool show)
{
    Shown = show;
    ShowHolder(Track, show);
    ShowHolder(Knob, show);
    ShowLabel(ValueLabel, show);
    ShowLabel(CaptionLabel, show);
}

void OptionCheckRow::ApplyFade(float alpha)
{
    FadeHolder(Track, alpha);
    FadeHolder(Knob, alpha);
    FadeLabel(ValueLabel, alpha);
    FadeLabel(CaptionLabel, alpha);
}

void OptionCheckRow::ValueText(wChar* text) const
{
    const wChar* key = Option && Option->m_value ? L"OPT_BTN_CHECK" : L"OPT_BTN_UNCHECK";
    const wChar* shown = GetTextPtrByKeyname(&MainTextList, key);
    copywchar(shown ? shown : key, OPTION_ROW_TEXT_CAPACITY, text);
}

/*
================
OptionCheckRow::Update

A click on the switch and a key on the selected line each toggle once, so both in one
frame cancel out. The knob slides a fifth of the remaining way each frame and is red
while off, white while on.
================
*/
void OptionCheckRow::Update()
{
    if (!Option || !Track || !Knob) {
        return;
    }
    const qeFloat2 at = Line.Position();
    PlaceLabel(CaptionLabel, at + qeFloat2(12.0f, 11.0f));
    PlaceLabel(ValueLabel, at + qeFloat2(563.0f, 14.0f));
    Track->SetPosition(at + qeFloat2(584.0f, 15.0f));
    Knob->SetPosition(qeFloat2(Knob->Position.x, Track->Position.y));
    FollowFade(*this);
    int toggles = 0;
    // The holders' hovered flags: a hidden holder never reports the pointer.
    if ((Knob->MouseOver || Track->MouseOver) && Input.Cursor.leftPressed) {
        toggles++;
    }
    if (Line.Selected() && (Pressed(KEY_UI_ENTER) || Pressed(KEY_UI_LEFT) || Pressed(KEY_UI_RIGHT) ||
                            Pressed(KEY_UI_AXIS_LEFT) || Pressed(KEY_UI_AXIS_RIGHT))) {
        toggles++;
    }
    // The mouse and the keys each toggle once: both in one frame leave the value as it
    // was, yet the option still counts as touched and its text is written again.
    for (int i = 0; i < toggles; i++) {
        Option->m_value = !Option->m_value;
        Option->m_changed = true;
        Refresh = true;
    }
    const float travel = Track->Size.x - 22.0f;
    const float target = Track->Position.x + travel * (Option->m_value ? 1.0f : 0.0f);
    const float x = FirstLayout ? target : Lerp(Knob->Position.x, target, 0.2f);
    FirstLayout = false;
    Knob->SetPosition(qeFloat2(x, Knob->Position.y));
    const float f = travel > 0.0f ? (x - Track->Position.x) / travel : 1.0f;
    Knob->SetColorRGB(qeFloat3(1.0f, f, f));
    if (Refresh) {
        wChar value[OPTION_ROW_TEXT_CAPACITY];
        ValueText(value);
        SetLabelText(ValueLabel, value);
        Refresh = false;
    }
}

// ---------------------------------------------------------------------------------
// Slider rows
// ---------------------------------------------------------------------------------

static bool SliderDragActive = false;          // one knob at a time is dragged

OptionSliderRow::OptionSliderRow(int32_t number)
    : Number(number), Option(nullptr), Refresh(false), Panel(nullptr), Track(nullptr), Knob(nullptr), Bar(nullptr),
      ValueLabel(nullptr), CaptionLabel(nullptr)
{
}

void OptionSliderRow::Bind(CGuiPanel* panel, OptionSlider* option, const OptionRowLine& line, const wChar* caption)
{
    Option = option;
    Line = line;
    Panel = panel;
    Refresh = true;
    if (!panel) {
        return;
    }
    Track = SetHolder(panel, L"SPR_SLIDER", Number);
    Knob = SetHolder(panel, L"SPR_SLIDERBTN", Number);
    Bar = SetHolder(panel, L"SPR_BCGRBTN", Number);
    // The pointer over the bar and its knob still reaches the list box beneath, so the
    // line under a slider can be hovered, selected and scrolled like any other.
    for (CSpriteHolder* holder : { Track, Knob, Bar }) {
        if (holder) {
            holder->MouseOpaque = true;
        }
    }
    ValueLabel = SetLabel(panel, L"LAB_SLIDER", Number);
    CaptionLabel = SetLabel(panel, L"LAB_SLIDEROPT", Number);
    SetLabelText(CaptionLabel, caption);
}

void OptionSliderRow::Show(bool show)
{
    Shown = show;
    ShowHolder(Track, false);                  // the track is only the drag's hit area
    ShowHolder(Knob, show);
    ShowHolder(Bar, show);
    ShowLabel(ValueLabel, show);
    ShowLabel(CaptionLabel, show);
}

void OptionSliderRow::ApplyFade(float alpha)
{
    FadeHolder(Track, alpha);
    FadeHolder(Knob, alpha);
    FadeHolder(Bar, alpha);
    FadeLabel(ValueLabel, alpha);
    FadeLabel(CaptionLabel, alpha);
}

void OptionSliderRow::ValueText(wChar* text) const
{
    FormatString(text, OPTION_ROW_TEXT_CAPACITY, L"%d%%", Option ? (int)Option->m_value : 0);
}

/*
================
OptionSliderRow::HandleInput

Keys step by half a percent of the range each frame they are held; a drag follows the
pointer over the track until the button is let go. Near either end the value snaps to
it, unless the key toward that end is held.
================
*/
void OptionSliderRow::HandleInput()
{
    float v = Option->m_value;
    const float range = Option->m_maxValue - Option->m_minValue;
    const float step = range * 0.005f;
    const float snap = range * 0.02f;
    if (Held(KEY_UI_LEFT) || Held(KEY_UI_AXIS_LEFT)) {
        v -= step;
    }
    if (Held(KEY_UI_RIGHT) || Held(KEY_UI_AXIS_RIGHT)) {
        v += step;
    }
    if (Input.Cursor.leftDown) {
        // Hovered flags: the track is hidden in this menu, so only the knob starts a drag.
        if (Track->MouseOver || Knob->MouseOver) {
            SliderDragActive = true;
        }
        if (SliderDragActive && Track->Size.x > 0.0f) {
            const float px = GetGuiMousePosition().x;
            v = Option->m_minValue + (px - Panel->Position.x - Track->Position.x) / Track->Size.x * range;
        }
    } else {
        SliderDragActive = false;
    }
    if (!Held(KEY_UI_LEFT) && fabsf(Option->m_maxValue - v) <= snap) {
        v = Option->m_maxValue;
    } else if (v > Option->m_maxValue) {
        v = Option->m_maxValue;
    } else if (!Held(KEY_UI_RIGHT) && fabsf(Option->m_minValue - v) <= snap) {
        v = Option->m_minValue;
    } else if (v < Option->m_minValue) {
        v = Option->m_minValue;
    }
    // A selected slider counts as changed every frame, input or none.
    Option->m_value = v;
    Option->m_changed = true;
    Refresh = true;
}

void OptionSliderRow::Update()
{
    if (!Option || !Track || !Knob || !Bar) {
        return;
    }
    const qeFloat2 at = Line.Position();
    PlaceLabel(CaptionLabel, at + qeFloat2(12.0f, 11.0f));
    PlaceLabel(ValueLabel, at + qeFloat2(671.0f, 28.0f));
    Track->SetPosition(at + qeFloat2(315.0f, 9.0f));
    Bar->SetPosition(Track->Position + qeFloat2(12.0f, 13.0f));
    const float range = Option->m_maxValue - Option->m_minValue;
    const float share = range > 0.0f ? (Option->m_value - Option->m_minValue) / range : 0.0f;
    Knob->SetPosition(qeFloat2(Bar->Position.x + 6.0f + 288.0f * share, at.y + 7.0f));
    FollowFade(*this);
    if (Line.Selected() && range > 0.0f) {
        HandleInput();
    }
    if (Refresh) {
        wChar value[OPTION_ROW_TEXT_CAPACITY];
        ValueText(value);
        SetLabelText(ValueLabel, value);
        Refresh = false;
    }
}

// ---------------------------------------------------------------------------------
// Key-binding rows
// ---------------------------------------------------------------------------------

OptionKeybindRow::OptionKeybindRow(int32_t number)
    : Number(number), Options(nullptr), Binding(nullptr), InputMethod(0), Refresh(false), Capturing(false),
      Frame(nullptr), KeyLabel(nullptr), CaptionLabel(nullptr)
{
    Conflict[0] = 0;
}

void OptionKeybindRow::Bind(CGuiPanel* panel, OptionDataContainer* options, OptionKeyBind* binding,
                            int32_t inputMethod, const OptionRowLine& line, const wChar* caption)
{
    Options = options;
    Binding = binding;
    InputMethod = inputMethod;
    Line = line;
    if (!panel) {
        return;
    }
    Frame = SetHolder(panel, L"SPR_KEYBIND", Number);
    KeyLabel = SetLabel(panel, L"LAB_KEYBIND", Number);
    CaptionLabel = SetLabel(panel, L"LAB_KEYBIND_OPT", Number);
    SetLabelText(CaptionLabel, caption);
    wChar value[OPTION_ROW_TEXT_CAPACITY];
    ValueText(value);
    SetLabelText(KeyLabel, value);
}

void OptionKeybindRow::Show(bool show)
{
    Shown = show;
    ShowHolder(Frame, show);
    ShowLabel(KeyLabel, show);
    ShowLabel(CaptionLabel, show);
}

void OptionKeybindRow::ApplyFade(float alpha)
{
    FadeHolder(Frame, alpha);
    FadeLabel(KeyLabel, alpha);
    FadeLabel(CaptionLabel, alpha);
}

void OptionKeybindRow::ValueText(wChar* text) const
{
    text[0] = 0;
    if (Capturing) {
        copywchar(L"...", OPTION_ROW_TEXT_CAPACITY, text);
        return;
    }
    const int code = Binding ? Binding->GetKeybind(InputMethod) : -1;
    if (code >= 0) {
        wChar name[KEY_NAME_CAPACITY];
        GetKeyBindingName(name, code, InputMethod);
        copywchar(name, OPTION_ROW_TEXT_CAPACITY, text);
    }
}

bool OptionKeybindRow::TakeConflict(wChar* keyName)
{
    if (!Conflict[0]) {
        return false;
    }
    copywchar(Conflict, OPTION_NAME_CAPACITY, keyName);
    Conflict[0] = 0;
    return true;
}

// The key that went down this frame for the row's input method: a keyboard scan code,
// or a pad button's code for the pad; 0 when none did.
static int CapturedCode(int inputMethod)
{
    if (inputMethod == 1) {
        for (int i = 0; i < 32; i++) {
            if (Input.pad.buttonPressed[i]) {
                return INPUT_CODE_PAD_BUTTON + i;
            }
        }
        return 0;
    }
    return Input.newKeyPressed;
}

/*
================
OptionKeybindRow::Update

A click on the row's frame, or Enter on its line, starts waiting for a key; the back
action ends the wait without a change. A key that another binding of the same group
already holds is not taken: that binding's key name waits for the owner as a conflict.
================
*/
void OptionKeybindRow::Update()
{
    if (!Binding || !Options) {
        return;
    }
    const qeFloat2 at = Line.Position();
    PlaceLabel(CaptionLabel, at + qeFloat2(12.0f, 11.0f));
    if (Frame) {
        Frame->SetPosition(at + qeFloat2(376.0f, 4.0f));
    }
    PlaceLabel(KeyLabel, at + qeFloat2(386.0f, 11.0f));
    FollowFade(*this);
    if (!Capturing) {
        const bool clicked = Frame && Frame->Clicked;
        const bool entered = Line.Selected() && Pressed(KEY_UI_ENTER);
        if (clicked || entered) {
            if (entered) {
                SetActionState(KEY_UI_ENTER, ACTION_PRESSED, 0.0f);
            }
            Capturing = true;
            Refresh = true;
        }
    } else if (Pressed(KEY_UI_BACK)) {
        Capturing = false;
        Refresh = true;
    } else if (const int code = CapturedCode(InputMethod)) {
        Capturing = false;
        Refresh = true;
        if (const OptionKeyBind* holder = Options->SetKeybindChecked(Binding, code)) {
            copywchar(holder->m_keyName, OPTION_NAME_CAPACITY, Conflict);
        } else {
            Binding->m_changed = true;
        }
    }
    if (Refresh) {
        wChar value[OPTION_ROW_TEXT_CAPACITY];
        ValueText(value);
        SetLabelText(KeyLabel, value);
        Refresh = false;
    }
}

// ---------------------------------------------------------------------------------
// Title rows
// ---------------------------------------------------------------------------------

OptionTitleRow::OptionTitleRow(int32_t number) : Number(number), Label(nullptr) {}

void OptionTitleRow::Bind(CGuiPanel* panel, const OptionRowLine& line, const wChar* caption)
{
    Line = line;
    if (!panel) {
        return;
    }
    Label = SetLabel(panel, L"LAB_TITLE_OPT", Number);
    SetLabelText(Label, caption);
}

void OptionTitleRow::Show(bool show)
{
    Shown = show;
    ShowLabel(Label, show);
}

void OptionTitleRow::ApplyFade(float alpha)
{
    FadeLabel(Label, alpha);
}

void OptionTitleRow::Update()
{
    PlaceLabel(Label, Line.Position() + qeFloat2(12.0f, 6.0f));
    FollowFade(*this);
}

// ---------------------------------------------------------------------------------
// The manager
// ---------------------------------------------------------------------------------

OptionRowManager::OptionRowManager(CGuiPanel* panel, CSmoothScrollListBox* listBox)
    : Panel(panel), ListBox(listBox), Category(0), InputMethod(0), ChoiceRows(150, 150), CheckRows(150, 150),
      KeybindRows(150, 150), SliderRows(150, 150), TitleRows(150, 150)
{
    if (panel) {
        panel->HoldControls(nullptr);          // the rows keep their controls by pointer
    }
}

OptionRowManager::~OptionRowManager()
{
    ChoiceRows.DeleteAllPointers();
    CheckRows.DeleteAllPointers();
    KeybindRows.DeleteAllPointers();
    SliderRows.DeleteAllPointers();
    TitleRows.DeleteAllPointers();
}

void OptionRowManager::CreatePooledRows(int32_t sliders, int32_t choices, int32_t checks, int32_t keybinds)
{
    const OptionRowLine none;
    for (int32_t i = 0; i < sliders; i++) {
        OptionSliderRow* row = new OptionSliderRow(i);
        SliderRows.Add(row);
        row->Bind(Panel, nullptr, none, L"");
    }
    for (int32_t i = 0; i < choices; i++) {
        OptionChoiceRow* row = new OptionChoiceRow(i);
        ChoiceRows.Add(row);
        row->Bind(Panel, nullptr, none, L"");
    }
    for (int32_t i = 0; i < checks; i++) {
        OptionCheckRow* row = new OptionCheckRow(i);
        CheckRows.Add(row);
        row->Bind(Panel, nullptr, none, L"");
    }
    for (int32_t i = 0; i < keybinds; i++) {
        OptionKeybindRow* row = new OptionKeybindRow(i);
        KeybindRows.Add(row);
        row->Bind(Panel, nullptr, nullptr, InputMethod, none, L"");
    }
}

template <typename Row> static void HideAndDelete(CContainer<Row>& rows)
{
    for (uint32_t i = 0; i < rows.ElementNum(); i++) {
        rows[i]->Show(false);
    }
    rows.DeleteAllPointers();
}

/*
================
OptionRowManager::HideAndDeleteRows

A new set of lines starts at the top of the list: the scroll position and the drawn
offset go back to the first row along with the rows.
================
*/
void OptionRowManager::HideAndDeleteRows()
{
    HideAndDelete(ChoiceRows);
    HideAndDelete(CheckRows);
    HideAndDelete(KeybindRows);
    HideAndDelete(SliderRows);
    HideAndDelete(TitleRows);
    if (ListBox) {
        ListBox->Clear();
        ListBox->FirstVisibleRow = 0;
        ListBox->SmoothOffset = 0;
        ListBox->RowScroll.Offset = 0.0f;
        ListBox->ScrollBar.SliderPosition = 0;
        ListBox->TopRow = 0;
    }
}

/*
================
OptionRowManager::AddLine

The line is placed at once where the list will draw it, so that its row can be shown
or left hidden before the list's next update.
================
*/
int32_t OptionRowManager::AddLine(bool selectable, bool title)
{
    if (!ListBox) {
        return -1;
    }
    ListRow* row = NewListRow();
    row->Selectable = selectable;
    row->RolloverEnabled = selectable;
    row->Special = title;
    ListBox->AppendRow(row);
    const int32_t line = ListBox->RowCount() - 1;
    const int32_t pitch = ListBox->RowPitch < 1 ? 1 : ListBox->RowPitch;
    row->Position = ListBox->Position +
                    qeFloat2(0.0f, (float)((line - ListBox->TopRow) * pitch) + ListBox->ListVerticalOffset);
    row->Visibility = ListBox->RowVisibility(line);
    return line;
}

void OptionRowManager::SelectFirstLine()
{
    if (!ListBox) {
        return;
    }
    ListBox->SelectedIndex = 0;
    ListBox->SetSelectedIndex(0);
    if (ListBox->RowCount() == 0) {
        ListBox->SelectedIndex = -1;
    }
    ListBox->KeepSelectionVisible();
}

int32_t OptionRowManager::LineCount() const
{
    return ListBox ? ListBox->RowCount() : 0;
}

int32_t OptionRowManager::SelectedLine() const
{
    return ListBox ? ListBox->SelectedIndex : -1;
}

void OptionRowManager::MarkRowsForRefresh()
{
    for (uint32_t i = 0; i < ChoiceRows.ElementNum(); i++) {
        ChoiceRows[i]->MarkForRefresh();
    }
    for (uint32_t i = 0; i < CheckRows.ElementNum(); i++) {
        CheckRows[i]->MarkForRefresh();
    }
    for (uint32_t i = 0; i < KeybindRows.ElementNum(); i++) {
        KeybindRows[i]->MarkForRefresh();
    }
    for (uint32_t i = 0; i < SliderRows.ElementNum(); i++) {
        SliderRows[i]->MarkForRefresh();
    }
}

bool OptionRowManager::AnyCapturing() const
{
    for (uint32_t i = 0; i < KeybindRows.ElementNum(); i++) {
        if (KeybindRows[i]->Capturing) {
            return true;
        }
    }
    return false;
}
