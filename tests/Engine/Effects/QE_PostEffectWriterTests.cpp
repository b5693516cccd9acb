// The effect table writer: the whole list rewritten as the UTF-16 text the table reader
// opens, byte for byte as expected; read back by the engine's reader with every value;
// names with blanks, empty names and rows that do not resolve written as one word each
// (or not at all), so that no record shifts the ones after it.
#include <gtest/gtest.h>

#include "QE_PostEffectTable.h"
#include "QE_PostEffect.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_String.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <string>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// UTF-16 little-endian with its byte-order mark, line ends as CR LF.
std::string Utf16File(const std::wstring& text)
{
    std::string bytes("\xFF\xFE", 2);
    for (wchar_t c : text) {
        if (c == L'\n') {
            bytes.append("\r\0\n\0", 4);
            continue;
        }
        bytes.push_back((char)(c & 0xFF));
        bytes.push_back((char)((c >> 8) & 0xFF));
    }
    return bytes;
}

class EffectTableWriter : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
    }
    void SetUp() override
    {
        ASSERT_EQ(Narrow(QueryFieldString(POST_EFFECT_SHADER_TABLE, 1, 1)), "ColorFade");
        ASSERT_EQ(Narrow(QueryFieldString(POST_EFFECT_TEXTURE_TABLE, 1, 1)), "VignetteMask");
        ReleasePostProcessingEffects();
        MakeFolders(L"EffectWriter");
    }
    void TearDown() override
    {
        ReleasePostProcessingEffects();
        for (uint32_t i = 0; i < List.ElementNum(); i++) {
            List[i]->ColorCurve.ReleasePoints();
        }
        List.DeleteAllPointers();
        DeleteTree(L"EffectWriter");
    }
    SPostProcessingEffect* Add(const wchar_t* name, int32_t shader)
    {
        SPostProcessingEffect* e = List.AddNew();
        copywchar(name, POST_EFFECT_NAME_LENGTH, e->Name);
        e->ShaderIndex = shader;
        e->Texture1 = 0;
        e->Texture2 = 0;
        return e;
    }
    static CContainer<SPostProcessingEffect>& Table() { return GetPostEffectSystem()->Predefinitions; }
    CContainer<SPostProcessingEffect> List{ 4, 4 };
};

}   // namespace

TEST_F(EffectTableWriter, TheFileIsWrittenByteForByteAndReadsBack)
{
    SPostProcessingEffect* e = Add(L"Flash", 1);
    e->Duration = 0.5f;
    e->Permanent = 2;                          // only 1 is permanent
    e->SubEffectId = 3;
    e->Param1 = 1.0f;
    e->Param2 = 2.0f;
    e->Param3 = 3.0f;
    e->Param4 = 4.0f;
    e->Param5 = 5.0f;
    e->Param6 = 6.0f;
    e->Texture1 = 2;                           // row 1 of the texture table
    e->ColorCurve.AddPoint(0.0f, qeFloat4(1.0f, 1.0f, 0.9f, 0.8f));
    e->ColorCurve.AddPoint(0.1f, qeFloat4(0.0f, 0.0f, 0.0f, 0.0f));
    e->ColorCurve.AddPoint(0.25f, qeFloat4(1.0f, 0.5f, 0.0f, 1.0f));
    Add(L"Plain", 0)->Permanent = 1;
    LogCapture log;
    ASSERT_TRUE(SavePostProcessingEffectsPredefinition(List, L"EffectWriter\\Effects.mvds"));
    EXPECT_EQ(log.Count("Error! QueryFieldString(Wrong Base Link)"), 3);   // the three textures of value 0
    const std::string expected = Utf16File(
        L"Postprocessing:\n{\n\tName:\tFlash\n\tShader:\tColorFade\n\tDuration:\t0.500000\n\tPermanent:\t0\n"
        L"\tSubEffectId:\t3\n\tParam1:\t1.000000\n\tParam2:\t2.000000\n\tParam3:\t3.000000\n\tParam4:\t4.000000\n"
        L"\tParam5:\t5.000000\n\tParam6:\t6.000000\n\tTexture1:\tVignetteMask\n\tTexture2:\tNONE\n\tColor:\n\t{\n"
        L"\t\t0\t0.000000\t1.000000\t1.000000\t0.900000\t0.800000\n"
        L"\t\t1\t0.100000\t0.000000\t0.000000\t0.000000\t0.000000\n"
        L"\t\t2\t0.250000\t1.000000\t0.500000\t0.000000\t1.000000\n\t}\n}\n"
        L"Postprocessing:\n{\n\tName:\tPlain\n\tShader:\tPlain\n\tDuration:\t0.000000\n\tPermanent:\t1\n"
        L"\tSubEffectId:\t0\n\tParam1:\t0.000000\n\tParam2:\t0.000000\n\tParam3:\t0.000000\n\tParam4:\t0.000000\n"
        L"\tParam5:\t0.000000\n\tParam6:\t0.000000\n\tTexture1:\tNONE\n\tTexture2:\tNONE\n\tColor:\n\t{\n\t}\n}\n");
    EXPECT_EQ(ReadFileBytes(L"EffectWriter\\Effects.mvds"), expected);

    ASSERT_TRUE(LoadPostProcessingEffectsPredefinition(L"EffectWriter\\Effects.mvds"));
    ASSERT_EQ(Table().ElementNum(), 2u);
    const SPostProcessingEffect* back = Table()[0];
    EXPECT_EQ(Narrow(back->Name), "Flash");
    EXPECT_EQ(back->ShaderIndex, 1);
    EXPECT_FLOAT_EQ(back->Duration, 0.5f);
    EXPECT_EQ(back->Permanent, 0);
    EXPECT_EQ(back->SubEffectId, 3);
    EXPECT_FLOAT_EQ(back->Param6, 6.0f);
    EXPECT_EQ(back->Texture1, 2);
    EXPECT_EQ(back->Texture2, 0);
    ASSERT_EQ(((SPostProcessingEffect*)back)->ColorCurve.GetPointNum(), 3);
    const SGraphPoint4* third = ((SPostProcessingEffect*)back)->ColorCurve.GetPointPtWithId(2);
    EXPECT_FLOAT_EQ(third->time, 0.25f);
    EXPECT_FLOAT_EQ(third->value.y, 0.5f);
    EXPECT_EQ(Table()[1]->Permanent, 1);
    EXPECT_EQ(Narrow(Table()[1]->Name), "Plain");
}

TEST_F(EffectTableWriter, AnEmptyListWritesNoRecord)
{
    ASSERT_TRUE(SavePostProcessingEffectsPredefinition(List, L"EffectWriter\\Empty.mvds"));
    const std::string bytes = ReadFileBytes(L"EffectWriter\\Empty.mvds");
    EXPECT_EQ(bytes.find("P"), std::string::npos);
    EXPECT_LE(bytes.size(), 2u);
    ASSERT_TRUE(LoadPostProcessingEffectsPredefinition(L"EffectWriter\\Empty.mvds"));
    EXPECT_EQ(Table().ElementNum(), 0u);
}

// Each value the reader takes as one word is written as one word: a name with blanks
// joined by underscores (logged), an empty name left out, a shader row that does not
// resolve as "NONE". The records after them read back unshifted.
TEST_F(EffectTableWriter, BlanksEmptyNamesAndBadRowsDoNotShiftTheRecordsAfterThem)
{
    Add(L"Big Flash", 1)->Duration = 1.0f;
    Add(L"", 2)->Duration = 2.0f;
    Add(L"Lost", 99)->Duration = 3.0f;
    Add(L"Last", 0)->Duration = 4.0f;
    LogCapture log;
    ASSERT_TRUE(SavePostProcessingEffectsPredefinition(List, L"EffectWriter\\Odd.mvds"));
    EXPECT_TRUE(log.Contains("Error! SavePostProcessingEffectsPredefinition name <Big Flash> holds blanks, written as <Big_Flash>"));
    ASSERT_TRUE(LoadPostProcessingEffectsPredefinition(L"EffectWriter\\Odd.mvds"));
    EXPECT_FALSE(log.Contains("Wrong Command"));
    ASSERT_EQ(Table().ElementNum(), 4u);
    const char* names[] = { "Big_Flash", "", "Lost", "Last" };
    const int32_t shaders[] = { 1, 2, 0, 0 };   // the bad row reads back as the default
    for (uint32_t i = 0; i < 4; i++) {
        EXPECT_EQ(Narrow(Table()[i]->Name), names[i]) << i;
        EXPECT_EQ(Table()[i]->ShaderIndex, shaders[i]) << i;
        EXPECT_FLOAT_EQ(Table()[i]->Duration, (float)(i + 1)) << i;
    }
    EXPECT_EQ(ReadFileBytes(L"EffectWriter\\Odd.mvds").find(std::string("W\0r\0o\0n\0g", 9)), std::string::npos);
}
