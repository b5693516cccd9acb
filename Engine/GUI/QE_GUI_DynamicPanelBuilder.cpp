// A panel filled in code with stacked text lines and images (see the header).
#include "QE_GUI_DynamicPanelBuilder.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Text.h"
#include "QE_GUI_TextLayout.h"
#include "QE_Sprite.h"
#include "QE_String.h"

#include <mutex>

// An index the panel no longer holds (its controls were released first) is passed over.
static CLabel* LabelAt(CGuiPanel* panel, int32_t index)
{
    // The unsigned cast follows the sign test, so a negative index never turns into a huge one.
    // Callers get null for an index past the list and skip that control.
    return index >= 0 && (uint32_t)index < panel->Label.ElementNum() ? panel->Label[(uint32_t)index] : nullptr;
}

static CSpriteHolder* HolderAt(CGuiPanel* panel, int32_t index)
{
    return index >= 0 && (uint32_t)index < panel->SpriteHolder.ElementNum() ? panel->SpriteHolder[(uint32_t)index]
                                                                           : nullptr;
}

// Cursor starts at the upper margin only; the top padding is added when an item is placed, so an
// empty panel and a panel after Reset start from the same value.
CDynamicPanelBuilder::CDynamicPanelBuilder(CGuiPanel* panel, float marginX, float marginY, float paddingTop,
                                           float paddingRight, float paddingBottom, float paddingLeft)
    : Panel(panel), Margins(marginX, marginY), Paddings(paddingTop, paddingRight, paddingBottom, paddingLeft)
    , TextItems(16, 16), ImageItems(16, 16), TextItemsUsed(0), ImageItemsUsed(0), Cursor(marginY), Widest(0.0f)
    , LastGap(0.0f)
{
}

// Release works through Panel, which is not owned, so a panel that still holds made items has to
// outlive its builder.
CDynamicPanelBuilder::~CDynamicPanelBuilder()
{
    Release();
}

void CDynamicPanelBuilder::SetDefaults(const DynamicItemDefaults& defaults)
{
    Defaults = defaults;
    // The text array may arrive without a terminator, so its last place is forced to zero; at most
    // 255 characters of a default texture name count.
    Defaults.Text[DYNAMIC_ITEM_TEXT_CAPACITY - 1] = 0;
}

void CDynamicPanelBuilder::Reset()
{
    if (Panel) {
        for (uint32_t i = 0; i < TextItems.ElementNum(); i++) {
            // A control the panel has dropped leaves a stale index behind, hence the null test
            // before the label is touched.
            if (CLabel* label = LabelAt(Panel, *TextItems[i])) {
                label->Visible = false;
                ResetTextLayout(&label->TextScroll);
            }
        }
        for (uint32_t i = 0; i < ImageItems.ElementNum(); i++) {
            if (CSpriteHolder* holder = HolderAt(Panel, *ImageItems[i])) {
                holder->Visible = false;
            }
        }
    }
    // With both counts at zero the Take methods hand out the pools from their first entry again;
    // the index lists keep their length.
    TextItemsUsed = ImageItemsUsed = 0;
    Cursor = Margins.y;
    Widest = 0.0f;
    LastGap = 0.0f;
}

// A new item is drawn over the panel's own controls: made last, it comes last in the
// draw list.
CLabel* CDynamicPanelBuilder::TakeTextItem()
{
    // The pool grows by one only when every entry is in use. The caller raises TextItemsUsed after
    // filling the label, so that count also names the next free entry.
    if ((uint32_t)TextItemsUsed >= TextItems.ElementNum()) {
        const int32_t index = Panel->AddLabel(Defaults.Color, qeFloat2(0.0f, 0.0f), Defaults.ItemSize);
        TextItems.AddValue(index);
        Panel->RebuildDrawList();
    }
    return LabelAt(Panel, *TextItems[(uint32_t)TextItemsUsed]);
}

CSpriteHolder* CDynamicPanelBuilder::TakeImageItem()
{
    // Same growth rule as for text items. The white colour and unit source rectangle are
    // placeholders that AddImageItem overwrites at once.
    if ((uint32_t)ImageItemsUsed >= ImageItems.ElementNum()) {
        const int32_t index = Panel->AddSpriteHolder(qeFloat3(1.0f, 1.0f, 1.0f), qeFloat4(0.0f, 1.0f, 0.0f, 1.0f),
                                                     qeFloat2(1.0f, 1.0f), qeFloat2(0.0f, 0.0f));
        ImageItems.AddValue(index);
        Panel->RebuildDrawList();
    }
    return HolderAt(Panel, *ImageItems[(uint32_t)ImageItemsUsed]);
}

// With Cursor 10, top padding 2, height 25, bottom padding 3 and gap 5, the next item starts at
// 45. LastGap remembers the 5 so that Layout can take it off again, even if the defaults change
// afterwards.
void CDynamicPanelBuilder::Advance(float height, float width)
{
    Cursor += Paddings.x + height + Paddings.z + Defaults.ItemGap;
    LastGap = Defaults.ItemGap;
    if (width > Widest) {
        Widest = width;
    }
}

void CDynamicPanelBuilder::AddTextItem(const wChar* text)
{
    if (!Panel || !text) {
        return;
    }
    CLabel* label = TakeTextItem();
    if (!label) {
        return;
    }
    const int32_t textId = label->TextId();
    {
        // Font and row spacing go into the text entry before the text is set and measured below.
        // The lock covers just this direct table access and ends with the block.
        std::lock_guard<std::mutex> lock(GuiTextTableMutex);
        if (GuiTextEntry* entry = GetTextEntry(textId)) {
            entry->FontId = Defaults.Kind;
            entry->LineSpacing = Defaults.LineSpacing;
        }
    }
    label->SetAlignByName(L"taLeft");
    label->SetColor(Defaults.Color);
    label->SetAlpha(Defaults.Alpha);
    label->SetPosition(qeFloat2(Margins.x + Paddings.w, Cursor + Paddings.x));
    label->SetText(text);
    const float width = (float)label->GetTextWidth();
    // Three rows at a spacing of 25 give 75; a single row of spacing 10 is raised to the least
    // height, LineHeight.
    const float rows = (float)label->GetTextRows() * Defaults.LineSpacing;
    const float height = rows > Defaults.LineHeight ? rows : Defaults.LineHeight;
    label->SetSize(qeFloat2(width, height));
    label->Visible = true;
    ResetTextLayout(&label->TextScroll);
    TextItemsUsed++;
    Advance(height, width);
}

void CDynamicPanelBuilder::AddImageItem(const wChar* texture, const qeFloat4& sourceRect, const qeFloat2& size)
{
    if (!Panel) {
        return;
    }
    CSpriteHolder* holder = TakeImageItem();
    if (!holder) {
        return;
    }
    // Both sides must be positive; a size of 40 x 0 falls back to the default size as a whole, not
    // just in height.
    const qeFloat2 shown = size.x > 0.0f && size.y > 0.0f ? size : Defaults.ItemSize;
    const float w = sourceRect.y - sourceRect.x, h = sourceRect.w - sourceRect.z;
    if (CSprite* sprite = GetSprite(holder->MainSprite)) {
        sprite->Offset = qeFloat2(0.0f, 0.0f);
        sprite->Rotation = 0.0f;
        sprite->SourceRect = sourceRect;
        sprite->Size = qeFloat2(w, h);
        // The scale maps the source rectangle to the shown size: 64 texture pixels shown at 32
        // give 0.5. The floor of 0.001 prevents a division by zero for an empty rectangle.
        sprite->Scale = qeFloat2(shown.x / (w < 0.001f ? 0.001f : w), shown.y / (h < 0.001f ? 0.001f : h));
        sprite->SetTexture(texture && texture[0] ? texture : Defaults.Text, 0, false);
    }
    holder->Size = shown;
    holder->SetPosition(qeFloat2(Margins.x + Paddings.w, Cursor + Paddings.x));
    // A sprite holder takes one colour, so the separate Alpha default is multiplied into the
    // colour's own alpha.
    holder->SetColor(qeFloat4(Defaults.Color.x, Defaults.Color.y, Defaults.Color.z, Defaults.Alpha * Defaults.Color.w));
    holder->Visible = true;
    ImageItemsUsed++;
    Advance(shown.y, shown.x);
}

qeFloat2 CDynamicPanelBuilder::Layout() const
{
    // Paddings belong to items, so an empty panel counts none of them.
    if (TextItemsUsed + ImageItemsUsed == 0) {
        return qeFloat2(Margins.x * 2.0f, Margins.y * 2.0f);
    }
    // The gap below the last item is not part of the area. Continuing the example at Advance with
    // a lower margin of 10: 45 - 5 + 10 = 50.
    return qeFloat2(Margins.x + Paddings.w + Widest + Paddings.y + Margins.x, Cursor - LastGap + Margins.y);
}

/*
=================
CDynamicPanelBuilder::Release

The made controls leave the panel from the highest index down, so that every index still
names its control when its turn comes; the draw list is rebuilt at once, as it must not
keep entries of controls that are gone.
=================
*/
void CDynamicPanelBuilder::Release()
{
    if (Panel && (TextItems.ElementNum() > 0 || ImageItems.ElementNum() > 0)) {
        for (int32_t i = (int32_t)TextItems.ElementNum() - 1; i >= 0; i--) {
            const int32_t index = *TextItems[(uint32_t)i];
            if (CLabel* label = LabelAt(Panel, index)) {
                // The text sprite is given back first, while the label is still in the panel's
                // list.
                label->ReleaseTextSprite();
                Panel->Label.DeleteElementOrder((uint32_t)index);
            }
        }
        for (int32_t i = (int32_t)ImageItems.ElementNum() - 1; i >= 0; i--) {
            const int32_t index = *ImageItems[(uint32_t)i];
            if (CSpriteHolder* holder = HolderAt(Panel, index)) {
                holder->ReleaseSprites();
                Panel->SpriteHolder.DeleteElementOrder((uint32_t)index);
            }
        }
        Panel->RebuildDrawList();
    }
    // Emptying the index lists makes a second Release, such as the destructor's after an explicit
    // one, skip the panel entirely.
    TextItems.DeleteAllPointers();
    ImageItems.DeleteAllPointers();
    TextItemsUsed = ImageItemsUsed = 0;
    Cursor = Margins.y;
    Widest = 0.0f;
    LastGap = 0.0f;
}
