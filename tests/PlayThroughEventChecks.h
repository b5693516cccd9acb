#pragma once
// Play-through checks of the town's events and of scripts run by the developer's test-script
// key (F9; the developer keys must be on).

#include <string>

class PlayThrough;

// Writes the data tree's test script with the given text and a last line that logs the
// marker, presses F9 and waits for the marker in the log; the shipped script is put back
// afterwards. ctest keeps the suites that run it apart (RESOURCE_LOCK data_test_script).
void RunTestScript(PlayThrough& play, const std::string& text, const std::string& marker);

// A harvest event created by a test script with a delay of game seconds: the question panel
// opens once the delay is spent (not before), pauses the town and hides the other panels;
// the pointer over the second answer shows its hint, and a click on it after the opening
// second closes the panel, runs that answer's script (its log line, its global) and gives
// the panels and the town's time back.
void CheckScriptedEventIsAnswered(PlayThrough& play);
