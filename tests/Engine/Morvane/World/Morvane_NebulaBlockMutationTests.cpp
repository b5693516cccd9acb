// A level file's "Nebula:" block in the mutation harness, read by the level reader into a
// fresh world: a read is valid when the world holds no more nebulae than the input has
// "Nebula:" words, no more blobs than it has words, and every value is a number. Reader:
// ReadLevelFile (LoadNebulaBlock).
#include "Morvane_Nebula.h"
#include "Morvane_World.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"
#include "MutationHarness.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);
// State, Sound and the Blobs function read this world without a null check, so it has to be made
// before they run.
std::unique_ptr<CMorvane_World> World;

// One nebula whose count line says 3, followed by three rows of four numbers: x, y, z and size.
// Read undamaged with all rows kept, it gives the state "1 3".
const char* const SEED = "txt:\nKeyName:\tNEBULAE\nNebula:\t\n{\t\n\tKeyName:\tNEB_Veil\n"
                         "\tPosition:\t100.0000\t0.0000\t50.0000\n\tBlobs:\t3\n\t10.0000\t0.0000\t0.0000\t2000.0000\n"
                         "\t-20.5000\t5.0000\t0.0000\t300.0000\n\t0.0000\t1.0000\t2.0000\t7.5000\n}\t\n";

// Adds up the blob lists over the whole world, since a changed input may hold more than one nebula
// block.
uint32_t Blobs()
{
    uint32_t blobs = 0;
    for (uint32_t i = 0; i < World->Nebulae.ElementNum(); i++) {
        blobs += static_cast<CMVNebula*>(World->Nebulae[i])->Blobs.ElementNum();
    }
    return blobs;
}

// Only the two counts go into the state, so reads that differ just in a position or a blob value
// give the same text.
std::string State()
{
    return std::to_string(World->Nebulae.ElementNum()) + " " + std::to_string(Blobs());
}

// The input's words: runs of bytes above the space.
size_t WordCount(const std::string& bytes)
{
    size_t words = 0;
    bool   inWord = false;
    // The byte is taken as unsigned so that values from 0x80 up count as part of a word; as
    // negative chars they would compare below the space.
    for (unsigned char c : bytes) {
        const bool word = c > ' ';
        // A word is counted at its first byte only: "Blobs:\t3" gives 2.
        words += word && !inWord ? 1 : 0;
        inWord = word;
    }
    return words;
}

bool Finite(float v)
{
    return std::isfinite(v);
}

::testing::AssertionResult Sound(const std::string& bytes)
{
    const size_t blocks = CountOccurrences(bytes, "Nebula:");
    if (World->Nebulae.ElementNum() > blocks) {
        return ::testing::AssertionFailure() << World->Nebulae.ElementNum() << " nebulae from " << blocks << " blocks";
    }
    // A loose upper bound that still catches a blob list sized from a damaged count: the seed has
    // 26 words for its 3 blobs.
    if (Blobs() > WordCount(bytes)) {
        return ::testing::AssertionFailure() << Blobs() << " blobs from " << WordCount(bytes) << " words";
    }
    for (uint32_t i = 0; i < World->Nebulae.ElementNum(); i++) {
        const CMVNebula* n = static_cast<CMVNebula*>(World->Nebulae[i]);
        if (!Finite(n->Position.x) || !Finite(n->Position.y) || !Finite(n->Position.z)) {
            return ::testing::AssertionFailure() << "a position that is no number";
        }
        for (uint32_t b = 0; b < n->Blobs.ElementNum(); b++) {
            const NebulaBlob* blob = n->Blobs[b];
            if (!Finite(blob->x) || !Finite(blob->y) || !Finite(blob->z) || !Finite(blob->size)) {
                return ::testing::AssertionFailure() << "blob " << b << " holds no number";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}   // namespace

TEST(NebulaBlockMutations, TheLevelsNebulaBlock)
{
    MakeFolders(L"Mutations");
    RunMutationReader({ "level nebula block (.lev)", [] { return std::string(SEED); },
                        [] { World = std::make_unique<CMorvane_World>(); },
                        [](const std::string& b) {
                            // The read runs only when the write succeeded, so a file left by an
                            // earlier input is not read in place of this one. A nonzero result
                            // from the reader is reported as a failed read.
                            return WriteFileBytes(L"Mutations\\Nebula.lev", b) &&
                                   ReadLevelFile(World->CreateLevel(), L"Mutations\\Nebula.lev") == 0;
                        },
                        State, nullptr, Sound, [] {
                            // The world releases its contents before the pointer is reset, and the
                            // check lets this step run when no world was made.
                            if (World) {
                                World->ReleaseWorld();
                            }
                            World.reset();
                        } });
}
