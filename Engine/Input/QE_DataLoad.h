#pragma once
// Start-up data loading: the configuration file, and the field database with the
// additions of active DLCs and mods.

#include "QE_Types.h"
#include "QE_ModList.h"                        // the add-on folder list the loads follow
#include "QE_TextList.h"                       // ChangeLanguage, the language switch

class QE_EngineGlobalClass;

void LoadBaseData();                           // field database, DLC and mod additions, new map folders

// What the data load reads of the game's own files. The program fills the table at
// start-up; an empty entry is skipped (an add-on folder then adds its table copies only).
struct DataLoadServices {
    // After a folder's copies of the table files: the game's other files of that folder
    // (its variable definitions).
    void (*AddFolderData)(const wChar* folder) = nullptr;
};
extern DataLoadServices DataLoadServicesTable;
void LoadConfigFile(QE_EngineGlobalClass* root);

// Shows "No configuration file found! Check log." to the player. Tests replace it:
// a message box would block a run without a desktop.
typedef void (*ConfigMissingNotice)(const wChar* text);
extern ConfigMissingNotice ShowConfigMissingNotice;
