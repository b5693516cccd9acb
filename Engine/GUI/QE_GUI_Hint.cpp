/*
 * Holds one tooltip request in the engine root object. Every request that reaches Request
 * overwrites the kind, item and text together, so the last caller in a frame wins.
 * AdvanceHintRequest clears the request, so a control must ask again each frame to keep its hint.
 */
#include "QE_GUI_Hint.h"
#include "QE_EngineGlobal.h"
#include "QE_String.h"

static void CopyBounded(const wChar* source, wChar* destination, int capacity)
{
    int i = 0;
    // A null source leaves an empty string; one place is kept for the terminator.
    for (; source && source[i] && i < capacity - 1; i++) {
        destination[i] = source[i];
    }
    destination[i] = 0;
}

static void Request(QE_EngineGlobalClass* root, int32_t kind, int32_t item, const wChar* text)
{
    HintRequestRecord& hint = root->HintRequest;
    hint.Requested = 1;
    hint.Kind = kind;
    hint.Item = item;
    CopyBounded(text, hint.Text, HINT_TEXT_CAPACITY);
}

void SetHintText(const wChar* text)
{
    if (!QEngine || !text || !text[0]) {
        return;
    }
    HintRequestRecord& hint = QEngine->HintRequest;
    copywchar(text, HINT_FREE_TEXT_CAPACITY, hint.FreeText);
    if (QEngine->ApplicationKind == APPLICATION_EDITOR) {
        hint.FreeTextPending = 1;
        return;
    }
    Request(QEngine, HINT_KIND_FREE_TEXT, 0, L"");
}

void SetHintWithText(QE_EngineGlobalClass* root, int32_t kind, const wChar* text)
{
    if (root) {
        Request(root, kind, -1, text);
    }
}

void SetHintWithId(QE_EngineGlobalClass* root, int32_t kind, int32_t item)
{
    if (root) {
        Request(root, kind, item, L"");
    }
}

void AdvanceHintRequest(QE_EngineGlobalClass* root)
{
    if (root) {
        // Copied before the clear; the other order would leave Shown at 0.
        root->HintRequest.Shown = root->HintRequest.Requested;
        root->HintRequest.Requested = 0;
    }
}
