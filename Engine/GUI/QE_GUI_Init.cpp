#include "QE_GUI_Init.h"
#include "QE_GUI_KeptBackground.h"
#include "QE_GUI_Panel.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_Mutex.h"
#include "QE_ShaderList.h"
#include "QE_String.h"
#include "QE_VertexList.h"

int32_t GuiEffectsShader = -1;
int32_t GuiBrightnessShader = -1;
int32_t GuiBlurMaskShader = -1;

static CGuiPanel CursorPanel;
static CGuiPanel LoadingPanel;
static CGuiPanel LoadingMoviePanel;

CGuiPanel* GetCursorPanel() { return &CursorPanel; }
CGuiPanel* GetLoadingPanel() { return &LoadingPanel; }
CGuiPanel* GetLoadingMoviePanel() { return &LoadingMoviePanel; }

static int32_t CreateGuiShader(const wChar* path)
{
    return CreateShaderFromFile(path, VD_XYZRGBAUV, 0, GetGlobalShaderMacros());
}

static void LoadSeparatePanel(CGuiPanel* panel, const wChar* name)
{
    wChar path[GUI_PANEL_PATH_CAPACITY];
    FormatString(path, GUI_PANEL_PATH_CAPACITY, L"%s\\Panels\\%s", QEngine->DataFolder, name);
    panel->Load(path);
}

/*
=================
InitGui

The game compiles the GUI shaders with the blur mask; the editor and the launcher use
their own two GUI shaders.
=================
*/
void InitGui()
{
    GuiEffectsShader = -1;
    GuiBrightnessShader = -1;
    GuiBlurMaskShader = -1;
    if (QEngine->ApplicationKind == APPLICATION_GAME) {
        GuiEffectsShader = CreateGuiShader(L"MorvaData\\Shaders\\GUI_effects.fx");
        GuiBrightnessShader = CreateGuiShader(L"MorvaData\\Shaders\\GUIBrightnes_effects.fx");
        GuiBlurMaskShader = CreateGuiShader(L"MorvaData\\Shaders\\GUI_blurMask.fx");
    } else {
        GuiEffectsShader = CreateGuiShader(L"MorvaData\\Shaders\\GUI_effectsEditor.fx");
        GuiBrightnessShader = CreateGuiShader(L"MorvaData\\Shaders\\GUIBrightnes_effectsEditor.fx");
    }
    LoadSeparatePanel(&CursorPanel, L"MISC_Cursor.pan");
    if (QEngine->GuiScaling) {
        CursorPanel.Size = qeFloat2(CursorPanel.Size.x * QEngine->GuiScaleX, CursorPanel.Size.y * QEngine->GuiScaleY);
    }
    LoadSeparatePanel(&LoadingPanel, L"MISC_LoadingNew.pan");
    LoadSeparatePanel(&LoadingMoviePanel, L"MISC_LoadingMovie.pan");
}

/*
=================
UpdatePanelScreenConstants

Every panel of the table takes the new GUI size, the last ones included, so that no
panel keeps drawing for the old size; an empty table is simply passed over.
=================
*/
void UpdatePanelScreenConstants()
{
    GlobalRenderLock.Lock(__FILE__, __LINE__);
    for (uint32_t i = 0; i < PanelTable.ElementNum(); i++) {
        PanelTable[i]->WriteScreenConstants();
    }
    GlobalRenderLock.Unlock();
}

/*
=================
ReleaseGui

Every program that ran InitGui gives its loading panels back here, not only the game:
the editor and the launcher load them too. The kept background goes first, before the
device that made it.
=================
*/
void ReleaseGui()
{
    ForgetKeptGuiBackground();
    LoadingMoviePanel.ReleaseControls();
    LoadingPanel.ReleaseControls();
    CursorPanel.ReleaseControls();
    if (GuiEffectsShader >= 0) {
        KillShader(GuiEffectsShader);
    }
    if (GuiBrightnessShader >= 0) {
        KillShader(GuiBrightnessShader);
    }
    if (GuiBlurMaskShader >= 0) {
        KillShader(GuiBlurMaskShader);
    }
    GuiEffectsShader = -1;
    GuiBrightnessShader = -1;
    GuiBlurMaskShader = -1;
}
