#pragma once
// Control look-up by key name for the launcher's panels. A missing control is logged
// once and the panel's first control of that kind stands in for it (null when it has none).

#include "QE_Log.h"
#include "QE_String.h"
#include "QE_GUI_Panel.h"

#include <set>
#include <string>

// True the first time a control of that kind and name is missed in that panel file: the
// panels look their controls up every frame, and a panel file that lacks them (or is
// missing) would otherwise fill the log with the same lines many times a second.
inline bool FirstLauncherMiss(const wChar* missingFormat, const wChar* name, const wChar* panelFile)
{
    static std::set<std::wstring> missed;
    std::wstring key(missingFormat);
    key += L'\n';
    key += name ? name : L"";
    key += L'\n';
    key += panelFile ? panelFile : L"";
    return missed.insert(key).second;
}

template <typename T>
T* FindLauncherControl(CGuiPanel* panel, CContainer<T>& controls, const wChar* name, const wChar* missingFormat)
{
    for (uint32_t i = 0; i < controls.ElementNum(); i++) {
        if (controls[i] && CompareWchar(controls[i]->KeyName, name)) {
            return controls[i];
        }
    }
    const wChar* panelFile = panel ? panel->PanelFileName : L"";
    if (FirstLauncherMiss(missingFormat, name, panelFile)) {
        LogMessage(missingFormat, name, panelFile);
    }
    return controls.ElementNum() > 0 ? controls[0] : nullptr;
}

inline CButton* FindLauncherButton(CGuiPanel* panel, const wChar* name)
{
    return panel ? FindLauncherControl(panel, panel->Button, name, L"Error!!! GetButton S <%s> in panel <%s>") : nullptr;
}

inline CLabel* FindLauncherLabel(CGuiPanel* panel, const wChar* name)
{
    return panel ? FindLauncherControl(panel, panel->Label, name, L"Error!!! GetLabelId <%s> <%s>") : nullptr;
}

// Clicked this frame; a missing control never is.
inline bool WasClicked(const CButton* button)
{
    return button && button->Clicked;
}

// Shows a panel at once, logging an id outside the panel table.
inline void ShowLauncherPanel(int id)
{
    if (!GetPanelById(id)) {
        LogMessage(L"Error!! ShowPanel wrong panelId %d", id);
        return;
    }
    ShowPanelFade(id, 0.0f, 0.0f);
}
