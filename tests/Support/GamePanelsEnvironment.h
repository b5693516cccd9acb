#pragma once
// The game's panels registered with the game program for the tests of one file, as the
// game's entry registers them before its start-up: the game code under test then reaches
// the real panels through the panel services table. Register it once per test file:
//   const auto* const Panels = AddFileTestEnvironment(new GamePanelsEnvironment);   // Support/FileTestEnvironment.h

#include "Dunmarrow3GamePanels.h"
#include "GamePanelRegistration.h"

#include <gtest/gtest.h>

class GamePanelsEnvironment : public ::testing::Environment {
public:
    void SetUp() override { RegisterGamePanels(); }
    void TearDown() override { GamePanelServicesTable = GamePanelServices(); }
};
