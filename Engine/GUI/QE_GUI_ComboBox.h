#pragma once
// The combo box: a closed field that shows one chosen entry and opens a drop-down list of
// entries. Three whole controls make it up: an edit box that shows the entry, a button
// that opens and closes the list, and a list box that is the list. While it is open the
// panel update runs it before every other control of its panel, and panel drawing draws
// its list over them.

#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"

#include <cstdint>

class QE_TokenReader;

// The drop-down list is this much narrower than the combo box's "Size:", which
// includes the list's scroll bar.
const float COMBO_BOX_SCROLL_BAR_WIDTH = 17.0f;

class CComboBox : public CGuiBaseObject {
public:
    bool     OpenedThisFrame;                  // one-frame flag
    bool     Open;                             // the list is open
    bool     OpenLastFrame;
    CEditBox EditBox;                          // shows the chosen entry
    CButton  Button;                           // opens and closes the list
    CListBox ListBox;                          // the drop-down list; its SelectedIndex is the chosen entry
    bool     SelectionChanged;                 // one-frame flag, read by the game's panel code

    CComboBox();
    ~CComboBox();

    int32_t Load(QE_TokenReader& reader);      // from the block's first token
    int32_t Update();
    int32_t SetSize(const qeFloat2& size);
    int32_t SetPosition(const qeFloat2& position);
    int32_t SetPanelPosition(const qeFloat2& panelOrigin);
    int32_t SetSelectedIndex(int32_t index);
    bool    IsActive() const;
    int32_t AddRow(const wChar* text);
    int32_t Clear();
    int32_t Release();                         // the button's lists and the list's scroll bar
    int32_t SetVisible(bool visible);
    void    ReleaseSprites();                  // every sprite of the three parts goes back

private:
    void    ShowRowText(int32_t row);          // the row's first cell text in the edit box, or an empty text
};
