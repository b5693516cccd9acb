#pragma once
// Small ".pan" fixture files for the GUI tests, written into a folder of the test
// program's own beside the programs (the working directory), with relative paths as the
// data tree uses them.
#include <cstdint>
#include <string>
#include <vector>

class CGuiPanel;
class TestRenderTarget;
namespace testing {
class Environment;
}

// Writes text to folder\name (making the folder) and returns the relative path.
std::wstring WriteFixture(const std::wstring& folder, const std::wstring& name, const std::string& text);

// Makes the engine root when there is none and gives it the GUI area of the tests:
// 1920 x 1080 pixels, GUI scaling off.
void PrepareGuiRoot();

// Readies the game's own panels for a test of the front end: the GUI root, a game
// program, the base tables, the texts of language 0, the default options applied, no key
// held and Panels.pan loaded (more than 55 panels). Call it in ASSERT_NO_FATAL_FAILURE.
void LoadFrontEndPanels();

// Readies the engine root for drawing panels into a side x side target: a game program,
// GUI scaling off, a back buffer of the target's size, the GUI's shaders made once.
void PrepareGuiDraw(int side);

// Clears the target, builds and renders the panel into it and gives its texels back.
std::vector<uint32_t> DrawPanelInto(CGuiPanel* panel, TestRenderTarget& target);

// The panel's controls placed with the panel at (x, y), the textures it asked for loaded
// (the manager stepped until none waits), then the panel drawn into a side x side target:
// its texels.
std::vector<uint32_t> DrawPanelWithItsTextures(CGuiPanel* panel, int side, float x, float y);

// Registers, for the tests of the calling file, an environment that gives the GUI's
// shaders and panels back (ReleaseGui) after them.
::testing::Environment* AddGuiReleaseEnvironment(const char* file = __builtin_FILE());
