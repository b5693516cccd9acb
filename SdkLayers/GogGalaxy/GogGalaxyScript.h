#pragma once
// Scripted answers of the GOG Galaxy stand-in, for tests: whether a service answers and
// as which user, errors to raise on given calls, outside events, the local file's path
// and a count of the calls made. The script outlives instances; ResetScript returns it
// to the offline defaults.

#include "GogGalaxySdk.h"

namespace galaxy {
namespace script {

void ResetScript();                                // offline, no errors, default file, counts 0

// The user that sign-in succeeds as (account number, without the type bits); 0 offline.
void SetOnlineUser(uint64_t account);

// The next 'count' calls of the operation (its member name, e.g. "SetStatInt") fail
// with this error instead of acting; count -1 fails every call.
void FailCalls(const char* operation, const char* errorName, const char* message, int count);

// Events delivered at the next ProcessData: an achievement unlocked by another program,
// and a lost authorisation.
void UnlockFromOutside(const char* name, uint32_t unlockTime);
void LoseAuthorisation();

// Texts and visibility that the service answers for one achievement.
void DefineAchievement(const char* name, const char* displayName, const char* description, bool visible);

// The file that holds the kept statistics and achievements (default "GalaxyLocalStore.txt").
void SetLocalStorePath(const wchar_t* path);

int         CallCount(const char* operation);      // calls of the operation since the reset
const char* LastClientId();                        // what the last Init was given
const char* LastClientSecret();

} // namespace script
} // namespace galaxy
