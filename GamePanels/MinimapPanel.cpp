#include "MinimapPanel.h"
#include "Dunmarrow3GameCamera.h"
#include "Dunmarrow3GamePanels.h"
#include "Morvane_PlayerTools.h"
#include "Morvane_World.h"
#include "QE_Camera.h"
#include "QE_EngineGlobal.h"
#include "QE_Frustum.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_Panel.h"
#include "QE_Ids.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_RenderTargetTexture.h"
#include "QE_Sprite.h"
#include "QE_TextList.h"

#include <cmath>

MinimapPanelState MinimapPanel;

namespace {

const int32_t TITLE_UNITS = 64;
const qeFloat2 FRAME_SIZE(284.0f, 262.0f);
const qeFloat2 PANEL_SIZE(296.0f, 306.0f);
const wChar* const OUTLINE_LINES[4] = { L"Line1", L"Line2", L"Line3", L"Line4" };

CGuiPanel* MapPanel()
{
    return PanelTable.ElementNum() > (uint32_t)MINIMAP_PANEL ? GetPanelById(MINIMAP_PANEL) : nullptr;
}

// The render target that "SPR_MAP_RT" shows; null when its sprite names none.
RenderTargetTexture* StampTargetOf(CGuiPanel* panel)
{
    const CSprite* sprite = GetSprite(panel->GetSpriteHolder(L"SPR_MAP_RT")->MainSprite);
    if (!sprite || sprite->TextureId < TEXTURE_ID_RENDER_TARGET) {
        return nullptr;
    }
    return GetRenderTargetTextureSt(sprite->TextureId - TEXTURE_ID_RENDER_TARGET);
}

bool IsNumber(const qeFloat2& p) { return !std::isnan(p.x) && !std::isnan(p.y); }

// The pointer in GUI units, relative to the panel.
qeFloat2 PointerOnPanel(const CGuiPanel* panel)
{
    qeFloat2 mouse = Input.Cursor.renderPos;
    if (QEngine->GuiScaling) {
        mouse.x /= QEngine->GuiScaleX;
        mouse.y /= QEngine->GuiScaleY;
    }
    return qeFloat2(mouse.x - panel->Position.x, mouse.y - panel->Position.y);
}

bool SamePosition(const qeFloat3& a, const qeFloat3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

} // namespace

qeFloat2 MinimapPoint(float x, float z)
{
    return qeFloat2(MINIMAP_CENTRE_X + x / MINIMAP_UNITS_PER_PIXEL, MINIMAP_CENTRE_Y - z / MINIMAP_UNITS_PER_PIXEL);
}

bool MinimapOutline(const qeFloat3& eye, const qeMatrix& view, const qeMatrix& projection, float width, float height,
                    qeFloat2 points[4])
{
    const D3D11_VIEWPORT viewport = { 0.0f, 0.0f, width, height, 0.0f, 1.0f };
    const qeFloat2 corners[4] = { qeFloat2(0.0f, 0.0f), qeFloat2(width, 0.0f), qeFloat2(width, height),
                                  qeFloat2(0.0f, height) };
    bool numbers = true;
    for (int i = 0; i < 4; i++) {
        const qeFloat3 ray = NormalizeFloat3(GetPickRayDirection(corners[i].x, corners[i].y, viewport, projection, view));
        const qeFloat3 ground = GroundPointOfRay(eye, eye + ray * MINIMAP_RAY_LENGTH);
        points[i] = MinimapPoint(ground.x, ground.z);
        numbers = numbers && IsNumber(points[i]);
    }
    return numbers;
}

bool MinimapPressTarget(const qeFloat2& panelPoint, float* x, float* z)
{
    const float dx = panelPoint.x - MINIMAP_CENTRE_X;
    const float dy = panelPoint.y - MINIMAP_PRESS_CENTRE_Y;
    if (dx < -MINIMAP_PRESS_REACH || dx > MINIMAP_PRESS_REACH || dy < -MINIMAP_PRESS_REACH || dy > MINIMAP_PRESS_REACH) {
        return false;
    }
    *x = MINIMAP_UNITS_PER_PIXEL * dx;
    *z = MINIMAP_PRESS_Z_OFFSET - MINIMAP_UNITS_PER_PIXEL * dy;
    return true;
}

/*
================
InitMinimapPanel

The stamp target is published for the creators of buildings, fields and pens; a target
whose record has no references is logged by the look-up and used all the same.
================
*/
void InitMinimapPanel()
{
    CGuiPanel* panel = MapPanel();
    if (!panel) {
        return;
    }
    wChar title[TITLE_UNITS] = L"";
    GetTextFromTextListByKeyName(title, TITLE_UNITS, L"CAP_Minimap");
    panel->GetLabel(L"LAB_TITLE")->SetText(title);
    panel->GetSprite3x3Holder(L"SP3_BACKGROUND")->SetSize(FRAME_SIZE);
    PlacePanelInsideScreen(panel, PANEL_SIZE);
    MinimapStampTarget = StampTargetOf(panel);
    const CSprite* brush = GetSprite(panel->GetSpriteHolder(L"SPR_BRUSH")->MainSprite);
    MinimapBrushId = brush ? brush->TextureId : -1;
}

/*
================
SetMapOnGameMinimapPanel

A level without a picture keeps the last picture and stamps. The stamps start empty, so
that the buildings loaded afterwards stamp a clean image.
================
*/
void SetMapOnGameMinimapPanel()
{
    if (!TerrainNames.MiniMap[0]) {
        LogMessage(L"Error! SetMapOnGameMinimapPanel minimap path not exist in level file!");
        return;
    }
    CGuiPanel* panel = MapPanel();
    if (!panel) {
        return;
    }
    if (CSprite* picture = GetSprite(panel->GetSpriteHolder(L"SPR_MINIMAP")->MainSprite)) {
        picture->SetTexture(TerrainNames.MiniMap, 0, false);
    }
    const float empty[4] = { 0.0f, 0.0f, 0.0f, 0.0f };
    ClearRenderTargetTexture(StampTargetOf(panel), empty);
}

/*
================
UpdateMinimapViewOutline

A corner whose ray runs parallel to the ground is not a number; the outline is then not
drawn at all rather than drawn to points that are not numbers.
================
*/
void UpdateMinimapViewOutline()
{
    CGuiPanel* panel = MapPanel();
    const CCamera& camera = QEngine->Camera;
    MinimapPanel.LastCameraPosition = camera.Position;
    if (!panel) {
        return;
    }
    qeFloat2* p = MinimapPanel.Corners;
    MinimapPanel.OutlineShown = MinimapOutline(camera.Position, camera.View, camera.Projection,
                                               (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight, p);
    for (int i = 0; i < 4; i++) {
        CSpriteLine* line = panel->GetSpriteLine(OUTLINE_LINES[i]);
        if (MinimapPanel.OutlineShown) {
            line->SetLine(p[i], p[(i + 1) % 4]);
        }
        line->SetVisible(MinimapPanel.OutlineShown);
    }
}

void ShowMinimapPanel()
{
    ShowPanel(MINIMAP_PANEL);
    BringPanelToFront(MINIMAP_PANEL);
    UpdateMinimapViewOutline();
}

void UpdateMinimapPanel()
{
    CGuiPanel* panel = MapPanel();
    if (!panel || !panel->Visible) {
        return;
    }
    if (panel->GetButton(L"BTN_CLOSE")->Clicked) {
        HidePanel(MINIMAP_PANEL);              // the rest of the frame still runs
    }
    if (!SamePosition(QEngine->Camera.Position, MinimapPanel.LastCameraPosition)) {
        UpdateMinimapViewOutline();
    }
    if (!panel->GetSpriteHolder(L"SPR_MINIMAP")->Pressed) {
        return;
    }
    float x = 0.0f, z = 0.0f;
    if (MinimapPressTarget(PointerOnPanel(panel), &x, &z)) {
        SetCameraTarget(&QEngine->Camera, x, z);
    }
}
