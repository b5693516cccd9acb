#pragma once
// The game configuration file's readers and writer are members of OptionDataContainer
// (QE_Options.h); this header adds the start-up step and the module's state.

// Set when the resolution was taken from a desktop larger than 1920 x 1080; the window
// type option consumes it.
extern bool DesktopClampFlag;

// The engine root's start-up step: the definitions and the defaults, then the player's
// file over them, then every option applied.
void LoadOptions();
