// The mutation harness's row of the nebula's blob definition text. Reader:
// LoadNebulaDefinition.
#include "MutationHarness.h"
#include "ShadewrightNebula.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <string>

namespace {

// The count after Blobs matches the three rows that follow it, each holding x, y, z and size.
const char* const SEED = "Definition:\t\n{\t\n\tPosition:\t1.0000\t2.0000\t3.0000\n\tBlobs:\t3\n"
                         "\t0.00\t0.00\t0.00\t10.00\n\t20.00\t0.00\t0.00\t5.00\n\t-20.00\t1.00\t2.00\t7.50\n}\t\n";

// Shared by the reader's callbacks: Reset replaces it, Read loads into it, and State and Valid
// inspect what is there afterwards, so Reset has to run before the others.
std::unique_ptr<CMVNebula> Nebula;

::testing::AssertionResult Sound()
{
    if (Nebula->Blobs.ElementNum() > (uint32_t)NEBULA_BLOB_LIMIT) {
        return ::testing::AssertionFailure() << Nebula->Blobs.ElementNum() << " blobs";
    }
    const qeFloat3 p = Nebula->Position;
    // isfinite turns down infinities as well as NaN.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
        return ::testing::AssertionFailure() << "a position that is no number";
    }
    for (uint32_t i = 0; i < Nebula->Blobs.ElementNum(); i++) {
        const NebulaBlob* b = Nebula->Blobs[i];
        if (!std::isfinite(b->x) || !std::isfinite(b->y) || !std::isfinite(b->z) || !std::isfinite(b->size)) {
            return ::testing::AssertionFailure() << "blob " << i << " holds no number";
        }
    }
    return ::testing::AssertionSuccess();
}

// What a refused file must leave: the one blob and the position the nebula had.
std::string Kept()
{
    // Straight after Reset this gives "1 99.000000 4.000000": the blob count, each blob's size,
    // then the position's x.
    std::string text = std::to_string(Nebula->Blobs.ElementNum());
    for (uint32_t i = 0; i < Nebula->Blobs.ElementNum(); i++) {
        text += " " + std::to_string(Nebula->Blobs[i]->size);
    }
    return text + " " + std::to_string(Nebula->Position.x);
}

} // namespace

TEST(ShadewrightNebulaMutation, TheDefinitionReaderKeepsEveryValueInItsBounds)
{
    EnsureEngineRoot();
    ScratchFolder folder(L"ShadewrightNebulaMutation");
    MutationReader reader;
    reader.Name = "Nebula definition";
    reader.Seed = [] { return std::string(SEED); };
    reader.Reset = [] {
        Nebula = std::make_unique<CMVNebula>();
        *Nebula->Blobs.Add(new NebulaBlob) = NebulaBlob{ 0.0f, 0.0f, 0.0f, 99.0f };
        // The size 99 and the x of 4 occur nowhere in the seed, so values taken over from a
        // refused file show up in Kept's text.
        Nebula->Position = qeFloat3(4.0f, 5.0f, 6.0f);
    };
    reader.Read = [](const std::string& bytes) {
        // LoadNebulaDefinition takes a path, so the bytes go through a file first.
        WriteFileBytes(L"Mutated.txt", bytes);
        return LoadNebulaDefinition(Nebula.get(), L"Mutated.txt");
    };
    reader.State = [] { return Kept(); };
    reader.Valid = [](const std::string&) { return Sound(); };
    RunMutationReader(reader);
    // Frees the last nebula inside the test instead of leaving it to static destruction at program
    // exit.
    Nebula.reset();
}
