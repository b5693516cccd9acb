/*
 * Builds the effect records in memory as byte strings and prepares the tables their readers need.
 * Each record is appended front to back; its fixed-size blocks start as zeros and get single
 * fields written at byte offsets before they are added. Counts precede their entries, so a count
 * and the loop or lines after it must change together.
 */
#include "EffectRecordFixtures.h"
#include "QE_BeamEmiter.h"
#include "QE_BaseTable.h"
#include "QE_ParticleRender.h"
#include "TestFiles.h"

#include <cstdint>
#include <cstring>

namespace {

// Appends the value's bytes as they lie in memory. The argument's type sets the width, hence the
// casts: a double in place of a float would shift everything behind it.
template <typename T>
void Put(std::string& bytes, const T& value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

// Overwrites bytes without growing the image, so offset plus sizeof(T) must stay within it.
template <typename T>
void Set(std::string& image, int offset, const T& value)
{
    memcpy(&image[(size_t)offset], &value, sizeof(T));
}

}   // namespace

std::string ParticleEntityRecordFixture()
{
    std::string b;
    Put(b, (int32_t)1);
    std::string params(809, '\0');
    Set(params, 0, (int32_t)1);
    Set(params, 148, 0.25f);
    Set(params, 156, (int32_t)3);
    Set(params, 160, 2.0f);
    params[808] = 1;
    b += params;
    Put(b, (int32_t)1);
    b += std::string(140, '\0');
    Put(b, (int32_t)2);
    Put(b, (int32_t)3);
    Put(b, (int32_t)1);
    Put(b, (int32_t)2);                        // two force entries
    Put(b, (int32_t)0);                        // gravity: version, 60 bytes, 8 bytes
    Put(b, (int32_t)1);
    std::string record(60, '\0');
    Set(record, 0, (int32_t)0);
    Set(record, 44, 4.0f);
    Set(record, 56, 2.0f);
    b += record;
    b += std::string(8, '\0');
    // Stands alone where a force's type would be, with no version or data after it.
    Put(b, (int32_t)-1);                       // an empty entry
    for (int curve = 0; curve < 2; curve++) {
        Put(b, (int32_t)1);
        b += std::string(13, '\0');
        Put(b, (int32_t)2);
        for (int point = 0; point < 2; point++) {
            Put(b, (float)point);
            // Size points carry two values, colour points four.
            for (int lane = 0; lane < (curve == 0 ? 2 : 4); lane++) {
                Put(b, 1.0f);
            }
        }
    }
    return b;
}

std::string BeamRecordFixture()
{
    std::string b;
    Put(b, (int32_t)1);
    std::string image(BEAM_PARAMETER_BYTES, '\0');
    const wchar_t name[] = L"Rope.beam";
    for (size_t i = 0; i < wcslen(name); i++) {
        // Written as 16-bit units whatever the size of wchar_t; the nine characters fill bytes 4
        // to 21, and the zeros behind them end the name.
        Set(image, 4 + (int)i * 2, (uint16_t)name[i]);
    }
    Set(image, 0, (int32_t)2);
    Set(image, 516, qeFloat3(1, 2, 3));
    Set(image, 528, qeFloat3(4, 5, 6));
    image[540] = 1;
    Set(image, 556, 0.5f);
    Set(image, 564, (int32_t)3);
    Set(image, 572, 2.0f);
    Set(image, 584, 4.0f);
    image[588] = 1;
    Set(image, 592, 0.25f);
    image[605] = 1;
    Set(image, 616, 0.75f);
    Set(image, 620, (int32_t)1);
    b += image;
    Put(b, (int32_t)2);
    Put(b, (int32_t)1);
    Put(b, (int32_t)2);
    for (int curve = 0; curve < 3; curve++) {
        Put(b, (int32_t)1);
        b += std::string(13, '\0');
        Put(b, (int32_t)2);
        for (int point = 0; point < 2; point++) {
            Put(b, (float)point);
            for (int lane = 0; lane < (curve == 2 ? 1 : 4); lane++) {
                Put(b, 0.5f);
            }
        }
    }
    Put(b, (int32_t)1);
    std::string templ(BEAM_RECORD_BYTES, '\0');
    Set(templ, 16, 3.0f);
    b += templ;
    return b;
}

void LoadEffectMutationTables()
{
    EnsureEngineRoot();
    // Released first so that the tables are read afresh.
    ReleaseBase();
    LoadBaseList(L"Data\\Base\\Base.mvdb");
    LoadParticlePatchTable();
    MakeFolders(L"Mutations");
}
