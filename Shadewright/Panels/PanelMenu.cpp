/*
 * Builds and runs the editor's toolbar, together with the error message box and the test start of
 * the game. A mode switch hides the buttons of all modes, shows one group, moves the controls to
 * that mode's layout and hides the panels of other modes before bringing up its own. The layout is
 * first computed as plain data and then applied to the toolbar panel, which records the chosen
 * type in the editor state. UpdateToolbarMenu is the per-frame step: it polls the click and toggle
 * flags in a fixed order and passes them on to the mode switches, file commands and tool panels.
 * The editor state's selected mesh instance, current assembly and selected level object decide
 * which modes can open and what they act on.
 */
#include "PanelMenu.h"
#include "PanelMenuFiles.h"
#include "PanelForceFeedback.h"
#include "PanelFrame.h"
#include "PanelFontGenerator.h"
#include "PanelPopups.h"
#include "PanelLevelObjects.h"
#include "PanelStandIns.h"
#include "PanelGameProperties.h"
#include "PanelCutsceneTimeline.h"
#include "PanelLocKit.h"
#include "PanelProjectPacker.h"
#include "PanelTools.h"
#include "ShadewrightCamera.h"
#include "ShadewrightFunction.h"
#include "ShadewrightState.h"
#include "QE_EditorPanelFrame.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_AnimationSystem.h"
#include "QE_Log.h"
#include "QE_MaterialList.h"
#include "QE_ShaderList.h"
#include "QE_StaticMeshList.h"
#include "QE_TextureList.h"

#include <windows.h>
#include <cwchar>

// The panel is looked up again on every call and can be null. The entry points that may run
// without a toolbar test for that; the small helpers further down use the result directly and rely
// on their callers having done so.
static CGuiPanel* Toolbar()
{
    return EditorPanel(EP_TOOLBAR);
}

// The key groups serve two purposes: showing or hiding a whole mode at once and, for most of them,
// giving the left to right order of the buttons. The prefix of a key also tells which type of
// control it names, see SetControlVisible.
static const wChar* const ASSEMBLY_GROUP[] = { L"BTN_ASSEMBLY_NEW", L"BTN_ASSEMBLY_LOAD", L"BTN_ASSEMBLY_SAVE",
                                               L"BTN_ASSEMBLY_SAVECOMPRESS" };
static const wChar* const MODEL_GROUP[] = { L"BTN_NEW", L"BTN_LOADMODEL", L"BTN_SAVEMODEL", L"BTN_SAVECOMPRESSMODEL",
                                            L"BTN_SAVECOLISIONMODEL", L"BTN_OVERWRITE_MODEL_AND_LOD" };
static const wChar* const MATERIAL_GROUP[] = { L"BTN_MATERIAL_LOAD", L"BTN_MATERIAL_SAVE", L"BTN_MATERIAL_SAVECOMPRESSED" };
static const wChar* const ANIMATION_GROUP[] = { L"BTN_ANIMATION_LOAD", L"BTN_ANIMATION_SAVE", L"BTN_ANIMATION_SAVECOM",
                                                L"BTN_ANIMATION_IMPORT_BLEND", L"BTN_ANIMATION_EDITBLEND",
                                                L"BTN_ANIMATION_SYSTEM" };
static const wChar* const ANIMATION_CHECKS[] = { L"CHB_ANIMATION_PLAY", L"CHB_ANIMATION_BONES", L"CHB_ANIMATION_INITPOSE" };
static const wChar* const PARTICLE_GROUP[] = { L"BTN_PARTICLE_NEW", L"BTN_PARTICLE_LOAD", L"BTN_PARTICLE_SAVE" };
static const wChar* const BEAM_GROUP[] = { L"BTN_BEAM_NEW", L"BTN_BEAM_LOAD", L"BTN_BEAM_SAVE" };
static const wChar* const AMBIENT_GROUP[] = { L"BTN_AMB_NEW", L"BTN_AMB_LOAD", L"BTN_AMB_SAVE", L"BTN_AMB_SAVECOMPRESS",
                                              L"BTN_AMB_CUBEMAP" };
// Used only for visibility. The positions of the ship controls come from a separate list in
// ComputeToolbarLayout, because check boxes stand between these buttons, so a new ship button has
// to be entered in both places.
static const wChar* const SHIP_GROUP[] = { L"BTN_SHIP_NEW", L"BTN_SHIP_LOAD", L"BTN_SHIP_SAVE", L"BTN_SHIP_SAVECOMPRESS",
                                           L"BTN_SHIP_ADDTURRET", L"BTN_SHIP_DELTURRET", L"BTN_SHIP_PROPTURRET",
                                           L"BTN_SHIP_THRUSTER_DISPLAY", L"BTN_SHIP_HITPOINTS_SHOW" };
static const wChar* const LEVEL_GROUP[] = { L"BTN_LEVEL_NEW", L"BTN_LEVEL_LOAD", L"BTN_LEVEL_SAVE",
                                            L"BTN_LEVEL_SAVE_COMPRESSED", L"BTN_PLAY_LEVEL", L"BTN_RUN_GAME",
                                            L"BTN_LEVEL_PROPERTIES" };
static const wChar* const TOOLS_GROUP[] = { L"BTN_TOOLS", L"BTN_CUTSCENE_EDITOR", L"BTN_PROJECTPARAM",
                                            L"BTN_OBJECT_MANIPULATION", L"BTN_PROJECT_PACKER", L"BTN_CAMERATOCENTER",
                                            L"BTN_RELOADMATERIAL", L"BTN_FONTRENDER", L"BTN_LOCKIT", L"BTN_VIEW",
                                            L"BTN_POSTPROCESSING", L"BTN_HELP" };
static const wChar* const MODE_BUTTONS[] = { L"BTN_LEVEL", L"BTN_ASSEMBLY", L"BTN_MODEL", L"BTN_MATERIAL",
                                             L"BTN_ANIMATION", L"BTN_PARTICLE", L"BTN_BEAM", L"BTN_FLARE" };
// Ids of the editor panels that belong to a mode. A mode switch hides those it doesn't keep; a
// panel whose id is missing here stays as it is when the mode changes.
static const int32_t MODE_PANELS[] = { 2, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 27, 28, 31, 32, 33 };

// Places a whole group in one row, 32 units from key to key: with x0 = 286 the first three stand
// at 286, 318 and 350. Y is left at the placement's default. The row length comes from the array
// type, so adding a key to a group extends the row by itself.
template <size_t N> static void AddRow(std::vector<ToolbarPlacement>& out, const wChar* const (&keys)[N], float x0)
{
    for (size_t k = 0; k < N; k++) {
        ToolbarPlacement p;
        p.Key = keys[k];
        p.X = x0 + 32.0f * (float)k;
        out.push_back(p);
    }
}

static void AddAt(std::vector<ToolbarPlacement>& out, const wChar* key, float x, float y = 5.0f)
{
    ToolbarPlacement p;
    p.Key = key;
    p.X = x;
    p.Y = y;
    out.push_back(p);
}

// The position of a hidden entry is not set, because LayoutToolbarMenu switches such a control off
// and skips the move.
static void AddHidden(std::vector<ToolbarPlacement>& out, const wChar* key)
{
    ToolbarPlacement p;
    p.Key = key;
    p.Hidden = true;
    out.push_back(p);
}

// Gives the width of the mode group's frame, which starts at x = 243, and the base from which the
// tools frame is placed 64 further right. For type 4 the group covers 243 to 243 + 179 = 422, and
// the tools frame starts at 358 + 64 = 422. An unlisted type gets width 0, which leaves the
// frame's size alone, and puts the tools at 243 + 64 = 307.
void ToolbarGroupFrame(int layoutType, float* width, float* base)
{
    switch (layoutType) {
    case 0: *width = 147.0f; *base = 501.0f; break;
    case 1: *width = 275.0f; *base = 390.0f; break;
    case 2:
    case 3: *width = 115.0f; *base = 326.0f; break;
    case 4: *width = 179.0f; *base = 358.0f; break;
    case 5: *width = 429.0f; *base = 574.0f; break;
    case 6: *width = 307.0f; *base = 486.0f; break;
    case 8: *width = 179.0f; *base = 294.0f; break;
    case 9: *width = 307.0f; *base = 422.0f; break;
    default: *width = 0.0f; *base = 243.0f; break;
    }
}

// Returns the placements as data and touches no control. Every mode's group is placed whatever the
// type is, and the groups share the start x = 286 because only one of them is meant to be visible
// at a time. The type decides just the view controls, the group frame and where the tools begin.
std::vector<ToolbarPlacement> ComputeToolbarLayout(int type)
{
    std::vector<ToolbarPlacement> out;
    // The shock-wave, explosion and force-feedback buttons stand after the tools group
    // (below): hidden, their panels could not be opened at all.
    for (const wChar* key : { L"BTN_ACTOR", L"BTN_SHIP" }) {
        AddHidden(out, key);
    }
    AddRow(out, MODE_BUTTONS, 11.0f);
    ToolbarPlacement modes;
    modes.Key = L"S3H_TOOLS1";
    modes.X = 0.0f;
    modes.Y = 0.0f;
    modes.Sizes = true;
    modes.Width = 243.0f;
    out.push_back(modes);
    AddRow(out, ASSEMBLY_GROUP, 286.0f);
    AddRow(out, MODEL_GROUP, 286.0f);
    AddRow(out, MATERIAL_GROUP, 286.0f);
    // The animation row mixes buttons and check boxes, so it can't be one AddRow: four buttons at
    // 286 to 382, three check boxes at 414 to 478, then the last two buttons at 510 and 542.
    // Inserting a control means moving everything to its right by hand.
    for (int k = 0; k < 4; k++) {
        AddAt(out, ANIMATION_GROUP[k], 286.0f + 32.0f * (float)k);
    }
    for (int k = 0; k < 3; k++) {
        AddAt(out, ANIMATION_CHECKS[k], 414.0f + 32.0f * (float)k);
    }
    AddAt(out, L"BTN_ANIMATION_EDITBLEND", 510.0f);
    AddAt(out, L"BTN_ANIMATION_SYSTEM", 542.0f);
    AddRow(out, PARTICLE_GROUP, 286.0f);
    AddRow(out, BEAM_GROUP, 286.0f);
    AddRow(out, AMBIENT_GROUP, 286.0f);
    AddRow(out, LEVEL_GROUP, 286.0f);
    const wChar* shipKeys[] = { L"BTN_SHIP_NEW", L"BTN_SHIP_LOAD", L"BTN_SHIP_SAVE", L"BTN_SHIP_SAVECOMPRESS",
                                L"BTN_SHIP_ADDTURRET", L"BTN_SHIP_DELTURRET", L"BTN_SHIP_PROPTURRET",
                                L"CHB_SHIP_TURRETSHOW", L"CHB_SHIP_FPC_ACTIVE", L"BTN_SHIP_THRUSTER_DISPLAY" };
    // The bound has to match the number of entries in shipKeys. The last one, k = 9, lands at 286
    // + 288 = 574, the same x as the thruster edit box placed next, which sits 10 units lower.
    for (int k = 0; k < 10; k++) {
        AddAt(out, shipKeys[k], 286.0f + 32.0f * (float)k);
    }
    AddAt(out, L"EDB_SHIP_THRUSTER_DISPLAY", 574.0f, 15.0f);
    AddAt(out, L"CHB_BSHIELD", 606.0f);
    AddAt(out, L"BTN_SHIP_HITPOINTS_SHOW", 638.0f);
    AddHidden(out, L"CHB_WAYPOINTS_SHOW");
    const wChar* viewKeys[] = { L"BTN_ASSEMBLYSCALE", L"CHB_BOUNDSPHERE", L"CHB_BOUNDAABB", L"CHB_COLISIONMESH",
                                L"CHB_HITMESH" };
    // The assembly scale button and the bounds and collision check boxes exist only in layout 0,
    // where they fill a frame of their own between the mode group and the tools. Every other type
    // hides them explicitly, since HideToolbarModeButtons doesn't cover them.
    if (type == 0) {
        AddAt(out, L"S3H_TOOLS4", 390.0f, 0.0f);
        for (int k = 0; k < 5; k++) {
            AddAt(out, viewKeys[k], 401.0f + 32.0f * (float)k);
        }
    } else {
        AddHidden(out, L"S3H_TOOLS4");
        for (const wChar* key : viewKeys) {
            AddHidden(out, key);
        }
    }
    float width = 0.0f, base = 243.0f;
    ToolbarGroupFrame(type, &width, &base);
    ToolbarPlacement group;
    group.Key = L"S3H_TOOLS2";
    group.X = 243.0f;
    group.Y = 0.0f;
    // Without a width the frame is only moved and keeps the size it had before.
    group.Sizes = width > 0.0f;
    group.Width = width;
    out.push_back(group);
    ToolbarPlacement tools;
    tools.Key = L"S3H_TOOLS3";
    tools.X = base + 64.0f;
    tools.Y = 0.0f;
    tools.Sizes = true;
    // The 403 covers a left margin of 11, twelve buttons of 32 and 8 at the right; the 96 adds
    // room for the three buttons placed after the tools group. Another button needs another 32
    // here.
    tools.Width = 403.0f + 96.0f;
    out.push_back(tools);
    // Slots 0 to 11 belong to the tools group, and the three buttons below take slots 12 to 14 by
    // hand. If TOOLS_GROUP changes in length, this bound, those slots and the frame width have to
    // change with it.
    for (int k = 0; k < 12; k++) {
        AddAt(out, TOOLS_GROUP[k], base + 64.0f + 11.0f + 32.0f * (float)k);
    }
    AddAt(out, L"BTN_SHOCKWAVE", base + 64.0f + 11.0f + 32.0f * 12.0f);
    AddAt(out, L"BTN_EXPLOSIONS", base + 64.0f + 11.0f + 32.0f * 13.0f);
    AddAt(out, L"BTN_FORCEFEEDBACK", base + 64.0f + 11.0f + 32.0f * 14.0f);
    return out;
}

// Searching backwards from position 0 can match only at the very start, so this is a prefix test
// that doesn't scan the rest of the key.
static bool IsFrameKey(const std::wstring& key)
{
    return key.rfind(L"S3H_", 0) == 0;
}

// Picks the type of control from the first four characters of the key: CHB_ is a check box, EDB_
// an edit box, S3H_ a frame, and everything else is looked up as a button. A key with a new prefix
// would therefore be searched for among the buttons until it gets its own branch.
static void SetControlVisible(CGuiPanel* panel, const wChar* key, bool visible)
{
    if (wcsncmp(key, L"CHB_", 4) == 0) {
        panel->GetCheckBox(key)->SetVisible(visible);
    } else if (wcsncmp(key, L"EDB_", 4) == 0) {
        panel->GetEditBox(key)->SetVisible(visible);
    } else if (wcsncmp(key, L"S3H_", 4) == 0) {
        panel->GetSprite3x3Holder(key)->SetVisible(visible);
    } else {
        CButton* button = panel->GetButton(key);
        if (visible) {
            button->Visible = true;
        } else {
            button->ShowButton(false);
        }
    }
}

// Applies a computed layout. For most controls it sets the position only, and their visibility
// stays as the mode switch left it. The exceptions are the entries marked hidden, which are
// switched off here, and the view controls, which are switched on for type 0. Does nothing without
// a toolbar.
void LayoutToolbarMenu(int layoutType)
{
    CGuiPanel* panel = Toolbar();
    if (!panel) {
        return;
    }
    for (const ToolbarPlacement& p : ComputeToolbarLayout(layoutType)) {
        const wChar* key = p.Key.c_str();
        if (p.Hidden) {
            SetControlVisible(panel, key, false);
            continue;
        }
        const qeFloat2 at(p.X, p.Y);
        if (IsFrameKey(p.Key)) {
            CSprite3x3Holder* frame = panel->GetSprite3x3Holder(key);
            frame->SetPosition(at);
            if (p.Sizes) {
                frame->SetSize(qeFloat2(p.Width, 42.0f));
            }
            // This frame, like the view controls below, was switched off if another layout ran
            // before, so layout 0 has to show it again and not just move it.
            if (p.Key == L"S3H_TOOLS4") {
                frame->SetVisible(true);
            }
        } else if (p.Key.rfind(L"CHB_", 0) == 0) {
            panel->GetCheckBox(key)->SetPosition(at);
            if (layoutType == 0 && (p.Key == L"CHB_BOUNDSPHERE" || p.Key == L"CHB_BOUNDAABB" ||
                                    p.Key == L"CHB_COLISIONMESH" || p.Key == L"CHB_HITMESH")) {
                panel->GetCheckBox(key)->SetVisible(true);
            }
        } else if (p.Key.rfind(L"EDB_", 0) == 0) {
            panel->GetEditBox(key)->SetPosition(at);
        } else {
            panel->GetButton(key)->SetPosition(at);
            if (layoutType == 0 && p.Key == L"BTN_ASSEMBLYSCALE") {
                panel->GetButton(key)->Visible = true;
            }
        }
    }
    panel->UpdateControlPositions(panel->Position);
    GetEditorState().ToolbarMode = layoutType;
}

template <size_t N> static void SetGroupVisible(CGuiPanel* panel, const wChar* const (&keys)[N], bool visible)
{
    for (const wChar* key : keys) {
        SetControlVisible(panel, key, visible);
    }
}

// Clears the controls of every mode so that a switch needn't know which mode was active. The check
// boxes and the thruster edit box are listed separately because they belong to none of the groups.
// The view controls are left to LayoutToolbarMenu.
void HideToolbarModeButtons()
{
    CGuiPanel* panel = Toolbar();
    if (!panel) {
        return;
    }
    SetGroupVisible(panel, ASSEMBLY_GROUP, false);
    SetGroupVisible(panel, MODEL_GROUP, false);
    SetGroupVisible(panel, PARTICLE_GROUP, false);
    SetGroupVisible(panel, BEAM_GROUP, false);
    SetGroupVisible(panel, SHIP_GROUP, false);
    SetGroupVisible(panel, AMBIENT_GROUP, false);
    SetGroupVisible(panel, MATERIAL_GROUP, false);
    SetGroupVisible(panel, LEVEL_GROUP, false);
    SetGroupVisible(panel, ANIMATION_GROUP, false);
    for (const wChar* key : { L"CHB_SHIP_TURRETSHOW", L"CHB_WAYPOINTS_SHOW", L"CHB_SHIP_FPC_ACTIVE", L"CHB_BSHIELD",
                              L"CHB_ANIMATION_PLAY", L"CHB_ANIMATION_BONES", L"CHB_ANIMATION_INITPOSE",
                              L"EDB_SHIP_THRUSTER_DISPLAY" }) {
        SetControlVisible(panel, key, false);
    }
}

void ShowToolbarMenu()
{
    EditorState& state = GetEditorState();
    if (!Toolbar()) {
        LogMessage(L"Error!! ShowPanel wrong panelId %d", (int)EP_TOOLBAR);
        return;
    }
    ShowPanel(EP_TOOLBAR);
    ShowPanel(EP_SCENE_OVERLAY);
    HideToolbarModeButtons();
    CGuiPanel* panel = Toolbar();
    // The check boxes are set from the editor state, so what they show agrees with the flags that
    // are already in force when the toolbar appears.
    panel->GetCheckBox(L"CHB_ANIMATION_PLAY")->Checked = state.AnimationPlay != 0;
    panel->GetCheckBox(L"CHB_ANIMATION_BONES")->Checked = state.ShowBonesFlag != 0;
    panel->GetCheckBox(L"CHB_ANIMATION_INITPOSE")->Checked = state.InitialPoseFlag != 0;
    panel->GetSprite3x3Holder(L"S3H_TOOLS0")->SetSize(qeFloat2(GetGuiScreenSize().x, 42.0f));
}

// Hides the mode panels whose ids are not in the list; an empty list hides them all. Keeping a
// panel doesn't show it: it merely stays as it was, and the caller shows what the mode needs. Ids
// without a panel are skipped.
static void HideModePanelsExcept(std::initializer_list<int32_t> keep)
{
    for (int32_t id : MODE_PANELS) {
        bool kept = false;
        for (int32_t k : keep) {
            kept = kept || k == id;
        }
        if (!kept && EditorPanel(id)) {
            HidePanel(id);
        }
    }
}

// The common start of a mode switch. Hiding comes first, so exactly the given group remains of the
// mode groups. The toolbar must exist, because its pointer is used here without a test; callers
// check their own preconditions before this call, so a refused switch leaves the old mode
// untouched.
template <size_t N> static void StartModeSwitch(const wChar* const (&group)[N], int layout)
{
    HideToolbarModeButtons();
    SetGroupVisible(Toolbar(), group, true);
    LayoutToolbarMenu(layout);
}

// Unlike the other switches this one tests that the toolbar is visible. Without a current assembly
// the mode still opens, so New and Load can be reached, but none of the assembly panels is shown.
void ShowAssemblyEditorPanelAndToolbarButtons()
{
    if (!IsEditorPanelVisible(EP_TOOLBAR)) {
        return;
    }
    EditorState& state = GetEditorState();
    HideToolbarModeButtons();
    SetGroupVisible(Toolbar(), ASSEMBLY_GROUP, true);
    Toolbar()->GetCheckBox(L"CHB_WAYPOINTS_SHOW")->Checked = false;
    LayoutToolbarMenu(TLT_ASSEMBLY);
    HideModePanelsExcept({});
    if (state.CurrentAssembly) {
        ShowPanel(EP_HIERARCHY);
        RefreshChildAssemblyPanel();
        ShowAssemblyEditorPropsPanel(false);
        ShowPanel(EP_ASSEMBLY);
    }
}

void ShowModelToolbarButtons()
{
    // All bits set means that no mesh instance is selected. The current mode then stays as it is.
    if (GetEditorState().SelectedMeshInstance == 0xFFFFFFFFu) {
        return;
    }
    StartModeSwitch(MODEL_GROUP, TLT_MODEL);
    HideModePanelsExcept({});
}

void ShowMaterialPanelAndToolbarButtons()
{
    if (GetEditorState().SelectedMeshInstance == 0xFFFFFFFFu) {
        return;
    }
    StartModeSwitch(MATERIAL_GROUP, TLT_MATERIAL);
    HideModePanelsExcept({ 5 });
    ShowShadewrightPropsPanel();
}

void ShowAnimationEditorPanelAndToolbarButtons()
{
    const uint32_t selected = GetEditorState().SelectedMeshInstance;
    if (selected == 0xFFFFFFFFu) {
        return;
    }
    // The low 16 bits of an instance id are the mesh id: 0x00020005 belongs to mesh 5. The mesh is
    // looked up first, and the instance is asked for only when that mesh exists, so a stale
    // selection ends in null. An instance without animation can't open this mode either.
    MeshInstance* instance = GetMeshById((int32_t)(selected & 0xFFFF)) ? GetMeshInstance(selected) : nullptr;
    if (!instance || !instance->Animation) {
        return;
    }
    StartModeSwitch(ANIMATION_GROUP, TLT_ANIMATION);
    for (const wChar* key : ANIMATION_CHECKS) {
        SetControlVisible(Toolbar(), key, true);
    }
    HideModePanelsExcept({ 28 });
    ShowPanel(EP_ANIMATION);
    RefreshAnimationEditorPanel();
}

void ShowParticleEditorPanelAndToolbarButtons()
{
    if (!GetEditorState().CurrentParticleEmitter) {
        return;
    }
    StartModeSwitch(PARTICLE_GROUP, TLT_PARTICLE);
    HideModePanelsExcept({ 6, 15, 16 });
    RefreshParticleEditorPanel();
}

void ShowBeamEditorPanelAndToolbarButtons()
{
    if (!GetEditorState().CurrentBeam) {
        return;
    }
    StartModeSwitch(BEAM_GROUP, TLT_BEAM);
    HideModePanelsExcept({ 9, 17, 18 });
    RefreshBeamEditorPanel();
    ShowPanel(EP_BEAM);
}

void ShowAmbientEditorPanelAndToolbarButtons()
{
    StartModeSwitch(AMBIENT_GROUP, TLT_AMBIENT);
    HideModePanelsExcept({ 2 });
    RefreshAmbientPanel();
    ShowPanel(EP_AMBIENT);
}

void ShowShipToolbarButtons()
{
    HideToolbarModeButtons();
    SetGroupVisible(Toolbar(), SHIP_GROUP, true);
    for (const wChar* key : { L"CHB_SHIP_TURRETSHOW", L"CHB_SHIP_FPC_ACTIVE", L"CHB_BSHIELD" }) {
        SetControlVisible(Toolbar(), key, true);
    }
    LayoutToolbarMenu(TLT_SHIP);
    HideModePanelsExcept({ 8, 13 });
}

void ShowLevelEditorPanelAndToolbarButtons()
{
    StartModeSwitch(LEVEL_GROUP, TLT_LEVEL);
    HideModePanelsExcept({ 31, 32, 33 });
    ShowPanel(EP_SCENE_OBJECTS);
    RefreshObjectListPanel();
    ShowPanel(EP_LEVEL_OBJECTS);
    RefreshLevelObjectListPanel();
}

// Carries the four view check boxes and the current assembly's bounds over to the helper meshes
// that display them. All four are refreshed on each call, whichever box was toggled. Without an
// assembly or a toolbar nothing changes, so the helpers keep their last state.
void UpdateBoundsAndCollisionDisplay()
{
    EditorState& state = GetEditorState();
    QE_Assembly* assembly = state.CurrentAssembly;
    CGuiPanel* panel = Toolbar();
    if (!assembly || !panel) {
        return;
    }
    auto instanceOf = [](uint32_t id) -> MeshInstance* {
        if (!GetMeshById((int32_t)(id & 0xFFFF))) {
            LogMessage(L"Error! GetMeshById Mesh: %d %d", (int)(id & 0xFFFF), (int)(id >> 16));
            return nullptr;
        }
        return GetMeshInstance(id);
    };
    if (MeshInstance* box = instanceOf(state.BoundBoxModel)) {
        // The box needs both the check box and an assembly that uses its AABB. Its scale is the
        // full edge length, twice the half size: a half size of 1.5 gives 3. The sphere below
        // takes the frustum radius on all axes and gets no position here.
        box->State.Visible = panel->GetCheckBox(L"CHB_BOUNDAABB")->Checked && assembly->AABBUse;
        const float centre[3] = { assembly->AABB.Centre.x, assembly->AABB.Centre.y, assembly->AABB.Centre.z };
        const float size[3] = { 2.0f * assembly->AABB.HalfSize.x, 2.0f * assembly->AABB.HalfSize.y,
                                2.0f * assembly->AABB.HalfSize.z };
        memcpy(box->State.WorldPosition, centre, sizeof(centre));
        memcpy(box->State.Scale, size, sizeof(size));
    }
    if (MeshInstance* sphere = instanceOf(state.BoundSphereModel)) {
        sphere->State.Visible = panel->GetCheckBox(L"CHB_BOUNDSPHERE")->Checked;
        for (float& s : sphere->State.Scale) {
            s = assembly->FrustumRadius;
        }
    }
    // An assembly has at most one hit mesh, with -1 standing for none, while its collision meshes
    // are a list that may be empty.
    if (assembly->CollisionMesh != -1) {
        if (MeshInstance* hit = instanceOf((uint32_t)assembly->CollisionMesh)) {
            hit->State.Visible = panel->GetCheckBox(L"CHB_HITMESH")->Checked;
        }
    }
    for (uint32_t i = 0; i < assembly->CollisionMeshes.ElementNum(); i++) {
        if (MeshInstance* mesh = instanceOf((uint32_t)*assembly->CollisionMeshes[i])) {
            mesh->State.Visible = panel->GetCheckBox(L"CHB_COLISIONMESH")->Checked;
        }
    }
}

// Follows two steps of indirection: the subset's material number is an index into the mesh's own
// material list, and the entry there is the id in the global material table. Both indices are
// range checked, and a null mesh or a bad index gives null.
static CMaterial* SubsetMaterial(QE_Mesh* mesh, uint32_t subset)
{
    if (!mesh || subset >= mesh->MeshSubset.ElementNum()) {
        return nullptr;
    }
    const int32_t number = mesh->MeshSubset[subset]->MaterialNumber;
    if (number < 0 || (uint32_t)number >= mesh->MeshMaterials.ElementNum()) {
        return nullptr;
    }
    return GetMaterial(*mesh->MeshMaterials[(uint32_t)number]);
}

// The name is looked for anywhere in the shader's path and case matters, so a file name alone is
// enough. A negative subset, a missing material, a shader id outside the table or an entry not in
// use all give false.
bool MaterialUsesShader(QE_Mesh* mesh, int subset, const wChar* shaderName)
{
    const CMaterial* material = subset < 0 ? nullptr : SubsetMaterial(mesh, (uint32_t)subset);
    if (!material || material->Shader < 0 || material->Shader >= SHADER_TABLE_SIZE) {
        return false;
    }
    const ShaderEntry* entry = GetShader(material->Shader);
    return entry->InUse && wcsstr(entry->Path, shaderName) != nullptr;
}

// Walks the subsets rather than the material list, so a material no subset uses is not reloaded,
// and one shared by two subsets is reloaded twice. A null mesh ends the loop before its first
// step.
void ReloadMeshMaterials(QE_Mesh* mesh)
{
    for (uint32_t i = 0; mesh && i < mesh->MeshSubset.ElementNum(); i++) {
        CMaterial* material = SubsetMaterial(mesh, i);
        if (!material) {
            continue;
        }
        ReloadShader(material->Shader);
        for (uint32_t t = 0; t < material->Textures.ElementNum(); t++) {
            const int32_t id = material->Textures[t]->TextureId;
            if (id >= 0 && id < 100000) {              // render-target textures are not files
                ReLoadTexture(id);
            }
        }
    }
}

void SetSelectedAnimationPlaying(bool playing)
{
    const uint32_t selected = GetEditorState().SelectedMeshInstance;
    if (selected == 0xFFFFFFFFu) {
        return;
    }
    MeshInstance* instance = GetMeshById((int32_t)(selected & 0xFFFF)) ? GetMeshInstance(selected) : nullptr;
    if (!instance || !instance->Animation) {
        return;
    }
    instance->Animation->Active = playing ? 1 : 0;
    AdvanceAnimationTime(&instance->Animation->Runtime, 0.0f);
}

// Looks at the first subset of the first mesh only; if that uses the sun shader, every mesh of the
// assembly receives the same values. An assembly whose sun mesh is not the first one is left
// alone.
void SetShaderAditionalInstanceParameters()
{
    QE_Assembly* assembly = GetEditorState().CurrentAssembly;
    if (!assembly || assembly->Meshes.ElementNum() == 0) {
        return;
    }
    QE_Mesh* mesh = GetMeshChecked((uint32_t)assembly->Meshes[0]->MeshId, "Panels\\PanelMenu", __LINE__,
                                   "SetShaderAditionalInstanceParameters");
    if (!mesh || mesh->MeshSubset.ElementNum() == 0) {
        return;
    }
    if (!MaterialUsesShader(mesh, 0, L"qdl_sun_shader.fx")) {
        return;
    }
    static const float values[11] = { 0.25f, 0.75f, 1.0f, 1.0f, 0.0f, 0.5f, 1.0f, 0.5f, 0.01f, 1.0f, 0.0f };
    for (uint32_t i = 0; i < assembly->Meshes.ElementNum(); i++) {
        if (MeshInstance* instance = GetMeshInstance((uint32_t)assembly->Meshes[i]->MeshId)) {
            // The eleven floats are copied in one run from the first element, so the instance's
            // shader vectors must lie next to each other and hold at least 11 floats.
            float* target = &instance->State.ShaderVectors[0][0];
            memcpy(target, values, sizeof(values));
        }
    }
}

// ---------------------------------------------------------------------------------
// The per-frame step
// ---------------------------------------------------------------------------------

static bool Clicked(const wChar* key)
{
    CButton* button = Toolbar()->GetButton(key);
    return button->Visible && button->Clicked;
}

static bool Toggled(const wChar* key)
{
    return Toolbar()->GetCheckBox(key)->Toggled;
}

// One click on a tool button closes its panel if it is visible and opens it otherwise. The close
// function runs before the panel is hidden. When an open function is given, showing the panel is
// entirely its task; without one the panel is shown directly, and a missing panel is logged.
static void ToggleTool(const wChar* button, int32_t panel, void (*open)(), void (*close)() = nullptr)
{
    if (!Clicked(button)) {
        return;
    }
    if (EditorPanel(panel) && IsEditorPanelVisible(panel)) {
        if (close) {
            close();
        }
        HidePanel(panel);
    } else if (open) {
        open();
    } else if (EditorPanel(panel)) {
        ShowPanel(panel);
    } else {
        LogMessage(L"Error!! ShowPanel wrong panelId %d", (int)panel);
    }
}

static void ShowLevelPropertiesPanel()
{
    if (CGuiPanel* panel = EditorPanel(EP_LEVEL_PROPERTIES)) {
        ShowPanel(EP_LEVEL_PROPERTIES);
        PlaceEditorPanel(panel, 278.0f, 258.0f);
    }
}

static void ShowCutsceneTimeline()
{
    ShowCutsceneTimelinePanel();
}

static void HideThirds()
{
    HidePanel(EP_THIRDS);
}

static void ShowScreenEffects()
{
    ShowPanel(EP_SCREEN_EFFECTS);
    FillScreenEffectsPanel();
}

static void ShowShockwaves()
{
    FillShockwavePanel();
    ShowPanel(EP_SHOCKWAVES);
}

// Resets the orbit to distance 10 with no pitch or yaw, looking along negative z. The target is
// the origin, or z = 10 with the alternative camera movement. A level object selected while its
// panel is visible overrides both, so the camera then centres on that object.
static void CameraToCentre()
{
    EditorState& state = GetEditorState();
    EditorCameraState& camera = GetEditorCamera();
    camera.OrbitDistance = 10.0f;
    camera.OrbitPitch = 0.0f;
    camera.OrbitYaw = 0.0f;
    camera.Target = qeFloat3(0.0f, 0.0f, state.Settings.AlternativeCameraMovement ? 10.0f : 0.0f);
    if (IsEditorPanelVisible(EP_LEVEL_OBJECTS) && state.SelectedLevelObject) {
        camera.Target = LevelObjectFocusPoint(state.SelectedLevelObject);
    }
    QEngine->Camera.ViewDirection = qeFloat3(0.0f, 0.0f, -1.0f);
    QEngine->Camera.Up = qeFloat3(0.0f, 1.0f, 0.0f);
}

// The preview shader is reloaded even when no mesh is selected, so the button still has an effect
// then.
static void ReloadSelectedMaterial()
{
    const uint32_t selected = GetEditorState().SelectedMeshInstance;
    QE_Mesh* mesh = selected == 0xFFFFFFFFu ? nullptr
                                            : GetMeshChecked(selected, "Panels\\PanelMenu", __LINE__, "UpdateToolbarMenu");
    if (mesh) {
        ReloadMeshMaterials(mesh);
    }
    ReloadEditorPreviewShader();
}

// Polls every toolbar control once per frame. The order matters because a command step that
// returns false ends the pass: clicks handled further down are then not looked at in this frame.
void UpdateToolbarMenu()
{
    static bool firstPass = true;
    CContainer<CGuiPanel>* panels = GetPanelList();
    if (!panels || panels->ElementNum() <= 3 || !IsEditorPanelVisible(EP_TOOLBAR)) {
        return;
    }
    EditorState& state = GetEditorState();
    CGuiPanel* panel = Toolbar();
    // 1. C released without left Shift or Ctrl: camera to centre in this pass.
    if (IsInputKey(0, 46, 2) && !Input.keyStates[42].down && !Input.keyStates[29].down) {
        // The key only sets the button's flag, and step 13 does the work for both. If a command
        // step in between ends the pass, the camera doesn't move in this frame.
        panel->GetButton(L"BTN_CAMERATOCENTER")->Clicked = true;
    }
    if (firstPass) {
        panel->GetCheckBox(L"CHB_SHIP_TURRETSHOW")->Checked = true;
    }
    for (const wChar* key : { L"CHB_BOUNDSPHERE", L"CHB_BOUNDAABB", L"CHB_COLISIONMESH", L"CHB_HITMESH" }) {
        if (Toggled(key)) {
            UpdateBoundsAndCollisionDisplay();
        }
    }
    // 4. Mode buttons.
    if (Clicked(L"BTN_LEVEL")) {
        ShowLevelEditorPanelAndToolbarButtons();
    }
    if (Clicked(L"BTN_ASSEMBLY")) {
        if (IsEditorPanelVisible(EP_LEVEL_OBJECTS) && state.SelectedLevelObject) {
            // The assembly has to be replaced before the switch below, which reads the current
            // assembly to decide whether its panels open.
            state.CurrentAssembly = LevelObjectAssembly(state.SelectedLevelObject);
        }
        ShowAssemblyEditorPanelAndToolbarButtons();
    }
    if (Clicked(L"BTN_ASSEMBLYSCALE")) {
        ShowAssemblyScalePanel();
    }
    if (Clicked(L"BTN_MATERIAL")) {
        ShowMaterialPanelAndToolbarButtons();
    }
    if (Clicked(L"BTN_MODEL")) {
        ShowModelToolbarButtons();
    }
    if (Clicked(L"BTN_PARTICLE")) {
        ShowParticleEditorPanelAndToolbarButtons();
    }
    if (Clicked(L"BTN_BEAM")) {
        ShowBeamEditorPanelAndToolbarButtons();
    }
    if (Clicked(L"BTN_ANIMATION")) {
        ShowAnimationEditorPanelAndToolbarButtons();
    }
    if (Clicked(L"BTN_FLARE")) {
        ShowAmbientEditorPanelAndToolbarButtons();
    }
    if (Clicked(L"BTN_SHIP")) {
        ShowShipToolbarButtons();
    }
    // 5. Assembly, material and model file commands: a cancelled dialog ends the pass.
    if (!RunAssemblyMaterialModelCommands()) {
        return;
    }
    if (Clicked(L"BTN_RELOADMATERIAL")) {
        ReloadSelectedMaterial();
    }
    // 7. Ship controls.
    if (Clicked(L"BTN_SHIP_PROPTURRET") && IsEditorPanelVisible(EP_TURRET)) {
        HidePanel(EP_TURRET);
    }
    if (Toggled(L"CHB_WAYPOINTS_SHOW")) {
        if (panel->GetCheckBox(L"CHB_WAYPOINTS_SHOW")->Checked) {
            if (EditorPanel(EP_WAYPOINTS)) {
                ShowPanel(EP_WAYPOINTS);
                if (state.CurrentAssembly) {
                    PlaceEditorPanel(EditorPanel(EP_WAYPOINTS), 278.0f, 200.0f);
                }
            }
        } else if (EditorPanel(EP_WAYPOINTS)) {
            HidePanel(EP_WAYPOINTS);
        }
    }
    if (Toggled(L"CHB_SHIP_FPC_ACTIVE")) {
        state.ShipFirstPersonFlag = panel->GetCheckBox(L"CHB_SHIP_FPC_ACTIVE")->Checked;
    }
    // 8. Particle, beam and animation file commands.
    if (!RunParticleBeamAnimationCommands()) {
        return;
    }
    // 9. Animation check boxes.
    if (Toggled(L"CHB_ANIMATION_PLAY")) {
        state.AnimationPlay = panel->GetCheckBox(L"CHB_ANIMATION_PLAY")->Checked;
        SetSelectedAnimationPlaying(state.AnimationPlay != 0);
    }
    if (Toggled(L"CHB_ANIMATION_BONES")) {
        state.ShowBonesFlag = panel->GetCheckBox(L"CHB_ANIMATION_BONES")->Checked;
        // A skin is highlighted only while bones are shown and the animation panel is visible; in
        // the other cases -1 clears the highlight.
        state.HighlightedSkin = state.ShowBonesFlag && IsEditorPanelVisible(EP_ANIMATION) ? SelectedSkinOfAnimationPanel() : -1;
    }
    if (Toggled(L"CHB_ANIMATION_INITPOSE")) {
        state.InitialPoseFlag = panel->GetCheckBox(L"CHB_ANIMATION_INITPOSE")->Checked;
    }
    // 10. The animation system panel.
    if (Clicked(L"BTN_ANIMATION_SYSTEM")) {
        if (IsEditorPanelVisible(EP_ANIMATION_SYSTEM)) {
            HidePanel(EP_ANIMATION_SYSTEM);
        } else if (EditorPanel(EP_ANIMATION_SYSTEM)) {
            ShowPanel(EP_ANIMATION_SYSTEM);
            EditorPanel(EP_ANIMATION_SYSTEM)->SelectRadioButton(L"RDB_GLOBAL_VAR");
            RefreshAnimationSystemPanel();
        }
    }
    // 11. Tools group toggles.
    ToggleTool(L"BTN_TOOLS", EP_TOOLS, ShowToolsPanel);
    ToggleTool(L"BTN_CUTSCENE_EDITOR", EP_CUTSCENE_TIMELINE, ShowCutsceneTimeline, HideThirds);
    ToggleTool(L"BTN_PROJECTPARAM", EP_GAME_PROPERTIES, ShowGamePropertiesPanel);
    ToggleTool(L"BTN_VIEW", EP_VIEW, ShowViewOptionsPanel);
    ToggleTool(L"BTN_HELP", EP_HELP, ShowHelpPanel);
    ToggleTool(L"BTN_POSTPROCESSING", EP_SCREEN_EFFECTS, ShowScreenEffects);
    ToggleTool(L"BTN_SHOCKWAVE", EP_SHOCKWAVES, ShowShockwaves);
    ToggleTool(L"BTN_FORCEFEEDBACK", EP_FORCE_FEEDBACK, ShowForceFeedbackPanel, HideForceFeedbackPoints);
    // With no open function this panel is shown as it is, without being filled first. Closing it
    // also clears the preview.
    ToggleTool(L"BTN_EXPLOSIONS", EP_EXPLOSIONS, nullptr, ClearExplosionPreview);
    ToggleTool(L"BTN_OBJECT_MANIPULATION", EP_OBJECT_MANIPULATION, ShowObjectManipulationPanel);
    if (Clicked(L"BTN_PROJECT_PACKER")) {
        ShowProjectPackerPanel();
    }
    // 12. Ambient file commands.
    if (!RunAmbientCommands()) {
        return;
    }
    // 13. Camera to centre.
    if (panel->GetButton(L"BTN_CAMERATOCENTER")->Clicked) {
        CameraToCentre();
    }
    // 14. Font generator, localisation kit, level properties.
    ToggleTool(L"BTN_FONTRENDER", EP_FONT_GENERATOR, ShowFontGeneratorPanel);
    ToggleTool(L"BTN_LOCKIT", EP_LOCKIT, ShowLocKitPropsPanel);
    ToggleTool(L"BTN_LEVEL_PROPERTIES", EP_LEVEL_PROPERTIES, ShowLevelPropertiesPanel);
    // 15. Level file commands, then the test start of the game.
    if (!RunLevelCommands()) {
        return;
    }
    if (Clicked(L"BTN_RUN_GAME")) {
        RunGameFromEditor();
    }
    // 16. Home: the localisation kit.
    if (state.WindowHasFocus && (GetAsyncKeyState(VK_HOME) & 0x8000) && !IsEditorPanelVisible(EP_CUTSCENE_TIMELINE)) {
        ShowLocKitPropsPanel();
    }
    // Reached only by a pass that no command step cut short. Until then the turret check box is
    // set again at the start of each pass.
    firstPass = false;
}

// ---------------------------------------------------------------------------------
// Message box (panel 60)
// ---------------------------------------------------------------------------------

void ShowMessageBoxPanel()
{
    CGuiPanel* panel = EditorPanel(EP_MESSAGE_BOX);
    if (!panel) {
        LogMessage(L"Error!! ShowPanel wrong panelId %d", (int)EP_MESSAGE_BOX);
        return;
    }
    PlaceEditorPanel(panel, 254.0f, 140.0f);
    ShowPanel(EP_MESSAGE_BOX);
    panel->GetLabel(L"LAB_CAPTION")->SetText(L"ERROR!");
    panel->GetLabel(L"LAB_TEXT")->SetText(L"Error in material (Wrong or mising texture!)");
}

void UpdateMessageBoxPanel()
{
    CGuiPanel* panel = EditorPanel(EP_MESSAGE_BOX);
    if (!panel || !panel->Visible) {
        return;
    }
    // Both buttons merely close the box; no answer is kept for a caller to read.
    if (panel->GetButton(L"BTN_OK")->Clicked || panel->GetButton(L"BTN_CANCEL")->Clicked) {
        HidePanel(EP_MESSAGE_BOX);
    }
}

// ---------------------------------------------------------------------------------
// Test start of the game
// ---------------------------------------------------------------------------------

const wChar* GameProgramForWindows(uint32_t major, uint32_t minor)
{
    return major == 6 && minor == 1 ? L"Tessary_WIN7.exe" : L"Tessary.exe";
}

/*
================
RunGameFromEditor

The game is our own program beside the editor, Tessary.exe (Tessary_WIN7.exe on
Windows 7). The started game inherits none of the editor's handles: it shares only files
with the editor, and an inherited handle would keep the editor's files open in it.
================
*/
bool RunGameFromEditor()
{
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    // The name has no folder, and CreateProcessW completes an application name from the current
    // directory without searching the path. The editor's current directory must therefore be the
    // one that holds the game.
    const wChar* program = GameProgramForWindows(QEngine->WindowsMajorVersion, QEngine->WindowsMinorVersion);
    if (!CreateProcessW(program, nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        LogMessage(L"Error! CreateProcess() Tessary.exe 0x%08x\n", (unsigned)GetLastError());
        return false;
    }
    // Closing the two handles doesn't end the game. The editor neither waits for it nor follows
    // it, so true means that the process was created, not that the game ran well. If the handles
    // stayed open, every test start would leave two behind.
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    LogMessage(L"RunGame <%s> started", program);
    return true;
}
