#pragma once
// Start-up data loading: the configuration file, and the field database with the
// additions of active DLCs and mods.

#include "QE_Types.h"
#include "QE_ModList.h"                        // the add-on folder list the loads follow
#include "QE_TextList.h"                       // ChangeLanguage, the language switch

class QE_EngineGlobalClass;

void LoadBaseData();                           // field database, DLC and mod additions, new map folders
void LoadConfigFile(QE_EngineGlobalClass* root);

// Shows "No configuration file found! Check log." to the player. Tests replace it:
// a message box would block a run without a desktop.
typedef void (*ConfigMissingNotice)(const wChar* text);
extern ConfigMissingNotice ShowConfigMissingNotice;
