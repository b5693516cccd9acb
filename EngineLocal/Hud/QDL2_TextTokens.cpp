#include "QDL2_TextTokens.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "QDL2_ScriptTextTags.h"
#include "QE_String.h"
#include "QE_Log.h"

#include <cwchar>

namespace {

// Stands for the "[" of a token nobody knows until the expansion ends; a character no
// text uses, so a "@" or any other character of the text comes out as it went in.
const wChar UnresolvedMark = (wChar)0xE000;
// Substitutions of one text: values that name each other in a ring stop here.
const int MaxSubstitutions = 256;

void CopyCut(wChar* destination, int capacity, const wChar* source, size_t length)
{
    const size_t kept = length < (size_t)(capacity - 1) ? length : (size_t)(capacity - 1);
    wmemcpy(destination, source, kept);
    destination[kept] = 0;
}

const TextToken* FindToken(const TextTokenTable& table, const wChar* name)
{
    for (int i = 0; i < table.Count && i < table.Tokens.Size; i++) {
        if (CompareWchar(table.Tokens[i].Name, name)) {
            return &table.Tokens[i];
        }
    }
    return nullptr;
}

// Brackets inside value are kept as text: they are not expanded again.
void MarkBrackets(wChar* value)
{
    for (wChar* c = value; *c; c++) {
        if (*c == L'[') {
            *c = UnresolvedMark;
        }
    }
}

void ResolveToken(const wChar* token, wChar* value, int capacity)
{
    value[0] = 0;
    if (const TextToken* entry = FindToken(GameGlobal.TextTokens, token)) {
        CopyCut(value, capacity, entry->Value, wcslen(entry->Value));
        if (wcsstr(entry->Value, token)) {
            LogMessage(L"Error! ExpandTextTokens, the value of <%s> holds its own token; it is not expanded again", token);
            MarkBrackets(value);
        }
        return;
    }
    // The script module's step for one tag; the value starts empty, so a dollar tag that
    // names no variable expands to nothing, never to an earlier value.
    if (ExpandToken(token, value, capacity) == 100) {
        value[0] = UnresolvedMark;
    }
}

}   // namespace

void SetTextToken(TextTokenTable* table, const wChar* name, const wChar* value)
{
    if (!table || !name) {
        return;
    }
    wChar cutName[TEXT_TOKEN_NAME_CAPACITY];
    copywchar(name, TEXT_TOKEN_NAME_CAPACITY, cutName);
    TextToken* entry = nullptr;
    for (int i = 0; i < table->Count && i < table->Tokens.Size; i++) {
        if (CompareWchar(table->Tokens[i].Name, cutName)) {
            entry = &table->Tokens[i];
            break;
        }
    }
    if (!entry) {
        if (FAILED(table->Tokens.SetSize(table->Count + 1)) || table->Tokens.Size < table->Count + 1) {
            return;
        }
        entry = &table->Tokens[table->Count++];
        wcscpy(entry->Name, cutName);
    }
    copywchar(value ? value : L"", TEXT_TOKEN_VALUE_CAPACITY, entry->Value);
}

/*
================
ExpandTextTokens

Each pass replaces the first token of the text and starts again at the beginning, so
tokens inside a value are expanded in turn. A value that holds its own token is put in
as text, and a ring of values stops after a bounded number of passes.
================
*/
void ExpandTextTokens(wChar* text, int size)
{
    if (!text || size <= 0) {
        return;
    }
    text[size - 1] = 0;
    wChar before[2080];
    wChar token[2048];
    wChar after[2048];
    wChar value[128];
    for (int pass = 0;; pass++) {
        wChar* open = wcschr(text, L'[');
        wChar* close = open ? wcschr(open, L']') : nullptr;
        if (!close) {
            break;   // no token left, or a "[" without its "]"
        }
        if (pass == MaxSubstitutions) {
            LogMessage(L"Error! ExpandTextTokens, tokens still expand after %d passes; the rest is left as it is",
                       MaxSubstitutions);
            break;
        }
        CopyCut(before, 2080, text, (size_t)(open - text));
        CopyCut(token, 2048, open, (size_t)(close - open + 1));
        CopyCut(after, 2048, close + 1, wcslen(close + 1));
        ResolveToken(token, value, 128);
        FormatString(text, size, L"%s%s%s", before, value, after);
    }
    for (wChar* c = text; *c; c++) {
        if (*c == UnresolvedMark) {
            *c = L'[';
        }
    }
}
