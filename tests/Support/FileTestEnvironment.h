#pragma once
// An environment for the tests of one source file. A test program holds all the test
// files of its folder and each ctest entry runs the suites of one file, so an
// environment registered at start (an engine root, a device, the worker threads) is set
// up only when the run selects a test of the file that registered it.
//   const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

#include <gtest/gtest.h>

::testing::Environment* AddFileTestEnvironment(::testing::Environment* environment,
                                               const char* file = __builtin_FILE());
