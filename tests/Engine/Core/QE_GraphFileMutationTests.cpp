// The ".gra" curve files in the mutation harness, as the engine reads its camera shake (a
// two-wide curve) and its warning pulse (a one-wide curve). The reader takes every point
// it can and logs the rest, so every input it can open is read; a read curve is valid
// when its point times are numbers in strictly ascending order (a point of an equal time
// replaces the earlier one) and it holds no more points than its file has words.
#include "QE_Graph.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"
#include "MutationHarness.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

size_t WordsOf(const std::string& bytes)
{
    size_t words = 0;
    bool inWord = false;
    for (char c : bytes) {
        const bool space = c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
        words += !space && !inWord ? 1 : 0;
        inWord = !space;
    }
    return words;
}

template <typename Curve>
std::string CurveState(const Curve& curve)
{
    std::string text;
    for (uint32_t i = 0; i < curve.Nodes.ElementNum(); i++) {
        const auto* point = curve.Nodes[i];
        const float* value = reinterpret_cast<const float*>(&point->value);
        char number[48];
        snprintf(number, sizeof(number), "%a", point->time);
        text += number;
        for (size_t c = 0; c < sizeof(point->value) / sizeof(float); c++) {
            snprintf(number, sizeof(number), " %a", value[c]);
            text += number;
        }
        text += ";";
    }
    return text;
}

template <typename Curve>
::testing::AssertionResult CurveIsSound(const Curve& curve, const std::string& bytes)
{
    const size_t components = sizeof(curve.Nodes[0]->value) / sizeof(float);
    if (curve.Nodes.ElementNum() * (1 + components) > WordsOf(bytes)) {
        return ::testing::AssertionFailure() << curve.Nodes.ElementNum() << " points from " << WordsOf(bytes) << " words";
    }
    for (uint32_t i = 0; i < curve.Nodes.ElementNum(); i++) {
        const float time = curve.Nodes[i]->time;
        if (std::isnan(time) || (i > 0 && !(curve.Nodes[i - 1]->time < time))) {
            return ::testing::AssertionFailure() << "point " << i << " at " << time << " is out of order";
        }
    }
    return ::testing::AssertionSuccess();
}

template <typename Curve>
MutationReader CurveRow(const char* name, const wchar_t* seed, std::unique_ptr<Curve>* target)
{
    const std::wstring seedPath = seed;
    return { name, [seedPath] { return ReadFileBytes(seedPath); }, [target] { *target = std::make_unique<Curve>(); },
             [target](const std::string& b) {
                 if (!WriteFileBytes(L"Mutations\\Curve.gra", b)) {
                     return false;
                 }
                 (*target)->Load(L"Mutations\\Curve.gra");
                 return true;
             },
             [target] { return CurveState(**target); }, nullptr,
             [target](const std::string& b) { return CurveIsSound(**target, b); },
             [target] {
                 if (*target) {
                     (*target)->ReleasePoints();
                 }
                 target->reset();
             } };
}

std::unique_ptr<CGraph>  Pulse;
std::unique_ptr<CGraph2> Shake;

class GraphFileMutations : public ::testing::Test {
protected:
    void SetUp() override { MakeFolders(L"Mutations"); }
};

}   // namespace

TEST_F(GraphFileMutations, OneWideCurveFiles)
{
    RunMutationReader(CurveRow("curve file (.gra, one wide)", L"Data\\Graphs\\HUDWarning.gra", &Pulse));
}

TEST_F(GraphFileMutations, TwoWideCurveFiles)
{
    RunMutationReader(CurveRow("curve file (.gra, two wide)", L"Data\\Graphs\\CameraShake0.gra", &Shake));
}
