#pragma once
// The rules of the world status icons: which icon an object of the world shows over it, in
// which order and with which tooltip. Each rule reads a small view of the object that the
// world status panel (WorldStatusPanel.cpp) fills from the object's record, so that the
// rules are the same for the game and its tests. Every icon is a rectangle of the one icon
// sheet that panel 0's progress prototype wears.

#include "QE_Types.h"
#include "QE_Math.h"

#include <cstdint>

enum EWorldIcon : int32_t {
    WICON_NONE = -1,
    WICON_FRAME = 0,                           // the construction marker's frame
    WICON_EMBLEM_NORMAL,
    WICON_EMBLEM_PAUSED,
    WICON_EMBLEM_PRIORITY,
    WICON_BAR_BACK,
    WICON_BAR_FILL,                            // one texel wide, stretched by the progress
    WICON_NEEDS_WORKERS,
    WICON_PEST,
    WICON_ANIMALS,                             // animals destroying crops
    WICON_LOCUSTS,
    WICON_BEES,
    WICON_PRODUCTION_PAUSED,
    WICON_UPKEEP,
    WICON_TRADE,
    WICON_TRADE_HOVERED,
    WICON_DAMAGED,
    WICON_BADLY_HOUSED,
    WICON_HUNGRY,
    WICON_COLD,
    WICON_SICK,
    WICON_COUNT
};

// (left, right, top, bottom) of the icon in the sheet's texels.
qeFloat4 WorldIconRect(int32_t icon);

// Hint kinds of the tooltips these icons ask for.
const int32_t WHINT_TEXT_KEY     = 1;
const int32_t WHINT_CONSTRUCTION = 5;
const int32_t WHINT_FIELD_WORKERS = 18;
const int32_t WHINT_NO_WORKER    = 27;
const int32_t WHINT_UPKEEP       = 35;
const int32_t WHINT_TRADE_WAIT   = 43;
const int32_t WHINT_PEST         = 53;
const int32_t WHINT_HOUSE        = 56;
const int32_t WHINT_VILLAGER     = 57;
const int32_t WHINT_TRADE_DEALS  = 64;

// How far the progress pool may be filled before the next object of a kind is placed: room
// for the largest group one object takes (four sprites) in the 256 entries.
const int32_t WORLD_PROGRESS_POOL    = 256;
const int32_t FIELD_PROGRESS_LIMIT   = 252;
const int32_t OBJECT_PROGRESS_LIMIT  = 251;

// One icon chosen by a rule, with the tooltip its hover asks for.
struct WorldIconChoice {
    int32_t Icon = WICON_NONE;
    int32_t HintKind = 0;
    int32_t HintValue = 0;
    const wChar* HintText = nullptr;           // kind 1: a text key instead of a value
};

// Farms, pens and orchards.
enum EFieldKind : int32_t { FIELD_FARM = 0, FIELD_PEN = 1, FIELD_ORCHARD = 2 };
const int32_t FIELD_BUILT_STATE = 6;           // below: still a construction site
struct FieldStatusView {
    int32_t State = 0;
    int32_t SelectedKind = -1;                 // crop, animal or tree sort; -1 not chosen
    int32_t WorkerCount = 0;
    uint8_t Pest = 0;
    uint8_t Animals = 0;                       // farms: animals destroying the crops
    uint8_t Locusts = 0;                       // farms
    uint8_t Bees = 0;                          // orchards
};
// The construction marker's progress of a field still being built.
float FieldSiteProgress(int32_t state);
// The one icon of a built field (needs workers, or its first warning), WICON_NONE for none;
// `index` is the field's place in its list (the hint value adds its state).
WorldIconChoice FieldStatusIcon(int32_t kind, const FieldStatusView& field, int32_t index);

// Buildings under construction: the construction mode as the building's two flags.
enum EConstructionMode : int32_t { CONSTRUCTION_NORMAL = 0, CONSTRUCTION_PAUSED = 1, CONSTRUCTION_PRIORITY = 2 };
int32_t ConstructionMode(uint8_t paused, uint8_t priority);
int32_t NextConstructionMode(int32_t mode);   // normal -> paused -> priority -> normal
int32_t ConstructionEmblem(int32_t mode);
// 0.6 x the built fraction, + 0.2 from state 3, + 0.2 more in states 6 and 7; at most 1.
float BuildingSiteProgress(int32_t state, float builtFraction);

// A house's problems, each true when it holds for at least one resident (damage for the
// building itself). The icons in the order damaged, badly housed, hungry, cold; returns
// how many were written (at most 4) with their hint values.
struct HouseStatusView {
    bool Damaged = false;
    bool BadlyHoused = false;
    bool Hungry = false;
    bool Cold = false;
};
int32_t HouseStatusIcons(const HouseStatusView& house, WorldIconChoice out[4]);
// The x offset of the first icon of a row of n icons (0, -13, -26, -39 for 1 to 4); each
// further icon stands 26 units to the right.
float IconRowStart(int32_t count);

// A complete building other than an occupied house: the first rule that applies.
struct BuildingStatusView {
    int32_t Workers = 0;
    int32_t WorkersNeeded = 0;
    int32_t WorkerProfession = 0;
    bool    ProductionOff = false;
    int32_t UpkeepProblem = 0;                 // a code, 0 none
    bool    Bees = false;
    bool    TradePost = false;
};
// WICON_TRADE stands for the trade post's own rules (placed and hovered by the panel).
WorldIconChoice BuildingStatusIcon(const BuildingStatusView& building);

// A person's hardships, for a house resident or a villager.
struct PersonStatusView {
    int32_t AgeMonths = 0;
    int32_t HomelessCounter = 0;
    int32_t HungerCounter = 0;
    int32_t ColdCounter = 0;
    float   HousingSatisfaction = 100.0f;
    float   Health = 100.0f;
};
struct HardshipMarks {
    int32_t Homeless = 7;                      // the gameplay rules' duration marks
    int32_t Hunger = 3;
    int32_t Cold = 3;
    float   Factor = 1.0f;                     // the difficulty's tolerance
};
const uint32_t PERSON_BADLY_HOUSED = 1u;
const uint32_t PERSON_HUNGRY       = 2u;
const uint32_t PERSON_COLD         = 4u;
const uint32_t PERSON_SICK         = 8u;
// The conditions that hold; sickness only for villagers (`withSickness`), and only while
// fewer than three of the others hold.
uint32_t PersonHardships(const PersonStatusView& person, const HardshipMarks& marks, bool withSickness);
// A villager's icons, in the order badly housed, hungry, cold, sick (at most three); the
// hint values of kind 57 by `homeKind`: -1 no house, 0 a shelter, 1 another house.
int32_t VillagerStatusIcons(uint32_t hardships, int32_t homeKind, WorldIconChoice out[3]);
