#include "QDL2_GameGlobal.h"
#include "QE_EngineGlobal.h"
#include "Dunmarrow3Villagers.h"
#include "Dunmarrow3PathRequests.h"
#include "Morvane_Trees.h"
#include "Morvane_Stones.h"
#include "Morvane_ForestPlants.h"
#include "Morvane_NatureSeeding.h"
#include "QDL2_PendingServices.h"
#include "QDL2_CityServices.h"
#include "Morvane_CityServices.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cstdlib>
#include <cstring>
#include <vector>

QDL2_GameGlobalClass GameGlobal;

namespace {
// The adopted decrees as the bonus recalculation reads them: each entry's level bonuses
// copied into one array per call, since the levels keep theirs as separate records.
int32_t AdoptedPolicyBonusList(const AdoptedPolicyBonuses** list)
{
    static std::vector<AdoptedPolicyBonuses> entries;
    static std::vector<PolicyBonusPair> pairs;
    const CContainer<AdoptedPolicy>& adopted = GameGlobal.SocialPolicies.AdoptedPolicies;
    entries.clear();
    pairs.clear();
    std::vector<size_t> firstPair;
    for (uint32_t i = 0; i < adopted.ElementNum(); i++) {
        const PolicyLevel* level = adopted[i]->Level;
        firstPair.push_back(pairs.size());
        for (uint32_t b = 0; level && b < level->Bonuses.ElementNum(); b++) {
            PolicyBonusPair pair;
            copywchar(level->Bonuses[b]->Name, pair.Key);
            pair.Value = level->Bonuses[b]->Value;
            pairs.push_back(pair);
        }
    }
    for (uint32_t i = 0; i < adopted.ElementNum(); i++) {
        AdoptedPolicyBonuses entry;
        entry.Counter = adopted[i]->Active;
        entry.Pairs = pairs.data() + firstPair[i];
        entry.PairCount = (int32_t)((i + 1 < adopted.ElementNum() ? firstPair[i + 1] : pairs.size()) - firstPair[i]);
        entries.push_back(entry);
    }
    *list = entries.data();
    return (int32_t)entries.size();
}
} // namespace

QDL2_GameGlobalClass::QDL2_GameGlobalClass()
{
    GameFileName[0] = 0;
    GameEvents.EventTimer = &GameplayValues.EventTimerCounter;
    copywchar(L"1906.0", 32, VersionText);
    copywchar(L"1906.0", 32, VersionTextB);
    LoadSecondName[0] = 0;
    GameStatusText[0] = 0;
    SaveName[0] = 0;
    MapClimate[0] = 0;
    SavePicturePath[0] = 0;
    LastSavedGame[0] = 0;
    memset(StatisticsA, 0, sizeof(StatisticsA));
    memset(StatisticsB, 0, sizeof(StatisticsB));
    if (!WildAnimalRegistry) {                 // the game's own object is the first one made
        WildAnimalRegistry = &WildAnimals;
        NatureLists.Lairs = &Lairs;
        CityLairs.Templates = &LairTemplates;
        CityLairs.Selected = &Player.SelectedLair;
        NatureLists.ForestPlants = &ForestPlants;
        NatureLists.ForestPlantSpots = &ForestPlantSpots;
        CityTrees.Trees = &Trees;
        CityTrees.Templates = &TreeTemplates;
        CityTrees.FallCurves = TreeFallingCurves;
        CityStones.Stones = &Stones;
        CityStones.Templates = &StoneTemplates;
        CityForestPlants.Plants = &ForestPlants;
        CityForestPlants.Spots = &ForestPlantSpots;
        CityForestPlants.Templates = &ForestPlantTemplates;
    }
    NavMeshGraph.Bridges = &Bridges;
    HumanPathServices.Buildings = &Buildings;
    HumanPathServices.Farms = &FarmFields;
    HumanPathServices.Orchards = &Orchards;
    HumanPathServices.AnimalPens = &AnimalPens;
    HumanPathServices.PostPathRequest = PostHumanPathRequest;
    InstallHumanLifeServices();
    ScreenView.ViewValueCurve = &ViewValueCurve;
    if (this == &GameGlobal) {
        InitHUDNotificationList();             // the game's one notice list, from the start
        InventoryStock = &Player.Resources;    // inventories check their ids against the city stock
        GlobalBonusServicesTable.AdoptedPolicies = AdoptedPolicyBonusList;
        InstallCityServices();                 // the city rules work on this object's lists
    }
}

QDL2_GameGlobalClass::VillagerManager::VillagerManager()
{
    static const wChar* const names[18] = {
        L"Build1Start", L"Build1Loop", L"Idle1", L"CollectingBerry1Start", L"Walk1", L"CarryingLogOnTopLoop",
        L"LumberjackCutWalk", L"LumberjackCutStart", L"FarmGroundLoop", L"CuttingStrawCutSmallLoop",
        L"CarryingTwoHandLoop", L"CarryingWheelbarrowLoop", L"CarryingOneHandLoop", L"FarmGroundWalk1",
        L"Stonepick1Start", L"CarryingBagLoop", L"CollectTreeFruit", L"RagePitchfork1Loop",
    };
    memset(AnimationNames, 0, sizeof(AnimationNames));
    for (int i = 0; i < 18; i++) {
        copywchar(names[i], 32, AnimationNames[i]);
    }
}

/*
================
QDL2_GameGlobalClass::~QDL2_GameGlobalClass

Runs after the entry has returned. Borrowed lists are emptied without deleting first;
the lists that must be empty by now are reported before anything is freed. The members
are then destroyed in reverse order; the value arrays go last.
================
*/
QDL2_GameGlobalClass::~QDL2_GameGlobalClass()
{
    if (this == &GameGlobal) {
        CityServicesTable = CityServices();    // the lists go now: the city rules do nothing after
    }
    if (NatureLists.Lairs == &Lairs) {
        // The lairs only point at animals of the animal list, which goes first.
        for (uint32_t i = 0; i < Lairs.ElementNum(); i++) {
            Lairs[i]->WildAnimals.ClearPointers();
        }
        CityLairs.VisibleA.ClearPointers();
        CityLairs.VisibleB.ClearPointers();
        CityLairs.Templates = nullptr;
        CityLairs.Selected = nullptr;
        NatureLists = NatureListRegistry();
    }
    // The nature lists borrow the game's objects: they let go before the objects go.
    if (CityTrees.Trees == &Trees) {
        CityTrees.DrawListA.ClearPointers();
        CityTrees.DrawListB.ClearPointers();
        CityTrees.FallingTrees.ClearPointers();
        CityTrees.SelectedTree = nullptr;
        CityTrees.Trees = nullptr;
        CityTrees.Templates = nullptr;
        CityTrees.FallCurves = nullptr;
    }
    if (CityStones.Stones == &Stones) {
        CityStones.DrawListA.ClearPointers();
        CityStones.DrawListB.ClearPointers();
        CityStones.FinishedStones.ClearPointers();
        CityStones.SelectedStone = nullptr;
        CityStones.Stones = nullptr;
        CityStones.Templates = nullptr;
    }
    if (CityForestPlants.Plants == &ForestPlants) {
        CityForestPlants.VisibleA.ClearPointers();
        CityForestPlants.VisibleB.ClearPointers();
        CityForestPlants.Plants = nullptr;
        CityForestPlants.Spots = nullptr;
        CityForestPlants.Templates = nullptr;
    }
    for (CRefContainer<NotificationEntry>& list : NotificationLists) {
        list.ClearPointers();
    }
    LevelListA.ClearPointers();
    LevelListB.ClearPointers();
    BuildingBarEntries.ClearPointers();
    AssemblyRefreshBuildings.ClearPointers();
    AsyncUpdateHumans.ClearPointers();
    if (ShieldMeshTemplate.ElementNum() > 0) {
        LogMessage(L"Error! QDL2_GameGlobalClass Release ShieldMeshTemplate.ElementNum() > 0");
    }
    if (ConrollerTokens.ElementNum() > 0) {
        LogMessage(L"Error! QDL2_GameGlobalClass Release ConrollerTokens.ElementNum() > 0");
    }
}

// The last list goes first, then the seven scripts; the other lists follow in reverse
// order as members.
QDL2_GameGlobalClass::EventsManagerObject::~EventsManagerObject()
{
    LastList.DeleteAllPointers();
    for (CScriptPointer& script : Scripts) {
        script.ReleaseScriptAct();
    }
}

QDL2_GameGlobalClass::EventsManagerObject* GetEventsManager()
{
    return &GameGlobal.EventsManager;
}

void UpdateTimedBonuses()
{
    const bool questRunning = GetQuestState(&GameGlobal.Quests, TIMED_BONUS_QUEST) > 1;
    UpdateTimedBonusList(GameGlobal.TimedBonuses, QEngine ? QEngine->FrameDelta : 0.0f, questRunning);
}

void ReleaseTimedBonuses()
{
    EmptyTimedBonusList(GameGlobal.TimedBonuses);
}

void UpdateShockWaveObjects()
{
    UpdateTimedShockWaveList(GameGlobal.ShockWaveObjects, QEngine ? QEngine->FrameDelta : 0.0f);
}

void ReleaseShockWaveObjects()
{
    EmptyTimedShockWaveList(GameGlobal.ShockWaveObjects);
}
