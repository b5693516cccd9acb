#pragma once
// Option rows: the lines of an options list that edit one option each. A row owns no
// controls: it drives one numbered set of controls of its panel ("%s%d" of the kind's
// prefixes and the row's number) and keeps them on its list line. A choice row steps
// through its option's entries with two arrow buttons, a check row toggles its option,
// a slider row drags or steps its value, a key-binding row waits for a new key and
// reports a key that another option already holds, and a title row shows a caption.
// Edits go to the option's pending value with its changed flag set; applying, saving
// and discarding are the owner's business. The manager holds the rows of one panel and
// its list box.
//
// Each line is a row of the panel's smooth-scroll list box: the list scrolls, selects
// and fades its rows, and every option row follows its line's place and fade each
// frame. A row whose line has faded out completely hides its controls, so a control
// scrolled off the list neither shows nor takes the pointer.

#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Types.h"
#include "QE_Options.h"

#include <cstdint>

class CGuiPanel;
class CGuiBaseObject;
class CButton;
class CLabel;
class CSpriteHolder;
class CSmoothScrollListBox;

const int OPTION_ROW_TEXT_CAPACITY = 100;

class OptionRowManager;

// Where a row stands in its list: the line index and the manager that places it.
struct OptionRowLine {
    OptionRowManager* Manager = nullptr;
    int32_t           LineIndex = -1;
    bool              Placed() const;          // the line is a row of the list box
    qeFloat2          Position() const;        // top-left of the line, relative to the panel
    float             Fade() const;            // 0..1: how much of the line the list shows
    bool              Selected() const;        // the list's selected line, with its keys on
};

class OptionChoiceRow {
public:
    explicit OptionChoiceRow(int32_t number);
    void Bind(CGuiPanel* panel, OptionChoice* option, const OptionRowLine& line, const wChar* caption);
    void Show(bool show);                      // both buttons and the three labels
    void ApplyFade(float alpha);
    void Update();                             // arrows and keys step the pending entry
    void MarkForRefresh() { Refresh = true; }
    void ValueText(wChar* text) const;         // what the value label shows

    int32_t       Number;
    OptionChoice* Option;
    OptionRowLine Line;
    bool          Shown = false;               // the controls are shown
    bool          Refresh;
    CButton*      LeftButton;                  // BTN_CHOICE_L
    CButton*      RightButton;                 // BTN_CHOICE_R
    CLabel*       ValueLabel;                  // LAB_CHOICE
    CLabel*       CaptionLabel;                // LAB_CHOICE_OPT
    CSpriteHolder* Background;                 // SPR_CHOICE: behind the value, between the arrows
    CSpriteHolder* LeftArrow;                  // SPR_LEFT_BTN_ARROW, SPR_LEFT_BTN_LINE: hover marks of the
    CSpriteHolder* LeftLine;                   // left button; a click on the line presses it
    CSpriteHolder* RightArrow;                 // SPR_RIGHT_BTN_ARROW, SPR_RIGHT_BTN_LINE: the same on the right
    CSpriteHolder* RightLine;
};

class OptionCheckRow {
public:
    explicit OptionCheckRow(int32_t number);
    void Bind(CGuiPanel* panel, OptionCheck* option, const OptionRowLine& line, const wChar* caption);
    void Show(bool show);
    void ApplyFade(float alpha);
    void Update();                             // a click on the switch or a key toggles
    void MarkForRefresh() { Refresh = true; }
    void ValueText(wChar* text) const;

    int32_t        Number;
    OptionCheck*   Option;
    OptionRowLine  Line;
    bool           Shown = false;
    bool           Refresh;
    bool           FirstLayout;                // the knob goes to its end without sliding
    CSpriteHolder* Track;                      // SPR_CHECK
    CSpriteHolder* Knob;                       // SPR_CHECKBTN
    CLabel*        ValueLabel;                 // LAB_CHECK
    CLabel*        CaptionLabel;               // LAB_CHECKOPT
};

class OptionSliderRow {
public:
    explicit OptionSliderRow(int32_t number);
    void Bind(CGuiPanel* panel, OptionSlider* option, const OptionRowLine& line, const wChar* caption);
    void Show(bool show);
    void ApplyFade(float alpha);
    void Update();
    void HandleInput();                        // keys step, the knob drags, the ends snap
    void MarkForRefresh() { Refresh = true; }
    void ValueText(wChar* text) const;         // "75%"

    int32_t        Number;
    OptionSlider*  Option;
    OptionRowLine  Line;
    bool           Shown = false;
    bool           Refresh;
    CGuiPanel*     Panel;
    CSpriteHolder* Track;                      // SPR_SLIDER
    CSpriteHolder* Knob;                       // SPR_SLIDERBTN
    CSpriteHolder* Bar;                        // SPR_BCGRBTN
    CLabel*        ValueLabel;                 // LAB_SLIDER
    CLabel*        CaptionLabel;               // LAB_SLIDEROPT
};

class OptionKeybindRow {
public:
    explicit OptionKeybindRow(int32_t number);
    void Bind(CGuiPanel* panel, OptionDataContainer* options, OptionKeyBind* binding, int32_t inputMethod,
              const OptionRowLine& line, const wChar* caption);
    void Show(bool show);
    void ApplyFade(float alpha);
    void Update();                             // a click or Enter starts a capture; the next key ends it
    void MarkForRefresh() { Refresh = true; }
    void ValueText(wChar* text) const;         // the bound key's name
    bool TakeConflict(wChar* keyName);         // the key name of an option that holds the wanted key, once

    int32_t              Number;
    OptionDataContainer* Options;
    OptionKeyBind*       Binding;
    int32_t              InputMethod;
    OptionRowLine        Line;
    bool                 Shown = false;
    bool                 Refresh;
    bool                 Capturing;            // waiting for a key
    wChar                Conflict[OPTION_NAME_CAPACITY];   // empty when none is pending
    CSpriteHolder*       Frame;                // SPR_KEYBIND: its click starts the capture
    CLabel*              KeyLabel;             // LAB_KEYBIND
    CLabel*              CaptionLabel;         // LAB_KEYBIND_OPT
};

class OptionTitleRow {
public:
    explicit OptionTitleRow(int32_t number);
    void Bind(CGuiPanel* panel, const OptionRowLine& line, const wChar* caption);
    void Show(bool show);
    void ApplyFade(float alpha);
    void Update();                             // keeps the label on its line

    int32_t       Number;
    OptionRowLine Line;
    bool          Shown = false;               // the controls are shown
    CLabel*       Label;                       // LAB_TITLE_OPT
};

// The rows of one options panel and its list box.
class OptionRowManager {
public:
    OptionRowManager(CGuiPanel* panel, CSmoothScrollListBox* listBox);
    ~OptionRowManager();
    OptionRowManager(const OptionRowManager&) = delete;
    OptionRowManager& operator=(const OptionRowManager&) = delete;

    // Rows bound to the control sets 0..n-1 of each kind, with no option and no line: so
    // that the first emptying hides every numbered control of the panel.
    void CreatePooledRows(int32_t sliders, int32_t choices, int32_t checks, int32_t keybinds);
    void HideAndDeleteRows();                  // the list emptied and scrolled to its top, every row's controls hidden, every row deleted
    int32_t AddLine(bool selectable, bool title);   // the next line of the list; its index, -1 without a list
    void SelectFirstLine();                    // the first selectable line, -1 when there is none
    int32_t LineCount() const;
    int32_t SelectedLine() const;              // -1: none
    void MarkRowsForRefresh();                 // choice, check, key-binding and slider rows
    bool AnyCapturing() const;

    CGuiPanel*                   Panel;
    CSmoothScrollListBox*        ListBox;
    int32_t                      Category;
    int32_t                      InputMethod;
    CContainer<OptionChoiceRow>  ChoiceRows;  // the lists hold 150 rows before they grow
    CContainer<OptionCheckRow>   CheckRows;
    CContainer<OptionKeybindRow> KeybindRows;
    CContainer<OptionSliderRow>  SliderRows;
    CContainer<OptionTitleRow>   TitleRows;
};
