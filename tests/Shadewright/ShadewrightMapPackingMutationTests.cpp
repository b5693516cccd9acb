// The mutation harness's row of the tools panel's map packing: damaged height maps are
// refused with an "Error!" line and the previous map data file kept, or packed into a map
// data file whose every cell the terrain's own reader reads as the sample widened.
// Readers: PackHeightMap.
#include "MutationHarness.h"
#include "PanelTools.h"
#include "Morvane_Terrain.h"
#include "QE_EngineGlobal.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

const wchar_t* const FOLDER = L"PackMutation";
const std::string PREVIOUS = "the previous map data";

std::string SeedHeightMap()
{
    std::string bytes((size_t)HEIGHT_MAP_BYTES, '\0');
    for (size_t i = 0; i < bytes.size(); i += 2) {
        const uint16_t v = (uint16_t)((i / 2) * 2654435761u >> 16);
        bytes[i] = (char)(v & 0xFF);
        bytes[i + 1] = (char)(v >> 8);
    }
    return bytes;
}

std::string Packed;                            // the bytes the last input was packed from

TEST(ShadewrightMapPackingMutation, AHeightMapIsPackedWholeOrRefusedKeepingThePreviousMapData)
{
    EnsureEngineRoot();
    ScratchFolder folder(L"ShadewrightMapPackingMutation");
    MakeFolders(FOLDER);
    MutationReader reader;
    reader.Name = "HeightMap_1025x1025_16Bit.raw";
    reader.Seed = SeedHeightMap;
    reader.Reset = [] { WriteFileBytes(L"PackMutation\\MapData.mpd", PREVIOUS); };
    reader.Read = [](const std::string& bytes) {
        Packed = bytes;
        WriteFileBytes(L"PackMutation\\HeightMap_1025x1025_16Bit.raw", bytes);
        return PackHeightMap(FOLDER);
    };
    reader.State = [] { return ReadFileBytes(L"PackMutation\\MapData.mpd"); };
    reader.Valid = [](const std::string&) {
        auto terrain = std::make_unique<CMorvane_Terrain>();
        if (!terrain->ReadDataMap(L"PackMutation\\MapData.mpd")) {
            return ::testing::AssertionFailure() << "the terrain does not read the packed map data";
        }
        for (int y = 0; y < TERRAIN_MAP_SIDE; y++) {
            for (int x = 0; x < TERRAIN_MAP_SIDE; x++) {
                const size_t at = 2 * ((size_t)y * HEIGHT_MAP_SIDE + x);
                const int32_t sample = (uint8_t)Packed[at] | ((uint8_t)Packed[at + 1] << 8);
                if (terrain->DataMap[y * TERRAIN_MAP_SIDE + x] != sample) {
                    return ::testing::AssertionFailure() << "cell " << x << "," << y << " is "
                                                         << terrain->DataMap[y * TERRAIN_MAP_SIDE + x] << ", not " << sample;
                }
            }
        }
        return ::testing::AssertionSuccess();
    };
    RunMutationReader(reader);
}

}   // namespace
