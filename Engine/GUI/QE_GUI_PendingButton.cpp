// Until buttons read their blocks and run their looks (see the header).

#include "QE_GUI_PendingButton.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Sprite.h"

// Turns the mouse state into a button's hover, press and click flags each update, and moves or
// resizes it; Armed alone carries a press across updates until its release.
int32_t LoadButtonBlock(CButton* button, QE_TokenReader& reader, const qeFloat2& offset)
{
    return LoadControlBlockCommonKeys(button, reader, offset);
}

int32_t UpdateButton(CButton* button, bool)
{
    // These three last one update, so they are cleared before the early returns.
    button->Pressed = button->ReleasedOver = button->Clicked = false;
    button->HoveredLastFrame = button->Hovered;
    button->Hovered = false;
    if (!button->Visible || !GuiMouseFree || !button->IsMouseOver()) {
        if (Input.Cursor.leftReleased) {
            button->Armed = false;             // the press ended elsewhere
        }
        return 0;
    }
    button->Hovered = true;
    if (button->Disabled || button->ScriptDisabled) {
        return 0;
    }
    if (Input.Cursor.leftPressed) {
        button->Pressed = button->Armed = true;
    }
    if (Input.Cursor.leftReleased) {
        button->ReleasedOver = true;
        // Pressing elsewhere and releasing here sets ReleasedOver without a click; press and
        // release in one update still click, as the press is tested first.
        button->Clicked = button->Armed;
        button->Armed = false;
    }
    return 0;
}

int32_t SetButtonPosition(CButton* button, const qeFloat2& position)
{
    // Recovers the panel origin: screen (110, 70) less position (10, 20) gives (100, 50), so a new
    // position (30, 20) lands at (130, 70).
    const qeFloat2 origin = button->ScreenPosition - button->Position;
    button->Position = position;
    button->ScreenPosition = origin + position;
    for (uint32_t i = 0; i < button->SpriteIds.ElementNum(); i++) {
        if (CSprite* sprite = GetSprite(*button->SpriteIds[i])) {
            // Trans stays relative to the panel, without the origin.
            sprite->Trans = position + sprite->Offset;
        }
    }
    return 0;
}

int32_t SetButtonSize(CButton* button, const qeFloat2& size)
{
    button->Size = size;
    return 0;
}
