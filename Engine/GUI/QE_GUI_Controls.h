#pragma once
// The control kinds of a panel. Clip rectangles, sprite holders, sprite lines and the
// three- and nine-part frames are complete here (QE_GUI_SpriteHolders.cpp holds their
// layouts and pointer handling); the other kinds carry the state that the panel, its table and its update touch, and
// read their blocks with the common keywords only, skipping their own keywords and
// sub-blocks, so that every panel file loads and keeps its controls' names, places and
// draw order until the kinds' own behaviour is built.

#include "QE_GUI_BaseObject.h"
#include "QE_GUI_Text.h"
#include "QE_GUI_TextLayout.h"

#include <cstdint>

class QE_TokenReader;
class CGuiPanel;
class CGuiClassObject;

const int SPRITE_HOLDER_MAX_SPRITES = 13;


class CClipRect : public CGuiBaseObject {
public:
    int32_t Rect[4];                           // left, top, right, bottom relative to the panel

    CClipRect();
    int32_t Load(QE_TokenReader& reader);   // one "Scissor:" block
    int32_t SetRect(float left, float top, float right, float bottom);
    void    ScaleToScreen();                   // multiplies by the GUI scale factors while scaling is on
};

// Layout rules of three- and nine-sprite frames. P is the frame's position relative to
// the panel, size its (W, H); the source rectangles give the pieces' widths and heights.
// A piece whose source width or height is 0 keeps its scale instead of being divided by.
void ThreePartLayout(const int32_t* sprites, const qeFloat2& P, const qeFloat2& size, bool horizontal);
void NinePartLayout(const int32_t* sprites, const qeFloat2& P, const qeFloat2& size);
void NinePartStretch(const int32_t* sprites, const qeFloat2& P, const qeFloat2& size);

class CSpriteHolder : public CGuiBaseObject {
public:
    int32_t MainSprite;                        // always Sprites[0]
    int32_t Sprites[SPRITE_HOLDER_MAX_SPRITES];
    int32_t SpriteCount;                       // the first SpriteCount entries are used
    bool    Horizontal;                        // orientation of a three-sprite strip
    bool    Pressed;
    bool    Clicked;
    bool    MouseOver;
    bool    OwnColor;                          // hand Color down to sprites without one
    bool    SimulateSpriteBoxes;

    CSpriteHolder();
    int32_t Load(QE_TokenReader& reader, const qeFloat2& vPos);
    int32_t SetPosition(const qeFloat2& position);
    int32_t UpdatePosition(const qeFloat2& panelOrigin);
    int32_t LayoutSpriteBoxes();               // three- or nine-part layout while boxes are simulated
    int32_t SetSize(const qeFloat2& size);
    int32_t SetScale(const qeFloat2& scale);
    int32_t SetAlpha(float alpha);
    int32_t SetColorRGB(const qeFloat3& color);
    int32_t SetColor(const qeFloat4& color);
    int32_t SetSourceRect(const qeFloat4& rect);   // left, right, top, bottom of the main sprite
    int32_t SetVisible(bool visible);
    int32_t HandDownColor(const qeFloat3& color);
    int32_t ReleaseSprites();
    int32_t AddSprite();                       // one more initialised sprite; its index
    int32_t InitDynamicClone(const qeFloat3& color, const qeFloat4& sourceRect, const qeFloat2& scale,
                             const qeFloat2& position);   // a one-sprite white rectangle made in code
    int32_t Update();                          // pointer handling and hint requests of this frame
};

class CSpriteLine : public CGuiBaseObject {
public:
    int32_t Sprite;                            // line sprite, -1 until the block made one

    CSpriteLine();
    int32_t Load(QE_TokenReader& reader);   // one "SpriteLine:" block
    int32_t SetAlpha(float alpha);
    int32_t SetColor(const qeFloat4& color);   // rgb and alpha
    int32_t SetScale(const qeFloat2& scale);
    int32_t SetVisible(bool visible);          // the line's flag; the sprite stays visible
    int32_t Release();
    int32_t RefreshScreenPosition(const qeFloat2& panelOrigin);
    int32_t SetLine(const qeFloat2& from, const qeFloat2& to);   // both relative to the panel
};

// Nine pieces in reading order: top-left, top, top-right, left, centre, right,
// bottom-left, bottom, bottom-right.
class CSprite3x3Holder : public CGuiBaseObject {
public:
    int32_t Sprites[9];                        // -1 where none was made
    int32_t SpriteCount;
    bool    Pressed;
    bool    MouseOver;

    CSprite3x3Holder();
    int32_t Load(QE_TokenReader& reader, const qeFloat2& vPos);   // one "Sprite3x3Holder:" block
    int32_t UpdatePosition(const qeFloat2& origin);
    int32_t SetPosition(const qeFloat2& position);
    int32_t SetSize(const qeFloat2& size);
    int32_t Cover(const qeFloat2& position, const qeFloat2& size, const qeFloat2& origin);   // a control's rectangle
    int32_t SetVisible(bool visible);
    int32_t ReleaseSprites();
    int32_t Update();
};

// Two ends at their texture size and a stretched middle, across or down.
class CSprite3x1Holder : public CGuiBaseObject {
public:
    int32_t Sprites[3];                        // -1 where none was made
    int32_t SpriteCount;
    bool    Pressed;
    bool    MouseOver;
    bool    Horizontal;
    bool    OwnColor;                          // set by style inheritance
    bool    HorizontalGiven;                   // the block gave "Horizontal:"

    CSprite3x1Holder();
    int32_t Load(QE_TokenReader& reader);   // one "Sprite3x1Holder:" block
    int32_t UpdatePosition(const qeFloat2& origin);
    int32_t SetPosition(const qeFloat2& position);
    int32_t SetSize(const qeFloat2& size);
    int32_t SetAlpha(float alpha);
    int32_t HandDownColor(const qeFloat3& color);
    int32_t SetVisible(bool visible);
    int32_t ReleaseSprites();
    int32_t GetSpriteIndex(int32_t i, int32_t n) const;
    int32_t Update();
};

// A button's click script is a script of the script pool, which sits above the GUI: the
// script core fills the table at start-up (InstallScriptCoreServices). Unfilled, a click
// runs nothing and a clean forgets the id without releasing anything.
struct ButtonScriptServices {
    void    (*Run)(int32_t scriptId) = nullptr;      // the pool's script from its start, not paused
    int32_t (*Release)(int32_t scriptId) = nullptr;  // frees the pool's slot: 0 freed, 1 error
};
extern ButtonScriptServices ButtonScriptServicesTable;

class CButton : public CGuiBaseObject {
public:
    int32_t              ButtonType;           // 0..13: what each entry is and which looks show it
    CContainer<int32_t>  SpriteIds;            // the button's sprites in file order ("Sprite:" then "Text:")
    int32_t              TextCount;
    int32_t              SpriteCount;
    CContainer<qeFloat2> Shape;                // hit outline relative to ScreenPosition; empty for a rectangle
    bool    Focused;
    bool    Pressed;
    bool    ReleasedOver;
    bool    Hovered;
    bool    HoveredLastFrame;
    bool    RolloverStarted;
    bool    Clicked;
    bool    RightReleasedOver;
    bool    Armed;                             // pressed on the button and not yet released
    bool    Disabled;
    bool    Selected;
    bool    ScriptDisabled;
    bool    Highlighted;
    qeFloat4 SwatchColor;
    qeFloat4 AppliedSwatchColor;
    bool    SwatchColorChanged;
    int32_t SfxRollOver;                       // sound slots, -1 none
    int32_t SfxClick;
    bool    AlternateA;
    bool    AlternateB;
    float   PulseTime;
    bool    TintSprites;
    bool    TypeGiven, RolloverGiven, ClickGiven, ShapeGiven;
    int32_t OnButtonClickScriptId;             // -1 none
    float   HoldTime;
    float   RepeatTime;
    bool    FocusedLastFrame;
    int32_t UserValue;                         // free for the panel that owns the button

    CButton();
    ~CButton();
    void    ResetForLoad();
    int32_t Load(QE_TokenReader& reader, const qeFloat2& offset);   // 1 when a "Text:" key was not found
    int32_t UpdateButton(bool showHints);
    void    ShowButton(bool show);
    int32_t SetButtonSize(const qeFloat2& size);
    int32_t SetPosition(const qeFloat2& position);
    int32_t RefreshScreenPosition(const qeFloat2& panelOrigin);
    int32_t SetText(const wChar* text);
    int32_t SetAlpha(float alpha);
    void    SetSpritesColor(const qeFloat3& color);
    void    SetColor(const qeFloat3& color);
    void    SetColor4(const qeFloat4& color);
    int32_t ResetState();
    bool    Click();
    void    PlayClickSound();
    void    CleanScripts();
    static void CleanScriptsOfPanel(CGuiPanel* panel);
    int32_t GetSpriteId(int32_t i, int32_t n) const;
    int32_t ReleaseEntries();
    void    ClearStateFlags();                 // every per-frame and interaction flag
    void    EmptySpriteLists();                // sprite ids and shape points
    int32_t EntrySprite(int32_t i) const;      // sprite index of entry i, -1 when there is none
    // Style inheritance: what this button's block left unset, from a prototype button or a
    // class object; 0 when done, 1 (logged) for a null source.
    int32_t AppendStyleFrom(const CButton* proto);
    int32_t AppendStyleFrom(const CGuiClassObject* source);

private:
    void    ApplyLook(int look);               // 0 normal, 1 hover, 2 third
    void    TypeStep();
    void    RunClickScript();
};

class CLabel : public CGuiBaseObject {
public:
    int32_t       TextSprite;                  // -1 until a "Text:" sub-block or InitDynamic made one
    qeFloat2      BoxSize;                     // drag area and view length of the text scroll
    int32_t       Alignment;                   // of the text description: shapes the hover box
    int32_t       TextWidth;
    bool          Pressed;                     // left button went down over the label this frame
    bool          ReleasedOver;                // left button went up over the label this frame
    bool          Draggable;
    bool          Dragging;
    qeFloat2      DragAnchor;
    int32_t       ScissorMode;                 // above 0: clipped and scrolled; 1: also dragged by the mouse
    KineticScroll TextScroll;

    CLabel();
    int32_t       Load(QE_TokenReader& reader); // the rest of a "Label:" block
    // A label made in code: a text sprite, the colour, position and size.
    int32_t       InitDynamic(const qeFloat4& color, const qeFloat2& position, const qeFloat2& size);
    int32_t       Update();
    int32_t       SetPosition(const qeFloat2& position);   // relative to the panel
    int32_t       RefreshScreenPosition(const qeFloat2& panelOrigin);
    int32_t       SetText(const wChar* text);
    const wChar*  GetText() const;             // empty when the label has no text
    int32_t       GetTextWidth() const;
    int32_t       GetTextRows() const;
    int32_t       GetCenterOffset() const;
    int32_t       SetSize(const qeFloat2& size);
    int32_t       Show(bool show);
    int32_t       SetColor(const qeFloat4& color);
    void          SetColorRGB(const qeFloat3& color);
    void          SetAlpha(float alpha);
    void          SetAlign(int32_t alignment);
    int32_t       SetAlignByName(const wChar* name);
    void          SetShadowed();
    int32_t       ReleaseTextSprite();
    int32_t       BeginDrag();
    int32_t       Drag();
    int32_t       EndDrag();
    int32_t       TextId() const;              // the text entry of the text sprite, -1 none

private:
    void          MakeTextSprite(const TextDescription& description);
    void          MeasureText();               // text width, content length, scroll reset
    void          UpdateScrollInput(const qeFloat2& pointer);
};

#include "QE_GUI_CheckBox.h"

#include "QE_GUI_EditBox.h"

#include "QE_GUI_ProgressBar.h"

#include "QE_GUI_ScrollBars.h"

class CTextBox;   // QE_GUI_TextBox.h: it holds a scroll bar by value

class CSmoothScrollListBox;   // QE_GUI_SmoothList.h: it embeds a scroll bar

class CToolBar;   // QE_GUI_ToolBar.h: it holds check boxes and radio buttons by value

// The sprite list has no panel keyword; code fills its entries.
class CSpriteList : public CGuiBaseObject {
public:
    CContainer<int32_t> Entries;               // sprite indices

    CSpriteList();
    void Release();                            // gives every sprite back and empties the list
};

