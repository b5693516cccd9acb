#pragma once
// The mutation harness's machinery, shared by every program that has file readers to
// damage (the engine's readers, the launcher's mod archives): the deterministic damage,
// the per-input watchdog, and the run of one reader over a sound file and its damaged
// copies. For every input the reader must come back within the watchdog's time and
// either refuse the input, with its "Error!" line and its target left as it was (or in
// the state the reader promises for a refused file), or read it as a valid file, which
// each reader defines.
//
// Inputs per reader: in the normal run as many as fit in the reader's time box
// (MutationSeconds, "TESSARY_MUTATION_SECONDS" sets another), so that fast readers get
// thousands; the environment setting TESSARY_MUTATIONS or the argument --mutations=N sets
// a fixed count instead (the long run), --mutation-start=N the first input's number.
// The inputs that once found a fault (the harness's table of them) run in every run.
//
// After each input the process heap and the C runtime's heap are validated, and the
// same bytes are read a second time into a reset target: the outcome, and the state
// where the row has one, must be the same.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

class QE_FileIO;

uint32_t MutationStart();
int      MutationCount();                      // 0: the time box decides
double   MutationSeconds();                    // the time box of one reader

// The process heap and the C runtime's heap are whole ("" when they are, else which is not).
// The harness's programs run with Wine's renderer on the test's own thread
// (WINE_D3D_CONFIG=csmt=0, set by the test list and the long-run script): with its command
// thread allocating beside the test's, Wine's heap race damages the process heap now and
// then under load, which the check then names.
std::string DamagedHeaps();

// The damaged copy number `number` of seed: bit flips, cuts, counts and sizes inflated at
// any byte, removed terminators, spliced and removed bytes. The same number gives the
// same copy, so a failing input can be made again.
std::string Mutate(const std::string& seed, uint32_t number);

// Text seeds (UTF-16 with its mark or, packaged, without it; 8-bit text) get a further input after every eighth
// (numbers 7, 15, ...): the damaged copy of that number with a character that is no text
// (U+FFFF or a zero unit; a zero byte in 8-bit text) put right before or after a digit.
std::string MutateNoText(const std::string& seed, uint32_t number);
bool        IsNoTextInput(const std::string& seed, uint32_t number);

// Every input is watched: one that has not come back after WatchdogSeconds ends the run
// with the reader's name and the input's number, since a hung read cannot be taken back.
const int WatchdogSeconds = 60;
void ArmMutationWatchdog(const std::string& what);
void DisarmMutationWatchdog();

// One reader of the table.
//   Seed     the sound file of its format (read first: it must be read as valid)
//   Reset    sets its target up as it stands before each input (may be empty)
//   Read     gives it the bytes; true when it read them as a file, false when it refused
//   State    what a refused input must leave as it was (empty: nothing is kept)
//   Refused  instead of State, the state a refusal promises (the data map's flat ground)
//   Valid    what a read input must satisfy; it may read and write again
//   Finish   after the last input
//   Quiet    the reader answers with a result code alone and its callers write the line
//   Line     the text a refusal's log must hold: the system's "Error!" unless the reader's
//            own failure lines are fixed texts of another form (the launcher's mod archives)
struct MutationReader {
    const char*                                        Name;
    std::function<std::string()>                       Seed;
    std::function<void()>                              Reset;
    std::function<bool(const std::string&)>            Read;
    std::function<std::string()>                       State;
    std::function<::testing::AssertionResult()>        Refused;
    std::function<::testing::AssertionResult(const std::string&)> Valid;
    std::function<void()>                              Finish;
    bool                                               Quiet = false;
    const char*                                        Line = "Error!";
};

// Feeds the seed and its mutations to the reader, checks each outcome and prints the figures.
void RunMutationReader(const MutationReader& reader);

// Helpers of the rows of save blocks and other readers of an open file.
//   Counts        the sizes of a target's lists as one text, for a row's State
//   Same          two byte strings equal, or where they first differ
//   FileBytesOf   what write puts into a new file at path ("" when it fails)
//   ReadBlockFile bytes written to path, then read opens it and reads it
std::string Counts(std::initializer_list<size_t> counts);
::testing::AssertionResult Same(const std::string& a, const std::string& b, const char* what);
std::string FileBytesOf(const wchar_t* path, const std::function<bool(QE_FileIO*)>& write);
bool ReadBlockFile(const wchar_t* path, const std::string& bytes, const std::function<bool(QE_FileIO*)>& read);
