#pragma once
// The game profile "GameProfile.txt" in the working folder: the program version that
// wrote it, run counters, play time and the longest run, kept in the engine root.

// The program version; its integer value (1906) is the profile's version number.
extern const wchar_t* ProfileProgramVersion;

void LoadGameProfile();                        // reads the profile, creating it when missing
void SaveGameProfile();                        // writes the counters; serialised by one mutex
// The exit's write: only when this run's start-up took the profile and did not fail.
void SaveGameProfileAtExit(int exitCode);
void ForgetGameProfileTaken();                 // a new run's state (the tests' runs in one process)
