// The reflection probe panel.
#include "PanelReflectionProbe.h"
#include "PanelBoxes.h"
#include "ShadewrightCubemapBake.h"
#include "PanelLevelObjects.h"
#include "QE_Ambient.h"
#include "ShadewrightFolderCommands.h"
#include "ShadewrightState.h"
#include "QE_EditorPanelFrame.h"
#include "QE_EditorRender.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_ReflectionProbe.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <windows.h>
#include <cwchar>
#include <cwctype>

namespace {

const int32_t OUTPUT_PATH = 260;

CGuiPanel* Panel()
{
    return EditorPanel(EP_CAPTURE_ZONE);
}

// The cast relies on the kind filter in the call; a null result stays null, and callers test for
// it.
CMVReflectionProbe* SelectedProbe()
{
    return static_cast<CMVReflectionProbe*>(SelectedWorldObjectOfKind(KIND_REFLECTION_PROBE));
}

// Stores the folder relative to the current directory. A cancelled dialog or a rejected folder
// returns before the box or the probe is touched.
void ChooseFolder(CGuiPanel* p, CMVReflectionProbe* probe)
{
    wChar root[OUTPUT_PATH] = {};
    GetCurrentDirectoryW(OUTPUT_PATH, root);
    wChar chosen[MAX_PATH] = {};
    if (!PickEditorFolder(L"Pick a Directory to output reflection", chosen, MAX_PATH)) {
        return;
    }
    wChar relative[PROBE_FOLDER_CAPACITY];
    if (!ProbeFolderBelowRoot(root, chosen, relative, PROBE_FOLDER_CAPACITY)) {
        return;
    }
    SetPanelBoxText(p, L"EDB_FOLDERPATH", relative);
    copywchar(relative, REFLECTION_CUBEMAP_PATH, probe->CubemapPath);
    // Set together with the path, so the edit box, the probe and its changed flag stay in step.
    probe->CubemapChanged = 1;
}

// Renders the cubemap from the probe's position into the file derived from its folder and key
// name. That file name is settled first, so a failure leaves the capture record and the camera
// untouched.
void Capture(CMVReflectionProbe* probe)
{
    CubemapCapture& capture = GetCubemapCapture();
    wChar output[OUTPUT_PATH];
    if (!ReflectionProbeCubemapFile(probe->CubemapPath, probe->GetKeyName(), output, OUTPUT_PATH)) {
        LogMessage(L"Error! Reflection probe <%s>: no cubemap file to capture into, nothing is captured",
                   probe->GetKeyName());
        return;
    }
    copywchar(output, OUTPUT_PATH, capture.OutputPath);
    capture.CapturePosition[0] = probe->Position.x;
    capture.CapturePosition[1] = probe->Position.y;
    capture.CapturePosition[2] = probe->Position.z;
    capture.RenderCallback = Shadewright::Render;
    CCamera& camera = QEngine->Camera;
    // The camera is stored before the capture and restored straight after it, so the user's view
    // survives the render.
    StoreCaptureCamera(&camera);
    ShowOneSkyForCapture(&QEngine->AmbientMixer);
    CaptureCubemap(&capture);
    RestoreCaptureCamera(&capture);
    // Comes last, after CaptureCubemap has had its chance to write the file.
    probe->SetReflectionCubemapPath();
}

} // namespace

// Writes the part of chosen below root to out, which is left empty on failure. With root
// "C:\Edit", "c:/edit/Data\Probes" gives "Data\Probes", while "C:\Editor" fails because a letter
// stands where the separator must be.
bool ProbeFolderBelowRoot(const wChar* root, const wChar* chosen, wChar* out, int32_t capacity)
{
    out[0] = 0;
    const size_t n = wcslen(root);
    // The length test comes before chosen[n] is read and also demands at least one character after
    // the separator, so the root itself is refused.
    bool below = n > 0 && wcslen(chosen) > n + 1 && (chosen[n] == L'\\' || chosen[n] == L'/');
    for (size_t i = 0; below && i < n; i++) {
        // Case and slash direction are evened out for the comparison alone; the result keeps the
        // spelling of chosen.
        const wChar a = (wChar)towlower(root[i] == L'/' ? L'\\' : root[i]);
        const wChar b = (wChar)towlower(chosen[i] == L'/' ? L'\\' : chosen[i]);
        below = a == b;
    }
    if (!below) {
        LogMessage(L"Error! Reflection probe folder <%s> is not below the editor's folder <%s>", chosen, root);
        return false;
    }
    const wChar* rest = chosen + n + 1;
    // Equality is refused too, leaving room for the terminator: a capacity of 8 takes at most 7
    // characters.
    if ((int32_t)wcslen(rest) >= capacity) {
        LogMessage(L"Error! Reflection probe folder <%s> is longer than %d characters, the folder stays", rest,
                   capacity - 1);
        return false;
    }
    // The folder is passed as an argument, not as the format, so a percent sign in its name is
    // copied as it is.
    FormatString(out, capacity, L"%s", rest);
    return true;
}

void LayoutReflectionProbePanel()
{
    CGuiPanel* p = Panel();
    if (!p) {
        return;
    }
    // Rows step by 18 and the capture button continues the step at 96. Only the folder row has a
    // button of its own.
    const PanelBoxRow rows[] = { { L"EDB_CAPTION_KEYNAME", L"EDB_KEYNAME", nullptr, 24.0f },
                                 { L"EDB_CAPTION_POSITION", L"EDB_POSITION", nullptr, 42.0f },
                                 { L"EDB_CAPTION_SIZE", L"EDB_SIZE", nullptr, 60.0f },
                                 { L"EDB_CAPTION_FOLDERPATH", L"EDB_FOLDERPATH", L"BTN_FOLDERPATH", 78.0f } };
    PlacePanelBoxRows(p, rows, 370.0f);
    p->GetButton(L"BTN_CAPTURE")->SetPosition(qeFloat2(3.0f, 96.0f));
    PlaceEditorPanel(p, PROBE_PANEL_WIDTH_UNITS, PROBE_PANEL_HEIGHT_UNITS);
}

namespace Shadewright {
// Opens nothing unless a probe is selected. The boxes are filled here once, with numbers rounded
// to four decimals: 1.23456 shows as 1.2346.
void ShowReflectionProbePanel()
{
    CMVReflectionProbe* probe = SelectedProbe();
    CGuiPanel* p = Panel();
    if (!probe || !p) {
        return;
    }
    ShowPanel(EP_CAPTURE_ZONE);
    SetPanelBoxText(p, L"EDB_KEYNAME", probe->GetKeyName());
    wChar text[128];
    FormatString(text, L"%0.4f, %0.4f, %0.4f", probe->Position.x, probe->Position.y, probe->Position.z);
    SetPanelBoxText(p, L"EDB_POSITION", text);
    FormatString(text, L"%0.4f", probe->SphereSize());
    SetPanelBoxText(p, L"EDB_SIZE", text);
    SetPanelBoxText(p, L"EDB_FOLDERPATH", probe->CubemapPath);
}
} // namespace Shadewright

void UpdateReflectionProbePanel()
{
    CContainer<CGuiPanel>* panels = GetPanelList();
    if (!panels || panels->ElementNum() <= (uint32_t)EP_CAPTURE_ZONE || !IsEditorPanelVisible(EP_CAPTURE_ZONE)) {
        return;
    }
    CMVReflectionProbe* probe = SelectedProbe();
    // The selection is looked up afresh on each update, so the panel closes when the probe is
    // deselected or another kind of object is selected.
    if (!probe) {
        HidePanel(EP_CAPTURE_ZONE);
        return;
    }
    CGuiPanel* p = Panel();
    CommitKeyNameAndPosition(p, probe);
    CEditBox* size = p->GetEditBox(L"EDB_SIZE");
    // Typing alone changes nothing; the size reaches the probe on Enter, and the cubemap is marked
    // as changed with it.
    if (size->EnterPressed) {
        probe->CubemapChanged = 1;
        probe->SphereSize() = (float)wcstod(size->EditText, nullptr);
    }
    if (p->GetButton(L"BTN_FOLDERPATH")->Clicked) {
        ChooseFolder(p, probe);
    }
    // Handled last, so a capture uses a size or folder committed earlier in this same update.
    if (p->GetButton(L"BTN_CAPTURE")->Clicked) {
        Capture(probe);
    }
}
