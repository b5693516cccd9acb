#pragma once
// The text box: one long text wrapped to a rectangle, scrolled by whole rows with the
// mouse wheel (while the mouse is in use), the right stick (otherwise) or its vertical
// scroll bar at the right edge, over an optional nine-part frame. It takes no clicks,
// keeps no selection and shows no hint.

#include "QE_GUI_ScrollBars.h"

#include <cstdint>

class QE_TokenReader;
class CVertexBuffer;

const int TEXT_BOX_TEXT_CAPACITY = 2816;

class CTextBox : public CGuiBaseObject {
public:
    wChar            TextBuffer[TEXT_BOX_TEXT_CAPACITY];   // the text as loaded
    int32_t          TextSprite;               // a text sprite, -1 when the block gave no text
    bool             ReadOnly;                 // read from the block; nothing acts on it
    int32_t          VisibleRows;              // rows that fit the box
    int32_t          FirstRow;                 // the scroll position
    int32_t          LastRow;                  // end of the row window (exclusive)
    CScrollBar       ScrollBar;                // position = FirstRow, range 0 .. rows - VisibleRows
    bool             ScrollBarShowOnlyIfNeeded;
    CSprite3x3Holder Frame;
    bool             HasFrame;

    CTextBox();
    int32_t Load(QE_TokenReader& reader);      // the block, from its first token to its "}"
    int32_t Update();
    int32_t SetSize(const qeFloat2& size);
    int32_t SetPanelPosition(const qeFloat2& panelOrigin);
    int32_t ReleaseScrollBar();
    int32_t Release();                         // the text sprite, the frame and the scroll bar
    int32_t TextId() const;                    // the text's entry, -1 when there is none
    bool    ScrollBarShown() const;            // updated and drawn this frame
    void    Draw(CVertexBuffer* buffer) const;
};

// The right stick's repeat state, shared by every text box of the program: twice the
// seconds the stick has been held out of its dead zone, and the last step taken.
extern float   StickScrollTime;
extern int32_t StickScrollStep;
