/*
 * Sets a quality level and a detail factor for each case, lets ApplyDistanceLevel fill the global
 * distance tables, and compares one class's entries with fixed numbers.
 */
#include "QE_ViewDistances.h"
#include "QE_EngineGlobal.h"
#include "EngineRootEnvironment.h"

#include <gtest/gtest.h>

namespace {

using ViewDistances = FreshEngineRootTest;

TEST_F(ViewDistances, EnvironmentQualityChoosesTheTables)
{
    struct Case {
        int      Level;
        float    Factor;
        int      Class;
        float    View;
        qeFloat3 Detail;
    };
    // At level 0 the three detail distances are 0.4, 0.6 and 0.8 of the view distance: 1600 gives
    // 640, 960 and 1280. At level 2 they are 0.5, 0.65 and 0.85 of it, times the factor: 5500 x
    // 0.5 x 2 = 5500.
    const Case cases[] = {
        { 0, 1.0f, 0, 1600.0f, qeFloat3(640.0f, 960.0f, 1280.0f) },
        { 0, 2.0f, 4, 4000.0f, qeFloat3(1600.0f, 2400.0f, 3200.0f) },    // fixed: the factor is not read
        { 1, 1.0f, 3, 3800.0f, qeFloat3(1520.0f, 2280.0f, 3040.0f) },
        { 2, 1.0f, 0, 4000.0f, qeFloat3(2000.0f, 2600.0f, 3400.0f) },
        { 2, 1.0f, 4, 12000.0f, qeFloat3(6000.0f, 7800.0f, 10200.0f) },
        { 2, 2.0f, 1, 5500.0f, qeFloat3(5500.0f, 7150.0f, 9350.0f) },
        { 5, 1.0f, 0, 4000.0f, qeFloat3(2000.0f, 2600.0f, 3400.0f) },     // any other level is the highest
        { -1, 1.0f, 2, 8000.0f, qeFloat3(4000.0f, 5200.0f, 6800.0f) },
    };
    for (const Case& c : cases) {
        // The factor must be set before the level is applied, because the tables are filled in
        // that call.
        QEngine->Settings.LodFactor = c.Factor;
        ApplyDistanceLevel(c.Level);
        EXPECT_FLOAT_EQ(UniversalFieldViewDistance[c.Class], c.View) << c.Level << " " << c.Class;
        EXPECT_FLOAT_EQ(UniversalFieldDetailDistance[c.Class].x, c.Detail.x) << c.Level << " " << c.Class;
        EXPECT_FLOAT_EQ(UniversalFieldDetailDistance[c.Class].y, c.Detail.y) << c.Level << " " << c.Class;
        EXPECT_FLOAT_EQ(UniversalFieldDetailDistance[c.Class].z, c.Detail.z) << c.Level << " " << c.Class;
    }
}

}  // namespace
