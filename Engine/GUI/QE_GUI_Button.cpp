// Buttons: sprites switched by look, a rectangular or outlined hit area, the armed and
// click state machine, rollover and click sounds and an optional click script.
#include "QE_GUI_Controls.h"
#include "QE_GUI_Font.h"
#include "QE_GUI_Hint.h"
#include "QE_GUI_Panel.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_Sound.h"
#include "QE_Sprite.h"
#include "QE_String.h"
#include "QE_TokenReader.h"

#include <cmath>
#include <cwchar>

CButton::CButton()
    : ButtonType(0), SpriteIds(8, 4), TextCount(0), SpriteCount(0), Shape(4, 4), Disabled(false), Selected(false),
      ScriptDisabled(false), Highlighted(false), SwatchColor(1, 1, 1, 1), AppliedSwatchColor(1, 1, 1, 1), SfxRollOver(-1),
      SfxClick(-1), AlternateA(false), AlternateB(false), PulseTime(0.0f), TintSprites(false), TypeGiven(false),
      RolloverGiven(false), ClickGiven(false), ShapeGiven(false), OnButtonClickScriptId(-1), HoldTime(0.0f),
      RepeatTime(0.0f), UserValue(0)
{
    TypeCode = GTC_Button;
    Visible = true;
    // Sets the flags that the initializer list leaves out.
    ClearStateFlags();
}

CButton::~CButton()
{
    // ReleaseEntries is expected to have emptied the list by now. The ids are still freed below,
    // but the sprites they name are not touched here.
    if (SpriteIds.ElementNum() > 0) {
        LogMessage(L"Error! CButton Sprites.ElementNum() %d > 0", (int)SpriteIds.ElementNum());
    }
    EmptySpriteLists();
}

void CButton::ClearStateFlags()
{
    Clicked = Pressed = ReleasedOver = false;
    Focused = FocusedLastFrame = false;
    Hovered = HoveredLastFrame = RolloverStarted = false;
    RightReleasedOver = Armed = SwatchColorChanged = false;
}

// Frees the stored ids and outline points only. TextCount and SpriteCount keep their values, which
// is why ResetForLoad zeroes them itself.
void CButton::EmptySpriteLists()
{
    SpriteIds.DeleteAllPointers();
    Shape.DeleteAllPointers();
}

int32_t CButton::ReleaseEntries()
{
    EmptySpriteLists();
    return 0;
}

// Brings a button back to its starting values so that a second Load does not add to the first.
// OnButtonClickScriptId is not touched; CleanScripts is what releases it.
void CButton::ResetForLoad()
{
    ButtonType = 0;
    EmptySpriteLists();
    TextCount = SpriteCount = 0;
    ClearStateFlags();
    Disabled = Selected = ScriptDisabled = Highlighted = false;
    SwatchColor = AppliedSwatchColor = qeFloat4(1, 1, 1, 1);
    SfxRollOver = SfxClick = -1;
    AlternateA = AlternateB = false;
    PulseTime = 0.0f;
    TintSprites = false;
    TypeGiven = RolloverGiven = ClickGiven = ShapeGiven = false;
    HoldTime = RepeatTime = 0.0f;
    UserValue = 0;
    // A button that takes styles instead of a block starts shown, unsized and without a hint.
    Size = qeFloat2(0.0f, 0.0f);
    HintKey[0] = 0;
    HintSort = HintVal = 0;
    Visible = true;
}

// Out-of-range entries give -1 instead of reading past the list, so the type code can ask for
// fixed entries such as 18 or 27 on a button that has fewer.
int32_t CButton::EntrySprite(int32_t i) const
{
    if (i < 0 || (uint32_t)i >= SpriteIds.ElementNum()) {
        return -1;
    }
    return *SpriteIds[(uint32_t)i];
}

int32_t CButton::GetSpriteId(int32_t i, int32_t n) const
{
    if (n == 0) {
        return 0;
    }
    // An index at or past n falls back to the first entry: with n = 3, i = 5 gives entry 0 and not
    // -1.
    return EntrySprite(i < n ? i : 0);
}

static int32_t ReadSoundKey(QE_TokenReader& reader, const wChar* keyword)
{
    wChar key[FILEIO_TOKEN_CAPACITY];
    if (!reader.ReadString(key, FILEIO_TOKEN_CAPACITY)) {
        return -1;
    }
    // The word asks for silence, so no error is logged. The caller sets its Given marker either
    // way, which tells a silent button from one whose block has no such key.
    if (wcscmp(key, L"NoSound") == 0) {
        return -1;
    }
    const int32_t id = GetSoundByKeyName(key, false);
    if (id < 0) {
        LogMessage(wcscmp(keyword, L"Click:") == 0 ? L"Error! CButton::Load EQDL2B_Sound SfxClick <%s>"
                                                   : L"Error! CButton::Load EQDL2B_Sound SfxRollOver <%s>",
                   keyword);
    }
    return id;
}

/*
=================
CButton::Load

The caller has read "Button:" and the token after it. A "Shape:" of n points is closed
by repeating its first point; a count of 0 (or less) keeps no outline.
=================
*/
int32_t CButton::Load(QE_TokenReader& reader, const qeFloat2& offset)
{
    ResetForLoad();
    int32_t error = 0;
    while (!reader.Is(L"}")) {
        // LoadKey does not tell whether it took the token, so the button's own keys are tested
        // afterwards in any case. This works because the two sets of keywords do not overlap.
        LoadKey(reader, offset);
        if (reader.Is(L"Type:")) {
            reader.ReadInt(&ButtonType);
            TypeGiven = true;
        } else if (reader.Is(L"Text:")) {
            reader.Next();
            const int32_t index = CreateSprite();
            CSprite* sprite = GetSprite(index);
            sprite->Init();
            sprite->Kind = SpriteKindText;
            sprite->Visible = true;
            TextDescription d;
            InitTextDescription(&d);
            if (LoadTextVariable(&d, reader) == 1) {
                LogMessage(L"Error! CButton::Load ctvb.LoadTextVariable <%s>", KeyName);
                error = 1;
            }
            // The sprite is looked up again by index, so the code does not depend on its address
            // staying the same while LoadTextVariable runs.
            sprite = GetSprite(index);
            // Uses Position as read so far, so "Position:" has to stand before "Text:" in the
            // block for the text to be placed by it.
            sprite->Trans = d.Offset + Position;
            sprite->Offset = d.Offset;
            const qeFloat2 at = d.Offset + Position;
            sprite->TextEntry = AddText(at.x, at.y, d.Width, (float)d.LineSpacing, d.Text, d.KeyName, d.Color,
                                        d.Alignment, d.FontId, 0, 1.0f);
            SetTextShadows(sprite->TextEntry, d.ShadowCount, d.Snap);
            CheckTextMarkup(d.Text);
            SpriteIds.AddValue(index);
            TextCount++;
        } else if (reader.Is(L"Shape:")) {
            int32_t n = 0;
            reader.ReadInt(&n);
            Shape.DeleteAllPointers();
            for (int32_t i = 0; i < n; i++) {
                qeFloat2 point(0.0f, 0.0f);
                if (!reader.ReadFloats(&point.x, 2)) {
                    // A list shorter than its count keeps the points read up to here.
                    break;
                }
                Shape.AddValue(point);
            }
            if (Shape.ElementNum() > 0) {
                // The repeated point does not disturb IsPointInShape: the extra edge between the
                // two equal points has no height and so flips nothing.
                Shape.AddValue(*Shape[0]);
            }
            // Set for a count of 0 as well, so a block can state that it has no outline.
            ShapeGiven = true;
        } else if (reader.Is(L"Sprite:")) {
            const int32_t index = CreateSprite();
            GetSprite(index)->Init();
            CSprite::Load(GetSprite(index), reader);
            SpriteIds.AddValue(index);
            SpriteCount++;
        } else if (reader.Is(L"Sound:")) {
            reader.Next();                     // the opening brace
            // The inner loop stops on the sound block's own "}". The Next at the end of the outer
            // loop steps over it, otherwise that brace would end the whole button.
            while (reader.Next() && !reader.Is(L"}")) {
                if (reader.Is(L"Rollover:")) {
                    SfxRollOver = ReadSoundKey(reader, L"Rollover:");
                    RolloverGiven = true;
                } else if (reader.Is(L"Click:")) {
                    SfxClick = ReadSoundKey(reader, L"Click:");
                    ClickGiven = true;
                }
            }
        }
        if (!reader.Next()) {
            LogMessage(L"Error! control block <%s> not closed at the end of <%s>", KeyName, reader.Path());
            break;
        }
    }
    TintSprites = GivenKeys[GGK_Color];
    // Position is added after the loop, so it may stand anywhere in the block for sprites. The
    // first SpriteCount entries are visited, which counts on sprites being listed before texts:
    // with sprites 0 to 2 and a text at 3, the text, which already includes Position, is not
    // shifted twice.
    for (int32_t i = 0; i < SpriteCount; i++) {
        if (CSprite* sprite = GetSprite(EntrySprite(i))) {
            sprite->Trans = sprite->Trans + Position;
        }
    }
    return error;
}

static void PlayButtonSound(int32_t slot)
{
    if (slot != -1) {
        PlayMusic(L"-", slot, 1.0f, 0.0f);
    }
}

void CButton::PlayClickSound() { PlayButtonSound(SfxClick); }

// Hooks through which buttons run and release their scripts. Both are tested before each call, so
// buttons also work without them.
ButtonScriptServices ButtonScriptServicesTable;

void CButton::RunClickScript()
{
    if (ButtonScriptServicesTable.Run) {
        ButtonScriptServicesTable.Run(OnButtonClickScriptId);
    }
}

// Clicks from code, without the pointer, a sound or a test of Visible or Selected. The script runs
// at once, and Clicked stays set until the next UpdateButton clears it, so that update does not
// run the script again.
bool CButton::Click()
{
    if (Disabled || ScriptDisabled) {
        return false;
    }
    Clicked = true;
    if (OnButtonClickScriptId != -1) {
        RunClickScript();
    }
    return true;
}

void CButton::CleanScripts()
{
    if (OnButtonClickScriptId != -1) {
        if (ButtonScriptServicesTable.Release && ButtonScriptServicesTable.Release(OnButtonClickScriptId) == 1) {
            LogMessage(L"Error! CButton::CleanScripts ReleaseScriptSystem(OnButtonClickScriptId)");
        }
        // The id is dropped even when the release fails or no hook is set, so a second call does
        // nothing.
        OnButtonClickScriptId = -1;
    }
}

void CButton::CleanScriptsOfPanel(CGuiPanel* panel)
{
    for (uint32_t i = 0; i < panel->Button.ElementNum(); i++) {
        panel->Button[i]->CleanScripts();
    }
}

// Looks: per entry '1' on, '0' off, '-' left alone; 'a' on and 'b' off only when the
// button has at least the type's number of texts.
struct ButtonLooks {
    const char* Look[3];                       // normal, hover, third; null: the type has none
    int         Texts;
};

// The row is ButtonType and the column is the look passed to ApplyLook; a character's place in the
// string is the entry number. For type 1 with three texts, hover "010bab" shows entries 1 and 4
// and hides 0, 2, 3 and 5.
static const ButtonLooks LOOKS[14] = {
    { { "-0-b", "-1-a", nullptr }, 2 },
    { { "100abb", "010bab", "001bba" }, 3 },
    { { "---000-b", "---111-a", nullptr }, 2 },
    { { "111000000abb", "000111000bab", "000000111bba" }, 3 },
    { { nullptr, nullptr, nullptr }, 0 },
    { { nullptr, nullptr, nullptr }, 0 },
    { { "-0", "-1", nullptr }, 0 },
    { { nullptr, nullptr, nullptr }, 0 },
    { { nullptr, nullptr, nullptr }, 0 },
    { { "---000--b", "---111--a", nullptr }, 2 },
    { { "100", "110", "101" }, 0 },
    { { "1000", "0100", nullptr }, 0 },
    { { "100100", "010010", "001001" }, 0 },
    { { "10000abb", "01000bab", "00100bba" }, 3 },
};

static void SetEntryVisible(const CButton* button, int32_t i, bool on)
{
    if (CSprite* sprite = GetSprite(button->EntrySprite(i))) {
        sprite->Visible = on;
    }
}

static void ApplyPattern(const CButton* button, const char* pattern, int texts)
{
    for (int32_t i = 0; pattern[i]; i++) {
        const char c = pattern[i];
        // With fewer texts than the row asks for, 'a' and 'b' change nothing. A type 1 button with
        // a single text at entry 3 therefore keeps it in every look.
        if (c == '1' || c == '0') {
            SetEntryVisible(button, i, c == '1');
        } else if ((c == 'a' || c == 'b') && button->TextCount >= texts) {
            SetEntryVisible(button, i, c == 'a');
        }
    }
}

void CButton::ApplyLook(int look)
{
    // Keeps the index inside the 14 rows of LOOKS.
    if (ButtonType < 0 || ButtonType > 13) {
        return;
    }
    // The alternate patterns replace all three looks, and AlternateA wins when both are set.
    if (ButtonType == 13 && (AlternateA || AlternateB)) {
        ApplyPattern(this, AlternateA ? "10010abb" : "10001abb", 3);
        return;
    }
    // The table has no third look for type 11, so it is chosen here: entry 3 when highlighted or
    // under a free pointer, otherwise entry 2.
    if (ButtonType == 11 && look == 2) {
        ApplyPattern(this, (Highlighted || (GuiMouseFree && IsMouseOver())) ? "0001" : "0010", 0);
        return;
    }
    if (ButtonType == 8 && look == 2) {
        for (int32_t i = 1; i <= 2; i++) {
            if (CSprite* sprite = GetSprite(EntrySprite(i))) {
                sprite->Visible = true;
                sprite->Transparent = i == 1 ? 0.2f : 0.5f;
                if (i == 1) {
                    sprite->Color = qeFloat3(1.0f, 0.8f, 0.6f);
                }
            }
        }
        return;
    }
    const ButtonLooks& looks = LOOKS[ButtonType];
    // A missing look leaves the entries as they are, so a disabled type 0 button keeps showing the
    // look it had last.
    if (looks.Look[look]) {
        ApplyPattern(this, looks.Look[look], looks.Texts);
    }
}

// Runs after ApplyLook in UpdateButton, so what it sets here overrides the look.
void CButton::TypeStep()
{
    if (ButtonType == 6) {
        SwatchColorChanged = false;
        // Alpha is not compared, so a change of alpha alone is not reported. SwatchColorChanged
        // lasts for one update because AppliedSwatchColor catches up below.
        if (SwatchColor.x != AppliedSwatchColor.x || SwatchColor.y != AppliedSwatchColor.y ||
            SwatchColor.z != AppliedSwatchColor.z) {
            SwatchColorChanged = true;
            for (int32_t i = 0; i <= 1; i++) {
                if (CSprite* sprite = GetSprite(EntrySprite(i))) {
                    sprite->Color = qeFloat3(SwatchColor.x, SwatchColor.y, SwatchColor.z);
                }
            }
        }
        AppliedSwatchColor = SwatchColor;
    } else if (ButtonType == 7) {
        PulseTime += QEngine->FrameDelta;
        SetEntryVisible(this, 5, false);
        if (CSprite* sprite = GetSprite(EntrySprite(1))) {
            // The absolute sine keeps the value between 0 and 1 and brings it back to 0 each time
            // PulseTime grows by pi.
            sprite->Transparent = fabsf(sinf(PulseTime));
        }
        SetEntryVisible(this, 2, Hovered);
        SetEntryVisible(this, 4, Hovered);
    } else if (ButtonType == 8 && !Disabled) {
        CSprite* first = GetSprite(EntrySprite(1));
        CSprite* second = GetSprite(EntrySprite(2));
        if (first) {
            first->Visible = Hovered;
            first->Transparent = 1.0f;
            first->Color = qeFloat3(1.0f, 1.0f, 1.0f);
        }
        if (second) {
            second->Transparent = Hovered ? 0.8f : 1.0f;
        }
    }
}

static void ShowButtonHint(const CButton* button)
{
    if (button->HintKey[0]) {
        SetHintText(button->HintKey);
    }
    if (button->HintSort != 0) {
        // The key name takes precedence over the number. The plain hint text above is set
        // independently, so both kinds can be given in one call.
        if (button->HintValKN[0]) {
            SetHintWithText(QEngine, button->HintSort, button->HintValKN);
        } else {
            SetHintWithId(QEngine, button->HintSort, button->HintVal);
        }
    }
}

/*
=================
CButton::UpdateButton

The click sound belongs to the press; a click needs press and release on the button,
and a release after the pointer left it clicks nothing.
=================
*/
int32_t CButton::UpdateButton(bool showHints)
{
    // These flags describe a single update. They are cleared before the Visible test so that a
    // hidden button does not keep reporting an old click.
    Pressed = ReleasedOver = Hovered = RolloverStarted = Clicked = RightReleasedOver = false;
    if (!Visible) {
        return 0;
    }
    const MouseCursor& mouse = Input.Cursor;
    if (mouse.moved) {
        // Moving the mouse takes the focus away, and the pointer decides from then on.
        Focused = false;
    }
    if (Armed) {
        if (Disabled) {
            Armed = false;
            HoldTime = RepeatTime = 0.0f;
        } else {
            // Armed is set further down, so counting starts with the update after the press. The
            // times also outlive the release until the next update, so they can still be read
            // together with Clicked.
            HoldTime += QEngine->GameDelta;
            RepeatTime += QEngine->GameDelta;
        }
    } else {
        HoldTime = RepeatTime = 0.0f;
    }
    const qeFloat2 pointer = mouse.renderPos;
    bool inside = IsMouseOver();
    if (inside && Shape.ElementNum() > 0) {
        // The outline is relative to the button and can only narrow the rectangle. With
        // ScreenPosition (100, 50), a pointer at (110, 60) is tested as (10, 10).
        inside = IsPointInShape(Shape, pointer - ScreenPosition);
    }
    // This has to come before GuiMouseFree is cleared below. Disabled buttons show their hints
    // too.
    if (inside && showHints && GuiMouseFree) {
        ShowButtonHint(this);
    }
    // GuiMouseFree is shared between controls: a button that takes the pointer clears it unless
    // MouseOpaque is set, so the order of updates decides which of two overlapping buttons reacts.
    Hovered = inside && GuiMouseFree;
    // A selected button still plays its sounds and reports clicks, but keyboard focus does not
    // count here. Testing Selected in both blocks keeps them from running in the same update.
    if (Selected && Hovered) {
        if (!MouseOpaque) GuiMouseFree = false;
        if (!HoveredLastFrame) {
            RolloverStarted = true;
            PlayButtonSound(SfxRollOver);
        }
        if (mouse.leftPressed) {
            Pressed = Armed = true;
            PlayButtonSound(SfxClick);
        }
        if (mouse.leftReleased) ReleasedOver = true;
        if (mouse.rightReleased) RightReleasedOver = true;
        if (mouse.leftReleased && Armed) {
            Clicked = true;
            Armed = false;
        }
    }
    if (!Disabled && !Selected && !ScriptDisabled && (Hovered || Focused)) {
        if (!MouseOpaque) GuiMouseFree = false;
        // Both flags are checked so that changing from focus to pointer on the same button does
        // not play the rollover sound again.
        if (!HoveredLastFrame && !FocusedLastFrame) {
            RolloverStarted = true;
            PlayButtonSound(SfxRollOver);
        }
        if (mouse.leftPressed) {
            Pressed = Armed = true;
            PlayButtonSound(SfxClick);
        }
        if (mouse.leftReleased) ReleasedOver = true;
        if (mouse.rightReleased) RightReleasedOver = true;
        // While the button has focus, a mouse release sets ReleasedOver but not Clicked.
        if (mouse.leftReleased && Armed && !Focused) {
            Clicked = true;
            Armed = false;
        }
    }
    // Leaving the button does not disarm it, releasing the mouse elsewhere does. If the pointer
    // comes back with the button still held, the release still clicks.
    if (!Hovered && !Focused && mouse.leftReleased && Armed) {
        Armed = false;
    }
    // A blocked or selected state takes precedence over hover, and hover over the normal look.
    ApplyLook((Disabled || Selected || ScriptDisabled) ? 2 : ((Hovered || Focused) ? 1 : 0));
    TypeStep();
    if (Clicked && OnButtonClickScriptId != -1) {
        RunClickScript();
    }
    // Stored last, because the rollover tests above need the values of the previous update.
    HoveredLastFrame = Hovered;
    FocusedLastFrame = Focused;
    return 0;
}

void CButton::ShowButton(bool show)
{
    Visible = show;
    Clicked = HoveredLastFrame = RolloverStarted = Hovered = FocusedLastFrame = Focused = false;
    HoldTime = RepeatTime = 0.0f;
    const int32_t count = (int32_t)SpriteIds.ElementNum();
    if (!show) {
        for (int32_t i = 0; i < count; i++) {
            SetEntryVisible(this, i, false);
        }
        if (ButtonType == 11) {
            // Visible is already false, so this call returns early and just clears the flags of
            // the last update.
            UpdateButton(true);
        }
        return;
    }
    // Hiding turned off every entry, and ApplyLook does not touch those marked '-'. They have to
    // be switched on here: entries 0 and 2 for type 0, and 0, 1, 2 and 6 for type 2.
    switch (ButtonType) {
    case 0: SetEntryVisible(this, 0, true); SetEntryVisible(this, 2, true); break;
    case 1: SetEntryVisible(this, 0, true); SetEntryVisible(this, 3, true); break;
    case 2:
        for (int32_t i : { 0, 1, 2, 6 }) SetEntryVisible(this, i, true);
        break;
    case 3:
        for (int32_t i : { 0, 1, 2, 9 }) SetEntryVisible(this, i, true);
        break;
    case 4:
    case 5:
        // Types 4 and 5 have no patterns in LOOKS, so their starting picture is set entirely here.
        for (int32_t i = 0; i <= 8; i++) SetEntryVisible(this, i, true);
        SetEntryVisible(this, ButtonType == 4 ? 18 : 27, true);
        break;
    case 12:
        LogMessage(L"Error! HRESULT CButton::ShowButton(bool bShow), button type<%d> not implemented", ButtonType);
        break;
    default:
        if (ButtonType > 13 || ButtonType < 0) {
            LogMessage(L"Error! HRESULT CButton::ShowButton(bool bShow), button type<%d> not implemented",
                       ButtonType);
        } else {
            // Shows everything first; for types with a pattern, the update below hides what does
            // not belong to the current look.
            for (int32_t i = 0; i < count; i++) SetEntryVisible(this, i, true);
        }
        break;
    }
    // This is a full update that reads the input. As the last-frame flags were just cleared, a
    // button appearing under a free pointer can play its rollover sound at once.
    UpdateButton(true);
}

static float SourceWidth(const CSprite* sprite)
{
    // SourceRect holds the left edge in x and the right edge in y. A missing sprite counts as
    // width 0.
    return sprite ? sprite->SourceRect.y - sprite->SourceRect.x : 0.0f;
}

/*
=================
CButton::SetButtonSize

A middle piece whose source width is 0 keeps its scale instead of being divided by.
=================
*/
int32_t CButton::SetButtonSize(const qeFloat2& size)
{
    Size = size;
    auto missing = [&](int32_t i) {
        LogMessage(L"Error,HRESULT\tCButton::SetButtonSize(qeFloat2 vSize), sprite with id<%d> does not exist in button<%s>",
                   EntrySprite(i), KeyName);
    };
    const int32_t count = (int32_t)SpriteIds.ElementNum();
    if (ButtonType == 1 || ButtonType == 13 || ButtonType == 12) {
        for (int32_t i = 0; i < count; i++) {
            CSprite* sprite = GetSprite(EntrySprite(i));
            if (!sprite) {
                missing(i);
                continue;
            }
            if (sprite->Kind == SpriteKindImage && sprite->Size.x != 0.0f && sprite->Size.y != 0.0f) {
                // The scale is measured against the sprite's own size: a width of 200 on a sprite
                // 50 wide gives 4. Sprites with a zero side are excluded above to avoid dividing
                // by zero.
                sprite->Scale = qeFloat2(size.x / sprite->Size.x, size.y / sprite->Size.y);
            } else if (sprite->Kind == SpriteKindText && ButtonType != 12) {
                SetTextWidth(sprite->TextEntry, size.x);
            } else if (sprite->Kind != SpriteKindImage) {
                LogMessage(L"Error, HRESULT CButton::SetButtonSize(qeFloat2 vSize),sprite of type<%d> not implemented in "
                           L"button of type",
                           sprite->Kind);
            }
        }
    } else if (ButtonType == 2 || ButtonType == 9) {
        const float wl = SourceWidth(GetSprite(EntrySprite(0)));
        const float wr = SourceWidth(GetSprite(EntrySprite(2)));
        // The end pieces keep their source width and the middle takes the rest. At width 200 with
        // ends of 20, wm is 160, and a middle piece 40 wide gets a scale of 4.
        const float wm = size.x - wl - wr;
        for (int32_t i = 0; i < 6 && i < count; i++) {
            CSprite* sprite = GetSprite(EntrySprite(i));
            if (!sprite) continue;
            // Entries 0 to 5 are two rows of left, middle and right pieces, both laid out alike so
            // that changing the look does not move anything.
            const int part = i % 3;
            sprite->Trans = Position + sprite->Offset + qeFloat2(part == 0 ? 0.0f : (part == 1 ? wl : wl + wm), 0.0f);
            if (part == 1 && SourceWidth(sprite) != 0.0f) {
                sprite->Scale.x = wm / SourceWidth(sprite);
            }
        }
        if (ButtonType == 2) {
            const CSprite* third = GetSprite(EntrySprite(3));
            for (int32_t i = 6; i <= 7; i++) {
                const CSprite* sprite = GetSprite(EntrySprite(i));
                if (sprite && third && sprite->Kind == SpriteKindText) {
                    // The text's distance from the left edge is repeated on the right: at width
                    // 200 and a distance of 10 the text gets 180.
                    SetTextWidth(sprite->TextEntry, size.x - 2.0f * (sprite->Trans.x - third->Trans.x));
                }
            }
        }
    } else if (ButtonType == 3) {
        for (int32_t row = 0; row < 3; row++) {
            CSprite* L = GetSprite(EntrySprite(row * 3));
            CSprite* M = GetSprite(EntrySprite(row * 3 + 1));
            CSprite* R = GetSprite(EntrySprite(row * 3 + 2));
            // A row that lacks a piece is left as it is, while the other rows are still laid out.
            if (!L || !M || !R) continue;
            // Here the ends are measured with their scale: a source width of 20 at scale 2 takes
            // up 40.
            const float wl = SourceWidth(L) * L->Scale.x;
            const float wr = SourceWidth(R) * R->Scale.x;
            const float wm = size.x - wl - wr;
            L->Trans = Position + L->Offset;
            M->Trans = Position + M->Offset + qeFloat2(wl, 0.0f);
            if (SourceWidth(M) != 0.0f) M->Scale.x = wm / SourceWidth(M);
            R->Trans = Position + R->Offset + qeFloat2(wl + wm, 0.0f);
        }
        for (int32_t i = 9; i <= 11; i++) {
            const CSprite* sprite = GetSprite(EntrySprite(i));
            if (sprite && sprite->Kind == SpriteKindText) SetTextWidth(sprite->TextEntry, size.x);
        }
    }
    return 0;
}

int32_t CButton::SetPosition(const qeFloat2& position)
{
    // The panel's origin is worked out from the old pair, so ScreenPosition has to be current.
    // From (110, 70) and Position (10, 20) it is (100, 50); moving to (30, 20) gives a
    // ScreenPosition of (130, 70).
    const qeFloat2 origin = ScreenPosition - Position;
    Position = position;
    ScreenPosition = origin + position;
    for (uint32_t i = 0; i < SpriteIds.ElementNum(); i++) {
        if (CSprite* sprite = GetSprite(*SpriteIds[i])) {
            sprite->Trans = Position + sprite->Offset;
            if (sprite->Kind == SpriteKindText) {
                SetTextPosition(sprite->TextEntry, sprite->Trans);
            }
        }
    }
    // The loop placed each piece at its plain Offset, which drops the shifts of the middle and
    // right pieces. Sizing again puts them back.
    if (ButtonType == 2 || ButtonType == 3) {
        SetButtonSize(Size);
    }
    return 0;
}

int32_t CButton::RefreshScreenPosition(const qeFloat2& panelOrigin)
{
    // The sprites need no change, since their Trans is built from Position and not from
    // ScreenPosition.
    ScreenPosition = panelOrigin + Position;
    return 0;
}

// Every text entry gets the same string, so the caption stays the same when the look changes
// between them.
int32_t CButton::SetText(const wChar* text)
{
    for (uint32_t i = 0; i < SpriteIds.ElementNum(); i++) {
        const CSprite* sprite = GetSprite(*SpriteIds[i]);
        if (sprite && sprite->Kind == SpriteKindText) {
            SetTextString(sprite->TextEntry, text);
        }
    }
    return 0;
}

// The text entries' alpha goes through the locked setter as well: the loading thread
// may draw them at the same time.
int32_t CButton::SetAlpha(float alpha)
{
    for (uint32_t i = 0; i < SpriteIds.ElementNum(); i++) {
        if (CSprite* sprite = GetSprite(*SpriteIds[i])) {
            // On a visible button of type 7 or 8, the next update sets this value again for entry
            // 1.
            sprite->Transparent = alpha;
            if (sprite->Kind == SpriteKindText) {
                SetTextAlpha(sprite->TextEntry, alpha);
            }
        }
    }
    return 0;
}

void CButton::SetSpritesColor(const qeFloat3& color)
{
    for (uint32_t i = 0; i < SpriteIds.ElementNum(); i++) {
        CSprite* sprite = GetSprite(*SpriteIds[i]);
        // Sprites that gave a colour of their own keep it, and texts are left out.
        if (sprite && sprite->Kind != SpriteKindText && !sprite->GivenKeys[SGK_Color]) {
            sprite->Color = color;
        }
    }
}

void CButton::SetColor(const qeFloat3& color)
{
    SetColor4(qeFloat4(color.x, color.y, color.z, 1.0f));
}

void CButton::SetColor4(const qeFloat4& color)
{
    if (ButtonType != 6) {
        return;
    }
    // AppliedSwatchColor is left alone on purpose of the comparison in TypeStep: a new colour
    // still differs there at the next update and raises SwatchColorChanged.
    SwatchColor = color;
    for (int32_t i = 0; i <= 1; i++) {
        if (CSprite* sprite = GetSprite(EntrySprite(i))) {
            sprite->Color = qeFloat3(color.x, color.y, color.z);
        }
    }
}

int32_t CButton::ResetState()
{
    Focused = Pressed = ReleasedOver = Hovered = HoveredLastFrame = RolloverStarted = Clicked = false;
    RightReleasedOver = FocusedLastFrame = SwatchColorChanged = Armed = false;
    // Brings the look in line with the cleared flags. Since it reads the input, Hovered can be
    // true again on return when the pointer is over the button.
    UpdateButton(true);
    return 0;
}
