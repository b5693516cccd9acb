#pragma once
// The folder commands of the models: each asks for a folder below the current folder,
// converts every model of its tree (Convert_all_mdl_files) and reports on the message
// lines: its completion on the information line, or on the error line how many models
// were refused. Nothing happens when the folder choice is cancelled.

#include "QE_Types.h"

#include <cstdint>

void ConvertFolderModelsToText(bool saveToTemp);
void ConvertFolderModelsToBin(bool saveToTemp);
void ConvertFolderModelsToCollisionText(bool saveToTemp);
void ConvertFolderModelsToCollisionBin(bool saveToTemp);
// The animation folder commands: every ".ani" and ".bsc" of the tree to binary or to text
// in place (ConvertAllAnimationFiles).
void ConvertFolderAnimationsToBin();
void ConvertFolderAnimationsToText();

// Every OBJ file (extension exactly ".obj") of the folder's tree written beside it as a
// text collision model under the extension "mdl"; the edited model stays. -1 when a folder
// cannot be listed, else the number of files refused.
int32_t ConvertObjFolderToCollisionText(const wChar* folder);
// The tools panel's BTN_OBJTOCOLBATCHTXT: the same for a chosen folder, with its message.
void ConvertFolderObjToCollisionText();

// The scripts of a chosen folder's tree compiled (Convert_all_sal_files) under the output
// root ("TempData\\" when the tools panel saves to its temp folder), or in place (null).
// The completion goes to the information line only when every folder could be listed.
void PackFolderScripts(const wChar* outputRoot);

// The system folder dialog rooted at the current folder, with the title; the answer file
// of runs without a user answers it first (FILE_DIALOG_ANSWER_FILE: a folder path, made
// full from the working folder, or "cancel"). true with the folder's full path.
bool PickEditorFolder(const wChar* title, wChar* folder, int32_t capacity);
