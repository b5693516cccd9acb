#pragma once
// The editor program Shadewright: its entry, window, single-threaded frame loop and
// shutdown, and its window procedure with the shortcut keys and the file drops.

#include "ShadewrightState.h"

#include <windows.h>
#include <string>
#include <vector>

extern const wChar* const SHADEWRIGHT_WINDOW_CLASS;   // "Shadewright"
extern const wChar* const SHADEWRIGHT_WINDOW_TITLE;   // "Morvane Editor (alpha) - Tessary"

int     EditorWinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);

namespace Shadewright {
HRESULT InitWindow(HINSTANCE instance, int showCommand);
LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
}

// The editor's copy of the frame timer: the frame time in seconds (a difference above
// 1 s counts as 1/30 s), waiting while it is below 1 / frame-rate cap.
float UpdateEditorFrameTimer();

// Shortcut permission of the letter keys: no visible edit box takes typed text and the
// camera mode is not the free camera.
bool  LetterShortcutsAllowed();
// The instance of the id placed at the origin, unturned, at scale 1, its two display flags
// set as given (the editor's shown models 1, 1; collision meshes 0, 0), not hidden.
void  ResetInstance(uint32_t id, uint8_t firstFlag, uint8_t secondFlag);
// The key table of WM_KEYDOWN (virtual-key codes); true when the key acted.
bool  HandleEditorKey(WPARAM key);

// One dropped file: its path below the working folder and its extension.
struct DroppedFile {
    std::wstring Full;
    std::wstring Relative;                     // below the working folder
    std::wstring Extension;                    // after the last '.', at most 8 characters, lower case
    bool         BelowWorkingFolder = false;
};
// Splits a dropped path. A file outside the working folder (or the working folder itself)
// is not below it: its relative path stays empty and it is refused.
DroppedFile ClassifyDroppedFile(const std::wstring& fullPath, const std::wstring& workingFolder);
// The drop rules over the files in order, with the drop point in client coordinates.
void  HandleDroppedFiles(const std::vector<std::wstring>& files, POINT clientPoint);
// A drop asked for by a file beside the program ("DropFiles.request": a line "x y" and
// one path a line), for runs without a desktop to drag from; true when one was served.
bool  ServeDropFilesRequest();
// The request file's drop point and its paths, one a line, empty lines passed over (UTF-8,
// ReadRequestLines). False, with an "Error!" line and point and files as they were, when
// it cannot be read, its first line is no "x y", a line has DROP_REQUEST_LINE_CHARACTERS
// or more, or it names more than DROP_REQUEST_FILES_MAX files.
const size_t DROP_REQUEST_LINE_CHARACTERS = 300;
const size_t DROP_REQUEST_FILES_MAX = 64;
bool  ReadDropFilesRequest(const wChar* path, POINT* point, std::vector<std::wstring>* files);
// The hit-point sampling of F4 over the current assembly's collision mesh.
int   SampleHitPoints();
