#pragma once
// Text tokens: texts shown to the player hold bracketed tokens such as "[PROFESSION]"
// that are replaced when the text is shown. Code that composes a text sets the values
// it needs with SetTextToken, then expands the text. A token the table does not hold
// goes to the script interpreter's built-in tags, then, for "[$name]", to its script
// variables; a token nobody knows comes out unchanged.

#include "QE_Types.h"
#include "QE_Container.h"

const int TEXT_TOKEN_NAME_CAPACITY = 32;       // 31 characters and the terminator
const int TEXT_TOKEN_VALUE_CAPACITY = 100;     // 99 characters and the terminator

struct TextToken {
    wChar Name[TEXT_TOKEN_NAME_CAPACITY];      // with its brackets
    wChar Value[TEXT_TOKEN_VALUE_CAPACITY];
};

struct TextTokenTable {
    CGrowableArray<TextToken> Tokens;          // grows by one per new name; never shrinks
    int32_t                   Count = 0;
};

void SetTextToken(TextTokenTable* table, const wChar* name, const wChar* value);
// Expands the tokens of text in place; the result is cut to size characters with its
// terminator.
void ExpandTextTokens(wChar* text, int size);
