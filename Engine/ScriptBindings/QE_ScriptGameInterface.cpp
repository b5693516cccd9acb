// The Game object's functions on the panels' buttons, the red notification and custom
// movie requests, achievements, the world's sector, the conditional path point, the input
// method, the playing time and the campaign flag.

#include "QE_ScriptGameWorld.h"
#include "QE_ScriptGameParts.h"
#include "QE_EngineGlobal.h"
#include "QE_Frustum.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "Morvane_AuxRecords.h"
#include "Morvane_Path.h"
#include "Morvane_World.h"

#include <cmath>
#include <cwchar>

namespace {

// Beyond this distance GetPathPoint logs its result; the point is still handed to the script.
const float   FAR_PATH_POINT = 6000.0f;
const int32_t FAR_PATH_POINT_LINES = 5;        // per program run

// Here World gives the hooks and GameWorld the world itself, while in the game flow functions
// World is the world. Each is local to its own source file, so the names do not clash.
ScriptWorldHooks& World() { return GetScriptWorldHooks(); }

CMorvane_World* GameWorld() { return QEngine ? static_cast<CMorvane_World*>(QEngine->World) : nullptr; }

float Distance(const qeFloat3& a, const qeFloat3& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// A null name, an unset hook and an unknown panel all come back as null, so callers have one test
// to make.
CGuiPanel* Panel(const wChar* key) { return key && World().FindPanel ? World().FindPanel(key) : nullptr; }

// Writes to slot 0 only, and leaves the variable alone if it is not an int.
void WriteInt(CScriptSystem* s, const ScriptCommand* c, const wChar* name, int32_t line, int32_t value)
{
    if (c->OperandType[0] != ESVT_INT) {
        LogScriptGameTypeError(s, name, 0, line);
        return;
    }
    s->IntStack.Set_variable(c->OperandIndex[0], value);
}

// "SetButtonEnabled" and "GetButtonEnabled": panel and button by name, the flag in slot 2.
void ButtonEnabled(CScriptSystem* s, ScriptCommand* c, int32_t line, bool set)
{
    const wChar* function = set ? L"SetButtonEnabled" : L"GetButtonEnabled";
    const wChar* panelName = s->ReadString(c, 0);
    const wChar* buttonName = s->ReadString(c, 1);
    // Slot 2 must be an int in both directions, since it carries the flag in when setting and the
    // answer out when reading.
    if (!panelName || !buttonName || c->OperandType[2] != ESVT_INT) {
        LogMessage(L"Error! ScriptError: ESC_Game ESFG_%s var0 var1 wrong type or not init (%d) (%s)", function, line, s->ScriptPath);
        return;
    }
    CGuiPanel* panel = Panel(panelName);
    if (!panel) {
        return;                                // an unknown panel is no error here
    }
    bool notFound = false;
    CButton* button = panel->GetButton(buttonName, &notFound);
    // GetButton reports a miss through the flag as well as the pointer, and either one counts as
    // not found.
    if (notFound || !button) {
        LogMessage(L"Error! ScriptError: ESC_Game ESFG_%s Button notExist in panel <%s> (%d) (%s)", function, panelName, line,
                   s->ScriptPath);
        return;
    }
    if (set) {
        // The script passes enabled while the button stores Disabled, so the sense is turned
        // round: 0 sets Disabled to true.
        button->Disabled = s->IntStack.Get_variable(c->OperandIndex[2]) == 0;
    } else {
        // The answer is 1 only for a button that is both enabled and visible. A hidden button
        // therefore reads 0 even right after SetButtonEnabled with 1.
        s->IntStack.Set_variable(c->OperandIndex[2], !button->Disabled && button->Visible ? 1 : 0);
    }
}

void AllButtonsEnabled(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    const wChar* panelName = s->ReadString(c, 0);
    if (!panelName || c->OperandType[1] != ESVT_INT) {
        LogMessage(L"Error! ScriptError: ESC_Game ESFG_SetAllButtonsEnabled var0 var1 wrong type or not init (%d) (%s)", line,
                   s->ScriptPath);
        return;
    }
    CGuiPanel* panel = Panel(panelName);
    const bool disabled = s->IntStack.Get_variable(c->OperandIndex[1]) == 0;
    // The panel is tested in the loop condition, so an unknown panel makes the call do nothing,
    // without a log line. Empty entries in the button list are skipped.
    for (uint32_t i = 0; panel && i < panel->Button.ElementNum(); i++) {
        if (CButton* button = panel->Button[i]) {
            button->Disabled = disabled;
        }
    }
}

void PlayCustomMovie(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    // The count must be exactly two, and it is checked before either slot is read.
    if (c->ValueCount != 2) {
        LogMessage(L"Error! ScriptError: ESC_Game ESFG_PlayCustomMovie variableNo (%d) wrong (%d) (%s)", (int)c->ValueCount, line,
                   s->ScriptPath);
        return;
    }
    const wChar* first = s->ReadString(c, 0);
    const wChar* second = s->ReadString(c, 1);
    if (!first || !second) {
        LogMessage(L"Error! ScriptError: ESC_Game ESFG_PlayCustomMovie var0 or var1 wrong type or not init (%d) (%s)", line,
                   s->ScriptPath);
        return;
    }
    // Nothing is played at this point; both texts go into the queue that PlayRedNotification also
    // uses with a single text.
    QueueInterfaceRequest(first, second);
}

// The nearest point of a path at least the minimum distance away, in mode 1 only points in
// the main camera's view, in mode 2 only points out of it.
void GetPathPoint(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    // Static, so the count is shared by all calls from all scripts; after five lines the far-point
    // message stays silent.
    static int32_t farLines = 0;
    qeFloat3 point(0.0f, 0.0f, 0.0f);
    if (!s->ReadFloat3(c, 1, &point)) {
        LogScriptGameTypeError(s, L"GetPathPoint", 1, line);
        point = qeFloat3(0.0f, 0.0f, 0.0f);
    }
    // A mode of the wrong type stays 0, which switches the view test off, and a bad minimum
    // becomes 0, which excludes no point. Of the inputs, only a missing key or an unknown path
    // ends the call.
    int32_t mode = 0;
    if (c->OperandType[2] != ESVT_INT) {
        LogScriptGameTypeError(s, L"GetPathPoint", 2, line);
    } else {
        mode = s->IntStack.Get_variable(c->OperandIndex[2]);
    }
    float minimum = 0.0f;
    if (!s->ReadFloat(c, 3, &minimum)) {
        LogScriptGameTypeError(s, L"GetPathPoint", 3, line);
        minimum = 0.0f;
    }
    const wChar* key = s->ReadString(c, 0);
    if (!key) {
        LogScriptGameTypeError(s, L"GetPathPoint", 0, line);
        return;
    }
    CMorvane_World* world = GameWorld();
    CMVPath* path = world ? world->GetPathByKeyName(key) : nullptr;
    if (!path) {
        LogMessage(L"Error! ScriptError: ESC_Game ESFG_GetPathPoint Path not exist <%s> wrong type or not init (%d) (%s)", key, line,
                   s->ScriptPath);
        return;
    }
    const qeFloat3 origin = QEActor::GetPosition(path);
    // Without a frustum view is null and each point counts as out of view: mode 1 then accepts
    // none and mode 2 does not reject any for the view.
    const Frustum* view = world->View.HasFrustum ? &world->ViewFrustums[0] : nullptr;
    qeFloat3 result = origin;
    // The fallback is the path's first point, or its own position if it has none. It is returned
    // when no point passes the tests, so the result can be nearer than the minimum or on the wrong
    // side of the view.
    if (path->PointCount() > 0) {
        const qeFloat3& first = path->Point(0);
        result = qeFloat3(first.x + origin.x, first.y + origin.y, first.z + origin.z);
    }
    float best = 10000000.0f;
    for (uint32_t i = 0; i < path->PointCount(); i++) {
        const qeFloat3& p = path->Point(i);
        const qeFloat3 at(p.x + origin.x, p.y + origin.y, p.z + origin.z);
        const float d = Distance(at, point);
        // With best at 50 and a minimum of 20, a point at 12 is too near, one at 30 becomes the
        // new best, and one at 45 is then skipped. Written as a negated less-than, the test also
        // skips a distance that is not a number.
        if (!(d < best) || d < minimum) {
            continue;
        }
        if (mode == 1 || mode == 2) {
            const bool inView = view && IsPointInFrustum(*view, at);
            // Mode 1 needs inView true and mode 2 needs it false, so one comparison serves both.
            // It follows the distance tests, which spares points already ruled out the frustum
            // check.
            if (inView != (mode == 1)) {
                continue;
            }
        }
        best = d;
        result = at;
    }
    // Measured again from the final result, because the fallback point never went through best.
    const float distance = Distance(result, point);
    if (distance > FAR_PATH_POINT && farLines < FAR_PATH_POINT_LINES) {
        farLines++;
        LogMessage(L"Error! ScriptError: ESC_Game ESFG_GetPathPoint (%d) (%s) - Path<%s> Dist:%0.1f", line, s->ScriptPath, key, distance);
    }
    if (c->OperandType[4] != ESVT_FLOAT3) {
        LogScriptGameTypeError(s, L"GetPathPoint", 4, line);
        return;
    }
    s->Float3Stack.Set_variable(c->OperandIndex[4], result);
}

}   // namespace

// The index is used only when buttonName is null; a name that is not found does not fall back to
// it. A missing panel or button is passed over silently.
void ClickScriptButton(const wChar* panelName, const wChar* buttonName, int32_t index)
{
    CGuiPanel* panel = Panel(panelName);
    if (!panel) {
        return;
    }
    bool notFound = false;
    CButton* button = buttonName ? panel->GetButton(buttonName, &notFound) : panel->GetButton(index, &notFound);
    if (button && !notFound) {
        button->Clicked = true;
    }
}

// Empties the world's sector record in place, and does nothing without a world.
void ReleaseAllScriptSectors()
{
    CMorvane_World* world = GameWorld();
    if (!world) {
        return;
    }
    CMorvane_World::SectorData& sector = world->Sector;
    sector.Flag = 0;
    // A terminator in the first place is enough to make the name read as empty.
    sector.KeyName[0] = 0;
    sector.Tier = 0;
    sector.Interior = 0;
    sector.Assembly = nullptr;                 // the level owns the sector's model
    sector.AreasA.ClearPointers();
    sector.AreasB.ClearPointers();
}

bool RunScriptGameInterfaceFunction(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    ScriptWorldHooks& w = World();
    switch (c->FunctionId) {
    case 630: ButtonEnabled(s, c, line, true); return true;
    case 643: ButtonEnabled(s, c, line, false); return true;
    case 635: AllButtonsEnabled(s, c, line); return true;
    case 641: {                                // PlayRedNotification: queued for the interface
        const wChar* text = s->ReadString(c, 0);
        if (!text) {
            LogScriptGameTypeError(s, L"PlayRedNotification", 0, line);
            return true;
        }
        QueueInterfaceRequest(text);
        return true;
    }
    case 645: PlayCustomMovie(s, c, line); return true;
    case 642:                                  // SetGloScript: an achievement reached
        if (c->OperandType[0] != ESVT_INT) {
            // The type is checked before the hook, so a wrong operand is logged even when no
            // achievement hook is installed.
            LogScriptGameTypeError(s, L"SetGloScript", 0, line);
        } else if (w.UnlockAchievement) {
            w.UnlockAchievement(s->IntStack.Get_variable(c->OperandIndex[0]));
        }
        return true;
    case 653: ReleaseAllScriptSectors(); return true;
    case 678: GetPathPoint(s, c, line); return true;
    // Gives 0 while the input reports keyboard or mouse activity and 1 otherwise.
    case 612: WriteInt(s, c, L"GetControllerInputMode", line, Input.keyboardMouseActivity ? 0 : 1); return true;
    case 681: WriteInt(s, c, L"GetInputMethod", line, QEngine ? QEngine->InputDeviceKind : 0); return true;
    case 693:                                  // GetPlayingTime
        if (c->OperandType[0] != ESVT_INT && c->OperandType[0] != ESVT_FLOAT) {
            LogScriptGameTypeError(s, L"GetPlayingTime", 0, line);
        } else {
            // An int or a float slot will do, and without a clock pointer the script reads 0.
            s->WriteFloat(c, 0, w.PlayingTime ? *w.PlayingTime : 0.0f);
        }
        return true;
    // Only a hook result of exactly 1 counts as a campaign; any other number, or no hook, gives 0.
    case 734: WriteInt(s, c, L"GetIsCampaign", line, w.CampaignFlag && w.CampaignFlag() == 1 ? 1 : 0); return true;
    default: return false;
    }
}

// The hooks are created on the first call and live until the program ends, so code that installs
// them and the functions here work on the same object.
ScriptWorldHooks& GetScriptWorldHooks()
{
    static ScriptWorldHooks hooks;
    return hooks;
}
