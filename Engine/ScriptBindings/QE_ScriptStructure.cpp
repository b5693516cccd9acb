// The "structure" statement: read and stored (compiled scripts keep its function ids and
// operand slots), and without effect when it runs: this game has no structures. Only the
// name table lives here.

#include "QE_ScriptSystem.h"
#include "QE_ScriptKeywords.h"
#include "QE_Log.h"

#include <cwchar>

namespace {

// In id order, 2290 to 2405 without gaps.
const KeywordCode StructureFunctions[] = {
    { L"GetObjectVar", 2290 }, { L"GetHailed", 2291 }, { L"GetKeyName", 2292 }, { L"GetPosition", 2293 },
    { L"SetHailed", 2294 }, { L"SetCanSave", 2295 }, { L"SetPosition", 2296 }, { L"GetRotation", 2297 },
    { L"SetRotation", 2298 }, { L"GetCondition", 2299 }, { L"SetCondition", 2300 }, { L"GetEnabled", 2301 },
    { L"SetEnabled", 2302 }, { L"GetFaction", 2303 }, { L"SetFaction", 2304 }, { L"GetSort", 2305 }, { L"GetMark", 2306 },
    { L"SetMark", 2307 }, { L"SetMissionTask", 2308 }, { L"Delete", 2309 }, { L"GetFriendFoe", 2310 },
    { L"SetFriendFoe", 2311 }, { L"GetHP", 2312 }, { L"SetHP", 2313 }, { L"GetHPRel", 2314 }, { L"GetHPMax", 2315 },
    { L"SetHPMax", 2316 }, { L"SetHPRel", 2317 }, { L"GetAIQuestStatus", 2318 }, { L"SetAIQuestStatus", 2319 },
    { L"GetBuildLevel", 2320 }, { L"SetBuildLevel", 2321 }, { L"SetRiftSpace", 2322 }, { L"EnterRiftSpace", 2323 },
    { L"CallEvent", 2324 }, { L"SetCanRepair", 2325 }, { L"SetCanHack", 2326 }, { L"GetCanHack", 2327 },
    { L"SetCanDeployTavu", 2328 }, { L"GetCanDeployTavu", 2329 }, { L"Exist", 2330 }, { L"GetPermanent", 2331 },
    { L"SetPermanent", 2332 }, { L"GetParticle", 2333 }, { L"GetMesh", 2334 }, { L"SetDestructible", 2335 },
    { L"GetDestructible", 2336 }, { L"SetPulseTime", 2337 }, { L"GetPulseTime", 2338 }, { L"GetRadius", 2339 },
    { L"SetEnterRadius", 2340 }, { L"GetEnterRadius", 2341 }, { L"SetExitRadius", 2342 }, { L"GetExitRadius", 2343 },
    { L"CreateScript", 2344 }, { L"ReleaseScript", 2345 }, { L"CreatePreScript", 2346 }, { L"ReleasePreScript", 2347 },
    { L"GetGlobalPosFromLocal", 2348 }, { L"GetLocalPosFromGlobal", 2349 }, { L"GetBuildStatus", 2350 },
    { L"SetBuildStatus", 2351 }, { L"GetOreYield", 2352 }, { L"GetGasYield", 2353 }, { L"GetMaterialYield", 2354 },
    { L"GetScaned", 2355 }, { L"SetScaned", 2356 }, { L"SetStarchartVisible", 2357 }, { L"GetHacked", 2358 },
    { L"SetHacked", 2359 }, { L"LinkProps", 2360 }, { L"UnlinkProps", 2361 }, { L"GetLinkedPropsNo", 2362 },
    { L"GetLinkedProps", 2363 }, { L"GetIsDestroyedByPlayer", 2364 }, { L"GetType", 2365 }, { L"RotateToPoint", 2366 },
    { L"SetInvulnerable", 2367 }, { L"GetName", 2368 }, { L"IsActive", 2369 }, { L"SetRaided", 2370 },
    { L"GetRaided", 2371 }, { L"SetWasRaidedAtLeastOnce", 2372 }, { L"GetWasRaidedAtLeastOnce", 2373 },
    { L"SetRaidSuccessChance", 2374 }, { L"GetRaidSuccessChance", 2375 }, { L"GetConstructionTimeRequired", 2376 },
    { L"GetOreConstructionCost", 2377 }, { L"GetGasConstructionCost", 2378 }, { L"GetMaterialConstructionCost", 2379 },
    { L"ResetPulseTime", 2380 }, { L"SetSatelliteUsed", 2381 }, { L"SetTransportable", 2382 }, { L"SetHailable", 2383 },
    { L"GetConnectedStructureKeyName", 2384 }, { L"SetDisable", 2385 }, { L"GetRndPosition", 2386 },
    { L"GetRndPositionLoc", 2387 }, { L"GetLightEmitter", 2388 }, { L"GetParticleNo", 2389 },
    { L"GetLightEmitterNo", 2390 }, { L"SetDockEnabled", 2391 }, { L"GetDockEnabled", 2392 }, { L"GetEntryPoint", 2393 },
    { L"GetExitPoint", 2394 }, { L"GetEntryDirection", 2395 }, { L"GetExitDirection", 2396 }, { L"GetStructureSort", 2397 },
    { L"SetCanRetrieveDrone", 2398 }, { L"GetCanRetrieveDrone", 2399 }, { L"GetVisited", 2400 }, { L"GetVisitedNo", 2401 },
    { L"GetVisitedTime", 2402 }, { L"SetVisited", 2403 }, { L"SetVisitedNo", 2404 }, { L"SetVisitedTime", 2405 },
};

// The group a name is compared in: its getters ("G"), its setters ("S") or the rest.
wChar GroupOf(const wChar* name) { return name[0] == L'G' || name[0] == L'S' ? name[0] : 0; }

}   // namespace

/*
================
CScriptSystem::ProcessScriptObjectStructureFunction

The actor's names first ("GetKeyname" is the actor's, "GetKeyName" the structure's); then
the structure's own names of the same group.
================
*/
void CScriptSystem::ProcessScriptObjectStructureFunction(ScriptCommand* command, const wChar* name)
{
    // Preset before either look-up, because nothing further down writes the id when the name is
    // missing from this table too; the caller gets no error value back, only the log line.
    command->FunctionId = 0xFFFF;
    // A null name is swapped for a real string here, since the actor look-up, the first-character
    // read in GroupOf, wcscmp and the %s of the log all take this pointer without a test of their
    // own.
    const wChar* text = name ? name : L"";
    // Any answer but SCRIPT_UNKNOWN_NAME ends the look-up, so for a name that both know, the
    // actor's id wins and the entry in StructureFunctions is never reached. Swapping the two
    // searches would change the ids of such names.
    if (ProcessScriptObjectActorFunction(command, text) != SCRIPT_UNKNOWN_NAME) {
        return;
    }
    // The group is worked out once for the searched name: "GetOreYield" gives L'G', "SetRaided"
    // gives L'S', and "LinkProps" or "Delete" gives 0.
    const wChar group = GroupOf(text);
    for (const KeywordCode& entry : StructureFunctions) {
        // Equal strings always share a group, so the group test only saves string compares and
        // cannot change the result. The compare is case-sensitive and covers the whole name:
        // "SetHP" passes over all getters, fails on "SetEnabled" and the other setters before it,
        // and stops at 2313 without being mistaken for "SetHPRel".
        if (GroupOf(entry.Keyword) == group && wcscmp(entry.Keyword, text) == 0) {
            command->FunctionId = entry.Code;
            return;
        }
    }
    // Reached only when both look-ups fail. The line reported is the index of the last entry in
    // Commands; the cast is applied before the subtraction, so an empty list would give -1 and not
    // a huge unsigned number.
    LogMessage(L"Error! ScriptError: wrong ProcessScriptObjectStructureFunction <%s> in line %d in script <%s>!", text,
               (int32_t)Commands.ElementNum() - 1, ScriptPath);
}
