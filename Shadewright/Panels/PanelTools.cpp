/*
 * Polls a panel of buttons, check boxes and combos once a frame and turns their states into folder
 * conversions, publish packing, import options, mesh tangent repairs and script runs. The
 * temporary output box becomes a path prefix, or null when unticked, which is handed on to the
 * converters and packers that take one. Import flags and bone signs are written straight into the
 * shared editor state, where the tangent step picks its mirror flags up again. The work is done
 * inside the frame step, and its result goes to the editor's information or error line and to the
 * log.
 */
#include "PanelTools.h"
#include "ShadewrightAssemblyConversion.h"
#include "EditorMessageLine.h"
#include "PanelImportPresets.h"
#include "PanelStandIns.h"
#include "ShadewrightFolderCommands.h"
#include "QDL2_PendingServices.h"
#include "ShadewrightCamera.h"
#include "ShadewrightFolderCommands.h"
#include "ShadewrightFunction.h"
#include "ShadewrightModelResave.h"
#include "ShadewrightPublish.h"
#include "ShadewrightState.h"
#include "ShadewrightTangents.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_GUI_Panel.h"
#include "QE_LoaderSwitches.h"
#include "QE_Log.h"
#include "QE_ShaderList.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_Windows.h"

#include <windows.h>
#include <vector>

// ---------------------------------------------------------------------------------
// Show
// ---------------------------------------------------------------------------------

void ShowToolsPanel()
{
    CGuiPanel* panel = EditorPanel(EP_TOOLS);
    if (!panel) {
        LogMessage(L"Error!! ShowPanel wrong panelId %d", (int)EP_TOOLS);
        return;
    }
    ShowPanel(EP_TOOLS);
    // Opened over the panels already shown (the assembly hierarchy's panel covers its lower
    // buttons): it takes the clicks there.
    BringPanelToFront(EP_TOOLS);
    // The box is set from the stored setting on each show, so it agrees with the saved choice
    // before ApplyAlternativeCamera starts to watch it for toggles.
    panel->GetCheckBox(L"CHB_ALT_CAMERA")->Checked = GetEditorSettings().AlternativeCameraMovement != 0;
    EditorState& state = GetEditorState();
    // The preset combo is filled and its first entry applied on the first show alone. Later shows
    // leave the combo and the import options as the user left them.
    if (state.ToolsPanelFirstShow) {
        FillImportPresetCombo();
        panel->GetComboBox(L"COM_IMPORT_PRESET")->SetSelectedIndex(0);
        ApplyImportPreset();
        state.ToolsPanelFirstShow = 0;
    }
}

// ---------------------------------------------------------------------------------
// Map packing
// ---------------------------------------------------------------------------------

std::wstring MapFolderOfChosenPath(const wChar* path)
{
    // Only a backslash counts as a separator. "D:\Maps\North\any.bmp" gives "D:\Maps\North",
    // "any.bmp" comes back whole, and a null path gives an empty string.
    const std::wstring chosen = path ? path : L"";
    const size_t slash = chosen.rfind(L'\\');
    return slash == std::wstring::npos ? chosen : chosen.substr(0, slash);
}

// The whole height map, or false (logged) when it is missing or short.
static bool ReadHeightMap(const wChar* path, std::vector<uint16_t>& samples)
{
    QE_FileIO file;
    // OpenFile reports success with 0, so any other value is the failure branch.
    if (file.OpenFile(path, L"rb") != 0) {
        LogMessage(L"Error! PackMap <%s>: no height map; MapData.mpd is kept", path);
        return false;
    }
    const int64_t size = file.BytesLeft();
    // The size is tested before the read so that a short file is reported with both byte counts. A
    // longer file passes, and only its first 2,101,250 bytes are used.
    if (size < HEIGHT_MAP_BYTES) {
        file.CloseFile();
        LogMessage(L"Error! PackMap <%s> holds %I64d bytes, not %I64d: MapData.mpd is kept", path, size,
                   HEIGHT_MAP_BYTES);
        return false;
    }
    // 1025 x 1025 gives 1,050,625 samples of two bytes each. The bytes go into them as stored,
    // with no change of byte order.
    samples.resize((size_t)HEIGHT_MAP_SIDE * HEIGHT_MAP_SIDE);
    const bool ok = file.ReadBytes(samples.data(), (int)HEIGHT_MAP_BYTES);
    file.CloseFile();
    if (!ok) {
        LogMessage(L"Error! PackMap <%s>: the read failed; MapData.mpd is kept", path);
    }
    return ok;
}

/*
================
PackHeightMap

The map data file is written beside itself and swapped in only when every write went
through, so a failure leaves the previous map data whole.
================
*/
bool PackHeightMap(const wChar* folder)
{
    wChar source[MAX_PATH], target[MAX_PATH], staging[MAX_PATH];
    FormatString(source, L"%s\\%s", folder, HEIGHT_MAP_FILE);
    FormatString(target, L"%s\\%s", folder, MAP_DATA_FILE);
    // The staging file lies in the target's own folder, so the final move stays on one volume.
    // Without a copy flag, MoveFileExW fails across volumes.
    FormatString(staging, L"%s\\%s.new", folder, MAP_DATA_FILE);
    std::vector<uint16_t> samples;
    // The height map is read in full before the staging file is opened, so a missing or short
    // source leaves the folder untouched.
    if (!ReadHeightMap(source, samples)) {
        return false;
    }
    // 1025 samples a side give 1024 cells a side; the last row and the last column of samples are
    // not stored.
    const int side = HEIGHT_MAP_SIDE - 1;
    std::vector<int32_t> cells((size_t)side * side);
    for (int y = 0; y < side; y++) {
        for (int x = 0; x < side; x++) {
            // The two strides differ, 1024 for cells and 1025 for samples. Cell x = 3, y = 2 is
            // cells[2051] and takes samples[2053]. The samples are unsigned, so the widened values
            // run from 0 to 65535 and are not negative.
            cells[(size_t)y * side + x] = (int32_t)samples[(size_t)y * HEIGHT_MAP_SIDE + x];
        }
    }
    QE_FileIO file;
    bool ok = file.OpenFile(staging, L"wb") == 0;
    // The chain stops at the first failure, and the flush is part of it, so an error that shows up
    // only when buffered data is written out still prevents the swap.
    ok = ok && file.WriteInt32(1) && file.WriteInt32Array(cells.data(), (int)cells.size()) && file.FlushWrites();
    // The file is closed before the move or the delete below, since Windows can refuse either
    // while a handle is open.
    file.CloseFile();
    // The replace flag is needed because a map packed before already has a target file; without it
    // the move would fail.
    ok = ok && MoveFileExW(staging, target, MOVEFILE_REPLACE_EXISTING) != 0;
    if (!ok) {
        // A half-written staging file is removed, so a failed run leaves no ".new" file beside the
        // map data.
        DeleteFileW(staging);
        LogMessage(L"Error! PackMap <%s>: the map data file could not be written; the previous one is kept", target);
        return false;
    }
    LogMessage(L"PackMap <%s> -> <%s>", source, target);
    return true;
}

// 1: chosen and packed (or failed, reported); 0: the dialog was cancelled.
static int PackMapFromDialog()
{
    wChar current[256] = {};
    GetCurrentDirectoryW(256, current);
    wChar chosen[512] = {};
    // The file picked serves only to name its folder; PackHeightMap looks for the height map there
    // under its own fixed name.
    if (!OpenFileDialog(L"Map folder", L"bmp", L"bmp\0*.bmp\0All Files\0*.*\0\0", current, chosen,
                        QEngine->WorkingDirectory, 512)) {
        return 0;
    }
    const std::wstring folder = MapFolderOfChosenPath(chosen);
    LogMessage(L"Folder:%s", folder.c_str());
    // Both message lines are ensured before one of them is used, because their pointers are
    // dereferenced directly below.
    EnsureEditorInfoLine();
    EnsureEditorErrorLine();
    if (PackHeightMap(folder.c_str())) {
        EditorInfoLine->Print(L"Pack map completed: %s\\%s", folder.c_str(), MAP_DATA_FILE);
    } else {
        EditorErrorLine->Print(L"Pack map failed: %s", folder.c_str());
    }
    // A failed packing also returns 1. UpdateToolsPanel takes 0 as a cancelled dialog and ends its
    // frame there.
    return 1;
}

// ---------------------------------------------------------------------------------
// Batch scripts
// ---------------------------------------------------------------------------------

static bool IsPlainScriptName(const std::wstring& name)
{
    // A leading dot is refused, which rules out "..", and so is a leading blank. The name may have
    // at most 255 characters.
    if (name.empty() || name.size() > 255 || name[0] == L'.' || name[0] == L' ') {
        return false;
    }
    // This is a list of what is allowed, so whatever it does not name is refused: separators,
    // colons, quotes, '&', '%' and letters outside ASCII.
    for (wChar c : name) {
        const bool allowed = (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') ||
                             c == L'_' || c == L'-' || c == L'.' || c == L' ';
        if (!allowed) {
            return false;
        }
    }
    // The last dot decides. "build.v2.CMD" passes because the comparison ignores case,
    // "run.bat.txt" fails on ".txt", and a name without a dot has an empty extension and fails.
    const size_t dot = name.rfind(L'.');
    const std::wstring extension = dot == std::wstring::npos ? L"" : name.substr(dot);
    return _wcsicmp(extension.c_str(), L".bat") == 0 || _wcsicmp(extension.c_str(), L".cmd") == 0;
}

// Tests the name by its characters first and then looks for the resolved file on disk. Both
// outputs are written after the last test, so a false return leaves them as they were. A null
// entry counts as an empty name and is refused; the folder and the two output pointers must not be
// null.
bool BuildBatchScriptCommand(const wChar* entry, const wChar* folder, std::wstring* scriptPath, std::wstring* commandLine)
{
    const std::wstring name = entry ? entry : L"";
    if (!IsPlainScriptName(name)) {
        LogMessage(L"Error! RunBatch <%s>: not a script name of the batch folder; nothing is run", name.c_str());
        return false;
    }
    wChar full[MAX_PATH] = {};
    const std::wstring relative = std::wstring(folder) + L"\\" + name;
    // A relative folder is resolved against the process's current directory. The call returns 0 on
    // failure and the needed size when the buffer is too small, so only a length from 1 to
    // MAX_PATH - 1 means that the path is usable.
    const DWORD length = GetFullPathNameW(relative.c_str(), MAX_PATH, full, nullptr);
    const DWORD attributes = length > 0 && length < MAX_PATH ? GetFileAttributesW(full) : INVALID_FILE_ATTRIBUTES;
    // An unusable path and a missing file both arrive here as invalid attributes. A folder that
    // happens to be named like "x.bat" is turned away as well.
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        LogMessage(L"Error! RunBatch <%s>: no such script; nothing is run", relative.c_str());
        return false;
    }
    *scriptPath = full;
    *commandLine = L"cmd.exe /d /c \"" + *scriptPath + L"\"";
    // For the script D:\Tool\BatchScripts\Build Maps.bat the command line is cmd.exe /d /c
    // "D:\Tool\BatchScripts\Build Maps.bat". The /d switch skips the registry's AutoRun commands,
    // and the quotes keep the blank inside one name.
    return true;
}

// Builds the full path of cmd.exe from the system folder, and falls back to the bare name when
// that folder cannot be read or is too long.
static std::wstring CommandProcessorPath()
{
    wChar system[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(system, MAX_PATH);
    // The longest folder accepted has 247 characters; the 8 of "\cmd.exe" bring it to 255, still
    // below MAX_PATH.
    return length > 0 && length < MAX_PATH - 12 ? std::wstring(system) + L"\\cmd.exe" : L"cmd.exe";
}

/*
================
RunBatchScript

The script runs with the batch folder as its working folder, as "cd ..\BatchScripts&name"
did, but the name reaches no shell: it is checked, quoted and given whole.
================
*/
bool RunBatchScript(const wChar* entry, const wChar* folder, uint32_t* exitCode)
{
    std::wstring script, command;
    if (!BuildBatchScriptCommand(entry, folder, &script, &command)) {
        return false;
    }
    // The script is a full path by now, so a backslash is found and the part before it is the
    // script's own folder.
    const std::wstring workingFolder = script.substr(0, script.rfind(L'\\'));
    const std::wstring processor = CommandProcessorPath();
    // CreateProcessW may write into its command line, so it gets a writable copy. The copy ends
    // without a terminator, which is added next.
    std::vector<wChar> line(command.begin(), command.end());
    line.push_back(0);
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    // The processor is given as the application, so the command line serves as arguments alone. No
    // handles are inherited, and the script runs without a console window.
    if (!CreateProcessW(processor.c_str(), line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                        workingFolder.c_str(), &startup, &process)) {
        LogMessage(L"Error! RunBatch <%s>: CreateProcess 0x%08x", script.c_str(), (unsigned)GetLastError());
        return false;
    }
    // The calling thread stands still until the script ends. Called from the panel step, this
    // holds up the frame for as long as the script runs.
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    // CreateProcessW hands over both handles, so both are closed here on the one path where the
    // process was started.
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    if (exitCode) {
        *exitCode = code;
    }
    LogMessage(L"RunBatch <%s> ended with %u", script.c_str(), (unsigned)code);
    // True says that the script was started and has ended, not that it succeeded; success is for
    // the exit code to tell.
    return true;
}

// Runs the script named by the first cell of the selected row and prints the outcome.
static void RunBatchFromCombo(CGuiPanel* panel)
{
    CComboBox* combo = panel->GetComboBox(L"COM_BATCHPATH");
    const int32_t index = combo->ListBox.SelectedIndex;
    // The negative index of an empty selection is tested before the cast, which would turn it into
    // a huge row number. A row without cells is passed over too.
    if (index < 0 || (uint32_t)index >= combo->ListBox.Rows.ElementNum() ||
        combo->ListBox.Rows[(uint32_t)index]->Cells.ElementNum() == 0) {
        return;
    }
    const wChar* entry = combo->ListBox.Rows[(uint32_t)index]->Cells[0]->Text;
    if (!entry[0]) {
        return;
    }
    uint32_t code = 0;
    EnsureEditorErrorLine();
    EnsureEditorInfoLine();
    if (!RunBatchScript(entry, BATCH_SCRIPT_FOLDER, &code)) {
        EditorErrorLine->Print(L"Batch script not run: %s", entry);
    } else {
        // A non-zero exit code is printed on the information line too; the error line is for
        // scripts that were not run.
        EditorInfoLine->Print(L"Batch script %s ended with %u", entry, (unsigned)code);
    }
}

// ---------------------------------------------------------------------------------
// The per-frame step
// ---------------------------------------------------------------------------------

static const wChar* SaveToTempPrefix(CGuiPanel* panel)
{
    // Null stands for an unticked box, and callers use it as a flag too: RunFolderTools derives
    // its toTemp from it.
    return panel->GetCheckBox(L"CHB_SAVETOTEMP")->Checked ? L"TempData\\" : nullptr;
}

// A completion is reported only for work that was done.
static void ReportCompletion(bool done, const wChar* completed, const wChar* failed)
{
    EnsureEditorInfoLine();
    EnsureEditorErrorLine();
    if (done) {
        EditorInfoLine->Print(L"%s", completed);
        LogMessage(L"%s", completed);
    } else {
        EditorErrorLine->Print(L"%s", failed);
        LogMessage(L"Error! %s", failed);
    }
}

// The folder tools and the cancel button act on this state, whereas the OBJ export and the shader
// reload wait for ReleasedOver and the tangent and script buttons for Clicked. The key must name a
// button of the panel, as the result is dereferenced untested.
static bool Pressed(CGuiPanel* panel, const wChar* key)
{
    return panel->GetButton(key)->Pressed;
}

static bool Released(CGuiPanel* panel, const wChar* key)
{
    return panel->GetButton(key)->ReleasedOver;
}

static bool Clicked(CGuiPanel* panel, const wChar* key)
{
    return panel->GetButton(key)->Clicked;
}

// Switches asynchronous mesh loading on for the conversion and then puts back the mode found on
// entry, so a caller that already had it on keeps it.
static bool ConvertAssembliesToBinaryWithAsyncLoading(const wChar* prefix)
{
    const bool before = IsAsyncMeshLoading();
    SetAsyncMeshLoading(true);
    const bool done = ConvertAllAssembliesToBin(prefix);
    SetAsyncMeshLoading(before);
    return done;
}

// The kinds of pack all for publish in list order, an unchecked kind left out, the list
// ended by an empty entry.
static const wChar* const PUBLISH_BOXES[][2] = {
    { L"CHB_BIN_ASB", L".asb" }, { L"CHB_BIN_SAL", L".sal" }, { L"CHB_BIN_SHP", L".shp" },
    { L"CHB_BIN_PAR", L".par" }, { L"CHB_BIN_GRA", L".gra" }, { L"CHB_BIN_ICS", L".lev" },
    { L"CHB_BIN_MG", L".lem" },  { L"CHB_BIN_STA", L".bui" }, { L"CHB_BIN_DIA", L".dia" },
    { L"CHB_BIN_DER", L".bcs" }, { L"CHB_BIN_ANO", L".ano" }, { L"CHB_BIN_PRP", L".prp" },
    { L"CHB_BIN_SPT", L".spt" }, { L"CHB_BIN_MTR", L".mtr" }, { L"CHB_BIN_CUTSC", L".cutsc" },
    { L"CHB_BIN_WRD", L".wrd" }, { L"CHB_BIN_STR", L".str" }, { L"CHB_BIN_TXT", L".txt" },
    { L"CHB_BIN_ANISYS", L".anisys" }, { L"CHB_BIN_AMB", L".amb" },
};

// Collects the ticked kinds, converts the assemblies first if theirs is ticked, then packs. With
// the .asb and .sal boxes ticked the list is ".asb", ".sal", "".
static bool PackAllForPublish(CGuiPanel* panel)
{
    const wChar* prefix = SaveToTempPrefix(panel);
    std::vector<const wChar*> kinds;
    for (const auto& box : PUBLISH_BOXES) {
        if (panel->GetCheckBox(box[0])->Checked) {
            kinds.push_back(box[1]);
        }
    }
    // The empty entry ends the list, so with no box ticked the packer still gets a valid, empty
    // list.
    kinds.push_back(L"");
    bool done = true;
    if (panel->GetCheckBox(L"CHB_BIN_ASB")->Checked) {
        done = ConvertAssembliesToBinaryWithAsyncLoading(prefix);
    }
    const wChar* const fromTemp[] = { L".asb", L"" };
    // The packing stands before "&& done" so that it runs even after a failed conversion, while
    // that failure still makes the result false.
    return PackFilesForPublish(kinds.data(), prefix, prefix ? fromTemp : nullptr) && done;
}

static QE_Mesh* SelectedMesh()
{
    const uint32_t selected = GetEditorState().SelectedMeshInstance;
    // 0xFFFFFFFF marks that no mesh is selected, and it must not reach the checked lookup.
    return selected == 0xFFFFFFFFu ? nullptr : GetMeshChecked(selected, "Panels\\PanelTools", __LINE__, "UpdateToolsPanel");
}

static void ApplyHideSky(CGuiPanel* panel)
{
    // Without a current ambient in the mixer, its own one is used. This runs each frame the panel
    // is shown, so the box overrides a visibility set elsewhere.
    qeAmbient* ambient = QEngine->AmbientMixer.Current ? QEngine->AmbientMixer.Current : &QEngine->AmbientMixer.OwnAmbient;
    SetAmbientVisible(ambient, !panel->GetCheckBox(L"CHB_HIDE_SKY")->Checked, 1.0f);
}

static void ApplyAlternativeCamera(CGuiPanel* panel)
{
    CCheckBox* alternative = panel->GetCheckBox(L"CHB_ALT_CAMERA");
    // Acting on the toggle alone keeps the setting from being saved again in each frame.
    if (alternative->Toggled) {
        SetAlternativeCameraMovement(alternative->Checked);
        SaveCameraMovementSetting(&GetEditorSettings(), alternative->Checked ? 1 : 0);
    }
}

// A box the user toggled sets its option: a flag to the box, a sign to -1 ticked, +1 not.
static void ApplyImportOptionBoxes(CGuiPanel* panel)
{
    // Untoggled boxes leave their options alone, so values set by other code are not overwritten
    // by what the boxes happen to show.
    EditorState& state = GetEditorState();
    struct FlagBox {
        const wChar* Key;
        uint8_t*     Flag;
    };
    // A reference, not a copy: the table below holds addresses inside the live settings, and a
    // toggle writes through them.
    FbxImportOptions& f = state.Settings.FbxImport;
    const FlagBox flags[] = {
        { L"CHB_ROTX", &f.rotateVerticesX90 },           { L"CHB_FLIPX", &f.flipNormalX },
        { L"CHB_FLIPY", &f.flipNormalY },                { L"CHB_FLIPZ", &f.flipNormalZ },
        { L"CHB_MIRRORDIR", &f.mirrorPositiveTangent },  { L"CHB_MIRRORTANX", &f.flipTangentX },
        { L"CHB_MIRRORTANY", &f.flipTangentY },          { L"CHB_MIRRORTANZ", &f.flipTangentZ },
        { L"CHB_FLIP_VERTEX_X", &f.flipVertexX },        { L"CHB_FLIP_VERTEX_Y", &f.flipVertexY },
        { L"CHB_FLIP_VERTEX_Z", &f.flipVertexZ },
    };
    for (const FlagBox& box : flags) {
        CCheckBox* check = panel->GetCheckBox(box.Key);
        if (check->Toggled) {
            *box.Flag = check->Checked ? 1 : 0;
        }
    }
    struct SignBox {
        const wChar* Key;
        float*       Sign;
    };
    const SignBox signs[] = {
        { L"CHB_BONEPOSITIONX", &state.BonePositionSigns[0] }, { L"CHB_BONEPOSITIONY", &state.BonePositionSigns[1] },
        { L"CHB_BONEPOSITIONZ", &state.BonePositionSigns[2] }, { L"CHB_BONEROTATIONX", &state.BoneRotationSigns[0] },
        { L"CHB_BONEROTATIONY", &state.BoneRotationSigns[1] }, { L"CHB_BONEROTATIONZ", &state.BoneRotationSigns[2] },
        { L"CHB_BONESCALEX", &state.BoneScaleSigns[0] },       { L"CHB_BONESCALEY", &state.BoneScaleSigns[1] },
        { L"CHB_BONESCALEZ", &state.BoneScaleSigns[2] },
    };
    for (const SignBox& box : signs) {
        CCheckBox* check = panel->GetCheckBox(box.Key);
        if (check->Toggled) {
            *box.Sign = check->Checked ? -1.0f : 1.0f;
        }
    }
}

static void RunFolderTools(CGuiPanel* panel)
{
    // The prefix is read once for this frame. The tests below are separate, so several tools can
    // run in one frame, in the order written.
    const wChar* prefix = SaveToTempPrefix(panel);
    const bool toTemp = prefix != nullptr;
    if (Pressed(panel, L"BTN_BATCHTXT")) {
        ConvertFolderModelsToText(toTemp);
    }
    if (Pressed(panel, L"BTN_BATCHBIN")) {
        ConvertFolderModelsToBin(toTemp);
        LogMessage(L"End BATCHBIN");
    }
    if (Pressed(panel, L"BTN_COLLISIONBATCHTXT")) {
        ConvertFolderModelsToCollisionText(toTemp);
    }
    if (Pressed(panel, L"BTN_ANIMATIONSTOBIN")) {
        ConvertFolderAnimationsToBin();
    }
    if (Pressed(panel, L"BTN_ANIMATIONSTOTXT")) {
        ConvertFolderAnimationsToText();
    }
    if (Pressed(panel, L"BTN_COLLISIONBATCHBIN")) {
        ConvertFolderModelsToCollisionBin(toTemp);
    }
    if (Pressed(panel, L"BTN_OBJTOCOLBATCHTXT")) {
        ConvertFolderObjToCollisionText();
    }
    if (Pressed(panel, L"BTN_ASBBATCHTXT")) {
        ReportCompletion(ConvertAllAssembliesToTxt(prefix), L"Convert asb to text completed", L"Convert asb to text failed");
    }
    if (Pressed(panel, L"BTN_ASBBATCHBIN")) {
        ReportCompletion(ConvertAssembliesToBinaryWithAsyncLoading(prefix), L"Convert asb to binary completed",
                         L"Convert asb to binary failed");
    }
    if (Pressed(panel, L"BTN_PACK_SCRIPT")) {
        PackFolderScripts(prefix);
    }
    if (Pressed(panel, L"BTN_PACK_SCRIPT_FOR_PUBLISH")) {
        const wChar* const kinds[] = { L".sal", L"" };
        const wChar* const fromTemp[] = { L".sal", L"" };
        ReportCompletion(PackFilesForPublish(kinds, prefix, prefix ? fromTemp : nullptr),
                         L"Pack scripts for publish completed", L"Pack scripts for publish failed");
    }
    if (Pressed(panel, L"BTN_DO_ALL_BIN")) {
        ReportCompletion(PackAllForPublish(panel), L"Pack all for publish completed", L"Pack all for publish failed");
    }
}

void UpdateToolsPanel()
{
    CGuiPanel* panel = EditorPanel(EP_TOOLS);
    if (!panel || !panel->Visible) {
        return;
    }
    // Hiding the panel does not end the step; the controls below are still handled in this frame.
    if (Pressed(panel, L"BTN_CANCEL")) {
        HidePanel(EP_TOOLS);
    }
    if (Pressed(panel, L"BTN_PACK_MAP") && PackMapFromDialog() == 0) {
        return;                                // cancelled: the other controls wait a frame
    }
    RunFolderTools(panel);
    if (Released(panel, L"BTN_MDL2OBJ")) {
        ReSaveMorvaModelToObj();
    }
    ApplyHideSky(panel);
    ApplyAlternativeCamera(panel);
    if (Released(panel, L"BTN_RECOMPILE_SHADERS")) {
        ReloadAllShaders();                    // every used slot of the shader list from its source
        ReportCompletion(true, L"Reload Shaders completed", L"");
    }
    // The key speaks of flipping triangles, but the button runs the repair of degenerate tangents.
    // With no mesh selected it does nothing.
    if (Clicked(panel, L"BTN_FLIPALLTRIANGLE")) {
        if (QE_Mesh* mesh = SelectedMesh()) {
            RepairDegenerateTangents(mesh);
        }
    }
    if (Clicked(panel, L"BTN_RECALCULATETANGENTS")) {
        if (QE_Mesh* mesh = SelectedMesh()) {
            const FbxImportOptions& f = GetEditorSettings().FbxImport;
            // The order is fixed: the mirror flag first, then the flips of X, Y and Z. They are
            // read before ApplyImportOptionBoxes runs, so a box toggled in this same frame counts
            // from the next one.
            const uint8_t mirror[4] = { f.mirrorPositiveTangent, f.flipTangentX, f.flipTangentY, f.flipTangentZ };
            RecalculateTangents(mesh, mirror);
        }
    }
    ApplyImportOptionBoxes(panel);
    if (Clicked(panel, L"BTN_RUNBATCH")) {
        RunBatchFromCombo(panel);
    }
    // The preset comes after the option boxes, so when both change in one frame the preset is
    // applied last.
    if (panel->GetComboBox(L"COM_IMPORT_PRESET")->SelectionChanged) {
        ApplyImportPreset();
    }
}
