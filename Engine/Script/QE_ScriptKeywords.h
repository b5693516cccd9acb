#ifndef QE_SCRIPT_KEYWORDS_H
#define QE_SCRIPT_KEYWORDS_H

// The scripts' name tables: a word and the code it stands for, compared exactly.

#include "QE_Types.h"

#include <cstddef>
#include <cstdint>
#include <cwchar>

const uint16_t SCRIPT_UNKNOWN_NAME = 0xFFFF;

struct KeywordCode {
    const wChar* Keyword;
    uint16_t     Code;
};

// The code of the first entry named exactly so, or SCRIPT_UNKNOWN_NAME.
inline uint16_t Lookup(const KeywordCode* table, size_t count, const wChar* name)
{
    for (size_t i = 0; i < count; i++) {
        if (wcscmp(table[i].Keyword, name) == 0) {
            return table[i].Code;
        }
    }
    return SCRIPT_UNKNOWN_NAME;
}
template <size_t N> uint16_t Lookup(const KeywordCode (&table)[N], const wChar* name) { return Lookup(table, N, name); }

#endif
