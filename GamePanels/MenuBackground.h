#pragma once
// The menu background, panel 40: the full-screen picture behind the main menu and the
// other front-end panels, a dark filter strip along the top and the bottom edge, and the
// version label in the bottom-right corner. The main menu shows and hides it.

#include "QE_Types.h"

const int VERSION_LABEL_UNITS = 32;            // the version text with its terminator

// "v <version>.<sub-version>", cut to the label's 32 characters.
void FormatVersionLabel(wChar* text, int size, const wChar* version, const wChar* subVersion);

// Once, from the panel initialisation pass (which also follows a change of resolution):
// writes the version text and, unless the GUI scales its panels itself, fits the picture
// and the strips to the screen. The picture is authored for 1920 x 1080; on a screen
// wider than 16:9 it keeps its proportions, fills the width and is cut more at the
// bottom than at the top.
void InitMenuBackgroundPanel();
