// Toolbars: their block with fixed child slots, placement and the children's update.

#include "QE_GUI_ToolBar.h"
#include "QE_Log.h"
#include "QE_Sprite.h"
#include "QE_TokenReader.h"

// Sprites holds heap-allocated table indices, not sprite pointers; GetSprite turns each one into a
// record at the moment of use.
CToolBar::CToolBar() : Sprites(8, 4), ToolButtonCount(0), ToolRadioCount(0), ToolCheckBoxCount(0)
{
    TypeCode = GTC_ToolBar;
    Visible = true;
}

// Release only empties the id lists. An owner that wants the sprites back in the table has to call
// ReleaseSprites before the toolbar is destroyed.
CToolBar::~CToolBar() { Release(); }

// Gives back the sprites of a button's entries (its pictures and text sprites).
static void ReleaseButtonSprites(CButton& button)
{
    // The ids are read before the lists are emptied, since afterwards nothing would name the
    // sprites. An id outside the table gives null, which ReleaseSprite ignores.
    for (uint32_t j = 0; j < button.SpriteIds.ElementNum(); j++) {
        ReleaseSprite(GetSprite(*button.SpriteIds[j]));
    }
    button.EmptySpriteLists();
}

/*
=================
CToolBar::Load

Children past the fixed slots (16 buttons, 8 radio buttons, 16 check boxes) are read
into a scratch control, reported and dropped with every sprite it made, so that nothing
is written past a slot and nothing is held for a control that is not kept.
=================
*/
int32_t CToolBar::Load(QE_TokenReader& reader)
{
    int32_t result = 0;                        // 1 when a button inside read badly
    HintSort = HintVal = 0;
    ToolButtonCount = ToolRadioCount = ToolCheckBoxCount = 0;
    Visible = true;
    for (GuiBlockKeys keys(reader); keys.Next();) {
        // The keys common to GUI objects are tried for every token first, then the toolbar's own.
        // Children are placed with Position as it stands when their key is reached, so its value
        // should be read before them.
        LoadKey(reader, qeFloat2(0.0f, 0.0f));
        if (reader.Is(L"Button:")) {
            reader.Next();
            if (ToolButtonCount < TOOLBAR_MAX_BUTTONS) {
                // The slot is counted even when the button read badly; the bad result is kept by
                // the OR and cannot be cleared by a later button that reads well.
                result |= ToolButtons[ToolButtonCount++].Load(reader, Position);
            } else {
                LogMessage(L"Warning! CToolBar <%s> more than %d buttons, Button: skipped <%s>", KeyName,
                           TOOLBAR_MAX_BUTTONS, reader.Path());
                CButton scratch;
                // Loading into the scratch button also moves the reader past the whole block;
                // otherwise the button's inner keys would be taken for keys of the toolbar.
                scratch.Load(reader, Position);
                ReleaseButtonSprites(scratch);
            }
        } else if (reader.Is(L"Sprite3x1Holder:")) {
            reader.Next();
            Frame.Load(reader);
        } else if (reader.Is(L"Sprite:")) {
            int32_t  index = CreateSprite();
            CSprite* sprite = GetSprite(index);
            // A recycled record still carries its last owner's fields, so it is reset before the
            // block is read over it.
            sprite->Init();
            CSprite::Load(sprite, reader);
            // Load has left the place from the file in Offset. With Position (100, 20) and "Trans:
            // 5 3" the sprite lands at (105, 23).
            sprite->Trans = sprite->Offset + Position;
            *Sprites.Add(new int32_t) = index;
        } else if (reader.Is(L"RadioButton:")) {
            reader.Next();
            if (ToolRadioCount < TOOLBAR_MAX_RADIO_BUTTONS) {
                result |= ToolRadioButtons[ToolRadioCount].Load(reader);
                ToolRadioButtons[ToolRadioCount++].CheckButton(reader.Path());
            } else {
                LogMessage(L"Warning! CToolBar <%s> more than %d radio buttons, RadioButton: skipped <%s>", KeyName,
                           TOOLBAR_MAX_RADIO_BUTTONS, reader.Path());
                CRadioButton scratch;
                scratch.Load(reader);
                // A radio button holds sprites in two places, its own and those of its embedded
                // Button, so both are given back here.
                scratch.ReleaseSprites();
                ReleaseButtonSprites(scratch.Button);
            }
        } else if (reader.Is(L"CheckBox:")) {
            reader.Next();
            if (ToolCheckBoxCount < TOOLBAR_MAX_CHECK_BOXES) {
                result |= ToolCheckBoxes[ToolCheckBoxCount].Load(reader);
                ToolCheckBoxes[ToolCheckBoxCount++].CheckButton(reader.Path());
            } else {
                LogMessage(L"Warning! CToolBar <%s> more than %d check boxes, CheckBox: skipped <%s>", KeyName,
                           TOOLBAR_MAX_CHECK_BOXES, reader.Path());
                CCheckBox scratch;
                scratch.Load(reader);
                scratch.ReleaseSprites();
                ReleaseButtonSprites(scratch.Button);
            }
        }
    }
    Frame.ScreenPosition = Frame.Position;
    Frame.SetSize(Frame.Size);
    Frame.UpdatePosition(Position);
    return result;
}

/*
=================
CToolBar::Update

A hidden toolbar updates none of its children, so nothing of it answers the pointer.
=================
*/
int32_t CToolBar::Update()
{
    if (!Visible) {
        return 0;
    }
    for (int32_t i = 0; i < ToolButtonCount; i++) {
        ToolButtons[i].UpdateButton(true);
    }
    for (int32_t i = 0; i < ToolRadioCount; i++) {
        CRadioButton& radio = ToolRadioButtons[i];
        radio.Update();
        // A click unchecks the other radio buttons of the same GroopIndex in this toolbar only.
        // With groups 1, 1 and 2, a click on the second clears the first and leaves the third. The
        // clicked button's own Checked is not touched by this loop.
        if (!radio.Clicked) continue;
        for (int32_t j = 0; j < ToolRadioCount; j++) {
            if (j != i && ToolRadioButtons[j].GroopIndex == radio.GroopIndex) {
                ToolRadioButtons[j].Checked = false;
            }
        }
    }
    for (int32_t i = 0; i < ToolCheckBoxCount; i++) {
        ToolCheckBoxes[i].Update();
    }
    return 0;
}

int32_t CToolBar::SetSize(const qeFloat2& size)
{
    // The panel origin is not stored, so it is recovered from the two positions: a screen place of
    // (300, 200) and a Position of (100, 20) give (200, 180).
    const qeFloat2 origin = ScreenPosition - Position;
    Size = size;
    Frame.Position = Position;
    Frame.SetSize(Size);
    Frame.UpdatePosition(origin);
    return 0;
}

/*
=================
CToolBar::UpdatePosition

The radio buttons and check boxes get their screen places here too, like the buttons,
so that their hit tests run where they are drawn.
=================
*/
int32_t CToolBar::UpdatePosition(const qeFloat2& panelOrigin)
{
    for (uint32_t i = 0; i < Sprites.ElementNum(); i++) {
        // Trans is rebuilt from Offset instead of being shifted, so repeated calls cannot add up.
        // Ids that no longer name a table entry are passed over.
        if (CSprite* sprite = GetSprite(*Sprites[i])) sprite->Trans = Position + sprite->Offset;
    }
    Frame.UpdatePosition(panelOrigin);
    for (int32_t i = 0; i < ToolButtonCount; i++) {
        ToolButtons[i].ScreenPosition = panelOrigin + ToolButtons[i].Position;
    }
    for (int32_t i = 0; i < ToolRadioCount; i++) {
        ToolRadioButtons[i].UpdatePosition(panelOrigin);
    }
    for (int32_t i = 0; i < ToolCheckBoxCount; i++) {
        ToolCheckBoxes[i].UpdatePosition(panelOrigin);
    }
    return 0;
}

// The children's own Visible flags stay as they are, so showing the toolbar again brings back the
// same mix of shown and hidden controls.
int32_t CToolBar::SetVisible(bool visible)
{
    Visible = visible;
    return 0;
}

// Runs before Release, because it needs the child counts and id lists that Release clears. Only
// the slots in use are visited.
void CToolBar::ReleaseSprites()
{
    for (uint32_t i = 0; i < Sprites.ElementNum(); i++) {
        ReleaseSprite(GetSprite(*Sprites[i]));
    }
    // Frees the index cells and empties the list, so a second call finds no entries to give back.
    Sprites.DeleteAllPointers();
    Frame.ReleaseSprites();
    auto releaseButton = ReleaseButtonSprites;
    for (int32_t i = 0; i < ToolButtonCount; i++) releaseButton(ToolButtons[i]);
    for (int32_t i = 0; i < ToolRadioCount; i++) {
        ToolRadioButtons[i].ReleaseSprites();
        releaseButton(ToolRadioButtons[i].Button);
    }
    for (int32_t i = 0; i < ToolCheckBoxCount; i++) {
        ToolCheckBoxes[i].ReleaseSprites();
        releaseButton(ToolCheckBoxes[i].Button);
    }
}

// Walks all slots of the fixed arrays, not just the counted ones, and gives no sprite back to the
// table.
void CToolBar::Release()
{
    Sprites.DeleteAllPointers();
    for (CButton& button : ToolButtons) button.EmptySpriteLists();
    for (CRadioButton& radio : ToolRadioButtons) radio.Release();
    for (CCheckBox& box : ToolCheckBoxes) box.Release();
    // With the counts at zero, Update and UpdatePosition no longer touch any child slot.
    ToolButtonCount = ToolRadioCount = ToolCheckBoxCount = 0;
}
