// The mutation harness's row of the universal field's definition text. Reader:
// LoadUniversalFieldDefinition.
#include "MutationHarness.h"
#include "ShadewrightUniversalField.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <string>

namespace {

// Loads a small valid definition text and variants of it into a field and checks what the field
// then holds. The seed has two exclusion spheres and three blobs, four numbers each with the
// radius last, separated by uneven tabs and line breaks. The callbacks share the one global Field:
// Reset renews it, Read writes the bytes to Mutated.txt and loads them into it, and Valid lets
// Sound walk it.
const char* const SEED = "Definition:\t\n{\t\n\tPosition:\t1.0000\t2.0000\t3.0000\n\tExclusionSphere:\t2\n"
                         "\t1.00\t2.00\t3.00\t4.00\t5.00\t6.00\t7.00\t8.00\tBlobs:\t3\t0.00\t0.00\t0.00\t10.00\n"
                         "\t20.00\t0.00\t0.00\t5.00\n\t-20.00\t1.00\t2.00\t7.50\n}\t\n";

std::unique_ptr<CZQRUniversalField> Field;

::testing::AssertionResult Sound()
{
    for (uint32_t i = 0; i < Field->ExclusionSpheres.ElementNum(); i++) {
        // The negated comparison also fails a NaN radius, which a test for Radius <= 0 would let
        // through.
        if (!(Field->ExclusionSpheres[i]->Radius > 0.0f)) {
            return ::testing::AssertionFailure() << "a sphere radius " << Field->ExclusionSpheres[i]->Radius;
        }
    }
    for (uint32_t i = 0; i < Field->Sectors.ElementNum(); i++) {
        const FieldSector* blob = Field->Sectors[i];
        if (!(blob->Radius > 0.0f) || blob->Groups.ElementNum() != (uint32_t)FIELD_GROUPS) {
            return ::testing::AssertionFailure() << "blob " << i << " radius " << blob->Radius;
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(ShadewrightUniversalFieldMutation, TheDefinitionReaderKeepsEveryValueInItsBounds)
{
    EnsureEngineRoot();
    ScratchFolder folder(L"ShadewrightUniversalFieldMutation");
    MutationReader reader;
    reader.Name = "UniversalField definition";
    reader.Seed = [] { return std::string(SEED); };
    // The reader appends to the spheres and blobs a field already has, so a reused field would
    // carry elements from one input into the next.
    reader.Reset = [] { Field = std::make_unique<CZQRUniversalField>(); };
    reader.Read = [](const std::string& bytes) {
        WriteFileBytes(L"Mutated.txt", bytes);
        return LoadUniversalFieldDefinition(Field.get(), L"Mutated.txt");
    };
    reader.Valid = [](const std::string&) { return Sound(); };
    RunMutationReader(reader);
    Field.reset();
}
