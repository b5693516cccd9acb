/*
 * Checks script variable stacks, the pointer that releases a script, the raw command record and
 * the search for a free script slot. The stack tests follow entries from sizing through setting
 * and freeing, watching both the returned index and the high-water mark. Error cases are checked
 * through the log, so an engine object must exist first. The record tests compare memory byte by
 * byte, and the slot test refills the global script pool for each case.
 */
#include "QE_ScriptSystem.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"

#include <cstring>
#include <vector>
#include "TestFiles.h"

#include <gtest/gtest.h>

namespace {

class ScriptStacks : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The engine object is global and is not removed after a test, so one that already exists
        // is kept and shared.
        if (!QEngine) {
            QEngine = new QE_EngineGlobalClass();
        }
    }

    // The log is read anew on each call. A match in the first line has index 0, hence the
    // comparison with >= 0.
    static bool Logged(const std::string& line) { return FindLine(ReadLogLines(), line) >= 0; }
};

}   // namespace

TEST_F(ScriptStacks, InitSizesTheBlock)
{
    struct Case {
        int32_t N, Capacity, Mark;
    };
    // A request for 0 entries still gives room for 2 with the mark at 0. Any other count is taken
    // exactly, even 1, and the mark starts at that count.
    const Case cases[] = { { 0, 2, 0 }, { 1, 1, 1 }, { 5, 5, 5 } };
    for (const Case& c : cases) {
        CScriptVariableStack<int32_t> integers;
        CScriptVariableStack<uint8_t> booleans;
        EXPECT_NE(nullptr, integers.Init(c.N));
        booleans.Init(c.N);
        EXPECT_EQ(c.Capacity, integers.Capacity) << c.N;
        EXPECT_EQ(c.Mark, integers.HighWater) << c.N;
        EXPECT_EQ(4, integers.GrowStep);
        EXPECT_EQ(c.Capacity, booleans.Capacity) << c.N;
        EXPECT_EQ(c.Mark, booleans.HighWater) << c.N;
    }
}

TEST_F(ScriptStacks, SetByNameSetsInPlaceAndAPrefixIsAnotherName)
{
    CScriptVariableStack<int32_t> stack;
    stack.Init(0);
    EXPECT_EQ(0, stack.SetVariableByName(L"Gold", 10));
    EXPECT_EQ(1, stack.SetVariableByName(L"GoldMine", 20));
    EXPECT_EQ(0, stack.SetVariableByName(L"Gold", 11));
    EXPECT_EQ(11, stack.Entries[0].Value);
    EXPECT_EQ(20, stack.Entries[1].Value);
    // The two entries from Init(0) are taken by now, so the block grows by GrowStep: 2 + 4 = 6.
    EXPECT_EQ(2, stack.SetVariableByName(L"Gol", 5));   // a prefix: a new variable, after growing
    EXPECT_EQ(6, stack.Capacity);
    EXPECT_EQ(3, stack.HighWater);
    EXPECT_STREQ(L"Gol", stack.Entries[2].Name);
}

TEST_F(ScriptStacks, LongNamesAreCutTo31Characters)
{
    CScriptVariableStack<int32_t> stack;
    stack.Init(0);
    // The name has 36 characters. The first 31 are kept: 26 letters and the digits 0 to 4.
    EXPECT_EQ(0, stack.SetVariableByName(L"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 1));
    EXPECT_STREQ(L"ABCDEFGHIJKLMNOPQRSTUVWXYZ01234", stack.Entries[0].Name);
}

TEST_F(ScriptStacks, FreedVariableIsFoundNoMore)
{
    CScriptVariableStack<int32_t> stack;
    stack.Init(0);
    stack.SetVariableByName(L"A", 1);
    stack.SetVariableByName(L"B", 2);
    ASSERT_EQ(2, stack.HighWater);
    stack.FreeVariable(0);
    EXPECT_EQ(0, stack.Entries[0].Used);
    EXPECT_STREQ(L"", stack.Entries[0].Name);
    EXPECT_EQ(0, stack.Entries[0].Value);
    EXPECT_EQ(2, stack.HighWater);        // only the top entry lowers the mark
    EXPECT_EQ(0, stack.SetVariableByName(L"C", 3));   // takes the freed slot as a new variable
    EXPECT_EQ(2, stack.Entries[1].Value);

    // Indices outside the block are ignored and leave the mark alone.
    stack.FreeVariable(-1);
    stack.FreeVariable(99);
    EXPECT_EQ(2, stack.HighWater);
}

TEST_F(ScriptStacks, FreeingTheTopEntryLowersTheMark)
{
    CScriptVariableStack<int32_t> stack;
    // Init(4) puts the mark at 4 before any variable is named, so entry 3 is the top one and entry
    // 1 is not.
    stack.Init(4);
    stack.FreeVariable(1);
    EXPECT_EQ(4, stack.HighWater);
    stack.FreeVariable(3);
    EXPECT_EQ(3, stack.HighWater);
}

TEST_F(ScriptStacks, SetByIndexChecksTheRangeAndFreeEntries)
{
    CScriptSystem script;
    wcscpy(script.ScriptPath, L"Data\\Scripts\\Calendar.sal");
    CScriptVariableStack<int32_t> stack;
    // The owner supplies the script path shown in the free-variable message. It is declared before
    // the stack and so outlives it.
    stack.Owner = &script;
    stack.Init(0);
    // The range is the capacity, not the mark: with 2 entries and the mark at 0, index 2 is
    // refused but index 1 is accepted.
    EXPECT_EQ(-1, stack.Set_variable(2, 7));
    EXPECT_TRUE(Logged("Error! Variable index outside stack range (Set_variable) (int)!"));
    EXPECT_EQ(-1, stack.Set_variable(-1, 7));
    // Writing to a free entry is reported, yet it still succeeds: the entry becomes used and the
    // mark rises to 2, past the untouched entry 0.
    EXPECT_EQ(1, stack.Set_variable(1, 7));
    EXPECT_TRUE(Logged("Error! Accessing free variable A! 1 <Data\\Scripts\\Calendar.sal>"));
    EXPECT_EQ(1, stack.Entries[1].Used);
    EXPECT_EQ(2, stack.HighWater);
}

TEST_F(ScriptStacks, ScriptPointerReleasesItsScript)
{
    {
        // The inner block ends the empty pointer's life at once, so its destructor also runs with
        // no script held.
        CScriptPointer empty;
        EXPECT_EQ(nullptr, empty.Script);
        EXPECT_FALSE(empty.Flag);
    }
    CScriptPointer pointer;
    pointer.Script = new CScriptSystem;
    wcscpy(pointer.Script->ScriptPath, L"Running.sal");
    // A script that is still running is reported but not kept: the pointer is cleared all the
    // same.
    pointer.Script->RunState = 1;
    pointer.ReleaseScriptAct();
    EXPECT_EQ(nullptr, pointer.Script);
    EXPECT_TRUE(Logged("Error! Release script still executing <Running.sal>"));
}

TEST(ScriptCommands, StartCleared)
{
    ScriptCommand command;
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&command);
    for (int i = 0; i < 156; i++) {
        ASSERT_EQ(0, bytes[i]) << i;
    }
    // The operand indices start at -1, not 0, so zeroing the whole record would not give the same
    // start state.
    for (int k = 0; k < SCRIPT_OPERANDS; k++) {
        EXPECT_EQ(ESVT_NONE, command.OperandType[k]);
        EXPECT_EQ(-1, command.OperandIndex[k]);
    }
    EXPECT_EQ(16, command.OperandCount);
}

namespace {

class ScriptCommandFile : public ::testing::Test {
protected:
    void SetUp() override { EnsureEngineRoot(); }

    // A command record filled with a recognisable pattern, to see what a read changed.
    static void Fill(ScriptCommand& command, uint8_t value) { memset(static_cast<void*>(&command), value, sizeof(command)); }
};

}   // namespace

TEST_F(ScriptCommandFile, ReadCopiesOneBlockOrNothing)
{
    ScratchFolder scratch(L"ScriptCommandRead");
    std::string twoBlocks;
    for (int i = 0; i < 2 * SCRIPT_COMMAND_FILE_BYTES; i++) {
        // The pattern repeats every 251 bytes, so the second block differs from the first unless
        // the block size is a multiple of 251.
        twoBlocks += (char)(i % 251);
    }
    struct Case {
        const wchar_t* Name;
        size_t         Bytes;        // of the two blocks written to the file
        int            Reads;        // ReadScriptCommand calls
        bool           LastAnswer;
        int            BlockOfLast;  // -1: the record keeps its pattern
    };
    // The second read of two.bin must continue where the first stopped. A file one byte short must
    // fail without a partial copy.
    const Case cases[] = {
        { L"one.bin", SCRIPT_COMMAND_FILE_BYTES, 1, true, 0 },
        { L"two.bin", 2 * SCRIPT_COMMAND_FILE_BYTES, 2, true, 1 },
        { L"short.bin", SCRIPT_COMMAND_FILE_BYTES - 1, 1, false, -1 },
        { L"empty.bin", 0, 1, false, -1 },
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteFileBytes(c.Name, twoBlocks.substr(0, c.Bytes)));
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(c.Name, L"rb"));
        ScriptCommand command;
        bool answer = false;
        for (int i = 0; i < c.Reads; i++) {
            // The record is refilled before each read, so bytes left by the first read cannot pass
            // for the result of the second.
            Fill(command, 0xEE);
            answer = command.ReadScriptCommand(&file);
        }
        file.CloseFile();
        EXPECT_EQ(c.LastAnswer, answer) << Narrow(c.Name);
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&command);
        // The loop covers the whole record, not just the file block: bytes past the block must
        // keep 0xEE even after a successful read.
        for (int i = 0; i < (int)sizeof(command); i++) {
            uint8_t expected = 0xEE;
            if (c.BlockOfLast >= 0 && i < SCRIPT_COMMAND_FILE_BYTES) {
                expected = (uint8_t)twoBlocks[c.BlockOfLast * SCRIPT_COMMAND_FILE_BYTES + i];
            }
            ASSERT_EQ(expected, bytes[i]) << Narrow(c.Name) << " byte " << i;
        }
    }
}

TEST_F(ScriptCommandFile, ClosedOrMissingFileLeavesTheCommand)
{
    // A file object that was never opened and a null pointer both give false, with every byte of
    // the record unchanged.
    QE_FileIO closed;
    ScriptCommand command;
    Fill(command, 0x5A);
    EXPECT_FALSE(command.ReadScriptCommand(&closed));
    EXPECT_FALSE(command.ReadScriptCommand(nullptr));
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&command);
    for (int i = 0; i < (int)sizeof(command); i++) {
        ASSERT_EQ(0x5A, bytes[i]) << i;
    }
}

TEST_F(ScriptCommandFile, FirstFreeScriptSlot)
{
    struct Case {
        std::vector<uint8_t> InUse;
        int32_t              Slot;
    };
    // The answer is the lowest index whose script is not created: { 1, 0, 1 } gives 1 and { 0, 0 }
    // gives 0. An empty or full pool gives -1.
    const Case cases[] = {
        { {}, -1 },
        { { 1, 0, 1 }, 1 },
        { { 0, 0 }, 0 },
        { { 1, 1, 1 }, -1 },
        { { 1, 1, 0 }, 2 },
    };
    CContainer<CScriptSystem>& pool = GetScriptPool();
    for (const Case& c : cases) {
        // The pool is global, so scripts from the case before would shift the indices.
        pool.DeleteAllPointers();
        for (uint8_t used : c.InUse) {
            CScriptSystem* script = new CScriptSystem();
            script->Created = used != 0;
            pool.Add(script);
        }
        EXPECT_EQ(c.Slot, FindFreeScriptSlot()) << c.InUse.size();
    }
    // Leaves no test scripts behind in the shared pool.
    pool.DeleteAllPointers();
}
