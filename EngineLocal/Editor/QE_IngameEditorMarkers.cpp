// The in-game map editor's selection as the frame's drawing reads it, and its screen markers.

#include "QE_IngameEditorMarkers.h"
#include "QE_IngameEditor.h"
#include "QDL2_GameGlobal.h"
#include "QE_EngineGlobal.h"
#include "QE_Frustum.h"
#include "QE_GUI_Controls.h"

#include <cmath>

// Copies the in-game editor's selection and brush settings into one plain state for drawing code
// to read, and places marker sprites over world points. Publishing overwrites that state from the
// live editor, so an edit shows there only after the next publish. Markers take sprites in order
// from a pool they share with the world overlay, and its count has to be reset elsewhere before
// sprites come free again.
EditorSelectionState   EditorSelection;
EditorScreenMarkerList EditorScreenMarkers = { &GameGlobal.WorldOverlay.MarkerIcons, &GameGlobal.WorldOverlay.MarkerIconsUsed };

void PublishEditorSelection()
{
    EditorSelectionState& out = EditorSelection;
    if (!GameGlobal.EditorMode) {
        // Resets the whole state, not just the flags, so no pointer to a selected object stays
        // here after editor mode ends.
        out = EditorSelectionState();
        return;
    }
    const InGameEditorState& editor = InGameEditor;
    out.SelectedObject = editor.SelectedObject;
    out.SelectedSubElement = -1;
    out.SelectedPointIndex = editor.SelectedPathPoint;
    out.TerrainBrush.Shown = editor.TerrainBrushOn || editor.TexturePaintMode ? 1 : 0;
    out.TerrainBrush.Radius = editor.TerrainBrushRadius;
    out.TerrainBrush.Centre = editor.TerrainBrushPosition;
    out.FoliageBrush.Shown = editor.Foliage.Enabled;
    out.FoliageBrush.Radius = editor.Foliage.Radius;
    out.FoliageBrush.Centre = editor.Foliage.BrushPosition;
    out.ResourceBrush.Shown = editor.ScatterMode;
    out.ResourceBrush.UseSecondRadius[0] = editor.SoilBrushOn;
    out.ResourceBrush.UseSecondRadius[1] = editor.OreBrushOn;
    out.ResourceBrush.Radius[0] = editor.ScatterRadius;
    out.ResourceBrush.Radius[1] = editor.QuantityBrushRadius;
    out.ResourceBrush.Centre = editor.ResourceBrushPosition;
}

qeFloat4 EditorMarkerCell(int32_t kind)
{
    // Kind 2 gives the cell 129, 159, 1, 31. The kind indexes the table unchecked, so callers must
    // keep it within 0 to 3.
    static const float left[EDITOR_MARKER_KINDS] = { 97.0f, 65.0f, 129.0f, 193.0f };
    return qeFloat4(left[kind], left[kind] + 30.0f, 1.0f, 31.0f);
}

/*
================
AddEditorScreenMarker

The point is floored to whole pixels before the screen test, as the markers sit on the
interface's pixel grid.
================
*/
int32_t AddEditorScreenMarker(EditorScreenMarkerList* list, int32_t kind, const qeFloat3& position,
                              const qeFloat4& colour)
{
    QE_EngineGlobalClass* engine = QEngine;
    if (!list || !list->Sprites || !list->Used || !engine) {
        return -1;
    }
    const D3D11_VIEWPORT viewport = { 0.0f, 0.0f, (float)engine->BackBufferWidth, (float)engine->BackBufferHeight, 0.0f, 1.0f };
    qeMatrix identity;
    MakeIdentityMatrix(identity);
    const qeFloat2 screen = ProjectPointToScreen(position, viewport, engine->Camera.Projection, engine->Camera.View, identity);
    float x = std::floor(screen.x);
    float y = std::floor(screen.y);
    float width = (float)engine->BackBufferWidth;
    float height = (float)engine->BackBufferHeight;
    // Moves the point and the limits to interface units together. Flooring came first, so with a
    // scale of 2 pixel 1281 becomes 640.5.
    if (engine->GuiScaling) {
        x /= engine->GuiScaleX;
        y /= engine->GuiScaleY;
        width = 1920.0f;
        height = 1080.0f;
    }
    // The negated range also rejects a NaN coordinate, for which every comparison is false.
    if (!(x >= 0.0f && x <= width && y >= 0.0f && y <= height)) {
        return -1;                             // off the screen, or behind no view at all
    }
    // A reference to the shared count: the increment at the end claims the sprite, while the early
    // returns leave the count unchanged.
    int32_t& used = *list->Used;
    if (used < 0 || (uint32_t)used >= list->Sprites->ElementNum()) {
        return -1;
    }
    CSpriteHolder* sprite = (*list->Sprites)[(uint32_t)used];
    if (!sprite) {
        return -1;
    }
    sprite->SetPosition(qeFloat2(x, y));
    sprite->SetVisible(true);
    if (kind >= 0 && kind < EDITOR_MARKER_KINDS) {
        sprite->SetSourceRect(EditorMarkerCell(kind));
        sprite->SetPosition(qeFloat2(x - 15.0f, y - 15.0f));
    }
    sprite->SetColor(colour);
    return used++;
}
