#pragma once
// A panel filled in code with items stacked top to bottom: text lines (labels) and images
// (sprite holders), both made at run time in the panel (the "DynamicLabClone" and
// "DynamicSpriteHolderClone" controls). The items come from pools that grow when a fill
// needs more of a kind than any fill before; a reset only hides them, so a steady fill
// makes nothing new. The release takes the made controls out of the panel again.
//
// Layout: the first item's top-left corner lies at the two margins (x, y); every item has
// the four paddings around it (top, right, bottom, left) and the item gap below it. The
// filled area ends at the widest item plus its side paddings, and below the last item
// plus its bottom padding, each with its margin again.

#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

class CGuiPanel;
class CLabel;
class CSpriteHolder;

const int DYNAMIC_ITEM_TEXT_CAPACITY = 256;

// The defaults of the items added next.
struct DynamicItemDefaults {
    int32_t  Kind = 1;                         // the font of a text line
    float    LineHeight = 25.0f;               // the least height of a text line
    float    LineSpacing = 25.0f;              // the height of each row of a text line
    float    Alpha = 1.0f;
    float    ItemGap = 5.0f;                   // below every item
    qeFloat4 Color = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
    qeFloat2 ItemSize = qeFloat2(50.0f, 50.0f);   // the size of an image given none
    wChar    Text[DYNAMIC_ITEM_TEXT_CAPACITY] = L"_";   // the texture of an image given none
};

class CDynamicPanelBuilder {
public:
    CGuiPanel*          Panel;                 // not owned
    qeFloat2            Margins;               // x, y
    qeFloat4            Paddings;              // top, right, bottom, left
    DynamicItemDefaults Defaults;
    CContainer<int32_t> TextItems;             // indexes in the panel's Label list
    CContainer<int32_t> ImageItems;            // indexes in the panel's SpriteHolder list
    int32_t             TextItemsUsed;
    int32_t             ImageItemsUsed;
    float               Cursor;                // y where the next item's top padding starts
    float               Widest;                // the widest item shown since the reset
    float               LastGap;               // the gap below the last item

    CDynamicPanelBuilder(CGuiPanel* panel, float marginX, float marginY, float paddingTop, float paddingRight,
                         float paddingBottom, float paddingLeft);
    ~CDynamicPanelBuilder();
    CDynamicPanelBuilder(const CDynamicPanelBuilder&) = delete;
    CDynamicPanelBuilder& operator=(const CDynamicPanelBuilder&) = delete;

    void     SetDefaults(const DynamicItemDefaults& defaults);
    // Hides every made item; the next item goes to the top again.
    void     Reset();
    // A text line in the defaults' font, colour and alpha; null adds nothing.
    void     AddTextItem(const wChar* text);
    // An image: the texture (null or empty: the defaults' text), its source rectangle
    // (left, right, top, bottom in texture pixels) drawn at the size (0 x 0: the defaults'
    // item size).
    void     AddImageItem(const wChar* texture, const qeFloat4& sourceRect, const qeFloat2& size);
    // The size of the filled area, margins included; the margins alone when empty.
    qeFloat2 Layout() const;
    // Takes the made controls out of the panel (sprites and texture references given back)
    // and empties the lists; the builder then adds into new ones.
    void     Release();

private:
    CLabel*        TakeTextItem();
    CSpriteHolder* TakeImageItem();
    void           Advance(float height, float width);
};
