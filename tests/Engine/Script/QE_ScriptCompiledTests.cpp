// Compiled scripts: a parsed script written in its compiled form reads back to the same
// records and stacks and runs to the same result; empty stacks, freed entries and cut or
// damaged files.
#include "QE_ScriptSystem.h"
#include "QE_EngineGlobal.h"
#include "TestFiles.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ScriptTestRun.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

const char* const Sample = "int sum = 0 ;\nint i = 0 ;\nfloat half = 0.5 ;\nstr word = Harvest ;\nfloat3 at = 1.0 2.0 3.0 ;\n"
                           "bool on = true ;\n"
                           "for i = 1 <= 6 step 1\n    math sum = sum + i ;\nendfor\n"
                           "if sum == 21\n    math half = half * 4.0 ;\nendif\n"
                           "globalVar int $CompiledRuns = sum ;\n";

class ScriptCompiled : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        DeleteFileW(L"TessaryLog.txt");
        StopAndReleaseAllScript();
        ClearGlobalScriptVariables();
    }
    void TearDown() override
    {
        StopAndReleaseAllScript();
        ClearGlobalScriptVariables();
    }
    static std::unique_ptr<CScriptSystem> Parse(const std::string& text, const wchar_t* path)
    {
        return ParseScriptText(path, text);
    }
    template <typename Stack>
    static void ExpectSameStack(const Stack& a, const Stack& b, size_t entrySize, const char* what)
    {
        ASSERT_EQ(a.HighWater, b.HighWater) << what;
        EXPECT_EQ(0, std::memcmp(a.Entries, b.Entries, entrySize * (size_t)a.HighWater)) << what;
    }
};

}   // namespace

// The compiled form of a script is its records (the first 236 bytes of each) and its
// stacks; read back, it runs to the text form's result.
TEST_F(ScriptCompiled, TextAndCompiledFormsGiveTheSameScript)
{
    std::unique_ptr<CScriptSystem> text = Parse(Sample, L"Sample.sal");
    ASSERT_TRUE(SaveCompiledScriptToFile(text.get(), L"SampleBin.sal"));
    const std::string bytes = ReadFileBytes(L"SampleBin.sal");
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(bytes.substr(0, 6), "bin011");

    auto compiled = std::make_unique<CScriptSystem>();
    ASSERT_EQ(compiled->LoadScriptFromFile(L"SampleBin.sal"), 0);
    ASSERT_EQ(compiled->Commands.ElementNum(), text->Commands.ElementNum());
    for (uint32_t i = 0; i < text->Commands.ElementNum(); i++) {
        EXPECT_EQ(0, std::memcmp(compiled->Commands[i], text->Commands[i], SCRIPT_COMMAND_FILE_BYTES)) << "record " << i;
    }
    ExpectSameStack(compiled->BoolStack, text->BoolStack, sizeof(CScriptVariable<uint8_t>), "bool");
    ExpectSameStack(compiled->IntStack, text->IntStack, sizeof(CScriptVariable<int32_t>), "int");
    ExpectSameStack(compiled->FloatStack, text->FloatStack, sizeof(CScriptVariable<float>), "float");
    ExpectSameStack(compiled->Float3Stack, text->Float3Stack, sizeof(CScriptVariable<qeFloat3>), "float3");
    ExpectSameStack(compiled->StringStack, text->StringStack, sizeof(CScriptStringVariable), "string");

    RunScriptSystem(text.get(), 0, false);
    const int32_t fromText = GetScriptRegistry().GlobalVars.Int.Entries[0].Value;
    ClearGlobalScriptVariables();
    RunScriptSystem(compiled.get(), 0, false);
    ScriptGlobalVars& g = GetScriptRegistry().GlobalVars;
    ASSERT_GE(g.Int.FindUsed(L"$CompiledRuns"), 0);
    EXPECT_EQ(g.Int.Entries[g.Int.FindUsed(L"$CompiledRuns")].Value, fromText);
    EXPECT_EQ(fromText, 21);
    EXPECT_FLOAT_EQ(compiled->FloatStack.Get_variable(compiled->FloatStack.FindUsed(L"half")), 2.0f);
}

// A script without statements writes five empty stacks; a freed entry in the middle keeps
// its place (used 0) and the indices after it; a text file that starts with "bin" is
// read as compiled and refused when it is not one.
TEST_F(ScriptCompiled, EmptyStacksFreedEntriesAndTheLettersBin)
{
    std::unique_ptr<CScriptSystem> empty = Parse("/* nothing */\n", L"Empty.sal");
    ASSERT_TRUE(SaveCompiledScriptToFile(empty.get(), L"EmptyBin.sal"));
    EXPECT_EQ(ReadFileBytes(L"EmptyBin.sal").size(), 8u + 5u * 4u);
    auto back = std::make_unique<CScriptSystem>();
    ASSERT_EQ(back->LoadScriptFromFile(L"EmptyBin.sal"), 0);
    EXPECT_EQ(back->IntStack.HighWater, 0);
    EXPECT_EQ(back->IntStack.Capacity, 2);
    EXPECT_EQ(back->StringStack.Capacity, 0);

    std::unique_ptr<CScriptSystem> holes = Parse("int a = 1 ;\nint b = 2 ;\nint c = 3 ;\n", L"Holes.sal");
    const int32_t b = holes->IntStack.FindUsed(L"b"), c = holes->IntStack.FindUsed(L"c");
    holes->IntStack.FreeVariable(b);
    ASSERT_TRUE(SaveCompiledScriptToFile(holes.get(), L"HolesBin.sal"));
    back = std::make_unique<CScriptSystem>();
    ASSERT_EQ(back->LoadScriptFromFile(L"HolesBin.sal"), 0);
    EXPECT_EQ(back->IntStack.Entries[b].Used, 0);
    EXPECT_EQ(back->IntStack.FindUsed(L"c"), c);

    ASSERT_TRUE(WriteFileBytes(L"Binder.sal", "binding words ;\n"));
    back = std::make_unique<CScriptSystem>();
    EXPECT_EQ(back->LoadScriptFromFile(L"Binder.sal"), 1);
    EXPECT_EQ(back->Commands.ElementNum(), 0u);
    EXPECT_GE(FindLine(ReadLogLines(), "Error! LoadScriptFromFile <Binder.sal> compiled script is cut or damaged"), 0);
}

// A compiled file cut anywhere, or with a count larger than its bytes, is refused whole.
TEST_F(ScriptCompiled, ACutFileIsRefusedWhole)
{
    std::unique_ptr<CScriptSystem> text = Parse(Sample, L"Sample.sal");
    ASSERT_TRUE(SaveCompiledScriptToFile(text.get(), L"SampleBin.sal"));
    const std::string bytes = ReadFileBytes(L"SampleBin.sal");
    const size_t cuts[] = { 7, 8 + 100, 8 + 236 * 3, bytes.size() - 1 };
    for (size_t cut : cuts) {
        ASSERT_TRUE(WriteFileBytes(L"Cut.sal", bytes.substr(0, cut)));
        auto s = std::make_unique<CScriptSystem>();
        EXPECT_EQ(s->LoadScriptFromFile(L"Cut.sal"), 1) << cut;
        EXPECT_EQ(s->Commands.ElementNum(), 0u) << cut;
        EXPECT_EQ(s->IntStack.HighWater, 0) << cut;
    }
    std::string big = bytes;
    big[6] = (char)0xFF;                               // 65535 records claimed
    big[7] = (char)0xFF;
    ASSERT_TRUE(WriteFileBytes(L"Cut.sal", big));
    auto s = std::make_unique<CScriptSystem>();
    EXPECT_EQ(s->LoadScriptFromFile(L"Cut.sal"), 1);
}

// The file ends with its string stack: bytes put in anywhere after the records (the counts
// still in place, so the stack entries behind them move) or added at the end refuse the
// file whole, with its line.
TEST_F(ScriptCompiled, BytesBeyondTheStringStackRefuseTheFile)
{
    std::unique_ptr<CScriptSystem> text = Parse(Sample, L"Sample.sal");
    ASSERT_TRUE(SaveCompiledScriptToFile(text.get(), L"SampleBin.sal"));
    const std::string bytes = ReadFileBytes(L"SampleBin.sal");
    const size_t strings = 578 * (size_t)text->StringStack.HighWater;
    ASSERT_GT(strings, 0u);
    struct Case {
        const char* What;
        std::string Bytes;
    };
    const Case cases[] = {
        { "one zero byte at the end", bytes + std::string(1, '\0') },
        { "a stack entry's worth at the end", bytes + bytes.substr(bytes.size() - 578) },
        { "text put into the string stack", bytes.substr(0, bytes.size() - strings + 70) + "Harvest" +
                                                 bytes.substr(bytes.size() - strings + 70) },
    };
    for (const Case& c : cases) {
        DeleteFileW(L"TessaryLog.txt");
        ASSERT_TRUE(WriteFileBytes(L"Longer.sal", c.Bytes));
        auto s = std::make_unique<CScriptSystem>();
        EXPECT_EQ(s->LoadScriptFromFile(L"Longer.sal"), 1) << c.What;
        EXPECT_EQ(s->Commands.ElementNum(), 0u) << c.What;
        EXPECT_EQ(s->StringStack.HighWater, 0) << c.What;
        EXPECT_GE(FindLine(ReadLogLines(), "Error! LoadScriptFromFile <Longer.sal> compiled script has " +
                                               std::to_string(c.Bytes.size() - bytes.size()) + " bytes after its string stack"),
                  0)
            << c.What;
    }
    auto s = std::make_unique<CScriptSystem>();
    EXPECT_EQ(s->LoadScriptFromFile(L"SampleBin.sal"), 0);
}

// Every operand of every record is checked against the stacks the file holds: an index past
// its stack, a typed operand without an index, a typeless slot whose string constant is
// past the string stack, a string operand without its entry (-1, which the parser never
// writes) or a type that names no stack refuses the file; a typeless slot without a
// constant (-1) is part of a sound file.
TEST_F(ScriptCompiled, OperandsOutsideTheirStacksRefuseTheFile)
{
    std::unique_ptr<CScriptSystem> text = Parse(Sample, L"Sample.sal");
    ASSERT_TRUE(SaveCompiledScriptToFile(text.get(), L"SampleBin.sal"));
    const std::string bytes = ReadFileBytes(L"SampleBin.sal");
    const int32_t ints = text->IntStack.HighWater, strings = text->StringStack.HighWater;
    ASSERT_EQ(text->Commands[0]->OperandType[0], ESVT_INT);   // "int sum = 0 ;"
    struct Case {
        int      Record;
        int      Slot;
        uint8_t  Type;
        int32_t  Index;
        bool     Loads;
        uint16_t Code = 0;                                   // the record's statement code, 0 as written
    };
    const Case cases[] = {
        { 0, 0, ESVT_INT, 50000000, false },
        { 0, 0, ESVT_INT, ints, false },
        { 0, 0, ESVT_INT, -1, false },
        { 0, 0, ESVT_INT, -7, false },
        { 2, 9, ESVT_FLOAT3, 3, false },
        { 0, 5, ESVT_NONE, 50000000, false },
        { 0, 5, ESVT_NONE, strings, false },
        { 0, 6, 9, 0, false },
        { 0, 7, ESVT_STR, strings, false },
        { 0, 7, ESVT_STR, -1, false },
        { 0, 5, ESVT_NONE, -1, true },
        { 0, 4, ESVT_STR, -1, false, 37 },                   // the explosion statement reads its text
        { 0, 0, ESVT_INT, ints - 1, true },
    };
    for (const Case& k : cases) {
        std::string patched = bytes;
        const size_t record = 8 + (size_t)k.Record * SCRIPT_COMMAND_FILE_BYTES;
        patched[record + 156 + k.Slot] = (char)k.Type;
        std::memcpy(&patched[record + 172 + 4 * k.Slot], &k.Index, 4);
        if (k.Code != 0) {
            std::memcpy(&patched[record], &k.Code, 2);
        }
        ASSERT_TRUE(WriteFileBytes(L"Patched.sal", patched));
        DeleteFileW(L"TessaryLog.txt");
        auto s = std::make_unique<CScriptSystem>();
        const int32_t result = s->LoadScriptFromFile(L"Patched.sal");
        if (k.Loads) {
            EXPECT_EQ(result, 0) << k.Record << " " << k.Slot << " " << k.Index;
            RunScriptSystem(s.get(), 0, true);
        } else {
            EXPECT_EQ(result, 1) << k.Record << " " << k.Slot << " " << k.Index;
            EXPECT_EQ(s->Commands.ElementNum(), 0u);
            EXPECT_EQ(s->IntStack.HighWater, 0);
            const std::string line = "Error! LoadScriptFromFile <Patched.sal> compiled record " + std::to_string(k.Record) + " operand " +
                                     std::to_string(k.Slot) + ": type " + std::to_string((int)k.Type) + " index " +
                                     std::to_string(k.Index) + " outside its stack";
            EXPECT_GE(FindLine(ReadLogLines(), line), 0) << line;
        }
    }
}

// A script holding a string declaration without its value or ";" (logged and kept by the
// parser) is compiled into a file the reader takes, and declares the same empty global.
TEST_F(ScriptCompiled, AStringDeclarationWithoutItsValueCompilesToALoadableFile)
{
    const char* const text = "globalVar str $Unvalued junk\nint after = 3 ;\n";
    std::unique_ptr<CScriptSystem> parsed = Parse(text, L"Unvalued.sal");
    ASSERT_TRUE(SaveCompiledScriptToFile(parsed.get(), L"UnvaluedBin.sal"));
    auto back = std::make_unique<CScriptSystem>();
    ASSERT_EQ(back->LoadScriptFromFile(L"UnvaluedBin.sal"), 0);
    EXPECT_EQ(back->Commands.ElementNum(), parsed->Commands.ElementNum());
    ClearGlobalScriptVariables();
    RunScriptSystem(back.get(), 0, false);
    ScriptGlobalVars& g = GetScriptRegistry().GlobalVars;
    const int32_t i = g.String.FindUsed(L"$Unvalued");
    ASSERT_GE(i, 0);
    EXPECT_EQ(0, g.String.Entries[i].Value[0]);
}

// A string operand whose entry is missing reads as empty text, never as null; an operand
// of another type reads as no string.
TEST_F(ScriptCompiled, AStringOperandWithoutItsEntryReadsAsEmptyText)
{
    std::unique_ptr<CScriptSystem> text = Parse(Sample, L"Sample.sal");
    ScriptCommand command;
    const int32_t indices[] = { -1, text->StringStack.Capacity, 1 << 30 };
    for (int32_t index : indices) {
        command.OperandType[3] = ESVT_STR;
        command.OperandIndex[3] = index;
        const wChar* read = text->ReadString(&command, 3);
        ASSERT_NE(nullptr, read) << index;
        EXPECT_EQ(0, read[0]) << index;
    }
    command.OperandType[3] = ESVT_INT;
    command.OperandIndex[3] = 0;
    EXPECT_EQ(nullptr, text->ReadString(&command, 3));
}

// A folder tree converted under an output root: every ".sal" (that extension exactly) is
// compiled to the path after "\GameRoot\" under the root, with or without the root's own
// separator; the sources stay text and the pool slots are freed again. Without an output
// root the scripts are compiled in place; a folder that cannot be listed gives -1.
TEST_F(ScriptCompiled, FolderTreesAreConvertedUnderTheOutputRootOrInPlace)
{
    const std::string counting = "int n = 0 ;\nint i = 0 ;\nfor i = 0 < 4 step 1\n    math n ++ ;\nendfor\nglobalVar int $Converted = n ;\n";
    MakeFolders(L"ConvertSrc\\GameRoot\\Data\\Scripts\\Sub");
    ASSERT_TRUE(WriteFileBytes(L"ConvertSrc\\GameRoot\\Data\\Scripts\\A.sal", counting));
    ASSERT_TRUE(WriteFileBytes(L"ConvertSrc\\GameRoot\\Data\\Scripts\\Sub\\B.sal", "int b = 2 ;\n"));
    ASSERT_TRUE(WriteFileBytes(L"ConvertSrc\\GameRoot\\Data\\Scripts\\Notes.SAL", "int c = 3 ;\n"));
    ASSERT_TRUE(WriteFileBytes(L"ConvertSrc\\GameRoot\\Data\\Scripts\\D.sal.txt", "int d = 4 ;\n"));
    const wchar_t* const roots[] = { L"ConvertOut/", L"ConvertOut2" };
    const wchar_t* const outputs[] = { L"ConvertOut\\Data\\Scripts\\", L"ConvertOut2\\Data\\Scripts\\" };
    for (int r = 0; r < 2; r++) {
        EXPECT_EQ(Convert_all_sal_files(L"ConvertSrc\\GameRoot\\Data", roots[r]), 0);
        const std::wstring out = outputs[r];
        EXPECT_EQ(ReadFileBytes(out + L"A.sal").substr(0, 6), "bin011");
        EXPECT_EQ(ReadFileBytes(out + L"Sub\\B.sal").substr(0, 6), "bin011");
        EXPECT_EQ(ReadFileBytes(out + L"Notes.SAL"), "");
        EXPECT_EQ(ReadFileBytes(out + L"D.sal.txt"), "");
        auto compiled = std::make_unique<CScriptSystem>();
        ASSERT_EQ(compiled->LoadScriptFromFile((out + L"A.sal").c_str()), 0);
        ClearGlobalScriptVariables();
        RunScriptSystem(compiled.get(), 0, false);
        ScriptGlobalVars& g = GetScriptRegistry().GlobalVars;
        ASSERT_GE(g.Int.FindUsed(L"$Converted"), 0);
        EXPECT_EQ(g.Int.Entries[g.Int.FindUsed(L"$Converted")].Value, 4);
    }
    EXPECT_EQ(ReadFileBytes(L"ConvertSrc\\GameRoot\\Data\\Scripts\\A.sal"), counting) << "the source stays text";
    for (uint32_t i = 0; i < GetScriptPool().ElementNum(); i++) {
        EXPECT_FALSE(GetScriptPool()[i]->Created) << "slot " << i;
    }

    MakeFolders(L"InPlace\\Deeper");
    ASSERT_TRUE(WriteFileBytes(L"InPlace\\Deeper\\E.sal", "int e = 5 ;\n"));
    EXPECT_EQ(Convert_all_sal_files(L"InPlace", nullptr), 0);
    EXPECT_EQ(ReadFileBytes(L"InPlace\\Deeper\\E.sal").substr(0, 6), "bin011");
    auto e = std::make_unique<CScriptSystem>();
    ASSERT_EQ(e->LoadScriptFromFile(L"InPlace\\Deeper\\E.sal"), 0);
    EXPECT_GE(e->IntStack.FindUsed(L"e"), 0);
    EXPECT_EQ(GetFileAttributesW(L"InPlace\\Deeper\\E.sal.tmp"), INVALID_FILE_ATTRIBUTES);

    // In place, a write that fails (its file beside the source cannot be made: a folder
    // holds the name) leaves the source text whole and says so.
    MakeFolders(L"InPlaceFail\\F.sal.tmp");
    ASSERT_TRUE(WriteFileBytes(L"InPlaceFail\\F.sal", "int f = 6 ;\n"));
    DeleteFileW(L"TessaryLog.txt");
    Convert_all_sal_files(L"InPlaceFail", nullptr);
    EXPECT_EQ(ReadFileBytes(L"InPlaceFail\\F.sal"), "int f = 6 ;\n");
    EXPECT_GE(FindLine(ReadLogLines(), "Error! Convert_all_sal_files <InPlaceFail\\F.sal> not written to <InPlaceFail\\F.sal>"), 0);

    DeleteFileW(L"TessaryLog.txt");
    EXPECT_EQ(Convert_all_sal_files(L"NoSuchFolder", L"ConvertOut"), -1);
    EXPECT_GE(FindLine(ReadLogLines(), "Error! Convert_all_sal_files folder <NoSuchFolder> cannot be listed"), 0);
}

// Where a compiled script goes under an output root: after "\GameRoot\"; without the
// marker, a relative path inside the tree as it stands, or a full path below the working
// folder by its part below it; a path elsewhere (another drive, "..") has no place under
// the root and is refused rather than glued onto it.
TEST_F(ScriptCompiled, TheDestinationUnderARootIsAlwaysInsideTheRoot)
{
    wchar_t working[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, working);
    const std::wstring below = std::wstring(working) + L"\\Data\\Scripts\\c.sal";
    struct Row {
        std::wstring Source;
        const wchar_t* Root;
        bool           Placed;
        std::wstring   Destination;
    };
    const Row rows[] = {
        { L"X:\\Work\\GameRoot\\Data\\Scripts\\a.sal", L"TempData\\", true, L"TempData\\Data\\Scripts\\a.sal" },
        { L"Data\\Scripts\\b.sal", L"TempData", true, L"TempData\\Data\\Scripts\\b.sal" },
        { below, L"TempData/", true, L"TempData/Data\\Scripts\\c.sal" },
        { L"X:\\Elsewhere\\Scripts\\d.sal", L"TempData\\", false, L"" },
        { L"..\\Outside\\e.sal", L"TempData\\", false, L"" },
        { L"Data\\Scripts\\f.sal", nullptr, true, L"Data\\Scripts\\f.sal" },
    };
    for (const Row& row : rows) {
        std::wstring destination;
        EXPECT_EQ(CompiledScriptDestination(row.Source, row.Root, destination), row.Placed) << Narrow(row.Source);
        if (row.Placed) {
            EXPECT_EQ(Narrow(destination), Narrow(row.Destination)) << Narrow(row.Source);
        }
    }
    EXPECT_GE(FindLine(ReadLogLines(), "Error! Convert_all_sal_files <X:\\Elsewhere\\Scripts\\d.sal> has no \\GameRoot\\ and lies "
                                       "outside the data tree: not written under <TempData\\>"),
              0);
}

// Compiled in its own place, a text script keeps its text beside it as "<name>.source",
// which runs as the compiled file does; a script compiled already is compiled again with
// no copy of its bytes. A tree without scripts writes nothing and answers 0.
TEST_F(ScriptCompiled, InPlaceTheTextIsKeptBesideTheCompiledScript)
{
    const std::string text = "int n = 0 ;\nint i = 0 ;\nfor i = 0 < 3 step 1\n    math n ++ ;\nendfor\nglobalVar int $Kept = n ;\n";
    DeleteTree(L"KeepText");
    DeleteTree(L"NoScripts");
    DeleteTree(L"NoScriptsOut");
    MakeFolders(L"KeepText\\Scripts");
    ASSERT_TRUE(WriteFileBytes(L"KeepText\\Scripts\\K.sal", text));
    EXPECT_EQ(Convert_all_sal_files(L"KeepText", nullptr), 0);
    EXPECT_EQ(ReadFileBytes(L"KeepText\\Scripts\\K.sal").substr(0, 6), "bin011");
    EXPECT_EQ(ReadFileBytes(L"KeepText\\Scripts\\K.sal.source"), text);
    const std::string compiled = ReadFileBytes(L"KeepText\\Scripts\\K.sal");
    EXPECT_EQ(Convert_all_sal_files(L"KeepText", nullptr), 0);
    EXPECT_EQ(ReadFileBytes(L"KeepText\\Scripts\\K.sal.source"), text) << "the kept text is not replaced by compiled bytes";
    EXPECT_EQ(ReadFileBytes(L"KeepText\\Scripts\\K.sal"), compiled);
    for (const wchar_t* path : { L"KeepText\\Scripts\\K.sal", L"KeepText\\Scripts\\K.sal.source" }) {
        auto script = std::make_unique<CScriptSystem>();
        ASSERT_EQ(script->LoadScriptFromFile(path), 0);
        ClearGlobalScriptVariables();
        RunScriptSystem(script.get(), 0, false);
        ScriptGlobalVars& g = GetScriptRegistry().GlobalVars;
        ASSERT_GE(g.Int.FindUsed(L"$Kept"), 0) << Narrow(path);
        EXPECT_EQ(g.Int.Entries[g.Int.FindUsed(L"$Kept")].Value, 3) << Narrow(path);
    }

    MakeFolders(L"NoScripts\\Deep");
    ASSERT_TRUE(WriteFileBytes(L"NoScripts\\Deep\\readme.txt", "nothing"));
    EXPECT_EQ(Convert_all_sal_files(L"NoScripts", L"NoScriptsOut"), 0);
    EXPECT_EQ(GetFileAttributesW(L"NoScriptsOut"), INVALID_FILE_ATTRIBUTES);
}

// A script that holds run-time array elements is written without them: the file is the
// compiled form of the rest, the "Error!" line names the path and the array, and the
// answer says the file is not the whole script.
TEST_F(ScriptCompiled, ArraysAreNamedAndTheWriteAnswersFalse)
{
    DeleteFileW(L"WithArray.bin");
    DeleteFileW(L"NoArray.bin");
    auto script = Parse("int a = 1 ;\n", L"WithArray.sal");
    ASSERT_TRUE(script);
    EXPECT_TRUE(SaveCompiledScriptToFile(script.get(), L"NoArray.bin"));
    script->IntArrays.AddNew();
    EXPECT_FALSE(SaveCompiledScriptToFile(script.get(), L"WithArray.bin"));
    EXPECT_EQ(ReadFileBytes(L"WithArray.bin"), ReadFileBytes(L"NoArray.bin"));
    EXPECT_GE(FindLine(ReadLogLines(), "Error! SaveCompiledScriptToFile <WithArray.bin> ArrayInt.ElementNum() > 0"), 0);
}

// The record count is 16 bits wide: a script of 65536 records is refused with its line and
// the file already under the path stays as it was; 65535 records are written whole.
TEST_F(ScriptCompiled, MoreRecordsThanTheCountHoldsAreRefusedKeepingTheFile)
{
    auto script = Parse("int a = 1 ;\n", L"Long.sal");
    ASSERT_TRUE(script);
    ASSERT_TRUE(WriteFileBytes(L"Long.bin", "kept"));
    while (script->Commands.ElementNum() < 65535) {
        script->Commands.AddNew();
    }
    ASSERT_TRUE(SaveCompiledScriptToFile(script.get(), L"Fits.bin"));
    const std::string fits = ReadFileBytes(L"Fits.bin");
    ASSERT_GE(fits.size(), 8u);
    EXPECT_EQ((unsigned char)fits[6] | ((unsigned char)fits[7] << 8), 65535);
    script->Commands.AddNew();
    DeleteFileW(L"TessaryLog.txt");
    EXPECT_FALSE(SaveCompiledScriptToFile(script.get(), L"Long.bin"));
    EXPECT_EQ(ReadFileBytes(L"Long.bin"), "kept");
    EXPECT_GE(FindLine(ReadLogLines(), "Error! SaveCompiledScriptToFile <Long.bin> more than 65535 commands (65536)"), 0);
    DeleteFileW(L"Fits.bin");
    DeleteFileW(L"Long.bin");
}

// The sample scripts of the data tree compiled as a folder: each compiled file runs in the
// interpreter to the same log lines as its text.
TEST_F(ScriptCompiled, TheSampleScriptsRunCompiledAsTheirTextDoes)
{
    DeleteTree(L"Samples");
    DeleteTree(L"SamplesOut");
    ASSERT_TRUE(CopyTree(L"Data\\Scripts", L"Samples\\GameRoot\\Data\\Scripts"));
    ASSERT_EQ(Convert_all_sal_files(L"Samples\\GameRoot\\Data", L"SamplesOut"), 0);
    std::vector<std::wstring> folders = { L"Data\\Scripts" };
    int compared = 0;
    while (!folders.empty()) {
        const std::wstring folder = folders.back();
        folders.pop_back();
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW((L"Samples\\GameRoot\\" + folder + L"\\*").c_str(), &found);
        ASSERT_NE(search, INVALID_HANDLE_VALUE);
        do {
            const std::wstring name = found.cFileName;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                if (name != L"." && name != L"..") {
                    folders.push_back(folder + L"\\" + name);
                }
                continue;
            }
            if (name.size() < 4 || name.substr(name.size() - 4) != L".sal") {
                continue;
            }
            const std::wstring text = L"Samples\\GameRoot\\" + folder + L"\\" + name;
            const std::wstring compiled = L"SamplesOut\\" + folder + L"\\" + name;
            ASSERT_EQ(ReadFileBytes(compiled).substr(0, 6), "bin011") << Narrow(compiled);
            const std::vector<std::string> fromText = ScriptRunLog(text);
            const std::vector<std::string> fromCompiled = ScriptRunLog(compiled);
            EXPECT_NE(fromText, std::vector<std::string>{ "not loaded" }) << Narrow(text);
            EXPECT_EQ(fromCompiled, fromText) << Narrow(name);
            compared++;
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    EXPECT_GT(compared, 0) << "the data tree holds sample scripts";
    StopAndReleaseAllScript();
}
