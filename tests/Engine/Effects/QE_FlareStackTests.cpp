// The flare stack: ids handed out and reused, the fallback record for a bad id, the patch
// atlas, the text block, the binary record (written and read back, parts appended), the
// assembly's per-frame placement, and damaged binary records.
#include "QE_FlareStack.h"
#include "QE_Assembly.h"
#include "QE_Ambient.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_TokenReader.h"
#include "LogCapture.h"
#include "MutationHarness.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// Checks the flare records through their life: creation, release and reuse by id, filling from a
// text block, storage as a binary record, and use by an assembly or an ambient. The tests share
// one global stack and hold flares by id or by the pointer GetFlare gives for it. Text reaches a
// flare through a real file and the token reader, and binary records go through real files too, so
// the fixture sets the engine root and makes its folders once for the suite. All flares are
// released after each test, which is what lets a test expect ids counted from 0. The last test
// feeds damaged records to the binary reader and bounds the parts it may produce.
class FlareStack : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The paths below are relative, so the root has to be settled before the first of them is
        // used. ReleaseBase then drops any table an earlier suite in the same process left behind.
        EnsureEngineRoot();
        ReleaseBase();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        InitFlareSystem();
        MakeFolders(L"FlareFixtures");
        MakeFolders(L"Mutations");
    }
    static void TearDownTestSuite()
    {
        ReleaseFlareSystem();
        ReleaseBase();
    }
    // Tests leave their flares behind and count on this. Without it the ids 0 to 4 and the counts
    // from FlaresInUse() would depend on which tests ran before.
    void TearDown() override { ReleaseAllFlares(); }
};

// Reads a flare block from text (the text starts at the block's "{").
bool ReadBlock(CFlare* flare, const std::wstring& text, bool ambient = false)
{
    // The same file is overwritten on every call, so a block has to be read before the next one is
    // written. EXPECT is used because gtest's fatal ASSERT macros need a function returning void,
    // and this one returns the reader's result.
    EXPECT_TRUE(WriteUtf16File(L"FlareFixtures\\Block.txt", text));
    QE_TokenReader reader;
    EXPECT_TRUE(reader.Open(L"FlareFixtures\\Block.txt"));
    return ReadFlareBlock(flare, reader, L"FlareFixtures\\Block.txt", ambient);
}

} // namespace

TEST_F(FlareStack, ReleasedIdsAreHandedOutAgain)
{
    int32_t ids[5];
    for (int32_t& id : ids) {
        id = CreateFlare();
    }
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(i, ids[i]);
        const CFlare* f = GetFlare(ids[i]);
        EXPECT_EQ(1, f->InUse);
        EXPECT_EQ(1, f->Shown);
        EXPECT_EQ(1, f->Sort);
        EXPECT_FLOAT_EQ(2000.0f, f->Size);
        EXPECT_FLOAT_EQ(0.66f, f->FocusY);
        EXPECT_FLOAT_EQ(1.0f, f->Intensity);
    }
    // The part gives the release something to clear: the record stays reachable by its id
    // afterwards, with InUse 0 and an empty part list.
    GetFlare(3)->FlarePart.AddNew();
    ReleaseFlare(3);
    EXPECT_EQ(0, GetFlare(3)->InUse);
    EXPECT_EQ(0u, GetFlare(3)->FlarePart.ElementNum());
    EXPECT_EQ(4, FlaresInUse());
    // A free slot is taken before the stack grows. Id 3 comes back while the stack still holds 5
    // records, and with no slot free the next flare is appended as id 5.
    EXPECT_EQ(3, CreateFlare());
    EXPECT_EQ(5u, GetFlareStack()->Flares.ElementNum());
    EXPECT_EQ(5, CreateFlare());
}

TEST_F(FlareStack, ABadIdGetsTheFallbackRecord)
{
    const int32_t id = CreateFlare();
    // One id below the range, the first one past its end, and one far beyond. The middle one
    // catches a bound test that is off by one.
    const int32_t bad[] = { -1, (int32_t)GetFlareStack()->Flares.ElementNum(), 100000 };
    for (int32_t b : bad) {
        SCOPED_TRACE(b);
        // A new capture for each id, so a message logged for an earlier one cannot satisfy the
        // check.
        LogCapture log;
        CFlare* f = GetFlare(b);
        EXPECT_EQ(&FlareStackFallback, f);
        EXPECT_TRUE(log.Contains("Error! in GetFlare(), FlareID wrong!"));
        f->Size = 5.0f;                          // harmless
    }
    // The write of 5 went to the shared fallback, so the real record still has its default size.
    EXPECT_FLOAT_EQ(2000.0f, GetFlare(id)->Size);
    LogCapture log;
    // Releasing looks the id up the same way, hence the same message.
    ReleaseFlare(-1);
    EXPECT_TRUE(log.Contains("Error! in GetFlare(), FlareID wrong!"));
}

TEST_F(FlareStack, ABlockReadsItsPartsWithTheirAtlasRectangles)
{
    CFlare* f = GetFlare(CreateFlare());
    LogCapture log;
    // The numbers after "FlarePart:" are the atlas row, size, offset, absolute offset and four
    // colour components. The unknown "Stray:" is logged and passed over, and the block still
    // counts as read.
    EXPECT_TRUE(ReadBlock(f, L"{\n\tPosition:\t1 2 3\n\tSize:\t4\n\tFocusY:\t0.5\n"
                             L"\tFlarePart:\t5\t1.5 0.25 0.125 1 0.5 0.25 0.75\n\tStray:\n}\n"));
    EXPECT_TRUE(log.Contains("Error,LoadFlareFromText(QE_FileIO & file), command not recognised <Stray:>"));
    EXPECT_FLOAT_EQ(4.0f, f->Size);
    EXPECT_FLOAT_EQ(0.5f, f->FocusY);
    // A new flare has Sort 1; reading a block that is not an ambient's leaves it at 2.
    EXPECT_EQ(2, f->Sort);
    EXPECT_EQ(-1, f->Reserved40);
    EXPECT_EQ(0, f->FollowsAssembly);           // no "Direction:"
    // Outside an ambient, "Position:" fills the local position, from which the assembly later
    // places the flare.
    EXPECT_FLOAT_EQ(2.0f, f->LocalPosition.y);
    ASSERT_EQ(1u, f->FlarePart.ElementNum());
    const CFlarePart& p = *f->FlarePart[0];
    EXPECT_EQ(5, p.PatchTexture);
    EXPECT_FLOAT_EQ(1.5f, p.PatchSize);
    EXPECT_FLOAT_EQ(0.25f, p.PatchOffset);
    EXPECT_FLOAT_EQ(0.125f, p.PatchOffsetAbs);
    EXPECT_FLOAT_EQ(0.75f, p.PatchColor.w);
    // Row 5 of the flare table: 512, 256, 640, 384 in a 1024 x 2048 atlas.
    EXPECT_FLOAT_EQ(0.5f, p.PatchRect.x);
    // Each axis is divided by its own side of the atlas: 256 / 2048 = 0.125, 640 / 1024 = 0.625,
    // 384 / 2048 = 0.1875.
    EXPECT_FLOAT_EQ(0.125f, p.PatchRect.y);
    EXPECT_FLOAT_EQ(0.625f, p.PatchRect.z);
    EXPECT_FLOAT_EQ(0.1875f, p.PatchRect.w);

    // An ambient's block: its own size, "Sort:", no local direction.
    CFlare* a = GetFlare(CreateFlare());
    EXPECT_TRUE(ReadBlock(a, L"{\n\tSort:\t7\n\tDirection:\t0 1 0\n}\n", true));
    EXPECT_EQ(7, a->Sort);
    EXPECT_FLOAT_EQ(2000.0f, a->Size);
    EXPECT_EQ(1, a->FollowsAssembly);
    // With the ambient flag set, "Direction:" goes straight into the world direction and the local
    // one stays zero.
    EXPECT_EQ(0.0f, a->LocalDirection.y);
    EXPECT_EQ(1.0f, a->Direction.y);

    // A row outside the atlas is refused: it would read past it.
    CFlare* r = GetFlare(CreateFlare());
    LogCapture refused;
    // Reading goes on past the first refused row, since both rows are logged, but the block as a
    // whole returns false and no part is added.
    EXPECT_FALSE(ReadBlock(r, L"{\n\tFlarePart:\t64\t1 0 0 1 1 1 1\n\tFlarePart:\t-1\t1 0 0 1 1 1 1\n}\n"));
    EXPECT_TRUE(refused.Contains("row 64 is not in the flare atlas"));
    EXPECT_TRUE(refused.Contains("row -1 is not in the flare atlas"));
    EXPECT_EQ(0u, r->FlarePart.ElementNum());
}

TEST_F(FlareStack, ARecordWrittenAndReadBackKeepsItsPartsAndAppends)
{
    CFlare* f = GetFlare(CreateFlare());
    ASSERT_TRUE(ReadBlock(f, L"{\n\tPosition:\t1 2 3\n\tDirection:\t0 0 1\n"
                             L"\tFlarePart:\t5\t1.5 0.25 0.125 1 0.5 0.25 0.75\n\tFlarePart:\t2\t3 0 1 0 0 1 1\n}\n"));
    {
        QE_FileIO out;
        ASSERT_EQ(0, out.OpenFile(L"FlareFixtures\\Flare.bin", L"wb"));
        ASSERT_TRUE(SaveFlareToFileBin(f, &out));
        out.CloseFile();
    }
    // The flare f is still read after this call, so a record must keep its address when the stack
    // grows.
    CFlare* g = GetFlare(CreateFlare());
    g->FlarePart.AddNew()->PatchTexture = 9;     // kept: the parts read come after it
    QE_FileIO in;
    ASSERT_EQ(0, in.OpenFile(L"FlareFixtures\\Flare.bin", L"rb"));
    ASSERT_TRUE(LoadFlareFromFileBin(g, &in));
    in.CloseFile();
    // Only the stored head of the record is compared. The part list lies outside it and is checked
    // part by part, shifted by the one part g already had.
    EXPECT_EQ(0, memcmp((const void*)f, (const void*)g, FLARE_STORED_BYTES));
    ASSERT_EQ(3u, g->FlarePart.ElementNum());
    EXPECT_EQ(9, g->FlarePart[0]->PatchTexture);
    for (uint32_t i = 0; i < 2; i++) {
        EXPECT_EQ(0, memcmp((const void*)f->FlarePart[i], (const void*)g->FlarePart[i + 1], FLARE_PART_BYTES));
    }
    EXPECT_FALSE(LoadFlareFromFileBin(g, nullptr));
    QE_FileIO closed;
    EXPECT_FALSE(LoadFlareFromFileBin(g, &closed));
}

// The record's layout, byte by byte: version, the settings at their offsets, the part
// count, and per part its version and 48 bytes; 108 + 52 bytes per part.
TEST_F(FlareStack, TheRecordWriterLaysOutEveryFieldAtItsOffset)
{
    CFlare* f = GetFlare(CreateFlare());
    f->Shown = 1;
    f->Visible = 0;
    f->InUse = 1;
    f->FollowsAssembly = 1;
    f->Direction = qeFloat3(0.25f, 0.5f, 0.75f);
    // Reserved bytes are stored too: this one must turn up at settings offset 17, and the last
    // byte of Reserved56 at 63.
    f->Reserved16[1] = 0xAB;
    f->Position = qeFloat3(10.0f, 20.0f, 30.0f);
    f->Reserved32 = 77;
    f->Size = 3.5f;
    f->Reserved40 = -1;
    f->FocusY = 0.66f;
    f->Intensity = 1.0f;
    f->Sort = 2;
    f->Reserved56[7] = 0xCD;
    f->IndexA = 5;
    f->IndexB = 6;
    f->Distance = 200.0f;
    f->LocalDirection = qeFloat3(1.0f, 0.0f, 0.0f);
    f->LocalPosition = qeFloat3(-1.0f, -2.0f, -3.0f);
    // Copies the bytes out because an offset into a string promises no alignment. The value passed
    // in only names the type to read.
    const auto at = [](const std::string& b, size_t offset, auto value) {
        decltype(value) read;
        memcpy(&read, b.data() + offset, sizeof(read));
        return read;
    };
    struct Case {
        int parts;
        size_t bytes;
    };
    // The same flare grows from case to case: 108 bytes with no part, then 108 + 52 = 160, then
    // 160 + 52 = 212.
    for (const Case c : { Case{ 0, 108 }, Case{ 1, 160 }, Case{ 2, 212 } }) {
        while ((int)f->FlarePart.ElementNum() < c.parts) {
            CFlarePart* p = f->FlarePart.AddNew();
            // The count already includes the new part, so the first gets 7 + 1 = 8 and the second
            // 9, matching the 8 + i checked below.
            p->PatchTexture = 7 + (int32_t)f->FlarePart.ElementNum();
            p->PatchOffset = 1.5f;
            p->PatchOffsetAbs = -0.5f;
            p->PatchColor = qeFloat4(0.1f, 0.2f, 0.3f, 0.4f);
            p->PatchSize = 2.0f;
            p->PatchRect = qeFloat4(0.125f, 0.25f, 0.5f, 0.0625f);
        }
        const std::string b =
            FileBytesOf(L"FlareFixtures\\Layout.bin", [f](QE_FileIO* out) { return SaveFlareToFileBin(f, out); });
        ASSERT_EQ(c.bytes, b.size()) << c.parts << " parts";
        EXPECT_EQ(1, at(b, 0, int32_t()));
        // Cutting off the 4-byte version makes the offsets below count from the start of the
        // settings. LocalPosition.z, at 96, is therefore at byte 100 of the file.
        const std::string settings = b.substr(4, FLARE_STORED_BYTES);
        // The length is given because the second byte is zero and would otherwise end the string
        // there. The four bytes are Shown, Visible, InUse and FollowsAssembly.
        EXPECT_EQ(std::string("\x01\x00\x01\x01", 4), settings.substr(0, 4));
        EXPECT_EQ(0.5f, at(settings, 8, float()));
        EXPECT_EQ((char)0xAB, settings[17]);
        EXPECT_EQ(30.0f, at(settings, 28, float()));
        EXPECT_EQ(77, at(settings, 32, int32_t()));
        EXPECT_EQ(3.5f, at(settings, 36, float()));
        EXPECT_EQ(-1, at(settings, 40, int32_t()));
        EXPECT_EQ(0.66f, at(settings, 44, float()));
        EXPECT_EQ(1.0f, at(settings, 48, float()));
        EXPECT_EQ(2, at(settings, 52, int32_t()));
        EXPECT_EQ((char)0xCD, settings[63]);
        EXPECT_EQ(5, at(settings, 64, int32_t()));
        EXPECT_EQ(200.0f, at(settings, 72, float()));
        EXPECT_EQ(1.0f, at(settings, 76, float()));
        EXPECT_EQ(-3.0f, at(settings, 96, float()));
        // The count follows the settings: 4 bytes of version and 100 of settings put it at 104,
        // and the first part at 108.
        EXPECT_EQ(c.parts, at(b, 104, int32_t()));
        for (int i = 0; i < c.parts; i++) {
            // The second part starts at 108 + 52 = 160. Within a part the version takes 4 bytes,
            // so a field at offset 8 of the part is found at p + 12.
            const size_t p = 108 + 52 * (size_t)i;
            EXPECT_EQ(1, at(b, p, int32_t()));
            EXPECT_EQ(8 + i, at(b, p + 4, int32_t()));
            EXPECT_EQ(-0.5f, at(b, p + 12, float()));
            EXPECT_EQ(0.4f, at(b, p + 28, float()));
            EXPECT_EQ(2.0f, at(b, p + 32, float()));
            EXPECT_EQ(0.0625f, at(b, p + 48, float()));
        }
        // The engine's reader gives back every byte.
        CFlare* g = GetFlare(CreateFlare());
        ASSERT_TRUE(ReadBlockFile(L"FlareFixtures\\Layout.bin", b, [g](QE_FileIO* in) { return LoadFlareFromFileBin(g, in); }));
        EXPECT_EQ(0, memcmp((const void*)f, (const void*)g, FLARE_STORED_BYTES));
        ASSERT_EQ((uint32_t)c.parts, g->FlarePart.ElementNum());
        for (int i = 0; i < c.parts; i++) {
            EXPECT_EQ(0, memcmp((const void*)f->FlarePart[(uint32_t)i], (const void*)g->FlarePart[(uint32_t)i], FLARE_PART_BYTES));
        }
    }
}

// A write that fails ends the record with false at once: nothing is written behind the
// failed field, so no later field lands at a wrong offset. No file gives false.
TEST_F(FlareStack, AFailedWriteEndsTheRecordWithFalse)
{
    CFlare* f = GetFlare(CreateFlare());
    f->FlarePart.AddNew()->PatchTexture = 3;
    f->FlarePart.AddNew()->PatchTexture = 4;
    // The full record is 212 bytes. The limits stop it at the very start, inside the settings,
    // inside the first part (108 to 159), and one byte short of the end.
    for (const int64_t limit : { (int64_t)0, (int64_t)50, (int64_t)120, (int64_t)211 }) {
        QE_FileIO out;
        ASSERT_EQ(0, out.OpenFile(L"FlareFixtures\\Cut.bin", L"wb"));
        FileWriteFaultAfterBytes = limit;
        const bool written = SaveFlareToFileBin(f, &out);
        // The limit is global, so it is switched off before the whole record is written for
        // comparison; otherwise that write would be cut as well.
        FileWriteFaultAfterBytes = -1;
        const int64_t end = out.Tell();
        out.CloseFile();
        EXPECT_FALSE(written) << "limit " << limit;
        EXPECT_LE(end, limit) << "limit " << limit;
        // What was written before the failure is whole fields only: a prefix of the record.
        const std::string whole =
            FileBytesOf(L"FlareFixtures\\Whole.bin", [f](QE_FileIO* o) { return SaveFlareToFileBin(f, o); });
        const std::string cut = ReadFileBytes(L"FlareFixtures\\Cut.bin");
        // At limit 0 the cut file is empty and matches the empty prefix.
        EXPECT_EQ(whole.substr(0, cut.size()), cut) << "limit " << limit;
    }
    QE_FileIO closed;
    EXPECT_FALSE(SaveFlareToFileBin(f, &closed));
    EXPECT_FALSE(SaveFlareToFileBin(f, nullptr));
    EXPECT_FALSE(SaveFlarePartToFileBin(f->FlarePart[0], &closed));
    EXPECT_FALSE(SaveFlareToFileBin(nullptr, &closed));
}

TEST_F(FlareStack, TheAssemblyPlacesOnlyTheFlaresThatFollowIt)
{
    std::unique_ptr<QE_Assembly> a(new QE_Assembly());
    const int32_t fixed = CreateFlare();
    const int32_t follows = CreateFlare();
    a->Flares.AddValue(fixed);
    a->Flares.AddValue(follows);
    ASSERT_TRUE(ReadBlock(GetFlare(fixed), L"{\n\tPosition:\t1 2 3\n}\n"));
    ASSERT_TRUE(ReadBlock(GetFlare(follows), L"{\n\tPosition:\t1 2 3\n\tDirection:\t0 0 1\n}\n"));
    // The block filled only the local position. This sets the world position by hand, so the check
    // after the update can show that the assembly left it alone.
    GetFlare(fixed)->Position = qeFloat3(1, 2, 3);
    MatrixTranslationFromVector(a->WorldMatrix, qeFloat3(10.0f, 0.0f, 0.0f));
    MakeIdentityMatrix(a->RotationMatrix);
    // The test sets InView itself and expects the update to carry that value into the flare's
    // Visible.
    a->AutoFrustumTest = 0;
    a->InView = 1;
    a->Shown = 1;
    QE_Assembly::UpdateAssemblyElement(a.get(), 0.0f);
    EXPECT_FLOAT_EQ(1.0f, GetFlare(fixed)->Position.x);   // as read
    // Local x of 1 moved by the assembly's translation of 10.
    EXPECT_FLOAT_EQ(11.0f, GetFlare(follows)->Position.x);
    EXPECT_EQ(1, GetFlare(follows)->Visible);
    a->ShowAssembly(false, 2);
    // Shown has changed without an update in between, whereas Visible is checked after the next
    // one.
    EXPECT_EQ(0, GetFlare(follows)->Shown);
    a->InView = 0;
    QE_Assembly::UpdateAssemblyElement(a.get(), 0.0f);
    EXPECT_EQ(0, GetFlare(follows)->Visible);
    a->ReleaseAssemblyElements();
    EXPECT_EQ(0, GetFlare(follows)->InUse);
    a->Release();
}

// An ambient's "Flare:" blocks take flares of the stack; reading the file again or
// releasing the ambient gives them back.
TEST_F(FlareStack, AnAmbientsFlaresComeFromTheStackAndGoBack)
{
    ASSERT_TRUE(WriteDataFile(L"FlareFixtures\\Flared.amb",
                              std::string("Flare:\n{\n\tSort:\t3\n\tPosition:\t0 100 0\n"
                                          "\tFlarePart:\t1\t2 0 0 1 1 1 1\n}\nLightSort:\t2\n")));
    auto ambient = std::make_unique<qeAmbient>();
    ASSERT_TRUE(LoadAmbientFromFile(ambient.get(), L"FlareFixtures\\Flared.amb"));
    ASSERT_EQ(1u, ambient->Flares.ElementNum());
    const int32_t id = *ambient->Flares[0];
    EXPECT_EQ(3, GetFlare(id)->Sort);
    EXPECT_FLOAT_EQ(2000.0f, GetFlare(id)->Size);
    EXPECT_EQ(1u, GetFlare(id)->FlarePart.ElementNum());
    // The second load must release the first load's flare before it takes one. Otherwise the id
    // would differ and two flares would be in use.
    ASSERT_TRUE(LoadAmbientFromFile(ambient.get(), L"FlareFixtures\\Flared.amb"));
    ASSERT_EQ(1u, ambient->Flares.ElementNum());
    EXPECT_EQ(id, *ambient->Flares[0]);          // the first one was given back and reused
    EXPECT_EQ(1, FlaresInUse());
    ReleaseAmbientFlares(ambient.get());
    EXPECT_EQ(0, FlaresInUse());
    EXPECT_EQ(0u, ambient->Flares.ElementNum());
}

namespace {

template <typename T>
void Put(std::string& bytes, const T& value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

// The seed is what the editor's record writer makes of a flare with two parts.
std::string FlareSeed()
{
    // This flare is separate from the one the damaged records are read into, and the fixture's
    // TearDown releases it. With two parts the seed is 212 bytes long.
    CFlare* f = GetFlare(CreateFlare());
    if (!ReadBlock(f, L"{\n\tPosition:\t1 2 3\n\tDirection:\t0 0 1\n"
                      L"\tFlarePart:\t4\t1.5 0.25 0.125 1 0.5 0.25 0.75\n\tFlarePart:\t5\t3 0 1 0 0 1 1\n}\n")) {
        return "";
    }
    return FileBytesOf(L"Mutations\\FlareSeed.bin", [f](QE_FileIO* out) { return SaveFlareToFileBin(f, out); });
}

// The flare the damaged records are read into, or -1 for none. It is kept outside the test because
// the callbacks capture nothing and have to share it.
int32_t TargetId = -1;

bool ReadFlareBytes(const std::string& bytes)
{
    if (!WriteDataFile(L"Mutations\\Flare.bin", bytes)) {
        return false;
    }
    QE_FileIO file;
    if (file.OpenFile(L"Mutations\\Flare.bin", L"rb") != 0) {
        return false;
    }
    const bool read = LoadFlareFromFileBin(GetFlare(TargetId), &file);
    file.CloseFile();
    return read;
}

} // namespace

TEST_F(FlareStack, DamagedBinaryFlares)
{
    RunMutationReader({ "flare (binary)", FlareSeed,
                        [] {
                            // Releasing the previous target first lets CreateFlare hand the same
                            // slot out again, so a long run does not grow the stack, and the new
                            // target starts with no parts.
                            if (TargetId >= 0) {
                                ReleaseFlare(TargetId);
                            }
                            TargetId = CreateFlare();
                        },
                        ReadFlareBytes,
                        [] { return std::to_string(GetFlare(TargetId)->FlarePart.ElementNum()); },
                        nullptr,
                        [](const std::string& bytes) {
                            const size_t parts = GetFlare(TargetId)->FlarePart.ElementNum();
                            // Every part read must be backed by bytes in the file: version,
                            // settings and count take 108, and each part 52. A 212-byte record can
                            // hold two parts; three would need 264, so a damaged part count that
                            // yields more is caught here.
                            if (parts * (4 + FLARE_PART_BYTES) + 4 + FLARE_STORED_BYTES + 4 > bytes.size()) {
                                return ::testing::AssertionFailure() << parts << " parts from " << bytes.size() << " bytes";
                            }
                            return ::testing::AssertionSuccess();
                        },
                        [] { TargetId = -1; } });
}
