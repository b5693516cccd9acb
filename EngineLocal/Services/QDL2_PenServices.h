#pragma once
// The game's side of the animal pens and their domestic animals: their services, models
// for a game state, their steps in the player's and the game's update, their release with
// the city and their save block over the game's pen list.
#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

class QE_Assembly;
class QE_FileIO;
class QEActor;
class CMVOrvaneHuman;
class CMVOrvaneAnimalPen;

// What the pen window (panel 21) reads and changes: the job-system records and the city it
// acts on. The game installs them (InstallAnimalPenServices); tests fill their own.
struct PenPanelServices {
    CMVOrvaneAnimalPen* (*SelectedPen)() = nullptr;
    void    (*ClearSelection)() = nullptr;     // highlight off, hide request 21, selection cleared
    int32_t* (*ProfessionTarget)(int32_t profession) = nullptr;   // entry 0: the free workers
    int32_t (*JobPlaces)(int32_t profession) = nullptr;
    bool    (*AutomaticJobs)() = nullptr;
    void    (*WorkersChanged)() = nullptr;
    int32_t (*Coins)() = nullptr;              // whole coins
    void    (*PayCoins)(int32_t amount) = nullptr;
    // The kinds of animals the player may keep, by key name, in unlock order.
    int32_t (*UnlockedAnimalCount)() = nullptr;
    const wChar* (*UnlockedAnimal)(int32_t index) = nullptr;
    // A villager of the city given the profession or losing his work (the Farmer buttons).
    bool    (*GiveProfession)(int32_t profession) = nullptr;
    void    (*TakeProfessionWorker)(int32_t profession) = nullptr;
    void    (*BuyAnimal)(CMVOrvaneAnimalPen* pen, const qeFloat3& position, float age) = nullptr;
    bool    (*FarmCentreReaches)(const CMVOrvaneAnimalPen* pen) = nullptr;
};
extern PenPanelServices PenPanelServicesTable;

void InstallAnimalPenServices();               // fills the pen and animal tables from the game
void InitAnimalPenModels();                    // the ground and fence prototypes of a game state
void ReleaseGameAnimalPenModels();
void LoadDomesticAnimalModels();               // the four common animal models, at start-up
void ReleaseDomesticAnimalPrototypes();
void UpdateGameAnimalPens();                   // every pen's tick, in the player's update
void UpdateGameDomesticAnimals();              // every animal, in the game update
void ReleaseGameAnimalPens();                  // a game's release: the world went first
bool SaveGameAnimalPens(QE_FileIO* file);      // the "AnimPen" block
bool LoadGameAnimalPens(QE_FileIO* file, int32_t version);
void ResetGameAnimalPensAfterLoad();
QEActor* FindPenWorkplace(CMVOrvaneHuman* villager);   // the pen that lists him as worker
// The player's pen rectangle: a new pen in the city's list, which takes its coin cost.
void CreateGameAnimalPen(const qeFloat3& centre, int32_t width, int32_t depth);
// The placement tool's preview: the fence prototype laid out for the dragged footprint.
QE_Assembly* GameAnimalPenFencePreview();   // the pens' fence prototype the pen tool shows
// A finished research's cattle: the animal's key (column 1 of the animal table, cut to 63
// characters) joins the kinds the pen panel offers, in unlock order; a key unlocked twice
// is listed twice, as the research tree may name it twice. An empty key is refused with
// "Error!" and changes nothing.
bool UnlockPenAnimal(const wChar* key);
// A script's grant: the name joins the pens' kinds as written (cut to 63 characters), also
// when empty or not an animal of the table; the pen panel shows such an entry as an unknown
// kind, as it does a misspelt one.
void AppendPenAnimal(const wChar* name);
// True when the city was granted the pen animal of that name (compared exactly).
bool IsPenAnimalUnlocked(const wChar* key);
