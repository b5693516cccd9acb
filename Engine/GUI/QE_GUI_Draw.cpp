// Panel drawing: each drawn panel's controls become one batch of quads in the order of
// its draw list, split into draw runs by the run rule of the vertex buffer.

#include "QE_GUI_Draw.h"
#include "QE_GUI_KeptBackground.h"
#include "QE_GUI_Panel.h"
#include "QE_Sprite.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_RenderDevice.h"
#include "QE_TextureList.h"
#include "QE_GUI_Font.h"
#include "QE_GUI_Text.h"
#include "QE_GUI_TextLayout.h"

#include <mutex>
#include "QE_VertexBuffer.h"

#include <cmath>
#include <vector>

// Turns visible panels into vertex batches and hands them to the render pass. BuildGuiPanels
// refills the VertexBuffer of each drawn panel through GuiPanelDraw, which walks the panel's draw
// list and sends the sprites of its controls to DrawSprite; that sets the state of the current run
// and then adds geometry. DrawGuiPanels reads those buffers afterwards in the order of
// PanelDrawOrder, so the build has to come first: the leading panel is found by its index count.
// Both halves share the test below, which a null or hidden panel fails, as does one that follows
// the HUD or cutscene override while that is on.
bool IsGuiPanelDrawn(const CGuiPanel* panel)
{
    if (!panel || !panel->Visible) {
        return false;
    }
    // An override needs both the panel's own flag and the engine-wide switch, so a panel without
    // the flag stays up while the HUD is hidden. QEngine is read only for a panel that carries a
    // flag, and it must exist by then.
    if (panel->AffectedByHUDoverride && QEngine->HudHidden) {
        return false;
    }
    if (panel->AffectedByCSFoverride && QEngine->CutsceneHidesGui) {
        return false;
    }
    return true;
}

void BuildGuiPanels()
{
    // Table order is enough here, since each panel fills a buffer of its own; the stacking of
    // panels is decided later by PanelDrawOrder. A panel that is skipped keeps the batch of the
    // last time it was built, and the same test in the draw pass keeps that old batch off the
    // screen.
    for (uint32_t i = 0; i < PanelTable.ElementNum(); i++) {
        CGuiPanel* panel = PanelTable[i];
        if (IsGuiPanelDrawn(panel)) {
            GuiPanelDraw(panel);
        }
    }
}

CGuiPanel* GetLeadingGuiPanel()
{
    for (uint32_t i = 0; i < PanelDrawOrder.ElementNum(); i++) {
        CGuiPanel* panel = GetPanelById(*PanelDrawOrder[i]);
        // IsGuiPanelDrawn rejects null first, so an id in the draw order that has no panel is
        // skipped before its VertexBuffer is touched.
        if (IsGuiPanelDrawn(panel) && panel->VertexBuffer.IndexCount > 0) {
            return panel;
        }
    }
    return nullptr;
}

// The leading panel and the ones drawn after it make the pass that may be kept
// (RenderGuiPass); a panel listed twice leads once. Panels before the leading one have
// no geometry and draw nothing.
void DrawGuiPanels()
{
    static std::vector<CGuiPanel*> drawn;      // the main thread's, its storage reused
    drawn.clear();
    CGuiPanel* leading = GetLeadingGuiPanel();
    // Without a leading panel the loop does not run at all, and RenderGuiPass below is called with
    // a count of 0.
    for (uint32_t i = 0; leading && i < PanelDrawOrder.ElementNum(); i++) {
        CGuiPanel* panel = GetPanelById(*PanelDrawOrder[i]);
        // While the list is empty only the leading panel is taken; after that every drawn panel
        // is, even one whose batch is empty. With A empty, B filled and C empty, in that order,
        // the list becomes B, C.
        if (drawn.empty() ? panel == leading : IsGuiPanelDrawn(panel)) {
            drawn.push_back(panel);
        }
    }
    RenderGuiPass(drawn.data(), drawn.size());
}


static void SetWholeScreenClip(CVertexBuffer* buffer)
{
    // Used to end a clip: a scissor rectangle stays in force for whatever is added later, until
    // another one is set.
    buffer->SetScissorRect(0, 0, QEngine->BackBufferWidth, QEngine->BackBufferHeight);
}

// A clip rectangle control: its pixel rectangle moved by the panel position in pixels.
static void SetClipRect(CVertexBuffer* buffer, const CGuiPanel* panel, const CClipRect* clip)
{
    // The position is cut to whole pixels before scaling and cut again after it: 10.7 at a scale
    // of 1.5 becomes 10 and then 15, not 16. Only this offset is scaled here; the clip's own
    // rectangle is used as stored.
    int32_t x = (int32_t)panel->Position.x;
    int32_t y = (int32_t)panel->Position.y;
    if (QEngine->GuiScaling) {
        x = (int32_t)((float)x * QEngine->GuiScaleX);
        y = (int32_t)((float)y * QEngine->GuiScaleY);
    }
    buffer->SetScissorRect(clip->Rect[0] + x, clip->Rect[1] + y, clip->Rect[2] + x, clip->Rect[3] + y);
}

static void DrawButtonSprites(CVertexBuffer* buffer, const CButton* button)
{
    // The button's own Visible flag is not looked at; callers test the control that holds the
    // button where that matters. Sprites hidden one by one drop out in DrawSprite.
    for (uint32_t i = 0; i < button->SpriteIds.ElementNum(); i++) {
        DrawSprite(buffer, *button->SpriteIds[i]);
    }
}

static void DrawSpriteSlots(CVertexBuffer* buffer, const int32_t* sprites, int count)
{
    for (int i = 0; i < count; i++) {
        // A slot of -1 means that the piece was never made. Passing it on would make DrawSprite
        // log an error for it every frame.
        if (sprites[i] >= 0) {
            DrawSprite(buffer, sprites[i]);
        }
    }
}

static void DrawLabel(CVertexBuffer* buffer, const CGuiPanel* panel, const CLabel* label)
{
    if (label->TextSprite < 0) {
        return;
    }
    if (label->ScissorMode > 0) {
        // The clip is the label's rectangle moved by the panel: a label at (10, 20) sized (200,
        // 30) on a panel at (100, 50) clips to 110, 70, 310, 100.
        const qeFloat2 from = label->Position + panel->Position;
        const qeFloat2 to = from + label->Size;
        buffer->SetScissorRect((int32_t)from.x, (int32_t)from.y, (int32_t)to.x, (int32_t)to.y);
    }
    DrawSprite(buffer, label->TextSprite);
    // Without this the controls after the label would be cut to its box. It sets the whole screen
    // rather than the earlier clip, so a clip rectangle listed before a scrolled label ends here.
    if (label->ScissorMode > 0) {
        SetWholeScreenClip(buffer);
    }
}

/*
=================
DrawControl

The sprites each draw-list kind hands to DrawSprite, in order. Kinds whose own sprites
are not read yet (their blocks keep only the common keywords) contribute the sprites
they do hold.
=================
*/
static void DrawControl(CVertexBuffer* buffer, CGuiPanel* panel, const DrawListEntry& entry)
{
    // The index counts within the panel's container of that kind, not within the draw list. It is
    // not checked here, so the draw list must name only controls that exist.
    const uint32_t i = (uint32_t)entry.Index;
    switch (entry.Kind) {
    case DLK_ClipRect:
        // This entry adds no geometry; it changes the scissor for the entries that follow, so its
        // place in the draw list decides which controls it clips.
        SetClipRect(buffer, panel, panel->ClipRect[i]);
        return;
    case DLK_SmoothScrollListBox:
        DrawSmoothScrollListBox(buffer, panel, panel->SmoothScrollListBox[i]);
        return;
    case DLK_SpriteHolder: {
        const CSpriteHolder* holder = panel->SpriteHolder[i];
        if (!holder->Visible) {
            return;
        }
        for (int32_t s = 0; s < holder->SpriteCount; s++) {
            const CSprite* sprite = GetSprite(holder->Sprites[s]);
            // Sprites with the background blur effect are kept out of the panel's batch. Because
            // the sprite is looked up here first, a bad index in a holder is passed over silently
            // instead of being logged by DrawSprite.
            if (sprite && !sprite->IsEffectBit(SpriteEffectBlurBackground)) {
                DrawSprite(buffer, holder->Sprites[s]);
            }
        }
        return;
    }
    case DLK_SpriteList: {
        const CSpriteList* list = panel->SpriteList[i];
        if (list->Visible) {
            for (uint32_t s = 0; s < list->Entries.ElementNum(); s++) {
                DrawSprite(buffer, *list->Entries[s]);
            }
        }
        return;
    }
    case DLK_SpriteLine: {
        const CSpriteLine* line = panel->SpriteLine[i];
        if (line->Visible && line->Sprite >= 0) {
            DrawSprite(buffer, line->Sprite);
        }
        return;
    }
    case DLK_Sprite3x3Holder:
        if (panel->Sprite3x3Holder[i]->Visible) {
            // All nine slots are offered, not just SpriteCount of them; the unmade ones are
            // filtered out by their negative index.
            DrawSpriteSlots(buffer, panel->Sprite3x3Holder[i]->Sprites, 9);
        }
        return;
    case DLK_Sprite3x1Holder:
        if (panel->Sprite3x1Holder[i]->Visible) {
            DrawSpriteSlots(buffer, panel->Sprite3x1Holder[i]->Sprites, 3);
        }
        return;
    case DLK_Button:
        if (panel->Button[i]->Visible) {
            DrawButtonSprites(buffer, panel->Button[i]);
        }
        return;
    case DLK_Label:
        if (panel->Label[i]->Visible) {
            DrawLabel(buffer, panel, panel->Label[i]);
        }
        return;
    case DLK_CheckBox:
        if (panel->CheckBox[i]->Visible) {
            DrawButtonSprites(buffer, &panel->CheckBox[i]->Button);   // the box under its mark
            for (uint32_t s = 0; s < panel->CheckBox[i]->Sprites.ElementNum(); s++) {
                DrawSprite(buffer, *panel->CheckBox[i]->Sprites[s]);
            }
        }
        return;
    case DLK_RadioButton:
        if (panel->RadioButton[i]->Visible) {
            DrawButtonSprites(buffer, &panel->RadioButton[i]->Button);
            for (uint32_t s = 0; s < panel->RadioButton[i]->Sprites.ElementNum(); s++) {
                DrawSprite(buffer, *panel->RadioButton[i]->Sprites[s]);
            }
        }
        return;
    case DLK_ScrollBar: {
        // The arrows, the bar's own sprites, the track frame, and the thumb over the track.
        const CScrollBar* bar = panel->ScrollBar[i];
        if (bar->Visible) {
            for (uint32_t b = 0; b < bar->Buttons.ElementNum() && b < 2; b++) {
                DrawButtonSprites(buffer, bar->Buttons[b]);
            }
            for (uint32_t s = 0; s < bar->Sprites.ElementNum(); s++) {
                DrawSprite(buffer, *bar->Sprites[s]);
            }
            if (bar->FrameSet && bar->Frame.Visible) {
                DrawSpriteSlots(buffer, bar->Frame.Sprites, 9);
            }
            // Buttons 0 and 1 went in at the start as the arrows; the rest go in last so that they
            // lie over the track frame. A bar with two buttons or fewer adds nothing here.
            for (uint32_t b = 2; b < bar->Buttons.ElementNum(); b++) {
                DrawButtonSprites(buffer, bar->Buttons[b]);
            }
        }
        return;
    }
    case DLK_Slider: {
        // Only the thumb is drawn; further buttons have no role.
        const CSlider* slider = panel->Slider[i];
        if (slider->Visible) {
            // The order differs from the scroll bar's: the frame goes in first, so the slider's
            // own sprites lie over it and the thumb over both.
            if (slider->FrameSet && slider->Frame.Visible) {
                DrawSpriteSlots(buffer, slider->Frame.Sprites, 9);
            }
            for (uint32_t s = 0; s < slider->Sprites.ElementNum(); s++) {
                DrawSprite(buffer, *slider->Sprites[s]);
            }
            if (slider->Buttons.ElementNum() > 0) {
                DrawButtonSprites(buffer, slider->Buttons[0]);
            }
        }
        return;
    }
    case DLK_DynamicRangeScrollBar: {
        const CDynamicRangeScrollBar* bar = panel->DynamicRangeScrollBar[i];
        if (bar->Visible) {
            // Layered like the slider, frame, sprites, buttons, but here every button is drawn and
            // not just the first.
            if (bar->FrameSet && bar->Frame.Visible) {
                DrawSpriteSlots(buffer, bar->Frame.Sprites, 9);
            }
            for (uint32_t s = 0; s < bar->Sprites.ElementNum(); s++) {
                DrawSprite(buffer, *bar->Sprites[s]);
            }
            for (uint32_t b = 0; b < bar->Buttons.ElementNum(); b++) {
                DrawButtonSprites(buffer, bar->Buttons[b]);
            }
        }
        return;
    }
    case DLK_ToolBar: {
        const CToolBar* bar = panel->ToolBar[i];
        if (!bar->Visible) {
            return;
        }
        for (uint32_t s = 0; s < bar->Sprites.ElementNum(); s++) {
            DrawSprite(buffer, *bar->Sprites[s]);
        }
        DrawSpriteSlots(buffer, bar->Frame.Sprites, 3);
        // For these buttons only the visibility of their sprites counts, while the radio buttons
        // and check boxes below are skipped whole by their own Visible flag.
        for (int32_t b = 0; b < bar->ToolButtonCount; b++) {
            DrawButtonSprites(buffer, &bar->ToolButtons[b]);
        }
        for (int32_t r = 0; r < bar->ToolRadioCount; r++) {
            const CRadioButton& radio = bar->ToolRadioButtons[r];
            if (!radio.Visible) continue;
            DrawButtonSprites(buffer, &radio.Button);
            for (uint32_t s = 0; s < radio.Sprites.ElementNum(); s++) DrawSprite(buffer, *radio.Sprites[s]);
        }
        for (int32_t c = 0; c < bar->ToolCheckBoxCount; c++) {
            const CCheckBox& box = bar->ToolCheckBoxes[c];
            if (!box.Visible) continue;
            DrawButtonSprites(buffer, &box.Button);
            for (uint32_t s = 0; s < box.Sprites.ElementNum(); s++) DrawSprite(buffer, *box.Sprites[s]);
        }
        return;
    }
    case DLK_EditBox: {
        const CEditBox* box = panel->EditBox[i];
        if (box->Visible) {
            for (uint32_t s = 0; s < box->Sprites.ElementNum(); s++) {
                DrawSprite(buffer, *box->Sprites[s]);
            }
        }
        return;
    }
    case DLK_ProgressBar: {
        const CProgressBar* bar = panel->ProgressBar[i];
        if (bar->Visible) {
            for (uint32_t s = 0; s < bar->Sprites.ElementNum(); s++) {
                DrawSprite(buffer, *bar->Sprites[s]);
            }
        }
        return;
    }
    case DLK_TextBox:
        // Visibility is not tested here, unlike for most kinds; the text box gets the buffer
        // either way.
        panel->TextBox[i]->Draw(buffer);
        return;
    case DLK_ListBox:
        if (panel->ListBox[i]->Visible) {
            DrawListBox(buffer, panel->ListBox[i]);
        }
        return;
    case DLK_ComboBox: {
        const CComboBox* combo = panel->ComboBox[i];
        if (combo->Visible) {
            // Only the closed part of the combo box is added here. Its list waits for the end of
            // GuiPanelDraw, as controls later in the draw list would otherwise cover it.
            DrawButtonSprites(buffer, &combo->Button);
            for (uint32_t s = 0; s < combo->EditBox.Sprites.ElementNum(); s++) {
                DrawSprite(buffer, *combo->EditBox.Sprites[s]);
            }
        }
        return;
    }
    default:
        return;
    }
}

/*
=================
GuiPanelDraw

Rebuilt from scratch every frame the panel is drawn. Without a device (tools, tests
that only look at the batch) the batch is built but no Direct3D buffer is made.
=================
*/
void GuiPanelDraw(CGuiPanel* panel)
{
    CVertexBuffer* buffer = &panel->VertexBuffer;
    buffer->Reset();
    for (uint32_t i = 0; i < panel->GuiObjectElementDrawList.ElementNum(); i++) {
        const DrawListEntry* entry = panel->GuiObjectElementDrawList[i];
        DrawControl(buffer, panel, *entry);
    }
    // Open drop-down lists come last, above every other control of the panel.
    for (uint32_t i = 0; i < panel->ComboBox.ElementNum(); i++) {
        CComboBox* combo = panel->ComboBox[i];
        // The combo box itself must be visible too, or hiding it while its list is open would
        // leave the list on screen.
        if (combo->Visible && combo->Open && combo->ListBox.Visible) {
            DrawListBox(buffer, &combo->ListBox);
        }
    }
    RenderDevice* device = GetRenderDevice();
    if (device && device->Device) {
        buffer->FinishVertexBuffer();
    }
}

// The run state of a sprite other than its texture: blend, flags, points, glow, sampler.
static void SetRunStateFromSprite(CVertexBuffer* buffer, const CSprite* sprite)
{
    // Every value is written for every sprite, zeros included, so that nothing set for the
    // previous sprite carries over into this one's run. The texture is left to the caller.
    buffer->SetBlendMode(sprite->BlendMod);
    buffer->SetRunInt1((int32_t)sprite->EffectFlags);
    // The point is stored relative to the sprite and moves with it: (5, 5) on a sprite placed at
    // (100, 40) is sent as (105, 45). The z and w parts go through unchanged.
    buffer->SetRunVector1(sprite->AlphaPoint.x + sprite->Trans.x, sprite->AlphaPoint.y + sprite->Trans.y,
                          sprite->AlphaPoint.z, sprite->AlphaPoint.w);
    // The same vector carries different things by mode: an intensity alone in its third part, or a
    // point moved by the sprite's position like the one above. Other modes clear it.
    switch (sprite->GlowMode) {
    case SpriteGlowIntensity:
        buffer->SetRunVector2(0.0f, 0.0f, sprite->GlowIntensity, 0.0f);
        break;
    case SpriteGlowPoint:
        buffer->SetRunVector2(sprite->GlowPoint.x + sprite->Trans.x, sprite->GlowPoint.y + sprite->Trans.y,
                              sprite->GlowPoint.z, sprite->GlowPoint.w);
        break;
    default:
        buffer->SetRunVector2(0.0f, 0.0f, 0.0f, 0.0f);
        break;
    }
    buffer->SetRunVector3(sprite->GlowColor.x, sprite->GlowColor.y, sprite->GlowColor.z, sprite->GlowColor.w);
    buffer->SetRunScalars(0.0f, 0.0f);
    buffer->SetRunVector6(0.0f, 0.0f, 0.0f, 0.0f);
    buffer->SetRunFlag(0);
    const float zero[4] = { 0.0f, 0.0f, 0.0f, 0.0f };
    const float reserved[4] = { 1.0f, 1.0f, 0.0f, 0.0f };
    buffer->SetRunVectors45(zero, reserved, sprite->SamplerState);
}

static void SetVertex(VertexXYZRGBAUV* vertex, const qeFloat2& at, float u, float v, const qeFloat4& color)
{
    vertex->Position[0] = at.x;
    vertex->Position[1] = at.y;
    // Depth is the same for every vertex, so it cannot separate overlapping sprites; the order in
    // which the quads are added has to.
    vertex->Position[2] = 0.0f;
    vertex->Color[0] = color.x;
    vertex->Color[1] = color.y;
    vertex->Color[2] = color.z;
    vertex->Color[3] = color.w;
    vertex->TexCoord0[0] = u;
    vertex->TexCoord0[1] = v;
}

// Texture coordinates of a source rectangle; a texture whose size is not known (not
// loaded, or missing) shows whole, rather than be divided by zero.
static void SourceToUV(const CSprite* sprite, float* uLeft, float* uRight, float* vTop, float* vBottom)
{
    const qeFloat2 size = sprite->TextureId >= 0 ? GetTextureSize(sprite->TextureId) : qeFloat2(0.0f, 0.0f);
    // The rectangle is stored as left, right, top, bottom, so x and y are both horizontal. With
    // (64, 128, 0, 32) on a 256 by 64 texture, u runs from 0.25 to 0.5 and v from 0 to 0.5.
    const qeFloat4& r = sprite->SourceRect;
    if (size.x <= 0.0f || size.y <= 0.0f) {
        *uLeft = 0.0f, *uRight = 1.0f, *vTop = 0.0f, *vBottom = 1.0f;
        return;
    }
    *uLeft = r.x / size.x;
    *uRight = r.y / size.x;
    *vTop = r.z / size.y;
    *vBottom = r.w / size.y;
}

static void QuadColors(const CSprite* sprite, qeFloat4 colors[4])
{
    for (int i = 0; i < 4; i++) {
        // Here each corner has its own colour, in the order of the quad's vertices: top left, top
        // right, bottom left, bottom right. Transparent multiplies the corner's alpha, so fading
        // the sprite still works: 0.5 times 0.5 gives 0.25. In the other case Transparent is
        // itself the alpha, so 1 is opaque.
        if (sprite->Sort == 8) {
            colors[i] = sprite->CornerColors[i];
            colors[i].w *= sprite->Transparent;
        } else {
            colors[i] = qeFloat4(sprite->Color.x, sprite->Color.y, sprite->Color.z, sprite->Transparent);
        }
    }
}

static void AddLineQuad(CVertexBuffer* buffer, const CSprite* sprite)
{
    float uLeft, uRight, vTop, vBottom;
    SourceToUV(sprite, &uLeft, &uRight, &vTop, &vBottom);
    // The line becomes a quad by stepping half its width to both sides along the normal. From (0,
    // 0) to (10, 0) with a width of 4, the normal is (0, 1) and the corners are (0, 2), (0, -2),
    // (10, 2) and (10, -2). The width comes from Size.x and Scale.x; the length comes from the two
    // end points alone.
    const qeFloat2 d = NormalizeFloat2(sprite->Trans2 - sprite->Trans);
    const qeFloat2 n(-d.y, d.x);
    const float    half = sprite->Size.x * sprite->Scale.x * 0.5f;
    const qeFloat2 o(n.x * half, n.y * half);
    qeFloat4 colors[4];
    QuadColors(sprite, colors);
    VertexXYZRGBAUV quad[4];
    // The texture's u runs across the line and its v along it, from Trans to Trans2.
    SetVertex(&quad[0], sprite->Trans + o, uLeft, vTop, colors[0]);
    SetVertex(&quad[1], sprite->Trans - o, uRight, vTop, colors[1]);
    SetVertex(&quad[2], sprite->Trans2 + o, uLeft, vBottom, colors[2]);
    SetVertex(&quad[3], sprite->Trans2 - o, uRight, vBottom, colors[3]);
    buffer->AddQuadXYZRGBAUV(quad);
}

static void AddImageQuad(CVertexBuffer* buffer, const CSprite* sprite)
{
    const qeFloat4& r = sprite->SourceRect;
    float uLeft = 0.0f, uRight = 1.0f, vTop = 0.0f, vBottom = 1.0f;
    // A source rectangle without width is not turned into coordinates; the quad built from it
    // below has no width either.
    if (r.x != r.y) {
        SourceToUV(sprite, &uLeft, &uRight, &vTop, &vBottom);
        // Only the v coordinates trade places, so the picture turns upside down while the corners
        // and their colours stay where they are.
        if (sprite->FlippedY) {
            const float swap = vTop;
            vTop = vBottom;
            vBottom = swap;
        }
    }
    // The size on screen is the source rectangle times Scale; Size plays no part. A rectangle 32
    // wide and 16 high with a scale of (2, 1) covers 64 by 16.
    const float W = r.y - r.x;
    const float H = r.w - r.z;
    qeFloat2 corners[4] = { qeFloat2(0.0f, 0.0f), qeFloat2(W, 0.0f), qeFloat2(0.0f, H), qeFloat2(W, H) };
    const float cosine = cosf(sprite->Rotation);
    const float sine = sinf(sprite->Rotation);
    for (qeFloat2& p : corners) {
        qeFloat2 scaled(p.x * sprite->Scale.x, p.y * sprite->Scale.y);
        // Scaling comes first, then rotation, then Trans, so Center is measured in scaled units
        // from the sprite's top left corner. With Center (10, 10) and a quarter turn, corner (0,
        // 0) moves to (20, 0): positive angles turn clockwise, as y grows downwards.
        if (sprite->Rotation != 0.0f) {
            const qeFloat2 local = scaled - sprite->Center;
            scaled = sprite->Center + qeFloat2(local.x * cosine - local.y * sine, local.x * sine + local.y * cosine);
        }
        p = scaled + sprite->Trans;
    }
    qeFloat4 colors[4];
    QuadColors(sprite, colors);
    VertexXYZRGBAUV quad[4];
    SetVertex(&quad[0], corners[0], uLeft, vTop, colors[0]);
    SetVertex(&quad[1], corners[1], uRight, vTop, colors[1]);
    SetVertex(&quad[2], corners[2], uLeft, vBottom, colors[2]);
    SetVertex(&quad[3], corners[3], uRight, vBottom, colors[3]);
    buffer->AddQuadXYZRGBAUV(quad);
}

static void DrawTextEntry(CVertexBuffer* buffer, int32_t textId)
{
    // The lock is held until the rows are drawn, because the entry and its text are read up to the
    // end. A std::mutex cannot be taken twice by one thread, so nothing called from here may lock
    // it again.
    std::lock_guard<std::mutex> lock(GuiTextTableMutex);
    GuiTextEntry* entry = GetTextEntry(textId);
    // An entry that has been given back can still be named by a text sprite; it draws nothing and
    // is not reported.
    if (!entry || !entry->InUse) {
        return;
    }
    GuiFont* font = GetFont(entry->FontId);
    if (!font) {
        font = GetFont(0);                     // an entry whose font is gone draws with font 0
    }
    DrawTextRows(font, buffer, entry->Position.x, entry->Position.y, entry->Width, entry->LineSpacing, entry->Text,
                 entry->Color, entry->Alignment, entry->FirstVisibleRow, entry->LastVisibleRow, entry->Size,
                 entry->ShadowCount);
}

/*
=================
DrawSprite

Sets the current run's state from the sprite and adds its quad. An index that names no
slot of the sprite table is reported and draws nothing. Text sprites set their run
state and draw the rows of their text entry, under the text-table lock (the loading
thread draws while the main thread changes texts).
=================
*/
void DrawSprite(CVertexBuffer* buffer, int32_t spriteIndex)
{
    const CSprite* sprite = GetSprite(spriteIndex);
    if (!sprite) {
        LogMessage(L"Error! DrawSprite sprite index %d outside the sprite table (%d)", spriteIndex,
                   (int)SpriteTable.ElementNum());
        return;
    }
    if (!sprite->Visible) {
        return;
    }
    // Counts the visible sprites handed in, including text and the images without a texture that
    // are dropped below; hidden ones do not count.
    QEngine->SpriteDrawCounter++;
    if (sprite->Kind == SpriteKindText) {
        SetRunStateFromSprite(buffer, sprite);
        DrawTextEntry(buffer, sprite->TextEntry);
        return;
    }
    // An image needs a texture, but a line is drawn without one, in its plain colours and with the
    // whole texture range from SourceToUV.
    if (sprite->Kind != SpriteKindLine && sprite->TextureId < 0) {
        return;
    }
    // Texture and state have to be set before the quad is added, since geometry belongs to the run
    // that is current at that moment.
    buffer->SetTextureId(sprite->TextureId);
    SetRunStateFromSprite(buffer, sprite);
    if (sprite->Kind == SpriteKindLine) {
        AddLineQuad(buffer, sprite);
    } else {
        AddImageQuad(buffer, sprite);
    }
}
