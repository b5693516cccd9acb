#pragma once
// A fresh engine root for the whole test program, deleted when the program ends.
// Register it once per program:
//   const auto* const Root = ::testing::AddGlobalTestEnvironment(new EngineRootEnvironment);

#include "Engine/QE_EngineGlobal.h"

#include <gtest/gtest.h>

class EngineRootEnvironment : public ::testing::Environment {
public:
    void SetUp() override { QEngine = new QE_EngineGlobalClass; }
    void TearDown() override
    {
        delete QEngine;
        QEngine = nullptr;
    }
};
