#pragma once
// The colour-levels file of an ambient (".alv", the layout of a levels settings file):
// big-endian signed 16-bit words, of which the first 60 bytes are read. After a version
// word come level records of five words each (input black, input white, output black,
// output white, gamma x 100): the composite channel's, then red, green and blue, then the
// start of further records. Red, green and blue fill the five triples of the record:
// the first four words divided by 255, the gamma by 100, nothing clamped.

#include "QE_Types.h"

struct ColorCorrectionLevels;

const int COLOR_CORRECTION_FILE_BYTES = 60;

// Overwrites the five triples; the record's path is left as it is. An empty file leaves the
// record as it was, silently (true). A file that cannot be opened (the file layer has said
// so) or that ends before its 60th byte leaves the record as it was and answers false, the
// short file with an "Error!" line.
bool LoadColorCorrectionFromFile(ColorCorrectionLevels* levels, const wChar* path);
