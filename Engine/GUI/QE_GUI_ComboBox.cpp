// Combo boxes: the block with its three parts, opening and closing, the chosen entry
// copied into the edit box, placement and release.

#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_Sprite.h"
#include "QE_TokenReader.h"

CComboBox::CComboBox() : OpenedThisFrame(false), Open(false), OpenLastFrame(false), SelectionChanged(false)
{
    TypeCode = GTC_ComboBox;
    Visible = true;
}

CComboBox::~CComboBox()
{
    // The button reports sprite ids still held; the panel's release empties them first.
}

/*
=================
CComboBox::Load

Reads the block from its first token ("{"). Every part is loaded with the combo box's
position as its offset. A box loaded with entries shows the first one.
=================
*/
int32_t CComboBox::Load(QE_TokenReader& reader)
{
    int32_t result = 0;                        // 1 when a button inside read badly
    OpenedThisFrame = SelectionChanged = false;
    GuiBlockKeys keys(reader);
    while (keys.Next()) {
        LoadKey(reader, qeFloat2(0.0f, 0.0f));
        if (reader.Is(L"Button:")) {
            reader.Next();
            result |= Button.Load(reader, Position);
        } else if (reader.Is(L"EditBox:")) {
            reader.Next();
            EditBox.Load(reader, Position);
        } else if (reader.Is(L"ListBox:")) {
            reader.Next();
            ListBox.Load(reader, Position);
        }
    }
    if (!keys.Closed()) {
        LogMessage(L"Error! CComboBox::Load block <%s> not closed at the end of <%s>", KeyName, reader.Path());
    }
    Visible = true;
    ListBox.Visible = false;
    // The list starts closed whatever its block says. OpenLastFrame must equal Open, or the first
    // Update would take the difference for an opening or closing.
    Open = OpenLastFrame = false;
    if (ListBox.RowCount > 0) {
        ListBox.SelectedIndex = 0;
        ShowRowText(0);
    }
    return result;
}

void CComboBox::ShowRowText(int32_t row)
{
    const ListCell* cell = ListBox.GetFirstCell(row);
    EditBox.SetText(cell ? cell->Text : L"", true);
}

int32_t CComboBox::Update()
{
    if (!Visible) {
        return 0;
    }
    OpenedThisFrame = SelectionChanged = false;
    EditBox.Update();
    Button.UpdateButton(true);
    if (Open) {
        // The list runs before the press below is handled, so it is first updated in the frame
        // after the one that opened it.
        ListBox.Update();
        if (ListBox.Clicked) {
            Open = false;
        }
    }
    // A press on the edit box works like one on the button, and a disabled button blocks both.
    if (!Button.Disabled && (Button.Pressed || EditBox.Pressed)) {
        Open = !Open;
    }
    // Compares with the last frame, so ListBox.Visible is set only on a change. A press on a
    // closed box makes Open true against a false OpenLastFrame: the list becomes visible and
    // OpenedThisFrame is true until the next update.
    if (Open != OpenLastFrame) {
        ListBox.Visible = Open;
        OpenedThisFrame = Open;
    }
    OpenLastFrame = Open;
    if (ListBox.SelectionChanged && ListBox.GetFirstCell(ListBox.SelectedIndex)) {
        ShowRowText(OpenedThisFrame ? 0 : ListBox.SelectedIndex);
        SelectionChanged = true;
    }
    if (ListBox.SelectionChanged || ListBox.Clicked) {
        // The list is not updated while closed, so a flag left set would be handled again in every
        // later frame.
        ListBox.SelectionChanged = ListBox.Clicked = false;
    }
    return 0;
}

int32_t CComboBox::SetSize(const qeFloat2& size)
{
    Size = size;
    // A size of 200 by 120 gives a list of 183 by 120; the edit box and the button keep their
    // sizes.
    ListBox.SetSize(qeFloat2(size.x - COMBO_BOX_SCROLL_BAR_WIDTH, size.y));
    return 0;
}

int32_t CComboBox::SetPosition(const qeFloat2& position)
{
    // The parts hold panel positions, so they move by the same difference: when the combo box goes
    // from (10, 20) to (50, 20), an edit box at (12, 22) goes to (52, 22). The difference must be
    // taken before Position is overwritten.
    const qeFloat2 offset = position - Position;
    const qeFloat2 origin = ScreenPosition - Position;
    Position = position;
    ScreenPosition = origin + position;
    EditBox.SetPosition(EditBox.Position + offset);
    Button.SetPosition(Button.Position + offset);
    ListBox.SetPosition(ListBox.Position + offset);
    return 0;
}

int32_t CComboBox::SetPanelPosition(const qeFloat2& panelOrigin)
{
    ScreenPosition = panelOrigin + Position;
    EditBox.RefreshScreenPosition(panelOrigin);
    Button.RefreshScreenPosition(panelOrigin);
    ListBox.SetPanelPosition(panelOrigin);
    return 0;
}

int32_t CComboBox::SetSelectedIndex(int32_t index)
{
    if (ListBox.GetFirstCell(index)) {
        ListBox.SelectedIndex = index;
        ShowRowText(index);
    } else {
        // An index without a row clears the choice. Neither branch raises SelectionChanged.
        ListBox.SelectedIndex = -1;
        EditBox.SetText(L"", true);
    }
    return 0;
}

bool CComboBox::IsActive() const
{
    if (Button.Hovered || ListBox.MouseOver) {
        return true;
    }
    for (uint32_t i = 0; i < ListBox.ScrollBar.Buttons.ElementNum() && i < 3; i++) {
        if (ListBox.ScrollBar.Buttons[i]->Hovered) {
            return true;
        }
    }
    return false;
}

int32_t CComboBox::AddRow(const wChar* text)
{
    return ListBox.AddRow(text);
}

int32_t CComboBox::Clear()
{
    // The edit box is not touched and goes on showing its text until a selection writes a new one.
    return ListBox.Clear();
}

int32_t CComboBox::Release()
{
    Button.EmptySpriteLists();
    ListBox.ScrollBar.Release();
    return 0;
}

int32_t CComboBox::SetVisible(bool visible)
{
    Visible = visible;
    return 0;
}

void CComboBox::ReleaseSprites()
{
    // The ids are read before the lists are emptied. Release empties the button's lists without
    // this loop, so it must not run first.
    for (uint32_t i = 0; i < Button.SpriteIds.ElementNum(); i++) {
        ReleaseSprite(GetSprite(*Button.SpriteIds[i]));
    }
    Button.EmptySpriteLists();
    EditBox.ReleaseSprites();
    ListBox.ReleaseSprites();
}
