// The material panel: the shown mesh's materials in a combo box, the chosen material's
// shader, modes, textures and values in the panel's controls, and every frame the controls
// copied back into the material, which the renderer reads.
#include "PanelMaterialParam.h"
#include "EditorMessageLine.h"
#include "PanelColourPicker.h"
#include "PanelParamSlider.h"
#include "PanelStandIns.h"
#include "ShadewrightDialogs.h"
#include "ShadewrightState.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_ScrollBars.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_MaterialList.h"
#include "QE_RenderHelpers.h"
#include "QE_VertexBuffer.h"
#include "QE_ShaderList.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "QE_VertexList.h"
#include "QE_Windows.h"

#include <cmath>
#include <cstring>
#include <cstdlib>
#include <cwchar>

namespace {

// CurrentMaterial in here is an index into the shown mesh's MeshMaterials, not a material id. It
// outlives a change of mesh, so the functions that use it compare it with the current list's
// length first.
MaterialPanelState PanelState;
const int32_t VILLAGER_COLOUR_TABLE = 54;

// A numeric row: its box, its slide button, the slider's range and steps per unit, and the
// material value it writes.
struct NumericRow {
    // The box's text is what counts for a numeric row: the slider is opened on the box, and the
    // update reads the box into the material.
    const wChar* Box;
    const wChar* Button;
    // The range is passed to the slider when it opens. Text typed into the box is written to the
    // material as parsed, without being held to it.
    float        Minimum;
    float        Maximum;
    float        Scale;
    // A plain function pointer rather than a member pointer, so that one table can also reach
    // array elements such as SwingingX[1] in whichever material is being edited.
    float*       (*Value)(CMaterial& m);
};

// The lambda captures nothing, which lets it convert to the function pointer in NumericRow. Its
// parameter is named m, so the expression must be written in terms of m; inside UpdatePbrRows and
// UpdateColour that parameter hides the function's own m.
#define MATERIAL_VALUE(expr) [](CMaterial& m) -> float* { return &(expr); }

// Step 10 of the update, in its order.
const NumericRow PlainRows[] = {
    { L"EDB_EXTRAPARAM", L"BTN_EXTRAPARAMSLIDE", 0.0f, 10.0f, 100.0f, MATERIAL_VALUE(m.ExtraParam1) },
    { L"EDB_SIMULTIPLIER", L"BTN_SIMULTIPLIERSLIDE", 0.0f, 10.0f, 20.0f, MATERIAL_VALUE(m.SIMapMult) },
    { L"EDB_SILEVEL", L"BTN_SILEVELSLIDE", 0.0f, 2.0f, 100.0f, MATERIAL_VALUE(m.SILevel) },
    { L"EDB_SIGLOW", L"BTN_SIGLOWSLIDE", 0.0f, 10.0f, 20.0f, MATERIAL_VALUE(m.SIGlowMult) },
    { L"EDB_LMMULTIPLYER", L"BTN_LMMULTIPLYERSLIDE", 0.0f, 1.0f, 100.0f, MATERIAL_VALUE(m.LMMultiplier) },
    { L"EDB_LMBRIGHTNESS", L"BTN_LMBRIGHTNESSSLIDE", 0.0f, 1.0f, 100.0f, MATERIAL_VALUE(m.LMBrightness) },
    { L"EDB_FRESNEL", L"BTN_FRESNELSLIDE", 0.0f, 8.0f, 100.0f, MATERIAL_VALUE(m.FresnelMult) },
    { L"EDB_AUTOAO", L"BTN_AUTOAOSLIDE", 0.01f, 4.0f, 400.0f, MATERIAL_VALUE(m.AutomaticAO) },
    { L"EDB_TEXAO", L"BTN_TEXAOSLIDE", 0.01f, 4.0f, 400.0f, MATERIAL_VALUE(m.TextureAO) },
    { L"EDB_SWINGINGSTRENGTHX", L"BTN_SWINGINGSTRENGTHXSLIDE", 0.0f, 8.0f, 100.0f, MATERIAL_VALUE(m.SwingingX[0]) },
    { L"EDB_SWINGINGSPEEDX", L"BTN_SWINGINGSPEEDXSLIDE", 0.0f, 8.0f, 100.0f, MATERIAL_VALUE(m.SwingingX[1]) },
    { L"EDB_SWINGINGOFFSETX", L"BTN_SWINGINGOFFSETXSLIDE", 0.0f, 8.0f, 100.0f, MATERIAL_VALUE(m.SwingingX[2]) },
    { L"EDB_SWINGINGSTRENGTHY", L"BTN_SWINGINGSTRENGTHYSLIDE", 0.0f, 8.0f, 100.0f, MATERIAL_VALUE(m.SwingingY[0]) },
    { L"EDB_SWINGINGSPEEDY", L"BTN_SWINGINGSPEEDYSLIDE", 0.0f, 8.0f, 100.0f, MATERIAL_VALUE(m.SwingingY[1]) },
    { L"EDB_SWINGINGOFFSETY", L"BTN_SWINGINGOFFSETYSLIDE", 0.0f, 8.0f, 100.0f, MATERIAL_VALUE(m.SwingingY[2]) },
    { L"EDB_SWINGINGVERTICALSTR", L"BTN_SWINGINGVERTSTRSLIDE", 0.0f, 1.0f, 100.0f, MATERIAL_VALUE(m.SwingingY[3]) },
    { L"EDB_SWINGINGSTRENGTHZ", L"BTN_SWINGINGSTRENGTHZSLIDE", 0.0f, 8.0f, 100.0f, MATERIAL_VALUE(m.SwingingZ[0]) },
    { L"EDB_SWINGINGSPEEDZ", L"BTN_SWINGINGSPEEDZSLIDE", 0.0f, 8.0f, 100.0f, MATERIAL_VALUE(m.SwingingZ[1]) },
    { L"EDB_SWINGINGOFFSETZ", L"BTN_SWINGINGOFFSETZSLIDE", 0.0f, 8.0f, 100.0f, MATERIAL_VALUE(m.SwingingZ[2]) },
};
// Steps 19 and 20.
const NumericRow TessellationRows[] = {
    { L"EDB_MINTESSDIST", L"BTN_MINTESSDISTSLIDE", 0.0f, 100.0f, 100.0f, MATERIAL_VALUE(m.MinTessDistance) },
    { L"EDB_MAXTESSDIST", L"BTN_MAXTESSDISTSLIDE", 0.0f, 500.0f, 100.0f, MATERIAL_VALUE(m.MaxTessDistance) },
    { L"EDB_DISPLSTRENGTH", L"BTN_DISPLSTRENGTHSLIDE", -10.0f, 10.0f, 200.0f, MATERIAL_VALUE(m.DisplacementStrength) },
    { L"EDB_DISPLOFFSET", L"BTN_DISPLOFFSETSLIDE", 0.0f, 1.0f, 200.0f, MATERIAL_VALUE(m.DisplacementOffset) },
    { L"EDB_MAXTESSFACTOR", L"BTN_MAXTESSFACTORSLIDE", 0.0f, 64.0f, 1.0f, MATERIAL_VALUE(m.MaxTessFactor) },
};
const NumericRow ShapeRows[] = {
    { L"EDB_METALIC_BIAS", L"BTN_METALIC_BIAS_SLIDE", -1.0f, 1.0f, 100.0f, MATERIAL_VALUE(m.MetalicParam[0]) },
    { L"EDB_METALIC_POWER", L"BTN_METALIC_POWER_SLIDE", 0.0f, 8.0f, 100.0f, MATERIAL_VALUE(m.MetalicParam[1]) },
    { L"EDB_METALIC_MULT", L"BTN_METALIC_MULT_SLIDE", 0.0f, 8.0f, 100.0f, MATERIAL_VALUE(m.MetalicParam[2]) },
    { L"EDB_ROUGHNESS_BIAS", L"BTN_ROUGHNESS_BIAS_SLIDE", -1.0f, 1.0f, 100.0f, MATERIAL_VALUE(m.RoughnessParam[0]) },
    { L"EDB_ROUGHNESS_POWER", L"BTN_ROUGHNESS_POWER_SLIDE", 0.0f, 8.0f, 100.0f, MATERIAL_VALUE(m.RoughnessParam[1]) },
    { L"EDB_ROUGHNESS_MULT", L"BTN_ROUGHNESS_MULT_SLIDE", 0.0f, 8.0f, 100.0f, MATERIAL_VALUE(m.RoughnessParam[2]) },
    { L"EDB_AMBIENT_CUBE_MULT", L"BTN_AMBIENT_CUBE_MULT_SLIDE", 0.0f, 8.0f, 100.0f, MATERIAL_VALUE(m.AmbientCubeParam[0]) },
    { L"EDB_AMBIENT_CUBE_SATUR", L"BTN_AMBIENT_CUBE_SATUR_SLIDE", 0.0f, 8.0f, 100.0f, MATERIAL_VALUE(m.AmbientCubeParam[1]) },
};

// The texture boxes bound by position (0, 1, 2) and the two that append an entry.
struct TextureBox {
    const wChar* Box;
    const wChar* Button;
    const wChar* Title;
};
// The array index is also the index of the entry in the material's texture list, so the order of
// these three rows must not change by itself.
const TextureBox PositionBoxes[3] = {
    { L"EDB_DIFFUSETEXTURE", L"BTN_DIFFUSETEXTURE", L"Open Difuse Texture" },
    { L"EDB_NORMALTEXTURE", L"BTN_NORMALTEXTURE", L"Open Normal Texture" },
    { L"EDB_SPECIALTEXTURE", L"BTN_SPECIALTEXTURE", L"Open Special Texture" },
};
// Label and pattern pairs, each ended by a null character, with an extra null closing the list.
// Functions that stop at the first null would see only the first label, so the filter cannot be
// copied or measured as an ordinary string.
const wChar* const TextureFilter = L"dds\0*.dds\0All Files\0*.*\0\0";
const wChar* const ShaderFilter = L"fx\0*.fx\0All Files\0*.*\0\0";

// The class of the material's shader decides the slider ranges in UpdatePbrRows, and whether three
// of its values are normalised there.
enum ShaderClass { SHADER_CLASS_PLAIN, SHADER_CLASS_TRANSPARENT, SHADER_CLASS_SHELL, SHADER_CLASS_VOLUMETRIC };

ShaderClass ClassOfShader(const CMaterial& material)
{
    // A negative Shader means the material has none; that and a failed look-up both count as
    // plain.
    const ShaderEntry* shader = material.Shader >= 0 ? GetShader(material.Shader) : nullptr;
    if (!shader) {
        return SHADER_CLASS_PLAIN;
    }
    // The names are searched for anywhere in the path, folders included, and with case taken into
    // account. The first match decides, so a path containing two of these names gets the class
    // tested earlier.
    if (wcsstr(shader->Path, L"qdl_shell_shield_transparent_shader")) {
        return SHADER_CLASS_SHELL;
    }
    if (wcsstr(shader->Path, L"pbr_transparent_shader")) {
        return SHADER_CLASS_TRANSPARENT;
    }
    if (wcsstr(shader->Path, L"qdl_volumetric_shader") || wcsstr(shader->Path, L"qdl_volumetric_thruster_shader")) {
        return SHADER_CLASS_VOLUMETRIC;
    }
    return SHADER_CLASS_PLAIN;
}

CGuiPanel* Panel()
{
    return EditorPanel(EP_MATERIAL);
}

// The material panel shown at once; nullptr, with an "Error!!" line, when there is none.
CGuiPanel* ShowMaterialPanel()
{
    CGuiPanel* panel = Panel();
    if (!panel) {
        LogMessage(L"Error!! ShowPanel wrong panelId %d", (int)EP_MATERIAL);
        return nullptr;
    }
    ShowPanelFade(EP_MATERIAL, 0.0f, 0.0f);
    return panel;
}

// There is no null test on the panel here, so callers must already know that it exists. The entry
// points check it before they reach any helper that uses Box.
CEditBox* Box(const wChar* key)
{
    return Panel()->GetEditBox(key);
}

// Values are shown with four decimals, and the update reads the text back, so the material ends up
// with the rounded number: 0.123456 is shown as 0.1235 and 0.1235 is what returns to the material.
void SetNumber(const wChar* key, float value)
{
    wChar text[64];
    FormatString(text, L"%0.4f", value);
    Box(key)->SetText(text, true);
}

float ReadNumber(const wChar* key)
{
    // Parsing stops at the first character that cannot belong to a number, so "1.5abc" gives 1.5.
    // Empty or wholly non-numeric text gives 0.
    return (float)wcstod(Box(key)->EditText, nullptr);
}

// Text boxes holding paths, tiling or colours are taken over only at this point, so half-typed
// text does not reach the material.
bool Confirmed(const CEditBox* box)
{
    return box->EnterPressed || box->FocusLost;
}

void SetHint(CGuiBaseObject* control, const wChar* text)
{
    wcsncpy(control->HintValKN, text, GUI_HINTVALKN_CAPACITY - 1);
    // wcsncpy writes no terminator when the text fills the whole count, so the last character is
    // set here and a longer hint is cut.
    control->HintValKN[GUI_HINTVALKN_CAPACITY - 1] = 0;
}

// The result points into the given path and is valid only as long as that is. Only backslashes
// separate: "a\b.dds" gives "b.dds", while "a/b.dds" comes back whole.
const wChar* FileNameOf(const wChar* path)
{
    const wChar* slash = wcsrchr(path, L'\\');
    return slash ? slash + 1 : path;
}

// Box p shows texture entry p (step 6 of the refresh).
void ShowTextureEntry(const CMaterial& material, uint32_t position, const wChar* key, bool testSlot, bool withHint)
{
    CEditBox* box = Box(key);
    // A list too short for the position is treated like an empty entry, so the box then shows the
    // Missing.dds text set below.
    const CMaterialTexture* entry = position < material.Textures.ElementNum() ? material.Textures[position] : nullptr;
    const wChar* text = L"Missing.dds";
    const wChar* hint = L"Missing.dds";
    // With testSlot an entry whose Slot is negative counts as absent even though it is in the
    // list.
    if (entry && (!testSlot || entry->Slot >= 0)) {
        // Ids from this value upwards are render targets, so a fixed word is shown for them
        // instead of looking up a file name.
        if (entry->TextureId >= TEXTURE_ID_RENDER_TARGET_FIRST) {
            text = hint = L"RenderTarget";
        } else {
            const wChar* path = GetTextureName(entry->TextureId);
            // The hint keeps the full path while the box shows only the file name. A failed name
            // look-up becomes an empty string because FileNameOf cannot take null.
            hint = path ? path : L"";
            text = FileNameOf(hint);
        }
    }
    box->SetText(text, true);
    if (withHint) {
        SetHint(box, hint);
    }
}

int32_t ShaderVertexTypeFor(const QE_Mesh* mesh)
{
    const int32_t format = mesh->MeshVertexBuffer.VertexType;
    // Two-texture-coordinate and skinned meshes keep their own format for the shader; every other
    // format falls back to VD_XYZNTUV.
    return format == VD_XYZNTUVUV || format == VD_XYZNTUVSKINN ? format : VD_XYZNTUV;
}

void SetShaderFromPath(QE_Mesh* mesh, CMaterial* material, const wChar* path)
{
    material->Shader = CreateShaderFromFile(path, ShaderVertexTypeFor(mesh), 0, nullptr);
    // The look-up takes the bare file name, in the same way as RefreshShadewrightPBRPropsPanel
    // does it.
    LookUpShaderSort(FileNameOf(path));
}

// The open-file dialog of the editor; false when cancelled (the frame's update ends).
bool PickFile(const wChar* title, const wChar* filter, wChar* path)
{
    // The buffer must hold MAX_PATH characters. It is emptied first so that the dialog does not
    // start from uninitialised text.
    path[0] = 0;
    return ChooseEditorFile(title, filter, path, MAX_PATH) == 1;
}

// Opens the slider on the row's box: placed at the button's row, 222 units to its left
// (122 for the swinging speed buttons of the middle column).
void OpenSlider(const NumericRow& row, float minimum, float maximum)
{
    CButton* button = Panel()->GetButton(row.Button);
    // The slider is moved only if its panel exists. The position comes from the button's screen
    // position, so it already includes any scrolling of the rows.
    if (CGuiPanel* slider = EditorPanel(EP_PARAM_SLIDER)) {
        // The speed buttons sit at 156 instead of 256, exactly 100 units further left, so the
        // distance is 100 smaller and the slider opens at the same x for both columns.
        const bool middle = wcsstr(row.Button, L"SPEED") != nullptr;
        slider->Position = qeFloat2(button->ScreenPosition.x - (middle ? 122.0f : 222.0f), button->ScreenPosition.y);
        slider->UpdateControlPositions(slider->Position);
    }
    // The tessellation factor is edited in whole numbers: one step per unit and the integer
    // format.
    const bool whole = wcscmp(row.Box, L"EDB_MAXTESSFACTOR") == 0;
    Shadewright::ShowParamSliderPanel(Box(row.Box), minimum, maximum, whole ? 1.0f : row.Scale, whole ? 'i' : 'f');
}

// The box is written into the material on every update, changed or not. Code that alters one of
// these values elsewhere must therefore set the box as well, or the next update puts the old text
// back. The slider works through the same path, since it is opened on the box.
void UpdateNumericRow(CMaterial& material, const NumericRow& row, float minimum, float maximum)
{
    if (Panel()->GetButton(row.Button)->Clicked) {
        OpenSlider(row, minimum, maximum);
    }
    *row.Value(material) = ReadNumber(row.Box);
}

template <size_t N>
void UpdateNumericRows(CMaterial& material, const NumericRow (&rows)[N])
{
    for (const NumericRow& row : rows) {
        UpdateNumericRow(material, row, row.Minimum, row.Maximum);
    }
}

// The counterpart of UpdateNumericRows: it uses the same tables in the other direction, so a row
// added to a shared table is both shown and read back.
template <size_t N>
void ShowNumbers(CMaterial& material, const NumericRow (&rows)[N])
{
    for (const NumericRow& row : rows) {
        SetNumber(row.Box, *row.Value(material));
    }
}

void ShowMaterialRows(QE_Mesh* mesh)
{
    CComboBox* combo = Panel()->GetComboBox(L"COM_MATERIAL");
    combo->Clear();
    for (uint32_t i = 0; i < mesh->MeshMaterials.ElementNum(); i++) {
        // MeshMaterials holds pointers to material ids, so reaching the material takes a
        // dereference and then a look-up.
        const CMaterial* material = GetMaterial(*mesh->MeshMaterials[i]);
        wChar row[MATERIAL_ROW_TEXT * 4];
        // A material that is not found or has no name still gets a row. This keeps the combo box's
        // row number equal to the index in MeshMaterials, which CurrentMaterial relies on.
        if (material && material->Name[0]) {
            FormatString(row, L"Material_%d_(%s)", (int)i, material->Name);
        } else {
            FormatString(row, L"Material_%d", (int)i);
        }
        row[MATERIAL_ROW_TEXT - 1] = 0;        // cut to 31 characters
        combo->AddRow(row);
    }
}

// The four colour parameters of a villager: three colours of a random row of base table 54
// and a skin tone between two ends by a second and third random number.
void SetVillagerPreviewColours(MeshInstance* instance)
{
    if (!instance) {
        return;
    }
    const int32_t rows = GetBaseRowCount(VILLAGER_COLOUR_TABLE);
    // An empty table would mean a remainder by zero, so row 0 is used then.
    const int32_t row = rows > 0 ? rand() % rows : 0;
    for (int i = 0; i < 3; i++) {
        float colour[3];
        // The three colours start at fields 2, 5 and 8, each three floats wide.
        QueryFieldFloat3(VILLAGER_COLOUR_TABLE, row, 2 + 3 * i, colour);
        float* target = instance->State.ShaderVectors[i];
        target[0] = colour[0];
        target[1] = colour[1];
        target[2] = colour[2];
        target[3] = 1.0f;
    }
    // Gives one of six even steps: 0, 0.2, 0.4, 0.6, 0.8 or 1.
    const float v = (float)(rand() % 6) / 5.0f;
    const int32_t u = rand() % 101;
    qeFloat3 a(0.223f, 0.141f, 0.0f);
    qeFloat3 b(0.843f, 0.557f, 0.0f);
    // u runs from 0 to 100. Values 0 to 14 keep the first pair of ends, 15 to 39 replace only the
    // second end, and 40 to 100 replace both.
    if (u >= 15 && u < 40) {
        b = qeFloat3(0.671f, 0.623f, 0.075f);
    } else if (u >= 40) {
        a = qeFloat3(0.162f, 0.084f, 0.0f);
        b = qeFloat3(0.373f, 0.244f, 0.208f);
    }
    float* skin = instance->State.ShaderVectors[3];
    // A straight blend from a to b. With the first pair and v = 0.2, x is 0.223 + 0.62 * 0.2 =
    // 0.347 and y is 0.141 + 0.416 * 0.2 = 0.2242.
    skin[0] = a.x + (b.x - a.x) * v;
    skin[1] = a.y + (b.y - a.y) * v;
    skin[2] = a.z + (b.z - a.z) * v;
    skin[3] = 1.0f;
}

// The mesh look-up names the panel's source and the asking function in its messages.
QE_Mesh* ShownMesh(const char* function)
{
    const uint32_t id = GetEditorState().SelectedMeshInstance;
    return id == 0xFFFFFFFFu ? nullptr : GetMeshChecked(id, "Panels\\PanelMaterialParam", __LINE__, function);
}

} // namespace

// Returns a reference to the one shared state, so changes made through it take effect in the panel
// directly.
MaterialPanelState& GetMaterialPanelState()
{
    return PanelState;
}

CMaterial* GetEditedMaterial(QE_Mesh** meshOut)
{
    QE_Mesh* mesh = ShownMesh("GetEditedMaterial");
    // The mesh is handed out before the material is checked, so a caller can receive a mesh
    // together with a null material.
    if (meshOut) {
        *meshOut = mesh;
    }
    // The negative test has to come before the cast: -1 as an unsigned number would be huge, and
    // the index is only meaningful once both tests have passed.
    if (!mesh || PanelState.CurrentMaterial < 0 ||
        (uint32_t)PanelState.CurrentMaterial >= mesh->MeshMaterials.ElementNum()) {
        return nullptr;
    }
    return GetMaterial(*mesh->MeshMaterials[(uint32_t)PanelState.CurrentMaterial]);
}

// Values from 0 to 1 pass unchanged; -0.2 becomes 0 and 1.7 becomes 1. It is used both when the
// value is shown and when it is read back.
float ClampSpecularLevel(float value)
{
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

void NormaliseVolumetricTriple(float* values)
{
    const float length = std::sqrt(values[0] * values[0] + values[1] * values[1] + values[2] * values[2]);
    // Three zeros have no direction and would mean a division by zero, so they stay as they are.
    // Otherwise the triple is scaled to length 1: 0.5, 0.5, 0.5 has length 0.866 and becomes
    // 0.5774 each.
    if (length > 0.0f) {
        for (int i = 0; i < 3; i++) {
            values[i] /= length;
        }
    }
}

// The new entry belongs to the list, which deletes it in CopyMaterial through DeleteAllPointers.
// It starts with the full 0 to 1 range in both crop pairs, a tiling of 1 and no type; callers fill
// in the texture, slot and type afterwards.
CMaterialTexture* AddMaterialTexture(CContainer<CMaterialTexture>& textures)
{
    CMaterialTexture* entry = new CMaterialTexture();
    entry->TextureId = 0;
    entry->UVCropp[0] = 0.0f;
    entry->UVCropp[1] = 1.0f;
    entry->UVCropp[2] = 0.0f;
    entry->UVCropp[3] = 1.0f;
    entry->Tile[0] = entry->Tile[1] = 1.0f;
    entry->Slot = 0;
    entry->Type = -1;
    return textures.Add(entry);
}

// Both arrays share the one size N, so copying between fields of different lengths does not
// compile.
template <size_t N>
static void CopyArray(float (&destination)[N], const float (&source)[N])
{
    for (size_t i = 0; i < N; i++) {
        destination[i] = source[i];
    }
}

// Every value the material file stores, the shader included; not the name, the instanced
// shader, the in-use mark or the textures.
static void CopyMaterialValues(CMaterial* d, const CMaterial* s)
{
    d->ShaderVertexType = s->ShaderVertexType;
    CopyArray(d->DiffuseColor, s->DiffuseColor);
    CopyArray(d->SpecularColor, s->SpecularColor);
    CopyArray(d->DiffuseFresnelColor, s->DiffuseFresnelColor);
    d->AlphaTestTreshold = s->AlphaTestTreshold;
    d->DiffuseFresnelMult = s->DiffuseFresnelMult;
    d->Speclevel = s->Speclevel;
    d->SIGlowMult = s->SIGlowMult;
    d->AmbientMultiplier = s->AmbientMultiplier;
    d->AmbientBias = s->AmbientBias;
    d->SIMapMult = s->SIMapMult;
    d->SILevel = s->SILevel;
    d->LMMultiplier = s->LMMultiplier;
    d->LMBrightness = s->LMBrightness;
    d->FresnelPower = s->FresnelPower;
    d->FresnelBias = s->FresnelBias;
    d->FresnelMult = s->FresnelMult;
    d->HalfLambertPower = s->HalfLambertPower;
    d->RasterizerMode = s->RasterizerMode;
    d->BlendMode = s->BlendMode;
    d->DepthMode = s->DepthMode;
    d->ShadowCast = s->ShadowCast;
    d->ShadowAccept = s->ShadowAccept;
    d->SSAOCast = s->SSAOCast;
    d->ExtraTexture = s->ExtraTexture;
    d->MinTessDistance = s->MinTessDistance;
    d->MaxTessDistance = s->MaxTessDistance;
    d->DisplacementStrength = s->DisplacementStrength;
    d->DisplacementOffset = s->DisplacementOffset;
    d->MaxTessFactor = s->MaxTessFactor;
    d->Param6 = s->Param6;
    d->Param7 = s->Param7;
    d->TessSampleTextureMode = s->TessSampleTextureMode;
    d->pbrGlossMapOffset = s->pbrGlossMapOffset;
    d->pbrGlossMapPower = s->pbrGlossMapPower;
    d->pbrGlossiness = s->pbrGlossiness;
    d->pbrDiffuseReflect = s->pbrDiffuseReflect;
    d->pbrSpecularLevel = s->pbrSpecularLevel;
    d->pbrNormalScale = s->pbrNormalScale;
    d->AutomaticAO = s->AutomaticAO;
    d->TextureAO = s->TextureAO;
    CopyArray(d->Tile2, s->Tile2);
    d->ExtraParam1 = s->ExtraParam1;
    d->BlendShape = s->BlendShape;
    CopyArray(d->SwingingX, s->SwingingX);
    CopyArray(d->SwingingY, s->SwingingY);
    CopyArray(d->SwingingZ, s->SwingingZ);
    CopyArray(d->MetalicParam, s->MetalicParam);
    CopyArray(d->RoughnessParam, s->RoughnessParam);
    CopyArray(d->AmbientCubeParam, s->AmbientCubeParam);
    d->AmbientWeight = s->AmbientWeight;
    d->Shader = s->Shader;
}

/*
================
CopyMaterial

The destination's texture entries give their uses back before the source's entries are
copied, each copy taking one use of its texture; the animation frames are not copied.
================
*/
CMaterial* CopyMaterial(CMaterial* destination, const CMaterial* source)
{
    // Copying a material onto itself must stop here: the code below deletes the destination's
    // texture entries before it reads the source's.
    if (!destination || !source || destination == source) {
        return destination;
    }
    CopyMaterialValues(destination, source);
    // The uses have to be given back before the entries are deleted, because the texture ids are
    // stored in them. Negative ids hold no texture and are skipped.
    for (uint32_t i = 0; i < destination->Textures.ElementNum(); i++) {
        if (destination->Textures[i]->TextureId >= 0) {
            ReleaseTexture(destination->Textures[i]->TextureId);
        }
    }
    destination->Textures.DeleteAllPointers();
    for (uint32_t i = 0; i < source->Textures.ElementNum(); i++) {
        const CMaterialTexture* from = source->Textures[i];
        CMaterialTexture* to = AddMaterialTexture(destination->Textures);
        to->TextureId = from->TextureId;
        // Source and destination now both name this texture, and each gives back its own use
        // later, so the copy has to count one for itself.
        if (to->TextureId >= 0) {
            IncreaseTextureUsageInSlot(to->TextureId);
        }
        for (int k = 0; k < 4; k++) {
            to->UVCropp[k] = from->UVCropp[k];
        }
        to->Tile[0] = from->Tile[0];
        to->Tile[1] = from->Tile[1];
        to->FrameDuration = from->FrameDuration;
        to->Slot = from->Slot;
        to->Type = from->Type;
    }
    return destination;
}

// The source comes first here, while the overload taking pointers has the destination first. An id
// that yields no material leaves both untouched, because that overload checks for null.
void CopyMaterial(uint32_t sourceMaterial, uint32_t destinationMaterial)
{
    CopyMaterial(GetMaterial(destinationMaterial), GetMaterial(sourceMaterial));
}

void CopyMaterialToOtherLODs(QE_AssemblyMesh*, int32_t, QE_Mesh* mesh, MeshInstance*, void* context)
{
    CopyMaterialContext* copy = (CopyMaterialContext*)context;
    if (!mesh || !copy) {
        return;
    }
    // The counter goes up with every call that brings a mesh, and the call that finds it at -1 is
    // skipped. Starting from -1, the first mesh is left alone and the second finds 0 and is copied
    // to. A null mesh returns before this line and does not count.
    if (copy->Counter++ == -1) {
        return;                                // the element's main mesh
    }
    if (mesh->MeshMaterials.ElementNum() == 0) {
        return;
    }
    // Only the first material of each level is overwritten; any others keep their values.
    CMaterial* target = GetMaterial(*mesh->MeshMaterials[0]);
    // CopyMaterial itself ignores a target that is the source, so a level sharing the edited
    // material is unaffected.
    if (target && copy->Source) {
        CopyMaterial(target, copy->Source);
    }
}

void ShowShadewrightPropsPanel()
{
    CGuiPanel* panel = ShowMaterialPanel();
    if (!panel) {
        return;
    }
    // The slider is reset to the top only the first time the panel is shown.
    if (PanelState.FirstShow) {
        panel->GetScrollBar(L"SCB_PANELSCROLL")->SliderPosition = 0;
        PanelState.FirstShow = 0;
    }
    CComboBox* combo = panel->GetComboBox(L"COM_MATERIAL");
    if (QE_Mesh* mesh = ShownMesh("ShowShadewrightPropsPanel")) {
        ShowMaterialRows(mesh);
    } else {
        combo->Clear();
    }
    // The rows must be filled before one is selected, and the selection is read back before the
    // refresh, which fills the controls from CurrentMaterial.
    combo->SetSelectedIndex(0);
    // A selected index below zero is replaced by 0, so that CurrentMaterial is never negative
    // after this.
    PanelState.CurrentMaterial = combo->ListBox.SelectedIndex < 0 ? 0 : combo->ListBox.SelectedIndex;
    RefreshShadewrightPBRPropsPanel();
    ReposShadewrightPropsPanel(0.0f);
}

// Refresh steps 8 to 18: the material's values into the controls.
static void ShowMaterialValues(QE_Mesh* mesh, CMaterial& m)
{
    CGuiPanel* panel = Panel();
    // An out-of-range mode is corrected in the material itself, not just in the display, so that
    // the combo box and the material agree.
    if (m.BlendMode < 0 || m.BlendMode > 9) {
        m.BlendMode = 0;
    }
    panel->GetComboBox(L"COM_BLENDMODE")->SetSelectedIndex(m.BlendMode);
    if (m.RasterizerMode < 0 || m.RasterizerMode > 9) {
        m.RasterizerMode = 0;
    }
    CComboBox* rasterizer = panel->GetComboBox(L"COM_RASTERIZER");
    const int32_t entries = rasterizer->ListBox.RowCount;
    // The material may hold a mode that passes the 0 to 9 test but has no row in the combo box.
    // This is only reported; the mode in the material is kept.
    if (m.RasterizerMode >= entries) {
        LogMessage(L"Error! Rasterization mode dropdown menu doesn't support more than %d rasterization modes. "
                   L"Material in question: %s", (int)entries, mesh->MaterialFileName);
    }
    rasterizer->SetSelectedIndex(m.RasterizerMode);
    // Checked stands for depth mode 0; the update writes 2 for an unchecked box.
    panel->GetCheckBox(L"CHB_DEPTH_TEST")->Checked = m.DepthMode == 0;
    ShowNumbers(m, PlainRows);
    ShowNumbers(m, ShapeRows);
    wChar text[128];
    // Tiling and offset are stored in the first texture entry, so without one these two boxes keep
    // their old text.
    if (m.Textures.ElementNum() > 0) {
        FormatString(text, L"%0.4f, %0.4f", m.Textures[0]->Tile[0], m.Textures[0]->Tile[1]);
        Box(L"EDB_TILE")->SetText(text, true);
        const float* c = m.Textures[0]->UVCropp;
        FormatString(text, L"%0.4f, %0.4f, %0.4f, %0.4f", c[0], c[1], c[2], c[3]);
        Box(L"EDB_OFFSET")->SetText(text, true);
    }
    FormatString(text, L"%0.4f, %0.4f", m.Tile2[0], m.Tile2[1]);
    Box(L"EDB_TILE2")->SetText(text, true);
    SetNumber(L"EDB_NORMALSCALE", m.pbrNormalScale);
    // The clamp here affects only the number shown. The material's own value is clamped in
    // UpdatePbrRows after the box has been read.
    SetNumber(L"EDB_SPECULARLEVEL", ClampSpecularLevel(m.pbrSpecularLevel));
    SetNumber(L"EDB_GLOSSINESS", m.pbrGlossiness);
    SetNumber(L"EDB_GLOSSMAPPOWER", m.pbrGlossMapPower);
    SetNumber(L"EDB_GLOSSMAPOFFSET", m.pbrGlossMapOffset);
    SetNumber(L"EDB_METALNESS", m.pbrDiffuseReflect);
    panel->GetCheckBox(L"CHB_SHADCAST")->Checked = m.ShadowCast != 0;
    panel->GetCheckBox(L"CHB_SHADACCEPT")->Checked = m.ShadowAccept != 0;
    panel->GetCheckBox(L"CHB_HBAO")->Checked = m.SSAOCast != 0;
    ShowNumbers(m, TessellationRows);
    panel->GetCheckBox(L"CHB_TESSELLATIONTEXTURE_HAS_NORMAL")->Checked = m.TessSampleTextureMode == 1;
    FormatString(text, L"%0.4f, %0.4f, %0.4f", m.DiffuseColor[0], m.DiffuseColor[1], m.DiffuseColor[2]);
    Box(L"EDB_COLOR_FLOAT3")->SetText(text, true);
    // The swatch holds the diffuse colour: the picker opens on it and writes into it.
    panel->GetButton(L"BTN_COLOR_FLOAT3")->SetColor4(
        qeFloat4(m.DiffuseColor[0], m.DiffuseColor[1], m.DiffuseColor[2], m.DiffuseColor[3]));
    SetNumber(L"EDB_ALPHA", m.DiffuseColor[3]);
    SetNumber(L"EDB_ALPHA_TEST_TRESHOLD", m.AlphaTestTreshold);
    CEditBox* name = Box(L"EDB_MATERIALNAME");
    name->SetText(FileNameOf(mesh->FileName), true);
    SetHint(name, mesh->FileName);
}

void RefreshShadewrightPBRPropsPanel()
{
    CGuiPanel* panel = ShowMaterialPanel();
    if (!panel) {
        return;
    }
    QE_Mesh* mesh = ShownMesh("RefreshShadewrightPBRPropsPanel");
    if (!mesh) {
        return;                                // no shown mesh: nothing to fill
    }
    // Tested before the material is fetched, so that an index left from a mesh with more materials
    // is reported instead of silently giving a null material. With two materials, index 2 is the
    // first one refused.
    if (PanelState.CurrentMaterial >= (int32_t)mesh->MeshMaterials.ElementNum()) {
        const wChar* why = mesh->MeshVertexBuffer.VertexType == VD_XYZNTUV ? L"" : L"Mesh is of the wrong type!";
        EnsureEditorErrorLine();
        EditorErrorLine->Print(L"Error mesh has no material %d! %s", (int)PanelState.CurrentMaterial, why);
        LogMessage(L"Error mesh has no material %d! %s", (int)PanelState.CurrentMaterial, why);
        return;
    }
    if (PanelState.CurrentMaterial < 0) {
        PanelState.CurrentMaterial = 0;
    }
    CMaterial* material = GetEditedMaterial();
    if (!material) {
        return;
    }
    const ShaderEntry* shader = material->Shader >= 0 ? GetShader(material->Shader) : nullptr;
    const wChar* shaderName = shader ? FileNameOf(shader->Path) : L"";
    Box(L"EDB_SHADER")->SetText(shaderName, true);
    LookUpShaderSort(shaderName);
    // Boxes 0 to 2 show the entries at the same positions. The two boxes after them show entries 3
    // and 4 by position too, whatever slot those entries carry.
    for (uint32_t p = 0; p < 3; p++) {
        ShowTextureEntry(*material, p, PositionBoxes[p].Box, true, true);
    }
    ShowTextureEntry(*material, 3, L"EDB_LMTEXTURE", true, true);
    // For this entry a negative slot is not treated as absent, and the hint is left alone.
    ShowTextureEntry(*material, 4, L"EDB_ADD2TEXTURE", false, false);
    ShowMaterialValues(mesh, *material);
}

// Three outcomes are needed because None lets the update go on to the next row, while Cancelled
// ends it for this frame.
enum class TextureChoice { None, Cancelled, Chosen };

// The texture path a row asks for, into path (MAX_PATH characters): picked in the dialog
// when its button was clicked (Cancelled when the dialog gave none), or its box's confirmed
// text when that names a file that opens; None when neither.
static TextureChoice ChooseTexturePath(CEditBox* box, const wChar* buttonKey, const wChar* title, wChar* path)
{
    // The button is asked first, so when a click and a confirmed text fall in the same frame, the
    // dialog decides and the text is not looked at.
    if (Panel()->GetButton(buttonKey)->Clicked) {
        return PickFile(title, TextureFilter, path) ? TextureChoice::Chosen : TextureChoice::Cancelled;
    }
    if (Confirmed(box) && CanOpenFile(box->EditText)) {
        wcsncpy(path, box->EditText, MAX_PATH - 1);
        // Ends the path even when the text was as long as the buffer.
        path[MAX_PATH - 1] = 0;
        return TextureChoice::Chosen;
    }
    return TextureChoice::None;
}

// Update step 8: a pick or a confirmed path for entry 0, 1 or 2. A list shorter than the
// entry gets default entries up to it first (a material read from a file with fewer than
// three texture blocks), so the pick never writes past the list's end.
static bool UpdatePositionTexture(CMaterial& material, uint32_t position)
{
    const TextureBox& row = PositionBoxes[position];
    CEditBox* box = Box(row.Box);
    wChar path[MAX_PATH];
    const TextureChoice choice = ChooseTexturePath(box, row.Button, row.Title, path);
    if (choice != TextureChoice::Chosen) {
        // True means the update may go on, so only a cancelled dialog returns false.
        return choice == TextureChoice::None;
    }
    box->SetText(FileNameOf(path), true);
    if (position == 0) {
        SetHint(box, path);
    }
    // With one entry in the list and position 2, the loop adds entries 1 and 2, giving each its
    // own index as Slot.
    while (material.Textures.ElementNum() <= position) {
        CMaterialTexture* added = AddMaterialTexture(material.Textures);
        added->Slot = (int32_t)material.Textures.ElementNum() - 1;
        added->Type = MTT_FromFile;
        // The added entries name no texture yet. The -1 also keeps the code below from releasing
        // one when the picked entry was only just created.
        added->TextureId = -1;
    }
    CMaterialTexture* entry = material.Textures[position];
    const int32_t old = entry->TextureId;
    // The new texture is loaded before the old one's use is given back, so picking the same file
    // again does not release it first.
    entry->TextureId = LoadTexture(path, TS_TEXTURE2D, 0);
    // Neither an empty entry nor a render target is released here.
    if (old >= 0 && old < TEXTURE_ID_RENDER_TARGET_FIRST) {
        ReleaseTexture(old);
    }
    return true;
}

// Update step 9: the light-map and extra boxes append an entry.
static bool UpdateAppendedTexture(CMaterial& material, const wChar* boxKey, const wChar* buttonKey, const wChar* title,
                                  int32_t slot)
{
    CEditBox* box = Box(boxKey);
    wChar path[MAX_PATH];
    const TextureChoice choice = ChooseTexturePath(box, buttonKey, title, path);
    if (choice != TextureChoice::Chosen) {
        // The same rule as in UpdatePositionTexture: false only after a cancelled dialog.
        return choice == TextureChoice::None;
    }
    box->SetText(FileNameOf(path), true);
    CMaterialTexture* entry = AddMaterialTexture(material.Textures);
    entry->Slot = slot;
    entry->TextureId = LoadTexture(path, TS_TEXTURE2D, 0);
    entry->Type = MTT_FromFile;
    return true;
}

static void UpdateScrolling(CGuiPanel* panel)
{
    CScrollBar* scroll = panel->GetScrollBar(L"SCB_PANELSCROLL");
    const qeFloat2 mouse = GetGuiMousePosition();
    // The wheel counts only over the body of the panel: below the top 24 units and at least 3
    // units in from the other edges.
    const bool inside = mouse.x > panel->Position.x + 3.0f && mouse.x < panel->Position.x + panel->Size.x - 3.0f &&
                        mouse.y > panel->Position.y + 24.0f && mouse.y < panel->Position.y + panel->Size.y - 3.0f;
    if (inside && Input.Cursor.wheelDown) {
        // One wheel step moves by one row and stops at the end: from 250 with a maximum of 260 the
        // slider goes to 260, not 268.
        scroll->SliderPosition = scroll->SliderPosition + 18 > scroll->SliderPositionMax ? scroll->SliderPositionMax
                                                                                        : scroll->SliderPosition + 18;
        scroll->Changed = true;
    }
    if (inside && Input.Cursor.wheelUp) {
        scroll->SliderPosition = scroll->SliderPosition - 18 < 0 ? 0 : scroll->SliderPosition - 18;
        scroll->Changed = true;
    }
    // Changed is set by the wheel code above and is also tested when the wheel was not used, so
    // other changes to the bar reach the layout too.
    if (scroll->Changed) {
        // The slider's value is negated because scrolling down moves the rows up: at 36 the offset
        // is -36, and row 2 stands at 24, where row 0 was.
        ReposShadewrightPropsPanel(-(float)scroll->SliderPosition);
    }
}

// Update step 1 to 9; false when a cancelled dialog ends the frame's update.
static bool UpdateShaderModesAndTextures(QE_Mesh* mesh, CMaterial& material)
{
    CGuiPanel* panel = Panel();
    wChar path[MAX_PATH];
    if (panel->GetButton(L"BTN_SHADER")->Clicked) {
        if (!PickFile(L"Open Shader", ShaderFilter, path)) {
            return false;
        }
        // Setting the text here keeps the box in step with the shader, since a pick in the dialog
        // does not touch the box by itself.
        Box(L"EDB_SHADER")->SetText(FileNameOf(path), true);
        SetShaderFromPath(mesh, &material, path);
    }
    CEditBox* shaderBox = Box(L"EDB_SHADER");
    // A confirmed text replaces the shader only if it names a file that opens; otherwise the
    // material keeps the shader it has.
    if (Confirmed(shaderBox) && CanOpenFile(shaderBox->EditText)) {
        SetShaderFromPath(mesh, &material, shaderBox->EditText);
    }
    // The combo boxes are read only when their selection changes, unlike the numeric boxes, which
    // are read on every update.
    if (CComboBox* c = panel->GetComboBox(L"COM_CUBEMAP"); c->SelectionChanged) {
        material.ExtraTexture = c->ListBox.SelectedIndex;
    }
    if (CComboBox* c = panel->GetComboBox(L"COM_RASTERIZER"); c->SelectionChanged) {
        material.RasterizerMode = c->ListBox.SelectedIndex;
    }
    if (CComboBox* c = panel->GetComboBox(L"COM_BLENDMODE"); c->SelectionChanged) {
        material.BlendMode = c->ListBox.SelectedIndex;
    }
    // Written on every update, always as 0 or 2.
    material.DepthMode = panel->GetCheckBox(L"CHB_DEPTH_TEST")->Checked ? 0 : 2;
    for (uint32_t p = 0; p < 3; p++) {
        if (!UpdatePositionTexture(material, p)) {
            return false;
        }
    }
    // The same box and button fill slot 6 for this shader kind and slot 7 for the others; the
    // dialog title changes with it.
    const bool additional = GetCurrentShaderKind() == SHADER_KIND_PBR_TRANSPEX;
    if (!UpdateAppendedTexture(material, L"EDB_LMTEXTURE", L"BTN_LMTEXTURE",
                               additional ? L"Open Additional Texture" : L"Open Light Map Texture", additional ? 6 : 7)) {
        return false;
    }
    return UpdateAppendedTexture(material, L"EDB_ADD2TEXTURE", L"BTN_ADD2TEXTURE", L"Extra Texture 2", 8);
}

// Update step 11: the shadow flags; the mesh casts when any subset's material casts.
static void UpdateShadowFlags(QE_Mesh* mesh, CMaterial& material)
{
    CGuiPanel* panel = Panel();
    CCheckBox* cast = panel->GetCheckBox(L"CHB_SHADCAST");
    if (cast->Toggled) {
        // The material has to be updated before the loop below, which reads the flags of all
        // subset materials, this one included.
        material.ShadowCast = cast->Checked ? 1 : 0;
        const uint32_t subsets = mesh->MeshSubset.ElementNum();
        // The mesh's own flag is recalculated only when it has subsets and no more of them than
        // materials; otherwise it keeps its value.
        if (subsets > 0 && subsets <= mesh->MeshMaterials.ElementNum()) {
            uint8_t casts = 0;
            for (uint32_t i = 0; i < subsets; i++) {
                const int32_t number = mesh->MeshSubset[i]->MaterialNumber;
                // A subset whose material number lies outside the list counts as not casting.
                const CMaterial* m = number >= 0 && (uint32_t)number < mesh->MeshMaterials.ElementNum()
                                         ? GetMaterial(*mesh->MeshMaterials[(uint32_t)number]) : nullptr;
                // One casting material is enough: with flags 0, 1, 0 the mesh still casts after
                // another material is switched off.
                casts |= m && m->ShadowCast ? 1 : 0;
            }
            mesh->CastsShadows = casts;
        }
    }
    if (CCheckBox* accept = panel->GetCheckBox(L"CHB_SHADACCEPT"); accept->Toggled) {
        material.ShadowAccept = accept->Checked ? 1 : 0;
    }
    if (CCheckBox* hbao = panel->GetCheckBox(L"CHB_HBAO"); hbao->Toggled) {
        material.SSAOCast = hbao->Checked ? 1 : 0;
    }
}

static void UpdateTiling(CMaterial& material)
{
    // The first texture entry stores the tiling and the offset, so there is nothing to write them
    // to without one. The return also leaves Tile2 unread in that case.
    if (material.Textures.ElementNum() == 0) {
        return;
    }
    if (CEditBox* tile = Box(L"EDB_TILE"); Confirmed(tile)) {
        const qeFloat2 t = StringToFloat2(tile->EditText);
        material.Textures[0]->Tile[0] = t.x;
        material.Textures[0]->Tile[1] = t.y;
    }
    if (CEditBox* tile2 = Box(L"EDB_TILE2"); Confirmed(tile2)) {
        const qeFloat2 t = StringToFloat2(tile2->EditText);
        material.Tile2[0] = t.x;
        material.Tile2[1] = t.y;
    }
    if (CEditBox* offset = Box(L"EDB_OFFSET"); Confirmed(offset)) {
        // The four numbers go into UVCropp in the order in which ShowMaterialValues prints them,
        // so shown text reads back into the same places.
        const qeFloat4 c = StringToFloat4(offset->EditText);
        material.Textures[0]->UVCropp[0] = c.x;
        material.Textures[0]->UVCropp[1] = c.y;
        material.Textures[0]->UVCropp[2] = c.z;
        material.Textures[0]->UVCropp[3] = c.w;
    }
}

void VolumetricPbrRecord(const CMaterial& m, CBMaterialPBR* c)
{
    // The values are copied as raw floats, so their order here must match the layout of
    // CBMaterialPBR field for field.
    const float values[16] = { 0.0f, m.pbrSpecularLevel, m.pbrGlossiness, m.pbrGlossMapPower, m.pbrGlossMapOffset,
                               m.pbrDiffuseReflect, m.pbrNormalScale, 0.0f, m.AlphaTestTreshold, 0.0f, 0.0f, 1.0f, 1.0f,
                               0.0f, 0.0f, 0.0f };
    // This catches a change in the record's size, but not a change in the order of its fields.
    static_assert(sizeof(values) == sizeof(CBMaterialPBR), "sixteen floats");
    memcpy(c, values, sizeof(values));
}

// Update steps 15 and 16: the PBR rows with their class's ranges; a volumetric shader's
// mesh gets its PBR constants at once.
static void UpdatePbrRows(QE_Mesh* mesh, CMaterial& m)
{
    const ShaderClass shaderClass = ClassOfShader(m);
    const bool seeThrough = shaderClass == SHADER_CLASS_TRANSPARENT || shaderClass == SHADER_CLASS_SHELL;
    const bool anyClass = shaderClass != SHADER_CLASS_PLAIN;
    // The table is built inside the function because several of its ranges depend on the shader
    // class, which can change when another shader is picked. The ranges matter only at the moment
    // a slider opens.
    const NumericRow rows[] = {
        { L"EDB_SPECULARLEVEL", L"BTN_SPECULARLEVELSLIDE", 0.0f, 1.0f, 100.0f, MATERIAL_VALUE(m.pbrSpecularLevel) },
        { L"EDB_GLOSSINESS", L"BTN_GLOSSINESSSLIDE", 0.0f, shaderClass == SHADER_CLASS_VOLUMETRIC ? 1.0f : 2.0f, 100.0f,
          MATERIAL_VALUE(m.pbrGlossiness) },
        { L"EDB_GLOSSMAPPOWER", L"BTN_GLOSSMAPPOWERSLIDE", anyClass ? 0.0f : 0.01f, anyClass ? 1.0f : 10.0f, 100.0f,
          MATERIAL_VALUE(m.pbrGlossMapPower) },
        { L"EDB_GLOSSMAPOFFSET", L"BTN_GLOSSMAPOFFSETSLIDE", 0.0f, 1.0f, 100.0f, MATERIAL_VALUE(m.pbrGlossMapOffset) },
        { L"EDB_METALNESS", L"BTN_METALNESSSLIDE", seeThrough ? 1.0f : 0.0f, seeThrough ? 10.0f : 1.0f, 100.0f,
          MATERIAL_VALUE(m.pbrDiffuseReflect) },
        { L"EDB_NORMALSCALE", L"BTN_NORMALSCALESLIDE", 0.0f, 10.0f, 100.0f, MATERIAL_VALUE(m.pbrNormalScale) },
    };
    UpdateNumericRows(m, rows);
    // The box may hold a typed number outside 0 to 1. The material gets the clamped one at each
    // update, and for classes other than volumetric the box keeps its text.
    m.pbrSpecularLevel = ClampSpecularLevel(m.pbrSpecularLevel);
    if (shaderClass == SHADER_CLASS_VOLUMETRIC) {
        // The clamp has to come first, so that the normalised triple is built from the limited
        // specular level.
        float triple[3] = { m.pbrSpecularLevel, m.pbrGlossiness, m.pbrGlossMapPower };
        NormaliseVolumetricTriple(triple);
        m.pbrSpecularLevel = triple[0];
        m.pbrGlossiness = triple[1];
        m.pbrGlossMapPower = triple[2];
        // The boxes must show the normalised numbers, because the next update reads them again.
        // Three boxes at 0.6 become 0.5774, and that triple already has length 1, so the numbers
        // then stay put.
        SetNumber(L"EDB_SPECULARLEVEL", triple[0]);
        SetNumber(L"EDB_GLOSSINESS", triple[1]);
        SetNumber(L"EDB_GLOSSMAPPOWER", triple[2]);
        CVertexBuffer& vb = mesh->MeshVertexBuffer;
        // Without a second constant buffer there is nothing to send; the material's values are
        // still changed.
        if (vb.SecondConstantBuffer) {
            CBMaterialPBR record;
            VolumetricPbrRecord(m, &record);
            // Updates are switched on just for this call, and the previous setting is put back so
            // that the mesh's own choice is kept.
            const uint8_t updates = vb.ConstantUpdatesOn;
            vb.ConstantUpdatesOn = 1;
            vb.UpdateSecondConstants(&record);
            vb.ConstantUpdatesOn = updates;
        }
    }
}

static void UpdateColour(CMaterial& m)
{
    CButton* swatch = Panel()->GetButton(L"BTN_COLOR_FLOAT3");
    CEditBox* box = Box(L"EDB_COLOR_FLOAT3");
    if (swatch->Clicked) {
        // The picker receives the address of the swatch's colour, not a copy, so the button has to
        // exist for as long as the picker writes to it.
        Shadewright::ShowColorPickerPanel(&swatch->SwatchColor.x);
    }
    // The swatch is handled before the box, so if both change in one frame the red, green and blue
    // come from the box's text.
    if (swatch->SwatchColorChanged) {
        m.DiffuseColor[0] = swatch->SwatchColor.x;
        m.DiffuseColor[1] = swatch->SwatchColor.y;
        m.DiffuseColor[2] = swatch->SwatchColor.z;
        m.DiffuseColor[3] = swatch->SwatchColor.w;
        wChar text[128];
        FormatString(text, L"%0.4f, %0.4f, %0.4f", m.DiffuseColor[0], m.DiffuseColor[1], m.DiffuseColor[2]);
        box->SetText(text, true);
    }
    if (Confirmed(box)) {
        const qeFloat3 c = StringToFloat3(box->EditText);
        // A typed colour goes to the swatch too, so that the picker opens on it the next time.
        swatch->SwatchColor = qeFloat4(c.x, c.y, c.z, 1.0f);
        m.DiffuseColor[0] = c.x;
        m.DiffuseColor[1] = c.y;
        m.DiffuseColor[2] = c.z;
        m.DiffuseColor[3] = 1.0f;
    }
    const NumericRow alphaRows[] = {
        { L"EDB_ALPHA", L"BTN_ALPHA_SLIDE", 0.0f, 1.0f, 100.0f, MATERIAL_VALUE(m.DiffuseColor[3]) },
        { L"EDB_ALPHA_TEST_TRESHOLD", L"BTN_ALPHA_TEST_TRESHOLD_SLIDE", 0.0f, 1.0f, 100.0f,
          MATERIAL_VALUE(m.AlphaTestTreshold) },
    };
    UpdateNumericRows(m, alphaRows);
}

// Update step 23: the edited mesh's first material into every level of detail of the
// assembly element selected in the assembly editor.
static void PropagateToLevelsOfDetail(QE_Mesh* mesh)
{
    QE_Assembly* assembly = GetEditorState().CurrentAssembly;
    const int32_t element = SelectedAssemblyMeshElement();
    // There must be an open assembly, a selected element within its list and a material to copy;
    // otherwise the edits stay in the mesh's own material.
    if (!assembly || element < 0 || (uint32_t)element >= assembly->Meshes.ElementNum() ||
        mesh->MeshMaterials.ElementNum() == 0) {
        return;
    }
    CopyMaterialContext context;
    // The source is always the first material, whichever one is selected in the combo box.
    context.Source = GetMaterial(*mesh->MeshMaterials[0]);
    assembly->Meshes[(uint32_t)element]->ForAllMeshInstanceLODs(CopyMaterialToOtherLODs, &context);
}

void UpdateShadewrightPBRPropsPanel()
{
    CGuiPanel* panel = Panel();
    // A hidden panel copies nothing, so its old texts cannot overwrite a material.
    if (!panel || !panel->Visible) {
        return;
    }
    QE_Mesh* mesh = ShownMesh("UpdateShadewrightPBRPropsPanel");
    if (!mesh || PanelState.CurrentMaterial < 0 ||
        (uint32_t)PanelState.CurrentMaterial >= mesh->MeshMaterials.ElementNum()) {
        return;
    }
    CComboBox* materials = panel->GetComboBox(L"COM_MATERIAL");
    if (materials->SelectionChanged && materials->ListBox.SelectedIndex >= 0) {
        PanelState.CurrentMaterial = materials->ListBox.SelectedIndex;
        // The refresh has to run before anything below reads the boxes. They still hold the
        // previous material's numbers, which would otherwise be written into the newly chosen one.
        RefreshShadewrightPBRPropsPanel();
    }
    // Fetched after the selection is handled, so that the pointer belongs to the material now
    // shown.
    CMaterial* material = GetEditedMaterial();
    if (!material) {
        return;
    }
    UpdateScrolling(panel);
    // A cancelled dialog skips everything that follows, including the copy to the levels of
    // detail; the next frame's update does that work again.
    if (!UpdateShaderModesAndTextures(mesh, *material)) {
        return;
    }
    UpdateNumericRows(*material, PlainRows);
    UpdateShadowFlags(mesh, *material);
    UpdateTiling(*material);
    if (Input.keyStates[2].released) {
        // The colours go to the selected mesh instance's shader vectors, not into the material, so
        // they are not part of what is copied to the levels of detail.
        SetVillagerPreviewColours(GetMeshInstance(GetEditorState().SelectedMeshInstance));
    }
    SetShaderParamCaptions(material->Shader >= 0 ? GetShader(material->Shader) : nullptr);
    UpdatePbrRows(mesh, *material);
    UpdateColour(*material);
    UpdateNumericRows(*material, TessellationRows);
    UpdateNumericRows(*material, ShapeRows);
    if (CCheckBox* normal = panel->GetCheckBox(L"CHB_TESSELLATIONTEXTURE_HAS_NORMAL"); normal->Toggled) {
        material->TessSampleTextureMode = normal->Checked ? 1 : 0;
    }
    if (Input.Cursor.leftPressed) {
        for (const wChar* key : { L"COM_MATERIAL", L"COM_BLENDMODE", L"COM_RASTERIZER" }) {
            CComboBox* combo = panel->GetComboBox(key);
            // On a left press each of the three lists closes unless it is the active one.
            if (!combo->IsActive()) {
                combo->Open = false;
            }
        }
    }
    // Last on purpose of order: the copies then contain everything this update changed. It runs on
    // every completed update, not only after an edit.
    PropagateToLevelsOfDetail(mesh);
}
