#pragma once
// The list box: a vertical list of rows shown in a fixed number of row slots, with a
// scroll bar beside it and an optional nine-part frame around it. How a row looks lives
// in the three cell layouts (normal, rollover, select); a row's cells only override the
// texture, text, offset, scale and colour of the layout sprites they are drawn with.
// Game code reads the selection and the one-frame flags after the panel update, and
// fills the rows with AddRow or builds them itself (then it counts them in RowCount).

#include "QE_GUI_ListRows.h"
#include "QE_GUI_ScrollBars.h"

#include <cstdint>

class QE_TokenReader;
class CVertexBuffer;

const int LIST_BOX_TEXT_CAPACITY = 2048;

class CListBox : public CGuiBaseObject {
public:
    ListCellLayout   NormalLayout;             // rows neither selected nor under the pointer; its Size is the slot's hit box
    ListCellLayout   RolloverLayout;
    ListCellLayout   SelectLayout;
    int32_t          VisibleRows;              // row slots ("ListCellNo:")
    int32_t          RowPitch;                 // pixels between slots; 0 after loading: the normal cell height
    CContainer<ListRow> Rows;                  // owned
    int32_t          RowCount;                 // rows that selection, scrolling and hit tests know of
    int32_t          FirstVisibleRow;          // row of slot 0, the scroll bar's position
    int32_t          SourceKind;               // -1 none, 0 literal members, 1 a base-table column
    wChar            TextBuffer[LIST_BOX_TEXT_CAPACITY];
    int32_t          TextSprite;               // the box's own text, -1 none
    qeFloat4         NormalColor;              // cell texts outside the game program
    bool             ReadOnly;
    qeFloat4         SelectColor;
    CScrollBar       ScrollBar;                // position = first visible row
    bool             ScrollBarShowOnlyIfNeeded;
    CSprite3x3Holder Frame;
    bool             HasFrame;
    qeFloat2         ScrollBarOffset;
    bool             SelectionChanged;         // one-frame flags
    bool             Clicked;
    bool             RightClicked;
    bool             DoubleClicked;
    bool             RightClickedOutsideRows;
    bool             MouseOver;
    float            RepeatTimer;
    bool             NavigationEnabled;
    int32_t          SelectedIndex;
    int32_t          RolloverIndex;            // -1 none

    CListBox();
    ~CListBox();

    int32_t Load(QE_TokenReader& reader, const qeFloat2& vPos);   // from the block's first token
    int32_t Update();
    int32_t SetSize(const qeFloat2& size);
    int32_t SetPosition(const qeFloat2& position);
    int32_t SetPanelPosition(const qeFloat2& panelOrigin);
    int32_t SetSelectedIndex(int32_t index);
    int32_t SelectLastRow();
    int32_t ClampScroll();
    int32_t AddRow(const wChar* text);
    int32_t AppendRow(ListRow* row);           // the list takes ownership
    int32_t SetRowText(int32_t row, const wChar* text);
    static void CopyCellText(wChar* destination, const wChar* source);
    int32_t Clear();
    // Takes one row out (its cell textures given back); the rows after it move up, the
    // selection and the first visible row stay within the rows left. 1 for a row not there.
    int32_t RemoveRow(int32_t row);
    int32_t ResetInputState();
    int32_t ReleaseScrollBar();
    int32_t SetVisible(bool visible);
    bool    ScrollBarShown() const;            // false while hidden for want of a range
    void    ReleaseSprites();                  // layouts, own text, frame and scroll bar give their sprites back

    // The selected row's first cell, null when the row or the cell does not exist.
    const ListCell* GetFirstCell(int32_t row) const;

private:
    void    LoadOwnText(QE_TokenReader& reader);
    void    LoadCellLayouts(QE_TokenReader& reader);
    void    LoadList(QE_TokenReader& reader);
    void    StepSelection(int32_t step);
    void    UpdateStickNavigation();
    void    UpdateRowPointer();
};

// Frame, scroll bar and the visible rows, each row drawn with its layout's sprites
// overridden by its cells and restored afterwards.
void DrawListBox(CVertexBuffer* buffer, CListBox* list);
