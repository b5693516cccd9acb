#include "MenuBackground.h"
#include "QE_GUI_Panel.h"
#include "QE_EngineGlobal.h"
#include "QE_ProgramBuild.h"
#include "QE_String.h"

#include <cmath>

static const int32_t MENU_BACKGROUND_PANEL = 40;
static const float   PICTURE_WIDTH   = 1920.0f;   // the picture's authored size
static const float   PICTURE_HEIGHT  = 1080.0f;
static const float   FILTER_HEIGHT   = 72.0f;
static const float   LABEL_RIGHT     = 34.0f;     // the version label's distance from the right edge
static const float   LABEL_BOTTOM    = 50.0f;     // and from the bottom edge

void FormatVersionLabel(wChar* text, int size, const wChar* version, const wChar* subVersion)
{
    FormatString(text, size, L"v %s.%s", version, subVersion);
}

void InitMenuBackgroundPanel()
{
    CGuiPanel* panel = GetPanelById(MENU_BACKGROUND_PANEL);
    if (!panel) {
        return;                                // logged by the look-up
    }
    wChar version[VERSION_LABEL_UNITS];
    FormatVersionLabel(version, VERSION_LABEL_UNITS, ProgramBuild.VersionText, GetProgramSubVersion());
    CLabel* label = panel->GetLabel(L"LAB_VERSION");
    label->SetText(version);
    if (QEngine->GuiScaling) {
        return;                                // the GUI scales the whole panel itself
    }
    const float sx = QEngine->GuiScaleX;
    const float sy = QEngine->GuiScaleY;
    const float W = (float)QEngine->BackBufferWidth;
    const float H = (float)QEngine->BackBufferHeight;
    CSpriteHolder* picture = panel->GetSpriteHolder(L"SPR_BACKGROUND");
    picture->SetScale(qeFloat2(sx, sy));
    panel->GetSpriteHolder(L"SPR_HEADER_FILTER")->SetScale(qeFloat2(PICTURE_WIDTH * sx, FILTER_HEIGHT));
    CSpriteHolder* footer = panel->GetSpriteHolder(L"SPR_FOOTER_FILTER");
    footer->SetScale(qeFloat2(PICTURE_WIDTH * sx, FILTER_HEIGHT));
    footer->SetPosition(qeFloat2(0.0f, H - FILTER_HEIGHT));
    label->SetPosition(qeFloat2(W - LABEL_RIGHT, H - LABEL_BOTTOM));
    if (sx > sy) {
        // In single precision, as the picture's height is scaled: a fractional factor can
        // round the cut up by one pixel.
        const float cut = ceilf(fabsf(H - PICTURE_HEIGHT * sx) * 0.3f);
        picture->SetScale(qeFloat2(sx, sx));
        picture->SetPosition(qeFloat2(0.0f, -cut));
    }
}
