// The terrain brush panel of the in-game map editor.

#include "QE_IngameEditorTerrainPanel.h"
#include "QE_EditorPanelFrame.h"
#include "QE_IngameEditor.h"
#include "QE_IngameEditorSlider.h"
#include "QDL2_GameGlobal.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "Morvane_World.h"

#include <windows.h>
#include <cstdlib>

namespace {

// Runs the terrain brush panel, whose radio buttons choose between height, smooth, level and
// texture painting. InitTerrainBrushPanel fills and places the controls, ShowTerrainBrushPanel
// opens the panel as if the height radio had been clicked, and UpdateTerrainBrushPanel turns
// changes of the controls into InGameEditor fields. Sculpting and painting are two layouts of the
// same panel, so a mode change also runs LayoutTerrainBrushHeight or LayoutTerrainBrushPaint.
// Painting must not stay armed without its panel, so DisarmPainting is called by the close button,
// CloseTerrainBrushPanel and the update of a hidden panel.
const int32_t PANEL = EDITOR_PANEL_TERRAIN_BRUSH;
const int32_t BRUSH_SHAPE_TABLE = 83;

// Shares its index with RADIO_X, so a reordered key also changes its place: the buttons stand 32
// apart, from 3 to 99.
const wChar* const RADIOS[4] = { L"CHB_HEIGHT_MAP", L"CHB_TEXTURE_PAINT", L"CHB_TERRAIN_SMOOTH", L"CHB_TERRAIN_NULL" };
const float RADIO_X[4] = { 3, 35, 67, 99 };
const float RADIO_Y = 23;

CGuiPanel* Panel()
{
    return FindPanelById(PANEL);
}

void PlaceEdit(CGuiPanel* p, const wChar* key, float x, float y)
{
    p->GetEditBox(key)->SetPosition(qeFloat2(x, y));
}

void PlaceButton(CGuiPanel* p, const wChar* key, float x, float y)
{
    p->GetButton(key)->SetPosition(qeFloat2(x, y));
}

// A caption, a box and its slider button on one row.
void PlaceValueRow(CGuiPanel* p, const wChar* caption, const wChar* box, const wChar* button, float y)
{
    PlaceEdit(p, caption, 3, y);
    PlaceEdit(p, box, 82, y);
    PlaceButton(p, button, 256, y);
}

void ShowValueRow(CGuiPanel* p, const wChar* caption, const wChar* box, const wChar* button, bool show)
{
    p->GetEditBox(caption)->SetVisible(show);
    p->GetEditBox(box)->SetVisible(show);
    p->GetButton(button)->ShowButton(show);
}

void PlaceRadios(CGuiPanel* p)
{
    for (int32_t i = 0; i < 4; i++) {
        p->GetRadioButton(RADIOS[i])->SetPosition(qeFloat2(RADIO_X[i], RADIO_Y));
    }
}

void ShowSizeAndStrength(CGuiPanel* p, bool show)
{
    ShowValueRow(p, L"EDB_CAPTION_BRUSH_SIZE", L"EDB_BRUSH_SIZE", L"BTN_BRUSH_SIZE", show);
    ShowValueRow(p, L"EDB_CAPTION_BRUSH_DENSITY", L"EDB_BRUSH_DENSITY", L"BTN_BRUSH_DENSITY", show);
}

void ShowSortRow(CGuiPanel* p, bool show)
{
    p->GetEditBox(L"EDB_CAPTION_BRUSH_SORT")->SetVisible(show);
    p->GetComboBox(L"COM_BRUSH_SORT")->SetVisible(show);
}

void ShowShapeRow(CGuiPanel* p, bool show)
{
    p->GetEditBox(L"EDB_CAPTION_BRUSH_SHAPE")->SetVisible(show);
    p->GetComboBox(L"COM_BRUSH_SHAPE")->SetVisible(show);
}

// Rows are 18 apart from the caption at 55 down. The paint layout moves the size and strength
// rows, so LayoutTerrainBrushHeight calls this again to bring them back.
void PlaceSculptRows(CGuiPanel* p)
{
    PlaceRadios(p);
    PlaceEdit(p, L"EDB_CAPTION_BRUSH", 3, 55);
    PlaceEdit(p, L"EDB_CAPTION_BRUSH_SORT", 3, 73);
    p->GetComboBox(L"COM_BRUSH_SORT")->SetPosition(qeFloat2(82, 73));
    PlaceValueRow(p, L"EDB_CAPTION_BRUSH_SIZE", L"EDB_BRUSH_SIZE", L"BTN_BRUSH_SIZE", 91);
    PlaceValueRow(p, L"EDB_CAPTION_BRUSH_DENSITY", L"EDB_BRUSH_DENSITY", L"BTN_BRUSH_DENSITY", 109);
}

void SetBoxNumber(CEditBox* box, const QE_NumberText& text)
{
    box->SetText(text.c_str(), false);
}

// Leaves TerrainBrushOn alone, which follows the opening and closing of the panel and not the
// mode.
void ClearModes()
{
    InGameEditor.TerrainLevelMode = 0;
    InGameEditor.TerrainHeightMode = 0;
    InGameEditor.TerrainSmoothMode = 0;
    InGameEditor.TexturePaintMode = 0;
}

// One of the three sculpt modes chosen: the others and painting off, the sculpt layout.
void ChooseSculptMode(CRadioButton* radio, uint8_t* mode)
{
    ClearModes();
    // A radio that reports a change while unchecked leaves the four modes at 0.
    if (radio->Checked) {
        *mode = 1;
    }
    // Needed above all when coming from painting: the texture list and the shape row must go and
    // the sort row must return.
    LayoutTerrainBrushHeight();
}

} // namespace

namespace {

void DisarmPainting()
{
    // The test keeps the log to one line for each disarming, as UpdateTerrainBrushPanel calls this
    // again and again while the panel is hidden.
    if (InGameEditor.TexturePaintMode) {
        InGameEditor.TexturePaintMode = 0;
        LogMessage(L"Terrain paint: disarmed, its panel is closed");
    }
}

} // namespace

void InitTerrainBrushPanel()
{
    CGuiPanel* p = Panel();
    if (!p) {
        return;
    }
    InGameEditor.TerrainBrushRadius = 10.0f;
    FillBrushSortCombo(p->GetComboBox(L"COM_BRUSH_SORT"));
    PlaceSculptRows(p);
    PlaceEdit(p, L"EDB_CAPTION_ACTIONS", 3, 127);
    PlaceButton(p, L"BTN_SAVE_DATA", 3, 145);
    // Placed but hidden; neither of the two layouts shows the actions caption or the save button
    // again.
    p->GetEditBox(L"EDB_CAPTION_ACTIONS")->SetVisible(false);
    p->GetButton(L"BTN_SAVE_DATA")->ShowButton(false);
    CComboBox* shape = p->GetComboBox(L"COM_BRUSH_SHAPE");
    shape->Clear();
    const int32_t rows = GetBaseRowCount(BRUSH_SHAPE_TABLE);
    for (int32_t row = 0; row < rows; row++) {
        // The table's row order becomes the combo box's order, so the index later stored in
        // TerrainBrushShape is a row of this table.
        shape->AddRow(QueryFieldString(BRUSH_SHAPE_TABLE, row, 1));
    }
    shape->SetSelectedIndex(0);
    LayoutEditorPanelFrame(p, (float)TERRAIN_BRUSH_PANEL_WIDTH, (float)TERRAIN_BRUSH_PANEL_HEIGHT);
    // The frame's close button disarms painting at its click, before the editor's next
    // frame step could paint with the panel gone.
    p->Closed = DisarmPainting;
}

void ShowTerrainBrushPanel()
{
    ShowPanel(PANEL);
    CGuiPanel* p = Panel();
    if (!p) {
        return;
    }
    // As a click on the height radio: it alone reports the change.
    CRadioButton* height = p->GetRadioButton(L"CHB_HEIGHT_MAP");
    // Clears the other radios of the height radio's group and leaves other groups as they are. A
    // Changed left on the smooth radio would be handled after the height radio's and would clear
    // the height mode again.
    for (uint32_t i = 0; i < p->RadioButton.ElementNum(); i++) {
        CRadioButton* radio = p->RadioButton[i];
        if (radio != height && radio->GroopIndex == height->GroopIndex) {
            radio->Checked = radio->Changed = radio->Clicked = false;
        }
    }
    // UpdateTerrainBrushPanel looks for Changed and then sets TerrainHeightMode through
    // ChooseSculptMode, which is why that mode can be 0 here.
    height->Checked = height->Changed = height->Clicked = true;
    InGameEditor.TerrainBrushOn = 1;
    InGameEditor.TerrainLevelMode = 0;
    InGameEditor.TerrainHeightMode = 0;
    SetBoxNumber(p->GetEditBox(L"EDB_BRUSH_SIZE"), FormatFloatPlain(InGameEditor.TerrainBrushRadius));
    SetBoxNumber(p->GetEditBox(L"EDB_BRUSH_DENSITY"), FormatFloatPlain(InGameEditor.TerrainBrushStrength));
}

void LayoutTerrainBrushHeight()
{
    CGuiPanel* p = Panel();
    if (!p) {
        return;
    }
    // What belongs to painting is hidden first, then the sculpt rows are shown. The caption and
    // the size and strength rows serve both layouts and end up visible.
    p->GetEditBox(L"EDB_CAPTION_BRUSH")->SetVisible(false);
    ShowShapeRow(p, false);
    ShowSizeAndStrength(p, false);
    p->GetListBox(L"LSB_BRUSH_TEXTURE")->SetVisible(false);
    p->GetEditBox(L"EDB_CAPTION_BRUSH")->SetVisible(true);
    ShowSortRow(p, true);
    ShowSizeAndStrength(p, true);
    PlaceSculptRows(p);
    p->UpdateControlPositions(p->Position);
}

void LayoutTerrainBrushPaint()
{
    CGuiPanel* p = Panel();
    if (!p) {
        return;
    }
    p->GetEditBox(L"EDB_CAPTION_BRUSH")->SetVisible(false);
    ShowSortRow(p, false);
    ShowSizeAndStrength(p, false);
    p->GetEditBox(L"EDB_CAPTION_BRUSH")->SetVisible(true);
    ShowShapeRow(p, true);
    ShowSizeAndStrength(p, true);
    CListBox* list = p->GetListBox(L"LSB_BRUSH_TEXTURE");
    list->SetVisible(true);
    PlaceRadios(p);
    PlaceEdit(p, L"EDB_CAPTION_BRUSH", 3, 55);
    PlaceEdit(p, L"EDB_CAPTION_BRUSH_SHAPE", 3, 73);
    p->GetComboBox(L"COM_BRUSH_SHAPE")->SetPosition(qeFloat2(82, 73));
    list->SetPosition(qeFloat2(3, 91));
    // The list starts at 91, so its height pushes the rows below it down: a height of 200 puts
    // size at 292 and strength at 310.
    const float h = list->Size.y;
    PlaceValueRow(p, L"EDB_CAPTION_BRUSH_SIZE", L"EDB_BRUSH_SIZE", L"BTN_BRUSH_SIZE", h + 92);
    PlaceValueRow(p, L"EDB_CAPTION_BRUSH_DENSITY", L"EDB_BRUSH_DENSITY", L"BTN_BRUSH_DENSITY", h + 110);
    // The rows are rebuilt only when TexturesRefill is set, so going back to painting does not
    // load the pictures again. Clearing the flag here makes one request cause one refill.
    if (TerrainNames.TexturesRefill) {
        TerrainNames.TexturesRefill = 0;
        list->Clear();
        for (uint32_t i = 0; i < TerrainNames.Textures.ElementNum(); i++) {
            // One row for each terrain texture, in the order of TerrainNames.Textures, with the
            // picture in the first cell and the name in the second. The order must hold, because
            // the selected row's index becomes TerrainPaintLayer.
            ListRow* row = NewListRow();
            ListCell* picture = AddListCell(row);
            picture->TextureId = LoadTexture(TerrainNames.Textures[i]->Name, 0, 0);
            picture->SourceRect[0] = 0;
            picture->SourceRect[1] = 128;
            picture->SourceRect[2] = 0;
            picture->SourceRect[3] = 128;
            picture->Scale[0] = picture->Scale[1] = 1.0f;   // the list's picture sprite draws 128 at 0.375
            ListCell* name = AddListCell(row);
            FormatString(name->Text, LIST_CELL_TEXT_CAPACITY, L"Texture%d", (int32_t)i);
            name->TextFlag = 0;
            list->AppendRow(row);
        }
        list->SelectedIndex = 0;
    }
    p->UpdateControlPositions(p->Position);
}

// The editor's state is reset even when the panel is not found; just the hiding depends on it.
void CloseTerrainBrushPanel()
{
    if (FindPanelById(PANEL)) {
        HidePanel(PANEL);
    }
    InGameEditor.TerrainBrushOn = 0;
    DisarmPainting();
    GameGlobal.BrushDecal.w = 0.0f;
}

void UpdateTerrainBrushPanel()
{
    CGuiPanel* p = FindPanelById(PANEL);
    if (!p || !p->Visible) {
        // Painting is armed only while its panel is open: a panel hidden by another way
        // than its close button or CloseTerrainBrushPanel is caught here.
        DisarmPainting();
        return;
    }
    InGameEditorState& editor = InGameEditor;
    UpdateBrushSizeRow(p, &editor.TerrainBrushRadius);
    UpdateBrushDensityRow(p, &editor.TerrainBrushStrength);
    CRadioButton* level = p->GetRadioButton(L"CHB_TERRAIN_NULL");
    if (level->Changed) {
        ChooseSculptMode(level, &editor.TerrainLevelMode);
    }
    CRadioButton* height = p->GetRadioButton(L"CHB_HEIGHT_MAP");
    if (height->Changed) {
        ChooseSculptMode(height, &editor.TerrainHeightMode);
    }
    CRadioButton* smooth = p->GetRadioButton(L"CHB_TERRAIN_SMOOTH");
    if (smooth->Changed) {
        ChooseSculptMode(smooth, &editor.TerrainSmoothMode);
    }
    CRadioButton* paint = p->GetRadioButton(L"CHB_TEXTURE_PAINT");
    // Checked is required as well, so a painting radio that was switched off changes nothing here;
    // the sculpt radio chosen instead ends painting through ClearModes.
    if (paint->Changed && paint->Checked) {
        editor.TerrainLevelMode = 0;
        editor.TerrainHeightMode = 0;
        editor.TerrainSmoothMode = 0;
        LayoutTerrainBrushPaint();
        editor.TexturePaintMode = 1;
    }
    CComboBox* shape = p->GetComboBox(L"COM_BRUSH_SHAPE");
    if (shape->SelectionChanged) {
        // Stored on a change of selection, whatever the mode, so the shape is kept while
        // sculpting.
        editor.TerrainBrushShape = shape->ListBox.SelectedIndex;
    }
    CListBox* textures = p->GetListBox(L"LSB_BRUSH_TEXTURE");
    if (textures->SelectionChanged) {
        // An index into the rows filled by LayoutTerrainBrushPaint, and so into
        // TerrainNames.Textures.
        editor.TerrainPaintLayer = textures->SelectedIndex;
    }
}
