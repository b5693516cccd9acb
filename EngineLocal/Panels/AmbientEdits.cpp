/*
 * Positions the controls of an ambient panel and carries edited values from them into a qeAmbient.
 * The functions hold no state of their own between calls: panel, boxes and ambient come in as
 * arguments, and only the light position is read from the global engine. Text boxes and the two
 * row-setting combos write a field only while their changed flag is set, so an untouched control
 * leaves the ambient as it is. Range rules run after both ends of a range are in place.
 */
#include "AmbientEdits.h"
#include "DeveloperTools.h"
#include "QE_Actor.h"
#include "QE_Ambient.h"
#include "QE_EngineGlobal.h"
#include "QE_FlareStack.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_String.h"
#include "QE_TextureList.h"

void AmbientCubemapFileName(int32_t slot, wChar* out)
{
    // The output is ended first, so the early return below leaves an empty string and not the
    // caller's old text.
    out[0] = 0;
    const wChar* path = slot == -1 ? nullptr : GetTextureName(slot);
    if (!path) {
        return;
    }
    // The name starts again after each separator, of either kind, so the last one wins:
    // "sky\day/noon.dds" gives "noon.dds". A path without a separator is taken whole, and one that
    // ends in a separator gives an empty name.
    const wChar* name = path;
    for (const wChar* c = path; *c; c++) {
        if (*c == L'\\' || *c == L'/') {
            name = c + 1;
        }
    }
    // The name goes in as an argument, not as the format, so a percent sign in a file name stays
    // plain text.
    FormatString(out, 256, L"%s", name);
}

float LayOutAmbientRows(CGuiPanel* p)
{
    // One line of the panel: a caption at x 3, then an optional value control and an optional
    // action control. A null name means that the line has no such control, and its x is then
    // unused.
    struct Row {
        const wChar* Caption;
        const wChar* Value;
        float        ValueX;
        const wChar* Action;
        float        ActionX;
    };
    // The order here is the order on screen, and a row's index alone gives its height. The names
    // are lookup keys, so their odd spellings must match the panel's control names letter for
    // letter. The captions are edit boxes too, as their EDB prefix says.
    static const Row ROWS[] = {
        { L"EDB_CAPTION_ENVIRONMENT", nullptr, 0, nullptr, 0 },
        { L"EDB_CAPTION_SKYBOX", L"COM_SKYBOX", 72, nullptr, 0 },
        { L"EDB_CAPTION_COLOR", nullptr, 0, nullptr, 0 },
        { L"EDB_CAPTION_SATURATION", L"EDB_SATURATION", 72, L"BTN_SATURATION", 206 },
        { L"EDB_CAPTOIN_BRIGHTNESS", L"EDB_BRIGHTNESS", 72, L"BTN_BRIGHTNESS", 206 },
        { L"EDB_CAPTION_CONTRAST", L"EDB_CONTRAST", 72, L"BTN_CONTRAST", 206 },
        { L"EDB_CAPTION_LEVEL", L"EDB_LEVEL", 72, L"BTN_LEVEL", 206 },
        { L"EDB_CAPTION_LUT", L"EDB_LUT", 72, L"BTN_LUT", 206 },
        { L"EDB_CAPTION_CUBEMAP", nullptr, 0, nullptr, 0 },
        { L"EDB_CAPTION_AMBIENTREFLECT", L"EDB_REFLECTCUBEMAP", 72, L"BTN_REFLECTCUBEMAP", 206 },
        { L"EDB_CAPTION_ADITIONALREFLECT", L"EDB_ADITIONALCUBEMAP", 72, L"BTN_ADITIONALCUBEMAP", 206 },
        { L"EDB_CAPTION_CUBEMAP_MULT", L"EDB_CUBEMAP_MULT", 72, L"BTN_CUBEMAP_MULT", 206 },
        { L"EDB_CAPTION_CUBEMAP_POW", L"EDB_CUBEMAP_POW", 72, L"BTN_CUBEMAP_POW", 206 },
        { L"EDB_CAPTION_CUBEMAP_SATURATION", L"EDB_CUBEMAP_SATURATION", 72, L"BTN_CUBEMAP_SATURATION", 206 },
        { L"EDB_CAPTION_LIGHT", nullptr, 0, nullptr, 0 },
        { L"EDB_CAPTION_LIGHTCOLOR", L"EDB_LIGHTCOLOR", 72, L"BTN_LIGHTCOLOR", 206 },
        { L"EDB_CAPTION_LIGHTPOSITION", L"EDB_LIGHTPOSITION", 72, L"BTN_LIGHTPOSITION_RESET", 206 },
        { L"EDB_CAPTION_LIGHTSORT", L"COM_LIGHTSORT", 72, nullptr, 0 },
        { L"EDB_CAPTION_CAMERA", nullptr, 0, nullptr, 0 },
        { L"EDB_CAPTION_CAMERA_DIRTH", L"COM_CAMERA_DIRTH", 72, nullptr, 0 },
        { L"EDB_CAPTION_CAMERA_DIRTH_P0", L"EDB_CAMERA_DIRTH_P0", 72, L"BTN_CAMERA_DIRTH_P0", 206 },
        { L"EDB_CAPTION_CAMERA_DIRTH_P1", L"EDB_CAMERA_DIRTH_P1", 72, L"BTN_CAMERA_DIRTH_P1", 206 },
        { L"EDB_CAPTION_DOF", nullptr, 0, nullptr, 0 },
        { L"EDB_CAPTION_USE_DOF", nullptr, 0, L"CHB_USE_DOF", 210 },
        { L"EDB_CAPTION_DOF_STRENGTH_NEAR", L"EDB_DOF_STRENGTH_NEAR", 122, L"BTN_DOF_STRENGTH_NEAR_SLIDE", 206 },
        { L"EDB_CAPTION_DOF_STRENGTH_FAR", L"EDB_DOF_STRENGTH_FAR", 122, L"BTN_DOF_STRENGTH_FAR_SLIDE", 206 },
        { L"EDB_CAPTION_DOF_NEAR_START", L"EDB_DOF_NEAR_START", 122, L"BTN_DOF_NEAR_START_SLIDE", 206 },
        { L"EDB_CAPTION_DOF_NEAR_END", L"EDB_DOF_NEAR_END", 122, L"BTN_DOF_NEAR_END_SLIDE", 206 },
        { L"EDB_CAPTION_DOF_FAR_START", L"EDB_DOF_FAR_START", 122, L"BTN_DOF_FAR_START_SLIDE", 206 },
        { L"EDB_CAPTION_DOF_FAR_END", L"EDB_DOF_FAR_END", 122, L"BTN_DOF_FAR_END_SLIDE", 206 },
        { L"EDB_CAPTION_FOG", nullptr, 0, nullptr, 0 },
        { L"EDB_CAPTION_USE_FOG", L"EDB_CAPTION_USE_FOG_CB", 206, L"CHB_USE_FOG", 210 },
        { L"EDB_CAPTION_FOG_DENSITY", L"EDB_FOG_DENSITY", 122, L"BTN_FOG_DENSITY_SLIDE", 206 },
        { L"EDB_CAPTION_FOG_POWER", L"EDB_FOG_POWER", 122, L"BTN_FOG_POWER_SLIDE", 206 },
        { L"EDB_CAPTION_FOG_COLOR", L"EDB_FOG_COLOR", 72, L"BTN_FOG_COLOR", 206 },
        { L"EDB_CAPTION_FOG_NEAR_DISTANCE", L"EDB_FOG_NEAR_DISTANCE", 122, L"BTN_FOG_NEAR_DISTANCE", 206 },
        { L"EDB_CAPTION_FOG_FAR_DISTANCE", L"EDB_FOG_FAR_DISTANCE", 122, L"BTN_FOG_FAR_DISTANCE", 206 },
        { L"EDB_CAPTION_ENVCLOUD", nullptr, 0, nullptr, 0 },
        { L"EDB_CAPTION_AUTOCAM", nullptr, 0, L"CHB_AUTOCAM", 210 },
        { L"EDB_CAPTION_CLOUD_RELOAD", nullptr, 0, L"BTN_CLOUD_RELOAD", 164 },
        { L"EDB_CAPTION_CLOUD_DENSITY", L"EDB_CLOUD_DENSITY", 122, L"BTN_CLOUD_DENSITY_SLIDE", 206 },
        { L"EDB_CAPTION_CLOUD_DEPTH", L"EDB_CLOUD_DEPTH", 122, nullptr, 0 },
        { L"EDB_CAPTION_CLOUD_SCALE", L"EDB_CLOUD_SCALE", 122, nullptr, 0 },
        { L"EDB_CAPTION_CLOUD_COLOR", L"EDB_CLOUD_COLOR", 72, L"BTN_CLOUD_COLOR", 206 },
        { L"EDB_CAPTION_FLARES", nullptr, 0, nullptr, 0 },
    };
    // The control's kind is told by its name: EDB edit box, BTN button, CHB check box,
    // COM combo box, LSB list box.
    auto place = [&](const wChar* name, float x, float y) {
        const qeFloat2 at(x, y);
        if (name[0] == L'E') {
            p->GetEditBox(name)->SetPosition(at);
        } else if (name[0] == L'B') {
            // The check box test has to come before the plain C test: CHB and COM share their
            // first letter, and only the second tells them apart.
            p->GetButton(name)->SetPosition(at);
        } else if (name[1] == L'H') {
            // Check boxes sit one unit lower than the other controls of their row.
            p->GetCheckBox(name)->SetPosition(qeFloat2(x, y + 1.0f));
        } else if (name[0] == L'C') {
            p->GetComboBox(name)->SetPosition(at);
        } else {
            p->GetListBox(name)->SetPosition(at);
        }
    };
    const int count = (int)(sizeof(ROWS) / sizeof(ROWS[0]));
    for (int i = 0; i < count; i++) {
        // Rows are 18 apart from 24 down: row 0 is at 24, row 1 at 42, and the last of the 45
        // rows, index 44, at 816.
        const float y = 24.0f + 18.0f * (float)i;
        place(ROWS[i].Caption, 3, y);
        if (ROWS[i].Value) {
            place(ROWS[i].Value, ROWS[i].ValueX, y);
        }
        if (ROWS[i].Action) {
            place(ROWS[i].Action, ROWS[i].ActionX, y);
        }
    }
    // 834 is where a row 45 would fall (24 + 18 * 45). It is a fixed number, so adding or removing
    // a row means moving it, and the 852 below, by 18.
    place(L"LSB_FLARESLIST", 3, 834);
    // The list heights are read from the controls, so the sun caption and list move down with a
    // taller flare list.
    const float flaresHeight = p->GetListBox(L"LSB_FLARESLIST")->Size.y;
    const float sunsHeight = p->GetListBox(L"LSB_SUNS_LIST")->Size.y;
    place(L"EDB_CAPTION_SUNS", 3, 834 + flaresHeight);
    place(L"LSB_SUNS_LIST", 3, 852 + flaresHeight);
    // The sun list's top plus its height plus a margin of 4: with lists 100 and 60 high the panel
    // comes to 852 + 100 + 60 + 4 = 1016.
    return 852.0f + flaresHeight + sunsHeight + 4.0f;
}

void ApplyAmbientLightPosition(qeAmbient* a)
{
    // The light count decides for the sun as well: without a light, an existing sun is not moved
    // either.
    if (a->Lights.ElementNum() == 0) {
        return;
    }
    a->Lights[0]->Position = QEngine->LightPosition;
    if (a->Suns.ElementNum() > 0 && a->Suns[0]) {
        a->Suns[0]->SetPosition(QEngine->LightPosition);   // its body and model go along
    }
}

void ApplyCloudRangeEdits(qeAmbient* a, const CEditBox* depth, const CEditBox* scale)
{
    // Depth and scale are handled apart, so an edit in one box never rewrites the other range. The
    // text "0.2, 0.8" puts 0.2 in element 0 and 0.8 in element 1, and the clamp then sees both new
    // ends together.
    if (depth->TextChanged) {
        const qeFloat2 v = StringToFloat2(depth->EditText);
        a->Clouds.DepthRange[0] = v.x;
        a->Clouds.DepthRange[1] = v.y;
        ClampCloudDepth(a->Clouds.DepthRange);
    }
    if (scale->TextChanged) {
        const qeFloat2 v = StringToFloat2(scale->EditText);
        a->Clouds.ScaleRange[0] = v.x;
        a->Clouds.ScaleRange[1] = v.y;
        ClampCloudScale(a->Clouds.ScaleRange);
    }
}

// Only the end is ever moved; the start is kept as given. Equal distances count as out of order:
// start 500 and end 500 give an end of 600, while start 300 and end 301 stay as they are and
// answer false.
bool KeepFogRangeOrdered(qeAmbient* a)
{
    if (a->FogStartDistance < a->FogEndDistance) {
        return false;
    }
    a->FogEndDistance = a->FogStartDistance + 100.0f;
    return true;
}

void RunAmbientComboBoxes(CGuiPanel* p, qeAmbient* a)
{
    // This combo is only closed here; its selection is not copied into the ambient, unlike the two
    // below.
    CComboBox* sky = p->GetComboBox(L"COM_SKYBOX");
    if (Input.Cursor.leftReleased && !sky->IsActive()) {
        sky->Open = false;
    }
    CComboBox* dirt = p->GetComboBox(L"COM_CAMERA_DIRTH");
    if (dirt->SelectionChanged) {
        // The list is one row ahead of the field because of its leading "none" row: index 0 stores
        // -1 and index 3 stores 2.
        a->CameraDirtRow = dirt->ListBox.SelectedIndex - 1;
    }
    CComboBox* lightSort = p->GetComboBox(L"COM_LIGHTSORT");
    if (lightSort->SelectionChanged) {
        // This list has no such extra row, so the index is stored unshifted.
        a->LightSort = lightSort->ListBox.SelectedIndex;
    }
}
