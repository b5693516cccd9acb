// The material panel's layout: one column of rows 18 units apart, the rows of the current
// shader kind shown and the others hidden with their gaps closed, the panel sized to the
// screen and its scroll bar kept in step.
#include "PanelMaterialParam.h"
#include "ShadewrightState.h"
#include "QE_EditorPanelFrame.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_ScrollBars.h"
#include "QE_StaticMeshList.h"

#include <cwchar>

namespace {

// This is the distance from one row's top to the next. MaterialPanelRowsForKind repeats the 18 in
// its content height and UpdateScrolling repeats it as its wheel step, so a new pitch has to be
// changed in those places too.
const float ROW_PITCH     = 18.0f;
// The top of row 0 when nothing is scrolled. The body sprite and the scroll bar are also placed at
// 24, so the first row starts level with them.
const float FIRST_ROW_TOP = 24.0f;
const float CAPTION_X     = 3.0f;
const float VALUE_X       = 83.0f;
const float BUTTON_X      = 256.0f;
const float SHADER_BUTTON_X = 257.0f;
const float CHECK_X       = 260.0f;
const float PANEL_WIDTH   = 296.0f;

// A row: its caption box, its value control and its button or check box (null when none).
// A check box row's value is the small caption box at the button column.
struct MaterialRow {
    // All three members are control keys, and the key's prefix decides which kind of control it
    // names: COM_ a combo box, BTN_ a button, CHB_ a check box, anything else an edit box. A key
    // with the wrong prefix would be looked up among the wrong controls by PlaceControl and
    // ShowControl.
    const wChar* Caption;
    const wChar* Value;
    const wChar* Button;
};

// The table's length matters: the light map row is placed at the literal row 10, and N starts from
// 10 or 11. A row added here means changing both.
const MaterialRow FixedRows[] = {   // rows 0 to 9
    { L"EDB_CAPTION_MATERIAL", L"COM_MATERIAL", nullptr },
    { L"EDB_CAPTION_MATERIALNAME", L"EDB_MATERIALNAME", nullptr },
    { L"EDB_CAPTION_SHADER", L"EDB_SHADER", L"BTN_SHADER" },
    { L"EDB_CAPTION_RASTERIZER", L"COM_RASTERIZER", nullptr },
    { L"EDB_CAPTION_BLENDMODE", L"COM_BLENDMODE", nullptr },
    { L"EDB_CAPTION_DEPTH_TEST", L"EDB_DEPTH_TEST_CB", L"CHB_DEPTH_TEST" },
    { L"EDB_CAPTION_TEXTURE", nullptr, nullptr },
    { L"EDB_CAPTION_DIFFUSETEXTURE", L"EDB_DIFFUSETEXTURE", L"BTN_DIFFUSETEXTURE" },
    { L"EDB_CAPTION_NORMALTEXTURE", L"EDB_NORMALTEXTURE", L"BTN_NORMALTEXTURE" },
    { L"EDB_CAPTION_SPECIALTEXTURE", L"EDB_SPECIALTEXTURE", L"BTN_SPECIALTEXTURE" },
};
// This row sits at row 10, straight after the fixed rows, for kinds 1 to 6. When it is hidden, N
// is 10 instead of 11 and everything below moves up by one row.
const MaterialRow LightMapRow = { L"EDB_CAPTION_LMTEXTURE", L"EDB_LMTEXTURE", L"BTN_LMTEXTURE" };
// Rows n and n + 1, present for kinds 3 to 5 only, which is why M is then N + 2.
const MaterialRow DetailRows[] = {
    { L"EDB_CAPTION_ADD2TEXTURE", L"EDB_ADD2TEXTURE", L"BTN_ADD2TEXTURE" },
    { L"EDB_CAPTION_EXTRAPARAM", L"EDB_EXTRAPARAM", L"BTN_EXTRAPARAMSLIDE" },
};
// Rows m and m + 1, which every kind has.
const MaterialRow TileRows[] = {
    { L"EDB_CAPTION_TILE", L"EDB_TILE", nullptr },
    { L"EDB_CAPTION_OFFSET", L"EDB_OFFSET", nullptr },
};
// Row m + 2, for kinds 3 to 6. It adds the third row between M and K.
const MaterialRow TileDetailRow = { L"EDB_CAPTION_TILE2", L"EDB_TILE2", nullptr };
// The 26 entries are counted by hand elsewhere: the light map values are placed at k + 26, and J
// is K + 26 or K + 28. Adding or removing an entry needs those numbers changed with it, or the
// rows below overlap or leave a gap.
const MaterialRow MiddleRows[] = {   // k to k + 25
    { L"EDB_CAPTION_METALIC_BIAS", L"EDB_METALIC_BIAS", L"BTN_METALIC_BIAS_SLIDE" },
    { L"EDB_CAPTION_METALIC_POWER", L"EDB_METALIC_POWER", L"BTN_METALIC_POWER_SLIDE" },
    { L"EDB_CAPTION_METALIC_MULT", L"EDB_METALIC_MULT", L"BTN_METALIC_MULT_SLIDE" },
    { L"EDB_CAPTION_ROUGHNESS", L"EDB_ROUGHNESS", L"CHB_ROUGHNESS" },
    { L"EDB_CAPTION_ROUGHNESS_BIAS", L"EDB_ROUGHNESS_BIAS", L"BTN_ROUGHNESS_BIAS_SLIDE" },
    { L"EDB_CAPTION_ROUGHNESS_POWER", L"EDB_ROUGHNESS_POWER", L"BTN_ROUGHNESS_POWER_SLIDE" },
    { L"EDB_CAPTION_ROUGHNESS_MULT", L"EDB_ROUGHNESS_MULT", L"BTN_ROUGHNESS_MULT_SLIDE" },
    { L"EDB_CAPTION_CUBEMAP", L"COM_CUBEMAP", nullptr },
    { L"EDB_CAPTION_PRBPARAMS", nullptr, nullptr },
    { L"EDB_CAPTION_NORMALSCALE", L"EDB_NORMALSCALE", L"BTN_NORMALSCALESLIDE" },
    { L"EDB_CAPTION_SPECULARLEVEL", L"EDB_SPECULARLEVEL", L"BTN_SPECULARLEVELSLIDE" },
    { L"EDB_CAPTION_GLOSSINESS", L"EDB_GLOSSINESS", L"BTN_GLOSSINESSSLIDE" },
    { L"EDB_CAPTION_GLOSSMAPPOWER", L"EDB_GLOSSMAPPOWER", L"BTN_GLOSSMAPPOWERSLIDE" },
    { L"EDB_CAPTION_GLOSSMAPOFFSET", L"EDB_GLOSSMAPOFFSET", L"BTN_GLOSSMAPOFFSETSLIDE" },
    { L"EDB_CAPTION_METALNESS", L"EDB_METALNESS", L"BTN_METALNESSSLIDE" },
    { L"EDB_CAPTION_AUTOAO", L"EDB_AUTOAO", L"BTN_AUTOAOSLIDE" },
    { L"EDB_CAPTION_TEXAO", L"EDB_TEXAO", L"BTN_TEXAOSLIDE" },
    { L"EDB_CAPTION_COLOR_FLOAT3", L"EDB_COLOR_FLOAT3", L"BTN_COLOR_FLOAT3" },
    { L"EDB_CAPTION_ALPHA", L"EDB_ALPHA", L"BTN_ALPHA_SLIDE" },
    { L"EDB_CAPTION_ALPHA_TEST_TRESHOLD", L"EDB_ALPHA_TEST_TRESHOLD", L"BTN_ALPHA_TEST_TRESHOLD_SLIDE" },
    { L"EDB_CAPTION_AMBIENT_CUBE_MULT", L"EDB_AMBIENT_CUBE_MULT", L"BTN_AMBIENT_CUBE_MULT_SLIDE" },
    { L"EDB_CAPTION_AMBIENT_CUBE_SATUR", L"EDB_AMBIENT_CUBE_SATUR", L"BTN_AMBIENT_CUBE_SATUR_SLIDE" },
    { L"EDB_CAPTION_SELFILLUMINATION", nullptr, nullptr },
    { L"EDB_CAPTION_SIMULTIPLIER", L"EDB_SIMULTIPLIER", L"BTN_SIMULTIPLIERSLIDE" },
    { L"EDB_CAPTION_SILEVEL", L"EDB_SILEVEL", L"BTN_SILEVELSLIDE" },
    { L"EDB_CAPTION_SIGLOW", L"EDB_SIGLOW", L"BTN_SIGLOWSLIDE" },
};
// Rows k + 26 and k + 27. They are the two rows by which J differs between kinds with and without
// light map values.
const MaterialRow LightMapValueRows[] = {
    { L"EDB_CAPTION_LMMULTIPLYER", L"EDB_LMMULTIPLYER", L"BTN_LMMULTIPLYERSLIDE" },
    { L"EDB_CAPTION_LMBRIGHTNESS", L"EDB_LMBRIGHTNESS", L"BTN_LMBRIGHTNESSSLIDE" },
};
const MaterialRow ShadowRows[] = {   // j to j + 5
    { L"EDB_CAPTION_FRESNEL", L"EDB_FRESNEL", L"BTN_FRESNELSLIDE" },
    { L"EDB_CAPTION_GLOW", L"EDB_GLOW", L"BTN_GLOWSLIDE" },
    { L"EDB_CAPTION_SHADOWS", nullptr, nullptr },
    { L"EDB_CAPTION_SHADCAST", L"EDB_CAPTION_SHADCAST_CB", L"CHB_SHADCAST" },
    { L"EDB_CAPTION_SHADACCEPT", L"EDB_CAPTION_SHADACCEPT_CB", L"CHB_SHADACCEPT" },
    { L"EDB_CAPTION_HBAO", L"EDB_CAPTION_HBAO_CB", L"CHB_HBAO" },
};
const MaterialRow TessellationRows[] = {   // j + 6 to j + 12
    { L"EDB_CAPTION_TESSELATTION", nullptr, nullptr },
    { L"EDB_CAPTION_MINTESSDIST", L"EDB_MINTESSDIST", L"BTN_MINTESSDISTSLIDE" },
    { L"EDB_CAPTION_MAXTESSDIST", L"EDB_MAXTESSDIST", L"BTN_MAXTESSDISTSLIDE" },
    { L"EDB_CAPTION_DISPLSTRENGTH", L"EDB_DISPLSTRENGTH", L"BTN_DISPLSTRENGTHSLIDE" },
    { L"EDB_CAPTION_DISPLOFFSET", L"EDB_DISPLOFFSET", L"BTN_DISPLOFFSETSLIDE" },
    { L"EDB_CAPTION_MAXTESSFACTOR", L"EDB_MAXTESSFACTOR", L"BTN_MAXTESSFACTORSLIDE" },
    { L"EDB_CAPTION_TESSELLATIONTEXTURE_HN", L"EDB_CAPTION_TESSELLATIONTEXTURE_HN_CB",
      L"CHB_TESSELLATIONTEXTURE_HAS_NORMAL" },
};
// The swinging rows; the speed rows carry the offset pair too (SwingPairs).
const MaterialRow SwingingRows[] = {
    { L"EDB_CAPTION_SWINGING", nullptr, nullptr },
    { L"EDB_CAPTION_SWINGINGSTRENGTHX", L"EDB_SWINGINGSTRENGTHX", L"BTN_SWINGINGSTRENGTHXSLIDE" },
    { L"EDB_CAPTION_SWINGINGSPEEDX", L"EDB_SWINGINGSPEEDX", L"BTN_SWINGINGSPEEDXSLIDE" },
    { L"EDB_CAPTION_SWINGINGSTRENGTHY", L"EDB_SWINGINGSTRENGTHY", L"BTN_SWINGINGSTRENGTHYSLIDE" },
    { L"EDB_CAPTION_SWINGINGSPEEDY", L"EDB_SWINGINGSPEEDY", L"BTN_SWINGINGSPEEDYSLIDE" },
    { L"EDB_CAPTION_SWINGINGSTRENGTHZ", L"EDB_SWINGINGSTRENGTHZ", L"BTN_SWINGINGSTRENGTHZSLIDE" },
    { L"EDB_CAPTION_SWINGINGSPEEDZ", L"EDB_SWINGINGSPEEDZ", L"BTN_SWINGINGSPEEDZSLIDE" },
    { L"EDB_CAPTION_SWINGINGVERTSTR", L"EDB_SWINGINGVERTICALSTR", L"BTN_SWINGINGVERTSTRSLIDE" },
};
// These entries have no caption because they share a line with a speed row. PlaceSwingingRows
// positions them itself at their own columns instead of handing them to PlaceRow.
const MaterialRow SwingPairs[] = {   // the offset pair of the speed rows s + 2, s + 4, s + 6
    { nullptr, L"EDB_SWINGINGOFFSETX", L"BTN_SWINGINGOFFSETXSLIDE" },
    { nullptr, L"EDB_SWINGINGOFFSETY", L"BTN_SWINGINGOFFSETYSLIDE" },
    { nullptr, L"EDB_SWINGINGOFFSETZ", L"BTN_SWINGINGOFFSETZSLIDE" },
};

// Every layout hides these again, so a control listed here cannot stay visible past the next call
// of ReposShadewrightPropsPanel.
const wChar* const AlwaysHidden[] = {
    L"EDB_CAPTION_DECALS", L"CHB_PROJECTION_EDIT_ON", L"EDB_CAPTION_PROJECTION_DECAL_ID", L"COM_PROJECTION_DECAL_ID",
    L"EDB_CAPTION_PROJECTION_POSITION", L"EDB_PROJECTION_POSITION", L"EDB_CAPTION_PROJECTION_DIRECTION",
    L"CHB_PROJECTION_DIRECTION_FROM_CAMERA", L"EDB_PROJECTION_DIRECTION", L"EDB_CAPTION_PROJECTION_ROTATION",
    L"EDB_PROJECTION_ROTATION", L"BTN_PROJECTION_ROTATION", L"EDB_CAPTION_PROJECTION_SCALE", L"EDB_PROJECTION_SCALE",
    L"BTN_PROJECTION_SCALE", L"EDB_CAPTION_PROJECTION_SAMPLER_TYPE", L"COM_PROJECTION_SAMPLER_TYPE",
    L"EDB_CAPTION_PROJECTION_TEXTURE", L"EDB_PROJECTION_TEXTURE", L"BTN_PROJECTION_TEXTURE",
    L"EDB_CAPTION_PROJECTION_SPECULAR", L"EDB_PROJECTION_SPECULAR", L"BTN_PROJECTION_SPECULAR",
    L"EDB_CAPTION_PROJECTION_LUMINANCE", L"EDB_PROJECTION_LUMINANCE", L"BTN_PROJECTION_LUMINANCE",
    L"EDB_CAPTION_PROJECTION_DOUBLE_SIDE", L"EDB_CAPTION_PROJECTION_DOUBLE_SIDE_CB", L"CHB_PROJECTION_DOUBLE_SIDE",
    L"EDB_CAPTION_PROJECTION_NORMAL_FADING", L"EDB_CAPTION_PROJECTION_NORMAL_FADING_CB",
    L"CHB_PROJECTION_NORMAL_FADING", L"EDB_CAPTION_PROJECTION_USE_DECAL", L"EDB_CAPTION_PROJECTION_USE_DECAL_CB",
    L"CHB_PROJECTION_USE_DECAL", L"EDB_CAPTION_TESSELLATIONTEXTURE", L"EDB_TESSELLATIONTEXTURE",
    L"BTN_TESSELLATIONTEXTURE",
};

// The comparison covers only the prefix's own length, so whatever follows it in the key is
// ignored. Both pointers must be non-null; callers test a row's optional keys first.
bool HasPrefix(const wChar* key, const wChar* prefix)
{
    return wcsncmp(key, prefix, wcslen(prefix)) == 0;
}

// The position goes to whichever control type the key's prefix names. The prefix tests here and in
// ShowControl have to stay the same, or a control would be moved as one type and shown or hidden
// as another.
void PlaceControl(CGuiPanel* panel, const wChar* key, float x, float y)
{
    const qeFloat2 at(x, y);
    if (HasPrefix(key, L"COM_")) {
        panel->GetComboBox(key)->SetPosition(at);
    } else if (HasPrefix(key, L"BTN_")) {
        panel->GetButton(key)->SetPosition(at);
    } else if (HasPrefix(key, L"CHB_")) {
        panel->GetCheckBox(key)->SetPosition(at);
    } else {
        panel->GetEditBox(key)->SetPosition(at);
    }
}

void ShowControl(CGuiPanel* panel, const wChar* key, bool shown)
{
    if (HasPrefix(key, L"COM_")) {
        panel->GetComboBox(key)->SetVisible(shown);
    } else if (HasPrefix(key, L"BTN_")) {
        // Buttons are switched through ShowButton, where the other three control types use
        // SetVisible.
        panel->GetButton(key)->ShowButton(shown);
    } else if (HasPrefix(key, L"CHB_")) {
        panel->GetCheckBox(key)->SetVisible(shown);
    } else {
        panel->GetEditBox(key)->SetVisible(shown);
    }
}

// A check box row: its value is the small caption box at the button column.
bool IsCheckRow(const MaterialRow& row)
{
    // The null test comes first because HasPrefix reads the key without checking it, and several
    // rows have no button.
    return row.Button && HasPrefix(row.Button, L"CHB_");
}

void PlaceRow(CGuiPanel* panel, const MaterialRow& row, float y)
{
    if (row.Caption) {
        PlaceControl(panel, row.Caption, CAPTION_X, y);
    }
    if (row.Value) {
        // An ordinary value starts at 83. In a check box row the value box goes to 256 and the
        // check box to 260, so the box's left edge falls 4 units inside that small caption box.
        PlaceControl(panel, row.Value, IsCheckRow(row) ? BUTTON_X : VALUE_X, y);
    }
    if (row.Button) {
        // The shader button has its own column, one unit to the right of the other buttons.
        const bool shader = wcscmp(row.Button, L"BTN_SHADER") == 0;
        PlaceControl(panel, row.Button, IsCheckRow(row) ? CHECK_X : (shader ? SHADER_BUTTON_X : BUTTON_X), y);
    }
}

void ShowRow(CGuiPanel* panel, const MaterialRow& row, bool shown)
{
    // Caption, value and button change together, and null keys are skipped, so heading rows and
    // rows without a button need no special case.
    for (const wChar* key : { row.Caption, row.Value, row.Button }) {
        if (key) {
            ShowControl(panel, key, shown);
        }
    }
}

float RowTop(float offset, int32_t row)
{
    // The offset is zero or negative when scrolled: with an offset of -36, row 10 lands at -36 +
    // 24 + 180 = 168.
    return offset + FIRST_ROW_TOP + ROW_PITCH * (float)row;
}

// The row count N comes from the array type, so a table's length never has to be passed. With
// shown false the rows keep their old positions, and only with setVisibility are they hidden. Rows
// that every kind has are called with the defaults, which place them and leave their visibility
// alone.
template <size_t N>
void PlaceRows(CGuiPanel* panel, const MaterialRow (&rows)[N], float offset, int32_t first, bool shown = true,
               bool setVisibility = false)
{
    for (size_t i = 0; i < N; i++) {
        if (shown) {
            PlaceRow(panel, rows[i], RowTop(offset, first + (int32_t)i));
        }
        if (setVisibility) {
            ShowRow(panel, rows[i], shown);
        }
    }
}

// The swinging rows: the speed rows put the speed pair in the middle column and the offset
// pair after it.
void PlaceSwingingRows(CGuiPanel* panel, float offset, int32_t s)
{
    // The general placement has to come first: it puts the speed buttons at the button column, and
    // the loop then moves them to 156 to make room for the offset pair.
    PlaceRows(panel, SwingingRows, offset, s);
    for (int32_t i = 0; i < 3; i++) {
        // The speed rows are every second row from s + 2: i = 0, 1, 2 gives s + 2, s + 4 and s +
        // 6, matching entries 2, 4 and 6 of SwingingRows.
        const float y = RowTop(offset, s + 2 + 2 * i);
        panel->GetButton(SwingingRows[2 + 2 * i].Button)->SetPosition(qeFloat2(156.0f, y));
        panel->GetEditBox(SwingPairs[i].Value)->SetPosition(qeFloat2(175.0f, y));
        panel->GetButton(SwingPairs[i].Button)->SetPosition(qeFloat2(BUTTON_X, y));
    }
}

bool KindIn(int32_t kind, int32_t low, int32_t high)
{
    // Both ends are included, so 3 to 5 covers three kinds.
    return kind >= low && kind <= high;
}

// One row serves several purposes depending on the kind, so its caption is set anew whenever the
// row is shown.
const wChar* LightMapCaption(int32_t kind)
{
    switch (kind) {
    case SHADER_KIND_PBR_TESS:
    case SHADER_KIND_PBR_TESS_DET: return L"Height";
    case SHADER_KIND_PBR_LM:
    case SHADER_KIND_PBR_LM_DET: return L"LM";
    case SHADER_KIND_PBR_DET: return L"Det.Mask";
    case SHADER_KIND_PBR_TRANSPEX: return L"Addition";
    default: return L"";
    }
}

bool HasTessellation(int32_t kind)
{
    return kind == SHADER_KIND_PBR_TESS || kind == SHADER_KIND_PBR_TESS_DET;
}

bool HasLightMapValues(int32_t kind)
{
    return kind == SHADER_KIND_PBR_LM || kind == SHADER_KIND_PBR_LM_DET;
}

void SetMaterialNameBox(CGuiPanel* panel)
{
    const uint32_t id = GetEditorState().SelectedMeshInstance;
    // This id stands for no selection.
    if (id == 0xFFFFFFFFu) {
        return;                                // no shown mesh: the box stays as it was
    }
    const QE_Mesh* mesh = GetMeshChecked(id, "Panels\\PanelMaterialParam", __LINE__, "ReposShadewrightPropsPanel");
    if (!mesh) {
        return;
    }
    // Only the part after the last backslash is shown; a name without one is shown whole.
    const wChar* slash = wcsrchr(mesh->FileName, L'\\');
    panel->GetEditBox(L"EDB_MATERIALNAME")->SetText(slash ? slash + 1 : mesh->FileName, true);
}

// Remembers across calls that the scroll bar has been positioned once.
bool FirstLayout = true;

} // namespace

MaterialPanelRows MaterialPanelRowsForKind(int32_t kind)
{
    MaterialPanelRows rows;
    // Each start row builds on the one before, so the order of these assignments matters. A kind
    // outside 1 to 6 with neither light map values nor tessellation gives N = 10, M = 10, K = 12,
    // J = 38 and S = 44. A row group's length in its table and the number added here must agree.
    rows.N = KindIn(kind, 1, 6) ? 11 : 10;
    rows.M = KindIn(kind, 3, 5) ? rows.N + 2 : rows.N;
    rows.K = KindIn(kind, 3, 6) ? rows.M + 3 : rows.M + 2;
    rows.J = HasLightMapValues(kind) ? rows.K + 28 : rows.K + 26;
    rows.S = HasTessellation(kind) ? rows.J + 13 : rows.J + 6;
    // Eight swinging rows follow S. The last one ends at 24 + 18 * (S + 8), which leaves 4 units
    // below it. With S = 44 the height is 18 * 52 + 28 = 964.
    rows.ContentHeight = 18.0f * (float)(rows.S + 8) + 28.0f;
    return rows;
}

void MaterialPanelHeight(float contentHeight, float screenHeight, float* panelHeight, int32_t* scrollRange)
{
    // At least 64 units of the screen stay free. Content of 964 on a 768 screen gives a panel of
    // 704 and a scroll range of 260; on a 1080 screen it fits, so the panel is 964 high and the
    // range is 0.
    if (contentHeight + 64.0f > screenHeight) {
        *panelHeight = screenHeight - 64.0f;
        *scrollRange = (int32_t)contentHeight - (int32_t)*panelHeight;
    } else {
        *panelHeight = contentHeight;
        *scrollRange = 0;
    }
}

/*
================
ReposShadewrightPropsPanel

Only the conditional and the always-hidden controls change their visibility; the rows
every kind has keep what the panel file gives them.
================
*/
void ReposShadewrightPropsPanel(float offset)
{
    CGuiPanel* panel = EditorPanel(EP_MATERIAL);
    if (!panel) {
        return;
    }
    const int32_t kind = GetCurrentShaderKind();
    // All row numbers below come from this one result, so the rows placed and the panel height are
    // based on the same shader kind.
    const MaterialPanelRows rows = MaterialPanelRowsForKind(kind);
    PlaceRows(panel, FixedRows, offset, 0);
    const bool lightMap = KindIn(kind, 1, 6);
    if (lightMap) {
        panel->GetEditBox(LightMapRow.Caption)->SetText(LightMapCaption(kind), true);
        PlaceRow(panel, LightMapRow, RowTop(offset, 10));
    }
    // Called outside the condition on purpose of both outcomes: it shows the row just placed, or
    // hides it for other kinds.
    ShowRow(panel, LightMapRow, lightMap);
    const bool detail = KindIn(kind, 3, 5);
    if (detail) {
        panel->GetEditBox(L"EDB_CAPTION_ADD2TEXTURE")->SetText(L"Detail", true);
    }
    // When detail is false this only hides the two rows. M then equals N, so the tile rows take
    // their place.
    PlaceRows(panel, DetailRows, offset, rows.N, detail, true);
    PlaceRows(panel, TileRows, offset, rows.M);
    const bool tileDetail = KindIn(kind, 3, 6);
    if (tileDetail) {
        panel->GetEditBox(TileDetailRow.Caption)->SetText(L"Tile Detail", true);
        PlaceRow(panel, TileDetailRow, RowTop(offset, rows.M + 2));
    }
    ShowRow(panel, TileDetailRow, tileDetail);
    PlaceRows(panel, MiddleRows, offset, rows.K);
    PlaceRows(panel, LightMapValueRows, offset, rows.K + 26, HasLightMapValues(kind), true);
    PlaceRows(panel, ShadowRows, offset, rows.J);
    PlaceRows(panel, TessellationRows, offset, rows.J + 6, HasTessellation(kind), true);
    PlaceSwingingRows(panel, offset, rows.S);
    for (const wChar* key : AlwaysHidden) {
        ShowControl(panel, key, false);
    }

    float height = 0.0f;
    int32_t range = 0;
    // Without an engine object the screen is taken to be 768 high.
    MaterialPanelHeight(rows.ContentHeight, QEngine ? (float)QEngine->ScreenHeight : 768.0f, &height, &range);
    CScrollBar* scroll = panel->GetScrollBar(L"SCB_PANELSCROLL");
    scroll->SliderPositionMax = range;
    // A shorter range can leave the slider beyond its new end, for example after a change to a
    // kind with fewer rows, so it is pulled back.
    if (scroll->SliderPosition > range) {
        scroll->SliderPosition = range;
    }
    // The body sprite is resized only when the panel has one.
    if (panel->Sprite3x3Holder.ElementNum() > 0) {
        CSprite3x3Holder* body = panel->Sprite3x3Holder[0];
        body->SetPosition(qeFloat2(0.0f, 24.0f));
        body->SetSize(qeFloat2(295.0f, height - 4.0f));
    }
    // The scroll bar's position is set once and does not use the scroll offset, so the bar stays
    // put while the rows move. Its length follows the panel height at every layout.
    if (FirstLayout) {
        scroll->SetPosition(qeFloat2(275.0f, 24.0f));
        FirstLayout = false;
    }
    scroll->SetSize(qeFloat2(16.0f, height - 27.0f));
    PlaceEditorPanel(panel, PANEL_WIDTH, height);
    SetMaterialNameBox(panel);
}
