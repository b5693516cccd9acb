/*
 * Moves the town's buildings forward by one frame, from building site to working trade or lived-in
 * house. The list walk hands a building to the single-building update, which sends an unfinished
 * one through the construction states and a complete one to the house, forester or production
 * code, then steps its models, cutscenes and fence. Those parts share the services table, whose
 * calendar flags trigger daily, weekly and monthly work and whose stock links the buildings with
 * each other. Setup from the template must come first, because upkeep and product entries are
 * matched with the template's production line by index. Daily work runs before weekly work in the
 * same tick, so the day that opens a week still counts in the week being settled.
 */
#include "Morvane_BuildingTick.h"
#include "QE_StandIn.h"
#include "Morvane_BuildingFinders.h"
#include "Morvane_Fences.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_CityCoins.h"
#include "Morvane_CityStock.h"
#include "Morvane_ClassNeeds.h"
#include "Morvane_GameCalendar.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_NewDay.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_Stones.h"
#include "Morvane_Terrain.h"
#include "Morvane_TerrainTiles.h"
#include "Morvane_Trees.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_NameTables.h"

#include <cmath>
#include <cstdlib>
#include <cwchar>

// The small accessors below test a hook or pointer before they use it, so a service that is not
// set reads as a neutral value: stock 0, bonus 0, month 0, no new day.
BuildingTickServices BuildingTickServicesTable;

namespace {

// A year of 360 days in weeks of 7: 360 / 7 = 51.42857. A yearly sum divided by it gives one
// week's share, so 100 a year is about 1.94 a week.
const float WEEKS_PER_YEAR = 51.42857f;

BuildingTickServices& S() { return BuildingTickServicesTable; }

// The three calendar flags are read at several places during one tick, and by houses and other
// buildings in separate passes. They have to keep their value until both passes are done, or part
// of the town misses the day.
bool NewDay() { return S().Calendar && S().Calendar->NewDay; }
bool NewWeek() { return S().Calendar && S().Calendar->NewWeek; }
bool NewMonth() { return S().Calendar && S().Calendar->NewMonth; }
int32_t Month() { return S().Calendar ? S().Calendar->Month : 0; }
float FrameStep() { return S().FrameStep ? S().FrameStep() : 0.0f; }
int32_t GameMode() { return S().GameMode ? S().GameMode() : 0; }
float Snow() { return S().SnowCover ? S().SnowCover() : 0.0f; }
float Price(int32_t kind) { return S().ListPrice ? S().ListPrice(kind) : 0.0f; }

float Bonus(const wChar* name)
{
    // Rounds up to a thousandth: 0.1234 becomes 0.124, and a negative -0.1234 becomes -0.123. The
    // bonus comparisons and sums in this code work on the rounded value.
    const float v = S().GlobalBonus ? S().GlobalBonus(name) : 0.0f;
    return ceilf(v * 1000.0f) / 1000.0f;
}

float StockOf(int32_t kind) { return S().Stock ? S().Stock->GetResourceQuantity(kind) : 0.0f; }
// Without a stock the limit is 0 like the quantity, so the production code finds no room for
// goods.
float LimitOf(int32_t kind) { return S().Stock ? (float)S().Stock->GetResourceLimit(kind) : 0.0f; }

int32_t ResourceRow(const wChar* name) { return GetFieldIdByColumn(BUILDING_RESOURCE_TABLE, 1, name); }

int32_t CoinRow()
{
    // Looked up at the first call and kept, so the resource table must be loaded before anything
    // asks for coins, and a later change of the table is not noticed.
    static const int32_t row = ResourceRow(L"Coin");
    return row;
}

// Sorts by building type and decides which update a complete building gets. The pass it is updated
// in comes from its IsHouse field instead, so the two have to agree for a house kind.
bool IsHouseType(int32_t type) { return (type >= 0 && type <= 4) || type == 84; }

// The building's point in its sound point group sounds while it works.
void SetSoundPointActive(CMVOrvaneProductionBuilding* b, bool active)
{
    if (b->SoundPoint) {
        // The cast is unchecked: a sound point set on a building must be a SoundEmitterSphere.
        static_cast<SoundEmitterSphere*>(b->SoundPoint)->Enabled = active ? 1 : 0;
    }
}

// Accepts null, so callers can hand over list entries and remembered pointers untested. A villager
// who is about to leave the population counts as gone as well.
bool IsAlive(const CMVOrvaneHuman* v) { return v && !v->RemovalFlag && !v->LeavesPopulation; }

void MarkPanelDirtyWhenSelected(CMVOrvaneProductionBuilding* b)
{
    if (S().IsSelected && S().IsSelected(b)) {
        b->PanelDirty = 1;
    }
}

// A worker or builder let go: no action building, idle with the reason, outside, on its
// own, without its tool.
void ReleaseToIdle(CMVOrvaneHuman* v, int32_t reason)
{
    SetAIActionObject(v, nullptr, reason);
    v->SetIdle(reason);
    v->InsideBuilding = 0;
    v->ChooseIdleActivity();
    if (v->WorkerToolId == -1 && v->WorkerTool) {
        LogMessage(L"Error! AddWorkerTool id = -1 but WorkerTool Exist");
    }
    v->RemoveWorkerTool();
}

const TemplateBuildingStage* FirstBuildingStage(const CMVOrvaneProductionBuilding* b)
{
    // Construction runs through the Stages of the first block; further blocks are not looked at.
    // Callers take null as a building without steps, which the stage code completes at once.
    if (!b->Template || b->Template->BuildingStages.ElementNum() == 0) {
        return nullptr;
    }
    return b->Template->BuildingStages[0];
}

const TemplateProductionLine* CurrentLine(const CMVOrvaneProductionBuilding* b)
{
    // The line number belongs to the building and the list to the template, so the range is tested
    // at each use. Null makes setup, the week's production and the refresh skip their work for the
    // building.
    if (!b->Template || b->ProductionLine < 0 || (uint32_t)b->ProductionLine >= b->Template->ProductionLines.ElementNum()) {
        return nullptr;
    }
    return b->Template->ProductionLines[(uint32_t)b->ProductionLine];
}

} // namespace

// The template's destroy script, once, on a copy bound to the building.
void RunBuildingDestroyScript(CMVOrvaneProductionBuilding* b)
{
    if (!b || !b->Template || !b->Template->OnDestroy.Script) {
        return;
    }
    // The template and its script are shared by the buildings of the kind, so the run happens on a
    // clone that knows this building. The clone is released right after the run.
    CScriptPointer copy;
    copy.CloneScriptFromScriptAct(&b->Template->OnDestroy, b);
    if (!copy.Script) {
        return;                                // the clone said so
    }
    copy.RunScript();
    copy.ReleaseScriptAct();
}

// Both limits are strict: two points exactly 1.0 apart are near each other but not the same
// position.
bool IsSamePosition(const qeFloat3& a, const qeFloat3& b) { return DistanceFloat3(a, b) < 1.0f; }
bool IsNearPosition(const qeFloat3& a, const qeFloat3& b) { return DistanceFloat3(a, b) < 2.0f; }


// Bonus groups --------------------------------------------------------------------------------------

namespace {
bool InList(int32_t type, std::initializer_list<int32_t> list)
{
    for (int32_t t : list) {
        if (t == type) {
            return true;
        }
    }
    return false;
}
} // namespace

float ProductFactorForType(int32_t type)
{
    // Bonuses of several groups add up and are not multiplied. Type 15 under full snow with a food
    // bonus of 0.1, ice fishing 0.2 and essential production 0.05 gets 1.35.
    float f = 1.0f;
    if (InList(type, { 18, 19, 28, 40, 70 })) {
        f += Bonus(L"CONSTRUCTION_GOODS");
    }
    if (InList(type, { 15, 16 })) {
        f += Bonus(L"FOOD_PRODUCTION");
        if (type == 15 && Snow() > 0.99f) {
            f += Bonus(L"ICE_FISHING");
        }
    }
    if (InList(type, { 15, 16, 17, 18, 19, 20, 22, 28, 70 })) {
        f += Bonus(L"ESSENTIAL_PRODUCTION");
    }
    if (InList(type, { 21, 24, 31, 39 })) {
        f += Bonus(L"BASIC_PRODUCTION");
    }
    return f;
}

float UpkeepFactorForType(int32_t type)
{
    // Starts at 1 and takes the group's bonus on top; a bonus of -0.25 leaves 0.75. The sum may
    // fall below 0, and the weekly production clamps it there. It then scales the whole upkeep of
    // the building, not just the coins.
    float f = 1.0f;
    if (InList(type, { 15, 16, 17, 18, 19, 20, 22, 28, 70 })) {
        f += Bonus(L"T1_GOLD_UPKEEP");
    }
    if (InList(type, { 21, 24, 31, 39 })) {
        f += Bonus(L"T2_GOLD_UPKEEP");
    }
    return f;
}

// Setup from the template ----------------------------------------------------------------------------

void RecalculateTradeCapacity(CMVOrvaneProductionBuilding* b)
{
    const CProductionBuildingTemplate* t = b->Template;
    if (!t) {
        return;
    }
    // Both results are rounded down: a quantity of 50 with a bonus of 0.25 gives 62, and 30
    // waiting days with a bonus of -0.25 give 22.
    b->TradeCargo = (int32_t)floorf((float)t->TradeQuantity * (b->TradeCargoBonus + 1.0f));
    b->ShipTravelDays = floorf((float)t->TradeWaitingDays * (b->ShipTimeBonus + 1.0f));
}

// Rebuilds the upkeep and product entries from the building's current production line. One entry
// is added per template pair, in the template's order, because the tick later reads both lists
// with the same index. A building without a valid line ends with empty lists and keeps its worker
// numbers, but its trade capacity is already renewed.
void SetupBuildingFromTemplate(CMVOrvaneProductionBuilding* b)
{
    CProductionBuildingTemplate* t = b->Template;
    if (!t) {
        return;
    }
    RecalculateTradeCapacity(b);
    b->UpkeepEntries.DeleteAllPointers();
    b->ProductionEntries.DeleteAllPointers();
    const TemplateProductionLine* line = CurrentLine(b);
    if (!line) {
        return;
    }
    // The old maximum shows whether the player had the building fully staffed. Wanted 4 of 4
    // follows a rise to 6, wanted 3 of 4 stays 3, and any wish above a lowered maximum is cut down
    // to it.
    const int32_t oldMax = b->MaxWorkers;
    b->MaxWorkers = t->Slots + b->WorkerSlotsBonus;
    b->WorkersWanted = b->MaxWorkers > 0 && !b->IsHouse ? 1 : 0;   // the job assignment tops it up
    if (b->WantedWorkers > b->MaxWorkers || (b->WantedWorkers < b->MaxWorkers && b->WantedWorkers == oldMax)) {
        b->WantedWorkers = b->MaxWorkers;
    }
    static const int32_t tools = ResourceRow(L"Tools");
    static const int32_t firewood = ResourceRow(L"Firewood");
    // The creative game reckons with the wanted workers, the other modes with those really
    // employed.
    const float n = GameMode() == 2 ? (float)b->WantedWorkers : (float)b->Workers.ElementNum();
    for (uint32_t i = 0; i < line->UpkeepPerWorker.ElementNum(); i++) {
        const ResourceAmount* pair = line->UpkeepPerWorker[i];
        // The building's general bonus applies to each upkeep resource; tools and firewood add
        // their own bonus to it. With -0.25 from both sources the factor is 0.5, so an amount of
        // 10 becomes 5 per worker.
        float f = 1.0f + b->UpkeepBonus;
        if (pair->ResourceId == tools) {
            f += b->ToolsUpkeepBonus;
        }
        if (pair->ResourceId == firewood) {
            f += b->InsulationUpkeepBonusFactor;
        }
        // Strong negative bonuses stop at free upkeep; below 0 the upkeep would turn into income.
        if (f < 0.0f) {
            f = 0.0f;
        }
        UpkeepEntry* e = b->UpkeepEntries.AddNew();
        e->Resource = pair->ResourceId;
        // The three numbers are truncated separately, so they need not be multiples of each other:
        // amount 5, factor 0.5 and 3 wanted workers give 7 in total but 2 per worker.
        e->YearlyWanted = (int32_t)((float)pair->Amount * f * (float)b->WantedWorkers);
        e->YearlyPerWorker = (int32_t)((float)pair->Amount * f);
        e->YearlyCurrent = (int32_t)((float)pair->Amount * f * n);
    }
    for (uint32_t i = 0; i < line->ProductionPerWorker.ElementNum(); i++) {
        const ResourceAmount* pair = line->ProductionPerWorker[i];
        ProductionEntry* e = b->ProductionEntries.AddNew();
        e->Resource = pair->ResourceId;
        e->YearlyWanted = pair->Amount * b->WantedWorkers;
        e->YearlyPerWorker = pair->Amount;
        e->YearlyCurrent = (int32_t)((float)pair->Amount * n);
    }
    // Has to come after both lists are filled, as it works out the request quantity from the new
    // entries.
    RefreshCityProductionBuildingProduction(b);
}

/*
================
RefreshAllBuildingsFromTemplates

A tool for templates changed while a town stands: every building, in list order, takes
its slots, upkeep, products and trade capacity from its template again.
================
*/
void RefreshAllBuildingsFromTemplates(CContainer<CMVOrvaneProductionBuilding>* buildings)
{
    for (uint32_t i = 0; buildings && i < buildings->ElementNum(); i++) {
        SetupBuildingFromTemplate((*buildings)[i]);
    }
}

// The tick ---------------------------------------------------------------------------------------------

namespace {

void CheckWorkers(CMVOrvaneProductionBuilding* b)
{
    // Walks backwards so that removing an entry does not shift those still to be looked at. Reason
    // 421 is a worker who changed profession, 422 one who now belongs to another workplace; an
    // empty entry is left in place.
    for (int32_t i = (int32_t)b->Workers.ElementNum() - 1; i >= 0; i--) {
        CMVOrvaneHuman* v = b->Workers[(uint32_t)i];
        if (!v) {
            continue;
        }
        int32_t reason = 0;
        if (v->Profession != b->WorkerProfession) {
            reason = 421;
        } else if (v->WorkBuilding != b) {
            reason = 422;
        }
        if (reason) {
            // The worker leaves the list before being sent to idle, so the building no longer
            // counts him while his own state changes.
            b->Workers.DeletePointerOrder((uint32_t)i);
            ReleaseToIdle(v, reason);
        }
    }
}

void QueueOutOfWorld(CMVOrvaneProductionBuilding* b)
{
    // The request for removal and the destroy script belong together. The callers compare their
    // month counters with ==, so later months do not ask a second time.
    if (S().QueueRemoval) {
        S().QueueRemoval(b);
    }
    RunBuildingDestroyScript(b);
}

void DecayHouse(CMVOrvaneProductionBuilding* b)
{
    // Runs once a month for complete buildings. A burnt one follows its own counter and neither
    // ages nor collapses any more.
    if (b->Burnt) {
        // The value before the increment is compared, so a counter that starts at 0 reaches 5 on
        // the sixth monthly call, and the ruin is removed then.
        const int32_t before = b->BurntMonths++;
        if (before == 5) {
            QueueOutOfWorld(b);
        }
        return;
    }
    if (!b->Ageing) {
        return;
    }
    // This step stands before the ageing step, so the month that starts a collapse is not counted.
    // With a length of 3 the house goes on the third monthly call after it.
    if (b->Collapsing) {
        b->CollapseMonths++;
        if (b->CollapseMonths == b->CollapseLength) {
            QueueOutOfWorld(b);
            if (S().RaiseNotification) {
                S().RaiseNotification(L"houseCollapse");
            }
        }
    }
    b->AgeMonths++;
    // The age starts again at 0 and a new limit is set. HouseLifetimeMonths is shared by the town
    // and grows by 0.25 per collapse, so four collapses make the limits set later a month longer.
    if (b->AgeMonths == b->CollapseAfterMonths) {
        b->Collapsing = 1;
        b->CollapseMonths = 0;
        b->CollapseLength = 3;
        MarkPanelDirtyWhenSelected(b);
        b->AgeMonths = 0;
        HouseLifetimeMonths += 0.25f;
        b->CollapseAfterMonths = (int32_t)floorf(HouseLifetimeMonths);
    }
}

bool InView(CMVOrvaneProductionBuilding* b)
{
    QE_Assembly* a = b->Assembly;
    // The chunk's visibility is tested first, which spares the frustum test for buildings in
    // hidden chunks. Without a frustum the building counts as out of view.
    if (!a || !b->Chunk || !b->Chunk->Visible) {
        return false;
    }
    const Frustum* frustum = S().ViewFrustum ? S().ViewFrustum() : nullptr;
    return frustum && IsPlacedAssemblyInView(a, frustum, b->Position);
}

void HideDrawn(QE_Assembly* a)
{
    // Acts just on the change from drawn to not drawn. The update with a step of 0 passes the
    // cleared mark on without advancing the animation, and on later ticks the test fails and costs
    // nothing.
    if (a && a->InView) {
        MarkAssemblyTreeInView(a, 0);
        a->CentreInView = 0;
        QE_Assembly::UpdateAssembly(a, 0.0f, true, nullptr);
    }
}

void VisualStep(CMVOrvaneProductionBuilding* b)
{
    QE_Assembly* a = b->Assembly;
    if (a) {
        if (InView(b)) {
            // Types 5 to 9 may carry a bell. Its angle comes from the engine's run time alone,
            // between -0.5 and 0.5 radians, so the bells of the town swing in step and no angle
            // has to be kept.
            if (b->BuildingType >= 5 && b->BuildingType <= 9) {
                if (QE_Assembly* bell = a->GetChildAssemblyByKeyName(L"BELL")) {
                    b->BellSwing = 1.0f;
                    const float angle = 0.5f * cosf(QEngine ? (float)QEngine->RunTime : 0.0f);
                    qeMatrix turn;
                    MatrixRotationX(turn, angle);
                    bell->SetRotationMatrix(turn);
                }
            }
            // The mesh animations advance when the assembly thread refreshes the listed buildings.
            MarkAssemblyTreeInView(a, 1);
            if (S().DrawnBuildings) {
                S().DrawnBuildings->Add(b);
            }
        } else {
            HideDrawn(a);
            HideDrawn(b->FireAssembly);
            if (b->Burnt) {
                HideDrawn(b->RuinAssembly);
            }
        }
    }
    const qeFloat3 eye = S().EyePosition ? S().EyePosition() : qeFloat3(0.0f, 0.0f, 0.0f);
    const float step = QEngine ? QEngine->AnimationDelta : 0.0f;
    // The fire and the ruin are assemblies of their own, so they are updated here and not with the
    // drawn list. A shown one is marked and updated, one just hidden gets a last update with the
    // mark cleared, and one hidden for longer is skipped. The ruin takes part while the building
    // is burnt.
    for (QE_Assembly* own : { b->FireAssembly, b->Burnt ? b->RuinAssembly : nullptr }) {
        if (!own) {
            continue;
        }
        if (own->IsShown()) {
            MarkAssemblyTreeInView(own, 1);
        } else if (own->InView) {
            MarkAssemblyTreeInView(own, 0);
        } else {
            continue;
        }
        own->DistanceToEye = DistanceFloat3(eye, b->Position);
        QE_Assembly::UpdateAssembly(own, step, true, nullptr);
    }
    // The work cutscenes' villagers are drawn by the villager update, the scenery animals by
    // their manager; both follow the building's work, not its drawn mark.
}

} // namespace

// Pass 0 handles buildings whose IsHouse is 0 and pass 1 the houses, so the caller needs both
// passes for a full tick. A building that becomes complete during this call still goes through the
// construction branch and starts its work on the next tick.
void UpdateCityProductionBuilding(CMVOrvaneProductionBuilding* b, int32_t pass)
{
    if (!b || (int32_t)b->IsHouse != pass) {
        return;
    }
    b->LifeTime += FrameStep();
    if (b->TakeOutPause > 0.0f) {
        b->TakeOutPause -= FrameStep();        // carriers take the output one after another
    }
    b->AssignmentTimer += FrameStep();         // the job assignment sends carriers again after 5 s
    if (b->BuildingState != BUILDING_STATE_COMPLETE) {
        UpdateCityProductionBuildingPredBuilding(b);
    } else {
        // Comes before production, so a worker who left or changed profession is not counted in
        // the day's worker days.
        if (NewDay()) {
            CheckWorkers(b);
        }
        if (NewMonth()) {
            RefreshWorkEfficiency(b);
            // The tally moves on before the forester code runs, so a tree booked in this same tick
            // belongs to the new month.
            if (b->BuildingType == 14) {
                b->TreesCutLastMonth = b->TreesCutThisMonth;
                b->TreesCutThisMonth = 0;
            }
            DecayHouse(b);
        }
        if (IsHouseType(b->BuildingType)) {
            UpdateCityProductionBuildingHouse(b);
        } else {
            if (b->BuildingType == 14) {
                UpdateCityProductionBuildingForester(b);
            }
            UpdateCityProductionBuildingProduction(b);
        }
    }
    VisualStep(b);
    StepBuildingCutscenes(b);
    // The fence segments show once the building has left state 0.
    if (b->Fence) {
        UpdateFenceSegmentModels(b->Fence, b->BuildingState != 0);
    }
}

/*
================
UpdateCityBuildings

Fair to every building over time: the buildings flagged to go first, then the rest from a
random start in a random direction, wrapping round. The list's length is read at each
step, so a building added during the pass is reached when the forward walk gets there.
================
*/
void UpdateCityBuildings(CContainer<CMVOrvaneProductionBuilding>* buildings, int32_t pass)
{
    const uint32_t n = buildings ? buildings->ElementNum() : 0;
    // Flagged buildings reach the shared stock and the free villagers before the others. The
    // length is tested again at each step, because an update may shorten the list.
    for (uint32_t i = 0; i < n && i < buildings->ElementNum(); i++) {
        if ((*buildings)[i]->Priority) {
            UpdateCityProductionBuilding((*buildings)[i], pass);
        }
    }
    if (n == 0) {
        return;
    }
    // Stock and free villagers go to whoever asks first, so a fixed order would favour the start
    // of the list when goods are scarce. With five buildings, start 3 and backwards, the order is
    // 3, 2, 1, 0, 4.
    const bool forwards = rand() % 2 == 0;
    const uint32_t start = (uint32_t)rand() % n;
    auto visit = [buildings, pass](uint32_t i) {
        // Buildings flagged at this moment were served by the first loop. The index test covers a
        // list that became shorter since the walk began.
        if (i < buildings->ElementNum() && !(*buildings)[i]->Priority) {
            UpdateCityProductionBuilding((*buildings)[i], pass);
        }
    };
    if (forwards) {
        for (uint32_t i = start; i < buildings->ElementNum(); i++) {
            visit(i);
        }
        for (uint32_t i = 0; i < start; i++) {
            visit(i);
        }
    } else {
        // The signed 64-bit index can fall to -1 and end the loop; an unsigned one would wrap
        // round and never be below 0.
        for (int64_t i = start; i >= 0; i--) {
            visit((uint32_t)i);
        }
        for (int64_t i = (int64_t)buildings->ElementNum() - 1; i > (int64_t)start; i--) {
            visit((uint32_t)i);
        }
    }
}

void ShowRuinAssembly(CMVOrvaneProductionBuilding* b)
{
    const TemplateBuildingStage* first = FirstBuildingStage(b);
    // The ruin is copied once, from the after-burn models of the last construction step, and kept.
    // A kind without such models gets no ruin, and the function then returns with the normal model
    // still showing.
    if (!b->RuinAssembly && first && first->Stages.ElementNum() > 0) {
        const TemplateBuildStage* last = first->Stages[first->Stages.ElementNum() - 1];
        const uint32_t count = last->AfterBurnModels.ElementNum();
        if (count > 0) {
            // A building variant without a matching ruin model falls back to the first: variant 2
            // of two models gives 0.
            const uint32_t v = b->Variant >= 0 && (uint32_t)b->Variant < count ? (uint32_t)b->Variant : 0;
            b->RuinAssembly = new QE_Assembly;
            QE_Assembly::CopyAssembly(b->RuinAssembly, last->AfterBurnModels[v]);
        }
    }
    if (!b->RuinAssembly) {
        return;
    }
    // The ruin takes over place and rotation before it is shown. The normal model is hidden
    // afterwards but kept, as its transform is needed again if this is called once more.
    if (b->Assembly) {
        b->RuinAssembly->SetPosition(b->Assembly->Position);
        b->RuinAssembly->SetRotationMatrix(b->Assembly->RotationMatrix);
    }
    b->RuinAssembly->ShowAssembly(true, 2);
    if (b->Assembly) {
        b->Assembly->ShowAssembly(false, 2);
    }
}

void SetHouseBurnt(CMVOrvaneProductionBuilding* b)
{
    // Switches the monthly decay from ageing to counting burnt months from 0. A collapse under way
    // is cancelled with it, so the house goes by the ruin's term and not the collapse's.
    b->Burnt = 1;
    b->BurntMonths = 0;
    b->Collapsing = 0;
    b->CollapseLength = -1;
    b->AgeMonths = -1;
    MarkPanelDirtyWhenSelected(b);
    // Remembered before the call, because the fire model is to disappear only when the ruin
    // appears now.
    const bool hadRuin = b->RuinAssembly != nullptr;
    ShowRuinAssembly(b);
    if (!hadRuin && b->RuinAssembly && b->FireAssembly) {
        b->FireAssembly->ShowAssembly(false, 2);
    }
    // The building's goods lying in the world are handed to the stock's release first; after that
    // the list just forgets its pointers.
    for (uint32_t i = 0; i < b->BuildingResources.ElementNum(); i++) {
        if (S().Stock) {
            ReleaseCityResourceInWorld(S().Stock, b->BuildingResources[i]);
        }
    }
    b->BuildingResources.ClearPointers();
    // The link is held on both sides, so each inmate loses home and home id before the list is
    // emptied. The villagers live on without a home.
    for (uint32_t i = 0; i < b->Inmates.ElementNum(); i++) {
        b->Inmates[i]->Home = nullptr;
        b->Inmates[i]->HomeId = -1;
    }
    b->Inmates.ClearPointers();
    // Searches the whole population, since carriers and visitors are in no list of this house.
    // Left alone, they would keep acting on a burnt building.
    for (uint32_t i = 0; S().Villagers && i < S().Villagers->ElementNum(); i++) {
        CMVOrvaneHuman* v = (*S().Villagers)[i];
        if (v && v->AIActionObject == b) {
            SetAIActionObject(v, nullptr, 0);
        }
    }
    // What the house had stored is lost; nothing is booked back to the stock here.
    b->Inventory.DeleteAllPointers();
}

// Construction -----------------------------------------------------------------------------------------

namespace {

bool StillInList(const CContainer<CMVOrvaneTree>* list, const CMVOrvaneTree* object)
{
    // Compares addresses and does not touch the object, because the site may still hold a pointer
    // to a tree that has been felled and deleted. Without a list the answer is false, and the
    // obstacle counts as cleared.
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        if ((*list)[i] == object) {
            return true;
        }
    }
    return false;
}
bool StillInList(const CContainer<CMVOrvaneStone>* list, const CMVOrvaneStone* object)
{
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        if ((*list)[i] == object) {
            return true;
        }
    }
    return false;
}

// Sends a free carrier from the source building to bring the item's missing amount.
void SendCarrier(CMVOrvaneProductionBuilding* site, BuildingItem* item, CMVOrvaneHuman* v,
                 CMVOrvaneProductionBuilding* source, int32_t reason)
{
    // The carrier goes to the source first and takes the goods there; the site is set as the
    // action object from the start, since the delivery check recognises its carriers by it.
    SetAIState(v, EHMN_AIS_GoToWork, reason, true);
    SetAIActionObject(v, site, reason + 21);
    v->SetAINextState(EHMN_AIS_TakeResourceFromStock);
    v->AIDestination = source->Position;
    v->TargetBuilding = source;
    v->CarrySort = item->ResourceKind;
    // One trip brings the item's whole missing amount, which is why the caller first makes sure
    // that the stock covers it.
    v->CarryQuantity = item->Required - item->Delivered;
    {
        // Points of an earlier route are dropped under the path lock, so the villager does not
        // follow them to the old goal.
        EngineMutexGuard lock(v->PathPointsLock);
        v->PathPoints.DeleteAllPointers();
    }
    v->PlayAnimation(L"Walk1", 0.2f);
    // The carrier is recorded twice, in the site's list and at the item. Whoever drops a carrier
    // has to clear both, or the item is never asked for again.
    site->PreBuildCarriers.Add(v);
    item->Carrier = v;
}

CMVOrvaneProductionBuilding* FirstBellTower()
{
    // Takes the first one in list order, whatever its distance or state of construction; it stands
    // in as the source when the town has no stock building.
    for (uint32_t i = 0; S().Buildings && i < S().Buildings->ElementNum(); i++) {
        CMVOrvaneProductionBuilding* b = (*S().Buildings)[i];
        if (b && b->BuildingType >= 5 && b->BuildingType <= 9) {
            return b;
        }
    }
    return nullptr;
}

// States 4 and 9: carriers for the items the stock can cover in full.
void RequestCarriers(CMVOrvaneProductionBuilding* b, bool again)
{
    bool allServed = true;
    for (uint32_t i = 0; i < b->BuildingItems.ElementNum(); i++) {
        BuildingItem* item = b->BuildingItems[i];
        // Coins are not carried to the site, so a coin item neither needs a villager nor holds up
        // the change to state 5.
        if (item->ResourceKind == CoinRow()) {
            continue;
        }
        const int32_t missing = item->Required - item->Delivered;
        if (missing <= 0) {
            continue;
        }
        // In the first round a recorded carrier is enough. On a repeat he must still be alive and
        // bound to this site, otherwise the item is given out again.
        if (item->Carrier && (!again || (IsAlive(item->Carrier) && item->Carrier->AIActionObject == b))) {
            continue;
        }
        item->Carrier = nullptr;
        // The stock is cut to whole units: 8 missing with 7.9 in stock is 8 against 7, so the item
        // waits. The loop goes on, and other items can still get a carrier in the same tick.
        if ((float)missing > (float)(int32_t)StockOf(item->ResourceKind)) {
            allServed = false;
            continue;
        }
        CMVOrvaneProductionBuilding* source = GetNearestStockBuilding(S().Buildings, b->Position);
        // The reason tells the case: 16 and 18 for a stock building, 17 and 19 for the bell tower,
        // the higher number of each pair on a repeat.
        int32_t reason = again ? 18 : 16;
        if (!source) {
            source = FirstBellTower();
            reason = again ? 19 : 17;
        }
        // The villager is looked for near the source, where his walk begins, and not near the
        // site.
        CMVOrvaneHuman* v = source ? GetNearFreeProfessionOrWorkerHuman(S().Villagers, source->Position, 1) : nullptr;
        if (!v) {
            allServed = false;
            continue;
        }
        SendCarrier(b, item, v, source, reason);
    }
    // Reached too when nothing was missing at all; the delivery check then moves on to state 6 at
    // the next tick.
    if (allServed) {
        b->BuildingState = 5;
    }
}

void CheckDeliveries(CMVOrvaneProductionBuilding* b)
{
    bool lost = false;
    for (int32_t i = (int32_t)b->PreBuildCarriers.ElementNum() - 1; i >= 0; i--) {
        CMVOrvaneHuman* v = b->PreBuildCarriers[(uint32_t)i];
        // A carrier whose action object is no longer this site has died or taken up something
        // else. He is removed from the list and from his item, so that the repeat round finds the
        // item free.
        if (v && v->AIActionObject != b) {
            LogMessage(L"Warning! UpdateCityProductionBuildingPredBuilding PreBuildCarrier error %d %d", v->AIState,
                       v->AIActionObject ? 1 : 0);
            b->PreBuildCarriers.DeletePointerOrder((uint32_t)i);
            for (uint32_t k = 0; k < b->BuildingItems.ElementNum(); k++) {
                if (b->BuildingItems[k]->Carrier == v) {
                    b->BuildingItems[k]->Carrier = nullptr;
                }
            }
            lost = true;
        }
    }
    if (lost) {
        b->BuildingState = 9;
        return;
    }
    for (uint32_t i = 0; i < b->BuildingItems.ElementNum(); i++) {
        const BuildingItem* item = b->BuildingItems[i];
        // An item is still incomplete. The site keeps waiting in state 5 while carriers are
        // recorded and asks again through state 9 when none are left.
        if (item->ResourceKind != CoinRow() && item->Required - item->Delivered > 0) {
            b->BuildingState = b->PreBuildCarriers.ElementNum() > 0 ? 5 : 9;
            return;
        }
    }
    // Everything but the coins has arrived, and the site now waits for its builders.
    b->BuildingState = 6;
    b->PreBuildCarriers.ClearPointers();
}

// Marks the stage's hole in the tile flags around the building position.
void MarkStageHole(CMVOrvaneProductionBuilding* b, const TemplateBuildStage* stage)
{
    int32_t w = stage->HoleSize[0], d = stage->HoleSize[1];
    // A footprint width that differs from the building table means the building stands turned by a
    // quarter, so the hole turns too. With a table width of 5 and a footprint width of 8, a hole
    // of 4 by 6 is marked as 6 by 4.
    if (b->FootprintX != QueryFieldInt(BUILDING_KIND_TABLE, b->BuildingType, 5)) {
        const int32_t swap = w;
        w = d;
        d = swap;
    }
    SetTerrainTileFlags(GetTerrain(), b->Position, w, d, 5, 1);
    b->FootprintMarked = 1;
}

void EnableRequirement(const CProductionBuildingTemplate* t)
{
    if (t && t->SettingRequirement[0] && BuildingServicesTable.EnableRequirementInList) {
        BuildingServicesTable.EnableRequirementInList(t->SettingRequirement);
    }
}

void RecountStorage()
{
    if (S().RecountStorage) {
        S().RecountStorage();
    }
}

// Completion by the stage timer: builders go, the look of the finished building appears.
void CompleteByStages(CMVOrvaneProductionBuilding* b)
{
    // The builders let go of the site before the list is emptied, or they would go on working on a
    // finished building.
    for (uint32_t i = 0; i < b->HumanBuilderAttached.ElementNum(); i++) {
        if (CMVOrvaneHuman* v = b->HumanBuilderAttached[i]) {
            SetAIActionObject(v, nullptr, 12);
            v->SetIdle(12);
            if (v->WorkerToolId == -1 && v->WorkerTool) {
                LogMessage(L"Error! AddWorkerTool id = -1 but WorkerTool Exist");
            }
            v->RemoveWorkerTool();
        }
    }
    b->HumanBuilderAttached.ClearPointers();
    b->BuildingState = BUILDING_STATE_COMPLETE;
    EnableRequirement(b->Template);
    if (QE_Assembly* a = b->Assembly) {
        // Points into the assembly's own tree and is valid until its elements are released; the
        // stage change therefore resets it. The winter part stays hidden until the snow cover
        // reaches 1.
        b->WinterAssembly = a->GetChildAssemblyByKeyName(L"WINTER");
        if (b->WinterAssembly && Snow() < 1.0f) {
            b->WinterAssembly->ShowAssembly(false, 2);
        }
        b->OccupiedAssemblies.ClearPointers();
        for (uint32_t i = 0; i < a->Children.ElementNum(); i++) {
            QE_Assembly* child = a->Children[i];
            // The key name has to match the models letter for letter, with its single C. Several
            // children may carry it, so they are collected in a list and start hidden.
            if (child && wcscmp(child->KeyName, L"OCUPIED") == 0) {
                b->OccupiedAssemblies.Add(child);
                child->ShowAssembly(false, 2);
            }
        }
        a->SetHighlight(0);
    }
    RecountStorage();
}

int32_t CountComplete(std::initializer_list<int32_t> types, bool anyState = false)
{
    int32_t n = 0;
    for (uint32_t i = 0; S().Buildings && i < S().Buildings->ElementNum(); i++) {
        const CMVOrvaneProductionBuilding* b = (*S().Buildings)[i];
        // With anyState set, sites still under construction count as well. The building that
        // triggered the count is included, because its state is complete before the achievements
        // are looked at.
        if (b && (anyState || b->BuildingState == BUILDING_STATE_COMPLETE) && InList(b->BuildingType, types)) {
            n++;
        }
    }
    return n;
}

void Unlock(int32_t id)
{
    // Asks first whether the achievement is already there. Without that question the unlock is
    // simply sent again.
    if (S().UnlockAchievement && !(S().AchievementUnlocked && S().AchievementUnlocked(id))) {
        S().UnlockAchievement(id);
    }
}

void UnlockCompletionAchievements(int32_t type)
{
    if (GameMode() == 2) {
        return;
    }
    struct Always {
        int32_t Type, Id;
    };
    // A single completed building of the type is enough for the number beside it. The larger
    // counts follow below, so type 33 can earn both its entry here and the one for five.
    static const Always always[] = { { 1, 0 },   { 10, 1 },  { 12, 6 },  { 13, 7 },  { 14, 8 },  { 18, 9 },
                                     { 33, 2 },  { 34, 4 },  { 36, 3 },  { 37, 5 },  { 39, 10 }, { 57, 11 },
                                     { 58, 12 }, { 59, 13 }, { 60, 14 }, { 61, 15 } };
    for (const Always& a : always) {
        if (a.Type == type) {
            Unlock(a.Id);
        }
    }
    if (type == 33 && CountComplete({ 33 }) >= 5) {
        Unlock(57);
    }
    if (type == 34 && CountComplete({ 34 }) >= 5) {
        Unlock(59);
    }
    static const int32_t mansion = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, L"SupporterTessarysMansion");
    if (type != mansion) {
        struct Counted {
            std::initializer_list<int32_t> Types;
            int32_t Id, Count;
        };
        // The count runs over the whole group, not just the completed type: finishing a type 3
        // counts types 0, 2, 3, 4 and 84 together, and 75 of them unlock 62.
        const Counted counted[] = { { { 0, 2, 3, 4, 84 }, 62, 75 }, { { 15 }, 67, 5 }, { { 16 }, 64, 5 },
                                    { { 17 }, 66, 10 },             { { 22 }, 65, 7 }, { { 25, 71 }, 61, 10 },
                                    { { 26 }, 63, 3 },              { { 29 }, 75, 5 }, { { 31 }, 70, 5 },
                                    { { 35 }, 60, 5 },              { { 42, 43, 44 }, 79, 50 }, { { 70 }, 68, 7 } };
        for (const Counted& c : counted) {
            // The comparison is >=, so a count that passed its mark unnoticed, for example in a
            // game loaded later, still unlocks at the next completion.
            if (InList(type, c.Types) && CountComplete(c.Types) >= c.Count) {
                Unlock(c.Id);
            }
        }
    }
    if (InList(type, { 36, 74 }) && CountComplete({ 36, 74 }) >= 5) {
        Unlock(58);
    }
    const std::initializer_list<int32_t> walls = { 42, 43, 44, 45, 46, 47, 48, 49, 50, 52, 53, 54, 55, 56, 65 };
    // Wall parts count in any state of construction here, but the check itself waits for one of
    // them to be completed.
    if (InList(type, walls) && CountComplete(walls, true) >= 50) {
        Unlock(56);
    }
}

// What happens once when a building has just become complete.
void OnceAtCompletion(CMVOrvaneProductionBuilding* b)
{
    RefreshNeighbourBonuses(b);
    CreateBuildingCutscenes(b);
    // A finished building gives up its place among the flagged ones and joins the random walk with
    // the rest.
    b->Paused = 0;
    b->Priority = 0;
    if (IsHouseType(b->BuildingType) && S().RaiseHousingRecount) {
        S().RaiseHousingRecount();
    }
    UnlockCompletionAchievements(b->BuildingType);
    if (GameMode() == 1 && S().CompleteObjective) {
        S().CompleteObjective(QueryFieldString(BUILDING_KIND_TABLE, b->BuildingType, 1));
    }
    const DayCycle* c = S().Calendar;
    LogMessage(L"BuildingFullCompleted:%d ID:%d (Date:%d, %d, %d)", b->BuildingType, b->ActorId, c ? c->Year : 0,
               c ? c->Month : 0, c ? (int32_t)c->DayTime : 0);
}

void StageProgress(CMVOrvaneProductionBuilding* b)
{
    // Counts down the current step and swaps in the model of the next one. There are two ways to
    // completion: a building with at most one step finishes right here, a longer one when its last
    // step appears.
    const TemplateBuildingStage* first = FirstBuildingStage(b);
    const int32_t count = first ? (int32_t)first->Stages.ElementNum() : 0;
    const int32_t last = count - 1;
    if (count == 0 || b->CurrentStage >= last) {
        b->BuildingState = BUILDING_STATE_COMPLETE;
        b->BuildingItems.DeleteAllPointers();
        EnableRequirement(b->Template);
        RecountStorage();
        if (b->Assembly) {
            b->Assembly->SetHighlight(0);
        }
    } else {
        b->StageTimer -= FrameStep();
        if (b->StageTimer < 0.0f) {
            b->CurrentStage++;
            const TemplateBuildStage* stage = first->Stages[(uint32_t)b->CurrentStage];
            // Read before the old elements are released and the next model is copied over them, so
            // that the new step stands turned like the one before. Without an assembly the
            // identity is used.
            qeMatrix rotation = b->Assembly ? b->Assembly->RotationMatrix : qeMatrix(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
            if (b->Assembly) {
                b->Assembly->ReleaseAssemblyElements();
            }
            // These pointers led into the elements just released and would dangle.
            b->WinterAssembly = nullptr;
            b->OccupiedAssemblies.ClearPointers();
            if (stage->Hole) {
                MarkStageHole(b, stage);
            }
            if (stage->Models.ElementNum() > 0) {
                const uint32_t v = b->Variant >= 0 && (uint32_t)b->Variant < stage->Models.ElementNum() ? (uint32_t)b->Variant : 0;
                if (!b->Assembly) {
                    b->Assembly = new QE_Assembly;
                }
                QE_Assembly::CopyAssembly(b->Assembly, stage->Models[v]);
                b->Assembly->SetPosition(b->Position);
                qeMatrix normal;
                // The rotation is passed on from step to step; making it orthonormal each time
                // keeps rounding from skewing the model.
                OrthonormalizeMatrix(normal, rotation);
                b->Assembly->SetRotationMatrix(normal);
                b->Assembly->ShowAssembly(true, 2);
                StepPlacedAssembly(b->Assembly, 0.0f, "UpdateCityProductionBuildingPredBuilding");
            }
            const float day = BuildingServicesTable.DayLength ? BuildingServicesTable.DayLength() : 0.0f;
            // The duration is given in game days and the timer in the unit of the frame step: a
            // day length of 20 and a duration of 1.5 give 30.
            b->StageTimer = day * stage->Duration;
            // The last step is the finished building, so its own duration is not waited for.
            if (b->CurrentStage >= last) {
                CompleteByStages(b);
            }
        }
    }
    // With four steps the progress goes 0, 1/3, 2/3, 1. A building of one step has last = 0 and is
    // set to 1 directly, which avoids a division by 0.
    b->BuildProgress = last > 0 ? (float)b->CurrentStage / (float)last : 1.0f;
}

} // namespace

// The states in order: 2 waits until trees and stones are cleared, 3 passes on, 4 sends carriers,
// 5 waits for deliveries, 9 sends carriers again, 6 waits for builders and 7 runs the steps.
// Mostly one state is handled per tick. A pause holds 4, 6 and 9, while deliveries under way in 5
// are still checked.
void UpdateCityProductionBuildingPredBuilding(CMVOrvaneProductionBuilding* b)
{
    switch (b->BuildingState) {
    case 2:
        for (int32_t i = (int32_t)b->TreesNeadToCutBeforeBuild.ElementNum() - 1; i >= 0; i--) {
            if (!StillInList(CityTrees.Trees, b->TreesNeadToCutBeforeBuild[(uint32_t)i])) {
                b->TreesNeadToCutBeforeBuild.DeletePointerOrder((uint32_t)i);
            }
        }
        for (int32_t i = (int32_t)b->StonesNeadToCutBeforeBuild.ElementNum() - 1; i >= 0; i--) {
            if (!StillInList(CityStones.Stones, b->StonesNeadToCutBeforeBuild[(uint32_t)i])) {
                b->StonesNeadToCutBeforeBuild.DeletePointerOrder((uint32_t)i);
            }
        }
        // Both lists were thinned out above, so what is left is still standing. A site without
        // obstacles passes on its first tick.
        if (b->TreesNeadToCutBeforeBuild.ElementNum() == 0 && b->StonesNeadToCutBeforeBuild.ElementNum() == 0) {
            b->BuildingState = 3;
        }
        break;
    case 3:
        b->BuildingState = 4;
        break;
    case 4:
        if (!b->Paused) {
            RequestCarriers(b, false);
        }
        break;
    case 5:
        CheckDeliveries(b);
        break;
    case 6:
        if (!b->Paused) {
            const int32_t working = b->HasFence ? EHMN_AIS_FenceBuilding : EHMN_AIS_Builiding;
            // The full number of builders must be attached, and the first of them must have begun;
            // his state stands for the group. A site that needs 0 builders does not start this
            // way.
            if ((int32_t)b->HumanBuilderAttached.ElementNum() == b->BuildersNeeded && b->BuildersNeeded > 0 &&
                b->HumanBuilderAttached[0] && b->HumanBuilderAttached[0]->AIState == working) {
                b->BuildingState = 7;
                // The delivered piles disappear now, as they are used up by the construction that
                // begins.
                for (uint32_t i = 0; i < b->BuildingResources.ElementNum(); i++) {
                    if (S().Stock) {
                        ReleaseCityResourceInWorld(S().Stock, b->BuildingResources[i]);
                    }
                }
                b->BuildingResources.ClearPointers();
                if (b->Assembly) {
                    b->Assembly->ShowAssembly(true, 2);
                }
                const TemplateBuildingStage* first = FirstBuildingStage(b);
                // The step change marks the holes of later steps only, so the hole of step 0 has
                // to be marked here.
                if (first && first->Stages.ElementNum() > 0 && first->Stages[0]->Hole) {
                    MarkStageHole(b, first->Stages[0]);
                }
            } else {
                for (int32_t i = (int32_t)b->HumanBuilderAttached.ElementNum() - 1; i >= 0; i--) {
                    CMVOrvaneHuman* v = b->HumanBuilderAttached[(uint32_t)i];
                    // A builder who has turned to something else gives his place back, so that the
                    // number can become complete again with another.
                    if (!v || v->AIActionObject != b) {
                        b->HumanBuilderAttached.DeletePointerOrder((uint32_t)i);
                    }
                }
            }
        }
        break;
    case 9:
        if (!b->Paused) {
            RequestCarriers(b, true);
        }
        break;
    default:
        break;
    }
    // Tested after the switch and not inside it, so a site that has just gone from 6 to 7 takes
    // its first step in the same tick.
    if (b->BuildingState != 7) {
        return;
    }
    StageProgress(b);
    // State 7 leads here once: on the next tick the building is complete and no longer comes
    // through construction, so the one-time actions do not repeat.
    if (b->BuildingState == BUILDING_STATE_COMPLETE) {
        OnceAtCompletion(b);
    }
}

// Production ---------------------------------------------------------------------------------------------

namespace {

float ProductSpecificFactor(const CMVOrvaneProductionBuilding* b, int32_t kind)
{
    static const int32_t leather = ResourceRow(L"Leather");
    static const int32_t venison = ResourceRow(L"Venison");
    static const int32_t herbs = ResourceRow(L"Herbs");
    // The product's own bonus and the neighbour bonus are added: 0.2 and 0.1 make 1.3. The own
    // bonus concerns leather, venison and herbs, the neighbour's whatever the building makes.
    float q = 1.0f;
    if (kind == leather) {
        q += b->LeatherProductionBonus;
    } else if (kind == venison) {
        q += b->VenisonProductionBonus;
    } else if (kind == herbs) {
        q += b->HerbsGatheringBonus;
    }
    if (b->NeighbourBonus34 != 0.0f) {
        q += b->NeighbourBonus34;
    }
    return q;
}

float ProductFactorWithSnow(const CMVOrvaneProductionBuilding* b)
{
    float p = ProductFactorForType(b->BuildingType);
    // A trace of snow up to 0.01 does not count as winter.
    if (Snow() > 0.01f) {
        p += b->WinterProductionBonus;
    }
    return p;
}

// The shortage bits of one upkeep entry against its need.
void ShortageBits(CMVOrvaneProductionBuilding* b, const UpkeepEntry* e, float need, float* availability)
{
    // Coins are measured against the city's stock, other goods against what lies in the building.
    // The lowest ratio of the entries ends up in availability, which the daily display leaves out
    // with null. A need of 0 raises no shortage and so does not divide.
    if (e->Resource == CoinRow()) {
        const float coins = StockOf(CoinRow());
        if (coins < need) {
            const float ratio = coins / need;
            if (availability) {
                *availability = fminf(*availability, ratio);
            }
            if (ratio < 0.33f) {
                b->ProductionStatus |= 1;
            }
        }
        return;
    }
    const float have = GetInventoryQuantity(&b->Inventory, e->Resource);
    if (have < need) {
        const float ratio = have / need;
        if (availability) {
            *availability = fminf(*availability, ratio);
        }
        if (ratio < 0.33f) {
            // Below a third the panel gets its reason: 4 when the stock could cover the need and
            // the goods are just not fetched, 2 when the stock lacks them too. Need 3 with 0.5 in
            // the building is a ratio of 0.17; a stock of 10 sets 4, a stock of 1 sets 2.
            b->ProductionStatus |= need <= StockOf(e->Resource) ? 4 : 2;
        }
    }
}

void GathererProducts(CMVOrvaneProductionBuilding* b, float grw);

// Settles a week in four steps: the worker days become a share of a year, the scarcest upkeep and
// the month limit it, the room in the stock decides whether work is worth while, and then upkeep
// is taken and goods are made. The order matters, as the upkeep must be measured before it is
// removed.
void ProductionWeek(CMVOrvaneProductionBuilding* b)
{
    b->ProductionStatus = 0;
    const float innCoins = Bonus(L"INN_COINS");
    if (innCoins > 0.0f) {
        const float radius = QueryFieldFloat(BUILDING_KIND_TABLE, b->BuildingType, 4);
        int32_t adults = 0;
        for (uint32_t i = 0; S().Buildings && i < S().Buildings->ElementNum(); i++) {
            const CMVOrvaneProductionBuilding* other = (*S().Buildings)[i];
            if (other && DistanceFloat3(other->Position, b->Position) <= radius) {
                for (uint32_t k = 0; k < other->Inmates.ElementNum(); k++) {
                    // Ages are in months: 168 is 14 years.
                    adults += other->Inmates[k] && other->Inmates[k]->Age >= 168 ? 1 : 0;
                }
            }
        }
        b->TaxRemainder += innCoins * (float)adults / WEEKS_PER_YEAR;
        if (S().WeekTaxes) {
            *S().WeekTaxes += b->TaxRemainder;
        }
        b->TaxRemainder -= floorf(b->TaxRemainder);
    }
    b->PanelDirty = 1;
    b->RefreshCount = 0;
    const TemplateProductionLine* line = CurrentLine(b);
    if (line) {
        // Worker days as part of a worker's year: five workers on seven days are 35 / 360 = 0.097.
        // This one share scales both upkeep and output.
        const float w = (float)b->WorkerDays / 360.0f;
        float a = 1.0f;
        const uint32_t upkeepCount = line->UpkeepPerWorker.ElementNum();
        for (uint32_t i = 0; i < upkeepCount; i++) {
            if (i >= b->UpkeepEntries.ElementNum()) {
                LogMessage(L"Error! UpdateCityProductionBuildingProduction A Building:%d", b->BuildingType);
                continue;
            }
            const UpkeepEntry* e = b->UpkeepEntries[i];
            // With 100 percent efficiency, a share of 0.097 and 12 units a year per worker, the
            // week needs about 1.17 units.
            const float need = b->Efficiency * 0.01f * w * (float)e->YearlyPerWorker;
            // A week without worker days needs nothing, and the zero makes sure that nothing is
            // produced either.
            if (need < 0.00001f) {
                a = 0.0f;
            }
            ShortageBits(b, e, need, &a);
        }
        // The smaller of month factor and availability counts: factor 0.5 with availability 0.4
        // gives 0.4, with 0.8 it stays 0.5. When nothing is short the month factor applies in
        // full, even above 1. A month outside 0 to 11 takes the first factor.
        float r = line->MonthFactor[Month() >= 0 && Month() < 12 ? Month() : 0];
        if (a < 1.0f && a <= r) {
            r = a;
        }
        const float t = b->TempEffectActive ? b->TempEffectFactor : 1.0f;
        const float p = ProductFactorWithSnow(b);
        const uint32_t productCount = line->ProductionPerWorker.ElementNum();
        float g = 1.0f;
        if (r > 0.0f && productCount > 0) {
            g = 0.0f;
            for (uint32_t i = 0; i < productCount; i++) {
                if (i >= b->ProductionEntries.ElementNum()) {
                    LogMessage(L"Error! UpdateCityProductionBuildingProduction F Building:%d", b->BuildingType);
                    continue;
                }
                const ProductionEntry* e = b->ProductionEntries[i];
                const float q = ProductSpecificFactor(b, e->Resource);
                const float amount = (b->ProductionBonus + 1.0f + b->NeighbourBonus) * t * q * p * w *
                                     (float)e->YearlyPerWorker * b->Efficiency / 100.0f;
                if (amount <= 0.0f) {
                    continue;
                }
                const float stock = StockOf(e->Resource), limit = LimitOf(e->Resource);
                // The share of the week's amount that still fits: limit 100, stock 98 and amount 4
                // give 0.5. The largest share among the products counts, so one product with room
                // keeps the building at work. A stock already above its limit ends the search with
                // the share found so far.
                if (stock + amount <= limit) {
                    g = 1.0f;
                } else if (stock + amount - limit > amount) {
                    break;
                } else {
                    g = fmaxf(g, (limit - stock) / amount);
                }
            }
        }
        // Without upkeep or without room nothing is used up: a building that could not store its
        // goods keeps its supplies.
        if (g * r > 0.0f) {
            const float u = fmaxf(0.0f, UpkeepFactorForType(b->BuildingType));
            for (uint32_t i = 0; i < upkeepCount; i++) {
                if (i >= b->UpkeepEntries.ElementNum()) {
                    LogMessage(L"Error! UpdateCityProductionBuildingProduction B Building:%d", b->BuildingType);
                    continue;
                }
                const UpkeepEntry* e = b->UpkeepEntries[i];
                const float amount = u * g * r * w * (float)e->YearlyPerWorker;
                // Coins leave the city's stock directly; other goods come out of what carriers
                // have brought into the building.
                if (e->Resource == CoinRow()) {
                    if (S().Stock) {
                        S().Stock->DecResource(e->Resource, amount);
                    }
                } else {
                    RemoveItemFromInventory(&b->Inventory, e->Resource, amount);
                }
            }
            // Type 13 fills its goods from its gathering list. Type 14 pays its upkeep but makes
            // nothing here, as its work is felling and planting in the forester update.
            if (b->BuildingType == 13) {
                GathererProducts(b, g * r * w);
            } else if (b->BuildingType != 14) {
                for (uint32_t i = 0; i < productCount; i++) {
                    if (i >= b->ProductionEntries.ElementNum()) {
                        LogMessage(L"Error! UpdateCityProductionBuildingProduction C Building:%d", b->BuildingType);
                        continue;
                    }
                    const ProductionEntry* e = b->ProductionEntries[i];
                    const float q = ProductSpecificFactor(b, e->Resource);
                    float amount = (b->ProductionBonus + 1.0f + b->NeighbourBonus) * t * q * p * r * w *
                                   (float)e->YearlyPerWorker * b->Efficiency / 100.0f;
                    if (e->Resource != CoinRow()) {
                        // The amount is cut to the room left, so a week cannot push the stock over
                        // its limit by itself. Coins have no such limit here.
                        amount = fminf(amount, fmaxf(0.0f, LimitOf(e->Resource) - StockOf(e->Resource)));
                    }
                    if (amount <= 0.0f) {
                        continue;
                    }
                    if (e->Resource == CoinRow()) {
                        if (S().Stock) {
                            S().Stock->AddResource(e->Resource, amount, 0);
                        }
                    } else {
                        // Goods stay in the building's export inventory until carriers take them
                        // out; the city's stock grows with that transport and not now.
                        AddItemToInventory(&b->ExportInventory, e->Resource, amount);
                    }
                    static const struct {
                        const wChar* Name;
                        int32_t      Stat;
                    } stats[] = { { L"Clothes", 30 }, { L"Furniture", 32 }, { L"Candle", 33 }, { L"Flour", 34 },
                                  { L"Bread", 35 },   { L"Jewelry", 37 },   { L"FineGarments", 38 }, { L"Gold", 39 },
                                  { L"Honey", 41 },   { L"Tools", 42 },     { L"Stones", 43 },       { L"Bricks", 44 } };
                    // The -2 marks rows that have not been looked up yet; the names are resolved
                    // at the first product made and then kept.
                    static int32_t rows[12] = { -2 };
                    if (rows[0] == -2) {
                        for (int k = 0; k < 12; k++) {
                            rows[k] = ResourceRow(stats[k].Name);
                        }
                    }
                    for (int k = 0; k < 12; k++) {
                        if (rows[k] >= 0 && rows[k] == e->Resource && S().AddToStat) {
                            // The statistic takes whole units, so an amount of 0.9 adds 0.
                            S().AddToStat(stats[k].Stat, (int32_t)amount);
                        }
                    }
                }
            }
        }
        // The upkeep just taken has changed the inventory, so requests for new supplies are worked
        // out again.
        RefreshCityProductionBuildingProduction(b);
    }
    b->HasOutput = 0;
    for (uint32_t i = 0; i < b->ExportInventory.ElementNum(); i++) {
        // Carriers are called for whole units; fractions stay and add up over the weeks.
        if (b->ExportInventory[i]->Quantity >= 1.0f) {
            b->HasOutput = 1;
        }
    }
    // Cleared after use, also for a building without a line, or the same days would be paid for
    // again next week.
    b->WorkerDays = 0;
}

// A gatherer's week: N units, each of one kind of its gathering list picked at random; its
// goods hold at most two kinds besides those it already holds, so a unit of a third kind is
// tried again, and lost after ten tries.
void GathererProducts(CMVOrvaneProductionBuilding* b, float grw)
{
    const float shelter = S().GameplayValue ? S().GameplayValue(L"GatherersShelterProduct", 130.0f) : 130.0f;
    // The yearly value per worker times the share handed over: 130 with 35 worker days, full
    // efficiency and no bonuses is 12.6, rounded to 13 units.
    const int32_t n = (int32_t)lroundf((b->ProductionBonus + 1.0f + b->NeighbourBonus) * shelter *
                                       (1.0f + Bonus(L"FOOD_PRODUCTION")) * grw * b->Efficiency / 100.0f);
    const CGrowableArray<int32_t>& kinds = b->ExportResourceSortList;
    if (kinds.Size == 0 || n <= 0) {
        return;
    }
    auto listed = [&kinds](int32_t kind) {
        for (int32_t i = 0; i < kinds.Size; i++) {
            if (kinds.Data[i] == kind) {
                return true;
            }
        }
        return false;
    };
    // A kind out of season that is used up or has no room left makes way for the season's.
    for (uint32_t i = 0; i < b->ExportInventory.ElementNum(); i++) {
        const InventoryItem* e = b->ExportInventory[i];
        const bool spent = e->Quantity < 1.0f || LimitOf(e->Resource) - StockOf(e->Resource) < 3.0f;
        if (spent && !listed(e->Resource)) {
            // One kind at most makes way per week. The loop ends here because the removal shifts
            // the entries behind it.
            b->ExportInventory.DeleteElementOrder(i);
            break;
        }
    }
    for (int32_t unit = 0; unit < n; unit++) {
        // The tries keep the loop finite when two kinds are already held. With both of them among
        // five listed kinds a try fails at 3 in 5, so ten failures in a row are rare, about 0.6
        // percent.
        for (int tries = 0; tries < 10; tries++) {
            const int32_t kind = kinds.Data[rand() % kinds.Size];
            bool held = false;
            for (uint32_t i = 0; i < b->ExportInventory.ElementNum(); i++) {
                held = held || b->ExportInventory[i]->Resource == kind;
            }
            if (b->ExportInventory.ElementNum() < 2 || held) {
                AddItemToInventory(&b->ExportInventory, kind, 1.0f);
                break;
            }
        }
    }
}

bool IsCaravanType(int32_t type)
{
    static const int32_t caravan = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, L"CaravanTrade");
    // The third kind is found by its name. The test against 0 keeps a table without that row from
    // matching a type of -1.
    return type == 10 || type == 73 || (caravan >= 0 && type == caravan);
}

// One caravan: whole passes over the standing orders until the budget is spent.
void RunCaravan(CMVOrvaneProductionBuilding* b)
{
    CMVOrvaneResources* stock = S().Stock;
    TradeDeal& deal = b->TradeDeals;
    const uint32_t slots = deal.DealSlots.ElementNum();
    if (!stock || slots == 0 || !S().ListPrice) {
        return;                                // no orders, or no price list to trade by
    }
    // The budget counts units of goods, not coins. An order may take a fifth of the budget divided
    // by the number of orders: 100 with a bonus of 0.25 is 125, and with four orders 6.25 each per
    // pass.
    float budget = (deal.DealQuantityBonus + 1.0f) * deal.DealQuantity;
    const float share = budget * 0.2f / (float)slots;
    const float tradeTax = Bonus(L"TRADE_TAX");
    // A pass spends a fifth of the budget at most, so it takes at least five. The cap of 50 ends
    // the loop when the orders are fulfilled or cannot be paid and the budget stops falling.
    for (int pass = 0; pass < 50; pass++) {
        for (uint32_t i = 0; i < slots; i++) {
            const TradeDealSlot* order = deal.DealSlots[i];
            if (order->Resource < 0) {
                continue;
            }
            // Read anew in each pass, so an order stops by itself when its target is reached.
            const float have = stock->GetResourceQuantity(order->Resource);
            const float price = Price(order->Resource);
            // Mode 1 buys up to the target, mode 0 trades both ways towards it, and the other
            // modes sell what lies above it.
            const bool buys = (order->Mode == 1 || order->Mode == 0) && have < order->Target;
            const bool sells = order->Mode != 1 && order->Target < have;
            if (buys) {
                const float amount = fminf(order->Target - have, share);
                const float coins = S().Player ? (float)GetCoinNo(S().Player) : 0.0f;
                // A purchase goes through whole or not at all. Amounts up to 0.5 are ignored,
                // which keeps an order from creeping towards its target in tiny trades.
                if (price * amount <= coins && amount > 0.5f) {
                    stock->AddResource(order->Resource, amount, 0);
                    if (ResourceMonthStats* m = stock->CurrentMonth(order->Resource)) {
                        m->Bought += amount;
                    }
                    DecCoinNo(S().Player, (int32_t)(price * amount));
                    budget -= amount;
                }
            } else if (sells) {
                const float amount = fminf(have - order->Target, share);
                if (amount > 0.5f) {
                    stock->DecResource(order->Resource, amount);
                    if (ResourceMonthStats* m = stock->CurrentMonth(order->Resource)) {
                        m->Sold += amount;
                    }
                    if (ResourceStockEntry* e = stock->GetStock(order->Resource)) {
                        e->SoldTotal += (int32_t)amount;
                    }
                    const float fee = fmaxf(0.0f, stock->GetResourceTradeFee(order->Resource) + tradeTax);
                    // The fee is kept at 0 or above, so it cannot add to the price. Six units at a
                    // price of 5 with a fee of 0.25 bring 22.5, credited as 22 coins.
                    IncCoinNo(S().Player, (int32_t)(fabsf(amount) * price * (1.0f - fee)));
                    budget -= amount;
                }
            }
        }
        if (budget < 1.0f) {
            return;
        }
    }
}

// The booked carriers never outnumber the villagers still on their way for the building.
void CheckBookedCarriers(CMVOrvaneProductionBuilding* b)
{
    int32_t outgoing = 0, incoming = 0;
    for (uint32_t i = 0; S().Villagers && i < S().Villagers->ElementNum(); i++) {
        const CMVOrvaneHuman* v = (*S().Villagers)[i];
        // Ages up to 143 months, under 12 years, are not counted as carriers.
        if (!IsAlive(v) || v->Age <= 143 || v->AIActionObject != b) {
            continue;
        }
        const auto is = [v](int32_t job) { return v->AINextState == job || v->AIState == job; };
        if (is(EHMN_AIS_TakeResourceFromWorkPlace) || is(EHMN_AIS_DeliverResourceToWorkPlace)) {
            outgoing++;
        }
        if (is(EHMN_AIS_TakeResourceFromStockForWorkPlace) || is(EHMN_AIS_DeliverResourceToWorkPlace)) {
            incoming++;
        }
    }
    // The count is only ever lowered to the carriers really found, not raised. A carrier who died
    // or was called away would otherwise keep his booking and block a new one.
    if (b->OutgoingCarriers > 0 && outgoing < b->OutgoingCarriers) {
        b->OutgoingCarriers = outgoing;
    }
    if (b->IncomingCarriers > 0 && incoming < b->IncomingCarriers) {
        b->IncomingCarriers = incoming;
    }
}

// A free villager for the barracks: a youth first (logged in the annual log), else an adult
// who is idling; none when nobody qualifies.
CMVOrvaneHuman* RecruitVillager(bool* youth)
{
    const auto free = [](const CMVOrvaneHuman* v) { return IsAlive(v) && !v->OnErrand && !v->ReservedForCarring; };
    for (uint32_t i = 0; S().Villagers && i < S().Villagers->ElementNum(); i++) {
        CMVOrvaneHuman* v = (*S().Villagers)[i];
        // Six to eleven years, as ages are in months. The first one in list order is taken, and
        // the adults are searched only when no youth was found.
        if (free(v) && v->Age >= 72 && v->Age <= 143) {
            *youth = true;
            return v;
        }
    }
    for (uint32_t i = 0; S().Villagers && i < S().Villagers->ElementNum(); i++) {
        CMVOrvaneHuman* v = (*S().Villagers)[i];
        const int32_t a = v ? v->AIState : -1;
        const bool idling = a == EHMN_AIS_None || a == EHMN_AIS_Wait || a == EHMN_AIS_GoHome || a == EHMN_AIS_GoAround ||
                            a == EHMN_AIS_WaitInside || a == EHMN_AIS_GoToRest;
        if (free(v) && v->Age > 143 && idling) {
            *youth = false;
            return v;
        }
    }
    return nullptr;
}

void RecruitSoldier(CMVOrvaneProductionBuilding* b)
{
    b->DaysSinceSoldier++;
    // The bonus speeds up the days: an interval of 30 with a bonus of 0.5 is reached on day 20, as
    // 1.5 * 20 = 30. The count goes on after a day without a recruit, so the next day tries again.
    if (b->SoldierInterval > (int32_t)((b->ProductionBonus + 1.0f) * (float)b->DaysSinceSoldier) ||
        b->SoldierCount >= b->SoldierMax) {
        return;
    }
    // rand() % 101 is below 31 in 31 of 101 cases, and then the city loses no villager.
    bool recruited = b->ScoutBonus != 0 && rand() % 101 < 31;   // a scout comes from outside the city
    if (!recruited) {
        bool youth = false;
        if (CMVOrvaneHuman* v = RecruitVillager(&youth)) {
            if (youth && HumanLife.AddAnnualLog) {
                HumanLife.AddAnnualLog(HumanLife.Year, HumanLife.Month, HumanLife.DayOfMonth, 12,
                                       v->Gender == 1 ? L"LOG_FemaleBecameSoldier" : L"LOG_BecameSoldier", v->NameIndex,
                                       v->Gender, (int32_t)ceilf((float)v->Age / 12.0f));
            }
            // Comes after the log entry, which still reads the villager's name, gender and age.
            if (HumanLife.DiedOrLeave) {
                HumanLife.DiedOrLeave(v);
            }
            recruited = true;
        }
    }
    if (recruited) {
        b->SoldierCount++;
        b->DaysSinceSoldier = 0;
    }
}

void DailyWork(CMVOrvaneProductionBuilding* b)
{
    const int32_t barracks = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, L"Barracks");   // a level may add the row
    if (barracks >= 0 && b->BuildingType == barracks && b->Workers.ElementNum() > 0) {
        RecruitSoldier(b);
    }
    if (IsCaravanType(b->BuildingType) && b->Workers.ElementNum() > 0) {
        b->TradeDeals.DealDays++;
        // The interval has to be exceeded: with 10, the caravan trades on every eleventh day on
        // which it has workers.
        if (b->TradeDeals.DealDays > b->TradeDeals.DealInterval) {
            b->TradeDeals.DealDays = 0;
            RunCaravan(b);
        }
    }
    // These days are the basis of the next weekly settlement, so a worker counts for the days he
    // was really there.
    b->WorkerDays += (int32_t)b->Workers.ElementNum();
    b->PanelDirty = 1;
    SetSoundPointActive(b, true);
    // The ship travels on whether or not the building has workers. As the days must exceed the
    // travel time, a journey of 22 days ends on the 23rd.
    if (b->ShipUnderway == 1) {
        b->ShipDaysElapsed += 1.0f;
        if (b->ShipDaysElapsed > b->ShipTravelDays) {
            LogMessage(L"Trade ship arrived!");
            b->ShipUnderway = 0;
            for (uint32_t i = 0; i < b->ShipCargo.ElementNum(); i++) {
                const ShipCargoEntry* c = b->ShipCargo[i];
                if (c->Amount > 0 && S().Stock) {
                    S().Stock->AddResource(c->Resource, (float)c->Amount, 0);
                    if (ResourceMonthStats* m = S().Stock->CurrentMonth(c->Resource)) {
                        m->Bought += (float)c->Amount;
                    }
                }
            }
            // Cleared after booking, so the cargo is not booked again with the next ship.
            b->ShipCargo.DeleteAllPointers();
        }
    }
    // Counts days in a row on which workers were wanted and none came; one worker, or no wish for
    // any, starts it again at 0.
    if (b->Workers.ElementNum() == 0 && b->WantedWorkers > 0) {
        b->IdleDays++;
    } else {
        b->IdleDays = 0;
    }
}

} // namespace

void UpdateCityProductionBuildingProduction(CMVOrvaneProductionBuilding* b)
{
    if (b->BuildingState != BUILDING_STATE_COMPLETE) {
        return;
    }
    // A stopped building makes nothing and collects no worker days, but goods left in it can still
    // be fetched. The mark is only raised here; the weekly settlement clears it.
    if (!b->ProductionRunning) {
        SetSoundPointActive(b, false);
        for (uint32_t i = 0; i < b->ExportInventory.ElementNum(); i++) {
            if (b->ExportInventory[i]->Quantity >= 1.0f) {
                b->HasOutput = 1;
            }
        }
        return;
    }
    if (NewDay()) {
        DailyWork(b);
    }
    // On ordinary ticks the shortage marks are worked out afresh, so the panel reacts as soon as
    // supplies arrive. The settlement tick sets them itself, against the whole week's need.
    if (!NewWeek()) {
        b->ProductionStatus = 0;
        const TemplateProductionLine* line = CurrentLine(b);
        for (uint32_t i = 0; line && i < line->UpkeepPerWorker.ElementNum(); i++) {
            if (i >= b->UpkeepEntries.ElementNum()) {
                LogMessage(L"Error! UpdateCityProductionBuildingProduction AAB Building:%d", b->BuildingType);
                continue;
            }
            const UpkeepEntry* e = b->UpkeepEntries[i];
            const float need = b->Efficiency * 0.01f * ((float)b->WorkerDays / 360.0f) * (float)e->YearlyPerWorker;
            ShortageBits(b, e, need, nullptr);
        }
    } else {
        ProductionWeek(b);
    }
    if (NewDay()) {
        CheckBookedCarriers(b);
    }
    // Stands after the weekly settlement, so a week that ends on the expiry tick still gets the
    // effect. Three months left run out on the third change of month.
    if (NewMonth() && b->TempEffectActive) {
        b->TempEffectMonthsLeft -= 1.0f;
        if (b->TempEffectMonthsLeft <= 0.0f) {
            b->TempEffectActive = 0;
            b->TempEffectMonthsLeft = 0.0f;
            b->TempEffectFactor = 0.0f;
        }
    }
    b->WinterLooks = Snow() > 0.0f ? 1 : 0;
    UpdateCutsceneChristmasHats(b, Snow());
    // What one worker is worth in a year at list prices, products minus upkeep; a negative value
    // means the upkeep costs more than the goods bring.
    b->ProductionValue = 0.0f;
    for (uint32_t i = 0; i < b->ProductionEntries.ElementNum(); i++) {
        b->ProductionValue += (float)b->ProductionEntries[i]->YearlyPerWorker * Price(b->ProductionEntries[i]->Resource);
    }
    for (uint32_t i = 0; i < b->UpkeepEntries.ElementNum(); i++) {
        b->ProductionValue -= (float)b->UpkeepEntries[i]->YearlyPerWorker * Price(b->UpkeepEntries[i]->Resource);
    }
}

// Works out how much of each upkeep resource the building should ask for and whether its inventory
// already covers it. Setup calls it after filling the entries, and the weekly settlement after
// using supplies. It adds to RefreshCount and leaves the reset to the settlement.
void RefreshCityProductionBuildingProduction(CMVOrvaneProductionBuilding* b)
{
    const TemplateProductionLine* line = CurrentLine(b);
    if (!line || b->MaxWorkers < 1) {
        return;
    }
    for (uint32_t i = 0; i < line->UpkeepPerWorker.ElementNum(); i++) {
        if (i >= b->UpkeepEntries.ElementNum()) {
            LogMessage(L"Error! RefreshCityProductionBuildingProduction Building:%d", b->BuildingType);
            continue;
        }
        UpkeepEntry* e = b->UpkeepEntries[i];
        e->Satisfied = 0;
        if (e->Resource == CoinRow()) {
            // Coins are paid straight from the city's stock, so there is nothing to request or
            // carry.
            e->Satisfied = 1;
            continue;
        }
        const float workers = GameMode() == 2 ? (float)b->WantedWorkers : (float)b->Workers.ElementNum();
        float q = (float)e->YearlyCurrent * workers * 14.0f / 360.0f * b->Efficiency * 0.01f;
        if (GameMode() == 2) {
            q = (float)b->WantedWorkers * workers * 14.0f / 360.0f * b->Efficiency * 0.01f;
        }
        // A small need still asks for one unit, as carriers bring whole goods.
        q = fmaxf(1.0f, q);
        const float stock = StockOf(e->Resource);
        // Large requests take a reserve while the stock is rich: 45 with 500 in stock becomes 45 +
        // 5 = 50, with 2500 in stock 45 + 7 = 52.
        if (q > 20.0f && stock > 300.0f) {
            q += ceilf(q * (stock > 2000.0f ? 0.15f : 0.1f));
        }
        e->RequestQuantity = (int32_t)q;
        bool held = false;
        for (uint32_t k = 0; k < b->Inventory.ElementNum(); k++) {
            if (b->Inventory[k]->Resource == e->Resource) {
                held = true;
                if (q <= b->Inventory[k]->Quantity) {
                    // Either the inventory covers the request, or the stock can cover it and a
                    // delivery is asked for. When neither can, the entry stays unsatisfied and no
                    // carrier is called in vain.
                    e->Satisfied = 1;
                } else if (q <= floorf(stock)) {
                    b->RefreshCount++;
                    b->ProductionRefreshed = 1;
                }
            }
        }
        // A resource with no inventory entry yet is judged by the stock alone.
        if (!held && q <= (float)(int32_t)stock) {
            b->RefreshCount++;
            b->ProductionRefreshed = 1;
        }
    }
}

// Houses ---------------------------------------------------------------------------------------------------

// The global bonus a house kind earns each year beside its residents' taxes: 2
// "GOLD_PER_HOUSE", 3 "GOLD_PER_STONE_HOUSE", 4 and 84 "GOLD_PER_TWO_STOREY"; none for the
// others.
const wChar* HouseIncomeBonusName(int32_t kind)
{
    switch (kind) {
    case 2: return L"GOLD_PER_HOUSE";
    case 3: return L"GOLD_PER_STONE_HOUSE";
    case 4: case 84: return L"GOLD_PER_TWO_STOREY";
    default: return nullptr;
    }
}

namespace {

float CitizenBonus(int32_t socialClass)
{
    if (socialClass == 2 || socialClass == 3) {
        return Bonus(L"GOLD_PER_CITIZEN_1");
    }
    if (socialClass == 4 || socialClass == 5) {
        return Bonus(L"GOLD_PER_CITIZEN_2");
    }
    return 1.0f;
}

// The worker places of the four trades that burn coal, as the last worker distribution
// counted them; 0 before the first one.
int32_t CoalTradeWorkerPlaces()
{
    const BuildingServices& city = BuildingServicesTable;
    if (!city.ProfessionJobPlaces) {
        return 0;
    }
    int32_t places = 0;
    for (int32_t profession : { 9, 23, 24, 30 }) {
        places += city.ProfessionJobPlaces(profession);
    }
    return places;
}

// Tops the house up to a week's need of one fuel from the city's stock. Marked coal comes first,
// then firewood, then coal as a stopgap, and at last whatever firewood is left. What the house
// already holds is taken off the need.
void HouseFuel(CMVOrvaneProductionBuilding* h)
{
    static const int32_t coal = ResourceRow(L"Coal");
    static const int32_t firewood = ResourceRow(L"Firewood");
    float daily = 0.0f;
    // The game's consumption factor by its difficulty (the table the day's rations use), on
    // top of the need each inmate's day already carries: an easy game heats with less.
    const float settingsFactor = S().Difficulty ? NewDayConsumptionFactor(S().Difficulty()) : 1.0f;
    for (uint32_t i = 0; i < h->Inmates.ElementNum(); i++) {
        if (IsAlive(h->Inmates[i])) {
            daily += h->Inmates[i]->FirewoodDaily * settingsFactor * (h->InsulationUpkeepBonusFactor + 1.0f);
        }
    }
    // A need this high is taken as a broken value: the inmates are logged one by one and the house
    // goes on with 4 a day, so that one bad number cannot drain the stock.
    if (daily > 199.0f) {
        LogMessage(L"Error! HouseFirewoodDaily: %0.1f", (double)daily);
        for (uint32_t i = 0; i < h->Inmates.ElementNum(); i++) {
            LogMessage(L"\tInmate: %d Q:%0.1f", (int)i, (double)(h->Inmates[i] ? h->Inmates[i]->FirewoodDaily : 0.0f));
        }
        LogMessage(L"Error! InsulationUpkeepBonusFactor: %0.1f", (double)h->InsulationUpkeepBonusFactor);
        daily = 4.0f;
    }
    // A daily need of 2 makes 14 firewood a week. Coal heats better, and with the default 0.8 it
    // takes 11.2, rounded up to 12.
    const float weeklyWood = ceilf(daily * 7.0f);
    const float advantage = S().GameplayValue ? S().GameplayValue(L"CoalAdvantage", 0.8f) : 0.8f;
    const float weeklyCoal = ceilf(weeklyWood * advantage);
    if (!S().Stock || coal < 0 || firewood < 0) {
        return;
    }
    const float coalStock = (float)(int32_t)StockOf(coal);
    // The coal the city's coal-burning trades need is held back from the houses.
    const float coalReserve = 10.0f * (float)CoalTradeWorkerPlaces();
    // Six worker places in the coal trades reserve 60 coal: at a stock of 59 the houses get none,
    // even if a house would need just 12.
    const bool coalPlenty = weeklyCoal < coalStock && coalStock >= coalReserve;
    const ResourceStockEntry* coalEntry = S().Stock->GetStock(coal);
    const bool coalUsable = coalPlenty && coalEntry && coalEntry->Usable != 0;
    int32_t kind = firewood;
    float amount = 0.0f;
    const float inmates = (float)h->Inmates.ElementNum();
    if (coalUsable) {
        kind = coal;
        amount = fminf(fmaxf(0.0f, weeklyCoal - GetInventoryQuantity(&h->Inventory, coal)), StockOf(coal));
    } else {
        const float need = fmaxf(0.0f, weeklyWood - GetInventoryQuantity(&h->Inventory, firewood));
        if (StockOf(firewood) >= need) {
            amount = need;
            if (need > 199.0f) {
                LogMessage(L"Error! HouseFirewoodWeekly B:%0.2f Daily:%0.2f HumanNo:%d InsulationUpkeepBonusFactor:%0.2f",
                           (double)need, (double)daily, (int)inmates, (double)h->InsulationUpkeepBonusFactor);
                amount = 4.0f;
            }
        } else if (coalPlenty) {
            kind = coal;
            amount = fminf(fmaxf(0.0f, weeklyCoal - GetInventoryQuantity(&h->Inventory, coal)), StockOf(coal));
        } else {
            if (need > 199.0f) {
                LogMessage(L"Error! HouseFirewoodWeekly A:%0.2f Daily:%0.2f HumanNo:%d InsulationUpkeepBonusFactor:%0.2f",
                           (double)need, (double)daily, (int)inmates, (double)h->InsulationUpkeepBonusFactor);
            }
            // The last resort is a partly heated house, which takes what firewood there is.
            amount = StockOf(firewood);
        }
    }
    if (amount > 0.0f) {
        S().Stock->DecResource(kind, amount);
        AddItemToInventory(&h->Inventory, kind, amount);
    }
}

void HouseWeekTaxes(CMVOrvaneProductionBuilding* h)
{
    if (const wChar* bonus = HouseIncomeBonusName(h->BuildingType)) {
        h->HouseTaxes += Bonus(bonus) / WEEKS_PER_YEAR;
    }
    HouseFuel(h);
    float dummy = 0.0f;
    float& week = S().WeekTaxes ? *S().WeekTaxes : dummy;
    if (week < 0.0f || week > 100000.0f) {
        LogMessage(L"Error! WeekTaxes: %0.1f", (double)week);
    }
    if (h->InmateTaxes < 0.0f || h->InmateTaxes > 100000.0f) {
        LogMessage(L"Error! InmateHouseTaxes: %0.1f", (double)h->InmateTaxes);
    }
    if (h->HouseTaxes < 0.0f || h->HouseTaxes > 100000.0f) {
        LogMessage(L"Error! HouseTaxes: %0.1f", (double)h->HouseTaxes);
        h->HouseTaxes = 0.0f;
    }
    // A test of its own is needed, because a NaN is neither below 0 nor above 100000 and slips
    // through the range test. Added to the weekly sum, it would spoil the whole city's taxes.
    if (!std::isfinite(h->HouseTaxes)) {
        LogMessage(L"Error! HouseTaxes nan Fix");
        h->HouseTaxes = 0.0f;
    }
    week += h->InmateTaxes + h->HouseTaxes;
    if (S().LogWeekTaxes && S().LogWeekTaxes()) {
        LogMessage(L"WeekTaxes(OnWeek): %0.1f Inmates:%0.1f House:%0.1f", (double)week, (double)h->InmateTaxes,
                   (double)h->HouseTaxes);
    }
    h->InmateTaxes -= floorf(h->InmateTaxes);
    h->HouseTaxes -= floorf(h->HouseTaxes);
    static const int32_t watchtower = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, L"Watchtower");
    static const int32_t guardhouse = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, L"Guardhouse");
    // Counted anew each week over the whole city, with no regard to distance. A building counts
    // when it is complete and has at least one worker.
    h->ServiceBuildingsCount = 0;
    for (uint32_t i = 0; S().Buildings && i < S().Buildings->ElementNum(); i++) {
        const CMVOrvaneProductionBuilding* b = (*S().Buildings)[i];
        if (b && b->BuildingState == BUILDING_STATE_COMPLETE && b->Workers.ElementNum() > 0 &&
            ((watchtower >= 0 && b->BuildingType == watchtower) || (guardhouse >= 0 && b->BuildingType == guardhouse))) {
            h->ServiceBuildingsCount++;
        }
    }
}

// A clothes shop stands nearer to the house than its range and 100 more.
bool ClothesShopNear(const CMVOrvaneProductionBuilding* house)
{
    const int32_t shop = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, L"ClothesShop");   // once a month per house
    for (uint32_t i = 0; shop >= 0 && S().Buildings && i < S().Buildings->ElementNum(); i++) {
        const CMVOrvaneProductionBuilding* b = (*S().Buildings)[i];
        if (b && !b->RemovalFlag && b->BuildingType == shop &&
            LengthFloat3(b->Position - house->Position) < b->Radius + 100.0f) {
            return true;
        }
    }
    return false;
}

// The month's hats: an adult inmate whose model may wear one and who wears one takes a hat
// of his class's group when a clothes shop is near.
void RefreshMonthlyInmateHats(CMVOrvaneProductionBuilding* h)
{
    // The quick look for a wearer comes first and spares houses without one the search through the
    // town's buildings for a shop.
    bool wearing = false;
    for (uint32_t i = 0; i < h->Inmates.ElementNum() && !wearing; i++) {
        wearing = h->Inmates[i] && h->Inmates[i]->HatId != -1;
    }
    if (!wearing || !ClothesShopNear(h)) {
        return;
    }
    for (uint32_t i = 0; i < h->Inmates.ElementNum(); i++) {
        CMVOrvaneHuman* v = h->Inmates[i];
        // 144 months are 12 years. The test for a present hat is repeated for each inmate, as one
        // wearer in the house does not give hats to the others.
        if (v && !v->RemovalFlag && v->Age >= 144 && v->ModelFlag && v->HatId != -1) {
            v->RefreshHumanHat();
        }
    }
}

} // namespace

// Goes over the houses of the town at once. Unlike the monthly round it asks neither for a shop
// nearby nor for a present hat, so bareheaded inmates are included.
void RefreshInmateHats()
{
    for (uint32_t i = 0; S().Buildings && i < S().Buildings->ElementNum(); i++) {
        CMVOrvaneProductionBuilding* h = (*S().Buildings)[i];
        if (!h || !IsHouseType(h->BuildingType)) {
            continue;
        }
        for (uint32_t k = 0; k < h->Inmates.ElementNum(); k++) {
            CMVOrvaneHuman* v = h->Inmates[k];
            if (v && !v->RemovalFlag && v->Age >= 144 && v->ModelFlag) {
                v->RefreshHumanHat();
            }
        }
    }
}

/*
================
CreateBuildingCutscenes

The template's display-villager cutscenes and its scenery animals, turned as the building
is. Each file makes one; a building that already has them keeps them. Lists of the building
may hold an empty animal entry (a file without a playlist).
================
*/
void CreateBuildingCutscenes(CMVOrvaneProductionBuilding* b)
{
    CProductionBuildingTemplate* t = b ? b->Template : nullptr;
    // One entry in either list is enough to count as done, which makes it harmless to call this on
    // each tick of a complete building.
    if (!t || b->CutScenes.ElementNum() > 0 || b->SceneryAnimals.ElementNum() > 0) {
        return;
    }
    qeMatrix rotation;
    if (b->Assembly) {
        rotation = b->Assembly->RotationMatrix;
    } else {
        MakeIdentityMatrix(rotation);
    }
    for (uint32_t i = 0; i < t->BuildingCutScenes.ElementNum(); i++) {
        CMVOrvaneBuildingCutScene* scene = b->CutScenes.Add(new CMVOrvaneBuildingCutScene);
        CreateCityBuildingCutScene(scene, t->BuildingCutScenes[i]->Text, b, rotation);
    }
    for (uint32_t i = 0; i < t->SceneryAnimals.ElementNum(); i++) {
        // A file that makes no animal (logged) keeps its place as an empty entry, so that the
        // building does not read it again at every tick.
        b->SceneryAnimals.Add(
            GetSceneryAnimalManager().CreateSceneryAnimal(t->SceneryAnimals[i]->Text, rotation, qeFloat3(0.0f, 0.0f, 0.0f), b));
    }
}

/*
================
StepBuildingCutscenes

As many cutscenes run and show as the building has workers (the wanted workers in the
creative game); a cutscene is stepped while it runs and once more on the tick it stops.
The scenery animals rest while the building does not work.
================
*/
void StepBuildingCutscenes(CMVOrvaneProductionBuilding* b)
{
    const int32_t workers = GameMode() == 2 ? b->WantedWorkers : (int32_t)b->Workers.ElementNum();
    const bool working = b->BuildingState == 8 && !b->Paused;
    if (b->BuildingState == 8) {
        CreateBuildingCutscenes(b);            // a restored building gets them at its first tick
    }
    for (uint32_t i = 0; i < b->CutScenes.ElementNum(); i++) {
        CMVOrvaneBuildingCutScene* scene = b->CutScenes[i];
        // Cutscenes are filled from the front: of three, a building with two workers runs the
        // first two.
        const uint8_t run = working && (int32_t)i < workers ? 1 : 0;
        const bool stopping = scene->Running && !run;
        // Written before the playlist is stepped, so the extra step on the stopping tick already
        // sees the scene as stopped.
        scene->Running = run;
        if (run || stopping) {
            scene->UpdatePlaylist();
        }
        if (run && !scene->SceneVisible) {
            ShowBuildingCutScene(scene);
        } else if (!run && scene->SceneVisible) {
            HideBuildingCutScene(scene);
        }
    }
    for (uint32_t i = 0; i < b->SceneryAnimals.ElementNum(); i++) {
        if (CMVOrvaneSceneryAnimal* animal = b->SceneryAnimals[i]) {
            // The animals depend on the building's work alone and not on the number of workers.
            animal->Paused = working ? 0 : 1;
        }
    }
}

void UpdateCutsceneChristmasHats(CMVOrvaneProductionBuilding* b, float snowCover)
{
    for (uint32_t i = 0; i < b->CutScenes.ElementNum(); i++) {
        CMVOrvaneBuildingCutScene* scene = b->CutScenes[i];
        for (uint32_t k = 0; scene && k < scene->Humans.ElementNum(); k++) {
            CMVOrvaneHuman* v = scene->Humans[k];
            if (!v) {
                continue;
            }
            // Runs on each tick, so both branches act only where something has to change: hats
            // come off once when the snow is gone, and a villager who has one keeps it.
            if (snowCover <= 0.0f) {
                if (v->ChristmasHatId != -1 || v->ChristmasHat) {
                    v->RemoveChristmasHat();
                }
            } else if (v->ChristmasHatId == -1 && v->AdditionalToolId == -1) {
                const int32_t row = RandomHatOfGroup(CHRISTMAS_HAT_GROUP);
                if (row != -1) {
                    v->AddChristmasHat(row);
                }
            }
        }
    }
}

// The day's taxes are added before the weekly collection, so the day that opens the week is still
// in it. The residents' mood is worked out last and once, however many moved in or out since the
// last tick.
void UpdateCityProductionBuildingHouse(CMVOrvaneProductionBuilding* h)
{
    for (uint32_t i = 0; i < h->CommuteLines.ElementNum(); i++) {
        UpdateCurveTrail(h->CommuteLines[i]);   // the effect's own frame time
    }
    if (NewDay()) {
        h->PanelDirty = 1;
        SetSoundPointActive(h, true);
        bool living = false;
        for (uint32_t i = 0; i < h->Inmates.ElementNum(); i++) {
            const CMVOrvaneHuman* v = h->Inmates[i];
            if (!IsAlive(v)) {
                continue;
            }
            living = true;
            const float w = CitizenBonus(v->SocialClass);
            h->InmateTaxes += (w + 1.0f) * v->TaxesPerDay;
            // Kept clean day by day, because a NaN would stay in the sum through each later
            // addition.
            if (!std::isfinite(h->InmateTaxes)) {
                LogMessage(L"Error! InmateHouseTaxes nan Fix: %0.3f %0.3f", (double)v->TaxesPerDay, (double)w);
                h->InmateTaxes = 0.0f;
            } else if (h->InmateTaxes < 0.0f || h->InmateTaxes > 100000.0f) {
                LogMessage(L"Error! InmateHouseTaxes Fix: A: %0.1f  T:%0.3f M:%0.3f", (double)h->InmateTaxes,
                           (double)v->TaxesPerDay, (double)w);
                h->InmateTaxes = 0.0f;
            }
            AddClassTaxStatistic(S().Player, v->SocialClass, S().Calendar ? S().Calendar->HistoryYear : 0, Month(),
                                 (w + 1.0f) * v->TaxesPerDay);
        }
        // Taxes not yet collected are dropped when nobody in the house is left alive.
        if (!living) {
            h->InmateTaxes = 0.0f;
        }
    }
    if (NewWeek()) {
        HouseWeekTaxes(h);
    }
    if (NewMonth()) {
        RefreshMonthlyInmateHats(h);
    }
    if (h->InmatesChanged) {
        UpdateInmateSentiments(h);
        h->InmatesChanged = 0;
    }
}

// Woodcutter and forester -------------------------------------------------------------------------------

namespace {

float Draw() { return (float)(rand() % 1000) / 1000.0f; }   // 0.000 .. 0.999

// A sapling needs the four tiles around its point free of buildings, roads, fields and
// every other occupation.
bool PlantingTilesFree(const qeFloat3& point)
{
    const CMorvane_Terrain* terrain = GetTerrain();
    // The point's tile and its neighbours towards lower x and z: the point (10.5, 20.5) tests
    // tiles 9 and 10 by 19 and 20.
    const int32_t x0 = (int32_t)(point.x - 1.0f), z0 = (int32_t)(point.z - 1.0f);
    for (int32_t a = 0; terrain && a < 2; a++) {
        for (int32_t c = 0; c < 2; c++) {
            // The mask covers the flag bits 0 to 7 and bit 14; one of them on one of the four
            // tiles rules the place out.
            if (terrain->GetTileFlagsAtGridPoint(x0 + a, z0 + c) & 0x40FF) {
                return false;
            }
        }
    }
    return true;
}

CMVOrvaneTree* FindTreeToFell(const CMVOrvaneProductionBuilding* b, float minimumAge)
{
    CMVOrvaneTree* best = nullptr;
    float bestDistance = 0.0f;
    for (uint32_t i = 0; CityTrees.Trees && i < CityTrees.Trees->ElementNum(); i++) {
        CMVOrvaneTree* tree = (*CityTrees.Trees)[i];
        // A tree claimed by a living worker is left to him, while the claim of a dead one no
        // longer holds.
        if (!tree || tree->RemovalFlag || tree->Run.MarkedForCutting || tree->Age < minimumAge ||
            (tree->Worker && IsAlive(tree->Worker))) {
            continue;
        }
        const float d = DistanceFloat3(tree->Position, b->Position);
        // The nearest tree within the building's radius wins; at equal distance the earlier one in
        // the list stays.
        if (d <= b->Radius && (!best || d < bestDistance)) {
            best = tree;
            bestDistance = d;
        }
    }
    return best;
}

// The worker walks out of the workplace on a job of the forester's.
void SendOut(CMVOrvaneHuman* v, int32_t reason, int32_t next, QEActor* object, const qeFloat3& destination)
{
    v->InsideBuilding = 0;
    v->OnErrand = 1;
    // The old action object is let go before the new job is set up. Planting has no object, and
    // the destination alone leads the worker there.
    SetAIActionObject(v, nullptr, reason);
    SetAIState(v, EHMN_AIS_GoToWork, reason, false);
    if (object) {
        SetAIActionObject(v, object, reason);
    }
    v->SetAINextState(next);
    v->AIDestination = destination;
    // Without this the worker could go on along the route of his last errand.
    v->ClearPath();
}

} // namespace

// Sends out at most one worker per tick: the first in the list who is inside, has no path request
// open and has rested long enough. He then fells a tree, plants one or rests on, by the building's
// mode or by chance.
void UpdateCityProductionBuildingForester(CMVOrvaneProductionBuilding* b)
{
    // Production bonuses shorten the rest and do not raise an output: 0.1 and 0.15 leave 0.75 of
    // 3, so 2.25. Large bonuses stop at no rest.
    const float pause = fmaxf(0.0f, 1.0f - Bonus(L"CONSTRUCTION_GOODS") - Bonus(L"ESSENTIAL_PRODUCTION"));
    const float pauseTime = S().GameplayValue ? S().GameplayValue(L"ForesterPauseTime", 3.0f) : 3.0f;
    CMVOrvaneHuman* chosen = nullptr;
    for (uint32_t i = 0; i < b->Workers.ElementNum() && !chosen; i++) {
        CMVOrvaneHuman* v = b->Workers[i];
        if (!v) {
            continue;
        }
        int32_t status;
        {
            // The status is copied under its lock and judged afterwards, so the lock is held for a
            // moment only.
            EngineMutexGuard guard(v->PathStatusLock);
            status = v->MovementPathStatus;
        }
        if (status == PATH_REQUESTED || status == PATH_QUEUED || !v->InsideBuilding) {
            continue;
        }
        // While the building is stopped the rest does not advance, so nobody is sent out, and
        // after a restart the full pause runs first.
        if (!b->ProductionRunning) {
            v->TimeInside = 0.0f;
        }
        if (pause * pauseTime < v->TimeInside) {
            chosen = v;
        }
    }
    if (!chosen) {
        return;
    }
    // Up to 39 means planting, 40 to 69 felling, above that a rest. Mode 1 is fixed on felling and
    // mode 2 on planting; by chance it is 40, 30 and 31 of 101.
    const int32_t roll = b->ForesterMode == 1 ? 69 : b->ForesterMode == 2 ? 39 : rand() % 101;
    static const int32_t lumber = ResourceRow(L"Lumber");
    const bool lumberHasRoom = StockOf(lumber) + 6.0f <= LimitOf(lumber);
    if (lumberHasRoom && roll > 39) {
        if (roll > 69) {
            // The rest starts somewhere in the first half of the pause, so the worker stays for
            // between half and all of it, and the foresters do not leave in step.
            chosen->TimeInside = Draw() * pauseTime * 0.5f * pause;
            return;
        }
        CMVOrvaneTree* tree = FindTreeToFell(b, 60.0f);
        if (!tree) {
            // Older trees come first; younger ones are taken when no tree of 60 stands in reach.
            tree = FindTreeToFell(b, 36.0f);
        }
        if (tree) {
            SendOut(chosen, 20, EHMN_AIS_ForesterTreeCutting, tree, tree->Position);
            // Claims the tree, so that the search of the next worker passes it over.
            tree->Worker = chosen;
            chosen->PlayAnimation(L"Walk1", 0.2f);
            // The lumber is booked when the worker sets out, not when the tree falls.
            b->TreesCutThisMonth += tree->Run.Lumber;
            return;
        }
        if (b->ForesterMode == 1) {
            return;
        }
    }
    for (int32_t i = 0; i < 30; i++) {
        // The search starts close by and widens with each try: with a radius of 42 the reach goes
        // from 12 to 41.
        const float reach = 12.0f + (b->Radius - 12.0f) * (float)i / 30.0f;
        float dx = 2.0f * Draw() - 1.0f, dz = 2.0f * Draw() - 1.0f;
        const float length = sqrtf(dx * dx + dz * dz);
        // Two draws of exactly 0 give no direction; the point is then the building's own position
        // instead of a division by 0.
        if (length > 0.0f) {
            dx /= length;
            dz /= length;
        }
        // The second factor spreads the points between the building and the reach, so saplings
        // stand denser near the building.
        const float distance = Draw() * reach;
        const qeFloat3 point(b->Position.x + dx * distance, b->Position.y, b->Position.z + dz * distance);
        if (!PlantingTilesFree(point)) {
            continue;
        }
        const int32_t sort = S().PlantingPlaceSort ? S().PlantingPlaceSort(point) : -1;
        // -1 means that nothing can be planted at this point, or that no service answers; the next
        // try takes another point.
        if (sort != -1) {
            SendOut(chosen, 21, EHMN_AIS_PlantTree, nullptr, point);
            chosen->PlantSort = sort;
            static const int32_t plantTool = GetFieldIdByColumn(57, 1, L"ForesterPlant");
            chosen->AddWorkerTool(plantTool);
            PENDING("ForesterCarryingClip");   // the carrying clip comes with the tools' clips: walk meanwhile
            chosen->PlayAnimation(L"Walk1", 0.2f);
            return;
        }
    }
    // After 30 tries without a place the worker waits before searching again. He keeps 0.5 to 1 of
    // his rest, so with a pause of 3 he is back after 2 to 2.5.
    chosen->TimeInside = Draw() * 0.5f + 0.5f;
}
