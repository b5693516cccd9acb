// Universal fields: the level block with its model list and data file, the block written
// back, the data file's edge cases and damage, generation and its thinning, the game's
// and the editor's per-frame steps (timers, splits, moved objects, render lists), and the
// sample map's boulder field through the level reader and writer.
#include "Morvane_UniversalField.h"
#include "Morvane_World.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "QE_TokenReader.h"
#include "QE_ViewDistances.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Sixteen bytes in a fixed order: centre, then radius. Put copies the struct raw, so the member
// order is the byte layout in the data file. It serves for the exclusion spheres as well as for
// the sectors.
struct Sphere {
    float X, Y, Z, R;
};

// Appends the value's memory as it stands, so the static type of the argument decides how many
// bytes go out. That is why the callers cast counts to int32_t: a plain size() would write eight
// bytes in a 64-bit build. Use it with trivially copyable types without padding.
template <typename T>
void Put(std::string& bytes, const T& value)
{
    bytes.append((const char*)&value, sizeof(T));
}

// A data file as the editor writes it; tags may be replaced to damage it.
std::string FieldFile(const std::vector<Sphere>& spheres, const std::vector<Sphere>& sectors,
                      const std::vector<FieldObjectRecord>& records, float radius, const char* firstTag = "mk01")
{
    // Six characters without a terminator, then four-byte counts and tags. The sphere count
    // therefore stands at offset 6, and none of the later counts is aligned to four bytes.
    std::string bytes = "bin100";
    Put(bytes, (int32_t)spheres.size());
    for (const Sphere& s : spheres) {
        Put(bytes, s);
    }
    // Takes exactly four characters, so a replacement tag has to be at least that long. Keeping
    // the length leaves the later offsets unmoved, and the tag alone is wrong.
    bytes.append(firstTag, 4);
    Put(bytes, (int32_t)sectors.size());
    for (const Sphere& s : sectors) {
        Put(bytes, s);
    }
    bytes += "mk02";
    Put(bytes, (int32_t)records.size());
    // A record takes 20 bytes: 2 for the sector, 1 each for group and sort, 4 for the scale and 12
    // for the position.
    for (const FieldObjectRecord& r : records) {
        Put(bytes, r);
    }
    bytes += "mk03";
    Put(bytes, radius);
    bytes += "mkef";
    return bytes;
}

// Sector, group and sort are indexes and go into the record unchecked, which lets the tests below
// build records that point at nothing.
FieldObjectRecord Rock(uint16_t sector, uint8_t group, uint8_t sort, float scale, float x, float y, float z)
{
    return FieldObjectRecord{ sector, group, sort, scale, qeFloat3(x, y, z) };
}

// A block with the odd parts on purpose: a nested FoundItems block that the reader has to get
// past, a Radius that the data file replaces, and a Chunk line with count 0 between two that have
// counts.
const char* const FullBlock =
    "FoliageField:\t\n{\t\n"
    "\tFileName:\tFields\\Rocks.ufd\n"
    "\tModel:\tBoulders\n"
    "\tFieldSort:\t2\n"
    "\tIconPosition:\t0.2500\t0.7500\n"
    "\tPosition:\t100.0000\t5.0000\t-20.0000\n"
    "\tRadius:\t12.0000\n"
    "\tStrenghtFactor:\t7.5000\n"
    "\tNamePosition:\t1\t2\t3\n"
    "\tName:\tRocks\n"
    "\tKeyName:\tFLD_Test\n"
    "\tEditorColor:\t0.5000\t0.2500\t1.0000\n"
    "\tFoundItems:\t\n\t{\t\n\t\tA:\t{\t1\t}\t\n\t}\t\n"
    "\tChunk:\t3\t1.50\t2.00\n"
    "\tChunk:\t0\t9.00\t9.00\n"
    "\tChunk:\t2\t0.25\t4.00\n"
    "}\t\n";

// The field code works from globals (view distances, eye position, engine settings, targets), so
// the fixture sets those before each test; otherwise a value left by one test would change the
// next.
class UniversalFields : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        // The base tables stay loaded from one test to the next, so they are read just once. The
        // blocks' model names, such as Boulders and Reeds, are looked up in them.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        MakeFolders(L"Fields");
        // The last class's distance is the start of a field's reach. A field without sectors gets
        // a near distance of 5000 + 1000 = 6000 from it.
        UniversalFieldViewDistance[VIEW_DISTANCE_CLASSES - 1] = 5000.0f;
        // The step length behind the numbers in the timer and movement tests: a timer of 0.01 runs
        // out within one step, and a velocity of 1000 carries an object 20 units.
        QEngine->FrameDelta = 0.02f;
        QEngine->EnvironmentQuality = 2;
        EyePositionGlobal = qeFloat3();
        // Without a frustum nothing is culled for being out of view, so the render list counts
        // depend on the objects and not on a camera.
        AssemblyFrame.CameraFrustum = nullptr;
        // These are plain pointers to objects that fields own. Those a former test left behind
        // would point at freed memory.
        FieldTargets.Targeted.ClearPointers();
        FieldTargets.Current[0] = FieldTargets.Current[1] = nullptr;
        // A fixed seed makes whatever draws from rand() repeat from run to run.
        srand(7);
    }

    // Reads a block through the level's token reader, as the level reader hands it over.
    static int32_t ReadBlock(CZQRUniversalField* field, const std::string& text, const wchar_t* path = L"Fields\\Block.lev")
    {
        // EXPECT and not ASSERT: GoogleTest's fatal checks return without a value and cannot stand
        // in a function that returns one.
        EXPECT_TRUE(WriteFileBytes(path, text));
        QE_TokenReader reader;
        EXPECT_TRUE(reader.Open(path, L"r"));
        // The loader starts after the keyword, so it has to be consumed here first. The short
        // circuit keeps Is from looking at a token that was never read.
        EXPECT_TRUE(reader.Next() && reader.Is(L"FoliageField:"));
        return LoadUniversalField(field, reader);
    }

    // Writes the block to a file of its own and gives back the raw bytes, line ends included. The
    // inner scope ends the writer before the file is read, so nothing is still held in it.
    static std::string SavedBlock(CZQRUniversalField* field, const wchar_t* path = L"Fields\\Saved.lev")
    {
        {
            QE_FileIO out;
            EXPECT_EQ(0, out.OpenFile(path, L"w"));
            SaveUniversalField(field, out);
            out.CloseFile();
        }
        return ReadFileBytes(path);
    }

    // A field with the given sectors and records read from a data file, and model slots
    // without files (the models' meshes play no part in these steps).
    static void MakeField(CZQRUniversalField* field, const std::vector<Sphere>& sectors,
                          const std::vector<FieldObjectRecord>& records, int models)
    {
        // A failed ASSERT leaves this helper but not the test that called it; the caller then goes
        // on with a half-made field.
        ASSERT_TRUE(WriteFileBytes(L"Fields\\Made.ufd", FieldFile({}, sectors, records, 50.0f)));
        wcscpy(field->DataFileName, L"Fields\\Made.ufd");
        ASSERT_TRUE(LoadUniversalFieldDataFromFileBin(field));
        // Models and render lists run in parallel: list m belongs to model m, and a record's Sort
        // is the index of its model. A record with a Sort of models or more cannot be placed.
        for (int m = 0; m < models; m++) {
            field->Models.Add(new FieldModel);
            field->RenderLists.Add(new FieldRenderList);
        }
    }

    // Adds up the lists of the detail levels of each model. The sum equals the number of listed
    // objects as long as an object stands in one list, so an object listed twice shows up as a
    // count too high.
    static size_t RenderListed(const CZQRUniversalField& field)
    {
        size_t n = 0;
        for (uint32_t r = 0; r < field.RenderLists.ElementNum(); r++) {
            for (const CContainer<CZQRUniversalFieldObject>& list : field.RenderLists[r]->Details) {
                n += list.ElementNum();
            }
        }
        return n;
    }

    // Counts what hangs in the sectors' groups. Loose objects, and placed ones whose sector or
    // group does not exist, are not in this number, which is how the tests tell them apart.
    static size_t Grouped(const CZQRUniversalField& field)
    {
        size_t n = 0;
        for (uint32_t s = 0; s < field.Sectors.ElementNum(); s++) {
            for (uint32_t g = 0; g < field.Sectors[s]->Groups.ElementNum(); g++) {
                n += field.Sectors[s]->Groups[g]->Objects.ElementNum();
            }
        }
        return n;
    }
};

TEST_F(UniversalFields, ALevelBlockIsReadWithItsModelListAndDataFile)
{
    // The sectors are given relative to the field. With the block's position of 100, 5, -20, the
    // first one, at x = 10, ends up at x = 110.
    ASSERT_TRUE(WriteFileBytes(L"Fields\\Rocks.ufd", FieldFile({ { 1, 2, 3, 4 } }, { { 10, 0, 0, 5 }, { 0, 0, -20, 8 } },
                                                              { Rock(0, 1, 2, 1.5f, 1, 0, 0) }, 33.0f)));
    CZQRUniversalField field;
    LogCapture log;
    // Zero means that no unknown keyword was met.
    EXPECT_EQ(0, ReadBlock(&field, FullBlock));
    EXPECT_EQ(std::wstring(L"Fields\\Rocks.ufd"), field.DataFileName);
    EXPECT_EQ(6, field.ModelRow);
    EXPECT_EQ(2, field.FieldSort);
    EXPECT_FLOAT_EQ(0.75f, field.IconPosition.y);
    EXPECT_FLOAT_EQ(-20.0f, field.Position.z);
    EXPECT_FLOAT_EQ(7.5f, field.StrenghtFactor);
    EXPECT_FLOAT_EQ(3.0f, field.NamePosition.z);
    EXPECT_EQ(std::wstring(L"FLD_Test"), field.GetKeyName());
    EXPECT_FLOAT_EQ(0.25f, field.EditorColor.y);
    // Slots are filled in the order of the lines, and a count of 0 still takes one up. The third
    // Chunk line is therefore found in slot 2, not in slot 1.
    EXPECT_EQ(3, field.GenerationSlots[0].Count);
    EXPECT_EQ(0, field.GenerationSlots[1].Count);
    EXPECT_FLOAT_EQ(4.0f, field.GenerationSlots[2].B);
    // The data file: its radius replaces the block's, its sectors stand around the field.
    EXPECT_FLOAT_EQ(33.0f, field.BoundingRadius);
    ASSERT_EQ(1u, field.ExclusionSpheres.ElementNum());
    ASSERT_EQ(2u, field.Sectors.ElementNum());
    EXPECT_FLOAT_EQ(110.0f, field.Sectors[0]->WorldCentre.x);
    EXPECT_EQ(5u, field.Sectors[1]->Groups.ElementNum());
    ASSERT_EQ(1, field.Records.Size);
    EXPECT_EQ(2, field.Records[0].Sort);
    // Reach: 5000 + (10 + 5) + (20 + 8), then the three margins.
    EXPECT_FLOAT_EQ(5043.0f + 1000.0f, field.NearDistance);
    // The sectors' extents are added up, not compared: the largest alone, 28, would give 5028. The
    // wide gap to the deactivation distance keeps a field that came on at 7543 active until 14543,
    // so a camera moving about near one border does not switch it on and off.
    EXPECT_FLOAT_EQ(5043.0f + 2500.0f, field.ActivateDistance);
    EXPECT_FLOAT_EQ(5043.0f + 9500.0f, field.DeactivateDistance);
    // The model list of the "Boulders" row: the field's three rock models, the last of group 1.
    ASSERT_EQ(3u, field.Models.ElementNum());
    // One list per model, the pairing the culling relies on.
    EXPECT_EQ(3u, field.RenderLists.ElementNum());
    EXPECT_EQ(std::wstring(L"Data\\Models\\Fields\\MossyBoulder.asb"), field.Models[1]->FileName);
    EXPECT_EQ(0, field.Models[1]->Group);
    EXPECT_EQ(1, field.Models[2]->Group);
    EXPECT_FALSE(log.Contains("Error!")) << log.Text();
}

TEST_F(UniversalFields, BlockEdgeCases)
{
    // One block body with what it has to leave in the field. Logged is null where no message is
    // looked for.
    struct Case {
        const char* What;
        std::string Body;
        int32_t     Result;
        int32_t     SpecialSort;
        float       SpecialFactor;
        float       Near;
        const char* Logged;
    };
    // Row 4 gets sort 1 and factor 0.2 only if the block names no sort itself; a given sort 2 or 3
    // stays. Sort 2 also lengthens the reach, from 6000 to 43000. An unknown keyword gives result
    // 1 although the rest of the block is still read, while an unknown model is logged and still
    // gives 0.
    const Case cases[] = {
        { "no data file", "\tModel:\tBoulders\n", 0, 0, 1.0f, 6000.0f, nullptr },
        { "row 4 gets sort 1", "\tModel:\tReeds\n", 0, 1, 0.2f, 6000.0f, nullptr },
        { "row 4 keeps sort 2", "\tModel:\tReeds\n\tSpecialFieldSort:\t2\n", 0, 2, 1.0f, 43000.0f, nullptr },
        { "row 4 keeps sort 3", "\tModel:\tReeds\n\tSpecialFieldSort:\t3\n\tSpecialFieldFactor:\t0.5\n", 0, 3, 0.5f, 6000.0f,
          nullptr },
        { "unknown keyword", "\tColour:\t1\n\tModel:\tBoulders\n", 1, 0, 1.0f, 6000.0f,
          "Error! LoadUniversalField wrong command <Colour:>" },
        { "unknown model", "\tModel:\tNothing\n", 0, 0, 1.0f, 6000.0f, "Error! LoadUniversalField BASE_Foliage <Nothing>" },
        { "sixth chunk line", "\tModel:\tBoulders\n"
          "\tChunk:\t1\t1\t1\n\tChunk:\t1\t1\t1\n\tChunk:\t1\t1\t1\n"
          "\tChunk:\t1\t1\t1\n\tChunk:\t1\t1\t1\n\tChunk:\t6\t1\t1\n", 0, 0, 1.0f, 6000.0f, "more than 5 Chunk: lines" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // A new field for each case, since keywords missing from a body leave the defaults
        // standing and those must not come from the case before.
        CZQRUniversalField field;
        LogCapture log;
        EXPECT_EQ(c.Result, ReadBlock(&field, "FoliageField:\t\n{\t\n" + c.Body + "}\t\n"));
        EXPECT_EQ(c.SpecialSort, field.SpecialFieldSort);
        EXPECT_FLOAT_EQ(c.SpecialFactor, field.SpecialFieldFactor);
        EXPECT_FLOAT_EQ(c.Near, field.NearDistance);
        // The margins are 1000 and 2500, so activation lies 1500 beyond the near distance whatever
        // the sort: 7500 as a rule and 44500 for sort 2.
        EXPECT_FLOAT_EQ(c.Near + 1500.0f, field.ActivateDistance);
        EXPECT_EQ(0u, field.Sectors.ElementNum());
        if (c.Logged) {
            EXPECT_TRUE(log.Contains(c.Logged)) << log.Text();
        }
        // The case is picked by its text, so a change to What has to be made here too. The sixth
        // line carries count 6 and the fifth count 1, which shows which of them is in the last
        // slot.
        if (std::string(c.What) == "sixth chunk line") {
            EXPECT_EQ(1, field.GenerationSlots[4].Count) << "a sixth line never overwrites the fifth";
        }
    }
}

TEST_F(UniversalFields, ASavedBlockReadsBackAndWritesTheSameText)
{
    // The block names this file, so it has to exist before the read. Its radius of 12 is the same
    // as the block's, so the saved Radius does not depend on which of the two won.
    ASSERT_TRUE(WriteFileBytes(L"Fields\\Rocks.ufd", FieldFile({}, {}, {}, 12.0f)));
    CZQRUniversalField first;
    ASSERT_EQ(0, ReadBlock(&first, FullBlock));
    const std::string text = SavedBlock(&first);
    // Of the counts 3, 0 and 2, the middle one is dropped. The parent is left out because none was
    // set, while NamePosition and FoundItems are accepted by the reader but not written back.
    EXPECT_EQ(2u, CountOccurrences(text, "Chunk:")) << "only slots with a count";
    EXPECT_EQ(0u, CountOccurrences(text, "ParentField:"));
    EXPECT_EQ(0u, CountOccurrences(text, "NamePosition:"));
    EXPECT_EQ(0u, CountOccurrences(text, "FoundItems:"));
    EXPECT_NE(std::string::npos, text.find("\tModel:\tBoulders\r\n"));
    EXPECT_NE(std::string::npos, text.find("\tChunk:\t2\t0.25\t4.00\r\n"));

    CZQRUniversalField second;
    ASSERT_EQ(0, ReadBlock(&second, text, L"Fields\\Again.lev"));
    // This overwrites the file that the block was just read from. The comparison still holds
    // because the first text is kept in memory.
    EXPECT_EQ(text, SavedBlock(&second, L"Fields\\Again.lev")) << "written back byte for byte";
    // The writer closes the gap: counts 3, 0, 2 come back as 3, 2, so what stood in slot 2 is now
    // in slot 1. Slot numbers do not survive a save.
    EXPECT_EQ(first.GenerationSlots[2].Count, second.GenerationSlots[1].Count) << "the empty slot is not written";

    // A field of row 4 comes back with sort 1; an unknown model and a parent keep their names.
    CZQRUniversalField reeds;
    // The block gives no sort, so the values looked for below are the ones the reader filled in
    // for row 4; saving makes them explicit.
    ReadBlock(&reeds, "FoliageField:\n{\n\tModel:\tReeds\n\tParentField:\tFLD_Top\n}\n");
    const std::string reedText = SavedBlock(&reeds);
    EXPECT_NE(std::string::npos, reedText.find("\tSpecialFieldSort:\t1\r\n"));
    EXPECT_NE(std::string::npos, reedText.find("\tSpecialFieldFactor:\t0.2000\r\n"));
    EXPECT_NE(std::string::npos, reedText.find("\tParentField:\tFLD_Top\r\n"));
    // The name is kept as text even though no row matches it, so saving a level does not lose a
    // model that the base table lacks.
    CZQRUniversalField unknown;
    ReadBlock(&unknown, "FoliageField:\n{\n\tModel:\tNothing\n}\n");
    EXPECT_NE(std::string::npos, SavedBlock(&unknown).find("\tModel:\tNothing\r\n"));
    EXPECT_EQ(0u, CountOccurrences(SavedBlock(&unknown), "Wrong"));
}

TEST_F(UniversalFields, DataFileEdgeCases)
{
    // This one field is carried through the whole test. What the two-sector file leaves in it is
    // what the damaged files further down must not change.
    CZQRUniversalField field;
    field.Position = qeFloat3(10.0f, 0.0f, 0.0f);
    wcscpy(field.DataFileName, L"Fields\\Edge.ufd");

    const std::string empty = FieldFile({}, {}, {}, 9.0f);
    // 6 bytes of header and eight fields of 4: three counts, the radius and the four tags, 6 + 32
    // = 38.
    EXPECT_EQ(38u, empty.size());
    ASSERT_TRUE(WriteFileBytes(field.DataFileName, empty));
    EXPECT_TRUE(LoadUniversalFieldDataFromFileBin(&field));
    EXPECT_FLOAT_EQ(9.0f, field.BoundingRadius);
    EXPECT_EQ(0u, field.Sectors.ElementNum());
    EXPECT_EQ(0, field.Records.Size);

    LogCapture log;
    const std::string twoUnits = FieldFile({}, { { 0, 0, 0, 1 }, { 5, 0, 0, 1 } }, { Rock(1, 4, 0, 2.0f, 5, 0, 0) }, 6.0f, "mkXX");
    ASSERT_TRUE(WriteFileBytes(field.DataFileName, twoUnits));
    EXPECT_TRUE(LoadUniversalFieldDataFromFileBin(&field)) << "a wrong tag is a checkpoint only";
    EXPECT_TRUE(log.Contains("Error! LoadUniversalFieldDataFromFileBin mk01 <Fields\\Edge.ufd>"));
    ASSERT_EQ(2u, field.Sectors.ElementNum());
    // Two spheres of radius 1, each 4/3 of pi in volume; the sum comes from the sectors' radii,
    // without regard to overlap.
    EXPECT_NEAR(2.0f * 4.18879f, field.TotalVolume, 1e-4f);
    field.Position = qeFloat3(-50.0f, 0.0f, 0.0f);
    // 10 + 5 from the read. Centres that followed the field would now be at -45, so code that
    // moves a field has to place its sectors again itself.
    EXPECT_FLOAT_EQ(15.0f, field.Sectors[1]->WorldCentre.x) << "the centres stand where the field stood at the read";

    // The editor's writer gives back a well-formed file byte for byte.
    const std::string good = FieldFile({ { 1, 2, 3, 4 } }, { { 0, 0, 0, 3 } }, { Rock(0, 2, 1, 1.25f, 1, 2, 3) }, 6.0f);
    CZQRUniversalField copy;
    wcscpy(copy.DataFileName, L"Fields\\Good.ufd");
    ASSERT_TRUE(WriteFileBytes(copy.DataFileName, good));
    ASSERT_TRUE(LoadUniversalFieldDataFromFileBin(&copy));
    // The name is changed between reading and writing because both use the field's own file name;
    // otherwise the source would be overwritten.
    wcscpy(copy.DataFileName, L"Fields\\Written.ufd");
    ASSERT_TRUE(SaveUniversalFieldDataToFileBin(&copy));
    EXPECT_EQ(good, ReadFileBytes(L"Fields\\Written.ufd"));

    // Damaged files are refused whole: the field keeps what it had.
    struct Damage {
        const char* What;
        size_t      At;                        // where a count is inflated, or npos to cut
        size_t      CutTo;
    };
    // 6 + 4 + 16 + 4 + 4 + 16 + 4 = 54, counted for a file with one sphere and one sector.
    // Changing the contents of the good file moves this offset and those in the table.
    const size_t records = 6 + 4 + 16 + 4 + 4 + 16 + 4;   // offset of the record count
    // The sector count stands at 6 + 4 + 16 + 4 = 30. The first cut, at 54 + 4 + 20 + 2 = 80,
    // falls in the middle of the mk03 tag; the second leaves 88 of 90 bytes and so half of the end
    // tag.
    const Damage damages[] = {
        { "spheres beyond the bytes", 6, 0 },
        { "sectors beyond the bytes", 6 + 4 + 16 + 4, 0 },
        { "records beyond the bytes", records, 0 },
        { "cut before the radius", std::string::npos, records + 4 + 20 + 2 },
        { "cut before mkef", std::string::npos, good.size() - 2 },
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.What);
        std::string bytes = good;
        if (d.At != std::string::npos) {
            // Positive, yet far beyond the file. Times 16 bytes it is exactly 2 to the 32nd, which
            // is 0 in 32 bits, so a size check done in 32-bit arithmetic would let it through.
            const int32_t huge = 0x10000000;
            // Copied bytewise because the counts are not aligned for an int32_t.
            memcpy(&bytes[d.At], &huge, 4);
        } else {
            bytes.resize(d.CutTo);
        }
        ASSERT_TRUE(WriteFileBytes(field.DataFileName, bytes));
        LogCapture damaged;
        EXPECT_FALSE(LoadUniversalFieldDataFromFileBin(&field));
        EXPECT_TRUE(damaged.Contains("Error! LoadUniversalFieldDataFromFileBin"));
        // Two sectors and no exclusion sphere are the state from the earlier read. The damaged
        // file has one of each, so taking over even a part of it would show here.
        EXPECT_EQ(2u, field.Sectors.ElementNum());
        EXPECT_EQ(1, field.Records.Size);
        EXPECT_EQ(0u, field.ExclusionSpheres.ElementNum());
        EXPECT_FLOAT_EQ(6.0f, field.BoundingRadius);
    }
    wcscpy(field.DataFileName, L"Fields\\Missing.ufd");
    LogCapture missing;
    EXPECT_FALSE(LoadUniversalFieldDataFromFileBin(&field));
    EXPECT_TRUE(missing.Contains("Error! LoadUniversalFieldDataFromFileBin File not exist <Fields\\Missing.ufd>"));
}

TEST_F(UniversalFields, GenerationThinsTheRecordsByEnvironmentQuality)
{
    // The kept shares are 1, 3/4 and 1/2 for quality 2, 1 and 0. With 40 records that makes 0, 10
    // and 20 draws.
    struct Case {
        int32_t Quality;
        int32_t MostHidden;                    // trunc((1 - kept) x n) draws, each hiding one record at most
    };
    const int32_t n = 40;
    const Case cases[] = { { 2, 0 }, { 1, 10 }, { 0, 20 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Quality);
        QEngine->EnvironmentQuality = c.Quality;
        std::vector<FieldObjectRecord> rocks;
        for (int32_t i = 0; i < n; i++) {
            // Groups 0 to 4 and both models get their turn, and no two records share a scale, so
            // an object's health can be traced to its own record.
            rocks.push_back(Rock(0, (uint8_t)(i % 5), (uint8_t)(i % 2), 1.0f + i, (float)i, 0, 0));
        }
        CZQRUniversalField field;
        // Set before the generation, which multiplies it into the health of the objects it makes.
        field.StrenghtFactor = 3.0f;
        MakeField(&field, { { 0, 0, 0, 50 } }, rocks, 2);
        GenerateUniversalFieldObjectAfterBinLoad(&field);
        int32_t hidden = 0;
        for (int32_t i = 0; i < n; i++) {
            // A hidden record stays in its place and is marked by a negative scale. The number of
            // records does not change, so indexes into them stay good.
            hidden += field.Records[i].Scale < 0.0f ? 1 : 0;
        }
        EXPECT_EQ((uint32_t)(n - hidden), field.PlacedObjects.ElementNum());
        EXPECT_EQ(field.PlacedObjects.ElementNum(), Grouped(field));
        // An upper limit, not an exact count: a draw may hit a record that is already hidden. Ten
        // draws with one repeat hide nine.
        EXPECT_LE(hidden, c.MostHidden);
        EXPECT_EQ(c.MostHidden > 0, hidden > 0);
        for (uint32_t i = 0; i < field.PlacedObjects.ElementNum(); i++) {
            const CZQRUniversalFieldObject* object = field.PlacedObjects[i];
            EXPECT_FLOAT_EQ(3.0f * object->ObjectScale, object->Health);
            // Ids count the objects made and not the records, so hidden records leave no gaps.
            EXPECT_EQ((int32_t)i, object->Id) << "ids in record order";
            EXPECT_EQ(&field, object->Owner);
            EXPECT_FLOAT_EQ(object->ObjectScale, object->Radius);
            EXPECT_EQ(object, field.FindAsteroid(object->Sector, object->Group, object->Id)) << "found in its cell by its id";
            // The id alone does not find an object: the search looks in the one cell named by
            // sector and group.
            EXPECT_EQ(nullptr, field.FindAsteroid(object->Sector, (object->Group + 1) % 5, object->Id)) << "no other cell holds it";
        }
    }
}

TEST_F(UniversalFields, GenerationRejectsRecordsItCannotPlace)
{
    CZQRUniversalField field;
    field.SetKeyName(L"FLD_Bad");
    // With two models, sorts 2 and 3 have none. Scales of 0 and -2 make no object. Sector 4 and
    // group 7 do not exist, but those two records still become objects, just without a cell: 7 - 2
    // - 2 = 3 placed, one of them grouped.
    MakeField(&field, { { 0, 0, 0, 10 } },
              { Rock(0, 0, 0, 1.0f, 0, 0, 0), Rock(0, 0, 2, 1.0f, 0, 0, 0), Rock(0, 0, 3, 1.0f, 0, 0, 0),
                Rock(0, 1, 1, 0.0f, 0, 0, 0), Rock(0, 1, 1, -2.0f, 0, 0, 0), Rock(4, 1, 1, 1.0f, 0, 0, 0),
                Rock(0, 7, 1, 1.0f, 0, 0, 0) },
              2);
    LogCapture log;
    GenerateUniversalFieldObjectAfterBinLoad(&field);
    CZQRUniversalField second;
    MakeField(&second, { { 0, 0, 0, 10 } }, { Rock(0, 0, 5, 1.0f, 0, 0, 0) }, 2);
    GenerateUniversalFieldObjectAfterBinLoad(&second);
    // As the message comes once per run, no test that runs earlier in the same process may
    // generate from a sort without a model, or the one message is gone before this log starts.
    EXPECT_EQ(1, log.Count("AST FIELD PROBLEM")) << "once per program run";
    EXPECT_TRUE(log.Contains("AST FIELD PROBLEM 1 (2/2)"));
    EXPECT_EQ(1, log.Count("Error! CZQRUniversalFieldSector = NULL <FLD_Bad>"));
    EXPECT_EQ(1, log.Count("Error! CZQRUniversalFieldGroup = NULL <FLD_Bad>"));
    EXPECT_EQ(3u, field.PlacedObjects.ElementNum()) << "the first record and the two without a place";
    EXPECT_EQ(1u, Grouped(field));
    EXPECT_EQ(0u, second.PlacedObjects.ElementNum());
}

TEST_F(UniversalFields, SpecialSortsTurnTheObjects)
{
    // Sort 1 turns objects about the vertical axis alone, sort 3 aims them at the field's centre,
    // and sort 0 turns them freely.
    for (int32_t sort : { 0, 1, 3 }) {
        SCOPED_TRACE(sort);
        CZQRUniversalField field;
        field.SpecialFieldSort = sort;
        std::vector<FieldObjectRecord> rocks;
        for (int i = 0; i < 12; i++) {
            // Points on a cylinder of radius 10 with heights from -6 to 5. None lies at the
            // centre, where the direction towards it would have no length to normalise by.
            rocks.push_back(Rock(0, 0, 0, 1.0f, 10.0f * std::cos(i * 0.5f), (float)(i - 6), 10.0f * std::sin(i * 0.5f)));
        }
        MakeField(&field, { { 0, 0, 0, 20 } }, rocks, 1);
        GenerateUniversalFieldObjectAfterBinLoad(&field);
        ASSERT_EQ(12u, field.PlacedObjects.ElementNum());
        for (uint32_t i = 0; i < 12; i++) {
            const CZQRUniversalFieldObject* object = field.PlacedObjects[i];
            const qeFloat3& a = object->Rotation;
            if (sort == 1) {
                EXPECT_EQ(0.0f, a.x);
                EXPECT_EQ(0.0f, a.z);
                EXPECT_TRUE(a.y >= 0.0f && a.y < 6.0f) << a.y;
            } else if (sort == 3) {
                // The aim is held in the base rotation matrix and the angles stay zero. Code that
                // reads the angles alone would take these objects for unturned.
                EXPECT_TRUE(a.IsZero());
                const qeFloat3 up = TransformNormalFloat3(qeFloat3(0, 1, 0), object->BaseRotation);
                // The local position counts from the field's centre, so its negative leads back
                // there. A dot product of 1 between unit vectors means the same direction.
                const qeFloat3 towards = NormalizeFloat3(object->LocalPosition.Negate());
                EXPECT_NEAR(1.0f, DotFloat3(up, towards), 1e-4f) << "its y axis points at the centre";
            } else {
                for (float v : { a.x, a.y, a.z }) {
                    EXPECT_TRUE(v >= 0.0f && v < 6.2831855f) << v;
                }
            }
            EXPECT_TRUE(std::fabs(object->AngularVelocity.y) <= 0.06f);
        }
    }
}

// The game culls its fields into the render lists as the asset editor does (the frame's
// field draw shows them); the launcher, which draws no world, does not.
TEST_F(UniversalFields, TheGameGeneratesAtActivationAndCullsIntoTheRenderLists)
{
    struct Case {
        int    Kind;
        size_t Listed;
    };
    const Case cases[] = { { APPLICATION_GAME, 2 }, { APPLICATION_EDITOR, 2 }, { APPLICATION_LAUNCHER, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        QEngine->ApplicationKind = c.Kind;
        CZQRUniversalField field;
        MakeField(&field, { { 0, 0, 0, 30 } }, { Rock(0, 0, 0, 2.0f, 1, 0, 0), Rock(0, 4, 0, 2.0f, -1, 0, 0) }, 1);
        // Switched off first, to show that the models stay pending until the field is enabled.
        field.Visible = 0;
        field.UpdateUniversalField();
        EXPECT_EQ(1, field.ModelsPending) << "a disabled field does nothing";
        SetUniversalFieldEnabled(&field, true);
        field.UpdateUniversalField();
        EXPECT_EQ(0, field.ModelsPending);
        EXPECT_EQ(1, field.ModelsLoaded);
        EXPECT_EQ(2u, field.PlacedObjects.ElementNum());
        EXPECT_FLOAT_EQ(20.0f, field.PlacedObjects[0]->BaseHealth) << "strength factor 10 x scale 2";
        EXPECT_EQ(0u, RenderListed(field)) << "the activation step makes the objects and stops";
        // More steps after the activation one: they cull, but must not generate a second time,
        // which the unchanged count of two objects below confirms.
        for (int frame = 0; frame < 3; frame++) {
            field.UpdateUniversalField();
        }
        EXPECT_EQ(c.Listed, RenderListed(field));
        EXPECT_EQ(2u, field.PlacedObjects.ElementNum());
    }
}

TEST_F(UniversalFields, TheEditorCullsMovesTimesAndSplits)
{
    QEngine->ApplicationKind = 0;
    CZQRUniversalField field;
    // Only the third rock, of scale 20, is large enough to break up; the fourth, of scale 4, is
    // there for the split that gives nothing.
    MakeField(&field, { { 0, 0, 0, 10 } },
              { Rock(0, 0, 0, 2.0f, 1, 0, 0), Rock(0, 1, 0, 2.0f, 2, 0, 0), Rock(0, 2, 0, 20.0f, 3, 0, 0),
                Rock(0, 3, 0, 4.0f, 4, 0, 0), Rock(0, 4, 0, 2.0f, 5, 0, 0) },
              1);
    field.UpdateUniversalField();              // activation: the objects are made
    ASSERT_EQ(5u, field.PlacedObjects.ElementNum());
    field.UpdateUniversalField();
    EXPECT_EQ(5u, RenderListed(field)) << "every object near and in view";
    EXPECT_EQ(1, field.BandCounts[0]);
    EXPECT_EQ(1, field.FarBandCount);

    // Placed objects stand in record order, which is how the roles are given out. Mind the
    // lifetimes: the timed object is gone after the next step and the big one after the step that
    // follows, so neither pointer may be used beyond that.
    CZQRUniversalFieldObject* timed = field.PlacedObjects[0];
    CZQRUniversalFieldObject* moving = field.PlacedObjects[1];
    CZQRUniversalFieldObject* big = field.PlacedObjects[2];
    CZQRUniversalFieldObject* small = field.PlacedObjects[3];
    FieldTargets.Targeted.Add(timed);
    FieldTargets.Current[0] = big;
    timed->TimerRunning = 1;
    timed->Timer = 0.01f;
    // 1000 x 0.02 takes it from x = 2 to x = 22, out of the sector of radius 10 in a single step.
    moving->Velocity = qeFloat3(1000.0f, 0.0f, 0.0f);
    moving->Moving = 1;
    // Health at zero is what sets off the split at the next step.
    big->Health = 0.0f;
    field.UpdateUniversalField();
    EXPECT_EQ(0u, FieldTargets.Targeted.ElementNum()) << "the expired object left the targets";
    EXPECT_EQ(nullptr, FieldTargets.Current[0]) << "a split clears the current object";
    // The moved object left its sector for the loose objects; the timed one is gone; the
    // big one split into 4 to 6 pieces and is spent.
    EXPECT_EQ(3u, field.PlacedObjects.ElementNum());
    // The big object is still in its cell here. It is marked as spent during this step and taken
    // out in the next one.
    EXPECT_EQ(3u, Grouped(field));
    // The object that left its sector comes first, then the pieces: 4 to 6 for a scale of 20.
    ASSERT_GE(field.LooseObjects.ElementNum(), 1u + 4u);
    EXPECT_LE(field.LooseObjects.ElementNum(), 1u + 6u);
    EXPECT_EQ(moving, field.LooseObjects[0]);
    // The floor marks an object that has already split, which keeps it from shedding pieces again
    // while it waits to be removed.
    EXPECT_LE(big->Health, FIELD_SPLIT_FLOOR);
    for (uint32_t i = 1; i < field.LooseObjects.ElementNum(); i++) {
        const CZQRUniversalFieldObject* piece = field.LooseObjects[i];
        EXPECT_TRUE(piece->ObjectScale >= 2.0f && piece->ObjectScale <= 60.0f);
        EXPECT_EQ(1, piece->Moving);
        EXPECT_FLOAT_EQ(piece->ObjectScale * field.StrenghtFactor, piece->Health);
    }
    const uint32_t loose = field.LooseObjects.ElementNum();
    field.UpdateUniversalField();
    EXPECT_EQ(2u, field.PlacedObjects.ElementNum()) << "the spent object leaves at the next step";
    EXPECT_EQ(loose, field.LooseObjects.ElementNum()) << "and sheds no more pieces";
    // The two left in the sector. The loose objects, at least five by now, are not in the render
    // lists.
    EXPECT_EQ(2u, RenderListed(field));

    // An object of scale 5 or less gives no pieces.
    small->Health = 0.0f;
    field.UpdateUniversalField();
    EXPECT_EQ(loose, field.LooseObjects.ElementNum());
}

TEST_F(UniversalFields, PieceCountsFollowTheScale)
{
    struct Case {
        float   Scale;
        int32_t Least, Most;
    };
    // The scales sit on and just past the limits: 5 still gives nothing and 5.5 does, 30 still
    // belongs to the middle range and 31 to the top one.
    const Case cases[] = { { 5.0f, 0, 0 }, { 5.5f, 2, 4 }, { 10.0f, 2, 4 }, { 30.0f, 4, 6 }, { 31.0f, 5, 8 } };
    for (const Case& c : cases) {
        // The count is drawn at random within its range, so one call would prove little; twenty
        // make a value outside the limits likely to show.
        for (int draw = 0; draw < 20; draw++) {
            const int32_t n = UniversalFieldPieceCount(c.Scale);
            EXPECT_TRUE(n >= c.Least && n <= c.Most) << c.Scale << ": " << n;
        }
    }
}

TEST_F(UniversalFields, TheSampleMapsBoulderFieldGoesThroughTheLevelFile)
{
    // The names are global and outlast a level, so they are emptied before a map is loaded.
    TerrainNames.Clear();
    CMorvane_World world;
    CMorvane_Level* level = world.CreateLevel();
    LogCapture log;
    level->LoadLevel(L"Data\\Maps\\Thornmere\\Map.lev", qeFloat3());
    EXPECT_FALSE(log.Contains("FoliageField not loaded corect")) << log.Text();
    EXPECT_FALSE(log.Contains("LoadUniversalField")) << log.Text();
    ASSERT_EQ(1u, level->UniversalFields.ElementNum());
    EXPECT_EQ(level->UniversalFields[0], world.GetUniversalFieldByKeyName(L"FLD_WesternRocks"));
    const CZQRUniversalField* field = level->UniversalFields[0];
    EXPECT_EQ(3u, field->Sectors.ElementNum());
    EXPECT_EQ(60, field->Records.Size);
    EXPECT_EQ(3u, field->Models.ElementNum());
    EXPECT_FLOAT_EQ(60.0f, field->BoundingRadius);

    level->SetLevelEnabled(true, false, true);
    EXPECT_EQ(1, field->IsVisible());
    level->SetLevelEnabled(false, false, true);
    EXPECT_EQ(0, field->IsVisible()) << "disabling the level disables its fields";
    level->SetLevelEnabled(true, false, true);
    EXPECT_EQ(1, field->IsVisible());

    // The two saves are compared with each other and not with the sample map, whose own formatting
    // need not match the writer's.
    ASSERT_EQ(0, SaveLevel(level, L"Fields\\Map.lev"));
    const std::string first = ReadFileBytes(L"Fields\\Map.lev");
    EXPECT_EQ(1u, CountOccurrences(first, "FoliageField:"));
    TerrainNames.Clear();                      // the terrain's names are the one level's
    CMorvane_Level* again = world.CreateLevel();
    again->LoadLevel(L"Fields\\Map.lev", qeFloat3());
    ASSERT_EQ(1u, again->UniversalFields.ElementNum());
    ASSERT_EQ(0, SaveLevel(again, L"Fields\\MapAgain.lev"));
    EXPECT_EQ(first, ReadFileBytes(L"Fields\\MapAgain.lev"));

    // A block with an unknown keyword is reported by the level and the field stays.
    ASSERT_TRUE(WriteFileBytes(L"Fields\\Odd.lev", "txt:\nKeyName:\tODD\nFoliageField:\n{\n\tOdd:\t1\n\tKeyName:\tFLD_Odd\n}\n"));
    // The third level of the same world. Its key name stands after the unknown keyword, so finding
    // it in the field shows that reading went on past the error.
    CMorvane_Level* odd = world.CreateLevel();
    LogCapture oddLog;
    odd->LoadLevel(L"Fields\\Odd.lev", qeFloat3());
    EXPECT_TRUE(oddLog.Contains("Error! LoadLevel<Fields\\Odd.lev> FoliageField not loaded corect."));
    ASSERT_EQ(1u, odd->UniversalFields.ElementNum());
    EXPECT_EQ(std::wstring(L"FLD_Odd"), odd->UniversalFields[0]->GetKeyName());
}

// The game's level update runs the fields too: activated, the boulder field makes its
// rocks once, and then culls them into its render lists.
TEST_F(UniversalFields, TheGamesLevelUpdateMakesTheBoulderFieldsRocks)
{
    TerrainNames.Clear();
    CMorvane_World world;
    CMorvane_Level* level = world.CreateLevel();
    level->LoadLevel(L"Data\\Maps\\Thornmere\\Map.lev", qeFloat3());
    ASSERT_EQ(1u, level->UniversalFields.ElementNum());
    CZQRUniversalField* field = level->UniversalFields[0];
    level->SetLevelEnabled(true, false, true);
    QEngine->ApplicationKind = 2;
    EXPECT_EQ(0u, field->PlacedObjects.ElementNum()) << "loading makes no rocks";
    // Puts the eye inside the activation distance; from too far away the updates would leave the
    // field inactive and without rocks.
    EyePositionGlobal = field->Position;
    // The first active step only makes the rocks, so more than one update is needed before they
    // reach the render lists.
    for (int frame = 0; frame < 4; frame++) {
        level->UpdateLevel();
    }
    const uint32_t made = field->PlacedObjects.ElementNum();
    EXPECT_GT(made, 0u) << "the game's level update made no rocks";
    EXPECT_LE(made, 60u);
    EXPECT_EQ(1, field->ModelsLoaded);
    level->UpdateLevel();
    EXPECT_EQ(made, field->PlacedObjects.ElementNum()) << "the rocks are made once";
    EXPECT_EQ(made, RenderListed(*field)) << "every rock near the camera is in a render list";
}

TEST_F(UniversalFields, ReleaseEmptiesTheSectorsAndTakesTheObjectsOutOfTheTargets)
{
    CZQRUniversalField field;
    MakeField(&field, { { 0, 0, 0, 10 } }, { Rock(0, 0, 0, 2.0f, 1, 0, 0), Rock(0, 1, 0, 2.0f, 2, 0, 0) }, 1);
    field.UpdateUniversalField();
    ASSERT_EQ(2u, field.PlacedObjects.ElementNum());
    // It lives on the stack and belongs to no field. The target list must therefore let go of it
    // before the test returns, which the last line sees to.
    CZQRUniversalFieldObject other;            // an object of another field stays targeted
    // The foreign object is put between the two of the field, so the release has to remove entries
    // on both sides of one that stays, with the list closing up as it goes.
    FieldTargets.Targeted.Add(field.PlacedObjects[0]);
    FieldTargets.Targeted.Add(&other);
    FieldTargets.Targeted.Add(field.PlacedObjects[1]);
    LogCapture log;
    ReleaseUniversalField(&field);
    EXPECT_FALSE(log.Contains("AsteroidList")) << "the groups were emptied first";
    ASSERT_EQ(1u, FieldTargets.Targeted.ElementNum());
    EXPECT_EQ(&other, FieldTargets.Targeted[0]);
    EXPECT_EQ(0u, field.Sectors.ElementNum());
    // Back to the state before activation, so a field that is enabled again would have to load its
    // models anew.
    EXPECT_EQ(0, field.ModelsLoaded);
    EXPECT_EQ(1u, field.RenderLists.ElementNum()) << "one fresh render list is left";
    FieldTargets.Targeted.ClearPointers();
}

}   // namespace
