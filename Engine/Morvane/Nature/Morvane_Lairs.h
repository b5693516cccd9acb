#pragma once
// Lairs: the homes of the wild animals. The templates of the lair table (45) with their
// models and spacing radii; a lair's waypoints among the trees around it and its herd
// points; the monthly disturbance by buildings and breeding, the per-frame waypoint
// upkeep and debug lines, the visibility pass over the visible chunks, picking and
// selection, and the save block "Lair" with its fix-up after the wild animals' block.
//
// The lair list belongs to the game (NatureLists.Lairs); the templates too (CityLairs).

#include "Morvane_NatureRecords.h"
#include "QE_Container.h"
#include "QE_Math.h"

#include <cstdint>

class QE_Assembly;
class QE_FileIO;
class TerrainChunk;

const int32_t LAIR_TABLE_ID     = 45;
const int32_t LAIR_MAX_WAYPOINTS = 11;
const int32_t LAIR_HERD_POINTS  = 10;

struct LairTemplate {
    LairTemplate() = default;
    LairTemplate(const LairTemplate&) = delete;
    LairTemplate& operator=(const LairTemplate&) = delete;
    ~LairTemplate();

    QE_Assembly* Model = nullptr;              // column 5, hidden
    float        SpacingRadius = 1.0f;         // column 4
};

// The roaming radii of a wild-animal key (the kind, or minus it for the deer's variant);
// false for a key the table does not hold.
bool GetRoamingRadii(int32_t key, int32_t* minimum, int32_t* maximum);

// What the lairs need of the game besides the wild animals' services.
struct LairServices {
    bool (*EditorActive)() = nullptr;          // the in-game map editor is on
    // A selection record (flag, object kind) for the player's list of selection changes.
    void (*AddSelectionChange)(int32_t flag, int32_t kind) = nullptr;
};
extern LairServices LairServicesTable;

class LairManager {
public:
    CContainer<LairTemplate>*  Templates = nullptr;   // one per row of the lair table
    QEActor**                  Selected = nullptr;    // the selected lair, shared with the player tools
    CRefContainer<CMVOrvaneLair> VisibleA;
    CRefContainer<CMVOrvaneLair> VisibleB;
    uint8_t FillA = 0;
    int32_t Considered = 0;                    // per frame, for the developer console
    int32_t Updated = 0;
    int32_t SaveVersion = 0;                   // version of the save game being loaded
    uint8_t DebugLines = 0;                    // the developer check box "CHB_ANIMAL_LAYER_LINE"

    const LairTemplate* TemplateOf(int32_t kind) const;
};
extern LairManager CityLairs;

void CreateLairTemplateList(CContainer<LairTemplate>* templates);
void ReleaseLairTemplates(CContainer<LairTemplate>* templates);

CMVOrvaneLair* CreateLair(int32_t kind, const qeFloat3& position, const qeFloat3& rotation, TerrainChunk* chunk,
                          bool checkSpacing);
void CreateCityLair(CMVOrvaneLair* lair, int32_t kind, const qeFloat3& position, const qeFloat3& rotation);
void BuildLairWaypoints(CMVOrvaneLair* lair);
void BuildLairHerdPoints(CMVOrvaneLair* lair);
void UpdateLairMonthly(CMVOrvaneLair* lair);
void UpdateLairFrame(CMVOrvaneLair* lair);
void UpdateLairs();
void UpdateLairVisibility(CMVOrvaneLair* lair);
CMVOrvaneLair* PickLair(const qeFloat3& rayStart, const qeFloat3& rayEnd);
void SelectLair(CMVOrvaneLair* lair);

bool WriteLairsSaveBlock(QE_FileIO* file);
// The whole block is checked before a lair is made: a damaged block makes none.
bool LoadLairsFromSaveFileBin(QE_FileIO* file);
void ResolveLairsAfterLoad();

// Lets go of the lair's animals, model and waypoints (also for the world's removal, which
// first calls ForgetLair, which also takes it out of the visibility lists and the chunks,
// and then deletes it from the lair list).
void ReleaseLair(CMVOrvaneLair* lair);
void ForgetLair(CMVOrvaneLair* lair);
void ReleaseLairs();
