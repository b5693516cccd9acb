#pragma once
// Hint requests: a control under the pointer asks for its tooltip once per frame through
// one of these setters; the request lives in the engine root object (HintRequest) and
// the game's tooltip composer reads it.

#include "QE_Types.h"

#include <cstdint>

class QE_EngineGlobalClass;

// A free-text hint (kind 11); in the editor only the free text and its pending flag.
// An empty text changes nothing.
void SetHintText(const wChar* text);
// A hint of the kind with a text (cut to 127 characters) and item -1.
void SetHintWithText(QE_EngineGlobalClass* root, int32_t kind, const wChar* text);
// A hint of the kind with an item and an empty text.
void SetHintWithId(QE_EngineGlobalClass* root, int32_t kind, int32_t item);
// Once per frame before the GUI update: requested becomes shown, requested is cleared.
void AdvanceHintRequest(QE_EngineGlobalClass* root);
