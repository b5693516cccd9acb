// The mutation harness's rows of the collision model conversions of the folder command:
// a text collision model to the binary collision model and that binary model back to
// text. Readers: ConvertCollisionModelToBin, ConvertCollisionModelToText.
//   A model the readers refuse is reported with its "Error!" line and its file is left
//   byte for byte; a model read is valid when the file written over it is read back whole
//   by the engine's readers as positions with the source's vertex and index counts (a
//   legacy binary model, left alone, keeps its bytes).
#include "MutationHarness.h"
#include "ShadewrightModelConversion.h"
#include "QE_MeshFiles.h"
#include "QE_StaticMeshList.h"
#include "QE_VertexList.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Collision conversion mutations", true), true);

const char* const COLLISION_SOURCE =
    "txt\r\nMesh:\r\n{\r\nVertices:\r\n{\r\nXYZ\r\n4\r\n0\t1.2349\t-1.2349\t0.5\r\n1\t2\t0\t0\r\n2\t0\t3.0005\t0\r\n"
    "3\t-4.5\t0.25\t8\r\n}\r\nIndices:\r\n{\r\n6\r\n0\t1\t2\r\n2\t1\t3\r\n}\r\n}\r\n";

std::string Input;
MeshConversion Result = MeshConversion::Failed;
int32_t SourceVertices = 0;
int32_t SourceIndices = 0;
int32_t SourceType = -1;

bool Convert(const std::string& bytes, bool toBinary)
{
    Input = bytes;
    if (!WriteFileBytes(L"Mutations\\Collision.mdl", bytes)) {
        return false;
    }
    {
        QE_Mesh source;
        const bool read = ReadMeshFile(&source, L"Mutations\\Collision.mdl");
        SourceVertices = read ? source.MeshVertexBuffer.VertexCount : 0;
        SourceIndices = read ? source.MeshVertexBuffer.IndexCount : 0;
        SourceType = read ? source.MeshVertexBuffer.VertexType : -1;
    }
    Result = toBinary ? ConvertCollisionModelToBin(L"Mutations\\Collision.mdl", false)
                      : ConvertCollisionModelToText(L"Mutations\\Collision.mdl");
    return Result != MeshConversion::Failed;
}

::testing::AssertionResult SourceKept()
{
    return ReadFileBytes(L"Mutations\\Collision.mdl") == Input
               ? ::testing::AssertionSuccess()
               : ::testing::AssertionFailure() << "the refused model's file was changed";
}

::testing::AssertionResult WrittenReadsBack(const std::string& bytes)
{
    if (Result == MeshConversion::Skipped) {
        return ReadFileBytes(L"Mutations\\Collision.mdl") == bytes
                   ? ::testing::AssertionSuccess()
                   : ::testing::AssertionFailure() << "a skipped model's file was changed";
    }
    QE_Mesh back;
    if (!ReadMeshFile(&back, L"Mutations\\Collision.mdl")) {
        return ::testing::AssertionFailure() << "the written model is not read back";
    }
    if (back.MeshVertexBuffer.VertexType != VD_XYZ || back.MeshVertexBuffer.VertexCount != SourceVertices
        || back.MeshVertexBuffer.IndexCount != SourceIndices) {
        return ::testing::AssertionFailure() << "written as type " << back.MeshVertexBuffer.VertexType << " with "
                                             << back.MeshVertexBuffer.VertexCount << " vertices and "
                                             << back.MeshVertexBuffer.IndexCount << " indices, read from type "
                                             << SourceType << " with " << SourceVertices << " and " << SourceIndices;
    }
    return ::testing::AssertionSuccess();
}

// The binary collision model of the seed, as the binary conversion writes it.
std::string BinarySeed()
{
    WriteFileBytes(L"Mutations\\Seed.mdl", COLLISION_SOURCE);
    ConvertCollisionModelToBin(L"Mutations\\Seed.mdl", false);
    return ReadFileBytes(L"Mutations\\Seed.mdl");
}

class CollisionConversionMutations : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
        MakeFolders(L"Mutations");
    }
};

}   // namespace

TEST_F(CollisionConversionMutations, TextCollisionModelsToBinary)
{
    RunMutationReader({ "collision conversion to binary (text collision model)", [] { return std::string(COLLISION_SOURCE); },
                        nullptr, [](const std::string& b) { return Convert(b, true); }, nullptr, SourceKept,
                        WrittenReadsBack, nullptr });
}

TEST_F(CollisionConversionMutations, BinaryCollisionModelsToText)
{
    RunMutationReader({ "collision conversion to text (binary collision model)", BinarySeed, nullptr,
                        [](const std::string& b) { return Convert(b, false); }, nullptr, SourceKept, WrittenReadsBack,
                        nullptr });
}
