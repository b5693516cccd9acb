// The mutation harness's machinery: see MutationHarness.h.
#include "MutationHarness.h"
#include "LogCapture.h"
#include "QE_FileIO.h"
#include "TestFiles.h"

#include <windows.h>
#include <malloc.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// A small deterministic generator, so a failing input can be made again from its number.
struct Random {
    uint64_t State;
    explicit Random(uint64_t seed) : State(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint32_t Next()
    {
        State ^= State << 13;
        State ^= State >> 7;
        State ^= State << 17;
        return (uint32_t)(State >> 11);
    }
    uint32_t Below(uint32_t n) { return n ? Next() % n : 0; }
};

class Watchdog {
public:
    static Watchdog& Get()
    {
        static Watchdog* dog = new Watchdog;   // lives to the process's end with its thread
        return *dog;
    }
    void Arm(const std::string& what)
    {
        std::lock_guard<std::mutex> lock(Mutex);
        What = what;
        Since = std::chrono::steady_clock::now();
        Armed = true;
    }
    void Disarm()
    {
        std::lock_guard<std::mutex> lock(Mutex);
        Armed = false;
    }

private:
    Watchdog()
    {
        std::thread([this] {
            for (;;) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                std::lock_guard<std::mutex> lock(Mutex);
                if (Armed && std::chrono::steady_clock::now() - Since > std::chrono::seconds(WatchdogSeconds)) {
                    printf("[ watchdog ] %s did not come back within %d s: a hang\n", What.c_str(), WatchdogSeconds);
                    fflush(stdout);
                    TerminateProcess(GetCurrentProcess(), 3);
                }
            }
        }).detach();
    }
    std::mutex                            Mutex;
    std::string                           What;
    std::chrono::steady_clock::time_point Since;
    bool                                  Armed = false;
};

}   // namespace

// The number of the first input (--mutation-start=N): a long run can be shared out
// over several processes, each taking its own range of inputs.
uint32_t MutationStart()
{
    for (const std::string& argument : ::testing::internal::GetArgvs()) {
        if (argument.rfind("--mutation-start=", 0) == 0) {
            return (uint32_t)std::max(0, atoi(argument.c_str() + 17));
        }
    }
    return 0;
}

int MutationCount()
{
    for (const std::string& argument : ::testing::internal::GetArgvs()) {
        if (argument.rfind("--mutations=", 0) == 0) {
            return std::max(1, atoi(argument.c_str() + 12));
        }
    }
    const char* setting = getenv("TESSARY_MUTATIONS");
    return setting && atoi(setting) > 0 ? atoi(setting) : 0;
}

double MutationSeconds()
{
    const char* setting = getenv("TESSARY_MUTATION_SECONDS");
    return setting && atof(setting) > 0.0 ? atof(setting) : 3.0;
}

// Whether Wine's renderer runs its command thread in this process: it does unless the
// process was started with WINE_D3D_CONFIG holding "csmt=0".
static bool RendererThreadRuns()
{
    const char* config = getenv("WINE_D3D_CONFIG");
    return !config || !strstr(config, "csmt=0");
}

std::string DamagedHeaps()
{
    std::string damaged;
    if (!HeapValidate(GetProcessHeap(), 0, nullptr)) {
        damaged += "the process heap";
        // Our own allocations live in the C runtime's heap; the process heap holds Wine's.
        // Wine's heap loses a block's flag when two threads allocate on it at once (under
        // load: tools/wine-heap-race.sh shows it with no code of ours), and the renderer's
        // command thread is such a second thread. The harness's programs run without it.
        if (RendererThreadRuns()) {
            damaged += " (Wine's renderer ran its command thread beside the test: Wine's own heap race is possible, "
                       "see tools/wine-heap-race.sh; run with WINE_D3D_CONFIG=csmt=0)";
        }
    }
    if (_heapchk() != _HEAPOK) {
        damaged += damaged.empty() ? "the C runtime's heap" : " and the C runtime's heap";
    }
    return damaged;
}

namespace {

// Inputs that once found a fault in their reader: each runs in every run of its reader,
// whatever the time box gives, so that the mend of that fault stays tested.
struct FoundInputs {
    const char*           Reader;
    std::vector<uint32_t> Inputs;
};
const FoundInputs Found[] = {
    { "villager save block", { 171, 1497, 231, 269, 319, 1566, 1724, 1946, 2085, 14057 } },
    { "notice save block", { 135, 402, 468, 1827, 1846, 2133, 2536, 2829 } },
    { "annual log save block", { 299, 796, 1335, 1836, 2264, 2618 } },
    { "animal pen save block", { 145, 629, 1873, 2248, 2444, 2641, 2914 } },
    { "orchard save block", { 277, 655, 1531, 1605, 2696, 2713 } },
    { "bridge save block", { 484, 2324 } },
    { "save game", { 4341, 17897 } },         // a creative game's job switch forced on from the mode of the game before the load;
                                              // a bridge the input made, left in the list by the row's clean-up
    { "farm save block", { 14047 } },         // a damaged crop rotation, orthonormalized twice, came back with its signs flipped
    { "field database table", { 1586 } },
    { "music list (.mvml)", { 2974 } },
    // zero bytes in an include line; a vector compared with a matrix: the system's compiler crashed
    { "shader source (.fx)", { 843, 2690 } },
    { "material (.mtr of one material)", { 10515, 13200, 13950 } },   // a "Texture:" keyword without its "{"
    { "material file (.mtr of a mesh)", { 12910 } },                 // the same, in a mesh's material file
    { "FBX import, mode 7, plain arrays", { 486 } },   // a one-material node's polygon named material 65536: its subset took it
    { "compiled script (.sal)", { 23, 62, 106 } },   // bytes put into the string stack: its entries moved, the counts as written
    // a resolution key at the end without its value took the appended camera line; a no-break space parted a key
    // a subset naming a material past the material file's: written, the text was not read back
    { "model conversion to text (binary model)", { 98 } },
    // a link of two U+00FF letters read as one: the runtime's give-back dropped the first
    { "ShadewrightConfiguration.cfg", { 791, 2751, 3095 } },
    { "SaveCameraMovementSetting", { 2941, 2993, 4516, 4978, 11196, 13564, 13817, 15369, 18542 } },
    { "FBX import, mode 7, plain arrays", { 5781 } },   // a take of years of frames: one key a frame held the import
    { "wave (.wav)", { 1109 } },               // 48-bit samples in 2-byte frames: read, then the sound unit crashed
    // a transition naming its parent before its next node: the nodes, listed as first named, came back in another order
    { "animation system written back (.anisys)", { 7352 } },
};

const std::vector<uint32_t>& FoundInputsOf(const char* name)
{
    static const std::vector<uint32_t> none;
    for (const FoundInputs& f : Found) {
        if (strcmp(f.Reader, name) == 0) {
            return f.Inputs;
        }
    }
    return none;
}

}   // namespace

std::string Mutate(const std::string& seed, uint32_t number)
{
    Random random(number);
    std::string bytes = seed;
    const int rounds = 1 + (int)random.Below(3);
    for (int r = 0; r < rounds && !bytes.empty(); r++) {
        const uint32_t at = random.Below((uint32_t)bytes.size());
        switch (random.Below(6)) {
        case 0:                                // bit flips
            for (int i = 0, n = 1 + (int)random.Below(4); i < n; i++) {
                bytes[random.Below((uint32_t)bytes.size())] ^= (char)(1u << random.Below(8));
            }
            break;
        case 1:                                // cut short
            bytes.resize(at);
            break;
        case 2: {                              // an inflated or negative count or size at any byte
            static const uint32_t values[] = { 0x7fffffffu, 0xffffffffu, 0x10000000u, 0x00ffffffu, 65536u, 0x80000000u,
                                               0x0000ffffu, 1000u };
            const uint32_t value = values[random.Below(8)];
            const uint32_t width = random.Below(4) == 0 ? 2u : 4u;   // a 16-bit field now and then
            if (at + width <= bytes.size()) {
                memcpy(&bytes[at], &value, width);
            }
            break;
        }
        case 3: {                              // a terminator removed: the next zero unit becomes text
            for (size_t i = at & ~(size_t)1; i + 1 < bytes.size(); i += 2) {
                if (bytes[i] == 0 && bytes[i + 1] == 0) {
                    bytes[i] = 'A';
                    break;
                }
            }
            break;
        }
        case 4:                                // bytes repeated from elsewhere
            bytes.insert(at, bytes.substr(random.Below((uint32_t)bytes.size()), 1 + random.Below(64)));
            break;
        default:                               // bytes taken out
            bytes.erase(at, 1 + random.Below(64));
            break;
        }
    }
    return bytes;
}

// A text seed: UTF-16 with its mark or without it (packaged text: its first characters
// ASCII), or 8-bit text (no zero byte in its first 4 KB).
static bool HasTextMark(const std::string& seed)
{
    return seed.size() >= 2 && (unsigned char)seed[0] == 0xFF && (unsigned char)seed[1] == 0xFE;
}

static int TextUnitOf(const std::string& seed)
{
    // Without its mark: ASCII first characters and no zero unit in the first 4 KB (a binary
    // block that opens with a UTF-16 tag soon holds one).
    const size_t head = std::min<size_t>(seed.size(), 4096) & ~(size_t)1;
    bool unmarked = seed.size() >= 8;
    for (size_t i = 0; unmarked && i < 8; i += 2) {
        unmarked = seed[i + 1] == 0 && seed[i] >= 0x20 && seed[i] < 0x7F;
    }
    for (size_t i = 0; unmarked && i < head; i += 2) {
        unmarked = seed[i] != 0 || seed[i + 1] != 0;
    }
    if (HasTextMark(seed) || unmarked) {
        return 2;
    }
    return memchr(seed.data(), 0, std::min<size_t>(seed.size(), 4096)) ? 0 : 1;
}

std::string MutateNoText(const std::string& seed, uint32_t number)
{
    const int unit = TextUnitOf(seed);
    std::string bytes = Mutate(seed, number);
    if (unit == 0) {
        return bytes;
    }
    Random random(number ^ 0x5A17C0DEu);
    std::vector<size_t> digits;                // the digits' offsets, of whole units
    for (size_t i = HasTextMark(seed) ? 2 : 0; i + unit <= bytes.size(); i += unit) {
        if (bytes[i] >= '0' && bytes[i] <= '9' && (unit == 1 || bytes[i + 1] == 0)) {
            digits.push_back(i);
        }
    }
    if (digits.empty()) {
        return bytes;
    }
    for (int n = 0, inserts = 1 + (int)random.Below(2); n < inserts; n++) {
        const size_t digit = digits[random.Below((uint32_t)digits.size())];
        const size_t at = digit + (random.Below(2) ? (size_t)unit : 0);   // before or after the digit
        const bool zero = unit == 1 || random.Below(3) == 0;
        const std::string character = unit == 1 ? std::string(1, '\0') : zero ? std::string(2, '\0') : std::string("\xFF\xFF", 2);
        bytes.insert(std::min(at, bytes.size()), character);
        for (size_t& d : digits) {             // the digits after it moved on
            d += d >= at ? (size_t)unit : 0;
        }
    }
    return bytes;
}

bool IsNoTextInput(const std::string& seed, uint32_t number)
{
    return number % 8 == 7 && TextUnitOf(seed) != 0;
}

void ArmMutationWatchdog(const std::string& what) { Watchdog::Get().Arm(what); }

void DisarmMutationWatchdog() { Watchdog::Get().Disarm(); }

void RunMutationReader(const MutationReader& reader)
{
    const char* name = reader.Name;
    const std::string seed = reader.Seed();
    ASSERT_FALSE(seed.empty()) << name << ": no seed";
    const int count = MutationCount();
    const double box = MutationSeconds();
    const uint32_t first = MutationStart();
    int inputs = 0, refused = 0, failures = 0, noText = 0;
    // Inputs read with the reader's "Error!" line in the log: a reader that keeps what it
    // can and reports the rest says so for these; the figures show how many there were.
    int readReported = 0;
    // Where the time goes: the reader's own calls (reset, read, state, validity) against
    // the harness's log captures and heap checks.
    double readerTime = 0.0, logTime = 0.0, heapTime = 0.0;
    auto now = [] { return std::chrono::steady_clock::now(); };
    auto since = [&now](std::chrono::steady_clock::time_point t) { return std::chrono::duration<double>(now() - t).count(); };
    auto fail = [&](const std::string& what, const std::string& message) {
        failures++;
        ADD_FAILURE() << name << " " << what << ": " << message;
    };
    auto readOnce = [&](const std::string& bytes, const std::string& what, bool* said, bool* reported = nullptr) {
        auto t = now();
        LogCapture log;
        logTime += since(t);
        ArmMutationWatchdog(std::string(name) + " " + what);
        t = now();
        const bool read = reader.Read(bytes);
        readerTime += since(t);
        DisarmMutationWatchdog();
        t = now();
        const bool logged = log.Contains(reader.Line);
        *said = reader.Quiet || read || logged;
        if (reported) {
            *reported = logged;
        }
        logTime += since(t);
        return read;
    };
    auto heapsNow = [&] {
        const auto t = now();
        const std::string damaged = DamagedHeaps();
        heapTime += since(t);
        return damaged;
    };
    auto one = [&](const std::string& bytes, const std::string& what, bool mustRead) {
        inputs++;
        auto t = now();
        if (reader.Reset) {
            reader.Reset();
        }
        const std::string before = reader.State ? reader.State() : std::string();
        readerTime += since(t);
        bool said = false, reported = false;
        const bool read = readOnce(bytes, what, &said, &reported);
        t = now();
        const std::string after = reader.State ? reader.State() : std::string();
        readerTime += since(t);
        t = now();
        if (!read) {
            refused++;
            const ::testing::AssertionResult left = reader.Refused ? reader.Refused()
                                                   : reader.State && after != before
                                                       ? ::testing::AssertionFailure() << "the target changed: " << before
                                                                                        << " -> " << after
                                                       : ::testing::AssertionSuccess();
            if (mustRead || !said || !left) {
                fail(what, std::string("refused") + (mustRead ? " the sound file" : "") +
                               (said ? "" : std::string(" without a \"") + reader.Line + "\" line") +
                               (left ? "" : "; ") + left.message());
            }
        } else {
            readReported += reported ? 1 : 0;
        }
        if (read && reader.Valid) {
            const ::testing::AssertionResult valid = reader.Valid(bytes);
            if (!valid) {
                fail(what, std::string("read, but not as a valid file: ") + valid.message());
            }
        }
        readerTime += since(t);
        const std::string heaps = heapsNow();
        if (!heaps.empty()) {
            fail(what, heaps + " damaged");
            failures = 10;                     // a damaged heap spoils every later input
            return;
        }
        // The same bytes again, into the target as the first read found it: the same answer,
        // and the same state where the row can set its target up again.
        t = now();
        if (reader.Reset) {
            reader.Reset();
        }
        readerTime += since(t);
        bool saidAgain = false;
        const bool again = readOnce(bytes, what + " read again", &saidAgain);
        t = now();
        if (again != read) {
            fail(what, again ? "refused, then read the second time" : "read, then refused the second time");
        } else if (!saidAgain) {
            fail(what, std::string("refused the second time without a \"") + reader.Line + "\" line");
        } else if (reader.Reset && reader.State && reader.State() != after) {
            fail(what, "a second read left another state: " + after + " -> " + reader.State());
        }
        readerTime += since(t);
        const std::string heapsAgain = heapsNow();
        if (!heapsAgain.empty()) {
            fail(what + " read again", heapsAgain + " damaged");
            failures = 10;
        }
    };
    one(seed, "seed", true);
    for (uint32_t number : FoundInputsOf(name)) {
        if (failures < 10) {
            one(Mutate(seed, number), "input " + std::to_string(number), false);
        }
    }
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    int run = 0;
    for (; failures < 10 && (count > 0 ? run < count : elapsed() < box); run++) {
        const uint32_t number = first + (uint32_t)run;
        one(Mutate(seed, number), "input " + std::to_string(number), false);
        if (failures < 10 && IsNoTextInput(seed, number)) {
            one(MutateNoText(seed, number), "input " + std::to_string(number) + " with no-text characters", false);
            noText++;
        }
        if ((run + 1) % 5000 == 0) {           // long runs show how far they came
            printf("[ progress ] %s: %d inputs in %.0f s\n", name, run + 1, elapsed());
            fflush(stdout);
        }
    }
    if (reader.Finish) {
        reader.Finish();
    }
    const double seconds = elapsed();
    printf("[ figures  ] %s: inputs %u to %u in %.2f s, %.0f inputs per second, %d refused, %d read of %d with the seed"
           " and %d found before (seed %u bytes; %d with no-text characters; %d read with a \"%s\" line)\n",
           name, first, first + (uint32_t)std::max(run, 1) - 1, seconds, seconds > 0 ? run / seconds : 0.0, refused,
           inputs - refused, inputs, (int)FoundInputsOf(name).size(), (unsigned)seed.size(), noText, readReported,
           reader.Line);
    printf("[ figures  ] %s: per input %.2f ms in the reader's calls, %.2f ms in log captures, %.2f ms in heap checks\n",
           name, inputs ? 1000.0 * readerTime / inputs : 0.0, inputs ? 1000.0 * logTime / inputs : 0.0,
           inputs ? 1000.0 * heapTime / inputs : 0.0);
    fflush(stdout);
}

std::string Counts(std::initializer_list<size_t> counts)
{
    std::string text;
    for (size_t n : counts) {
        text += std::to_string(n) + " ";
    }
    return text;
}

::testing::AssertionResult Same(const std::string& a, const std::string& b, const char* what)
{
    if (a == b) {
        return ::testing::AssertionSuccess();
    }
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) {
        at++;
    }
    // The eight bytes from the first difference of each, to tell a moved field from a changed value.
    auto bytesAt = [at](const std::string& s) {
        std::string text;
        char hex[4];
        for (size_t i = at; i < at + 8 && i < s.size(); i++) {
            snprintf(hex, sizeof(hex), "%02x", (unsigned char)s[i]);
            text += hex;
        }
        return text;
    };
    return ::testing::AssertionFailure() << what << " differ at byte " << at << " (" << a.size() << " and " << b.size()
                                         << " bytes; " << bytesAt(a) << " and " << bytesAt(b) << ")";
}

std::string FileBytesOf(const wchar_t* path, const std::function<bool(QE_FileIO*)>& write)
{
    QE_FileIO out;
    if (out.OpenFile(path, L"wb") != 0) {
        return "";
    }
    const bool written = write(&out);
    out.CloseFile();
    return written ? ReadFileBytes(path) : std::string();
}

bool ReadBlockFile(const wchar_t* path, const std::string& bytes, const std::function<bool(QE_FileIO*)>& read)
{
    if (!WriteFileBytes(path, bytes)) {
        return false;
    }
    QE_FileIO in;
    if (in.OpenFile(path, L"rb") != 0) {
        return false;
    }
    const bool ok = read(&in);
    in.CloseFile();
    return ok;
}
