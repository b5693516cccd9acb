/*
 * Checks that the structure of a compound file is sound before it is handed on, without changing
 * the file. The work runs in a fixed order, because each stage supplies the limits for the next:
 * the header gives the sector size and count, then come the FAT, the directory bytes, the root's
 * stream, the mini FAT and last the directory tree with its streams. Chain walks share marks of
 * the sectors already taken, so two chains cannot claim the same one. The first fault writes its
 * text into the caller's buffer and a false result travels straight up. The path version opens the
 * file, runs the same check and logs the outcome of a failure.
 */
#include "QE_CompoundFile.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cstring>
#include <vector>

namespace {

const uint8_t  SIGNATURE[8]          = { 0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1 };
const uint32_t HEADER_SIZE           = 512;
// These entries start at byte 76 of the header and fill it exactly: 76 + 109 * 4 = 512.
const uint32_t HEADER_DIFAT_ENTRIES  = 109;
const uint32_t DIRECTORY_ENTRY_SIZE  = 128;
const uint32_t MINI_SECTOR_SIZE      = 64;
const uint32_t MINI_STREAM_CUTOFF    = 4096;
const uint8_t  TYPE_UNUSED           = 0;
const uint8_t  TYPE_STORAGE          = 1;
const uint8_t  TYPE_STREAM           = 2;
const uint8_t  TYPE_ROOT             = 5;

// Built byte by byte, so p needs no alignment and the result does not depend on the machine's byte
// order: the bytes FE FF give 0xFFFE.
uint16_t Get16(const uint8_t* p)
{
    return (uint16_t)(p[0] | (p[1] << 8));
}

uint32_t Get32(const uint8_t* p)
{
    // Each byte is widened to unsigned first; a top byte of 0x80 or more shifted by 24 would not
    // fit a signed int.
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

// The state of one check, made for one file and run once. SectorSize and SectorCount are zero
// until ReadHeader has passed, and the other methods rely on them. File and Reason belong to the
// caller.
struct Checker {
    QE_FileIO&            File;
    wChar*                Reason;
    int64_t               FileSize = 0;
    uint32_t              SectorSize = 0;
    uint32_t              SectorCount = 0;   // sectors that begin inside the file
    std::vector<uint32_t> Fat;
    std::vector<uint32_t> MiniFat;
    std::vector<uint8_t>  Directory;         // the directory chain's bytes
    uint32_t              MiniSectorCount = 0;
    std::vector<uint8_t>  SectorUsed;        // sectors that a chain already holds
    std::vector<uint8_t>  MiniSectorUsed;    // the same for mini sectors

    // Takes numbers only; WalkChain formats its own messages because they also carry a text. It
    // answers false so that a caller can return its result directly.
    bool Fail(const wChar* format, uint32_t a = 0, uint32_t b = 0)
    {
        FormatString(Reason, COMPOUND_REASON_CAPACITY, format, a, b);
        return false;
    }

    // Reads whole sectors; the part of the last sector past the end of the file reads as zero.
    bool ReadSector(uint32_t sector, uint8_t* destination)
    {
        // Sector 0 begins one sector after the start of the file, since the header takes up the
        // first: with 512-byte sectors, sector 2 lies at 1536. The product is made in 64 bits
        // because it can pass 4 GB.
        const int64_t offset = (int64_t)(sector + 1) * SectorSize;
        memset(destination, 0, SectorSize);
        int64_t available = FileSize - offset;
        if (available <= 0) {
            return Fail(L"sector %u lies past the end", sector);
        }
        // Only the last sector can be short. Asking for the bytes that exist keeps the read from
        // failing, and the zeros set above stand in for the rest.
        const int count = available < (int64_t)SectorSize ? (int)available : (int)SectorSize;
        if (File.Seek(offset, 0) != 0 || !File.ReadBytes(destination, count)) {
            return Fail(L"sector %u cannot be read", sector);
        }
        return true;
    }

    // Follows a chain through a table, refusing an index past limit or a sector that this
    // or another chain already holds (a loop, or two streams sharing their data). The
    // sectors are appended to chain; no sector is visited twice over all chains.
    bool WalkChain(const std::vector<uint32_t>& table, std::vector<uint8_t>& used, uint32_t start, uint32_t limit,
                   const wChar* what, std::vector<uint32_t>& chain)
    {
        chain.clear();
        // The size is the same at each call for a given mark list, so only the first call enlarges
        // it and the marks of earlier chains stay.
        used.resize(limit, 0);
        uint32_t sector = start;
        // The loop must end: each round marks a sector that was unmarked, so it runs at most limit
        // times.
        while (sector != COMPOUND_END_OF_CHAIN) {
            // This also catches the reserved numbers such as COMPOUND_FREE_SECTOR, as the sector
            // count is kept below COMPOUND_MAX_REGULAR_SECTOR. The table can be shorter or longer
            // than the limit, so both are tested before either is indexed.
            if (sector >= limit || sector >= table.size()) {
                FormatString(Reason, COMPOUND_REASON_CAPACITY, L"%s chain reaches sector %u, past the end", what,
                             sector);
                return false;
            }
            if (used[sector]) {
                FormatString(Reason, COMPOUND_REASON_CAPACITY, L"%s chain comes back to sector %u", what, sector);
                return false;
            }
            used[sector] = 1;
            chain.push_back(sector);
            sector = table[sector];
        }
        return true;
    }

    // Fills the outputs only after the signature and the sector sizes have passed. On false they
    // may be unset and must not be used.
    bool ReadHeader(uint8_t* header, uint32_t* fatCount, uint32_t* directoryStart, uint32_t* miniFatStart,
                    uint32_t* miniFatCount, uint32_t* difatStart, uint32_t* difatCount)
    {
        if (FileSize < (int64_t)HEADER_SIZE) {
            return Fail(L"shorter than its header");
        }
        if (File.Seek(0, 0) != 0 || !File.ReadBytes(header, HEADER_SIZE)) {
            return Fail(L"header cannot be read");
        }
        if (memcmp(header, SIGNATURE, 8) != 0) {
            return Fail(L"no compound-file signature");
        }
        const uint16_t major = Get16(header + 26);
        const uint16_t shift = Get16(header + 30);
        if (Get16(header + 28) != 0xFFFE) {
            return Fail(L"byte order mark %u", Get16(header + 28));
        }
        // Only these two pairs go on, so SectorSize is 512 or 4096 from here. The shift below and
        // the choice in StreamSize depend on that.
        if (!((major == 3 && shift == 9) || (major == 4 && shift == 12))) {
            return Fail(L"version %u with sectors of 2^%u bytes", major, shift);
        }
        if (Get16(header + 32) != 6 || Get32(header + 56) != MINI_STREAM_CUTOFF) {
            return Fail(L"mini sectors of 2^%u bytes, cut-off %u", Get16(header + 32), Get32(header + 56));
        }
        SectorSize = 1u << shift;
        if (FileSize < (int64_t)SectorSize) {
            return Fail(L"shorter than its first sector");
        }
        // Rounds up, so a partly present last sector counts. A file of 1636 bytes with 512-byte
        // sectors gives (1636 - 512 + 511) / 512 = 3: two whole sectors and one of 100 bytes.
        const int64_t sectors = (FileSize - SectorSize + SectorSize - 1) / SectorSize;
        if (sectors >= (int64_t)COMPOUND_MAX_REGULAR_SECTOR) {
            return Fail(L"too large");
        }
        SectorCount = (uint32_t)sectors;
        *fatCount = Get32(header + 44);
        *directoryStart = Get32(header + 48);
        *miniFatStart = Get32(header + 60);
        *miniFatCount = Get32(header + 64);
        *difatStart = Get32(header + 68);
        *difatCount = Get32(header + 72);
        // The counts come from the file and later set how much memory is taken, so they are held
        // to what the file could contain.
        if (*fatCount > SectorCount || *miniFatCount > SectorCount || *difatCount > SectorCount) {
            return Fail(L"%u FAT sectors claimed in a file of %u sectors", *fatCount, SectorCount);
        }
        return true;
    }

    // The FAT sector numbers from the header and the DIFAT chain, then the FAT itself.
    bool ReadFat(const uint8_t* header, uint32_t fatCount, uint32_t difatStart, uint32_t difatCount)
    {
        std::vector<uint32_t> fatSectors;
        // Stops at fatCount, so the unused header entries after it are not looked at.
        for (uint32_t i = 0; i < HEADER_DIFAT_ENTRIES && fatSectors.size() < fatCount; i++) {
            fatSectors.push_back(Get32(header + 76 + 4 * i));
        }
        const uint32_t perSector = SectorSize / 4;
        std::vector<uint8_t> block(SectorSize);
        std::vector<uint8_t> seen(SectorCount, 0);
        uint32_t difat = difatStart;
        // Does not run when the header's entries are enough. With 512-byte sectors each DIFAT
        // sector adds up to 127 numbers, the last of its 128 being the link: 300 FAT sectors take
        // 109 from the header, 127 from the first DIFAT sector and 64 from the second.
        for (uint32_t n = 0; fatSectors.size() < fatCount; n++) {
            if (n >= difatCount || difat >= SectorCount) {
                return Fail(L"DIFAT ends after %u of %u FAT sectors", (uint32_t)fatSectors.size(), fatCount);
            }
            if (seen[difat]) {
                return Fail(L"DIFAT chain returns to sector %u", difat);
            }
            seen[difat] = 1;
            if (!ReadSector(difat, block.data())) {
                return false;
            }
            for (uint32_t i = 0; i + 1 < perSector && fatSectors.size() < fatCount; i++) {
                fatSectors.push_back(Get32(block.data() + 4 * i));
            }
            difat = Get32(block.data() + 4 * (perSector - 1));
        }
        Fat.assign((size_t)fatCount * perSector, COMPOUND_FREE_SECTOR);
        // The marks now serve the FAT sectors themselves, so those of the DIFAT walk are cleared.
        std::fill(seen.begin(), seen.end(), 0);
        for (uint32_t i = 0; i < fatCount; i++) {
            const uint32_t sector = fatSectors[i];
            // A free or other reserved number within the first fatCount entries ends here too, as
            // it is larger than any sector count.
            if (sector >= SectorCount) {
                return Fail(L"FAT sector %u of %u lies past the end", sector, SectorCount);
            }
            if (seen[sector]) {
                return Fail(L"FAT sector %u is listed twice", sector);
            }
            seen[sector] = 1;
            if (!ReadSector(sector, block.data())) {
                return false;
            }
            for (uint32_t j = 0; j < perSector; j++) {
                // The order of the list matters: FAT sector i describes the sectors from i *
                // perSector on.
                Fat[(size_t)i * perSector + j] = Get32(block.data() + 4 * j);
            }
        }
        return true;
    }

    // Needs a chain from WalkChain. Its sectors are distinct and inside the file, which keeps the
    // buffer to about the size of the file.
    bool ReadChainBytes(const std::vector<uint32_t>& chain, std::vector<uint8_t>& bytes)
    {
        bytes.assign(chain.size() * SectorSize, 0);
        for (size_t i = 0; i < chain.size(); i++) {
            if (!ReadSector(chain[i], bytes.data() + i * SectorSize)) {
                return false;
            }
        }
        return true;
    }

    bool ReadMiniFat(uint32_t start, uint32_t count)
    {
        std::vector<uint32_t> chain;
        if (!WalkChain(Fat, SectorUsed, start, SectorCount, L"mini FAT", chain)) {
            return false;
        }
        // A chain longer than the header's count is accepted, and its additional entries are
        // loaded as well.
        if (chain.size() < count) {
            return Fail(L"mini FAT chain holds %u of %u sectors", (uint32_t)chain.size(), count);
        }
        std::vector<uint8_t> bytes;
        if (!ReadChainBytes(chain, bytes)) {
            return false;
        }
        // With no mini FAT the table is empty, and the walk of any stream that is not empty in the
        // mini stream then fails at its first sector.
        MiniFat.resize(bytes.size() / 4);
        for (size_t i = 0; i < MiniFat.size(); i++) {
            MiniFat[i] = Get32(bytes.data() + 4 * i);
        }
        return true;
    }

    // A stream's size must fit in the chain that holds it.
    bool CheckStream(uint32_t entry, uint32_t start, uint64_t size, bool inMiniStream)
    {
        std::vector<uint32_t> chain;
        if (size == 0) {
            return true;                       // an empty stream holds no sector, whatever its start says
        }
        if (inMiniStream) {
            if (!WalkChain(MiniFat, MiniSectorUsed, start, MiniSectorCount, L"mini stream", chain)) {
                return false;
            }
            // Slack at the end is allowed, a shortage is not: 100 bytes need two mini sectors,
            // since one holds only 64.
            if ((uint64_t)chain.size() * MINI_SECTOR_SIZE < size) {
                return Fail(L"entry %u is larger than its %u mini sectors", entry, (uint32_t)chain.size());
            }
            return true;
        }
        if (!WalkChain(Fat, SectorUsed, start, SectorCount, L"stream", chain)) {
            return false;
        }
        if ((uint64_t)chain.size() * SectorSize < size) {
            return Fail(L"entry %u is larger than its %u sectors", entry, (uint32_t)chain.size());
        }
        return true;
    }

    const uint8_t* Entry(uint32_t index) const { return Directory.data() + (size_t)index * DIRECTORY_ENTRY_SIZE; }

    uint64_t StreamSize(const uint8_t* entry) const
    {
        // The high half of the size is read only with 4096-byte sectors; with 512-byte sectors it
        // is ignored.
        uint64_t size = Get32(entry + 120);
        if (SectorSize == 4096) {
            size |= (uint64_t)Get32(entry + 124) << 32;
        }
        return size;
    }

    // Visits the tree from the root: every link names an entry in use, each entry is
    // reached once, and each stream's chain is checked.
    bool CheckDirectoryTree()
    {
        const uint32_t count = (uint32_t)(Directory.size() / DIRECTORY_ENTRY_SIZE);
        if (count == 0 || Entry(0)[66] != TYPE_ROOT) {
            return Fail(L"the first directory entry is no root");
        }
        std::vector<uint8_t> seen(count, 0);
        // A list of links still to follow takes the place of recursion, so a long line of siblings
        // cannot exhaust the call stack.
        std::vector<uint32_t> pending;
        // The root counts as reached from the start, so a link back to entry 0 is refused. Of its
        // links only the child is followed.
        seen[0] = 1;
        pending.push_back(Get32(Entry(0) + 76));
        while (!pending.empty()) {
            const uint32_t index = pending.back();
            pending.pop_back();
            if (index == COMPOUND_NO_STREAM) {
                continue;
            }
            if (index >= count) {
                return Fail(L"directory link to entry %u of %u", index, count);
            }
            // Marks are set when an entry is taken from the list, not when it is added, so a
            // second link to it is still noticed. This also bounds the loop by the number of
            // entries.
            if (seen[index]) {
                return Fail(L"directory entry %u is reached twice", index);
            }
            seen[index] = 1;
            const uint8_t* entry = Entry(index);
            const uint8_t type = entry[66];
            const uint16_t nameBytes = Get16(entry + 64);
            if (type != TYPE_STORAGE && type != TYPE_STREAM) {
                return Fail(L"directory entry %u of type %u is linked", index, type);
            }
            if (nameBytes > 64 || (nameBytes & 1)) {
                return Fail(L"directory entry %u has a name of %u bytes", index, nameBytes);
            }
            if (entry[67] > 1) {
                return Fail(L"directory entry %u has colour %u", index, entry[67]);
            }
            pending.push_back(Get32(entry + 68));
            pending.push_back(Get32(entry + 72));
            if (type == TYPE_STORAGE) {
                pending.push_back(Get32(entry + 76));
            } else {
                if (Get32(entry + 76) != COMPOUND_NO_STREAM) {
                    return Fail(L"stream entry %u has a child", index);
                }
                const uint64_t size = StreamSize(entry);
                // The size alone decides where a stream lives: 4095 bytes are looked up in the
                // mini FAT, 4096 in the FAT.
                if (!CheckStream(index, Get32(entry + 116), size, size < MINI_STREAM_CUTOFF)) {
                    return false;
                }
            }
        }
        return true;
    }

    bool Run()
    {
        FileSize = File.BytesLeft();
        uint8_t header[HEADER_SIZE];
        uint32_t fatCount, directoryStart, miniFatStart, miniFatCount, difatStart, difatCount;
        // ReadFat runs only when ReadHeader succeeded, which is what gives these variables their
        // values.
        if (!ReadHeader(header, &fatCount, &directoryStart, &miniFatStart, &miniFatCount, &difatStart, &difatCount) ||
            !ReadFat(header, fatCount, difatStart, difatCount)) {
            return false;
        }
        std::vector<uint32_t> chain;
        if (!WalkChain(Fat, SectorUsed, directoryStart, SectorCount, L"directory", chain)) {
            return false;
        }
        // An end mark as the directory's start is a valid empty chain to WalkChain. Refusing it
        // here guarantees that Entry(0) below has bytes to read.
        if (chain.empty()) {
            return Fail(L"no directory");
        }
        if (!ReadChainBytes(chain, Directory)) {
            return false;
        }
        if (Entry(0)[66] != TYPE_ROOT) {
            return Fail(L"the first directory entry is no root");
        }
        // The root's stream is the mini stream, which holds the small streams.
        const uint64_t miniStreamSize = StreamSize(Entry(0));
        // The root's stream is walked through the FAT whatever its size, even below the cut-off,
        // because it is the container of the mini sectors.
        if (!CheckStream(0, Get32(Entry(0) + 116), miniStreamSize, false)) {
            return false;
        }
        if (miniStreamSize / MINI_SECTOR_SIZE >= COMPOUND_MAX_REGULAR_SECTOR) {
            return Fail(L"mini stream too large");
        }
        // Must be set before the directory tree is visited: it is the limit for chains of mini
        // sectors.
        MiniSectorCount = (uint32_t)(miniStreamSize / MINI_SECTOR_SIZE);
        if (!ReadMiniFat(miniFatStart, miniFatCount)) {
            return false;
        }
        return CheckDirectoryTree();
    }
};

}  // namespace

bool CheckCompoundFile(QE_FileIO& file, wChar* reason)
{
    // The text stays empty when the check succeeds.
    reason[0] = 0;
    if (!file.IsOpen()) {
        FormatString(reason, COMPOUND_REASON_CAPACITY, L"not open");
        return false;
    }
    // The size is taken as the bytes left from the current position, so the position has to be the
    // start.
    file.Seek(0, 0);
    Checker checker{ file, reason };
    return checker.Run();
}

bool CheckCompoundFilePath(const wChar* path)
{
    wChar reason[COMPOUND_REASON_CAPACITY];
    QE_FileIO file;
    {
        // The file checked is the file Windows will open: the plain path.
        FileLookupScope plainFileOnly(false, false);
        if (file.OpenFile(path, L"rb") != 0) {
            LogMessage(L"Error! Compound file <%s> cannot be opened", path);
            return false;
        }
    }
    const bool ok = CheckCompoundFile(file, reason);
    file.CloseFile();
    if (!ok) {
        LogMessage(L"Error! Compound file <%s> is damaged: %s", path, reason);
    }
    return ok;
}
