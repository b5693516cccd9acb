#pragma once
// The loading-screen hint: one text, picked at random, at the bottom of the loading panel
// on a backdrop sized to the text. The loading screen asks for one hint per loading
// screen, the first time it raises its progress, and then shows the label.

#include "QE_Types.h"

const int LOADING_HINT_UNITS = 512;            // the hint text with its terminator
const int LOADING_HINT_COUNT = 6;

// The text key of the hint that a number from rand() picks.
const wChar* LoadingHintKey(int randomNumber);

// Copies a hint text into destination (LOADING_HINT_UNITS): of two line-break markers
// "<\n>" in a row the first is dropped, so a run of k markers keeps ceil(k / 2); at most
// 511 characters are copied, and a longer text is cut with a log line.
void CopyHintText(const wChar* source, wChar* destination);

// Picks a hint, prepares its text and places the label and its backdrop.
void ShowLoadingHint();
