// The mutation harness's machinery: see MutationHarness.h.
#include "MutationHarness.h"
#include "LogCapture.h"
#include "QE_FileIO.h"
#include "TestFiles.h"

#include <windows.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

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
    return setting && atoi(setting) > 0 ? atoi(setting) : 80;
}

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


void ArmMutationWatchdog(const std::string& what) { Watchdog::Get().Arm(what); }

void DisarmMutationWatchdog() { Watchdog::Get().Disarm(); }

void RunMutationReader(const MutationReader& reader)
{
    const char* name = reader.Name;
    const std::string seed = reader.Seed();
    ASSERT_FALSE(seed.empty()) << name << ": no seed";
    const int count = MutationCount();
    const uint32_t first = MutationStart();
    int refused = 0, failures = 0;
    auto one = [&](const std::string& bytes, const std::string& what, bool mustRead) {
        if (reader.Reset) {
            reader.Reset();
        }
        const std::string before = reader.State ? reader.State() : std::string();
        LogCapture log;
        ArmMutationWatchdog(std::string(name) + " " + what);
        const bool read = reader.Read(bytes);
        DisarmMutationWatchdog();
        if (!read) {
            refused++;
            const bool said = reader.Quiet || log.Contains(reader.Line);
            const ::testing::AssertionResult left = reader.Refused ? reader.Refused()
                                                   : reader.State && reader.State() != before
                                                       ? ::testing::AssertionFailure() << "the target changed: " << before
                                                                                        << " -> " << reader.State()
                                                       : ::testing::AssertionSuccess();
            if (mustRead || !said || !left) {
                failures++;
                ADD_FAILURE() << name << " " << what << ": refused" << (mustRead ? " the sound file" : "")
                              << (said ? "" : std::string(" without a \"") + reader.Line + "\" line") << (left ? "" : "; ") << left.message();
            }
        } else if (reader.Valid) {
            const ::testing::AssertionResult valid = reader.Valid(bytes);
            if (!valid) {
                failures++;
                ADD_FAILURE() << name << " " << what << ": read, but not as a valid file: " << valid.message();
            }
        }
    };
    one(seed, "seed", true);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count && failures < 10; i++) {
        one(Mutate(seed, first + (uint32_t)i), "input " + std::to_string(first + (uint32_t)i), false);
        if ((i + 1) % 5000 == 0) {             // long runs show how far they came
            const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            printf("[ progress ] %s: %d inputs in %.0f s\n", name, i + 1, elapsed);
            fflush(stdout);
        }
    }
    if (reader.Finish) {
        reader.Finish();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    printf("[ figures  ] %s: inputs %u to %u in %.2f s, %.0f inputs per second, %d refused, %d read (seed %u bytes)\n",
           name, first, first + (uint32_t)count - 1, seconds, seconds > 0 ? count / seconds : 0.0, refused,
           count + 1 - refused, (unsigned)seed.size());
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
    return ::testing::AssertionFailure() << what << " differ at byte " << at << " (" << a.size() << " and " << b.size()
                                         << " bytes)";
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
