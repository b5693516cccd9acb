/*
 * Checks that EngineProbe, declared here by hand, returns 1.
 */
#include <gtest/gtest.h>
int EngineProbe();
TEST(Probe, Runs) { EXPECT_EQ(EngineProbe(), 1); }
