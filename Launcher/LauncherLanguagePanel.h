#pragma once
// The launcher's language panel (panel 4): one button per row of the language table
// (base table 82); a choice sets the language option, applies it (the texts of the new
// language are loaded) and writes "GameConfiguration.cfg" at once.

#include "QE_Types.h"
#include "QE_PanelButtonList.h"

const int LANGUAGE_TABLE = 82;

void InitLanguagePanel();
void ShowLanguagePanel();
void UpdateLanguagePanel();
void ReleaseLanguagePanel();

// Makes row's language key the "CHO_LANGUAGE" value, applies and saves the options.
// False when the row or the option is missing.
bool ChooseLauncherLanguage(int row);

extern QE_PanelButtonList LanguagePanelButtonList;
extern CContainer<int32_t> LanguageButtonIds;
