// The folder commands of the models (see ShadewrightFolderCommands.h).

#include "ShadewrightFolderCommands.h"
#include "EditorMessageLine.h"
#include "ShadewrightDialogs.h"
#include "ShadewrightModelConversion.h"
#include "ShadewrightModelLoad.h"
#include "QE_AnimationWriters.h"
#include "QE_Log.h"
#include "QE_ScriptSystem.h"
#include "QE_String.h"
#include "QE_Windows.h"

#include <windows.h>
#include <shlobj.h>
#include <cstdio>
#include <string>

namespace {

// One folder command as data. Title also opens the error line of a run that failed, and Completed
// is shown only for a result of 0. The script and OBJ commands read neither ToBinary nor Kind, and
// the animation commands read ToBinary but not Kind.
struct FolderCommand {
    const wChar* Title;                        // of the folder dialog
    bool         ToBinary;
    int32_t      Kind;
    const wChar* Completed;                    // the information line's text
};

const FolderCommand MODELS_TO_TEXT = { L"Pick a Directory and convert all mdl to txt", false, MODEL_KIND_ORDINARY,
                                       L"Convert all morva mesh in folder to text completed" };
const FolderCommand MODELS_TO_BIN = { L"Pick a Directory and convert all mdl to bin", true, MODEL_KIND_ORDINARY,
                                      L"Convert all morva mesh in folder to bin completed" };
const FolderCommand COLLISIONS_TO_TEXT = { L"Pick a Directory and convert all mdl to collision txt", false,
                                           MODEL_KIND_COLLISION,
                                           L"Convert all morva mesh in folder to collisons text completed" };
const FolderCommand SCRIPTS = { L"Pick a Directory and pack all script", false, 0,
                                L"Pack all scripts in folder completed" };
const FolderCommand OBJ_TO_COLLISION_TEXT = { L"Pick a Directory and convert all obj to collision txt", false, 0,
                                              L"Convert all obj in folder to morva collisons text completed" };
// The title is the same as that of MODELS_TO_BIN; Kind and the completion text set the two apart.
const FolderCommand COLLISIONS_TO_BIN = { L"Pick a Directory and convert all mdl to bin", true, MODEL_KIND_COLLISION,
                                          L"Convert all morva mesh in folder to collisons binary completed" };

// The system's folder browser, showing only the folders below the current one.
bool BrowseForFolder(const wChar* title, wChar* folder, int32_t capacity)
{
    wChar current[MAX_PATH] = L"";
    GetCurrentDirectoryW(MAX_PATH, current);
    // Stays null when the current folder cannot be parsed; the browser then starts from the
    // desktop, its default root.
    PIDLIST_ABSOLUTE root = nullptr;
    SHParseDisplayName(current, nullptr, &root, 0, nullptr);
    BROWSEINFOW info = {};
    info.pidlRoot = root;
    info.lpszTitle = title;
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&info);
    bool picked = false;
    // Null when the user cancels.
    if (chosen) {
        wChar path[MAX_PATH] = L"";
        // A virtual shell folder has no file-system path: no converter runs for it.
        picked = SHGetPathFromIDListW(chosen, path) && FormatString(folder, capacity, L"%s", path) >= 0;
        // The shell hands both item lists over to the caller, so each is released here once it is
        // no longer needed.
        CoTaskMemFree(chosen);
    }
    if (root) {
        CoTaskMemFree(root);
    }
    return picked;
}

// The message of a refused run: how many models were left, or the folder that could not
// be listed; never the completion of a run that did not complete.
void ReportRun(const FolderCommand& command, int32_t result)
{
    // The converters share one result: 0 for a complete run, a positive count of refused files, or
    // a negative value for a folder that could not be listed.
    if (result == 0) {
        // The line object is made sure of before its pointer is used; the error line below follows
        // the same order.
        EnsureEditorInfoLine();
        EditorInfoLine->Print(L"%s", command.Completed);
        LogMessage(L"%s", command.Completed);
        return;
    }
    wChar text[512];
    if (result < 0) {
        FormatString(text, L"Error! %s: a folder could not be listed", command.Title);
    } else {
        FormatString(text, L"Error! %s: models not converted: %d (see the log)", command.Title, result);
    }
    EnsureEditorErrorLine();
    // Passed as an argument and not as the format, so a percent sign in the text would be printed
    // as it stands.
    EditorErrorLine->Print(L"%s", text);
    LogMessage(L"%s", text);
}

const FolderCommand ANIMATIONS_TO_BIN = { L"Pick a Directory and convert all ani to bin", true, 0,
                                          L"Convert all morva mesh in folder to bin completed" };
const FolderCommand ANIMATIONS_TO_TEXT = { L"Pick a Directory and convert all ani", false, 0,
                                           L"Convert all bin .ani in folder to txt .ani completed" };

void RunAnimationFolderCommand(const FolderCommand& command)
{
    wChar folder[MODEL_FOLDER_PATH_CAPACITY];
    // A cancel ends the command without any message; ReportRun is reached only after a converter
    // has run.
    if (!PickEditorFolder(command.Title, folder, MODEL_FOLDER_PATH_CAPACITY)) {
        return;
    }
    ReportRun(command, ConvertAllAnimationFiles(folder, command.ToBinary));
}

void RunFolderCommand(const FolderCommand& command, bool saveToTemp)
{
    wChar folder[MODEL_FOLDER_PATH_CAPACITY];
    if (!PickEditorFolder(command.Title, folder, MODEL_FOLDER_PATH_CAPACITY)) {
        return;
    }
    wprintf(L"Selected Folder: %ls\n", folder);
    ReportRun(command, Convert_all_mdl_files(folder, command.ToBinary, saveToTemp, command.Kind));
}

}   // namespace

// Fills folder with the chosen path and returns false on a cancel. The OPENFILENAMEW opens no file
// dialog here: it only carries title, buffer and capacity to AnswerFileDialogFromFile, so one
// answer file serves file and folder choices alike.
bool PickEditorFolder(const wChar* title, wChar* folder, int32_t capacity)
{
    OPENFILENAMEW dialog = {};
    dialog.lStructSize = sizeof(dialog);
    dialog.lpstrTitle = title;
    dialog.lpstrFile = folder;
    dialog.nMaxFile = (DWORD)capacity;
    // A refused answer leaves the buffer as it was, so it is emptied beforehand and holds no
    // earlier text.
    folder[0] = 0;
    const BOOL answered = AnswerFileDialogFromFile(&dialog);
    // An answered cancel (FALSE) ends here too; the folder browser opens only when there was no
    // answer file, since it would block a run without a user.
    if (answered != FILE_DIALOG_NOT_ANSWERED) {
        return answered == TRUE && folder[0];
    }
    return BrowseForFolder(title, folder, capacity);
}

void ConvertFolderModelsToText(bool saveToTemp)
{
    RunFolderCommand(MODELS_TO_TEXT, saveToTemp);
}

void ConvertFolderModelsToBin(bool saveToTemp)
{
    RunFolderCommand(MODELS_TO_BIN, saveToTemp);
}

void ConvertFolderModelsToCollisionText(bool saveToTemp)
{
    RunFolderCommand(COLLISIONS_TO_TEXT, saveToTemp);
}

void ConvertFolderModelsToCollisionBin(bool saveToTemp)
{
    RunFolderCommand(COLLISIONS_TO_BIN, saveToTemp);
}

// Runs its own steps instead of RunFolderCommand because the script packer takes an output root
// where the model converter takes format, temp flag and kind.
void PackFolderScripts(const wChar* outputRoot)
{
    wChar folder[MODEL_FOLDER_PATH_CAPACITY];
    if (!PickEditorFolder(SCRIPTS.Title, folder, MODEL_FOLDER_PATH_CAPACITY)) {
        return;
    }
    wprintf(L"Selected Folder: %ls\n", folder);
    ReportRun(SCRIPTS, Convert_all_sal_files(folder, outputRoot));
}

// Converts the .obj files of a folder and of the folders below it, and returns how many were
// refused: two here and one in a subfolder give 3. A folder that cannot be listed, at any depth,
// ends the whole run with -1, and the files converted before it stay written. A folder without
// .obj files gives 0, which ReportRun shows as completed.
int32_t ConvertObjFolderToCollisionText(const wChar* folder)
{
    const std::wstring pattern = std::wstring(folder) + L"\\*";
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW(pattern.c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) {
        LogMessage(L"Error! ConvertObjFolderToCollisionText folder <%s> cannot be listed", folder);
        return -1;
    }
    int32_t refused = 0;
    do {
        const wChar* name = entry.cFileName;
        const std::wstring path = std::wstring(folder) + L"\\" + name;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            // The entries for the folder itself and its parent are left out, or the recursion
            // would not end.
            if (wcscmp(name, L".") != 0 && wcscmp(name, L"..") != 0) {
                const int32_t below = ConvertObjFolderToCollisionText(path.c_str());
                // Passed up at once and not added: 2 refused plus -1 would read as 1 refused. The
                // search handle is closed first, as this return skips the close at the end.
                if (below < 0) {
                    FindClose(find);
                    return -1;
                }
                refused += below;
            }
            // In a do-while loop this jumps to the condition, so the next entry is still fetched.
            continue;
        }
        const wChar* extension = wcsrchr(name, L'.');
        // Only the part from the last dot counts, and case matters: "rock.low.obj" is converted,
        // "rock.OBJ" is passed over.
        if (!extension || wcscmp(extension, L".obj") != 0) {
            continue;
        }
        // The dot is kept and the three letters after it replaced, so "rock.obj" is written as
        // "rock.mdl" in the same folder.
        const std::wstring output = path.substr(0, path.size() - 3) + L"mdl";
        // A refused file is counted and the run goes on with the next one.
        if (!SaveObjAsCollisionText(path.c_str(), output.c_str())) {
            refused++;
        }
    } while (FindNextFileW(find, &entry));
    FindClose(find);
    return refused;
}

void ConvertFolderObjToCollisionText()
{
    wChar folder[MODEL_FOLDER_PATH_CAPACITY];
    if (!PickEditorFolder(OBJ_TO_COLLISION_TEXT.Title, folder, MODEL_FOLDER_PATH_CAPACITY)) {
        return;
    }
    wprintf(L"Selected Folder: %ls\n", folder);
    ReportRun(OBJ_TO_COLLISION_TEXT, ConvertObjFolderToCollisionText(folder));
}

void ConvertFolderAnimationsToBin()
{
    RunAnimationFolderCommand(ANIMATIONS_TO_BIN);
}

void ConvertFolderAnimationsToText()
{
    RunAnimationFolderCommand(ANIMATIONS_TO_TEXT);
}
