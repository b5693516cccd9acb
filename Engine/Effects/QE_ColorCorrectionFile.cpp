#include "QE_ColorCorrectionFile.h"
#include "QE_PostEffect.h"
#include "QE_FileIO.h"
#include "QE_Log.h"

#include <cstdint>

namespace {

const int WORDS_READ = COLOR_CORRECTION_FILE_BYTES / 2;   // the version word and 29 values
const int FIRST_RED  = 1 + 5;                  // word index: after the version and the composite record

} // namespace

bool LoadColorCorrectionFromFile(ColorCorrectionLevels* levels, const wChar* path)
{
    QE_FileIO file;
    if (file.OpenFile(path, L"rb") != 0) {
        return false;
    }
    if (file.IsEndOfFile()) {
        file.CloseFile();
        return true;
    }
    // The words are all read before the record changes, so that a short file changes nothing.
    int16_t words[WORDS_READ] = {};
    for (int i = 0; i < WORDS_READ; i++) {
        uint8_t bytes[2];
        const bool first = file.ReadBytes(&bytes[0], 1);
        if (!first || !file.ReadBytes(&bytes[1], 1)) {
            file.CloseFile();
            if (i == 0 && !first) {
                return true;                   // empty: a plain file shows its end only at the first read
            }
            LogMessage(L"Error! LoadColorCorrectionFromFile <%s> ends at byte %d of %d", path, 2 * i,
                       COLOR_CORRECTION_FILE_BYTES);
            return false;
        }
        words[i] = (int16_t)(uint16_t)((bytes[0] << 8) | bytes[1]);
    }
    file.CloseFile();
    float* triples[5] = { levels->InMin, levels->InMax, levels->OutMin, levels->OutMax, levels->Gamma };
    for (int field = 0; field < 5; field++) {
        const float divisor = field == 4 ? 100.0f : 255.0f;
        for (int channel = 0; channel < 3; channel++) {
            triples[field][channel] = (float)words[FIRST_RED + channel * 5 + field] / divisor;
        }
    }
    return true;
}
