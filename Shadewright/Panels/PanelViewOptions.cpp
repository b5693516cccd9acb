/*
 * Draws and runs the view options panel from tables of control keys, positions and mode codes.
 * Showing it places the controls, fills them from the current switches on the first show, and
 * sizes the panel by whether the level object list is visible. The update, meant for every frame,
 * then carries clicks the other way, from controls to switches. Those switches are spread over
 * TheState, the engine root, the mesh draw settings and the post effect system, and the key
 * lookups below hide which one holds what. Other code reads the result through the getters at the
 * end.
 */
#include "PanelViewOptions.h"
#include "PanelColourPicker.h"
#include "EditorMessageLine.h"
#include "ShadewrightState.h"
#include "QE_EditorOverlays.h"
#include "QE_EditorPanelFrame.h"
#include "QE_Render.h"
#include "QE_Ambient.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_MeshDraw.h"
#include "QE_PostEffect.h"
#include "QE_String.h"
#include "Morvane_World.h"

#include <windows.h>
#include <cwchar>

namespace {

// The one instance, handed out by reference through GetViewOptionsState, so a change made by a
// caller is the same change the panel sees.
ViewOptionsState TheState;

// One render mode button: its control key, the value written to DebugViewMode when it is checked,
// and its place on the panel. A negative Code marks a button that writes no mode.
struct ModeRadio {
    const wChar* Key;
    int32_t      Code;
    float        X, Y;
};

// Codes 0 to 19 each appear once, which lets a mode be turned back into its button when the panel
// is shown again. Rows follow the screen layout, not the code order, so a row's index must not be
// used as its code.
const ModeRadio MODES[] = {
    { L"RBT_VIEW_FINAL", 0, 17, 48 },        { L"RBT_VIEW_DIFUSE", 1, 17, 68 },     { L"RBT_VIEW_SPEC", 5, 17, 88 },
    { L"RBT_VIEW_GLOSS", 6, 17, 108 },       { L"RBT_VIEW_ILLUMINATION", 7, 17, 128 },
    { L"RBT_VIEW_LIGHTMAP", 8, 17, 148 },    { L"RBT_VIEW_WIREFRAME", 2, 153, 148 },
    { L"RBT_VIEW_GREY", 4, 17, 168 },        { L"RBT_VIEW_OVERDRAW", 3, 153, 168 },
    { L"RBT_VIEW_NORMALMAP", 9, 17, 188 },   { L"RBT_VIEW_NORMAL", 10, 153, 188 },
    { L"RBT_VIEW_NORMALCOMPOZIT", 11, 17, 208 }, { L"RBT_VIEW_LIGHTGRID", 13, 153, 208 },
    { L"RBT_VIEW_ALPHA", 14, 17, 228 },      { L"RBT_VIEW_GLOW", 18, 153, 228 },
    { L"RBT_VIEW_MIPMAP", 19, 17, 248 },     { L"RBT_VIEW_TANGENT", 12, 153, 248 },
    { L"RBT_VIEW_AO", 15, 17, 268 },         { L"RBT_VIEW_SSAO", 16, 77, 268 },     { L"RBT_VIEW_AOSSAO", 17, 137, 268 },
    { L"RBT_VIEW_DEPTH", -1, 17, 288 },
};

// A control key with its panel position; the table it stands in decides which kind of control is
// looked up, so a key in the wrong table is asked for as the wrong type.
struct Place {
    const wChar* Key;
    float        X, Y;
};

const Place LABELS[] = {
    { L"LAB_CAPTION1", 17, 28 },  { L"LAB_CAPTION2", 17, 316 },       { L"LAB_CAPTION3", 17, 364 },
    { L"LAB_BACKGROUND_COLOUR", 36, 424 }, { L"LAB_LIGHTNING", 17, 544 }, { L"LAB_AMBIENT", 17, 632 },
    { L"LAB_VIRTUAL_ROTATION", 17, 680 },
};
const Place CHECKS[] = {
    { L"CHB_ADITIONAL_WIREFRAME", 17, 336 }, { L"CHB_SHOW_SKY", 17, 384 },     { L"CHB_SHOW_FLARE", 117, 384 },
    { L"CHB_SHOW_PARTICLE", 17, 404 },       { L"CHB_SHOW_COORD", 17, 444 },   { L"CHB_SHOW_GRID", 17, 464 },
    { L"CHB_SHOW_HBAO", 17, 484 },           { L"CHB_SHOW_SUNGLOOW", 153, 484 }, { L"CHB_SHOW_SELECTION", 17, 504 },
    { L"CHB_SHOW_ALL_ASTEROIDS", 17, 524 },  { L"CHB_LIGHT_DIRECTIONAL", 17, 564 }, { L"CHB_LIGHT_AMBIENT", 17, 584 },
    { L"CHB_LIGHT_DYNAMIC", 17, 604 },
};
const Place BUTTONS[] = {
    { L"BTN_BACKGROUND_COLOUR", 13, 424 }, { L"BTN_ROT_UP", 77, 700 },    { L"BTN_ROT_LEFT", 17, 720 },
    { L"BTN_ROT_NULL", 107, 720 },         { L"BTN_ROT_RIGHT", 167, 720 }, { L"BTN_ROT_DOWN", 77, 740 },
};
// The level object group, shown while the level object list is.
const Place LEVEL_CHECKS[] = {
    { L"CHB_SHOW_SCENERIES", 17, 788 },      { L"CHB_SHOW_ASTEROIDS", 17, 808 },
    { L"CHB_SHOW_ASTEROIDS_SPHERE", 17, 828 }, { L"CHB_SHOW_NEBULA_SPHERE", 17, 848 },
    { L"CHB_SHOW_AST_NEBULA_SPHERE", 169, 848 }, { L"CHB_SHOW_NEBULA", 17, 868 }, { L"CHB_SHOW_PATH", 133, 868 },
    { L"CHB_SHOW_MAINQUESTTRIGG", 17, 888 }, { L"CHB_SHOW_SIDEQUESTTRIGG", 133, 888 },
    { L"CHB_SHOW_RNDQUESTTRIGG", 17, 908 },  { L"CHB_SHOW_DEFAULTTRIGG", 133, 908 },
    { L"CHB_SHOW_BLUEPRINTTRIGG", 17, 928 }, { L"CHB_SHOW_ALLTRIGGER", 133, 928 },
};

// Looked up afresh on every call. The result can be null, so the show and update functions test it
// before they touch a control.
CGuiPanel* Panel()
{
    return EditorPanel(EP_VIEW);
}

// The byte a check box copies its state into (every box but the three that toggle and
// the scenery box, which hands its state to the world); null for those.
uint8_t* CopiedSwitch(const wChar* key)
{
    // The table is built on each call because its addresses come from the engine root and from
    // getters at run time. The key must not be null, since it goes straight to wcscmp;
    // ViewOptionSwitch tests for that before calling.
    QE_EngineGlobalClass* e = QEngine;
    ViewOptionsState&     s = TheState;
    struct Entry {
        const wChar* Key;
        uint8_t*     Switch;
    };
    const Entry entries[] = {
        { L"CHB_ADITIONAL_WIREFRAME", &GetMeshDrawSettings()->Wireframe },
        { L"CHB_SHOW_COORD", &s.ShowCoordinateAxes },
        { L"CHB_SHOW_GRID", &s.ShowGrid },
        { L"CHB_SHOW_SELECTION", &s.ShowSelection },
        { L"CHB_SHOW_SUNGLOOW", &GetPostEffectSystem()->ShowSunGlow },
        { L"CHB_SHOW_HBAO", &e->AmbientOcclusionOn },
        { L"CHB_SHOW_ALL_ASTEROIDS", &s.ShowAllAsteroids },
        { L"CHB_SHOW_ASTEROIDS", &e->DrawAsteroids },
        { L"CHB_SHOW_ASTEROIDS_SPHERE", &s.ShowAsteroidSpheres },
        { L"CHB_SHOW_NEBULA_SPHERE", &s.ShowNebulaSpheres },
        { L"CHB_SHOW_AST_NEBULA_SPHERE", &s.ShowAsteroidNebulaSpheres },
        { L"CHB_SHOW_NEBULA", &e->DrawNebula[0] },
        { L"CHB_SHOW_PATH", &s.ShowPaths },
        { L"CHB_SHOW_MAINQUESTTRIGG", &s.ShowTriggerKinds[0] },
        { L"CHB_SHOW_SIDEQUESTTRIGG", &s.ShowTriggerKinds[1] },
        { L"CHB_SHOW_RNDQUESTTRIGG", &s.ShowTriggerKinds[2] },
        { L"CHB_SHOW_DEFAULTTRIGG", &s.ShowTriggerKinds[3] },
        { L"CHB_SHOW_BLUEPRINTTRIGG", &s.ShowTriggerKinds[4] },
        { L"CHB_SHOW_ALLTRIGGER", &s.ShowAllTriggers },
        { L"CHB_LIGHT_DIRECTIONAL", &GetMeshDrawSettings()->LightSwitches[0] },
        { L"CHB_LIGHT_AMBIENT", &GetMeshDrawSettings()->LightSwitches[1] },
        { L"CHB_LIGHT_DYNAMIC", &GetMeshDrawSettings()->LightSwitches[2] },
    };
    for (const Entry& entry : entries) {
        if (wcscmp(entry.Key, key) == 0) {
            return entry.Switch;
        }
    }
    return nullptr;
}

// Every key here needs an entry in CopiedSwitch: the first fill and the update dereference its
// result without a test. A new copied check box therefore takes a row in both lists, and a place
// in CHECKS or LEVEL_CHECKS.
const wChar* const COPIED_KEYS[] = {
    L"CHB_ADITIONAL_WIREFRAME", L"CHB_SHOW_COORD", L"CHB_SHOW_GRID", L"CHB_SHOW_SELECTION", L"CHB_SHOW_SUNGLOOW",
    L"CHB_SHOW_HBAO", L"CHB_SHOW_ALL_ASTEROIDS", L"CHB_SHOW_ASTEROIDS", L"CHB_SHOW_ASTEROIDS_SPHERE",
    L"CHB_SHOW_NEBULA_SPHERE", L"CHB_SHOW_AST_NEBULA_SPHERE", L"CHB_SHOW_NEBULA", L"CHB_SHOW_PATH",
    L"CHB_SHOW_MAINQUESTTRIGG", L"CHB_SHOW_SIDEQUESTTRIGG", L"CHB_SHOW_RNDQUESTTRIGG", L"CHB_SHOW_DEFAULTTRIGG",
    L"CHB_SHOW_BLUEPRINTTRIGG", L"CHB_SHOW_ALLTRIGGER", L"CHB_LIGHT_DIRECTIONAL", L"CHB_LIGHT_AMBIENT",
    L"CHB_LIGHT_DYNAMIC",
};

// The three boxes that flip their switch; the sky's switch is "shown", the render
// settings' SkyOn.
uint8_t* ToggledSwitch(const wChar* key)
{
    if (wcscmp(key, L"CHB_SHOW_SKY") == 0) {
        return &GetMeshDrawSettings()->SkyOn;
    }
    if (wcscmp(key, L"CHB_SHOW_PARTICLE") == 0) {
        return &QEngine->DrawParticles;
    }
    if (wcscmp(key, L"CHB_SHOW_FLARE") == 0) {
        return &QEngine->DrawFlares;
    }
    return nullptr;
}

// Runs on every show, so positions always come from the tables. The level object boxes are left
// out because LayOutLevelObjectGroup sets their visibility along with their place. Lookups are
// used untested, so each key must name a control the panel has.
void PlaceAll(CGuiPanel* p)
{
    for (const ModeRadio& m : MODES) {
        p->GetRadioButton(m.Key)->SetPosition(qeFloat2(m.X, m.Y));
    }
    for (const Place& l : LABELS) {
        p->GetLabel(l.Key)->SetPosition(qeFloat2(l.X, l.Y));
    }
    for (const Place& c : CHECKS) {
        p->GetCheckBox(c.Key)->SetPosition(qeFloat2(c.X, c.Y));
    }
    for (const Place& b : BUTTONS) {
        p->GetButton(b.Key)->SetPosition(qeFloat2(b.X, b.Y));
    }
    p->GetComboBox(L"COM_AMBIENT")->SetPosition(qeFloat2(17.0f, 652.0f));
}

// Runs once: clearing FirstShowPending at the end sends later shows down the other branch, which
// leaves the combo box and its selection as they are.
void FillOnFirstShow(CGuiPanel* p)
{
    p->SelectRadioButton(L"RBT_VIEW_FINAL");
    // Code 0 is the one RBT_VIEW_FINAL carries in MODES, so the button and the mode agree before
    // the first update.
    GetPostEffectSystem()->DebugViewMode = 0;
    p->GetCheckBox(L"CHB_ADITIONAL_WIREFRAME")->Checked = false;
    p->GetCheckBox(L"CHB_SHOW_SKY")->Checked = true;
    p->GetCheckBox(L"CHB_SHOW_PARTICLE")->Checked = QEngine->DrawParticles != 0;
    p->GetCheckBox(L"CHB_SHOW_FLARE")->Checked = QEngine->DrawFlares != 0;
    for (const wChar* key : COPIED_KEYS) {
        if (wcscmp(key, L"CHB_ADITIONAL_WIREFRAME") != 0) {
            p->GetCheckBox(key)->Checked = *CopiedSwitch(key) != 0;
        }
    }
    p->GetCheckBox(L"CHB_SHOW_SCENERIES")->Checked = TheState.ShowSceneries != 0;
    CButton* background = p->GetButton(L"BTN_BACKGROUND_COLOUR");
    // Only a button of this type has its swatch set from the scene colour. The applied colour is
    // set to the same value, so both start out equal.
    if (background->ButtonType == 6) {
        background->SwatchColor = qeFloat4(SceneBackgroundColour[0], SceneBackgroundColour[1], SceneBackgroundColour[2], 1.0f);
        background->AppliedSwatchColor = background->SwatchColor;
    }
    CComboBox* ambients = p->GetComboBox(L"COM_AMBIENT");
    ambients->Clear();
    const int rows = GetBaseRowCount(PREVIEW_AMBIENT_TABLE);
    // Entries are added in row order from 0, so a list index is also the table row;
    // LoadPreviewAmbient relies on this when it uses the selected index to fetch the file path.
    for (int row = 0; row < rows; row++) {
        ambients->AddRow(QueryFieldString(PREVIEW_AMBIENT_TABLE, row, 1));
    }
    ambients->SetSelectedIndex(0);
    ambients->SelectionChanged = false;        // entry 0 is shown, nothing is loaded for it
    TheState.ShownAmbientEntry = 0;
    TheState.FirstShowPending = 0;
}

// Places the boxes even when they are hidden; only the visibility depends on the argument.
void LayOutLevelObjectGroup(CGuiPanel* p, bool shown)
{
    CLabel* caption = p->GetLabel(L"LAB_CAPTIONLEVELOBJECT");
    caption->SetVisible(shown);
    caption->SetPosition(qeFloat2(17.0f, 768.0f));
    for (const Place& c : LEVEL_CHECKS) {
        CCheckBox* box = p->GetCheckBox(c.Key);
        box->SetVisible(shown);
        box->SetPosition(qeFloat2(c.X, c.Y));
    }
}

// The chosen preview ambient made the mixer's current one in place of the one in use.
void LoadPreviewAmbient(int32_t entry)
{
    qeAmbientMixer& mixer = QEngine->AmbientMixer;
    // The release has to come before the load: the new ambient is read into OwnAmbient, which may
    // be the very one in use. With no current ambient, OwnAmbient itself is released.
    ReleseAmbient(&mixer, mixer.Current ? mixer.Current : &mixer.OwnAmbient);
    mixer.Current = nullptr;
    const wChar* path = QueryFieldString(PREVIEW_AMBIENT_TABLE, entry, 2);
    qeAmbient* ambient = &mixer.OwnAmbient;
    if (!LoadAmbientFromFile(ambient, path)) {
        EnsureEditorErrorLine();               // the reader has logged why
        EditorErrorLine->Print(L"Error! Preview ambient not loaded: %s", path);
        LogMessage(L"Error! Preview ambient not loaded: %s", path);
    }
    copywchar(path, AMBIENT_PATH_CAPACITY, ambient->FileName);
    ambient->Loaded = 1;
    mixer.Changed = 1;
    mixer.SetAmbient(ambient, false, 3);
    TheState.ShownAmbientEntry = entry;
}

// The choice is stored before the world is looked up, so it is kept even when no world exists. The
// cast requires that any world set on the engine root is a CMorvane_World.
void ApplySceneryVisibility(bool shown)
{
    TheState.ShowSceneries = shown ? 1 : 0;
    CMorvane_World* world = static_cast<CMorvane_World*>(QEngine->World);
    if (world) {
        world->ShowAllLevelScenery(shown);
    }
}

// Alt (left) + C toggles the coordinate axes, once per press of C.
void RunAxesHotKey()
{
    static bool wasDown = false;
    const bool down = IsKeyDownWhenFocused('C');
    // True only in the frame where C goes down. Holding C for ten frames gives one toggle, and
    // pressing Alt while C is already held gives none, because wasDown is updated before the Alt
    // test.
    const bool pressed = down && !wasDown;
    wasDown = down;
    if (!pressed || !IsKeyDownWhenFocused(VK_LMENU)) {
        return;
    }
    TheState.ShowCoordinateAxes = TheState.ShowCoordinateAxes ? 0 : 1;
    // The box is set by hand here because the switch changed without a click on it.
    if (IsEditorPanelVisible(EP_VIEW)) {
        Panel()->GetCheckBox(L"CHB_SHOW_COORD")->Checked = TheState.ShowCoordinateAxes != 0;
    }
}

}   // namespace

ViewOptionsState& GetViewOptionsState()
{
    return TheState;
}

// A linear search of MODES; a null key matches no row and gives -1, the same value as the depth
// button. For example, RBT_VIEW_SPEC gives 5.
int32_t ViewModeOfRadioButton(const wChar* key)
{
    for (const ModeRadio& m : MODES) {
        if (key && wcscmp(m.Key, key) == 0) {
            return m.Code;
        }
    }
    return -1;
}

void ShowViewOptionsPanel()
{
    CGuiPanel* p = Panel();
    if (!p) {
        LogMessage(L"Error!! ShowPanel wrong panelId %d", (int)EP_VIEW);
        return;
    }
    ShowPanel(EP_VIEW);
    PlaceAll(p);
    if (TheState.FirstShowPending) {
        FillOnFirstShow(p);
    } else {
        // A panel shown again starts its radio buttons unchecked: the mode in force is shown.
        for (const ModeRadio& m : MODES) {
            // The sign test keeps the depth row out of the match. With DebugViewMode at 5, only
            // RBT_VIEW_SPEC is checked.
            if (m.Code >= 0 && m.Code == GetPostEffectSystem()->DebugViewMode) {
                p->CheckRadioButton(m.Key);
            }
        }
    }
    const bool levelObjects = IsEditorPanelVisible(EP_LEVEL_OBJECTS);
    LayOutLevelObjectGroup(p, levelObjects);
    // The level object group starts at y 768 and its last row sits at 928, so it needs the 954
    // height; without it the last buttons are at 740 and 766 is enough. Moving rows in the tables
    // means adjusting these heights too.
    PlaceEditorPanel(p, 254.0f, levelObjects ? 954.0f : 766.0f);
}

// The hot key runs before the visibility test, so it works while the panel is hidden; everything
// after that test needs a visible panel.
void UpdateViewOptionsPanel()
{
    RunAxesHotKey();
    CGuiPanel* p = Panel();
    if (!p || !IsEditorPanelVisible(EP_VIEW)) {
        return;
    }
    // 1. The preview ambient.
    CComboBox* ambients = p->GetComboBox(L"COM_AMBIENT");
    // The index test skips a change that leaves nothing selected, as a negative index is no table
    // row.
    if (ambients->SelectionChanged && ambients->ListBox.SelectedIndex >= 0) {
        LoadPreviewAmbient(ambients->ListBox.SelectedIndex);
    }
    // 2. The virtual rotation; nothing turns the roll but the reset.
    qeFloat3& turn = TheState.VirtualRotation;
    // Angles add up without wrapping: twelve clicks left reach about 6.283 radians, a full turn,
    // and the thirteenth goes on to about 6.807. The matrix built from them repeats every turn, so
    // it needs no wrap.
    if (p->GetButton(L"BTN_ROT_LEFT")->Clicked) {
        turn.y += VIEW_ROTATION_STEP;
    }
    if (p->GetButton(L"BTN_ROT_RIGHT")->Clicked) {
        turn.y -= VIEW_ROTATION_STEP;
    }
    if (p->GetButton(L"BTN_ROT_UP")->Clicked) {
        turn.x += VIEW_ROTATION_STEP;
    }
    if (p->GetButton(L"BTN_ROT_DOWN")->Clicked) {
        turn.x -= VIEW_ROTATION_STEP;
    }
    if (p->GetButton(L"BTN_ROT_NULL")->Clicked) {
        turn = qeFloat3(0.0f, 0.0f, 0.0f);
    }
    // 3. The render view mode of the checked radio button (the depth view has no code).
    for (const ModeRadio& m : MODES) {
        // Read every frame rather than on a change, so while the panel is visible the checked
        // button overrides a DebugViewMode set elsewhere. With the depth button checked nothing is
        // written and the last mode stays.
        if (m.Code >= 0 && p->GetRadioButton(m.Key)->Checked) {
            GetPostEffectSystem()->DebugViewMode = m.Code;
        }
    }
    // 4. The check boxes that changed this frame.
    for (const wChar* key : { L"CHB_SHOW_SKY", L"CHB_SHOW_PARTICLE", L"CHB_SHOW_FLARE" }) {
        // These switches are flipped, not copied from the box, so the result depends on the value
        // the switch had before the click.
        if (p->GetCheckBox(key)->Toggled) {
            uint8_t* value = ToggledSwitch(key);
            *value = *value ? 0 : 1;
        }
    }
    for (const wChar* key : COPIED_KEYS) {
        const CCheckBox* box = p->GetCheckBox(key);
        if (box->Toggled) {
            *CopiedSwitch(key) = box->Checked ? 1 : 0;
        }
    }
    // The copied keys have already written DrawNebula[0]; this box also drives the second element,
    // which has no key of its own.
    const CCheckBox* nebula = p->GetCheckBox(L"CHB_SHOW_NEBULA");
    if (nebula->Toggled) {
        QEngine->DrawNebula[1] = nebula->Checked ? 1 : 0;
    }
    const CCheckBox* lights[3] = { p->GetCheckBox(L"CHB_LIGHT_DIRECTIONAL"), p->GetCheckBox(L"CHB_LIGHT_AMBIENT"),
                                   p->GetCheckBox(L"CHB_LIGHT_DYNAMIC") };
    // Each light box drives two switches, one in the mesh draw settings through the copied keys
    // and one on the engine root here. The order must match the lights array, since the two are
    // paired by index.
    uint8_t* rootLights[3] = { &QEngine->DirectionalLightOn, &QEngine->AmbientLightOn, &QEngine->DynamicLightsOn };
    for (int i = 0; i < 3; i++) {
        if (lights[i]->Toggled) {
            *rootLights[i] = lights[i]->Checked ? 1 : 0;
        }
    }
    const CCheckBox* sceneries = p->GetCheckBox(L"CHB_SHOW_SCENERIES");
    if (sceneries->Toggled) {
        ApplySceneryVisibility(sceneries->Checked);
    }
    const CCheckBox* paths = p->GetCheckBox(L"CHB_SHOW_PATH");
    // Acts once, in the frame the box is cleared; checking it again only sets the switch.
    if (paths->Toggled && !paths->Checked) {
        HidePathMarkers();
    }
    // 5. The background colour through the picker.
    CButton* background = p->GetButton(L"BTN_BACKGROUND_COLOUR");
    if (background->Clicked) {
        // The swatch is refreshed from the scene colour first, so the picker opens on the
        // background in use. The picker is given the address of the swatch's first component, and
        // the chosen colour is read back from that same swatch below.
        if (background->ButtonType == 6) {
            background->SwatchColor =
                qeFloat4(SceneBackgroundColour[0], SceneBackgroundColour[1], SceneBackgroundColour[2], 1.0f);
        }
        Shadewright::ShowColorPickerPanel(&background->SwatchColor.x);
    }
    // Only three components go back to the scene; the swatch's fourth has no counterpart there.
    if (background->SwatchColorChanged) {
        SceneBackgroundColour[0] = background->SwatchColor.x;
        SceneBackgroundColour[1] = background->SwatchColor.y;
        SceneBackgroundColour[2] = background->SwatchColor.z;
    }
}

// Built from the angles on each call, with x as pitch, y as yaw and z as roll, so a click shows in
// the next call. With all angles zero it is the identity.
qeMatrix GetViewOptionsVirtualRotation()
{
    qeMatrix rotation;
    const qeFloat3& turn = TheState.VirtualRotation;
    return MatrixRotationRollPitchYaw(rotation, turn.x, turn.y, turn.z);
}

// Only copied switches can be found. Keys such as CHB_SHOW_SKY, CHB_SHOW_PARTICLE, CHB_SHOW_FLARE
// and CHB_SHOW_SCENERIES return byDefault whatever their state, and so does a null key. For a
// light key the answer is the mesh draw setting, not the engine root's switch.
bool ViewOptionSwitch(const wChar* key, bool byDefault)
{
    const uint8_t* value = key ? CopiedSwitch(key) : nullptr;
    return value ? *value != 0 : byDefault;
}

// Points at the live scene colour, not a copy, so a pointer kept by the caller shows later
// changes.
const float* GetViewBackgroundColour()
{
    return SceneBackgroundColour;
}
