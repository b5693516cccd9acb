#pragma once
// What the Game object's fire, attack, weather, button, achievement, sector, path and
// input functions reach of the running game beside the city hooks of ScriptGameHooks: the
// city's one active fire, its farms, orchards and pens, the map's key, the panels'
// buttons and a few game values. The game installs them; each is null outside a game,
// where the function that needs it changes nothing and writes nothing.

#include "QE_Types.h"
#include "QE_Math.h"
#include "QE_Container.h"

#include <cstdint>

class CGuiPanel;
class CMVOrvaneFarm;
class CMVOrvaneOrchard;
class CMVOrvaneAnimalPen;
class CWeatherManager;

struct ScriptWorldHooks {
    // The active fire; the game saves it and counts its time down (OnEndFire.sal at 0).
    uint8_t*  FireActive = nullptr;
    float*    FireRadius = nullptr;
    float*    FireTimeLeft = nullptr;          // seconds
    qeFloat3* FirePosition = nullptr;
    // The HUD notification of a row of the notifications table taken away.
    void (*ClearNotification)(int32_t row) = nullptr;
    CContainer<CMVOrvaneFarm>*      Farms = nullptr;
    CContainer<CMVOrvaneOrchard>*   Orchards = nullptr;
    CContainer<CMVOrvaneAnimalPen>* Pens = nullptr;
    const CWeatherManager*          Weather = nullptr;   // today's temperature and weather state
    // What farm fields may be sown with and orchards planted with (rows in the order
    // granted), and the animal kinds pens may keep.
    const CContainer<int32_t>*      FieldSeeds = nullptr;        // resource rows, in the order granted
    const CContainer<int32_t>*      OrchardSeedlings = nullptr;
    int32_t      (*RanchAnimalCount)() = nullptr;
    const wChar* (*RanchAnimal)(int32_t index) = nullptr;
    // The key name of the map in play (a row key of the maps table), null when none.
    const wChar* (*MapKeyName)() = nullptr;
    // A panel of the game's panel table by its key name; null when there is none.
    CGuiPanel* (*FindPanel)(const wChar* key) = nullptr;
    // The achievement of that number reached once (and set with the platform when not yet).
    void (*UnlockAchievement)(int32_t achievement) = nullptr;
    const float* PlayingTime = nullptr;        // seconds played in this game
    int32_t (*CampaignFlag)() = nullptr;       // 1 in a campaign game
};
ScriptWorldHooks& GetScriptWorldHooks();

// The Game object's fire, attack, disaster and weather functions, and its button,
// red-notification, movie, achievement, sector, path-point, input, playing-time and
// campaign functions: true when the id is one of them (carried out or refused).
class CScriptSystem;
struct ScriptCommand;
bool RunScriptGameDisasterFunction(CScriptSystem* script, ScriptCommand* command, int32_t line);
bool RunScriptGameInterfaceFunction(CScriptSystem* script, ScriptCommand* command, int32_t line);

// "ButtonClick": the button found by name (index unused) or by index is marked clicked,
// as if the player had clicked it; the panel reacts on its next update.
void ClickScriptButton(const wChar* panel, const wChar* button, int32_t index);

// The array statement's world queries (AddObjectSTR, AddObjectINT, AddObjectFLOAT3 and
// AddObjectFLOAT): the query of the command read once, its answer appended to the array of
// the function's type of that name.
void RunScriptArrayWorldQuery(CScriptSystem* script, ScriptCommand* command, int32_t line, const wChar* arrayName);

// A point around the centre between the inner and the outer radius, drawn with rand():
// the distance fraction first, then the direction's x, y and z.
qeFloat3 RandomPointInShell(const qeFloat3& centre, float inner, float outer);

// The world's sector: its key, tier and areas forgotten (nothing loads another one).
void ReleaseAllScriptSectors();
