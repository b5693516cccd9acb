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

// The system folder dialog rooted at the current folder, with the title; the answer file
// of runs without a user answers it first (FILE_DIALOG_ANSWER_FILE: a folder path, made
// full from the working folder, or "cancel"). true with the folder's full path.
bool PickEditorFolder(const wChar* title, wChar* folder, int32_t capacity);
