// The foliage brush of the in-game map editor and its panel.

#include "QE_IngameEditorFoliage.h"
#include "QE_IngameEditor.h"
#include "QE_IngameEditorSlider.h"
#include "QE_IngameEditorTerrain.h"
#include "QE_IngameEditorHeightBrush.h"
#include "QE_EditorPanelFrame.h"
#include "QDL2_GameGlobal.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "Morvane_Foliage.h"
#include "Morvane_Terrain.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_OrvaneFarm.h"

#include <windows.h>
#include <cmath>
#include <cstdlib>

namespace {

// Runs the foliage brush and its two panels: lays out and fills the brush panel, paints and erases
// under the mouse, and passes the panel's buttons on to the level's foliage and terrain. Each
// frame UpdateFoliageBrushPanel moves the brush first, then takes the edits of size, density, sort
// and model list into InGameEditor.Foliage, which the next click reads. Deleting a model takes two
// steps: the pop-up's update stores the chosen button in two file-level variables, and a later
// panel update consumes it. Rows, model ids and pop-up buttons are matched by index, so their fill
// order matters.
const int32_t PANEL = EDITOR_PANEL_FOLIAGE_BRUSH;
const int32_t POPUP = EDITOR_PANEL_DELETE_LIST;
const int32_t POPUP_BUTTONS = 6;
const wChar* const MODEL_ICON = L"Data\\Textures\\Icons\\SoundEmitter.dds";

// The pop-up's choice, written by its update and acted on by the panel's in the next frame.
uint8_t DeletePopupChosen = 0;
// Index of the clicked pop-up button; it has a meaning only while DeletePopupChosen is 1.
int32_t DeletePopupChoice = 0;

// Null both for a missing and for a hidden panel, so the update functions leave on one test.
CGuiPanel* Shown(int32_t id)
{
    CGuiPanel* p = FindPanelById(id);
    return p && p->Visible ? p : nullptr;
}

bool Finite(const qeFloat3& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// An id outside the current foliage's names, or no foliage at all, gives "-". The sign is tested
// before the cast, since -1 as unsigned would be a huge index.
const wChar* ModelName(int32_t id)
{
    const qeFoliage* foliage = GetFoliage();
    if (foliage && id >= 0 && (uint32_t)id < foliage->SortNames.ElementNum()) {
        return foliage->SortNames[(uint32_t)id]->Name;
    }
    return L"-";
}

void SetBoxText(CEditBox* box, const wChar* text)
{
    box->SetText(text, false);
}

// The foliage under each production building and each farm field of the town goes, over
// the footprint centred on the object.
void ClearFoliageUnderTown()
{
    qeFoliage* foliage = GetFoliage();
    for (uint32_t i = 0; i < GameGlobal.Buildings.ElementNum(); i++) {
        const CMVOrvaneProductionBuilding* b = GameGlobal.Buildings[i];
        // Halved as floats so odd sizes stay centred: a footprint of 5 at x = 100 clears 97.5 to
        // 102.5.
        const float hw = (float)b->FootprintX / 2.0f, hd = (float)b->FootprintZ / 2.0f;
        foliage->ClearFoliageUnderObject(b->Position.x - hw, b->Position.x + hw, b->Position.z - hd, b->Position.z + hd);
    }
    for (uint32_t i = 0; i < GameGlobal.FarmFields.ElementNum(); i++) {
        const CMVOrvaneFarm* f = GameGlobal.FarmFields[i];
        const float hw = (float)f->SizeX / 2.0f, hd = (float)f->SizeZ / 2.0f;
        foliage->ClearFoliageUnderObject(f->Position.x - hw, f->Position.x + hw, f->Position.z - hd, f->Position.z + hd);
    }
}

// Road bits 1 and 2 of every sample of every chunk cleared, each chunk's flags uploaded.
void ClearRoadTileFlags()
{
    CMorvane_Terrain* terrain = GetTerrain();
    if (!terrain) {
        return;
    }
    for (int32_t row = 0; row < 8; row++) {
        for (int32_t column = 0; column < 8; column++) {
            TerrainChunk* chunk = terrain->GetTerrainChunk({ column, row }, 31);
            if (!chunk) {
                continue;
            }
            for (auto& line : chunk->TileFlags) {
                for (int32_t& word : line) {
                    // The reference writes into the chunk itself. The other bits stay: 15 becomes
                    // 9.
                    word &= ~0x6;
                }
            }
            terrain->UploadTileFlags(chunk);
        }
    }
}

// Rebuilds the foliage from its definition file. When the load fails no instances are built, but
// the town is still cleared. That clearing comes last because the file may hold foliage where a
// building or field now stands.
void ReloadFoliage()
{
    qeFoliage* foliage = GetFoliage();
    foliage->ClearFoliageChunks();
    foliage->CreateFoliageChunks();
    if (foliage->LoadFoliageFromDefinitionFileBin()) {
        foliage->BuildFoliageInstances();
    }
    ClearFoliageUnderTown();
}

} // namespace

void ApplyFoliageBrushClick(qeFoliage* foliage, const CFoliageManipulation& brush, bool erase, bool paint)
{
    if (!foliage) {
        return;
    }
    // The position goes straight into the brush calculations, so NaN or infinity is stopped here
    // for erasing and painting alike.
    if (!Finite(brush.BrushPosition)) {
        LogMessage(L"Error! Foliage brush: no point under the mouse, nothing painted");
        return;
    }
    if (erase) {
        foliage->EraseFoliageWithBrush(brush.BrushPosition, brush.Radius, brush.Density);
    }
    if (paint) {
        for (uint32_t i = 0; i < brush.Models.ElementNum(); i++) {
            const CFoliageManipulationModel* model = brush.Models[i];
            // The weight scales the density per model: density 0.5 with weight 0.5 paints that
            // model at 0.25. A model listed twice is painted twice.
            foliage->PaintFoliageWithBrush(brush.BrushPosition, brush.Radius, brush.Density * model->Weight, brush.Sort,
                                           model->ModelId);
        }
    }
}

// One frame of the brush: follow the mouse, act on a click, then take the wheel. As the wheel
// comes last, a new radius or density counts from the next click on.
void CFoliageManipulation::UpdateBrushPosition()
{
    qeFloat3 point;
    TerrainChunk* chunk = nullptr;
    bool hit = false;
    PickTerrainPoint(&point, &chunk, &hit);    // the mesh hit, else the ground-plane point
    // Without a usable point the brush keeps its last position.
    if (Finite(point)) {
        BrushPosition = point;
    }
    if (Input.Cursor.leftPressed) {
        // The point is tested again because BrushPosition may still hold an older, finite
        // position; without this a click into the sky would paint there.
        if (Finite(point)) {
            ApplyFoliageBrushClick(GetFoliage(), *this, IsKeyDown(VK_LMENU), IsKeyDown(VK_LCONTROL));
        } else {
            LogMessage(L"Error! Foliage brush: the mouse ray meets no ground, nothing painted");
        }
    }
    // Density takes the place of the strength here, so the wheel keeps it within 0.05 to 1 and the
    // radius within 2 to 128.
    AdjustBrushByWheel(IsKeyDown(VK_LSHIFT), IsKeyDown(VK_RSHIFT), Input.Cursor.wheelDown != 0, Input.Cursor.wheelUp != 0,
                       &Radius, &Density);
}

void InitFoliageBrushPanel()
{
    CGuiPanel* p = FindPanelById(PANEL);
    if (!p) {
        return;
    }
    CComboBox* sort = p->GetComboBox(L"COM_BRUSH_SORT");
    FillBrushSortCombo(sort);
    CListBox* list = p->GetListBox(L"LSB_BRUSH_MODELS");
    // The list's height shifts everything below it. With a height of 90 the row for adding a model
    // sits at 203, the actions caption at 221, the first button at 239 and the frame is 423 high.
    const float l = list->Size.y;
    p->GetEditBox(L"EDB_CAPTION_BRUSH")->SetPosition(qeFloat2(3, 23));
    p->GetEditBox(L"EDB_CAPTION_BRUSH_SORT")->SetPosition(qeFloat2(3, 41));
    sort->SetPosition(qeFloat2(82, 41));
    p->GetEditBox(L"EDB_CAPTION_BRUSH_SIZE")->SetPosition(qeFloat2(3, 59));
    p->GetEditBox(L"EDB_BRUSH_SIZE")->SetPosition(qeFloat2(82, 59));
    p->GetButton(L"BTN_BRUSH_SIZE")->SetPosition(qeFloat2(256, 59));
    p->GetEditBox(L"EDB_CAPTION_BRUSH_DENSITY")->SetPosition(qeFloat2(3, 77));
    p->GetEditBox(L"EDB_BRUSH_DENSITY")->SetPosition(qeFloat2(82, 77));
    p->GetButton(L"BTN_BRUSH_DENSITY")->SetPosition(qeFloat2(256, 77));
    p->GetEditBox(L"EDB_CAPTION_MODELS")->SetPosition(qeFloat2(3, 95));
    list->SetPosition(qeFloat2(3, 113));
    p->GetButton(L"BTN_ADD_MODEL_TO_LIST")->SetPosition(qeFloat2(3, l + 113));
    p->GetComboBox(L"COM_ADD_MODEL_TO_LIST")->SetPosition(qeFloat2(21, l + 113));
    p->GetEditBox(L"EDB_ADD_MODEL_TO_LIST")->SetPosition(qeFloat2(173, l + 113));
    p->GetEditBox(L"EDB_CAPTION_ACTIONS")->SetPosition(qeFloat2(3, l + 131));
    // The order here is the order on screen, one button every 18 units.
    const wChar* const actions[5] = { L"BTN_SAVE_FOLIAGE", L"BTN_CLEAR_FOLIAGE", L"BTN_OPTIMIZE", L"BTN_LOAD_FOLIAGE",
                                      L"BTN_CLEAR_ROAD" };
    for (int32_t i = 0; i < 5; i++) {
        p->GetButton(actions[i])->SetPosition(qeFloat2(3, l + 149 + 18.0f * (float)i));
    }
    LayoutEditorPanelFrame(p, (float)FOLIAGE_BRUSH_PANEL_WIDTH, l + (float)FOLIAGE_BRUSH_PANEL_EXTRA_HEIGHT);
}

void ShowFoliageBrushPanel()
{
    ShowPanel(PANEL);
    CFoliageManipulation& brush = InGameEditor.Foliage;
    brush.Enabled = 1;
    CGuiPanel* p = FindPanelById(PANEL);
    if (!p) {
        return;
    }
    SetBoxText(p->GetEditBox(L"EDB_BRUSH_SIZE"), FormatFloatPlain(brush.Radius).c_str());
    SetBoxText(p->GetEditBox(L"EDB_BRUSH_DENSITY"), FormatFloatPlain(brush.Density).c_str());
    CComboBox* models = p->GetComboBox(L"COM_ADD_MODEL_TO_LIST");
    models->Clear();
    if (const qeFoliage* foliage = GetFoliage()) {
        // Rows are added in the order of SortNames without gaps, because the row index is later
        // stored as the ModelId.
        for (uint32_t i = 0; i < foliage->SortNames.ElementNum(); i++) {
            models->AddRow(foliage->SortNames[i]->Name);
        }
    }
    // Nothing is preselected; the add button does nothing until a row is chosen.
    models->ListBox.SelectedIndex = -1;
    models->EditBox.SetText(L"", false);
    SetBoxText(p->GetEditBox(L"EDB_ADD_MODEL_TO_LIST"), L"1.0");
    FillBrushModelList();
}

// Row i shows brush.Models[i], and the delete step relies on that match, so the list must be
// refilled after every change to the models.
void FillBrushModelList()
{
    CGuiPanel* p = FindPanelById(PANEL);
    if (!p) {
        return;
    }
    CListBox* list = p->GetListBox(L"LSB_BRUSH_MODELS");
    list->Clear();
    // The disk is asked once per fill rather than once per row; without the file the cells get
    // texture -1.
    const bool icon = GetFileAttributesW(MODEL_ICON) != INVALID_FILE_ATTRIBUTES;
    const CFoliageManipulation& brush = InGameEditor.Foliage;
    for (uint32_t i = 0; i < brush.Models.ElementNum(); i++) {
        ListRow* row = NewListRow();
        ListCell* picture = AddListCell(row);
        picture->TextureId = icon ? LoadTexture(MODEL_ICON, 0, 0) : -1;
        picture->SourceRect[0] = 0;
        picture->SourceRect[1] = 128;
        picture->SourceRect[2] = 0;
        picture->SourceRect[3] = 128;
        picture->Scale[0] = picture->Scale[1] = 0.25f;
        ListCell* name = AddListCell(row);
        FormatString(name->Text, LIST_CELL_TEXT_CAPACITY, L"%s", ModelName(brush.Models[i]->ModelId));
        name->TextFlag = 0;
        row->UserValue = 0;
        list->AppendRow(row);
    }
}

void UpdateFoliageBrushPanel()
{
    CGuiPanel* p = Shown(PANEL);
    if (!p) {
        return;
    }
    CFoliageManipulation& brush = InGameEditor.Foliage;
    // Runs before the size and density rows, so these already work on the values the wheel left
    // this frame.
    brush.UpdateBrushPosition();
    UpdateBrushSizeRow(p, &brush.Radius);
    UpdateBrushDensityRow(p, &brush.Density);
    CComboBox* sort = p->GetComboBox(L"COM_BRUSH_SORT");
    if (sort->SelectionChanged) {
        brush.Sort = sort->ListBox.SelectedIndex;
    }
    if (p->GetButton(L"BTN_ADD_MODEL_TO_LIST")->Clicked) {
        CComboBox* models = p->GetComboBox(L"COM_ADD_MODEL_TO_LIST");
        if (models->ListBox.RowCount > 0 && models->ListBox.SelectedIndex >= 0) {
            CFoliageManipulationModel* model = brush.Models.AddNew();
            model->ModelId = models->ListBox.SelectedIndex;
            // Text that does not start with a number parses as 0, which gives the model a density
            // of 0 when painting.
            model->Weight = (float)wcstod(p->GetEditBox(L"EDB_ADD_MODEL_TO_LIST")->EditText, nullptr);
            FillBrushModelList();
        }
    }
    qeFoliage* foliage = GetFoliage();
    if (p->GetButton(L"BTN_SAVE_FOLIAGE")->Clicked) {
        wChar path[MAX_PATH];
        FoliageDefinitionFilePath(path, MAX_PATH);
        foliage->SaveFoliageToDefinitionFileBin(path);
    }
    // Empties the foliage in memory; this branch does not touch the definition file, so loading
    // can bring the saved foliage back.
    if (p->GetButton(L"BTN_CLEAR_FOLIAGE")->Clicked) {
        foliage->ClearFoliageChunks();
        foliage->CreateFoliageChunks();
        foliage->Total = 0;
    }
    if (p->GetButton(L"BTN_OPTIMIZE")->Clicked) {
        foliage->OptimizeFoliage();
    }
    if (p->GetButton(L"BTN_LOAD_FOLIAGE")->Clicked) {
        ReloadFoliage();
    }
    if (p->GetButton(L"BTN_CLEAR_ROAD")->Clicked) {
        ClearRoadTileFlags();
    }
    if (DeletePopupChosen) {
        // Cleared at once so that one choice deletes one model and not another in every following
        // frame.
        DeletePopupChosen = 0;
        if (DeletePopupChoice == 0) {
            // The row is the one selected now, not the one selected when the pop-up opened. With
            // no selection the index is -1, and the message is logged instead of a deletion.
            const int32_t i = p->GetListBox(L"LSB_BRUSH_MODELS")->SelectedIndex;
            if (i >= 0 && (uint32_t)i < brush.Models.ElementNum()) {
                // The later models move up one place and keep their order, which is also the
                // painting order: A, B, C without index 1 is A, C.
                brush.Models.DeleteElementOrder((uint32_t)i);
            } else {
                LogMessage(L"Error!!! CContainer DeleteElementOrder element:%d, MaxElement:%d, type: <%s>", i,
                           (int32_t)brush.Models.ElementNum(), L"CFoliageManipulationModel");
            }
            FillBrushModelList();
        }
    }
    // Comes after the pending choice has been handled, so a new pop-up starts with no old choice
    // waiting.
    if (p->GetListBox(L"LSB_BRUSH_MODELS")->RightClicked) {
        ShowDeletePopup();
    }
}

void ShowDeletePopup()
{
    ShowPanel(POPUP);
    CGuiPanel* p = FindPanelById(POPUP);
    if (!p) {
        return;
    }
    const qeFloat2 mouse = GetGuiMousePosition();
    p->Position = qeFloat2(mouse.x + 16.0f, mouse.y + 16.0f);
    // The controls are placed again from the panel's new position; the pop-up opens at a different
    // spot each time.
    p->UpdateControlPositions(p->Position);
    // All buttons are hidden first, so none left visible from an earlier use can be clicked; then
    // the one needed is shown.
    for (int32_t i = 0; i < POPUP_BUTTONS; i++) {
        p->GetButton(i)->ShowButton(false);
    }
    // Index 0 must stay the delete button, as UpdateFoliageBrushPanel tests the choice against 0.
    p->GetButton(0)->SetText(L"Delete");
    p->GetButton(0)->ShowButton(true);
}

void UpdateDeletePopup()
{
    CGuiPanel* p = Shown(POPUP);
    if (!p) {
        return;
    }
    // Reached only while the pop-up shows. A click hides it, so the next call returns above this
    // line and the choice survives until the brush panel takes it.
    DeletePopupChosen = 0;
    for (int32_t i = 0; i < POPUP_BUTTONS; i++) {
        if (p->GetButton(i)->Clicked) {
            HidePanel(POPUP);
            DeletePopupChoice = i;
            DeletePopupChosen = 1;
            return;
        }
    }
    // The buttons were tested first, so this press hit none of them. Outside the frame it closes
    // the pop-up without a choice; a point exactly on the border counts as outside.
    if (Input.Cursor.leftPressed) {
        const qeFloat2 m = GetGuiMousePosition();
        const bool inside = m.x > p->Position.x && m.y > p->Position.y && m.x < p->Position.x + p->Size.x &&
                            m.y < p->Position.y + p->Size.y;
        if (!inside) {
            HidePanel(POPUP);
        }
    }
}
