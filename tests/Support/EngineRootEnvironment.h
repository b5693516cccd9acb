#pragma once
// A fresh engine root for the whole test program, deleted when the program ends.
// Register it once per test file:
//   const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);   // Support/FileTestEnvironment.h

#include "QE_EngineGlobal.h"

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

// A test whose every case starts with a new engine root of the game and no log file, and
// ends by deleting the root. Fixtures that need more call these from their own SetUp and
// TearDown.
class FreshEngineRootTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        delete QEngine;
        QEngine = new QE_EngineGlobalClass();
        QEngine->ApplicationKind = APPLICATION_GAME;
        DeleteFileW(L"TessaryLog.txt");
    }
    void TearDown() override
    {
        delete QEngine;
        QEngine = nullptr;
    }
};
