#pragma once
// The smooth-scroll list box: rows of cells like a list box, but scrolled by pixels. The
// scroll position is a whole row (FirstVisibleRow); the drawn offset (SmoothOffset) eases
// toward it every frame, so rows slide through the list's clip rectangle and fade at its
// top and bottom edges. Rows can be dragged and flung (RowScroll), scrolled by the wheel
// and the scroll bar's thumb, and stepped with the UI navigation actions, which wrap.

#include "QE_GUI_ListRows.h"
#include "QE_GUI_ScrollBars.h"
#include "QE_GUI_TextLayout.h"

#include <cstdint>

class CVertexBuffer;
class CGuiPanel;
class QE_TokenReader;

const int SMOOTH_LIST_TEXT_CAPACITY = 2048;

class CSmoothScrollListBox : public CGuiBaseObject {
public:
    int32_t                 SfxRollOver;       // sound slot, -1 none
    int32_t                 SfxClick;
    ListCellLayout          NormalLayout;      // its Size is also a row slot's hit rectangle
    ListCellLayout          RolloverLayout;
    ListCellLayout          SelectLayout;
    ListCellLayout          SpecialLayout;     // rows whose Special flag is set (headers)
    int32_t                 VisibleRows;       // row slots
    int32_t                 RowPitch;          // pixels between rows, at least 1 after loading
    float                   ListVerticalOffset;
    CContainer<ListRow>     Rows;              // owned; the row count is Rows.ElementNum()
    int32_t                 TopRow;            // row drawn at the top edge this frame
    int32_t                 SourceKind;        // "List:" rows: -1 none, 0 members, 1 base table
    wChar                   TextBuffer[SMOOTH_LIST_TEXT_CAPACITY];
    int32_t                 TextSprite;        // the list's own text, -1 none
    qeFloat4                NormalColor;       // stored only
    bool                    ReadOnly;          // stored only
    bool                    ScrollBarOnLeftSide;
    float                   ScrollBarSecretMargin;
    int32_t                 FirstVisibleRow;   // the scroll position once the motion settled
    int32_t                 SmoothOffset;      // drawn offset in pixels
    qeFloat4                SelectColor;       // stored only
    CScrollBar              ScrollBar;         // range in pixels; SliderPosition mirrors SmoothOffset
    bool                    ScrollBarShowOnlyIfNeeded;
    CSprite3x3Holder        Frame;
    bool                    HasFrame;
    bool                    SelectionChanged;  // per-frame flags
    bool                    Clicked;
    bool                    RightClicked;
    bool                    DoubleClicked;
    bool                    RightClickedOutsideRows;
    bool                    MouseOver;
    float                   RepeatTimer;
    bool                    NavigationEnabled;
    int32_t                 SelectedIndex;     // -1 when no row can be selected
    int32_t                 RolloverIndex;     // -1 none
    int32_t                 PreviousRolloverIndex;
    KineticScroll           RowScroll;         // drag and fling, offset in pixels

    CSmoothScrollListBox();
    ~CSmoothScrollListBox();

    int32_t Load(QE_TokenReader& reader, const qeFloat2& vPos);   // the block from its "{"
    int32_t Update();
    int32_t SetSize(const qeFloat2& size);
    int32_t SetPanelPosition(const qeFloat2& panelOrigin);
    int32_t SetSelectedIndex(int32_t index);
    int32_t AppendRow(ListRow* row);           // the list takes the row
    int32_t Clear();
    int32_t ReleaseScrollBar();
    int32_t SetVisible(bool visible);
    // Gives back every sprite the list loaded (layouts, frame, own text, scroll bar), the
    // cells' textures and the scroll bar's buttons; the panel calls it at release.
    int32_t ReleaseSprites();

    void    PlayRolloverSound();
    void    PlayClickSound();
    void    SetRolloverIndex(int32_t index);
    void    KeepSelectionVisible();
    void    ResetInputState();

    int32_t RowCount() const { return (int32_t)Rows.ElementNum(); }
    // How much of row i shows (0..1) with the scroll bar at its current position.
    float   RowVisibility(int32_t i) const;

private:
    void    ClearFrameFlags();
    void    LoadCellLayouts(QE_TokenReader& reader);
    void    LoadRows(QE_TokenReader& reader);
    void    LoadSounds(QE_TokenReader& reader);
    void    LoadOwnText(QE_TokenReader& reader);
    void    AddTextRow(const wChar* text);
    int32_t RoundToRow(int32_t pixels) const;  // nearest row of a pixel offset
    void    UpdatePointer(int32_t n, const qeFloat2& pointer);
    void    UpdateNavigation(int32_t n);
    void    UpdateEasing();
    void    UpdateRowSlots(int32_t n, const qeFloat2& pointer);
    bool    IsInsideWidened(const qeFloat2& pointer) const;
};

// Panel drawing of one list: clip, frame, scroll bar and the rows with their layouts.
void DrawSmoothScrollListBox(CVertexBuffer* buffer, const CGuiPanel* panel, CSmoothScrollListBox* list);
