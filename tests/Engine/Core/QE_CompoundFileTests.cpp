// The compound-file structure check: a small file built here by hand, whole and broken
// in each way that can make a structured-storage reader loop or read past the end.
#include "QE_CompoundFile.h"
#include "QE_ModList.h"
#include "QE_EngineGlobal.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <objbase.h>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

const uint32_t SECTOR = 512;
const uint32_t END = 0xFFFFFFFE;
const uint32_t FREE = 0xFFFFFFFF;
const uint32_t FAT_MARK = 0xFFFFFFFD;
const uint32_t SMALL_SIZE = 100;               // stream "A", in the mini stream
const uint32_t LARGE_SIZE = 4600;              // stream "B", sectors 4 to 12

// Version 3, 512-byte sectors: 0 FAT, 1 directory, 2 mini FAT, 3 mini stream, 4..12 "B".
class CompoundImage {
public:
    std::vector<uint8_t> Bytes;

    CompoundImage() : Bytes(SECTOR * 14, 0)
    {
        const uint8_t signature[8] = { 0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1 };
        memcpy(Bytes.data(), signature, 8);
        Put16(24, 0x3E);
        Put16(26, 3);
        Put16(28, 0xFFFE);
        Put16(30, 9);
        Put16(32, 6);
        Put32(44, 1);                          // FAT sectors
        Put32(48, 1);                          // first directory sector
        Put32(56, 4096);                       // mini stream cut-off
        Put32(60, 2);                          // first mini FAT sector
        Put32(64, 1);                          // mini FAT sectors
        Put32(68, END);                        // no DIFAT sector
        for (uint32_t i = 0; i < 109; i++) {
            Put32(76 + 4 * i, i == 0 ? 0 : FREE);
        }
        for (uint32_t i = 0; i < SECTOR / 4; i++) {
            SetFat(i, FREE);
            SetMiniFat(i, FREE);
        }
        SetFat(0, FAT_MARK);
        SetFat(1, END);
        SetFat(2, END);
        SetFat(3, END);
        for (uint32_t s = 4; s < 12; s++) {
            SetFat(s, s + 1);
        }
        SetFat(12, END);
        SetMiniFat(0, 1);
        SetMiniFat(1, END);
        Entry(0, L"Root Entry", 5, 1, FREE, FREE, 1, 3, 2 * 64);
        Entry(1, L"A", 2, 1, FREE, 2, FREE, 0, SMALL_SIZE);
        Entry(2, L"B", 2, 0, FREE, FREE, FREE, 4, LARGE_SIZE);
        for (uint32_t i = 0; i < SMALL_SIZE; i++) {
            Bytes[SECTOR * 4 + i] = (uint8_t)('a' + i % 26);
        }
        for (uint32_t i = 0; i < LARGE_SIZE; i++) {
            Bytes[SECTOR * 5 + i] = (uint8_t)('0' + i % 10);
        }
    }

    void Put16(size_t offset, uint16_t value) { memcpy(Bytes.data() + offset, &value, 2); }
    void Put32(size_t offset, uint32_t value) { memcpy(Bytes.data() + offset, &value, 4); }
    void SetFat(uint32_t index, uint32_t value) { Put32(SECTOR * 1 + 4 * index, value); }
    void SetMiniFat(uint32_t index, uint32_t value) { Put32(SECTOR * 3 + 4 * index, value); }
    static size_t EntryOffset(uint32_t index) { return SECTOR * 2 + 128 * index; }

    void Entry(uint32_t index, const wchar_t* name, uint8_t type, uint8_t colour, uint32_t left, uint32_t right,
               uint32_t child, uint32_t start, uint32_t size)
    {
        const size_t at = EntryOffset(index);
        const size_t length = wcslen(name);
        memcpy(Bytes.data() + at, name, length * 2);
        Put16(at + 64, (uint16_t)((length + 1) * 2));
        Bytes[at + 66] = type;
        Bytes[at + 67] = colour;
        Put32(at + 68, left);
        Put32(at + 72, right);
        Put32(at + 76, child);
        Put32(at + 116, start);
        Put32(at + 120, size);
    }
};

bool WriteImage(const std::wstring& path, const CompoundImage& image)
{
    return WriteFileBytes(path, std::string(image.Bytes.begin(), image.Bytes.end()));
}

struct DamageCase {
    const char*                          Name;
    std::function<void(CompoundImage&)>  Damage;
    const char*                          Reason;   // what the error line says
};

class CompoundFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    }
    void TearDown() override { CoUninitialize(); }
};

}  // namespace

// The image built here is a real compound file: the system's reader opens it and finds
// both streams, and the check passes it.
TEST_F(CompoundFileTest, AWholeFileIsReadBySystemReaderAndPasses)
{
    ScratchFolder scratch(L"CompoundWhole");
    ASSERT_TRUE(WriteImage(L"whole.bin", CompoundImage()));
    EXPECT_TRUE(CheckCompoundFilePath(L"whole.bin"));

    IStorage* storage = nullptr;
    ASSERT_EQ(S_OK, StgOpenStorageEx(L"whole.bin", STGM_READ | STGM_SHARE_EXCLUSIVE, STGFMT_STORAGE, 0, nullptr,
                                     nullptr, IID_IStorage, reinterpret_cast<void**>(&storage)));
    for (const wchar_t* name : { L"A", L"B" }) {
        IStream* stream = nullptr;
        ASSERT_EQ(S_OK, storage->OpenStream(name, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream));
        STATSTG stat = {};
        stream->Stat(&stat, STATFLAG_NONAME);
        EXPECT_EQ(wcscmp(name, L"A") == 0 ? SMALL_SIZE : LARGE_SIZE, stat.cbSize.QuadPart);
        char first = 0;
        ULONG read = 0;
        stream->Read(&first, 1, &read);
        EXPECT_EQ(wcscmp(name, L"A") == 0 ? 'a' : '0', first);
        stream->Release();
    }
    storage->Release();
}

TEST_F(CompoundFileTest, ArchivesMadeBySystemWriterPass)
{
    ScratchFolder scratch(L"CompoundSystem");
    IStorage* storage = nullptr;
    ASSERT_EQ(S_OK, StgCreateDocfile(L"made.bin", STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, &storage));
    const std::string big(9000, 'x');
    for (int i = 0; i < 3; i++) {
        IStream* stream = nullptr;
        ASSERT_EQ(S_OK, storage->CreateStream((L"File" + std::to_wstring(i)).c_str(),
                                              STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, 0, &stream));
        ULONG written = 0;
        stream->Write(big.data(), i == 1 ? 300 : (ULONG)big.size(), &written);
        stream->Release();
    }
    storage->Commit(STGC_DEFAULT);
    storage->Release();
    EXPECT_TRUE(CheckCompoundFilePath(L"made.bin"));
}

TEST_F(CompoundFileTest, DamagedStructuresAreRefusedWithTheirReason)
{
    ScratchFolder scratch(L"CompoundDamaged");
    const DamageCase cases[] = {
        { "signature", [](CompoundImage& f) { f.Bytes[0] = 0; }, "no compound-file signature" },
        { "sector size", [](CompoundImage& f) { f.Put16(30, 10); }, "version 3 with sectors of 2^10 bytes" },
        { "FAT count", [](CompoundImage& f) { f.Put32(44, 0x7FFFFFFF); }, "FAT sectors claimed" },
        { "FAT sector past the end", [](CompoundImage& f) { f.Put32(76, 900); }, "FAT sector 900 of 13 lies past the end" },
        { "directory past the end", [](CompoundImage& f) { f.Put32(48, 500); }, "directory chain reaches sector 500, past the end" },
        { "directory chain loop", [](CompoundImage& f) { f.SetFat(1, 1); }, "directory chain comes back to sector 1" },
        { "stream chain loop", [](CompoundImage& f) { f.SetFat(12, 4); }, "stream chain comes back to sector 4" },
        { "chains share a sector", [](CompoundImage& f) { f.SetFat(3, 4); }, "chain comes back to sector 4" },
        { "mini FAT chain loop", [](CompoundImage& f) { f.SetFat(2, 2); }, "mini FAT chain comes back to sector 2" },
        { "mini chain loop", [](CompoundImage& f) { f.SetMiniFat(1, 0); }, "mini stream chain comes back to sector 0" },
        { "mini sector past the mini stream", [](CompoundImage& f) { f.SetMiniFat(1, 5); }, "mini stream chain reaches sector 5, past the end" },
        { "sibling loop", [](CompoundImage& f) { f.Put32(CompoundImage::EntryOffset(2) + 68, 1); }, "directory entry 1 is reached twice" },
        { "self link", [](CompoundImage& f) { f.Put32(CompoundImage::EntryOffset(1) + 72, 1); }, "directory entry 1 is reached twice" },
        { "link past the entries", [](CompoundImage& f) { f.Put32(CompoundImage::EntryOffset(0) + 76, 40); }, "directory link to entry 40 of 4" },
        { "link to an unused entry", [](CompoundImage& f) { f.Put32(CompoundImage::EntryOffset(2) + 72, 3); }, "directory entry 3 of type 0 is linked" },
        { "no root", [](CompoundImage& f) { f.Bytes[CompoundImage::EntryOffset(0) + 66] = 1; }, "the first directory entry is no root" },
        { "stream larger than its chain", [](CompoundImage& f) { f.Put32(CompoundImage::EntryOffset(2) + 120, 9000); }, "entry 2 is larger than its 9 sectors" },
        { "file cut short", [](CompoundImage& f) { f.Bytes.resize(SECTOR * 8); }, "stream chain reaches sector 7, past the end" },
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.Name);
        CompoundImage image;
        c.Damage(image);
        ASSERT_TRUE(WriteImage(L"damaged.bin", image));
        LogCapture log;
        EXPECT_FALSE(CheckCompoundFilePath(L"damaged.bin"));
        EXPECT_TRUE(log.Contains("Error! Compound file <damaged.bin> is damaged: ")) << log.Text();
        EXPECT_TRUE(log.Contains(c.Reason)) << log.Text();
    }
}

// A damaged archive in the mod scan is refused with an error line, before the system's
// reader could stall on it.
TEST_F(CompoundFileTest, ADamagedModArchiveIsRefused)
{
    ScratchFolder scratch(L"CompoundModArchive");
    CompoundImage image;
    image.SetFat(1, 1);
    ASSERT_TRUE(WriteImage(L"looped.zrwma", image));
    LogCapture log;
    ModInfo record;
    memset(&record, 0, sizeof(record));
    ReadModName(L"looped.zrwma", &record);
    EXPECT_EQ(0, record.Name[0]);
    EXPECT_TRUE(log.Contains("Error! Compound file <looped.zrwma> is damaged: directory chain comes back to sector 1"));
    EXPECT_TRUE(log.Contains("Error! Mod archive <looped.zrwma> is refused"));
}
