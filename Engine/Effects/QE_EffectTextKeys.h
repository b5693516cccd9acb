#pragma once
// The key loop shared by the particle and beam text readers: one table of number keys
// (a whole number, or a row of floats) and the counted rows of their curves and patch
// lists ("Size:", "Color:", "Patch:", ...). Each reader keeps its own log lines and its
// own answer to damage; these say only what was read.

#include "QE_TokenReader.h"

#include <cmath>
#include <cstdint>
#include <cstring>

// One "Key: numbers" line: either Int (one whole number) or Floats (Count of them, at most 4).
struct EffectNumberKey {
    const wChar* Key;
    int32_t*     Int;
    float*       Floats;
    int          Count;
};

enum class EffectKeyRead {
    NotAKey,                                   // the token is none of the table's keys
    Read,                                      // its numbers are in place
    Bad,                                       // a number is missing, not a number or endless: nothing written
};

// The current token looked up in the table; which (when given) names the row it matched.
template <int N>
EffectKeyRead ReadEffectNumberKey(QE_TokenReader& reader, const EffectNumberKey (&keys)[N],
                                  const EffectNumberKey** which = nullptr)
{
    for (const EffectNumberKey& k : keys) {
        if (!reader.Is(k.Key)) {
            continue;
        }
        if (which) {
            *which = &k;
        }
        if (k.Int) {
            int32_t v = 0;
            if (!reader.ReadInt(&v)) {
                return EffectKeyRead::Bad;
            }
            *k.Int = v;
            return EffectKeyRead::Read;
        }
        float v[4] = {};
        if (k.Count < 1 || k.Count > 4 || !reader.ReadFloats(v, k.Count)) {
            return EffectKeyRead::Bad;
        }
        for (int i = 0; i < k.Count; i++) {
            if (!std::isfinite(v[i])) {
                return EffectKeyRead::Bad;
            }
        }
        memcpy(k.Floats, v, sizeof(float) * (size_t)k.Count);
        return EffectKeyRead::Read;
    }
    return EffectKeyRead::NotAKey;
}

enum class EffectRowsRead {
    Read,
    BadCount,                                  // the count is missing, not a number or negative
    BadRow,                                    // a row is cut short or holds a value that is not a number
};

const int EFFECT_ROW_MAX_COLUMNS = 5;          // a colour point: time and four channels

// After a curve key: a count, then that many rows of columns finite numbers, each handed
// to row (a const float*) in turn. The rows before a bad one have been handed on.
template <class Row>
EffectRowsRead ReadEffectCurveRows(QE_TokenReader& reader, int columns, Row row)
{
    int32_t n = 0;
    if (!reader.ReadInt(&n) || n < 0) {
        return EffectRowsRead::BadCount;
    }
    for (int32_t i = 0; i < n; i++) {
        float v[EFFECT_ROW_MAX_COLUMNS] = {};
        if (columns < 1 || columns > EFFECT_ROW_MAX_COLUMNS || !reader.ReadFloats(v, columns)) {
            return EffectRowsRead::BadRow;
        }
        for (int c = 0; c < columns; c++) {
            if (!std::isfinite(v[c])) {
                return EffectRowsRead::BadRow;
            }
        }
        row(v);
    }
    return EffectRowsRead::Read;
}

// After a list key: a count, then that many whole numbers, each handed to item (int32_t).
template <class Item>
EffectRowsRead ReadEffectIntRows(QE_TokenReader& reader, Item item)
{
    int32_t n = 0;
    if (!reader.ReadInt(&n) || n < 0) {
        return EffectRowsRead::BadCount;
    }
    for (int32_t i = 0; i < n; i++) {
        int32_t v = 0;
        if (!reader.ReadInt(&v)) {
            return EffectRowsRead::BadRow;
        }
        item(v);
    }
    return EffectRowsRead::Read;
}
