#include "Morvane_Character.h"
#include "Morvane_HumanJobs.h"
#include "Dunmarrow3GamePanels.h"
#include "Morvane_CityPlazas.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_Sun.h"
#include "Morvane_Tornado.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_BuildingUpgrades.h"
#include "QDL2_PendingServices.h"
#include "Dunmarrow3StateDump.h"
#include "Dunmarrow3Threads.h"
#include "QDL2_BuildingPlacement.h"
#include "QDL2_PlayerTools.h"
#include "Morvane_ClickSelection.h"
#include "Morvane_PlayerTools.h"
#include "QDL2_GameGlobal.h"
#include "Dunmarrow3GameCamera.h"
#include "Dunmarrow3Villagers.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_Foliage.h"
#include "Morvane_Trees.h"
#include "Morvane_Terrain.h"
#include "Morvane_UniversalField.h"
#include "QE_Render.h"
#include "QE_Sound.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_SmoothList.h"
#include "QE_BaseTable.h"
#include "QE_Options.h"
#include "QE_PostEffect.h"
#include "QE_DynamicLightList.h"
#include "QE_ForwardPlus.h"
#include "QE_RenderDevice.h"
#include "QE_RenderTargetTexture.h"
#include "QE_Ids.h"
#include "OptionRows.h"
#include "QE_Sprite.h"
#include "QE_TextureList.h"
#include "QE_EngineGlobal.h"
#include "QE_Assembly.h"
#include "QE_FileIO.h"
#include "QE_ParticleEmiter.h"
#include "QE_ParticleRender.h"
#include "QE_FlareStack.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_Assembly.h"
#include "QE_StaticMeshList.h"
#include "QE_AnimationSystem.h"
#include "QE_ScriptSystem.h"
#include "QE_FreeModels.h"
#include "QE_CameraController.h"
#include "QDL2_MusicList.h"
#include "QE_IngameEditor.h"
#include "QE_IngameEditorTerrain.h"
#include "QDL2_HUDNotifications.h"
#include "Morvane_Path.h"
#include "Morvane_LevelObjects.h"
#include "QE_Frustum.h"
#include "QE_GUI_Controls.h"
#include "Morvane_GlobalBonuses.h"
#include "Morvane_SocialPolicies.h"

#include <windows.h>
#include <d3d11.h>
#include <functional>
#include <vector>
#include <cmath>
#include <mutex>

const wChar* const STATE_DUMP_REQUEST = L"StateDump.request";
const wChar* const STATE_DUMP_FILE    = L"StateDump.txt";

const int STATE_DUMP_REQUEST_BYTES = 64;      // the part of the request that is read

// UTF-8 of a wide text; tabs and line ends become spaces so that a text stays one field.
static std::string FieldText(const wChar* text)
{
    if (!text || !*text) {
        return "";
    }
    std::wstring flat(text);
    for (wchar_t& c : flat) {
        if (c == L'\t' || c == L'\r' || c == L'\n') {
            c = L' ';
        }
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, flat.c_str(), (int)flat.size(), nullptr, 0, nullptr, nullptr);
    std::string narrow((size_t)(size > 0 ? size : 0), '\0');
    if (size > 0) {
        WideCharToMultiByte(CP_UTF8, 0, flat.c_str(), (int)flat.size(), narrow.data(), size, nullptr, nullptr);
    }
    return narrow;
}

// Formatted numbers and names; free texts of any length are appended to a line after
// it, never through the format.
static void AppendFormatV(std::string& out, const char* format, va_list args)
{
    char part[512];
    vsnprintf(part, sizeof(part), format, args);
    out += part;
}

static void AppendFormat(std::string& out, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    AppendFormatV(out, format, args);
    va_end(args);
}

static void AddLine(std::string& out, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    AppendFormatV(out, format, args);
    va_end(args);
    out += "\n";
}

static const char* DrawListKindName(int32_t kind)
{
    switch (kind) {
    case DLK_ClipRect:               return "ClipRect";
    case DLK_SpriteHolder:           return "SpriteHolder";
    case DLK_SpriteList:             return "SpriteList";
    case DLK_SpriteLine:             return "SpriteLine";
    case DLK_Sprite3x3Holder:        return "Sprite3x3Holder";
    case DLK_Sprite3x1Holder:        return "Sprite3x1Holder";
    case DLK_Button:                 return "Button";
    case DLK_Label:                  return "Label";
    case DLK_CheckBox:               return "CheckBox";
    case DLK_RadioButton:            return "RadioButton";
    case DLK_EditBox:                return "EditBox";
    case DLK_ProgressBar:            return "ProgressBar";
    case DLK_ScrollBar:              return "ScrollBar";
    case DLK_Slider:                 return "Slider";
    case DLK_TextBox:                return "TextBox";
    case DLK_ListBox:                return "ListBox";
    case DLK_ComboBox:               return "ComboBox";
    case DLK_ToolBar:                return "ToolBar";
    case DLK_DynamicRangeScrollBar:  return "DynamicRangeScrollBar";
    case DLK_SmoothScrollListBox:    return "SmoothScrollListBox";
    default:                         return "Unknown";
    }
}

// The state and text fields of one control, by its kind.
static void ControlStateAndText(CGuiPanel* panel, const DrawListEntry& entry, std::string* state, std::string* text)
{
    const uint32_t index = (uint32_t)entry.Index;
    *state = "-";
    *text = "";
    switch (entry.Kind) {
    case DLK_Button:
        if (index < panel->Button.ElementNum()) {
            *state = panel->Button[index]->Disabled ? "disabled" : "enabled";
        }
        break;
    case DLK_CheckBox:
        if (index < panel->CheckBox.ElementNum()) {
            *state = panel->CheckBox[index]->Checked ? "checked" : "unchecked";
        }
        break;
    case DLK_RadioButton:
        if (index < panel->RadioButton.ElementNum()) {
            *state = panel->RadioButton[index]->Checked ? "checked" : "unchecked";
        }
        break;
    case DLK_Label:
        if (index < panel->Label.ElementNum()) {
            *text = FieldText(panel->Label[index]->GetText());
        }
        break;
    case DLK_EditBox:
        if (index < panel->EditBox.ElementNum()) {
            *text = FieldText(panel->EditBox[index]->EditText);
        }
        break;
    case DLK_SpriteHolder:                     // the texture the holder shows; a render target by its key
        if (index < panel->SpriteHolder.ElementNum()) {
            const CSprite* sprite = GetSprite(panel->SpriteHolder[index]->MainSprite);
            if (sprite && sprite->TextureId >= TEXTURE_ID_RENDER_TARGET) {
                const RenderTargetTexture* target = GetRenderTargetTextureSt(sprite->TextureId - TEXTURE_ID_RENDER_TARGET);
                *text = "RenderTarget:" + (target ? FieldText(target->KeyName) : std::string());
            } else {
                *text = sprite ? FieldText(GetTextureName(sprite->TextureId)) : "";
            }
        }
        break;
    case DLK_ListBox:                          // the selected row and the row of the first slot
        if (index < panel->ListBox.ElementNum()) {
            *state = std::to_string(panel->ListBox[index]->SelectedIndex) + "/" +
                     std::to_string(panel->ListBox[index]->FirstVisibleRow);
        }
        break;
    case DLK_ComboBox:                         // the chosen entry and its text
        if (index < panel->ComboBox.ElementNum()) {
            *state = std::to_string(panel->ComboBox[index]->ListBox.SelectedIndex);
            *text = FieldText(panel->ComboBox[index]->EditBox.EditText);
        }
        break;
    case DLK_Slider:                           // the value and the range, "value/minimum/maximum"
        if (index < panel->Slider.ElementNum()) {
            const CSlider* slider = panel->Slider[index];
            *state = std::to_string(slider->SliderPosition) + "/" + std::to_string(slider->SliderPositionMin) + "/" +
                     std::to_string(slider->SliderPositionMax);
        }
        break;
    case DLK_SmoothScrollListBox:              // the selected row
        if (index < panel->SmoothScrollListBox.ElementNum()) {
            *state = std::to_string(panel->SmoothScrollListBox[index]->SelectedIndex);
        }
        break;
    default:
        break;
    }
}

// The keyboard's scan codes held down at the last poll.
static void AddKeysDown(std::string& out)
{
    out += "KeysDown:";
    for (int code = 0; code < 256; code++) {
        if (Input.keyStates[code].down) {
            out += "\t" + std::to_string(code);
        }
    }
    out += "\n";
}

static void AddPanels(std::string& out)
{
    for (uint32_t id = 0; id < PanelTable.ElementNum(); id++) {
        CGuiPanel* panel = PanelTable[id];
        if (!panel || !panel->Visible) {
            continue;
        }
        AddLine(out, "Panel:\t%u\t%s\t%0.2f\t%d\t%0.1f\t%0.1f\t%0.1f\t%0.1f", id, FieldText(panel->KeyName).c_str(),
                panel->Alpha, panel->TransitionState, panel->Position.x, panel->Position.y, panel->Size.x, panel->Size.y);
    }
    for (uint32_t id = 0; id < PanelTable.ElementNum(); id++) {
        CGuiPanel* panel = PanelTable[id];
        if (!panel || !panel->Visible) {
            continue;
        }
        const uint32_t count = panel->GuiObjectElementDrawList.ElementNum();
        for (uint32_t i = 0; i < count && i < panel->GuiObjectList.ElementNum(); i++) {
            const CGuiBaseObject* control = panel->GuiObjectList[i];
            if (!control || !control->Visible || !control->KeyName[0]) {
                continue;
            }
            const DrawListEntry& entry = *panel->GuiObjectElementDrawList[i];
            std::string state, text;
            ControlStateAndText(panel, entry, &state, &text);
            AppendFormat(out, "Control:\t%u\t%s\t%s\t%0.1f\t%0.1f\t%0.1f\t%0.1f\t", id, DrawListKindName(entry.Kind),
                         FieldText(control->KeyName).c_str(), control->ScreenPosition.x, control->ScreenPosition.y,
                         control->Size.x, control->Size.y);
            out += state + "\t" + text + "\n";
        }
    }
}

// The options the menus change and where they arrive: every slider's and binding's value,
// the post chain's brightness and the sound categories' volumes; while the options menu is
// open, each line of its list with its screen rectangle and value text.
static void AddOptions(std::string& out, const QE_EngineGlobalClass* engine)
{
    if (!engine) {
        return;
    }
    const OptionDataContainer& options = engine->Options;
    for (uint32_t i = 0; i < options.m_sliderOptions.ElementNum(); i++) {
        const OptionSlider* slider = options.m_sliderOptions[i];
        AddLine(out, "Slider:\t%s\t%0.3f", FieldText(slider->m_keyName).c_str(), slider->m_value);
    }
    for (uint32_t i = 0; i < options.m_keyBindOptions.ElementNum(); i++) {
        const OptionKeyBind* binding = options.m_keyBindOptions[i];
        AddLine(out, "Keybind:\t%s\t%d", FieldText(binding->m_keyName).c_str(), binding->GetKeybind(engine->InputDeviceKind));
    }
    AddLine(out, "PostBrightness:\t%0.4f", GetPostEffectSystem()->Options.Brightness);
    AddLine(out, "OptionsNotices:\t%d", ShownOptionsNoticeCount());
    const float* volumes = engine->Settings.Volumes;
    AddLine(out, "Volumes:\t%0.4f\t%0.4f\t%0.4f\t%0.4f\t%0.4f\t%0.4f", volumes[0], volumes[1], volumes[2], volumes[3],
            volumes[4], volumes[5]);
    // What the sound unit itself plays each category at, in the same order: the engine's
    // values above are written before the unit is told, so only these show it took them.
    AddLine(out, "SoundVolumes:\t%0.4f\t%0.4f\t%0.4f\t%0.4f\t%0.4f\t%0.4f", GetMusicCategoryVolume(),
            GetSFXCategoryVolume(), GetVoiceCategoryVolume(), GetUICategoryVolume(), GetAmbientCategoryVolume(),
            GetCutsceneCategoryVolume());
    // The music list's two slots and whether each plays: the menu's tune gives way to the
    // game's when a map starts.
    const MusicManager* music = GetMusicManager();
    AddLine(out, "Music:\t%d\t%d\t%d\t%d\t%d", music->State, music->MenuSlot, music->GameSlot,
            music->MenuSlot >= 0 && IsPlayingSound(music->MenuSlot) ? 1 : 0,
            music->GameSlot >= 0 && IsPlayingSound(music->GameSlot) ? 1 : 0);
    // The HUD notices, oldest first: each one's row of the notifications table.
    std::string notices;
    for (uint32_t i = 0; i < GetHUDNotificationCount() && i < 16; i++) {
        notices += "\t" + std::to_string(GetHUDNotification(i)->Id);
    }
    AddLine(out, "Notices:\t%u%s", GetHUDNotificationCount(), notices.c_str());
    const CGuiPanel* panel = GetPanelById(OPTIONS_PANEL);
    const CSmoothScrollListBox* list = OptionsMenuRows() ? OptionsMenuRows()->ListBox : nullptr;
    if (!panel || !panel->Visible || !list) {
        return;
    }
    const qeFloat2 origin = list->ScreenPosition - list->Position;
    for (int32_t i = 0; i < list->RowCount(); i++) {
        const ListRow* row = list->Rows[(uint32_t)i];
        if (row->Visibility <= 0.0f || row->Cells.ElementNum() < 2) {
            continue;
        }
        const float height = (float)(list->RowPitch < 1 ? 1 : list->RowPitch);
        AppendFormat(out, "OptionLine:\t%s\t%0.1f\t%0.1f\t%0.1f\t%0.1f\t",
                     FieldText(QueryFieldString(OPTIONS_LAYOUT_TABLE, row->UserValue, 1)).c_str(),
                     origin.x + row->Position.x, origin.y + row->Position.y, list->Size.x, height);
        out += FieldText(row->Cells[1]->Text) + "\n";
    }
}

// Where a world point falls on the back buffer (pixels from the top left); false behind
// the camera.
static bool ProjectToBackBuffer(const qeFloat3& point, float* x, float* y)
{
    const QE_EngineGlobalClass* engine = QEngine;
    if (!engine) {
        return false;
    }
    const qeFloat4 clip = TransformFloat4(qeFloat4(point.x, point.y, point.z, 1.0f), engine->Camera.ViewProjection);
    if (clip.w <= 0.0001f) {
        return false;
    }
    *x = (clip.x / clip.w + 1.0f) * 0.5f * (float)engine->BackBufferWidth;
    *y = (1.0f - clip.y / clip.w) * 0.5f * (float)engine->BackBufferHeight;
    return true;
}

// The clock of the first running animation system of a model tree, -1 without one.
static float FirstAnimationClock(const QE_Assembly* a)
{
    if (!a) {
        return -1.0f;
    }
    for (uint32_t i = 0; i < a->Meshes.ElementNum(); i++) {
        const int32_t id = a->Meshes[i] ? a->Meshes[i]->MeshId : -1;
        const QE_Mesh* mesh = id >= 0 ? GetMeshById(GetMeshIdSlot((uint32_t)id)) : nullptr;
        MeshInstance* instance = mesh && mesh->InUse ? const_cast<QE_Mesh*>(mesh)->GetInstance(GetMeshIdInstance((uint32_t)id)) : nullptr;
        if (instance && instance->Animation && instance->Animation->Active) {
            return instance->Animation->Runtime.GetClock();
        }
    }
    for (uint32_t i = 0; i < a->Children.ElementNum(); i++) {
        const float clock = FirstAnimationClock(a->Children[i]);
        if (clock >= 0.0f) {
            return clock;
        }
    }
    return -1.0f;
}

// The live particles of every emitter of a model tree.
static uint32_t LiveParticles(const QE_Assembly* a)
{
    if (!a) {
        return 0;
    }
    uint32_t count = 0;
    for (uint32_t i = 0; i < a->ParticleEmitters.ElementNum(); i++) {
        if (const CParticleEmiter* emitter = a->ParticleEmitters[i]) {
            count += emitter->Particles.ElementNum();
        }
    }
    for (uint32_t i = 0; i < a->Children.ElementNum(); i++) {
        count += LiveParticles(a->Children[i]);
    }
    return count;
}

// One line per scenery object of the world: whether its model is loaded and in view, its
// camera distance, where the middle of its model sphere falls on the back buffer with the
// sphere's radius there, its animation clock and the live particles of its emitters.
static void AddSceneryLines(std::string& out, const CMorvane_World& world)
{
    for (uint32_t i = 0; i < world.SceneryList.ElementNum(); i++) {
        const CMVScenery* scenery = world.SceneryList[i];
        if (!scenery) {
            continue;
        }
        const QE_Assembly* model = scenery->Assembly;
        const float radius = model ? model->FrustumRadius : scenery->BoundingRadius;
        const qeFloat3 middle = scenery->Position + qeFloat3(0.0f, radius * 0.5f, 0.0f);
        float x = -1.0f, y = -1.0f, topX = -1.0f, topY = -1.0f;
        const bool shown = ProjectToBackBuffer(middle, &x, &y) &&
                           ProjectToBackBuffer(middle + qeFloat3(0.0f, radius * 0.5f, 0.0f), &topX, &topY);
        AddLine(out, "Scenery:\t%s\t%d\t%d\t%0.1f\t%0.1f\t%0.1f\t%0.1f\t%0.3f\t%u", FieldText(scenery->GetKeyName()).c_str(),
                model ? 1 : 0, model ? model->InView : 0, scenery->DistanceToEye, shown ? x : -1.0f, shown ? y : -1.0f,
                shown ? fabsf(topY - y) : 0.0f, FirstAnimationClock(model), LiveParticles(model));
    }
}

// One line per trigger of the world: its key name, whether the trigger spheres are drawn,
// where its middle falls on the back buffer (-1 -1 behind the eye), its sphere's radius
// there, and its place in the world.
static void AddTriggerLines(std::string& out, const CMorvane_World& world)
{
    const uint8_t drawn = QEngine ? QEngine->ShowTriggers : 0;
    for (uint32_t i = 0; i < world.TriggerList.ElementNum(); i++) {
        const CMVTrigger* trigger = world.TriggerList[i];
        if (!trigger) {
            continue;
        }
        float x = -1.0f, y = -1.0f, topX = -1.0f, topY = -1.0f;
        const bool shown = ProjectToBackBuffer(trigger->Position, &x, &y) &&
                           ProjectToBackBuffer(trigger->Position + qeFloat3(0.0f, trigger->Radius, 0.0f), &topX, &topY);
        AddLine(out, "Trigger:\t%s\t%d\t%0.1f\t%0.1f\t%0.1f\t%0.1f\t%0.1f\t%0.1f", FieldText(trigger->GetKeyName()).c_str(),
                drawn, shown ? x : -1.0f, shown ? y : -1.0f, shown ? fabsf(topY - y) : 0.0f, trigger->Position.x,
                trigger->Position.y, trigger->Position.z);
    }
}

// The console's first two statistics lines, shown or hidden (the Trigger tab writes the
// inspected trigger's lines into them while they are hidden); nothing without the console.
static void AddConsoleTriggerLines(std::string& out)
{
    const CGuiPanel* console = GetPanelById(56);
    if (!console) {
        return;
    }
    std::string lines[2];
    for (uint32_t i = 0; i < console->Label.ElementNum(); i++) {
        const CLabel* label = console->Label[i];
        for (int n = 0; n < 2; n++) {
            if (label && wcscmp(label->KeyName, n == 0 ? L"LAB_DESC1" : L"LAB_DESC2") == 0) {
                lines[n] = FieldText(label->GetText());
            }
        }
    }
    AddLine(out, "ConsoleLines:\t%s\t%s", lines[0].c_str(), lines[1].c_str());
}

static void AddWorld(std::string& out)
{
    const CMorvane_World& world = GameGlobal.World;
    AddLine(out, "Levels:\t%u", world.Levels.ElementNum());
    for (uint32_t i = 0; i < world.Levels.ElementNum(); i++) {
        const CMorvane_Level* level = world.Levels[i];
        if (!level) {
            continue;
        }
        AddLine(out, "Level:\t%s\t%d\t%d\t%u\t%u\t%u", FieldText(level->KeyName).c_str(), level->Enabled, level->Global,
                level->GetSceneryCount(), level->GetTriggerCount(), level->GetSoundEmitterCount());
    }
    AddLine(out, "Objects:\t%u\t%u\t%u\t%u\t%u", world.SceneryList.ElementNum(), world.TriggerList.ElementNum(),
            world.SoundEmitterList.ElementNum(), world.PathList.ElementNum(), world.CharacterList.ElementNum());
    // The universal fields of the levels: how many, their sectors, their object records and
    // the objects generated from them (none until a field has been activated).
    uint32_t sectors = 0;
    int32_t  records = 0;
    uint32_t objects = 0;
    for (uint32_t i = 0; i < world.UniversalFields.ElementNum(); i++) {
        const CZQRUniversalField* field = world.UniversalFields[i];
        sectors += field->Sectors.ElementNum();
        records += field->Records.Size;
        objects += field->PlacedObjects.ElementNum() + field->LooseObjects.ElementNum();
    }
    AddLine(out, "Fields:\t%u\t%u\t%d\t%u", world.UniversalFields.ElementNum(), sectors, records, objects);
    AddSceneryLines(out, world);
    AddTriggerLines(out, world);
    AddConsoleTriggerLines(out);
}

// One "ListRow:" line: panel, list, row, the row's value and its first four cells.
static void AddListRowLine(std::string& out, uint32_t id, const wChar* list, int32_t r, const ListRow* row,
                           uint32_t firstCell)
{
    AppendFormat(out, "ListRow:\t%u\t%s\t%d\t%d", id, FieldText(list).c_str(), r, row->UserValue);
    for (uint32_t c = firstCell; c < firstCell + 4; c++) {
        out += "\t" + (c < row->Cells.ElementNum() ? FieldText(row->Cells[c]->Text) : std::string());
    }
    out += "\n";
}

// The rows of the visible smooth-scroll lists, one line a row with its first four cells,
// the rows of the visible list boxes with their four cells after the first (the first is a
// picture in the game's lists), and the game calendar: what the save and load lists show,
// what the stock window lists and what a load restores.
static void AddListRowsAndCalendar(std::string& out)
{
    for (uint32_t id = 0; id < PanelTable.ElementNum(); id++) {
        CGuiPanel* panel = PanelTable[id];
        if (!panel || !panel->Visible) {
            continue;
        }
        for (uint32_t l = 0; l < panel->ListBox.ElementNum(); l++) {
            const CListBox* list = panel->ListBox[l];
            for (int32_t r = 0; list && list->Visible && r < list->RowCount && (uint32_t)r < list->Rows.ElementNum(); r++) {
                AddListRowLine(out, id, list->KeyName, r, list->Rows[(uint32_t)r], 1);
            }
        }
        for (uint32_t l = 0; l < panel->SmoothScrollListBox.ElementNum(); l++) {
            const CSmoothScrollListBox* list = panel->SmoothScrollListBox[l];
            for (int32_t r = 0; list && r < list->RowCount(); r++) {
                const ListRow* row = list->Rows[(uint32_t)r];
                AppendFormat(out, "ListRow:\t%u\t%s\t%d\t%d", id, FieldText(list->KeyName).c_str(), r, row->UserValue);
                for (uint32_t c = 0; c < 4; c++) {
                    out += "\t" + (c < row->Cells.ElementNum() ? FieldText(row->Cells[c]->Text) : std::string());
                }
                out += "\n";
            }
        }
    }
    const DayCycle& c = GameGlobal.GameCalendar;
    AddLine(out, "Calendar:\t%d\t%d\t%d\t%d\t%0.3f\t%d\t%d\t%d", c.DayOfYear, c.HistoryYear, c.Month, c.Year, c.DayTime,
            c.DaysSinceStart, c.WeekDay, c.WeekOfMonth);
    AddLine(out, "Weather:\t%d", GameGlobal.Player.Weather.GetDayTemperature());   // today's temperature, whole degrees C
}

// Copies a GPU texture into a staging one and hands each row of the mapped copy to the
// reader; false when the copy cannot be made or mapped.
static bool ReadBackTexture(ID3D11Resource* resource, const std::function<void(const uint8_t* row, int32_t y)>& reader,
                            int32_t* width, int32_t* height)
{
    RenderDevice* device = GetRenderDevice();
    ID3D11Texture2D* texture = nullptr;
    if (!device || !device->Device || !device->Context || !resource ||
        FAILED(resource->QueryInterface(__uuidof(ID3D11Texture2D), (void**)&texture))) {
        return false;
    }
    D3D11_TEXTURE2D_DESC desc;
    texture->GetDesc(&desc);
    texture->Release();
    desc.Usage = D3D11_USAGE_STAGING;
    desc.BindFlags = 0;
    desc.CPUAccessFlags = D3D11_CPU_ACCESS_READ;
    desc.MiscFlags = 0;
    ID3D11Texture2D* staging = nullptr;
    if (desc.SampleDesc.Count != 1 || FAILED(device->Device->CreateTexture2D(&desc, nullptr, &staging))) {
        return false;
    }
    bool read = false;
    RENDER_LOCK();
    device->Context->CopyResource(staging, resource);
    D3D11_MAPPED_SUBRESOURCE mapped = {};
    if (SUCCEEDED(device->Context->Map(staging, 0, D3D11_MAP_READ, 0, &mapped))) {
        for (int32_t y = 0; y < (int32_t)desc.Height; y++) {
            reader((const uint8_t*)mapped.pData + (size_t)y * mapped.RowPitch, y);
        }
        device->Context->Unmap(staging, 0);
        read = true;
    }
    RENDER_UNLOCK();
    staging->Release();
    *width = (int32_t)desc.Width;
    *height = (int32_t)desc.Height;
    return read;
}

// What the frame's light culling and ambient occlusion left on the GPU, read back at most
// once every 30 frames (a read-back stalls the frame): the tiles whose light list holds a
// light, the most lights of one tile, and the ambient map's mean and darkest value.
struct FrameLightReadBack {
    int32_t Frame = -1000;
    int32_t Tiles = 0, LitTiles = 0, MostInATile = 0;
    int32_t AOWidth = 0, AOHeight = 0;
    float   AOMean = 0.0f, AOMin = 0.0f;
};

static const FrameLightReadBack& ReadFrameLight(const QE_EngineGlobalClass* engine)
{
    static FrameLightReadBack last;
    const int32_t frame = engine->FrameCounter;
    if (frame >= last.Frame && frame < last.Frame + 30) {
        return last;
    }
    FrameLightReadBack now;
    now.Frame = frame;
    const ForwardPlusManager* grid = GetForwardPlusManager();
    if (grid && !grid->Inert && grid->GridB) {
        const int32_t columns = grid->TileColumns;
        int32_t w = 0, h = 0;
        ReadBackTexture(grid->GridB,
                        [&](const uint8_t* row, int32_t) {
                            const uint32_t* cells = (const uint32_t*)row;
                            for (int32_t x = 0; x < columns; x++) {
                                const int32_t lights = (int32_t)cells[x * 2 + 1];
                                now.Tiles++;
                                now.LitTiles += lights > 0 ? 1 : 0;
                                now.MostInATile = lights > now.MostInATile ? lights : now.MostInATile;
                            }
                        },
                        &w, &h);
    }
    RenderDevice* device = GetRenderDevice();
    if (device && device->AOTargetA.RenderTargetView) {
        ID3D11Resource* map = nullptr;
        device->AOTargetA.RenderTargetView->GetResource(&map);
        double sum = 0.0;
        float least = 1e30f;
        int32_t columns = 0;
        D3D11_RENDER_TARGET_VIEW_DESC view;
        device->AOTargetA.RenderTargetView->GetDesc(&view);
        if (map && view.Format == DXGI_FORMAT_R32_FLOAT) {
            ID3D11Texture2D* texture = nullptr;
            if (SUCCEEDED(map->QueryInterface(__uuidof(ID3D11Texture2D), (void**)&texture))) {
                D3D11_TEXTURE2D_DESC desc;
                texture->GetDesc(&desc);
                columns = (int32_t)desc.Width;
                texture->Release();
            }
            if (ReadBackTexture(map,
                                [&](const uint8_t* row, int32_t) {
                                    const float* texels = (const float*)row;
                                    for (int32_t x = 0; x < columns; x++) {
                                        sum += texels[x];
                                        least = texels[x] < least ? texels[x] : least;
                                    }
                                },
                                &now.AOWidth, &now.AOHeight) &&
                now.AOWidth > 0 && now.AOHeight > 0) {
                now.AOMean = (float)(sum / ((double)now.AOWidth * (double)now.AOHeight));
                now.AOMin = least;
            }
        }
        if (map) {
            map->Release();
        }
    }
    last = now;
    return last;
}

// The point lights: the dynamic light list's lights in use and those of them enabled, the
// lights in view this frame and those handed to the light culling; then the culling's
// tiles (inert, all, with a light, the most lights of one) and the ambient occlusion
// (switched on, the map's size, mean and darkest value).
static void AddPointLights(std::string& out, const QE_EngineGlobalClass* engine)
{
    const CDynamicLightList* list = GetDynamicLightList();
    int32_t enabled = 0;
    const int32_t inUse = list ? list->CountLightsInUse(&enabled) : 0;
    const ForwardPlusManager* grid = GetForwardPlusManager();
    const FrameLightReadBack& frame = ReadFrameLight(engine);
    AddLine(out, "PointLights:\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d", inUse, enabled, list ? list->GetVisibleCount() : 0,
            GetVisibleDynamicLightCount(), grid ? grid->Inert : 1, frame.Tiles, frame.LitTiles, frame.MostInATile);
    AddLine(out, "AmbientMap:\t%d\t%d\t%d\t%0.4f\t%0.4f", engine->AmbientOcclusionOn, frame.AOWidth, frame.AOHeight,
            frame.AOMean, frame.AOMin);
}

// The in-game editor's terrain tool: where the mouse ray meets the ground (1 when it hit
// the ground's mesh, the point, the ground's height under that point), then the brush (on,
// raise and lower, texture paint, the layer, radius and strength).
static void AddEditorTerrain(std::string& out)
{
    if (!GameGlobal.EditorMode || !GetTerrain()) {
        return;
    }
    qeFloat3 point(0.0f, 0.0f, 0.0f);
    TerrainChunk* chunk = nullptr;
    bool hit = false;
    const bool picked = PickTerrainPoint(&point, &chunk, &hit);
    const float ground = picked ? GetTerrain()->GetTerrainHeight(point.x, point.z) : 0.0f;
    AddLine(out, "EditorPick:\t%d\t%0.3f\t%0.3f\t%0.3f\t%0.3f", picked && hit ? 1 : 0, picked ? point.x : 0.0f,
            picked ? point.y : 0.0f, picked ? point.z : 0.0f, ground);
    const InGameEditorState& editor = InGameEditor;
    AddLine(out, "EditorTerrainBrush:\t%d\t%d\t%d\t%d\t%0.2f\t%0.2f", editor.TerrainBrushOn, editor.TerrainHeightMode,
            editor.TexturePaintMode, editor.TerrainPaintLayer, editor.TerrainBrushRadius, editor.TerrainBrushStrength);
    // The nature brushes (stone on, stone kind, scatter mode, lair on, soil, ore) and the
    // foliage brush (on, models, radius, density, the ground it paints on).
    AddLine(out, "EditorNatureBrushes:\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%u\t%0.2f\t%0.2f\t%d", editor.StoneBrushOn,
            editor.StoneKind, editor.ScatterMode, editor.LairBrushOn, editor.SoilBrushOn, editor.OreBrushOn,
            editor.Foliage.Enabled, editor.Foliage.Models.ElementNum(), editor.Foliage.Radius, editor.Foliage.Density,
            editor.Foliage.Sort);
}

// The active level's scenery and sound emitter counts, then the last emitter's sound ("-"
// none): what a level file placed and the map editor added.
static void AddLevelObjects(std::string& out)
{
    const CMorvane_World* world = QEngine ? static_cast<const CMorvane_World*>(QEngine->World) : nullptr;
    const CMorvane_Level* level = world ? world->GetActiveLevel() : nullptr;
    if (!level) {
        return;
    }
    const uint32_t emitters = level->GetSoundEmitterCount();
    const CMVSoundEmitter* last = emitters > 0 ? level->GetSoundEmitterAt(emitters - 1) : nullptr;
    AddLine(out, "LevelObjects:\t%u\t%u\t%s", level->GetSceneryCount(), emitters,
            last && last->SoundName[0] ? FieldText(last->SoundName).c_str() : "-");
    // The triggers: their count, then the last one's position, radius and exit radius and the
    // ground's height under it (0 without a trigger).
    const uint32_t triggers = level->GetTriggerCount();
    const CMVTrigger* trigger = triggers > 0 ? level->GetTriggerAt(triggers - 1) : nullptr;
    const qeFloat3 at = trigger ? trigger->Position : qeFloat3(0.0f, 0.0f, 0.0f);
    const CMorvane_Terrain* terrain = GetTerrain();
    AddLine(out, "LevelTrigger:\t%u\t%0.3f\t%0.3f\t%0.3f\t%0.3f\t%0.3f\t%0.3f", triggers, at.x, at.y, at.z,
            trigger ? trigger->Radius : 0.0f, trigger ? trigger->ExitRadius : 0.0f,
            trigger && terrain ? terrain->GetTerrainHeight(at.x, at.z) : 0.0f);
}

// A selected sound emitter: its sort, its sphere count, the selected sphere's index (-1
// none) and radius (0 none), 1 while its spheres are edited, its sound. A selected trigger:
// its radius, exit radius and the actor's radius.
static void AddEditorGameplaySelection(std::string& out, const QEActor* selected)
{
    if (selected && selected->GetActorType() == KIND_SOUND_EMITTER) {
        const CMVSoundEmitter* emitter = static_cast<const CMVSoundEmitter*>(selected);
        int32_t index = -1;
        float radius = 0.0f;
        for (uint32_t i = 0; i < emitter->Spheres.ElementNum(); i++) {
            if (emitter->Spheres[i] == InGameEditor.SelectedSphere) {
                index = (int32_t)i;
                radius = emitter->Spheres[i]->Radius;
            }
        }
        AddLine(out, "EditorEmitter:\t%d\t%u\t%d\t%0.3f\t%d\t%s", emitter->Type, emitter->Spheres.ElementNum(), index,
                radius, GameGlobal.SphereEditMode == emitter ? 1 : 0,
                emitter->SoundName[0] ? FieldText(emitter->SoundName).c_str() : "-");
    }
    if (selected && selected->GetActorType() == KIND_TRIGGER) {
        const CMVTrigger* trigger = static_cast<const CMVTrigger*>(selected);
        AddLine(out, "EditorTrigger:\t%0.3f\t%0.3f\t%0.3f", trigger->Radius, trigger->ExitRadius,
                trigger->BoundingRadius);
    }
}

// The in-game editor's selection (its kind, 0 none, its position, its yaw and its key name)
// and the transform settings (the three axis switches, random yaw, placement height) with
// the active level's scenery count, then the catalogue's armed scenery and gameplay rows.
static void AddEditorObject(std::string& out)
{
    if (!GameGlobal.EditorMode) {
        return;
    }
    const QEActor* selected = InGameEditor.SelectedObject;
    const qeFloat3 p = selected ? selected->Position : qeFloat3(0.0f, 0.0f, 0.0f);
    AddLine(out, "EditorObject:\t%d\t%0.3f\t%0.3f\t%0.3f\t%0.4f\t%s", selected ? selected->GetActorType() : 0, p.x, p.y,
            p.z, selected ? selected->Rotation.y : 0.0f, selected ? FieldText(selected->GetKeyName()).c_str() : "-");
    const CMorvane_World* world = QEngine ? static_cast<const CMorvane_World*>(QEngine->World) : nullptr;
    const CMorvane_Level* level = world ? world->GetActiveLevel() : nullptr;
    AddLine(out, "EditorTransform:\t%d\t%d\t%d\t%d\t%d\t%u\t%d\t%d", GameGlobal.AxisMoveX, GameGlobal.AxisMoveY,
            GameGlobal.AxisMoveZ, GameGlobal.RandomYawOnPlace, GameGlobal.PlaceHeightMode,
            level ? level->GetSceneryCount() : 0u, InGameEditor.PlaceSceneryRow, InGameEditor.PlaceGameplayRow);
    AddEditorGameplaySelection(out, selected);
}

static void AddCamera(std::string& out, const QE_EngineGlobalClass* engine)
{
    if (!engine) {
        return;
    }
    const CCamera& camera = engine->Camera;
    const float targetX = GetCameraTargetX(&camera), targetZ = GetCameraTargetZ(&camera);
    AddLine(out, "Camera:\t%d\t%0.3f\t%0.3f\t%0.3f\t%0.3f\t%0.3f\t%0.4f\t%0.4f", GameGlobal.CameraMode,
            camera.Position.x, camera.Position.y, camera.Position.z, targetX, targetZ, camera.Zoom, camera.MinimumZoom);
    const CMorvane_Terrain* terrain = GetTerrain();
    AddLine(out, "Ground:\t%0.3f\t%0.3f", terrain ? terrain->GetTerrainHeight(camera.Position.x, camera.Position.z) : 0.0f,
            terrain ? terrain->GetTerrainHeight(targetX, targetZ) : 0.0f);
    // Where the camera looks (a unit vector; 0 while it has no direction): the free
    // camera's look is no ground target.
    qeFloat3 look = camera.TargetPoint - camera.Position;
    const float length = sqrtf(look.x * look.x + look.y * look.y + look.z * look.z);
    look = length > 0.0001f ? look * (1.0f / length) : qeFloat3(0.0f, 0.0f, 0.0f);
    AddLine(out, "CameraLook:\t%0.4f\t%0.4f\t%0.4f", look.x, look.y, look.z);
    // The grid display mode and whether the grid overlay shows (-1: the game has made none).
    const QE_Assembly* overlay = GameGlobal.PlacementGridModel;
    AddLine(out, "GridMode:\t%d\t%d", engine->GridOverlayMode, overlay ? (overlay->IsShown() ? 1 : 0) : -1);
    // The light of the world: the shadow switch, cascades, the casters drawn into the
    // shadow map in the last frame, whether a sky is current and shown, and the sun's
    // direction (from the sun towards the ground).
    const CascadedShadowsManager& shadows = engine->CascadedShadows;
    const qeSky* sky = GetCurrentSky();
    const bool skyShown = sky && sky->Assembly.ElementNum() > 0 && sky->Assembly[0] && sky->Assembly[0]->Shown;
    const float* sun = engine->AmbientMixer.SunDirection;
    AddLine(out, "Light:\t%d\t%d\t%d\t%d\t%d\t%0.3f\t%0.3f\t%0.3f", engine->ShadowsEnabled, shadows.CascadeCount,
            shadows.CastersDrawn, sky ? 1 : 0, skyShown ? 1 : 0, sun[0], sun[1], sun[2]);
    AddPointLights(out, engine);
    // The fog of the ambient the environment panel edits (the mixer's current one, or its
    // own record): on, red, green, blue, alpha.
    const qeAmbient* ambient =
        engine->AmbientMixer.Current ? engine->AmbientMixer.Current : &engine->AmbientMixer.OwnAmbient;
    AddLine(out, "Fog:\t%d\t%0.4f\t%0.4f\t%0.4f\t%0.4f", ambient->FogEnabled, ambient->FogColour.x,
            ambient->FogColour.y, ambient->FogColour.z, ambient->FogColour.w);
    // The sun models of the current ambient: the suns the mixer shows, those of them whose
    // model is loaded and shown, and their flares that are firing.
    int32_t shownSuns = 0, drawnSuns = 0, firing = 0;
    const CContainer<CMVSun>* suns = GetEngineSunList();
    for (uint32_t i = 0; suns && i < suns->ElementNum(); i++) {
        CMVSun* s = (*suns)[i];
        if (!s || !s->Visible) {
            continue;
        }
        shownSuns++;
        drawnSuns += s->ModelLoaded && s->Model.IsShown() ? 1 : 0;
        for (uint32_t f = 0; f < s->Flares.ElementNum(); f++) {
            firing += s->Flares[f] && s->Flares[f]->Active ? 1 : 0;
        }
    }
    AddLine(out, "Suns:\t%d\t%d\t%d", shownSuns, drawnSuns, firing);
}

// The script camera's cutscene: whether it plays, its key name, its clock and where the
// main camera stands (the camera the cutscene drives while it plays).
static void AddCutscene(std::string& out, const QE_EngineGlobalClass* engine)
{
    const QDL_CameraController& controller = CameraController;
    const qeFloat3 eye = engine ? engine->Camera.Position : qeFloat3();
    AddLine(out, "Cutscene:\t%d\t%s\t%0.3f\t%0.3f\t%0.3f\t%0.3f", controller.CutsceneMode == 1 && controller.isCutscenePlaying() ? 1 : 0,
            FieldText(controller.Cutscene.KeyName).c_str(), controller.Cutscene.GetTime(), eye.x, eye.y, eye.z);
    // The characters the cutscenes command (up to 8): key name, position, shown, whether
    // its model is loaded, whether it rides a path, and its animation's current clip ("-":
    // none).
    const CContainer<CMVCharacter>& characters = GameGlobal.World.CharacterList;
    AddLine(out, "Characters:\t%u", characters.ElementNum());
    for (uint32_t i = 0; i < characters.ElementNum() && i < 8; i++) {
        CMVCharacter* c = characters[i];
        const MeshInstance* instance = c->GetCharacterMeshInstance();
        const AnimationSystem* system = instance ? instance->Animation : nullptr;
        const wChar* clip = system && system->Runtime.CurrentNode ? system->Runtime.CurrentNode->Name : nullptr;
        AppendFormat(out, "Character:\t%s\t%0.3f\t%0.3f\t%0.3f\t%d\t%d\t%d\t", FieldText(c->GetKeyName()).c_str(),
                     c->Position.x, c->Position.y, c->Position.z, c->Visible, c->Assembly ? 1 : 0,
                     c->FollowedPath ? 1 : 0);
        out += clip && clip[0] ? FieldText(clip) : std::string("-");
        out += "\n";
    }
    // The town hall's bell, which a cutscene's script may ring: its sound (-1 none), the
    // seconds it still rings and where (the town centre it was placed at).
    const CMVPlayer& player = GameGlobal.Player;
    AddLine(out, "TownHallBell:\t%d\t%0.3f\t%0.2f\t%0.2f", player.ChurchBellSoundId, player.ChurchBellTimer,
            player.ChurchBellPosition.x, player.ChurchBellPosition.z);
}

// The timed screen effects running now: their count, then each one's name and elapsed
// seconds, in start order.
static void AddPostEffects(std::string& out)
{
    const CContainer<SPostProcessingEffect>& running = GetPostEffectSystem()->Running;
    int active = 0;
    for (uint32_t i = 0; i < running.ElementNum(); i++) {
        active += running[i]->Active ? 1 : 0;
    }
    AppendFormat(out, "PostEffects:\t%d", active);
    for (uint32_t i = 0; i < running.ElementNum(); i++) {
        if (running[i]->Active) {
            AppendFormat(out, "\t%s\t%0.2f", FieldText(running[i]->Name).c_str(), running[i]->Elapsed);
        }
    }
    out += "\n";
}

// The mesh parts of a model with those of its child models.
static int CountModelMeshes(const QE_Assembly* assembly)
{
    int count = (int)assembly->Meshes.ElementNum();
    for (uint32_t i = 0; i < assembly->Children.ElementNum(); i++) {
        if (assembly->Children[i]) {
            count += CountModelMeshes(assembly->Children[i]);
        }
    }
    return count;
}

// The free models: their count, then per model its kind, whether it shows, its position
// and how many mesh parts its world model has, its child models' included.
static void AddFreeModels(std::string& out)
{
    const CContainer<CFreeModel>& models = GetFreeModelSystem()->FreeModelList;
    AddLine(out, "FreeModels:\t%d", (int)models.ElementNum());
    for (uint32_t i = 0; i < models.ElementNum(); i++) {
        const CFreeModel* m = models[i];
        AddLine(out, "FreeModel:\t%d\t%d\t%0.1f\t%0.1f\t%0.1f\t%d", m->Definition, m->Assembly.Shown, m->SpawnPosition.x,
                m->SpawnPosition.y, m->SpawnPosition.z, CountModelMeshes(&m->Assembly));
    }
}

// The global script variables of kind int, as name=value pairs.
static void AddScriptGlobals(std::string& out)
{
    const CScriptVariableStack<int32_t>& ints = GetScriptRegistry().GlobalVars.Int;
    out += "ScriptGlobals:";
    for (int32_t i = 0; i < ints.HighWater && i < ints.Capacity; i++) {
        if (ints.Entries[i].Used) {
            AppendFormat(out, "\t%s=%d", FieldText(ints.Entries[i].Name).c_str(), ints.Entries[i].Value);
        }
    }
    out += "\n";
}

// Where a world point shows in back-buffer pixels; false off the screen or more than the
// margin inside its edge.
static bool PointOnScreen(const QE_EngineGlobalClass* engine, const qeFloat3& point, float margin, qeFloat2* pixel)
{
    const D3D11_VIEWPORT viewport = { 0.0f, 0.0f, (float)engine->BackBufferWidth, (float)engine->BackBufferHeight, 0.0f, 1.0f };
    qeMatrix identity;
    MakeIdentityMatrix(identity);
    *pixel = ProjectPointToScreen(point, viewport, engine->Camera.Projection, engine->Camera.View, identity);
    return std::isfinite(pixel->x) && std::isfinite(pixel->y) && pixel->x >= margin && pixel->y >= margin &&
           pixel->x <= viewport.Width - margin && pixel->y <= viewport.Height - margin;
}

// The in-game editor's paths: the marker icons shown; the selected path (1 when the
// selection is a path, its point count, the selected point, its key name, then its last
// point's world position and where that shows, in back-buffer pixels) and where each of its
// points shows ("EditorPathPixels:"); where every point of the active level's paths shows on
// the screen or within a click's pick distance of it ("EditorPathMarks:", pixel pairs: a
// click near one picks its path, whatever the mouse mode); a control point of
// the active level's paths that shows well inside the screen where a click picks it (found,
// pixels, the path's key name, the point's index).
static void AddEditorPaths(std::string& out, const QE_EngineGlobalClass* engine)
{
    if (!GameGlobal.EditorMode || !engine) {
        return;
    }
    const WorldOverlayPools& pools = GameGlobal.WorldOverlay;
    int32_t shown = 0;
    for (uint32_t i = 0; i < pools.MarkerIcons.ElementNum(); i++) {
        shown += pools.MarkerIcons[i] && pools.MarkerIcons[i]->Visible ? 1 : 0;
    }
    AddLine(out, "EditorMarkers:\t%d", shown);
    const QEActor* selected = InGameEditor.SelectedObject;
    const CMVPath* path = selected && selected->GetActorType() == KIND_PATH ? static_cast<const CMVPath*>(selected) : nullptr;
    qeFloat3 last(0.0f, 0.0f, 0.0f);
    qeFloat2 lastPixel(0.0f, 0.0f);
    if (path && path->PointCount() > 0) {
        last = path->Position + path->Point(path->PointCount() - 1);
        PointOnScreen(engine, last, 0.0f, &lastPixel);
    }
    AddLine(out, "EditorPath:\t%d\t%u\t%d\t%s\t%0.3f\t%0.3f\t%0.3f\t%0.1f\t%0.1f", path ? 1 : 0,
            path ? path->PointCount() : 0u, InGameEditor.SelectedPathPoint,
            path ? FieldText(path->GetKeyName()).c_str() : "-", last.x, last.y, last.z, lastPixel.x, lastPixel.y);
    // The editor's path pick takes the first point in the level's order within 16 pixels:
    // a target is a point with no earlier one that near, on the path of fewest points.
    std::string pixels = "EditorPathPixels:";
    for (uint32_t k = 0; path && k < path->PointCount(); k++) {
        qeFloat2 pixel;
        PointOnScreen(engine, path->Position + path->Point(k), 0.0f, &pixel);
        AppendFormat(pixels, "\t%0.1f\t%0.1f", pixel.x, pixel.y);
    }
    out += pixels + "\n";
    const CMorvane_World* world = static_cast<const CMorvane_World*>(engine->World);
    const CMorvane_Level* level = world ? world->GetActiveLevel() : nullptr;
    std::string marks = "EditorPathMarks:";
    for (uint32_t i = 0; level && i < level->GetPathCount(); i++) {
        const CMVPath* p = level->GetPathAt(i);
        for (uint32_t k = 0; p && k < p->PointCount(); k++) {
            qeFloat2 pixel;
            if (PointOnScreen(engine, p->Position + p->Point(k), -16.0f, &pixel)) {
                AppendFormat(marks, "\t%0.1f\t%0.1f", pixel.x, pixel.y);
            }
        }
    }
    out += marks + "\n";
    std::vector<qeFloat2> earlier;
    const CMVPath* best = nullptr;
    qeFloat2 bestPixel(0.0f, 0.0f);
    uint32_t bestIndex = 0;
    for (uint32_t i = 0; level && i < level->GetPathCount(); i++) {
        const CMVPath* p = level->GetPathAt(i);
        for (uint32_t k = 0; p && k < p->PointCount(); k++) {
            qeFloat2 pixel;
            const bool inside = PointOnScreen(engine, p->Position + p->Point(k), 120.0f, &pixel);
            bool clear = inside;
            for (const qeFloat2& e : earlier) {
                clear = clear && !(std::fabs(e.x - pixel.x) < 16.0f && std::fabs(e.y - pixel.y) < 16.0f);
            }
            if (clear && (!best || p->PointCount() < best->PointCount())) {
                best = p;
                bestPixel = pixel;
                bestIndex = k;
            }
            earlier.push_back(pixel);
        }
    }
    if (best) {
        AddLine(out, "EditorPathTarget:\t1\t%0.1f\t%0.1f\t%s\t%u", bestPixel.x, bestPixel.y,
                FieldText(best->GetKeyName()).c_str(), bestIndex);
        return;
    }
    AddLine(out, "EditorPathTarget:\t0\t0\t0\t-\t0");
}

// The world actors: plaza tiles and the plaza draws of the last frame; the ships with the
// first one's position, waypoint and speed factor; the tornado: running, position,
// waypoint, hits left and the buildings it has destroyed.
static void AddWorldActors(std::string& out)
{
    const CityPlazaSet* plazas = GetCityPlazas();
    AddLine(out, "Plazas:\t%u\t%d", plazas->Tiles.ElementNum(), plazas->DrawsLastFrame);
    const CContainer<CMVOrvaneShip>& ships = GameGlobal.Ships;
    if (ships.ElementNum() > 0) {
        const CMVOrvaneShip* ship = ships[0];
        AddLine(out, "Ship:\t%u\t%0.2f\t%0.2f\t%d\t%0.2f", ships.ElementNum(), ship->Position.x, ship->Position.z,
                ship->Waypoint, ship->SpeedFactor);
    } else {
        AddLine(out, "Ship:\t0");
    }
    const CMVTornado* tornado = GetTornado();
    AddLine(out, "Tornado:\t%d\t%0.2f\t%0.2f\t%d\t%d\t%d", tornado->Running() ? 1 : 0, tornado->Position.x,
            tornado->Position.z, tornado->Waypoint, tornado->HitsLeft, tornado->BuildingsDestroyed);
}

// The villagers: count, visible, waiting for a path, the path requests the humans-paths
// thread has served; their bodies: how many have a model, how many models are shown and
// how many villagers the last loop drew; then one line per villager (up to 64, so that a
// town's workers are among them):
// position, AI state, path status, inside, whether its clip is missing from its model,
// the clip's name ("-" for none), where its last path search took its answer from
// (PathSourceName) and whether its straight line crossed an obstacle. "VillagerPaths:"
// counts every search since start-up by where its answer came from, in the order of
// EHumanPathSource, then the graph's and the cache's answers that went around an obstacle.
static void AddVillagers(std::string& out)
{
    const CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
    AddLine(out, "Villagers:\t%u\t%d\t%d", humans.ElementNum(), VillagerCounts.Visible, VillagerCounts.WaitingForPath);
    int32_t bodies = 0;
    int32_t shown = 0;
    for (uint32_t i = 0; i < humans.ElementNum(); i++) {
        bodies += humans[i]->Assembly ? 1 : 0;
        shown += humans[i]->Assembly && humans[i]->Assembly->IsShown() ? 1 : 0;
    }
    AddLine(out, "VillagerBodies:\t%d\t%d\t%d", bodies, shown, HumanLife.DrawnCount);
    for (uint32_t i = 0; i < humans.ElementNum() && i < 64; i++) {
        const CMVOrvaneHuman* v = humans[i];
        AppendFormat(out, "Villager:\t%u\t%0.2f\t%0.2f\t%d\t%d\t%d\t%d\t", i, v->Position.x, v->Position.z, v->AIState,
                     v->MovementPathStatus, v->InsideBuilding, v->AnimationMissing);
        out += v->AnimationName[0] ? FieldText(v->AnimationName) : std::string("-");
        AppendFormat(out, "\t%s\t%d\n", PathSourceName(v->PathSource), v->PathAroundObstacle);
    }
    // The path points still ahead of each villager that walks a path (the first 64
    // villagers, up to 32 points): its index, the target it asked for, the count, then each
    // point's x and z in walking order.
    for (uint32_t i = 0; i < humans.ElementNum() && i < 64; i++) {
        CMVOrvaneHuman* v = humans[i];
        qeFloat3 target;
        {
            EngineMutexGuard guard(v->PathStatusLock);
            target = v->PathTarget;
        }
        EngineMutexGuard guard(v->PathPointsLock);
        const uint32_t n = v->PathPoints.ElementNum();
        if (n == 0 || target.y < 0.0f) {
            continue;
        }
        AppendFormat(out, "VillagerPath:\t%u\t%0.2f\t%0.2f\t%u", i, target.x, target.z, n);
        for (uint32_t p = 0; p < n && p < 32; p++) {
            AppendFormat(out, "\t%0.2f\t%0.2f", v->PathPoints[p]->Position.x, v->PathPoints[p]->Position.z);
        }
        out += "\n";
    }
    // What the villagers carry on their way: each kind's amount in the piles they hold (up
    // to 32 kinds), so that goods taken from a workplace and not yet in the stock are seen.
    float carried[32] = {};
    for (uint32_t i = 0; i < humans.ElementNum(); i++) {
        const CMVOrvaneResourceInWorld* pile = humans[i]->RemovalFlag ? nullptr : humans[i]->AIAttachedObject;
        if (pile && pile->ResourceKind >= 0 && pile->ResourceKind < 32 && pile->Amount > 0) {
            carried[pile->ResourceKind] += (float)pile->Amount;
        }
    }
    AppendFormat(out, "Carried:");
    for (const float amount : carried) {
        AppendFormat(out, "\t%0.2f", amount);
    }
    out += "\n";
    // Where a click picks each shown villager (a quarter of its model's radius above its
    // feet, inside the pick's sphere), on the back buffer, with its age in months and
    // whether it is the selected one; those behind the camera or off the buffer are left out.
    // Then the pick's sphere (half the model's radius about the feet) on the buffer: its
    // middle and its radius there (the camera's right vector at the middle's depth). The
    // pick takes the first villager in list order whose sphere the pointer's ray meets, so
    // a click meant for one must miss the circles of those before it. Last, whether a click
    // on the spot is taken by a building or a field before any villager, as the click
    // selection takes them (1) or not (0).
    const QE_EngineGlobalClass* engine = QEngine;
    PlayerToolWorld world;
    FillPlayerToolWorld(&world);
    for (uint32_t i = 0; engine && i < humans.ElementNum() && i < 64; i++) {
        const CMVOrvaneHuman* v = humans[i];
        const QE_Assembly* model = v->Assembly;
        float x = 0.0f, y = 0.0f, middleX = 0.0f, middleY = 0.0f, sideX = 0.0f, sideY = 0.0f;
        const qeFloat3 spot = model ? v->Position + qeFloat3(0.0f, 0.25f * model->FrustumRadius, 0.0f) : v->Position;
        if (!model || v->RemovalFlag || !model->IsShown() || !ProjectToBackBuffer(spot, &x, &y) || x < 0.0f ||
            y < 0.0f || x >= (float)engine->BackBufferWidth || y >= (float)engine->BackBufferHeight ||
            !ProjectToBackBuffer(v->Position, &middleX, &middleY) ||
            !ProjectToBackBuffer(v->Position + engine->Camera.Right * (0.5f * model->FrustumRadius), &sideX, &sideY)) {
            continue;
        }
        // The ray through the spot's pixel: from the eye through the spot's point.
        const qeFloat3 eye = engine->Camera.Position;
        const qeFloat3 end = eye + NormalizeFloat3(spot - eye) * PLAYER_PICK_LENGTH;
        const bool taken = ClickTakenBeforeVillagers(&GameGlobal.Player, world, eye, end);
        AddLine(out, "VillagerSpot:\t%u\t%d\t%d\t%0.1f\t%0.1f\t%0.1f\t%0.1f\t%0.1f\t%d", i, v->Age,
                v == SelectedResident ? 1 : 0, x, y, middleX, middleY, hypotf(sideX - middleX, sideY - middleY), taken ? 1 : 0);
    }
    AppendFormat(out, "VillagerPaths:");
    for (uint8_t source = 0; source < PATH_SOURCE_COUNT; source++) {
        AppendFormat(out, "\t%s=%d", PathSourceName(source), PathSourceCount(source));
    }
    AppendFormat(out, "\taround=%d\n", PathsAroundObstacles());
}

// The villagers' jobs: how many walk to a job, how many work at one or carry for it, how
// many have a work building, and the trees and stones that have a worker.
static void AddJobs(std::string& out)
{
    const CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
    int32_t going = 0, working = 0, employed = 0;
    for (uint32_t i = 0; i < humans.ElementNum(); i++) {
        const CMVOrvaneHuman* v = humans[i];
        if (v->RemovalFlag) {
            continue;
        }
        switch (v->AIState) {
        case EHMN_AIS_GoToWork:
            going++;
            break;
        case EHMN_AIS_TreeCutting:
        case EHMN_AIS_Quarry:
        case EHMN_AIS_Builiding:
        case EHMN_AIS_FenceBuilding:
        case EHMN_AIS_Gathering:
        case EHMN_AIS_TakeResource:
        case EHMN_AIS_TakeResourceFromWorkPlace:
        case EHMN_AIS_TakeResourceFromStockForWorkPlace:
        case EHMN_AIS_DeliverResourceToStock:
        case EHMN_AIS_FarmCultivation:
            working++;
            break;
        default:
            break;
        }
        employed += v->WorkBuilding ? 1 : 0;
    }
    int32_t trees = 0, stones = 0;
    for (uint32_t i = 0; i < GameGlobal.Trees.ElementNum(); i++) {
        trees += GameGlobal.Trees[i]->Worker ? 1 : 0;
    }
    for (uint32_t i = 0; i < GameGlobal.Stones.ElementNum(); i++) {
        stones += GameGlobal.Stones[i]->Worker ? 1 : 0;
    }
    AddLine(out, "Jobs:\t%d\t%d\t%d\t%d\t%d", going, working, employed, trees, stones);
}

// The city's buildings: their count and the building tool (on, its kind, the town-centre
// placement); then one line per building (up to 16): kind, state, stage, position and
// whether its model is shown.
// The buildings that trade (up to 4; their template gives a trade capacity): the index, its workers, the ship (1 under way),
// the capacity, the cargo's kinds and units, where its window's icon (3 above its
// position) falls in GUI units (-1 -1 behind the camera), then each deal slot's
// resource, target and mode.
static void AddTradePosts(std::string& out)
{
    int32_t listed = 0;
    for (uint32_t i = 0; i < GameGlobal.Buildings.ElementNum() && listed < 4; i++) {
        const CMVOrvaneProductionBuilding* b = GameGlobal.Buildings[i];
        if (!b || !b->Template || b->Template->TradeQuantity <= 0) {   // a template that trades gives its capacity
            continue;
        }
        listed++;
        int32_t units = 0;
        for (uint32_t c = 0; c < b->ShipCargo.ElementNum(); c++) {
            units += b->ShipCargo[c]->Amount;
        }
        // In GUI units, as the world's status icons are placed and the pointer is read.
        float x = -1.0f, y = -1.0f;
        if (!ProjectToBackBuffer(b->Position + qeFloat3(0.0f, 3.0f, 0.0f), &x, &y)) {
            x = y = -1.0f;
        } else if (QEngine->GuiScaling) {
            x /= QEngine->GuiScaleX;
            y /= QEngine->GuiScaleY;
        }
        std::string deals;
        char cell[64];
        for (uint32_t d = 0; d < b->TradeDeals.DealSlots.ElementNum() && d < 12; d++) {
            const TradeDealSlot* slot = b->TradeDeals.DealSlots[d];
            snprintf(cell, sizeof(cell), "\t%d\t%0.1f\t%d", slot->Resource, slot->Target, slot->Mode);
            deals += cell;
        }
        AddLine(out, "TradePost:\t%u\t%u\t%d\t%d\t%u\t%d\t%0.1f\t%0.1f\t%u%s", i, b->Workers.ElementNum(), b->ShipUnderway,
                b->TradeCargo, b->ShipCargo.ElementNum(), units, x, y, b->TradeDeals.DealSlots.ElementNum(), deals.c_str());
        // The ship's cargo: each entry's kind and quantity.
        std::string cargo;
        for (uint32_t c = 0; c < b->ShipCargo.ElementNum(); c++) {
            snprintf(cell, sizeof(cell), "\t%d\t%d", b->ShipCargo[c]->Resource, b->ShipCargo[c]->Amount);
            cargo += cell;
        }
        AddLine(out, "TradeCargo:\t%u%s", i, cargo.c_str());
    }
}

static void AddBuildings(std::string& out)
{
    const CMVPlayer& player = GameGlobal.Player;
    AddLine(out, "Buildings:\t%u\t%d\t%d\t%d", GameGlobal.Buildings.ElementNum(), player.Tools[TOOL_BUILDING].Active,
            player.AddingTemplateIndex, player.TownCentrePlacement);
    // The placement tooltip's work efficiency of the building being placed (-1: none shown).
    AddLine(out, "PlacingEfficiency:\t%0.2f", PlacementWorkEfficiency);
    // The selection and the area tool: the selected building's index (-1 none), the mode,
    // the drag state and the trees and stones marked.
    int32_t selected = -1;
    for (uint32_t i = 0; i < GameGlobal.Buildings.ElementNum(); i++) {
        if (GameGlobal.Buildings[i] == player.SelectedBuilding) {
            selected = (int32_t)i;
        }
    }
    AddLine(out, "PlayerTools:\t%d\t%d\t%d\t%d", selected, player.AreaToolMode, player.AreaDragState,
            MarkedForClearingCount);
    for (uint32_t i = 0; i < GameGlobal.Buildings.ElementNum() && i < 16; i++) {
        const CMVOrvaneProductionBuilding* b = GameGlobal.Buildings[i];
        AddLine(out, "Building:\t%d\t%d\t%d\t%0.2f\t%0.2f\t%d", b->BuildingType, b->BuildingState, b->CurrentStage,
                b->Position.x, b->Position.z, b->Assembly && b->Assembly->IsShown() ? 1 : 0);
    }
    // The ground each of those buildings stands on, as the villagers' paths see it: its
    // index, centre and footprint width (x) and depth (z) in tiles.
    for (uint32_t i = 0; i < GameGlobal.Buildings.ElementNum() && i < 16; i++) {
        const CMVOrvaneProductionBuilding* b = GameGlobal.Buildings[i];
        float width = 0.0f, depth = 0.0f;
        if (BuildingFootprintSize(b, &width, &depth)) {
            AddLine(out, "Footprint:\t%u\t%0.2f\t%0.2f\t%0.1f\t%0.1f", i, b->Position.x, b->Position.z, width, depth);
        }
    }
    // The building tool's ghost: shown, and where it stands on the ground.
    const QE_Assembly* ghost = player.PlacementGhost;
    AddLine(out, "PlacementGhost:\t%d\t%0.2f\t%0.2f", ghost && ghost->IsShown() ? 1 : 0, ghost ? ghost->Position.x : 0.0f,
            ghost ? ghost->Position.z : 0.0f);
    // The burned ones of those, by their index in the list (a ruin until rebuilt or cleared).
    for (uint32_t i = 0; i < GameGlobal.Buildings.ElementNum() && i < 16; i++) {
        if (GameGlobal.Buildings[i]->Burnt) {
            AddLine(out, "BurntBuilding:\t%u", i);
        }
    }
    // The newest building the same way, also when the list is longer than the lines above.
    if (const uint32_t n = GameGlobal.Buildings.ElementNum()) {
        const CMVOrvaneProductionBuilding* b = GameGlobal.Buildings[n - 1];
        AddLine(out, "LastBuilding:\t%d\t%d\t%d\t%0.2f\t%0.2f\t%d", b->BuildingType, b->BuildingState,
                b->CurrentStage, b->Position.x, b->Position.z, b->Assembly && b->Assembly->IsShown() ? 1 : 0);
        // Its building work: the build progress, the carriers bringing its materials, the
        // builders at it, then each material's kind, amount delivered and amount required.
        std::string items;
        char cell[48];
        for (uint32_t i = 0; i < b->BuildingItems.ElementNum() && i < 8; i++) {
            const BuildingItem* item = b->BuildingItems[i];
            snprintf(cell, sizeof(cell), "\t%d\t%d\t%d", item->ResourceKind, item->Delivered, item->Required);
            items += cell;
        }
        AddLine(out, "Site:\t%0.2f\t%u\t%u\t%u%s", b->BuildProgress, b->PreBuildCarriers.ElementNum(),
                b->HumanBuilderAttached.ElementNum(), b->BuildingItems.ElementNum(), items.c_str());
        // Its work once it stands: workers, the worker target and the distribution's share,
        // its profession and that profession's headcount beside the adults without one,
        // then what its input and output stocks hold in all.
        float input = 0.0f, output = 0.0f;
        for (uint32_t i = 0; i < b->Inventory.ElementNum(); i++) {
            input += b->Inventory[i]->Quantity;
        }
        for (uint32_t i = 0; i < b->ExportInventory.ElementNum(); i++) {
            output += b->ExportInventory[i]->Quantity;
        }
        const int32_t prof = b->WorkerProfession;
        const int32_t headcount = prof >= 0 && prof < PROFESSION_COUNT ? GameGlobal.Player.ProfessionCounts[prof] : 0;
        AddLine(out, "Workplace:\t%u\t%d\t%d\t%d\t%d\t%d\t%0.2f\t%0.2f", b->Workers.ElementNum(), b->WantedWorkers,
                b->AssignedWorkers, prof, headcount, GameGlobal.Player.ProfessionCounts[0], input, output);
        // Its production and its upgrades: whether it produces (0 once stopped in its window),
        // the upgrades its window's rows offer, then the level bought of each.
        std::string levels;
        const int32_t upgrades = UpgradeRowCount(b);
        for (int32_t u = 0; u < upgrades; u++) {
            levels += "\t" + std::to_string(UpgradeLevelOf(b, u));
        }
        AddLine(out, "Production:\t%d\t%d%s", b->ProductionRunning, upgrades, levels.c_str());
    }
    AddTradePosts(out);
}

// The road tool (on, its kind, dragging) and the built road segments: their count, then
// one line per segment (up to 16): start and end tile and kind, with the tile word of
// its start tile.
static void AddRoads(std::string& out)
{
    const CMVPlayer& player = GameGlobal.Player;
    AddLine(out, "Roads:\t%u\t%d\t%d\t%d", player.Roads.ElementNum(), player.Tools[TOOL_ROAD].Active, player.RoadKind,
            player.RoadDragState);
    const CMorvane_Terrain* terrain = GetTerrain();
    for (uint32_t i = 0; i < player.Roads.ElementNum() && i < 16; i++) {
        const RoadSegment* r = player.Roads[i];
        const int32_t word = terrain ? terrain->GetTileFlagsAtGridPoint(r->Start.x + 1, r->Start.y + 1) : 0;
        AddLine(out, "Road:\t%d\t%d\t%d\t%d\t%d\t%d", r->Start.x, r->Start.y, r->End.x, r->End.y, r->Kind, word);
    }
}

// The city stock: its kind count, the storage in use, its piles, then each kind's
// quantity (up to 32 kinds); then each kind's cap and usable flag.
// The chosen decrees and what they give the city's bonuses.
static void AddDecrees(std::string& out)
{
    const CContainer<AdoptedPolicy>& chosen = GameGlobal.SocialPolicies.AdoptedPolicies;
    const float total = GameGlobal.Player.InfluencePointMax;
    AppendFormat(out, "Decrees:\t%u\t%0.2f\t%0.2f", chosen.ElementNum(),
                 DecreeInfluenceLeft(&GameGlobal.SocialPolicies, total, -1), total);
    for (uint32_t i = 0; i < chosen.ElementNum(); i++) {
        out += "\t" + FieldText(chosen[i]->Level ? chosen[i]->Level->Keyname : L"");
        AppendFormat(out, "\t%d", chosen[i]->Active);
    }
    out += "\n";
    const GlobalBonusManager& bonuses = GameGlobal.Player.GlobalBonuses;
    for (uint32_t j = 0; j < bonuses.PolicyList.ElementNum() && j < bonuses.TotalList.ElementNum(); j++) {
        if (bonuses.PolicyList[j]->Value != 0.0f) {
            AddLine(out, "DecreeBonus:\t%s\t%0.3f\t%0.3f", FieldText(bonuses.PolicyList[j]->Key).c_str(),
                    bonuses.PolicyList[j]->Value, bonuses.TotalList[j]->Value);
        }
    }
}

static void AddStock(std::string& out)
{
    const CMVOrvaneResources& stock = GameGlobal.Player.Resources;
    std::string line;
    char cell[32];
    for (int32_t kind = 0; kind < stock.KindCount && kind < 32; kind++) {
        snprintf(cell, sizeof(cell), "\t%0.2f", stock.Stock[kind].Quantity);
        line += cell;
    }
    AddLine(out, "Stock:\t%d\t%0.2f\t%u%s", stock.KindCount, stock.StockTotal, stock.ResourcesInWorld.ElementNum(),
            line.c_str());
    // The player's settings of each kind: its cap and whether it is usable (0 locked).
    line.clear();
    for (int32_t kind = 0; kind < stock.KindCount && kind < 32; kind++) {
        snprintf(cell, sizeof(cell), "\t%d\t%d", stock.Stock[kind].Limit, stock.Stock[kind].Usable);
        line += cell;
    }
    AddLine(out, "StockCaps:%s", line.c_str());
}

// The research manager: the active research (-1 none), its progress and time, the four queue
// slots, then the keys of the done researches; the requirements met and the pen animals the
// city may keep, in the order they were unlocked.
static void AddResearch(std::string& out)
{
    const ResearchManager& manager = GameGlobal.Research;
    std::string done;
    for (uint32_t i = 0; i < manager.Researches.ElementNum(); i++) {
        if (manager.Researches[i]->Done) {
            done += "\t" + FieldText(manager.Researches[i]->Key);
        }
    }
    AddLine(out, "Research:\t%d\t%0.2f\t%0.2f\t%d\t%d\t%d\t%d%s", manager.Active ? manager.Active->Index : -1,
            manager.Progress, manager.Required, manager.Queue[0], manager.Queue[1], manager.Queue[2], manager.Queue[3],
            done.c_str());
    std::string met;
    const CContainer<SaveRequirement>& requirements = GameGlobal.Saved.Requirements;
    for (uint32_t i = 0; i < requirements.ElementNum(); i++) {
        if (requirements[i]->Enabled) {
            met += "\t" + FieldText(requirements[i]->Name);
        }
    }
    AddLine(out, "Requirements:%s", met.c_str());
    std::string animals;
    for (uint32_t i = 0; i < GameGlobal.Player.UnlockedCattle.ElementNum(); i++) {
        animals += "\t" + FieldText(GameGlobal.Player.UnlockedCattle[i]->Text);
    }
    AddLine(out, "PenAnimals:%s", animals.c_str());
    AddLine(out, "Town:\t%s", FieldText(GameGlobal.Saved.TownName).c_str());
}

// One month of the stock's book as cells: each kind's in and out (up to 32 kinds); a kind
// without a record of that month shows zeros.
static std::string StockMonthCells(const CMVOrvaneResources& stock, int32_t year, int32_t month)
{
    std::string cells;
    char cell[40];
    for (int32_t kind = 0; kind < stock.KindCount && kind < 32; kind++) {
        const ResourceStockEntry& entry = stock.Stock[kind];
        const ResourceYearStats* record =
            year >= 0 && (uint32_t)year < entry.History.ElementNum() ? entry.History[(uint32_t)year] : nullptr;
        const ResourceMonthStats* stats =
            record && month >= 0 && (uint32_t)month < record->ElementNum() ? (*record)[(uint32_t)month] : nullptr;
        snprintf(cell, sizeof(cell), "\t%0.2f\t%0.2f", stats ? stats->In : 0.0f, stats ? stats->Out : 0.0f);
        cells += cell;
    }
    return cells;
}

// What the trade brought in during one month: each kind's bought figure (up to 32 kinds).
static std::string StockBoughtCells(const CMVOrvaneResources& stock, int32_t year, int32_t month)
{
    std::string cells;
    char cell[24];
    for (int32_t kind = 0; kind < stock.KindCount && kind < 32; kind++) {
        const ResourceStockEntry& entry = stock.Stock[kind];
        const ResourceYearStats* record =
            year >= 0 && (uint32_t)year < entry.History.ElementNum() ? entry.History[(uint32_t)year] : nullptr;
        const ResourceMonthStats* stats =
            record && month >= 0 && (uint32_t)month < record->ElementNum() ? (*record)[(uint32_t)month] : nullptr;
        snprintf(cell, sizeof(cell), "\t%0.2f", stats ? stats->Bought : 0.0f);
        cells += cell;
    }
    return cells;
}

// The city's people and its month: difficulty, kind of game, the households' food growth
// and the births of the month, then the villagers by the groups the daily rations name
// (children, young women, young men, women, men), first those without a home, then those
// with one; and the stock's book of this month and of the month before: each kind's in
// and out.
static void AddPopulation(std::string& out)
{
    int32_t groups[2][5] = {};
    const CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
    for (uint32_t i = 0; i < humans.ElementNum(); i++) {
        const CMVOrvaneHuman* v = humans[i];
        if (!v || v->RemovalFlag) {
            continue;
        }
        const int32_t female = v->Gender == 1 ? 1 : 0;
        const int32_t group = v->Age < 72 ? 0 : (v->Age < 144 ? 2 - female : 4 - female);
        groups[v->Home ? 1 : 0][group]++;
    }
    std::string counts;
    char cell[16];
    for (const auto& row : groups) {
        for (int32_t n : row) {
            snprintf(cell, sizeof(cell), "\t%d", n);
            counts += cell;
        }
    }
    AddLine(out, "Population:\t%d\t%d\t%0.4f\t%d%s", GameGlobal.StartSettings.Difficulty, GameGlobal.NewGameMode,
            GameGlobal.Player.FoodConsumptionGrowth, GameGlobal.BirthsThisMonth, counts.c_str());
    // The tutorial: its current step, the option off, the state of each step; the campaign:
    // its state and the state of each quest.
    std::string steps;
    for (uint32_t i = 0; i < GameGlobal.TutorialSteps.ElementNum(); i++) {
        snprintf(cell, sizeof(cell), "\t%d", GameGlobal.TutorialSteps[i]->State);
        steps += cell;
    }
    AddLine(out, "Tutorial:\t%d\t%d%s", GameGlobal.TutorialCurrentStep, QEngine ? QEngine->TutorialOff : 0, steps.c_str());
    std::string quests;
    for (uint32_t i = 0; i < GameGlobal.Quests.Quests.ElementNum(); i++) {
        snprintf(cell, sizeof(cell), "\t%d", GameGlobal.Quests.Quests[i]->State);
        quests += cell;
    }
    AddLine(out, "Quests:\t%d%s", GameGlobal.Quests.CampaignStarted, quests.c_str());
    const CMVOrvaneResources& stock = GameGlobal.Player.Resources;
    const DayCycle& date = GameGlobal.GameCalendar;
    const int32_t lastYear = date.Month > 0 ? date.HistoryYear : date.HistoryYear - 1;
    const int32_t lastMonth = date.Month > 0 ? date.Month - 1 : 11;
    AddLine(out, "StockMonth:\t%d%s", date.Month, StockMonthCells(stock, date.HistoryYear, date.Month).c_str());
    AddLine(out, "StockLastMonth:\t%d%s", lastMonth, StockMonthCells(stock, lastYear, lastMonth).c_str());
    AddLine(out, "StockBought:\t%d%s", date.Month, StockBoughtCells(stock, date.HistoryYear, date.Month).c_str());
}

// The farm fields: their count, the one selected (-1 none) and the field tool (on, and
// its drag state: 1 while a rectangle is dragged), then one line per field
// (up to 8): stage, crop grown and crop wanted, workers, crops standing, the first crop's
// visual stage, harvest piles waiting, the field's centre and its size in tiles.
static void AddFarms(std::string& out)
{
    const CContainer<CMVOrvaneFarm>& farms = GameGlobal.FarmFields;
    int32_t selected = -1;
    for (uint32_t i = 0; i < farms.ElementNum(); i++) {
        selected = farms[i] == GameGlobal.Player.SelectedFarm ? (int32_t)i : selected;
    }
    const PlacementTool& tool = GameGlobal.Player.Tools[TOOL_FIELD];
    AddLine(out, "Farms:\t%u\t%d\t%d\t%d", farms.ElementNum(), selected, tool.Active ? 1 : 0,
            GameGlobal.Player.FieldDragState);
    for (uint32_t i = 0; i < farms.ElementNum() && i < 8; i++) {
        const CMVOrvaneFarm* f = farms[i];
        AddLine(out, "Farm:\t%d\t%d\t%d\t%u\t%u\t%d\t%u\t%0.2f\t%0.2f\t%d\t%d", f->Stage, f->CropSort,
                f->WantedCropSort, f->Workers.ElementNum(), f->Crops.ElementNum(),
                f->Crops.ElementNum() ? f->Crops[0]->VisualStage : -1, f->HarvestPiles.ElementNum(), f->Position.x,
                f->Position.z, f->SizeX, f->SizeZ);
    }
}

// "Orchards:" count, selected orchard, orchard tool on, the drag state; then per orchard its
// stage, the tree kind grown and the next season's, its workers, centre and size in tiles.
static void AddOrchards(std::string& out)
{
    const CContainer<CMVOrvaneOrchard>& orchards = GameGlobal.Orchards;
    int32_t selected = -1;
    for (uint32_t i = 0; i < orchards.ElementNum(); i++) {
        selected = orchards[i] == GameGlobal.Player.SelectedOrchard ? (int32_t)i : selected;
    }
    AddLine(out, "Orchards:\t%u\t%d\t%d\t%d", orchards.ElementNum(), selected,
            GameGlobal.Player.Tools[TOOL_ORCHARD].Active ? 1 : 0, GameGlobal.Player.FieldDragState);
    for (uint32_t i = 0; i < orchards.ElementNum() && i < 8; i++) {
        const CMVOrvaneOrchard* o = orchards[i];
        AddLine(out, "Orchard:\t%d\t%d\t%d\t%u\t%0.2f\t%0.2f\t%d\t%d", o->Stage, o->OrchardSort, o->NextOrchardSort,
                o->Workers.ElementNum(), o->Position.x, o->Position.z, o->SizeX, o->SizeZ);
    }
}

// The map's nature: the foliage's instances and what its last draw drew.
static void AddNature(std::string& out)
{
    const qeFoliage* foliage = GetFoliage();
    AddLine(out, "Foliage:\t%d\t%d\t%d", foliage->Total, foliage->SortsDrawn, foliage->InstancesDrawn);
    // Trees (count and the sum of their ages in months), stones, forest plants and empty spots.
    double ages = 0.0;
    for (uint32_t i = 0; i < GameGlobal.Trees.ElementNum(); i++) {
        ages += GameGlobal.Trees[i]->Age;
    }
    AddLine(out, "Nature:\t%u\t%0.0f\t%u\t%u\t%u", GameGlobal.Trees.ElementNum(), ages, GameGlobal.Stones.ElementNum(),
            GameGlobal.ForestPlants.ElementNum(), GameGlobal.ForestPlantSpots.ElementNum());

    // The trees by the model they wear: their template's small, normal or old one.
    uint32_t wearing[3] = {};
    uint32_t treesInView = 0;
    for (uint32_t i = 0; i < GameGlobal.Trees.ElementNum(); i++) {
        const CMVOrvaneTree* tree = GameGlobal.Trees[i];
        const QE_Assembly* model = TreeModelWorn(tree);
        const TreeTemplate* t = CityTrees.TemplateOf(tree->Sort);
        if (!model) {
            continue;
        }
        treesInView += tree->Assembly && model->IsShown() && model->InView ? 1 : 0;
        if (!t) {
            continue;
        }
        if (t->SmallModel && wcscmp(t->SmallModel->FileName, model->FileName) == 0) {
            wearing[0]++;
        } else if (t->OldModel && wcscmp(t->OldModel->FileName, model->FileName) == 0) {
            wearing[2]++;
        } else {
            for (uint32_t m = 0; m < t->NormalModels.ElementNum(); m++) {
                if (wcscmp(t->NormalModels[m]->FileName, model->FileName) == 0) {
                    wearing[1]++;
                    break;
                }
            }
        }
    }
    AddLine(out, "TreeModels:\t%u\t%u\t%u", wearing[0], wearing[1], wearing[2]);
    uint32_t stonesInView = 0;
    for (uint32_t i = 0; i < GameGlobal.Stones.ElementNum(); i++) {
        const QE_Assembly* model = GameGlobal.Stones[i]->Assembly;
        stonesInView += model && model->IsShown() && model->InView ? 1 : 0;
    }
    AddLine(out, "NatureInView:\t%u\t%u", treesInView, stonesInView);
    for (uint32_t i = 0; i < GameGlobal.ForestPlants.ElementNum(); i++) {
        const CMVOrvaneForestPlant* plant = GameGlobal.ForestPlants[i];
        if (!plant->RemovalFlag) {
            AddLine(out, "ForestPlant:\t%d\t%d\t%d", plant->ActorId, plant->TemplateRow, plant->Age);
        }
    }
}

// The wild animals: count, lairs and models shown; then one line per animal (up to 32):
// its id, kind, position, state and its lair's id (-1 without one).
static void AddWildAnimals(std::string& out)
{
    const CContainer<CMVOrvaneWildAnimal>& animals = GameGlobal.WildAnimals;
    uint32_t shown = 0;
    for (uint32_t i = 0; i < animals.ElementNum(); i++) {
        shown += animals[i]->Assembly && animals[i]->Assembly->IsShown() ? 1 : 0;
    }
    AddLine(out, "WildAnimals:\t%u\t%u\t%u", animals.ElementNum(), GameGlobal.Lairs.ElementNum(), shown);
    for (uint32_t i = 0; i < animals.ElementNum() && i < 32; i++) {
        const CMVOrvaneWildAnimal* a = animals[i];
        AddLine(out, "WildAnimal:\t%d\t%d\t%0.2f\t%0.2f\t%d\t%d", a->ActorId, a->AnimalKind, a->Position.x, a->Position.z,
                a->State, a->Lair ? a->Lair->ActorId : -1);
    }
}

/*
================
ComposeStateDump

Reads the state; writes nothing back. The request token comes first after the version,
so that a test can tell this answer from an older one.
================
*/
void (*StateDumpProgramLines)(std::string& out) = nullptr;

std::string ComposeStateDump(const std::string& request)
{
    const QE_EngineGlobalClass* engine = QEngine;
    std::string out;
    AddLine(out, "StateDump:\t%d", STATE_DUMP_VERSION);
    AddLine(out, "Request:\t%s", request.c_str());
    AddLine(out, "Frame:\t%d", engine ? engine->FrameCounter : 0);
    AddLine(out, "Loading:\t%d\t%0.3f", IsLoadingScreenUp() ? 1 : 0, LoadingProgress);
    AddLine(out, "Played:\t%0.3f", engine ? engine->InGameTime : 0.0f);
    AddLine(out, "RunTime:\t%0.3f", engine ? engine->RunTime : 0.0);
    AddLine(out, "Speed:\t%d\t%0.3f", engine ? engine->GameSpeed : 0, engine ? engine->TimeScale : 0.0f);
    AddLine(out, "WorldFrames:\t%d", GetWorldFramesDrawn());
    AddLine(out, "GameState:\t%d", GameGlobal.GameState);
    AddLine(out, "GameFlowState:\t%d", GameGlobal.GameFlowState);
    AddLine(out, "GameStatus:\t%d", GameGlobal.GameStatus);
    AddLine(out, "InGame:\t%d", engine ? engine->InGame : 0);
    AddLine(out, "MainMenuShown:\t%d", engine ? engine->MainMenuShown : 0);
    AddLine(out, "WindowFocused:\t%d", engine ? engine->WindowFocused : 0);
    AddLine(out, "BackBuffer:\t%d\t%d", engine ? engine->BackBufferWidth : 0, engine ? engine->BackBufferHeight : 0);
    const qeFloat2 gui = GetGuiScreenSize();
    AddLine(out, "GuiSize:\t%0.0f\t%0.0f", gui.x, gui.y);
    const qeFloat2 pointer = GetGuiMousePosition();   // where the controls see it: GUI units
    AddLine(out, "Cursor:\t%0.1f\t%0.1f", pointer.x, pointer.y);
    AddLine(out, "Buttons:\t%d\t%d\t%d", Input.Cursor.leftDown, Input.Cursor.rightDown, Input.Cursor.middleDown);
    AddKeysDown(out);
    AddPanels(out);
    AddOptions(out, engine);
    AddWorld(out);
    AddCamera(out, engine);
    AddEditorTerrain(out);
    AddEditorObject(out);
    AddLevelObjects(out);
    AddCutscene(out, engine);
    AddPostEffects(out);
    AddListRowsAndCalendar(out);
    AddScriptGlobals(out);
    AddFreeModels(out);
    AddVillagers(out);
    AddJobs(out);
    AddBuildings(out);
    AddRoads(out);
    AddStock(out);
    AddDecrees(out);
    AddResearch(out);
    AddPopulation(out);
    AddFarms(out);
    AddOrchards(out);
    AddNature(out);
    AddWildAnimals(out);
    AddWorldActors(out);
    AddEditorPaths(out, engine);
    AddLine(out, "Transparent:\t%d\t%d", GetTransparentPassFrames(), GetTransparentPassMeshes());
    AddLine(out, "ParticleQuads:\t%d", GetParticleQuadCount());   // drawn in this frame's render
    int32_t drawableFlares = 0;
    float mostSeen = 0.0f;
    GetFlareFrameCounts(&drawableFlares, &mostSeen);
    // Drawn in the last frame's render: patches, the flares that could be, the most seen of them.
    AddLine(out, "FlareQuads:\t%d\t%d\t%.2f", GetFlareQuadCount(), drawableFlares, mostSeen);
    AddLine(out, "WorkDone:\t%lld\t%lld", (long long)HumanWorkDone.FellingFrames, (long long)HumanWorkDone.QuarryingFrames);
    if (StateDumpProgramLines) {
        StateDumpProgramLines(out);
    }
    out += "End\n";
    return out;
}

static bool WriteDumpText(const wChar* path, const std::string& text);

bool WriteStateDump(const wChar* path, const std::string& request)
{
    return WriteDumpText(path, ComposeStateDump(request));
}

static bool WriteDumpText(const wChar* path, const std::string& text)
{
    wChar temporary[MAX_PATH + 8];
    FormatString(temporary, L"%s.new", path);
    FileLookupScope exactPath(false, false);
    QE_FileIO file;
    bool ok = file.OpenFile(temporary, L"wb") == 0;
    if (ok) {
        ok = file.WriteBytes(text.data(), (int)text.size());
        file.CloseFile();
    }
    // The reader may hold the last dump open for a moment, and the move waits for it: on a
    // loaded machine the reader's process may be off the processor for hundreds of
    // milliseconds while it holds the file, so the wait is bounded by the clock, not by a
    // number of tries.
    bool moved = false;
    const ULONGLONG giveUpAt = GetTickCount64() + STATE_DUMP_MOVE_WAIT_MS;
    while (ok && !moved) {
        moved = MoveFileExW(temporary, path, MOVEFILE_REPLACE_EXISTING) != 0;
        if (!moved) {
            if (GetTickCount64() >= giveUpAt) {
                break;
            }
            Sleep(5);
        }
    }
    ok = ok && moved;
    if (!ok) {
        LogMessage(L"Error! WriteStateDump <%s> was not written", path);
        DeleteFileW(temporary);
    }
    return ok;
}

// The first line of the request file (its first STATE_DUMP_REQUEST_BYTES - 1 bytes); empty
// when it holds none or cannot be read. Tabs and control characters become blanks; a byte
// that is no ASCII text becomes "?" with an "Error!" line, so that the dump stays UTF-8.
static std::string ReadRequestToken(const wChar* path)
{
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return "";
    }
    char bytes[STATE_DUMP_REQUEST_BYTES] = {};
    DWORD read = 0;
    ReadFile(file, bytes, sizeof(bytes) - 1, &read, nullptr);
    CloseHandle(file);
    std::string token;
    bool foreign = false;
    for (DWORD i = 0; i < read && bytes[i] != '\r' && bytes[i] != '\n'; i++) {
        const unsigned char c = (unsigned char)bytes[i];
        foreign = foreign || c >= 127;
        token += c < 32 ? ' ' : c >= 127 ? '?' : (char)c;
    }
    if (foreign) {
        LogMessage(L"Error! StateDump request <%s> holds bytes that are no ASCII text: read as '?'", path);
    }
    return token;
}

/*
================
ServeStateDumpRequest

The request is taken away before the dump appears, so that a test which asks again as
soon as it sees the dump never has its new request removed by the answer to the old one.
================
*/
// One thread at a time takes the request: the main thread at its frames and the loading
// screen's thread while a load holds the main thread.
static std::mutex ServeLock;

bool ServeStateDumpRequest()
{
    static int calls = 0;
    if (++calls < STATE_DUMP_CHECK_FRAMES) {
        return false;
    }
    calls = 0;
    std::lock_guard<std::mutex> hold(ServeLock);
    if (GetFileAttributesW(STATE_DUMP_REQUEST) == INVALID_FILE_ATTRIBUTES) {
        return false;
    }
    const std::string token = ReadRequestToken(STATE_DUMP_REQUEST);
    DeleteFileW(STATE_DUMP_REQUEST);
    return WriteStateDump(STATE_DUMP_FILE, token);
}

std::string ComposeLoadingStateDump(const std::string& request)
{
    const QE_EngineGlobalClass* engine = QEngine;
    std::string out;
    AddLine(out, "StateDump:\t%d", STATE_DUMP_VERSION);
    AddLine(out, "Request:\t%s", request.c_str());
    AddLine(out, "Frame:\t%d", engine ? engine->FrameCounter : 0);
    AddLine(out, "Loading:\t1\t%0.3f", LoadingProgress);
    AddLine(out, "GameState:\t%d", GameGlobal.GameState);
    out += "End\n";
    return out;
}

/*
================
ServeLoadingStateDumpRequest

While a long load holds the main thread inside one frame, the loading screen's thread
answers: with the frame counter as it stands, the load's progress and the game state,
values it may read while the load runs. The world itself is not looked at.
================
*/
bool ServeLoadingStateDumpRequest()
{
    std::lock_guard<std::mutex> hold(ServeLock);
    if (GetFileAttributesW(STATE_DUMP_REQUEST) == INVALID_FILE_ATTRIBUTES) {
        return false;
    }
    const std::string token = ReadRequestToken(STATE_DUMP_REQUEST);
    DeleteFileW(STATE_DUMP_REQUEST);
    return WriteDumpText(STATE_DUMP_FILE, ComposeLoadingStateDump(token));
}
