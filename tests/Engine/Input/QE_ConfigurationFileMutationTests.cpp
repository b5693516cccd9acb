// The engine's configuration load (LoadConfigFile: the shipped defaults, then the
// player's file over them, then the settings taken into the engine root) in the mutation
// harness, with the shipped default file damaged as the player's file. The load keeps
// what it can read of a damaged file, so every input is read; the root it leaves is
// valid when every choice is one of its option's, every slider inside its range and the
// interface scale a finite size.
#include "QE_DataLoad.h"
#include "QE_EngineGlobal.h"
#include "QE_Options.h"
#include "FileTestEnvironment.h"
#include "MutationHarness.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <cmath>
#include <string>

namespace {

void FreshRoot()
{
    delete QEngine;
    QEngine = new QE_EngineGlobalClass;
    QEngine->ApplicationKind = APPLICATION_GAME;
}

::testing::AssertionResult RootIsWhole(const std::string&)
{
    const OptionDataContainer& options = QEngine->Options;
    for (uint32_t i = 0; i < options.m_choiceOptions.ElementNum(); i++) {
        const OptionChoice* choice = options.m_choiceOptions[i];
        if (choice->m_selectedIndex < 0 || choice->m_selectedIndex >= (int)choice->m_keyNames.ElementNum()) {
            return ::testing::AssertionFailure() << "choice " << i << " holds " << choice->m_selectedIndex;
        }
    }
    for (uint32_t i = 0; i < options.m_sliderOptions.ElementNum(); i++) {
        const OptionSlider* slider = options.m_sliderOptions[i];
        if (!std::isfinite(slider->m_value) ||
            (slider->m_maxValue > slider->m_minValue &&
             (slider->m_value < slider->m_minValue || slider->m_value > slider->m_maxValue))) {
            return ::testing::AssertionFailure() << "slider " << i << " holds " << slider->m_value;
        }
    }
    for (float scale : QEngine->GuiScale) {
        if (!std::isfinite(scale) || scale <= 0.0f) {
            return ::testing::AssertionFailure() << "the interface scale " << scale << " is not a size";
        }
    }
    return ::testing::AssertionSuccess();
}

}   // namespace

TEST(ConfigurationFileMutations, EngineConfigurationLoads)
{
    RunMutationReader({ "engine configuration (LoadConfigFile)",
                        [] { return ReadFileBytes(L"Data\\DefaultConfig\\GameConfigurationDefault.cfg"); }, FreshRoot,
                        [](const std::string& b) {
                            if (!WriteFileBytes(L"GameConfiguration.cfg", b)) {
                                return false;
                            }
                            LoadConfigFile(QEngine);
                            return true;
                        },
                        nullptr, nullptr, RootIsWhole,
                        [] {
                            DeleteFileW(L"GameConfiguration.cfg");
                            FreshRoot();
                        } });
}
