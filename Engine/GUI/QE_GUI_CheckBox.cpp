// Check boxes: their block, strip layout, per-frame toggle and looks.

#include "QE_GUI_CheckBox.h"
#include "QE_GUI_Hint.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Font.h"
#include "QE_GUI_Text.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_Sprite.h"
#include "QE_String.h"
#include "QE_TokenReader.h"

// Width of the picture's cut from its texture: x is the left edge and y the right one, so x 10 and
// y 42 give 32. A missing sprite counts as 0 wide.
static float SourceWidth(const CSprite* sprite) { return sprite ? sprite->SourceRect.y - sprite->SourceRect.x : 0.0f; }

// Rules address fixed entries; entries a block did not give are skipped.
static void ShowEntry(const CContainer<int32_t>& list, uint32_t i, bool visible)
{
    // Two tests are needed: the list may be too short, and an id in it may lead to no sprite.
    if (i < list.ElementNum()) {
        if (CSprite* sprite = GetSprite(*list[i])) sprite->Visible = visible;
    }
}

CCheckBox::CCheckBox()
    : Type(0), Checked(false), Sprites(8, 4), SpriteCount(0), TextCount(0), PressedInside(false), Toggled(false)
    , OwnColor(false), TypeSet(false), ButtonSet(false)
{
    TypeCode = GTC_CheckBox;
    Visible = true;
    Caption[0] = 0;
}

// Release drops only the ids. Sprites that should go back must be handed over with ReleaseSprites
// before this, because afterwards no id is left to find them by.
CCheckBox::~CCheckBox() { Release(); }

// The caption entry of a box ("Text:", the reader on the keyword): a text sprite at the
// description's offset from the box, whose text is also kept (cut) in caption. A check
// box's caption has the fixed line height 25; a radio button's takes "Spacing:".
static int32_t LoadCaptionSprite(QE_TokenReader& reader, const qeFloat2& position, wChar* caption, bool fixedHeight)
{
    reader.Next();
    int32_t  index = CreateSprite();
    CSprite* sprite = GetSprite(index);
    sprite->Init();
    sprite->Kind = SpriteKindText;
    sprite->Visible = true;
    TextDescription description;
    InitTextDescription(&description);
    LoadTextVariable(&description, reader);
    int i = 0;
    // Copies at most 255 characters and leaves the last place for the closing zero; a text of 300
    // characters is kept as its first 255.
    for (; i < CHECKBOX_CAPTION_CAPACITY - 1 && description.Text[i]; i++) caption[i] = description.Text[i];
    caption[i] = 0;
    sprite->Trans = description.Offset + position;
    sprite->Offset = description.Offset;
    const float height = fixedHeight ? 25.0f : (float)description.LineSpacing;
    sprite->TextEntry = AddText(sprite->Trans.x, sprite->Trans.y, description.Width, height, caption,
                                description.KeyName, description.Color, description.Alignment, description.FontId, 0,
                                1.0f);
    return index;
}

// A picture entry of a box ("Sprite:"), placed from its offset by the box's position.
static int32_t LoadEntrySprite(QE_TokenReader& reader, const qeFloat2& position)
{
    int32_t  index = CreateSprite();
    CSprite* sprite = GetSprite(index);
    sprite->Init();
    CSprite::Load(sprite, reader);
    sprite->Trans = sprite->Offset + position;
    return index;
}

// Reads the keys in block order and places each part by the Position known when its keyword comes
// up. A position given after a part does not move that part here. Sprites and texts share one
// list, and the visibility rules and the strip count by its order.
int32_t CCheckBox::Load(QE_TokenReader& reader)
{
    int32_t result = 0;                        // 1 when a button inside read badly
    Checked = Toggled = false;
    Visible = true;
    for (GuiBlockKeys keys(reader); keys.Next();) {
        LoadKey(reader, qeFloat2(0.0f, 0.0f));
        if (reader.Is(L"Type:")) {
            reader.ReadInt(&Type);
            TypeSet = true;
        } else if (reader.Is(L"Button:")) {
            reader.Next();
            result |= Button.Load(reader, Position);
            ButtonSet = true;
        } else if (reader.Is(L"Text:")) {
            *Sprites.Add(new int32_t) = LoadCaptionSprite(reader, Position, Caption, true);
            TextCount++;
        } else if (reader.Is(L"Sprite:")) {
            *Sprites.Add(new int32_t) = LoadEntrySprite(reader, Position);
            SpriteCount++;
        }
    }
    OwnColor = GivenKeys[GGK_Color];
    if (!ButtonSet) {
        Button.Visible = false;                // a box without a button never toggles from the mouse
    }
    if (ButtonSet && Button.ButtonType == 2 && Sprites.ElementNum() >= 3) {
        LayoutStrip();
    }
    return result;
}

/*
=================
CCheckBox::LayoutStrip

A middle piece without width keeps its scale rather than being divided by.
=================
*/
void CCheckBox::LayoutStrip()
{
    if (Sprites.ElementNum() < 3) {
        return;
    }
    CSprite* left = GetSprite(*Sprites[0]);
    CSprite* middle = GetSprite(*Sprites[1]);
    CSprite* right = GetSprite(*Sprites[2]);
    if (!left || !middle || !right) {
        return;
    }
    const float w0 = SourceWidth(left);
    const float w1 = SourceWidth(middle);
    // The middle fills what the two ends leave. With a button 200 wide, a left end of 16, a right
    // end of 24 and a middle cut of 32, m is 160, the middle is stretched by 160 / 32 = 5 and
    // starts at 16, and the right end starts at 16 + 160 = 176.
    const float m = Button.Size.x - w0 - SourceWidth(right);
    left->Trans = Position + left->Offset;
    middle->Trans = Position + middle->Offset + qeFloat2(w0, 0.0f);
    if (w1 != 0.0f) {
        middle->Scale = qeFloat2(m / w1, 1.0f);
    }
    right->Trans = Position + right->Offset + qeFloat2(w0 + m, 0.0f);
}

/*
=================
CCheckBox::CheckButton

Run once the box's styles are in: a box that neither its block nor a style gave a button
never toggles from the mouse; it still draws and is set from code, and is reported.
=================
*/
bool CCheckBox::CheckButton(const wChar* path) const
{
    if (!ButtonSet) {
        LogMessage(L"Warning! CCheckBox <%s> has no Button: it never toggles from the mouse <%s>", KeyName,
                   path ? path : L"");
    }
    return ButtonSet;
}

bool CRadioButton::CheckButton(const wChar* path) const
{
    if (!ButtonSet) {
        LogMessage(L"Warning! CRadioButton <%s> has no Button: it is selected only from code <%s>", KeyName,
                   path ? path : L"");
    }
    return ButtonSet;
}

int32_t CCheckBox::Update()
{
    if (!Visible) {
        return 0;
    }
    PressedInside = Toggled = false;
    // Taken before the button runs, since its update can claim the pointer and clear GuiMouseFree;
    // the box's own hover test needs the state from before.
    const bool mouseWasFree = GuiMouseFree;
    Button.UpdateButton(false);
    return ApplyButtonState(mouseWasFree);
}

// Turns the button's result into the box's state: flips Checked on a click, then sets the
// visibility of the entries, then handles the hover. The button must have been updated first, and
// mouseWasFree must hold GuiMouseFree from before that update.
int32_t CCheckBox::ApplyButtonState(bool mouseWasFree)
{
    PressedInside = Toggled = false;
    if (Button.Clicked) {
        Toggled = true;
        Checked = !Checked;
    }
    const CContainer<int32_t>& own = Sprites;
    const CContainer<int32_t>& buttons = Button.SpriteIds;
    // The button type is asked before the box's own Type, and the first rule that fits ends the
    // search. For type 8 both entries show only while the box is checked and its button is not
    // disabled.
    if (Button.ButtonType == 8) {
        const bool shown = Checked && !Button.Disabled;
        ShowEntry(own, 0, shown);
        ShowEntry(own, 1, shown);
    } else if ((Button.ButtonType == 2 || Button.ButtonType == 3) && own.ElementNum() >= 3) {
        for (uint32_t i = 0; i < 3; i++) ShowEntry(own, i, Checked);
    } else if (Type == 0) {
        ShowEntry(own, 0, Checked);
    } else if (Type == 1) {
        const bool h = Button.Hovered;
        const uint32_t pairs = TextCount == 2 ? 2 : 1;
        for (uint32_t p = 0; p < pairs; p++) {
            // In a pair the even entry is the plain look and the odd one the hovered look; the
            // box's own entries serve the checked state and the button's sprites the unchecked
            // one. In the first pair, checked and hovered shows only own entry 1, while unchecked
            // and not hovered shows only button sprite 0.
            const uint32_t a = 2 * p, b = 2 * p + 1;
            ShowEntry(own, a, Checked && !h);
            ShowEntry(own, b, Checked && h);
            ShowEntry(buttons, a, !Checked && !h);
            ShowEntry(buttons, b, !Checked && h);
        }
    }
    const qeFloat2& pointer = Input.Cursor.renderPos;
    const bool inside = pointer.x >= ScreenPosition.x && pointer.y >= ScreenPosition.y &&
                        pointer.x <= ScreenPosition.x + Size.x && pointer.y <= ScreenPosition.y + Size.y;
    if (mouseWasFree && inside) {
        if (Input.Cursor.leftPressed) {
            PressedInside = true;
        }
        if (!MouseOpaque) {
            GuiMouseFree = false;
        }
        if (HintKey[0]) {
            SetHintText(HintKey);
        }
        if (HintSort != 0) {
            if (HintValKN[0]) {
                SetHintWithText(QEngine, HintSort, HintValKN);
            } else {
                SetHintWithId(QEngine, HintSort, HintVal);
            }
        }
    }
    return 0;
}

int32_t CCheckBox::UpdatePosition(const qeFloat2& panelOrigin)
{
    ScreenPosition = panelOrigin + Position;
    Button.ScreenPosition = panelOrigin + Button.Position;
    if (Button.ButtonType == 2) {
        LayoutStrip();
    }
    return 0;
}

// Check boxes and radio buttons place and colour themselves alike: their own sprites
// follow the control, the button keeps its offset, and a strip-type button lays out
// its entries again.
template <typename Control>
static int32_t MoveButtonControl(Control* control, const qeFloat2& position)
{
    // d is the way from the button to the control, taken before Position changes. With the control
    // at (100, 50) and the button at (110, 54), d is (-10, -4), and a move to (200, 80) puts the
    // button at (210, 84).
    const qeFloat2 d = control->Position - control->Button.Position;
    // The panel's origin is not passed in, so it is recovered from the old screen and panel
    // positions; after Position is overwritten that would no longer work.
    const qeFloat2 origin = control->ScreenPosition - control->Position;
    control->Position = position;
    control->ScreenPosition = origin + position;
    for (uint32_t i = 0; i < control->Sprites.ElementNum(); i++) {
        CSprite* sprite = GetSprite(*control->Sprites[i]);
        if (!sprite) continue;
        sprite->Trans = position + sprite->Offset;
        if (sprite->Kind == SpriteKindText) {
            // The text entry was given a position of its own, so moving the sprite alone would not
            // move the text.
            SetTextPosition(sprite->TextEntry, sprite->Trans);
        }
    }
    control->Button.SetPosition(position - d);
    const int32_t type = control->Button.ButtonType;
    if (type == 2 || type == 3 || type == 9) {
        // Must follow the loop, which has just put all three pieces at the same base without the
        // shift by the widths of the pieces before them.
        control->LayoutStrip();
    }
    return 0;
}

// Every sprite of the control and its button that is no text and has no colour of its own.
template <typename Control>
static int32_t PaintButtonControl(Control* control, const qeFloat3& color)
{
    auto paint = [&](const CContainer<int32_t>& list) {
        for (uint32_t i = 0; i < list.ElementNum(); i++) {
            CSprite* sprite = GetSprite(*list[i]);
            if (sprite && sprite->Kind != SpriteKindText && !sprite->GivenKeys[SGK_Color]) sprite->Color = color;
        }
    };
    paint(control->Sprites);
    paint(control->Button.SpriteIds);
    return 0;
}

int32_t CCheckBox::SetPosition(const qeFloat2& position)
{
    return MoveButtonControl(this, position);
}

int32_t CCheckBox::SetColorRGB(const qeFloat3& color)
{
    return PaintButtonControl(this, color);
}

int32_t CCheckBox::SetText(const wChar* text)
{
    copywchar(text, CHECKBOX_CAPTION_CAPACITY, Caption);
    for (uint32_t i = 0; i < Sprites.ElementNum(); i++) {
        const CSprite* sprite = GetSprite(*Sprites[i]);
        if (sprite && sprite->Kind == SpriteKindText) {
            // Only the first text entry gets the new text, already cut to the caption's size; a
            // second text entry keeps what it shows.
            SetTextString(sprite->TextEntry, Caption);
            break;
        }
    }
    return 0;
}

// Maps a caller's index to a sprite id and never goes past the list: with n = 3 and five entries,
// i = 2 gives entry 2, while i = 3 or i = -1 gives entry 0. With n = 0 or an empty list the result
// is 0.
int32_t CCheckBox::GetSpriteIndex(int32_t i, int32_t n) const
{
    if (n == 0 || Sprites.ElementNum() == 0) return 0;
    return (i >= 0 && i < n && i < (int32_t)Sprites.ElementNum()) ? *Sprites[(uint32_t)i] : *Sprites[0];
}

void CCheckBox::ReleaseSprites()
{
    for (uint32_t i = 0; i < Sprites.ElementNum(); i++) {
        ReleaseSprite(GetSprite(*Sprites[i]));
    }
    Sprites.DeleteAllPointers();
    SpriteCount = TextCount = 0;
}

void CCheckBox::Release()
{
    Sprites.DeleteAllPointers();
    Button.EmptySpriteLists();
}

// Radio buttons ----------------------------------------------------------------------------

CRadioButton::CRadioButton()
    : Type(0), Checked(false), Sprites(6, 4), SpriteCount(0), Changed(false), Clicked(false), GroopIndex(0)
    , OwnColor(false), ButtonSet(false), GroupSet(false), TypeSet(false)
{
    TypeCode = GTC_RadioButton;
    Visible = true;
    Caption[0] = 0;
}

CRadioButton::~CRadioButton() { Release(); }

int32_t CRadioButton::Load(QE_TokenReader& reader)
{
    int32_t result = 0;                        // 1 when a button inside read badly
    Checked = Changed = Clicked = false;
    Visible = true;
    // A block without these keys gets type 0 and group 0; TypeSet and GroupSet tell a given 0 from
    // such a default.
    Type = GroopIndex = 0;
    for (GuiBlockKeys keys(reader); keys.Next();) {
        LoadKey(reader, qeFloat2(0.0f, 0.0f));
        if (reader.Is(L"Type:")) {
            reader.ReadInt(&Type);
            TypeSet = true;
        } else if (reader.Is(L"GroopIndex:")) {
            reader.ReadInt(&GroopIndex);
            GroupSet = true;
        } else if (reader.Is(L"Button:")) {
            reader.Next();
            result |= Button.Load(reader, Position);
            ButtonSet = true;
        } else if (reader.Is(L"Text:")) {
            *Sprites.Add(new int32_t) = LoadCaptionSprite(reader, Position, Caption, false);
        } else if (reader.Is(L"Sprite:")) {
            *Sprites.Add(new int32_t) = LoadEntrySprite(reader, Position);
            SpriteCount++;
        }
    }
    OwnColor = GivenKeys[GGK_Color];
    if (!ButtonSet) {
        Button.Visible = false;
    }
    if (ButtonSet && (Button.ButtonType == 2 || Button.ButtonType == 3) && Sprites.ElementNum() >= 3) {
        LayoutStrip();
    }
    return result;
}

// Uses the same sums as the check box's strip: a button 100 wide with ends of 8 and a middle cut
// of 4 gives m = 84, a scale of 21 and a right end at 92. A caption in entry 3 is not moved here.
void CRadioButton::LayoutStrip()
{
    if (Sprites.ElementNum() < 3) {
        return;
    }
    CSprite* left = GetSprite(*Sprites[0]);
    CSprite* middle = GetSprite(*Sprites[1]);
    CSprite* right = GetSprite(*Sprites[2]);
    if (!left || !middle || !right) {
        return;
    }
    const float w0 = SourceWidth(left);
    const float w1 = SourceWidth(middle);
    const float m = Button.Size.x - w0 - SourceWidth(right);
    left->Trans = Position + left->Offset;
    middle->Trans = Position + middle->Offset + qeFloat2(w0, 0.0f);
    if (w1 != 0.0f) {
        middle->Scale = qeFloat2(m / w1, 1.0f);
    }
    right->Trans = Position + right->Offset + qeFloat2(w0 + m, 0.0f);
}

int32_t CRadioButton::Update()
{
    // Cleared before the visibility test, so a hidden radio button does not go on reporting a
    // click from an earlier frame.
    Changed = Clicked = false;
    if (!Visible) {
        return 0;
    }
    const bool mouseWasFree = GuiMouseFree;
    Button.UpdateButton(true);
    return ApplyButtonState(mouseWasFree);
}

/*
=================
CRadioButton::ApplyButtonState

A radio button claims the pointer only in the frame of its click: otherwise the pointer's
freedom is given back as it was before the button's update.
=================
*/
int32_t CRadioButton::ApplyButtonState(bool mouseWasFree)
{
    if (Button.Clicked) {
        // Changed has to be worked out before Checked is set. A click on a button already checked
        // gives Clicked without Changed.
        Changed = !Checked;
        Checked = Clicked = true;
    } else {
        GuiMouseFree = mouseWasFree;
    }
    return UpdateVisuals();
}

int32_t CRadioButton::UpdateVisuals()
{
    const CContainer<int32_t>& own = Sprites;
    // Type 1 is tested first and so overrides the strip rule: entry 0 is always shown and entry 1
    // marks the checked state.
    if (Type == 1) {
        ShowEntry(own, 0, true);
        ShowEntry(own, 1, Checked);
    } else if ((Button.ButtonType == 2 || Button.ButtonType == 3) && own.ElementNum() >= 3) {
        // Runs to entry 3 to include the strip's caption; with only three entries the fourth call
        // does nothing.
        for (uint32_t i = 0; i < 4; i++) ShowEntry(own, i, Checked);
    } else {
        ShowEntry(own, 0, Checked);
    }
    // Comes after the rules above because types 2 and 3 have the last word on entry 3. Type 2
    // swaps entries 3 and 4: checked or hovered shows 4, otherwise 3. Type 3 has a single entry
    // for this, and a disabled button's hover does not light it.
    if (Type == 2) {
        const bool lit = Checked || Button.Hovered;
        ShowEntry(own, 3, !lit);
        ShowEntry(own, 4, lit);
    } else if (Type == 3) {
        ShowEntry(own, 3, Checked || (Button.Hovered && !Button.Disabled));
    }
    const qeFloat2& pointer = Input.Cursor.renderPos;
    const bool inside = pointer.x >= ScreenPosition.x && pointer.y >= ScreenPosition.y &&
                        pointer.x <= ScreenPosition.x + Size.x && pointer.y <= ScreenPosition.y + Size.y;
    const bool inShape = Button.Shape.ElementNum() == 0 || IsPointInShape(Button.Shape, pointer - Button.ScreenPosition);
    const bool keyboardAndMouse = !QEngine || QEngine->InputDeviceKind == 0;
    if (GuiMouseFree && inside && inShape && keyboardAndMouse) {
        if (HintSort == 0) {
            if (HintKey[0]) SetHintText(HintKey);
        } else {
            SetHintWithId(QEngine, HintSort, HintVal);
        }
    }
    return 0;
}

// Selects from code without touching the button or the pointer. Changed and Clicked last until the
// next Update clears them, so the owner has to read them before that to uncheck the rest of the
// group.
int32_t CRadioButton::Select()
{
    Changed = !Checked;
    Checked = Clicked = true;
    return UpdateVisuals();
}

int32_t CRadioButton::Reset()
{
    Checked = Changed = Clicked = false;
    Button.ClearStateFlags();
    // The button runs here even if the control is hidden, and once more inside Update if it is
    // visible.
    Button.UpdateButton(true);
    return Update();
}

/*
=================
CRadioButton::ResetForShow

A panel shown again starts its radio buttons unchecked with fresh buttons. A visible one
runs its button once more, so a click already under way checks it in this frame; without
a click the pointer's freedom is given back as it was.
=================
*/
int32_t CRadioButton::ResetForShow()
{
    Checked = Changed = Clicked = false;
    Button.ResetState();
    if (Visible) {
        const bool mouseWasFree = GuiMouseFree;
        Button.UpdateButton(true);
        if (Button.Clicked) {
            Changed = !Checked;
            Checked = Clicked = true;
        } else {
            GuiMouseFree = mouseWasFree;
        }
    }
    // Also run when hidden, so that the entries already match the unchecked state.
    return UpdateVisuals();
}

int32_t CRadioButton::SetText(const wChar* text)
{
    if (!text) {
        text = L"";
    }
    int i = 0;
    for (; i < CHECKBOX_CAPTION_CAPACITY - 1 && text[i]; i++) Caption[i] = text[i];
    Caption[i] = 0;
    for (uint32_t s = 0; s < Sprites.ElementNum(); s++) {
        const CSprite* sprite = GetSprite(*Sprites[s]);
        if (sprite && sprite->Kind == SpriteKindText) {
            // Each text sprite gets the whole text; only Caption is cut to 255 characters.
            SetTextString(sprite->TextEntry, text);
        }
    }
    return 0;
}

int32_t CRadioButton::SetVisible(bool visible)
{
    Visible = visible;
    if (!visible) {
        Checked = Changed = Clicked = false;
    }
    return 0;
}

int32_t CRadioButton::UpdatePosition(const qeFloat2& panelOrigin)
{
    ScreenPosition = panelOrigin + Position;
    Button.ScreenPosition = panelOrigin + Button.Position;
    if (Button.ButtonType == 2 || Button.ButtonType == 9) {
        LayoutStrip();
    }
    return 0;
}

/*
=================
CRadioButton::SetPosition

A strip of type 2 or 3 carries its caption as entry 3: the caption's text is as wide as
the button, so that it wraps and aligns across the whole strip.
=================
*/
int32_t CRadioButton::SetPosition(const qeFloat2& position)
{
    MoveButtonControl(this, position);
    const int32_t type = Button.ButtonType;
    if ((type == 2 || type == 3) && Sprites.ElementNum() > 3) {
        const CSprite* caption = GetSprite(*Sprites[3]);
        if (caption && caption->Kind == SpriteKindText) {
            SetTextWidth(caption->TextEntry, Button.Size.x);
        }
    }
    return 0;
}

int32_t CRadioButton::SetColorRGB(const qeFloat3& color)
{
    return PaintButtonControl(this, color);
}

int32_t CRadioButton::GetSpriteIndex(int32_t i, int32_t n) const
{
    if (n == 0 || Sprites.ElementNum() == 0) return 0;
    return (i >= 0 && i < n && i < (int32_t)Sprites.ElementNum()) ? *Sprites[(uint32_t)i] : *Sprites[0];
}

void CRadioButton::ReleaseSprites()
{
    // The sprites go back while their ids can still be read. Release alone drops the ids and gives
    // none of these sprites back.
    for (uint32_t i = 0; i < Sprites.ElementNum(); i++) {
        ReleaseSprite(GetSprite(*Sprites[i]));
    }
    Sprites.DeleteAllPointers();
    SpriteCount = 0;
}

void CRadioButton::Release()
{
    Sprites.DeleteAllPointers();
    Button.EmptySpriteLists();
}
