#include "PlayThroughPointLightChecks.h"
#include "PlayThrough.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    std::stringstream in(line);
    std::string word;
    while (in >> word) {
        words.push_back(word);
    }
    return words;
}

// A text file of the built data tree, whose model files are wide text (UTF-16 with its
// mark); their keys and paths are ASCII, so each character's low byte is kept.
std::string DataText(const std::string& path)
{
    const std::string bytes = ReadFileBytes(std::wstring(path.begin(), path.end()));
    if (bytes.rfind("\xff\xfe", 0) != 0) {
        return bytes;
    }
    std::string text;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        text += bytes[i + 1] == 0 ? bytes[i] : '?';
    }
    return text;
}

// The light emitters of an assembly file and of the assemblies it holds.
int LightEmittersOf(const std::string& path, int depth = 0)
{
    int lights = 0;
    std::stringstream in(DataText(path));
    std::string line;
    while (std::getline(in, line)) {
        const std::vector<std::string> w = Words(line);
        if (w.empty()) {
            continue;
        }
        if (w[0] == "LightEmitter:") {
            lights++;
        } else if (w[0] == "FileName:" && w.size() > 1 && depth < 3 && w[1].size() > 4 &&
                   w[1].compare(w[1].size() - 4, 4, ".asb") == 0) {
            lights += LightEmittersOf(w[1], depth + 1);
        }
    }
    return lights;
}

// The point lights the sample map's scenery brings: each scenery object's model row of
// the scenery table names its assembly.
int MapSceneryLights()
{
    std::map<std::string, std::string> assemblies;
    std::stringstream table(DataText("Data\\Base\\Scenery.mvds"));
    std::string line;
    while (std::getline(table, line)) {
        const std::vector<std::string> w = Words(line);
        if (w.size() >= 4 && isdigit((unsigned char)w[0][0])) {
            assemblies[w[1]] = w[3];
        }
    }
    int lights = 0;
    bool inScenery = false;
    std::stringstream map(DataText("Data\\Maps\\Thornmere\\Map.lev"));
    while (std::getline(map, line)) {
        const std::vector<std::string> w = Words(line);
        if (w.empty()) {
            continue;
        }
        if (w[0] == "Scenery:") {
            inScenery = true;
        } else if (inScenery && w[0] == "Model:" && w.size() > 1) {
            inScenery = false;
            const auto found = assemblies.find(w[1]);
            lights += found == assemblies.end() ? 0 : LightEmittersOf(found->second);
        }
    }
    return lights;
}

std::vector<double> Numbers(const GameStateDump& dump, const std::string& key)
{
    std::vector<double> values;
    const std::vector<std::string> f = dump.Fields(key);
    for (size_t i = 1; i < f.size(); i++) {
        values.push_back(atof(f[i].c_str()));
    }
    return values;
}

}   // namespace

void CheckPointLightsInGame(PlayThrough& play)
{
    const int mapLights = MapSceneryLights();
    ASSERT_GE(mapLights, 1) << "the sample map's scenery carries no point light";

    // The dump reads the GPU back at most every 30 frames: after the map's first hundred
    // frames its reading is one of the map's.
    GameStateDump dump;
    ASSERT_TRUE(play.WaitFrames(2, Ceiling::PlayMs, &dump)) << play.LastFailure();
    const std::vector<double> lights = Numbers(dump, "PointLights:");
    const std::vector<double> ambient = Numbers(dump, "AmbientMap:");
    ASSERT_EQ(lights.size(), 8u) << "the state dump has no PointLights line";
    ASSERT_EQ(ambient.size(), 5u) << "the state dump has no AmbientMap line";
    const int inUse = (int)lights[0], enabled = (int)lights[1], visible = (int)lights[2], culled = (int)lights[3];
    const int inert = (int)lights[4], tiles = (int)lights[5], litTiles = (int)lights[6], most = (int)lights[7];

    // The scenery far from the start camera is streamed out with its lights, so the list
    // holds some of the map's lights, never more than the map has.
    EXPECT_GE(inUse, 1) << "the game's light list holds none of the map's scenery lights";
    EXPECT_LE(inUse, mapLights) << "the game's light list holds lights the map's scenery does not";
    EXPECT_GE(enabled, 1) << "the map's scenery lights in the list are switched off";
    EXPECT_LE(enabled, inUse);
    // The start camera looks at the town site, where the torch stands.
    EXPECT_GE(visible, 1) << "no light is in view of the town site";
    EXPECT_EQ(culled, visible) << "the light culling was handed other lights than those in view";
    EXPECT_EQ(inert, 0) << "the light culling cannot run on this device";
    EXPECT_GT(tiles, 0) << "the light culling's grid was not read back";
    EXPECT_GT(litTiles, 0) << "no tile of the light culling holds a light";
    EXPECT_LT(litTiles, tiles) << "every tile holds a light: the culling does not cull";
    EXPECT_GE(most, 1);
    EXPECT_LE(most, visible) << "a tile holds more lights than are in view";

    // The ambient map: on in a fresh configuration, darker in the creases of the town
    // than on open ground, so neither flat white nor black.
    EXPECT_EQ((int)ambient[0], 1) << "ambient occlusion is off in a fresh configuration";
    EXPECT_GT(ambient[1] * ambient[2], 0.0) << "the ambient map was not read back";
    EXPECT_LT(ambient[3], 0.995) << "the ambient map is flat white";
    EXPECT_GT(ambient[3], 0.3) << "the ambient map is dark all over";
    EXPECT_LT(ambient[4], ambient[3] - 0.05) << "the ambient map holds no darker crease";

    std::ostringstream seen;
    seen << "map lights " << mapLights << ", in use " << inUse << ", enabled " << enabled << ", in view " << visible
         << ", culled " << culled << ", lit tiles " << litTiles << " of " << tiles << " (most " << most << "), ambient map "
         << ambient[1] << " x " << ambient[2] << " mean " << ambient[3] << " min " << ambient[4];
    ::testing::Test::RecordProperty("PointLights", seen.str());
    printf("[ lights ] %s\n", seen.str().c_str());
    fflush(stdout);
}
