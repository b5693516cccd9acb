// Scroll bars and sliders: their blocks, sizes and places, and the per-frame arrows and
// thumb drags.

#include "QE_GUI_ScrollBars.h"
#include "QE_GUI_Controls.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_Sprite.h"
#include "QE_TokenReader.h"

// Along and WithAlong let the scroll bar and the slider write their length arithmetic once for
// both directions: Along reads the component on the bar's axis, WithAlong replaces it and keeps
// the other. The dynamic-range bar works on x directly instead.
static float Along(const qeFloat2& v, bool horizontal) { return horizontal ? v.x : v.y; }
// For example (30, 8) with value 50 becomes (50, 8) on a horizontal bar and (30, 50) on a vertical
// one.
static qeFloat2 WithAlong(const qeFloat2& v, float value, bool horizontal)
{
    return horizontal ? qeFloat2(value, v.y) : qeFloat2(v.x, value);
}

// The list keeps the sprite's index, not its pointer, so later code goes through GetSprite again.
// Trans is the sprite's own Offset plus the owner's position, the same sum SetPosition forms when
// the owner moves.
static void AddEntry(CContainer<int32_t>& sprites, QE_TokenReader& reader, const qeFloat2& position)
{
    int32_t  index = CreateSprite();
    CSprite* sprite = GetSprite(index);
    sprite->Init();
    CSprite::Load(sprite, reader);
    sprite->Trans = sprite->Offset + position;
    *sprites.Add(new int32_t) = index;
}

// The sprites must be given back before the list is cleared, because the list holds the indices
// they are found by.
static void ReleaseEntries(CContainer<int32_t>& sprites)
{
    for (uint32_t i = 0; i < sprites.ElementNum(); i++) {
        ReleaseSprite(GetSprite(*sprites[i]));
    }
    sprites.DeleteAllPointers();
}

// The reader is moved one token past the key before the frame loads. Button blocks are read the
// same way, while a sprite entry loads with the reader still on its key.
static void LoadFrame(CSprite3x3Holder& frame, QE_TokenReader& reader)
{
    reader.Next();
    frame.Load(reader, qeFloat2(0.0f, 0.0f));
}

// Scroll bars ------------------------------------------------------------------------------

CScrollBar::CScrollBar()
    : Disabled(false), Horizontal(true), SliderPosition(0), SliderPositionMin(0), SliderPositionMax(0)
    , SliderGraphicWidth(0.0f), SliderGraphicStart(16.0f), SliderWidth(0.0f), FrameSet(false), FrameGiven(false)
    , Sprites(6, 4)
    , SpriteCount(0), Buttons(), ButtonCount(0), Dragging(false), DragStartCursor(0), DragStartPosition(0)
    , HintSliderPosition(false), Changed(false), OwnColor(false), ButtonOffset(0.0f, 0.0f), SliderSpriteAddSizeX(0.0f)
    , MissingButtons(true)
{
    // MissingButtons starts true, so Update and ApplyInput work no thumb until Load or
    // CheckButtons has counted three buttons.
    TypeCode = GTC_ScrollBar;
    Visible = true;
    for (bool& given : GivenBarKeys) given = false;
}

CScrollBar::~CScrollBar()
{
    // Buttons still present here mean that Release was not called first. The call below then
    // deletes them, but it gives no sprites back; that is the work of ReleaseAll, or of
    // ReleaseSprites for the entries and the frame.
    if (Buttons.ElementNum() > 0) {
        LogMessage(L"Error! CScrollBar Buttons.ElementNum() %d > 0", (int)Buttons.ElementNum());
    }
    Release();
}

/*
=================
CScrollBar::Load

A bar needs its two arrows and its thumb: with fewer buttons it is reported and stays
disabled, so that no update indexes a button that is not there.
=================
*/
int32_t CScrollBar::Load(QE_TokenReader& reader, const qeFloat2& vPos)
{
    int32_t result = 0;                        // 1 when a button inside read badly
    HintSliderPosition = Disabled = Dragging = FrameSet = FrameGiven = false;
    Horizontal = true;
    SliderGraphicStart = 16.0f;
    SliderGraphicWidth = 0.0f;
    Visible = true;
    // Every key goes through the common LoadKey first and is then compared with the bar's own
    // keys.
    for (GuiBlockKeys keys(reader); keys.Next();) {
        LoadKey(reader, vPos);
        int32_t value = 0;
        if (reader.Is(L"SliderSpriteAddSizeX:")) {
            reader.ReadFloat(&SliderSpriteAddSizeX);
        } else if (reader.Is(L"Horizontal:")) {
            // A value that cannot be read leaves the default in place, yet the key still counts as
            // given in GivenBarKeys.
            if (reader.ReadInt(&value)) Horizontal = value != 0;
            GivenBarKeys[SBK_Horizontal] = true;
        } else if (reader.Is(L"SliderGraphicWidth:")) {
            reader.ReadFloat(&SliderGraphicWidth);
            GivenBarKeys[SBK_SliderGraphicWidth] = true;
        } else if (reader.Is(L"SliderGraphicStart:")) {
            reader.ReadFloat(&SliderGraphicStart);
            GivenBarKeys[SBK_SliderGraphicStart] = true;
        } else if (reader.Is(L"SliderPosition:")) {
            reader.ReadInt(&SliderPosition);
            GivenBarKeys[SBK_SliderPosition] = true;
        } else if (reader.Is(L"SliderPositionMin:")) {
            reader.ReadInt(&SliderPositionMin);
            GivenBarKeys[SBK_SliderPositionMin] = true;
        } else if (reader.Is(L"SliderPositionMax:")) {
            reader.ReadInt(&SliderPositionMax);
            GivenBarKeys[SBK_SliderPositionMax] = true;
        } else if (reader.Is(L"SliderWidth:")) {
            reader.ReadFloat(&SliderWidth);
            GivenBarKeys[SBK_SliderWidth] = true;
        } else if (reader.Is(L"ButtonOffset:")) {
            float offset[2] = { 0.0f, 0.0f };
            reader.ReadFloats(offset, 2);
            ButtonOffset = qeFloat2(offset[0], offset[1]);
        } else if (reader.Is(L"HintSliderPosition:")) {
            if (reader.ReadInt(&value)) HintSliderPosition = value != 0;
            GivenBarKeys[SBK_HintSliderPosition] = true;
        } else if (reader.Is(L"Sprite:")) {
            // The entry is placed from Position as it stands at this point of the block; a later
            // change of place reaches it through SetPosition.
            AddEntry(Sprites, reader, Position);
            SpriteCount++;
        } else if (reader.Is(L"Button:")) {
            CButton* button = Buttons.Add(new CButton);
            reader.Next();
            // One badly read button makes the result 1, but the remaining keys are still read and
            // the button stays in the list.
            result |= button->Load(reader, Position);
            ButtonCount++;
        } else if (reader.Is(L"Sprite3x3Holder:")) {
            LoadFrame(Frame, reader);
            FrameSet = FrameGiven = true;
        }
    }
    OwnColor = GivenKeys[GGK_Color];
    // This is a first count; CheckButtons decides again once styles have had their chance to add
    // buttons.
    MissingButtons = ButtonCount < 3;
    // A track length of 0 stands for "not given" and is worked out from the sizes, provided the
    // bar and both arrows state theirs. A bar 200 long with two arrows of 16 gets a track of 168.
    if (ButtonCount >= 2 && Buttons[0]->GivenKeys[GGK_Size] && Buttons[1]->GivenKeys[GGK_Size] && GivenKeys[GGK_Size] &&
        SliderGraphicWidth == 0.0f) {
        SliderGraphicWidth =
            Along(Size, Horizontal) - Along(Buttons[0]->Size, Horizontal) - Along(Buttons[1]->Size, Horizontal);
    }
    return result;
}

/*
=================
CScrollBar::CheckButtons

Run once the bar's buttons are complete, that is after its styles: a bar whose buttons
come from a style sheet is not short of them.
=================
*/
bool CScrollBar::CheckButtons(const wChar* path)
{
    // Both the counter and the list must reach three, since the code that follows indexes
    // Buttons[0] to Buttons[2] directly.
    MissingButtons = ButtonCount < 3 || Buttons.ElementNum() < 3;
    if (MissingButtons) {
        LogMessage(L"Warning! CScrollBar <%s> has %d buttons, needs 3 (two arrows and the thumb): the bar is disabled <%s>",
                   KeyName, ButtonCount, path ? path : L"");
    }
    return !MissingButtons;
}

// The buttons are updated before ApplyInput, which reads their Clicked, Pressed and ReleasedOver
// states. A hidden bar leaves its buttons and position untouched.
int32_t CScrollBar::Update()
{
    if (!Visible) {
        return 0;
    }
    // The buttons are marked disabled and not updated, and ApplyInput is not reached, so the thumb
    // stays where it was.
    if (Disabled || MissingButtons) {
        for (uint32_t i = 0; i < Buttons.ElementNum(); i++) Buttons[i]->Disabled = true;
        return 0;
    }
    for (uint32_t i = 0; i < Buttons.ElementNum(); i++) {
        // This is set again on each update, so a single button disabled from outside does not stay
        // disabled while the bar itself is enabled.
        Buttons[i]->Disabled = false;
        Buttons[i]->UpdateButton(true);
    }
    return ApplyInput(Along(Input.Cursor.renderPos, Horizontal));
}

/*
=================
CScrollBar::ApplyInput

A track no longer than its thumb gives a step of 0: the thumb stays at the start and a
drag does not move the position (there is no length to divide by). A bar sized smaller
than its arrows and thumb counts the same, rather than stepping backwards.
=================
*/
int32_t CScrollBar::ApplyInput(float pointer)
{
    if (MissingButtons || Buttons.ElementNum() < 3) {
        return 0;
    }
    // The old position is kept so that a change made by a drag or by the limits below is also
    // reported in Changed.
    const int32_t p0 = SliderPosition;
    Changed = false;
    // The thumb's own length is taken off the track, so its far edge meets the track's end at the
    // highest position. A track of 200 with a thumb of 20 and a maximum of 9 gives (200 - 20) / 9
    // = 20 pixels a step.
    const float travel = SliderGraphicWidth - SliderWidth;
    const float s = SliderPositionMax >= 1 && travel > 0.0f ? travel / (float)SliderPositionMax : 0.0f;
    CButton*    thumb = Buttons[2];
    if (SliderPositionMax >= 1) {
        // A click sets Changed even when the limits below take the step back again.
        if (Buttons[0]->Clicked) {
            SliderPosition--;
            Changed = true;
        }
        if (Buttons[1]->Clicked) {
            SliderPosition++;
            Changed = true;
        }
        // The drag is anchored to the position and pointer of the press. It comes after the
        // arrows, so the anchor includes a step they made in the same call.
        if (thumb->Pressed) {
            Dragging = true;
            DragStartPosition = SliderPosition;
            DragStartCursor = (int32_t)pointer;
        }
        // The release is tested before the drag is applied, so the frame of the release no longer
        // moves the thumb by the pointer. Letting go anywhere ends the drag, as the pointer may
        // have left the thumb by then.
        if ((thumb->ReleasedOver || Input.Cursor.leftReleased) && Dragging) {
            Dragging = false;
            if (thumb->ReleasedOver) {
                // A release over the thumb is used up here, so code that reads leftReleased later
                // in the frame does not act on it too. A release elsewhere is left for others.
                Input.Cursor.leftReleased = 0;
            }
        }
        if (Dragging && s != 0.0f) {
            // The position is worked out from the anchor rather than added up frame by frame, so
            // rounding does not build up. The cast drops the fraction: with 20 pixels a step and a
            // drag begun at 100 on position 3, a pointer at 150 gives 2.5, cut to 2, and position
            // 5.
            SliderPosition = (int32_t)((pointer - (float)DragStartCursor) / s) + DragStartPosition;
        }
    }
    // The limits are applied on every call, so a position written from outside is brought into
    // range as well. The maximum comes second and wins if the two limits cross.
    if (SliderPosition < SliderPositionMin) SliderPosition = SliderPositionMin;
    if (SliderPosition > SliderPositionMax) SliderPosition = SliderPositionMax;
    if (SliderPosition != p0) Changed = true;
    // The thumb is placed from the whole-number position, so it moves in steps even during a drag.
    // Positions are counted from 0 here, not from the minimum: a bar at 10 with a start of 16,
    // position 5 and 20 pixels a step puts it at 126.
    const float along = Along(Position, Horizontal) + SliderGraphicStart + (float)SliderPosition * s;
    thumb->SetPosition(WithAlong(thumb->Position, along, Horizontal));
    return 0;
}

// Just the length along the bar's axis is taken from the argument; the thickness stays. Without
// three buttons the size is stored and nothing is laid out.
int32_t CScrollBar::SetSize(const qeFloat2& size)
{
    // The panel's origin is not stored; it is recovered as the difference of the two positions.
    // Code that changes Position must therefore move ScreenPosition with it, as SetPosition does.
    const qeFloat2 origin = ScreenPosition - Position;
    Size = WithAlong(Size, Along(size, Horizontal), Horizontal);
    if (MissingButtons || Buttons.ElementNum() < 3) {
        return 0;
    }
    CButton*    first = Buttons[0];
    CButton*    second = Buttons[1];
    const float firstLength = Along(first->Size, Horizontal);
    const float secondLength = Along(second->Size, Horizontal);
    const float length = Along(Size, Horizontal);
    // The frame covers the track between the arrows, not the whole bar. A vertical bar's frame is
    // also widened by SliderSpriteAddSizeX.
    if (FrameSet) {
        Frame.Position = Position + WithAlong(qeFloat2(0.0f, 0.0f), firstLength, Horizontal);
        const qeFloat2 frameSize = Horizontal ? qeFloat2(length - firstLength - secondLength, Size.y)
                                              : qeFloat2(SliderSpriteAddSizeX + Size.x, length - firstLength - secondLength);
        Frame.SetSize(frameSize);
        Frame.UpdatePosition(origin);
    }
    first->SetPosition(first->Position);
    second->SetPosition(WithAlong(second->Position, Along(first->Position, Horizontal) + length - firstLength, Horizontal));
    // The thumb goes back to the beginning of the track, just past the first arrow; the next
    // ApplyInput moves it along the axis to match SliderPosition.
    Buttons[2]->SetPosition(WithAlong(Buttons[2]->Position, Along(first->Position, Horizontal) + firstLength,
                                            Horizontal) + ButtonOffset);
    // The track length follows the new size and replaces any length the block gave. ApplyInput
    // takes its step from this value.
    SliderGraphicWidth = length - firstLength - secondLength;
    return 0;
}

// The origin has to be read before Position changes, otherwise the difference would mix the old
// place with the new one.
int32_t CScrollBar::SetPosition(const qeFloat2& position)
{
    const qeFloat2 origin = ScreenPosition - Position;
    Position = position;
    ScreenPosition = origin + position;
    for (uint32_t i = 0; i < Sprites.ElementNum(); i++) {
        if (CSprite* sprite = GetSprite(*Sprites[i])) sprite->Trans = position + sprite->Offset;
    }
    if (!MissingButtons && Buttons.ElementNum() >= 3) {
        Buttons[0]->SetPosition(position);
        Buttons[2]->SetPosition(position + WithAlong(qeFloat2(0.0f, 0.0f), Along(Buttons[0]->Size, Horizontal),
                                                           Horizontal) + ButtonOffset);
    }
    // Laying out again with the unchanged size carries the frame and the button places along the
    // axis over to the new position, so Position and ScreenPosition must both be set by now.
    return SetSize(Size);
}

// This sets the screen positions from the panel's origin without moving anything inside the panel.
// SetPosition and SetSize later get the origin back from the values stored here.
int32_t CScrollBar::UpdatePosition(const qeFloat2& panelOrigin)
{
    ScreenPosition = panelOrigin + Position;
    for (uint32_t i = 0; i < Buttons.ElementNum(); i++) {
        Buttons[i]->ScreenPosition = panelOrigin + Buttons[i]->Position;
    }
    return 0;
}

// Both bars colour alike: every image sprite without a colour of its own, of the entries,
// the buttons and (when the block gave one) the frame.
template <typename Bar>
static int32_t PaintBar(Bar* bar, const qeFloat3& color)
{
    auto paint = [&](int32_t index) {
        CSprite* sprite = GetSprite(index);
        // Indices that no longer lead to a sprite are passed over, and text sprites keep their
        // colour.
        if (sprite && sprite->Kind != SpriteKindText && !sprite->GivenKeys[SGK_Color]) sprite->Color = color;
    };
    for (uint32_t i = 0; i < bar->Sprites.ElementNum(); i++) paint(*bar->Sprites[i]);
    for (uint32_t b = 0; b < bar->Buttons.ElementNum(); b++) {
        for (uint32_t i = 0; i < bar->Buttons[b]->SpriteIds.ElementNum(); i++) paint(*bar->Buttons[b]->SpriteIds[i]);
    }
    if (bar->FrameSet) {
        for (int32_t index : bar->Frame.Sprites) paint(index);
    }
    return 0;
}

// The caller's count n is a second bound beside the list's own size, and an index outside either
// gives the first entry. With four entries and n = 3, index 2 gives the third entry but index 3
// gives the first. With no entries the result is 0.
template <typename Bar>
static int32_t EntryOfBar(const Bar* bar, int32_t i, int32_t n)
{
    if (n == 0 || bar->Sprites.ElementNum() == 0) return 0;
    return (i >= 0 && i < n && i < (int32_t)bar->Sprites.ElementNum()) ? *bar->Sprites[(uint32_t)i] : *bar->Sprites[0];
}

// The index falls back to the first button in the same way. Without buttons the result is null, so
// a caller has to test it.
template <typename Bar>
static CButton* ButtonOfBar(Bar* bar, int32_t i, int32_t n)
{
    if (n == 0 || bar->Buttons.ElementNum() == 0) return nullptr;
    return (i >= 0 && i < n && i < (int32_t)bar->Buttons.ElementNum()) ? bar->Buttons[(uint32_t)i] : bar->Buttons[0];
}

// A bar's own entries and frame (its buttons' sprites go with the panel's buttons).
template <typename Bar>
static void ReleaseBarSprites(Bar* bar)
{
    // Clearing FrameSet keeps a second call from releasing the frame again, and tells SetSize and
    // PaintBar that there is no frame to work on.
    ReleaseEntries(bar->Sprites);
    bar->SpriteCount = 0;
    if (bar->FrameSet) {
        bar->Frame.ReleaseSprites();
        bar->FrameSet = false;
    }
}

int32_t CScrollBar::SetColorRGB(const qeFloat3& color) { return PaintBar(this, color); }

int32_t CScrollBar::SetVisible(bool visible)
{
    Visible = visible;
    return 0;
}

int32_t CScrollBar::GetSpriteIndex(int32_t i, int32_t n) const { return EntryOfBar(this, i, n); }
CButton* CScrollBar::GetButton(int32_t i, int32_t n) { return ButtonOfBar(this, i, n); }

void CScrollBar::ReleaseSprites() { ReleaseBarSprites(this); }

// The lists of indices are dropped here without handing any sprite back, so ReleaseSprites must
// come first when the bar's sprites are to be released. MissingButtons turns true again, which
// stops later updates from indexing the deleted buttons.
void CScrollBar::Release()
{
    Sprites.DeleteAllPointers();
    for (uint32_t i = 0; i < Buttons.ElementNum(); i++) Buttons[i]->EmptySpriteLists();
    Buttons.DeleteAllPointers();
    ButtonCount = 0;
    MissingButtons = true;
}

// What a control that owns its bar gives back at its release: the buttons' sprites too,
// since the bar's own lists hold only its entries and frame.
void CScrollBar::ReleaseAll()
{
    // The order matters: the buttons' sprite ids are read while the buttons exist, then the bar's
    // own entries and frame are given back, and last Release deletes the lists and the buttons.
    for (uint32_t i = 0; i < Buttons.ElementNum(); i++) {
        CButton* button = Buttons[i];
        for (uint32_t j = 0; j < button->SpriteIds.ElementNum(); j++) {
            ReleaseSprite(GetSprite(*button->SpriteIds[j]));
        }
    }
    ReleaseSprites();
    Release();
}

// Sliders ----------------------------------------------------------------------------------

CSlider::CSlider()
    : Horizontal(true), SliderPosition(0), SliderPositionMin(0), SliderPositionMax(0), SliderGraphicWidth(0.0f)
    , SliderWidth(0.0f), LastPosition(0), FrameSet(false), Sprites(6, 4), Buttons(), ButtonOffset(0.0f, 0.0f)
    , Dragging(false), DragStartCursor(0), DragStartPosition(0), HintSliderPosition(false), Changed(false)
{
    TypeCode = GTC_Slider;
    Visible = true;
}

CSlider::~CSlider()
{
    // As with the scroll bar, buttons left at this point show that Release was not called before
    // destruction.
    if (Buttons.ElementNum() > 0) {
        LogMessage(L"Error! CSlider Buttons.ElementNum() %d > 0", (int)Buttons.ElementNum());
    }
    Release();
}

// A slider has no arrows, and its first button is the thumb. Its common keys are loaded with a
// zero offset, as there is no parent position to pass in.
int32_t CSlider::Load(QE_TokenReader& reader)
{
    int32_t result = 0;                        // 1 when a button inside read badly
    HintSliderPosition = Dragging = FrameSet = false;
    Horizontal = true;
    SliderGraphicWidth = 0.0f;
    Visible = true;
    for (GuiBlockKeys keys(reader); keys.Next();) {
        LoadKey(reader, qeFloat2(0.0f, 0.0f));
        int32_t value = 0;
        if (reader.Is(L"Horizontal:")) {
            if (reader.ReadInt(&value)) Horizontal = value != 0;
        } else if (reader.Is(L"SliderGraphicWidth:")) {
            reader.ReadFloat(&SliderGraphicWidth);
        } else if (reader.Is(L"SliderPosition:")) {
            reader.ReadInt(&SliderPosition);
        } else if (reader.Is(L"SliderPositionMin:")) {
            reader.ReadInt(&SliderPositionMin);
        } else if (reader.Is(L"SliderPositionMax:")) {
            reader.ReadInt(&SliderPositionMax);
        } else if (reader.Is(L"SliderWidth:")) {
            reader.ReadFloat(&SliderWidth);
        } else if (reader.Is(L"ButtonOffset:")) {
            float offset[2] = { 0.0f, 0.0f };
            reader.ReadFloats(offset, 2);
            ButtonOffset = qeFloat2(offset[0], offset[1]);
        } else if (reader.Is(L"HintSliderPosition:")) {
            if (reader.ReadInt(&value)) HintSliderPosition = value != 0;
        } else if (reader.Is(L"Sprite:")) {
            AddEntry(Sprites, reader, Position);
        } else if (reader.Is(L"Button:")) {
            CButton* button = Buttons.Add(new CButton);
            reader.Next();
            result |= button->Load(reader, Position);
        } else if (reader.Is(L"Sprite3x3Holder:")) {
            LoadFrame(Frame, reader);
            FrameSet = true;
        }
    }
    // With no arrows to subtract, a track length that was not given becomes the slider's full
    // length.
    if (SliderGraphicWidth == 0.0f) {
        SliderGraphicWidth = Along(Size, Horizontal);
    }
    if (Buttons.ElementNum() == 0) {
        LogMessage(L"Warning! CSlider <%s> has no button: it shows its position but cannot be dragged <%s>", KeyName,
                   reader.Path());
    }
    return result;
}

// An empty range, or a track no longer than the thumb (a slider sized 0), gives step 0.
float CSlider::GetStep() const
{
    if (SliderPositionMin >= SliderPositionMax || SliderGraphicWidth - SliderWidth <= 0.0f) {
        return 0.0f;
    }
    // The subtraction is done in 64 bits because the range can exceed 32: from -2000000000 to
    // 2000000000 it is 4000000000. A track of 210, a thumb of 10 and a range of 5 to 25 give 200 /
    // 20 = 10 pixels a step.
    return (SliderGraphicWidth - SliderWidth) / (float)((int64_t)SliderPositionMax - SliderPositionMin);
}

// The buttons are brought up to date first, since ApplyInput reads their states. The pointer is
// cut to whole pixels before it is passed on.
int32_t CSlider::Update()
{
    if (!Visible) {
        return 0;
    }
    for (uint32_t i = 0; i < Buttons.ElementNum(); i++) {
        Buttons[i]->UpdateButton(true);
    }
    return ApplyInput((int32_t)Along(Input.Cursor.renderPos, Horizontal));
}

/*
=================
CSlider::ApplyInput

With a step of 0 (an empty range) a drag puts the position at the minimum instead of
dividing by the step. A slider without a button has no thumb to drag or place.
=================
*/
int32_t CSlider::ApplyInput(int32_t pointer)
{
    const float s = GetStep();
    CButton*    thumb = Buttons.ElementNum() > 0 ? Buttons[0] : nullptr;
    if (thumb) {
        if (thumb->Pressed) {
            Dragging = true;
            DragStartPosition = SliderPosition;
            DragStartCursor = pointer;
        }
        // The release is tested first, so the frame in which the button is let go ends the drag
        // without moving the position. Unlike the scroll bar, the slider leaves leftReleased set.
        if (thumb->ReleasedOver || Input.Cursor.leftReleased) {
            Dragging = false;
        } else if (Dragging) {
            // The distance is measured from where the drag began: at 10 pixels a step, 35 pixels
            // to the right of the press add 3 positions, the fraction being dropped.
            SliderPosition = s != 0.0f ? (int32_t)((float)(pointer - DragStartCursor) / s) + DragStartPosition
                                       : SliderPositionMin;
        }
    }
    // This also corrects positions set from outside, and runs for a slider without a thumb too.
    if (SliderPosition < SliderPositionMin) SliderPosition = SliderPositionMin;
    if (SliderPosition > SliderPositionMax) SliderPosition = SliderPositionMax;
    if (thumb) {
        // Positions are counted from the minimum, so the minimum sits at the start of the track.
        // With a minimum of 5, position 8 and 10 pixels a step, a slider at 100 puts its thumb at
        // 130.
        const float along = Along(Position, Horizontal) + (float)((int64_t)SliderPosition - SliderPositionMin) * s;
        thumb->SetPosition(WithAlong(thumb->Position, along, Horizontal));
    }
    // The comparison is with the position of the previous call, so a value written from outside
    // between two calls is reported as well. LastPosition begins at 0, so a slider loaded at 5
    // with limits that allow it reports a change on its first call.
    Changed = SliderPosition != LastPosition;
    LastPosition = SliderPosition;
    return 0;
}

// The frame covers the whole slider, and the thumb goes back to the start until ApplyInput places
// it again. The track length is left as it is, so a new size alone does not change the step.
int32_t CSlider::SetSize(const qeFloat2& size)
{
    const qeFloat2 origin = ScreenPosition - Position;
    Size = WithAlong(Size, Along(size, Horizontal), Horizontal);
    if (FrameSet) {
        Frame.Cover(Position, Size, origin);
    }
    if (Buttons.ElementNum() > 0) {
        Buttons[0]->SetPosition(Position + ButtonOffset);
    }
    return 0;
}

int32_t CSlider::SetPosition(const qeFloat2& position)
{
    const qeFloat2 origin = ScreenPosition - Position;
    Position = position;
    ScreenPosition = origin + position;
    for (uint32_t i = 0; i < Sprites.ElementNum(); i++) {
        if (CSprite* sprite = GetSprite(*Sprites[i])) sprite->Trans = position + sprite->Offset;
    }
    if (Buttons.ElementNum() > 0) {
        Buttons[0]->SetPosition(position + ButtonOffset);
    }
    SetSize(Size);
    // SetSize has put the thumb at the start, so Update is run to bring it back to its position.
    // That run rewrites Changed, so the earlier value is restored and moving the slider does not
    // alter what its owner reads. On a hidden slider Update returns at once, and the thumb is
    // placed at the next visible update.
    const bool changed = Changed;
    Update();
    Changed = changed;
    return 0;
}

int32_t CSlider::UpdatePosition(const qeFloat2& panelOrigin)
{
    ScreenPosition = panelOrigin + Position;
    for (uint32_t i = 0; i < Buttons.ElementNum(); i++) {
        Buttons[i]->ScreenPosition = panelOrigin + Buttons[i]->Position;
    }
    return 0;
}

int32_t CSlider::SetVisible(bool visible)
{
    Visible = visible;
    return 0;
}

// This must run before Release, which drops the entry indices without giving their sprites back.
// The thumb's own sprites are not covered.
void CSlider::ReleaseSprites()
{
    ReleaseEntries(Sprites);
    if (FrameSet) {
        Frame.ReleaseSprites();
        FrameSet = false;
    }
}

void CSlider::Release()
{
    Sprites.DeleteAllPointers();
    for (uint32_t i = 0; i < Buttons.ElementNum(); i++) Buttons[i]->EmptySpriteLists();
    Buttons.DeleteAllPointers();
}

// Dynamic-range scroll bars ----------------------------------------------------------------

CDynamicRangeScrollBar::CDynamicRangeScrollBar()
    : Zoom(1.0f), StartFraction(0.0f), MinMiddleButtonWidth(1.0f), SliderWidth(1.0f), SliderStart(0.0f)
    , DragAnchor(0.0f), DraggingMiddle(false), DraggingLeft(false), DraggingRight(false), Disabled(false)
    , Horizontal(true), FrameSet(false), FrameGiven(false), Sprites(8, 4), SpriteCount(0), Buttons()
    , ButtonCount(0)
    , HintSliderPosition(false), Changed(false), OwnColor(false)
{
    TypeCode = GTC_DynamicRangeScrollBar;
    Visible = true;
    for (bool& given : GivenBarKeys) given = false;
}

CDynamicRangeScrollBar::~CDynamicRangeScrollBar()
{
    if (Buttons.ElementNum() > 0) {
        LogMessage(L"Error! CDynamicRangeScrollBar Buttons.ElementNum() %d > 0", (int)Buttons.ElementNum());
    }
    Release();
}

int32_t CDynamicRangeScrollBar::Load(QE_TokenReader& reader, const qeFloat2& vPos)
{
    int32_t result = 0;                        // 1 when a button inside read badly
    HintSliderPosition = Disabled = FrameSet = FrameGiven = false;
    Horizontal = true;
    // These defaults replace the constructor's values. A width of 0 marks "not given" for the test
    // after the loop, which then selects the whole length of a horizontal bar.
    SliderStart = 16.0f;
    SliderWidth = 0.0f;
    Visible = true;
    for (GuiBlockKeys keys(reader); keys.Next();) {
        LoadKey(reader, vPos);
        int32_t value = 0;
        if (reader.Is(L"Horizontal:")) {
            if (reader.ReadInt(&value)) Horizontal = value != 0;
            // GivenBarKeys is indexed by plain numbers here: 0 for Horizontal, 1 for SliderWidth,
            // 2 for SliderStart and 3 for HintSliderPosition. Code that reads these flags has to
            // use the same numbers.
            GivenBarKeys[0] = true;
        } else if (reader.Is(L"MinMiddleButtonWidth:")) {
            reader.ReadFloat(&MinMiddleButtonWidth);
        } else if (reader.Is(L"SliderWidth:")) {
            reader.ReadFloat(&SliderWidth);
            GivenBarKeys[1] = true;
        } else if (reader.Is(L"SliderStart:")) {
            reader.ReadFloat(&SliderStart);
            GivenBarKeys[2] = true;
        } else if (reader.Is(L"HintSliderPosition:")) {
            if (reader.ReadInt(&value)) HintSliderPosition = value != 0;
            GivenBarKeys[3] = true;
        } else if (reader.Is(L"Sprite:")) {
            AddEntry(Sprites, reader, Position);
            SpriteCount++;
        } else if (reader.Is(L"Button:")) {
            CButton* button = Buttons.Add(new CButton);
            reader.Next();
            result |= button->Load(reader, Position);
            ButtonCount++;
        } else if (reader.Is(L"Sprite3x3Holder:")) {
            LoadFrame(Frame, reader);
            FrameSet = FrameGiven = true;
        }
    }
    OwnColor = GivenKeys[GGK_Color];
    if (ButtonCount >= 2 && GivenKeys[GGK_Size] && SliderWidth == 0.0f && Horizontal) {
        SliderWidth = Size.x;
    }
    return result;
}

// The result is just reported; no flag is stored as in CScrollBar. Update, ApplyInput and
// LayoutButtons each test the number of buttons themselves.
bool CDynamicRangeScrollBar::CheckButtons(const wChar* path)
{
    if (ButtonCount >= 3 && Buttons.ElementNum() >= 3) {
        return true;
    }
    LogMessage(L"Warning! CDynamicRangeScrollBar <%s> has %d buttons, needs 3 (two ends and the middle): it does "
               L"nothing <%s>", KeyName, ButtonCount, path ? path : L"");
    return false;
}

int32_t CDynamicRangeScrollBar::Update()
{
    if (!Visible || Buttons.ElementNum() < 3) {
        return 0;
    }
    // A disabled bar takes no input but is still laid out, so a selection set from outside shows.
    if (Disabled) {
        for (uint32_t i = 0; i < Buttons.ElementNum(); i++) Buttons[i]->Disabled = true;
        return LayoutButtons();
    }
    for (uint32_t i = 0; i < Buttons.ElementNum(); i++) {
        Buttons[i]->Disabled = false;
        Buttons[i]->UpdateButton(true);
    }
    return ApplyInput(Horizontal ? Input.Cursor.renderPos.x : Input.Cursor.renderPos.y);
}

/*
=================
CDynamicRangeScrollBar::ApplyInput

Drags of the middle, the left end and the right end, from the buttons' states of this
frame. A bar of width 0 reports no fractions (nothing to divide by).
=================
*/
int32_t CDynamicRangeScrollBar::ApplyInput(float pointer)
{
    if (Buttons.ElementNum() < 3) {
        return 0;
    }
    const float W = Size.x;
    Changed = false;
    // A selection of 3 pixels or less, or one wider than the bar, cannot be dragged; the buttons
    // are merely placed, and Changed stays false.
    if (SliderWidth <= 3.0f || SliderWidth > W) {
        return LayoutButtons();
    }
    // The selection includes both end buttons, so its least width is theirs plus the smallest
    // middle: ends of 16 each and a middle of 8 give 40.
    const float minW = Buttons[0]->Size.x + Buttons[1]->Size.x + MinMiddleButtonWidth;
    // The pointer is turned into a distance from the bar's left edge on the screen, the same scale
    // as SliderStart. This needs a ScreenPosition kept current by UpdatePosition.
    const float r = pointer - ScreenPosition.x;
    float       s = SliderStart;
    // The flags stand in the order of the buttons: 0 is the left end, 1 the right end and 2 the
    // middle.
    bool*       dragging[3] = { &DraggingLeft, &DraggingRight, &DraggingMiddle };
    for (int b = 0; b < 3; b++) {
        CButton* button = Buttons[(uint32_t)b];
        if (button->Pressed) {
            *dragging[b] = true;
            // The anchor is the distance from the selection's start to the pointer, so the grabbed
            // point stays under it. With the bar at 100 on the screen, a pointer at 160 and a
            // start of 40, r is 60 and the anchor 20.
            DragAnchor = r - s;
        }
        if ((button->ReleasedOver || Input.Cursor.leftReleased) && *dragging[b]) {
            *dragging[b] = false;
            if (button->ReleasedOver) {
                Input.Cursor.leftReleased = 0;
                s = SliderStart;
            }
        }
    }
    // One drag is applied per call, the middle before the left end and the left before the right.
    // Moving the middle keeps the width: in a bar of 200 a selection 60 wide can start no further
    // than 140.
    if (DraggingMiddle) {
        Changed = true;
        SliderStart = r - DragAnchor;
        if (SliderStart < 0.0f) SliderStart = 0.0f;
        if (SliderStart + SliderWidth > W) SliderStart = W - SliderWidth;
    } else if (DraggingLeft) {
        Changed = true;
        // The right edge has to be noted before the start moves, because it stays fixed while the
        // left end is dragged. From start 40 and width 60 the edge is 100; dragging to 20 gives
        // width 80. Dragging to 90 would leave 10, so with a least width of 40 the start becomes
        // 60.
        const float rightEdge = s + SliderWidth;
        SliderStart = r - DragAnchor;
        if (SliderStart < 0.0f) SliderStart = 0.0f;
        SliderWidth = s - SliderStart + SliderWidth;
        if (SliderWidth < minW) {
            SliderWidth = minW;
            SliderStart = rightEdge - minW;
        }
    } else if (DraggingRight) {
        Changed = true;
        // The width grows by the pointer's movement since the last call, which is why the anchor
        // is renewed right after. If r goes from 98 to 108, the width gains 10.
        SliderWidth = SliderWidth + r - s - DragAnchor;
        DragAnchor = r - s;
        if (SliderWidth < minW) SliderWidth = minW;
        // The bar's end is applied after the least width and so has the last word.
        if (s + SliderWidth > W) SliderWidth = W - s;
    }
    // Both results are relative to the bar's width: in a bar of 200 a selection starting at 50 and
    // 40 wide gives a StartFraction of 0.25 and a Zoom of 5. When the test fails, the previous
    // values stay.
    if (SliderWidth > 1.0f && W > 0.0f) {
        StartFraction = SliderStart / W;
        Zoom = W / SliderWidth;
    }
    return LayoutButtons();
}

// The order is needed, as each button is placed from the one before it, and the middle must have
// its new width before the right end is set beside it. For a bar at 10 with start 50, width 40 and
// ends of 8, the left goes to 60, the middle to 68 with width 24, and the right to 92.
int32_t CDynamicRangeScrollBar::LayoutButtons()
{
    if (Buttons.ElementNum() < 3) {
        return 0;
    }
    CButton* left = Buttons[0];
    CButton* right = Buttons[1];
    CButton* middle = Buttons[2];
    left->SetPosition(qeFloat2(Position.x + SliderStart, left->Position.y));
    middle->SetPosition(qeFloat2(left->Position.x + left->Size.x, middle->Position.y));
    middle->SetButtonSize(qeFloat2(SliderWidth - left->Size.x - right->Size.x, middle->Size.y));
    right->SetPosition(qeFloat2(middle->Position.x + middle->Size.x, right->Position.y));
    return 0;
}

// A vertical bar ignores the new size. For a horizontal one the height stays and just x is taken.
int32_t CDynamicRangeScrollBar::SetSize(const qeFloat2& size)
{
    if (!Horizontal) {
        return 0;
    }
    const qeFloat2 origin = ScreenPosition - Position;
    Size.x = size.x;
    if (FrameSet) {
        Frame.Cover(Position, Size, origin);
    }
    if (Buttons.ElementNum() >= 3) {
        CButton* left = Buttons[0];
        CButton* middle = Buttons[2];
        left->SetPosition(left->Position);
        middle->SetPosition(qeFloat2(left->Position.x + left->Size.x, middle->Position.y));
        Buttons[1]->SetPosition(qeFloat2(middle->Position.x + middle->Size.x, Buttons[1]->Position.y));
    }
    // StartFraction and Zoom are not touched here; they follow at the next ApplyInput that gets as
    // far as computing them. The middle button is fitted to the new width by the next
    // LayoutButtons.
    SliderWidth = Size.x;
    // The selection widens to the whole bar; its start moves back so that it stays inside.
    if (SliderStart + SliderWidth > Size.x) {
        SliderStart = Size.x - SliderWidth > 0.0f ? Size.x - SliderWidth : 0.0f;
    }
    return 0;
}

// The panel's origin is taken before Position changes. The left end is moved here, and SetSize
// then lines up the others along x. Since SetSize selects the whole bar again, moving a horizontal
// bar also resets its selection.
int32_t CDynamicRangeScrollBar::SetPosition(const qeFloat2& position)
{
    const qeFloat2 origin = ScreenPosition - Position;
    Position = position;
    ScreenPosition = origin + position;
    for (uint32_t i = 0; i < Sprites.ElementNum(); i++) {
        if (CSprite* sprite = GetSprite(*Sprites[i])) sprite->Trans = position + sprite->Offset;
    }
    if (Buttons.ElementNum() >= 3) {
        Buttons[0]->SetPosition(position);
    }
    return SetSize(Size);
}

// For a horizontal bar this supplies the ScreenPosition that ApplyInput measures the pointer from,
// so it has to follow when the panel moves.
int32_t CDynamicRangeScrollBar::UpdatePosition(const qeFloat2& panelOrigin)
{
    if (!Horizontal) {
        return 0;
    }
    ScreenPosition = panelOrigin + Position;
    for (uint32_t i = 0; i < Buttons.ElementNum(); i++) {
        Buttons[i]->ScreenPosition = panelOrigin + Buttons[i]->Position;
    }
    return 0;
}

int32_t CDynamicRangeScrollBar::SetVisible(bool visible)
{
    Visible = visible;
    return 0;
}

int32_t CDynamicRangeScrollBar::SetColorRGB(const qeFloat3& color) { return PaintBar(this, color); }
int32_t CDynamicRangeScrollBar::GetSpriteIndex(int32_t i, int32_t n) const { return EntryOfBar(this, i, n); }
CButton* CDynamicRangeScrollBar::GetButton(int32_t i, int32_t n) { return ButtonOfBar(this, i, n); }

// The entries and the frame are given back here, not the sprites of the three buttons.
void CDynamicRangeScrollBar::ReleaseSprites() { ReleaseBarSprites(this); }

// As in CScrollBar, the indices are dropped without releasing their sprites, so ReleaseSprites
// belongs before this call.
void CDynamicRangeScrollBar::Release()
{
    Sprites.DeleteAllPointers();
    for (uint32_t i = 0; i < Buttons.ElementNum(); i++) Buttons[i]->EmptySpriteLists();
    Buttons.DeleteAllPointers();
    ButtonCount = 0;
}
