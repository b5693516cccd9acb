#pragma once
// The ambient file writer: one qeAmbient written as the tagged text the ambient reader
// (LoadAmbientFromFile) reads back. Only the editor writes ambient files.

#include "QE_Types.h"

struct qeAmbient;
class QE_FileIO;

// Writes the ambient to the path (used unchanged), in single-byte text with CR LF line
// ends. False, logged, when the file cannot be created or a write fails.
bool SaveAmbient(const qeAmbient* ambient, const wChar* path);

// One "key<TAB>value" line at the indentation (tab characters), built in a 512-character
// buffer; a key without value ends in its tab. The suns' writer uses it too.
void PrintAmbientLine(QE_FileIO* file, int depth, const wChar* key, const wChar* value);
// A text value: nothing is written for an empty text, whose line the reader would take
// the next key for.
void PrintAmbientText(QE_FileIO* file, int depth, const wChar* key, const wChar* text);
void PrintAmbientFloats(QE_FileIO* file, int depth, const wChar* key, const float* values, int count);
