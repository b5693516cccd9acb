/*
 * Places the status icons over fields, buildings and villagers each frame, and lets the pointer
 * hover and click them. The Init functions clone a prototype control into fixed pools;
 * UpdateWorldStatusPanel then walks the world's objects, projects each to a screen point, asks the
 * rules in WorldStatusIcons for an icon and takes sprites from the progress pool through
 * PlaceSprite. The pool's used counter is the state shared by the placing functions, so whatever
 * lies beyond it can be hidden once they are done. Objects under the pointer go into the Hovered
 * globals and from there into HoveredNotification for the tooltips. Clicks on a site change its
 * construction mode, and clicks on a trade post open the trade panel.
 */
#include "WorldStatusPanel.h"
#include "TradePanel.h"
#include "WorldStatusIcons.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_HUDNotifications.h"
#include "QDL2_PendingServices.h"
#include "QDL2_ScreenView.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_CityRecords.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_Hint.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_TextLayout.h"
#include "QE_Input.h"
#include "QE_String.h"

#include <cmath>

namespace {

const int32_t BUILDING_TABLE       = 32;
const int32_t BUILDING_COMPLETE    = 8;
const int32_t TRADE_POST_TYPE_A    = 10;
const int32_t TRADE_POST_TYPE_B    = 73;
const int32_t HOUSING_ISSUE        = 9;   // the satisfaction index of housing
const int32_t HEALTH_ISSUE         = 0;
const int NAME_UNITS               = 32;

// While this is null, ScreenPoint fails for every object and no icon is placed.
WorldStatusProjection Projection = nullptr;

// ---------------------------------------------------------------------------------
// The pools

// Entry 0 is the prototype itself, the others its clones named from `format` with their
// entry number; every entry starts hidden. A panel without the prototype gives an empty
// pool (the look-up logs it).
void MakeHolderPool(CGuiPanel* panel, const wChar* prototypeKey, const wChar* format, int32_t size,
                    CRefContainer<CSpriteHolder>* pool)
{
    pool->ClearPointers();
    const int32_t prototype = panel->GetSpriteHolderId(prototypeKey);
    // The index alone is not taken as proof of a hit: the holder found there must also bear the
    // key asked for, or the pool stays empty.
    if (prototype < 0 || (uint32_t)prototype >= panel->SpriteHolder.ElementNum() ||
        wcscmp(panel->SpriteHolder[(uint32_t)prototype]->KeyName, prototypeKey) != 0) {
        return;
    }
    for (int32_t i = 0; i < size; i++) {
        int32_t index = prototype;
        if (i > 0) {
            index = panel->CloneSpriteHolderByIndex(prototype);
            // A failed clone leaves a shorter pool, which is why PlaceSprite tests the real
            // element count and not the size asked for.
            if (index < 0) {
                break;
            }
            FormatString(panel->SpriteHolder[(uint32_t)index]->KeyName, NAME_UNITS, format, i);
        }
        CSpriteHolder* holder = panel->GetSpriteHolderByIndex(index);
        pool->Add(holder);
        holder->SetVisible(false);
    }
}

// The label counterpart of MakeHolderPool, with the prototype as entry 0 and clones named LAB_1,
// LAB_2 and so on. Each clone also has its text layout reset, so that it starts without the
// prototype's.
void MakeLabelPool(CGuiPanel* panel, int32_t size, CRefContainer<CLabel>* pool)
{
    pool->ClearPointers();
    const int32_t prototype = panel->GetLabelId(L"LAB_TEXT");
    if (prototype < 0 || (uint32_t)prototype >= panel->Label.ElementNum() ||
        wcscmp(panel->Label[(uint32_t)prototype]->KeyName, L"LAB_TEXT") != 0) {
        return;
    }
    for (int32_t i = 0; i < size; i++) {
        CLabel* label = panel->GetLabelByIndex(prototype);
        if (i > 0) {
            const int32_t clone = panel->CloneLabelByIndex(prototype);
            if (clone < 0) {
                break;
            }
            label = panel->GetLabelByIndex(clone);
            FormatString(label->KeyName, NAME_UNITS, L"LAB_%d", i);
            ResetTextLayout(&label->TextScroll);
        }
        pool->Add(label);
        label->Show(false);
    }
}

template <class T> void HideFrom(CRefContainer<T>& pool, int32_t used)
{
    // A negative count hides the whole pool, and a count at or past the end hides nothing.
    for (uint32_t i = used < 0 ? 0u : (uint32_t)used; i < pool.ElementNum(); i++) {
        pool[i]->SetVisible(false);
    }
}

// ---------------------------------------------------------------------------------
// Placing

struct Frame {
    // In the same units as the points from ScreenPoint, since Hovered compares the two directly.
    qeFloat2 Pointer;
    bool     Press = false;
    bool     Release = false;
    // These sizes hold while GUI scaling is on; without it UpdateWorldStatusPanel puts in the size
    // of the back buffer.
    float    Width = 1920.0f;                  // the screen in the units of the points
    float    Height = 1080.0f;
};

// The screen point of a world point in GUI units, rounded down; false when it has none
// (behind the camera, or no view).
bool ScreenPoint(const qeFloat3& world, qeFloat2* out)
{
    qeFloat2 p;
    if (!Projection || !Projection(world, &p)) {
        return false;
    }
    // With a scale of 2, a projected x of 961 becomes 480.5 and is then floored to 480, so icons
    // stand on whole units.
    if (QEngine->GuiScaling) {
        p = qeFloat2(p.x / QEngine->GuiScaleX, p.y / QEngine->GuiScaleY);
    }
    *out = qeFloat2(floorf(p.x), floorf(p.y));
    return true;
}

bool OnScreen(const Frame& f, const qeFloat2& p, float margin = 0.0f)
{
    // The margin widens the screen on all four sides: with 27, a point at x = -20 still counts as
    // on screen.
    return p.x >= -margin && p.x <= f.Width + margin && p.y >= -margin && p.y <= f.Height + margin;
}

bool Hovered(const Frame& f, float x0, float y0, float w, float h)
{
    // The borders are excluded, so two neighbouring icons of a row, 26 units apart and tested 26
    // wide, can't both be hovered.
    return GuiMouseFree && f.Pointer.x > x0 && f.Pointer.x < x0 + w && f.Pointer.y > y0 && f.Pointer.y < y0 + h;
}

void Hint(const WorldIconChoice& c)
{
    // A text key takes the place of kind and value, whatever those hold.
    if (c.HintText) {
        SetHintWithText(QEngine, WHINT_TEXT_KEY, c.HintText);
    } else {
        SetHintWithId(QEngine, c.HintKind, c.HintValue);
    }
}

// Takes the next progress sprite: the icon's rectangle at the point, shown, white, unscaled.
CSpriteHolder* PlaceSprite(int32_t icon, const qeFloat2& at)
{
    WorldOverlayPools& pools = GameGlobal.WorldOverlay;
    // With the pool used up the caller gets null; the object then merely lacks that sprite, and
    // callers that change the sprite afterwards must test for it.
    if (pools.ProgressUsed < 0 || (uint32_t)pools.ProgressUsed >= pools.Progress.ElementNum()) {
        return nullptr;
    }
    CSpriteHolder* sprite = pools.Progress[(uint32_t)pools.ProgressUsed++];
    sprite->SetSourceRect(WorldIconRect(icon));
    sprite->SetPosition(at);
    sprite->SetVisible(true);
    sprite->SetColor(qeFloat4(1.0f, 1.0f, 1.0f, 1.0f));
    // Entries are handed out anew, so this sprite may have been a stretched bar fill before;
    // without the reset its next icon would be drawn stretched.
    sprite->SetScale(qeFloat2(1.0f, 1.0f));
    return sprite;
}

// Takes two sprites. The back is 64 units wide and starts at -32; the fill starts 2 units further
// in and grows to 60, which leaves an edge of 2 on both sides. The fill's source is one texel
// wide, so its x scale is its width: progress 0.5 gives 30 units.
void PlaceProgressBar(const qeFloat2& p, float progress)
{
    PlaceSprite(WICON_BAR_BACK, qeFloat2(p.x - 32.0f, p.y + 28.0f));
    if (CSpriteHolder* fill = PlaceSprite(WICON_BAR_FILL, qeFloat2(p.x - 30.0f, p.y + 30.0f))) {
        fill->SetScale(qeFloat2(60.0f * (progress > 1.0f ? 1.0f : progress), 1.0f));
    }
}

// Takes four sprites, the largest group of one object, which the pool limits allow for. The frame
// must come before the emblem and the bar, as the entries are used in this order.
void PlaceConstructionMarker(const qeFloat2& p, int32_t emblem, float progress)
{
    PlaceSprite(WICON_FRAME, qeFloat2(p.x - 27.0f, p.y - 27.0f));
    PlaceSprite(emblem, qeFloat2(p.x - 23.0f, p.y - 23.0f));
    PlaceProgressBar(p, progress);
}

// ---------------------------------------------------------------------------------
// Farms, pens and orchards

template <class T> FieldStatusView FieldView(const T* field, int32_t selected, uint8_t pest)
{
    // A template because it reads the members the three field classes have in common by name.
    // Flags that belong to one kind, such as locusts or bees, keep their default of 0 until the
    // caller sets them.
    FieldStatusView v;
    v.State = field->Stage;
    v.SelectedKind = selected;
    v.WorkerCount = (int32_t)field->Workers.ElementNum();
    v.Pest = pest;
    return v;
}

// One field: the construction marker while it is built, else its one icon. True when hovered.
bool PlaceField(const Frame& f, int32_t kind, const QEActor* field, const FieldStatusView& view, int32_t index)
{
    qeFloat2 p;
    // The point lies 2 world units above the field's position; a field whose point is off the
    // screen takes no sprites and can't be hovered.
    if (!ScreenPoint(field->Position + qeFloat3(0.0f, 2.0f, 0.0f), &p) || !OnScreen(f, p)) {
        return false;
    }
    if (view.State < FIELD_BUILT_STATE) {
        PlaceConstructionMarker(p, WICON_EMBLEM_NORMAL, FieldSiteProgress(view.State));
        if (Hovered(f, p.x - 27.0f, p.y - 27.0f, 54.0f, 54.0f)) {
            // The hint value is the list index plus the state, the same sum that FieldStatusIcon
            // uses for missing workers.
            SetHintWithId(QEngine, WHINT_CONSTRUCTION, index + view.State);
            return true;
        }
        return false;
    }
    const WorldIconChoice c = FieldStatusIcon(kind, view, index);
    if (c.Icon == WICON_NONE) {
        return false;
    }
    PlaceSprite(c.Icon, qeFloat2(p.x - 16.0f, p.y - 16.0f));
    if (Hovered(f, p.x - 16.0f, p.y - 16.0f, 32.0f, 32.0f)) {
        Hint(c);
        return true;
    }
    return false;
}

void PlaceFields(const Frame& f)
{
    WorldOverlayPools& pools = GameGlobal.WorldOverlay;
    CContainer<CMVOrvaneFarm>& farms = GameGlobal.FarmFields;
    // The limit is tested before each field, not inside it: starting at 251 used entries, a full
    // marker of four ends at 255, within the pool of 256.
    for (uint32_t i = 0; i < farms.ElementNum() && pools.ProgressUsed < FIELD_PROGRESS_LIMIT; i++) {
        CMVOrvaneFarm* farm = farms[i];
        FieldStatusView v = FieldView(farm, farm->CropSort, farm->PestAttack);
        v.Locusts = farm->LocustAttack;
        if (PlaceField(f, FIELD_FARM, farm, v, (int32_t)i)) {
            // If the icons of several farms overlap under the pointer, the last one in the list is
            // kept.
            HoveredFarm = farm;
        }
    }
    CContainer<CMVOrvaneAnimalPen>& pens = GameGlobal.AnimalPens;
    for (uint32_t i = 0; i < pens.ElementNum() && pools.ProgressUsed < FIELD_PROGRESS_LIMIT; i++) {
        CMVOrvaneAnimalPen* pen = pens[i];
        if (PlaceField(f, FIELD_PEN, pen, FieldView(pen, pen->AnimalSort, pen->PestAttack), (int32_t)i)) {
            HoveredPen = pen;
        }
    }
    CContainer<CMVOrvaneOrchard>& orchards = GameGlobal.Orchards;
    for (uint32_t i = 0; i < orchards.ElementNum() && pools.ProgressUsed < FIELD_PROGRESS_LIMIT; i++) {
        CMVOrvaneOrchard* orchard = orchards[i];
        FieldStatusView v = FieldView(orchard, orchard->OrchardSort, orchard->PestActive);
        v.Bees = orchard->BeesActive;
        if (PlaceField(f, FIELD_ORCHARD, orchard, v, (int32_t)i)) {
            HoveredOrchard = orchard;
        }
    }
}

// ---------------------------------------------------------------------------------
// Buildings

HardshipMarks CityHardshipMarks()
{
    // Read once per pass, so that all people placed in it are measured by the same marks.
    const GameplayRules& rules = GameGlobal.Player.Rules;
    HardshipMarks m;
    m.Homeless = rules.HomelessDurationMark;
    m.Hunger = rules.HungerDurationMark;
    m.Cold = rules.ColdDurationMark;
    m.Factor = HumanHardshipTolerance();
    return m;
}

PersonStatusView PersonView(const CMVOrvaneHuman* person)
{
    PersonStatusView v;
    v.AgeMonths = person->Age;
    v.HomelessCounter = person->HomelessDuration;
    v.HungerCounter = person->HungerDuration;
    v.ColdCounter = person->ColdDuration;
    v.HousingSatisfaction = person->SatisfactionIndex[HOUSING_ISSUE];
    v.Health = person->SatisfactionIndex[HEALTH_ISSUE];
    return v;
}

bool IsTradePost(int32_t type)
{
    // -2 means not looked up yet. The first call searches the building table and the result is
    // kept for the rest of the run, so the table must be loaded by then; a result of -1 stays and
    // matches no type.
    static int32_t caravan = -2;
    if (caravan == -2) {
        caravan = GetFieldIdByColumn(BUILDING_TABLE, 1, L"CaravanTrade");
    }
    return type == TRADE_POST_TYPE_A || type == TRADE_POST_TYPE_B || (caravan >= 0 && type == caravan);
}

bool HasTradeDeal(const CMVOrvaneProductionBuilding* b)
{
    const CContainer<TradeDealSlot>& slots = b->TradeDeals.DealSlots;
    for (uint32_t i = 0; i < slots.ElementNum(); i++) {
        // A slot with resource -1 holds no deal, so the number of slots alone says nothing.
        if (slots[i]->Resource != -1) {
            return true;
        }
    }
    return false;
}

// The world point a site's marker stands over: its position raised by 2; a building laid
// between two end points (a wall, whose fence holds both ends) over the middle of them,
// raised by 1, so that a long site shows its marker at its centre rather than at one end.
qeFloat3 SiteMarkerPoint(const CMVOrvaneProductionBuilding* b)
{
    if (b->HasFence && b->Fence) {
        // End points at x 10 and 30 with heights 4 and 6 give x 20 and y 5 + 1 = 6.
        const qeFloat3& s = b->Fence->StartPosition;
        const qeFloat3& e = b->Fence->EndPosition;
        return qeFloat3((s.x + e.x) * 0.5f, (s.y + e.y) * 0.5f + 1.0f, (s.z + e.z) * 0.5f);
    }
    return b->Position + qeFloat3(0.0f, 2.0f, 0.0f);
}

// Damage, as the icons show it: a building that decays and has been damaged (both flags).
bool IsDamaged(const CMVOrvaneProductionBuilding* b)
{
    return b->Ageing != 0 && b->Collapsing != 0;
}

void PlaceSite(const Frame& f, CMVOrvaneProductionBuilding* b, int32_t index)
{
    qeFloat2 p;
    // The margin is half the 54 unit frame, so a marker stays while part of it can still reach
    // into the screen.
    if (!ScreenPoint(SiteMarkerPoint(b), &p) || !OnScreen(f, p, 27.0f)) {
        return;
    }
    const int32_t mode = ConstructionMode(b->Paused, b->Priority);
    PlaceConstructionMarker(p, ConstructionEmblem(mode), BuildingSiteProgress(b->BuildingState, b->BuildProgress));
    if (!Hovered(f, p.x - 27.0f, p.y - 27.0f, 54.0f, 54.0f)) {
        // Letting go away from the marker cancels the press, so a later release over it does not
        // change the mode.
        if (f.Release) {
            b->ConstructionArmed = 0;
        }
        return;
    }
    // The release is handled before the press arms the marker: the mode moves on only if the press
    // was seen in an earlier frame. The marker drawn above still shows the old mode and follows in
    // the next frame.
    if (f.Release && b->ConstructionArmed) {
        const int32_t next = NextConstructionMode(mode);
        // Both flags are written from the one new mode, so a click never leaves a site paused and
        // preferred at once.
        b->Paused = next == CONSTRUCTION_PAUSED ? 1 : 0;
        b->Priority = next == CONSTRUCTION_PRIORITY ? 1 : 0;
        b->ConstructionArmed = 0;
    }
    if (f.Press) {
        b->ConstructionArmed = 1;
    }
    SetHintWithId(QEngine, WHINT_CONSTRUCTION, index + b->BuildingState);
    HoveredBuilding = b;
}

void PlaceHouse(const Frame& f, CMVOrvaneProductionBuilding* b, const qeFloat2& p, const HardshipMarks& marks)
{
    HouseStatusView house;
    house.Damaged = IsDamaged(b);
    for (uint32_t i = 0; i < b->Inmates.ElementNum(); i++) {
        // Sickness is left out for residents, since a house has no icon for it. One resident with
        // a hardship is enough to raise it for the house.
        const uint32_t h = PersonHardships(PersonView(b->Inmates[i]), marks, false);
        house.BadlyHoused = house.BadlyHoused || (h & PERSON_BADLY_HOUSED);
        house.Hungry = house.Hungry || (h & PERSON_HUNGRY);
        house.Cold = house.Cold || (h & PERSON_COLD);
    }
    WorldIconChoice icons[4];
    const int32_t n = HouseStatusIcons(house, icons);
    const float start = IconRowStart(n);
    for (int32_t k = 0; k < n; k++) {
        // The step of 26 matches IconRowStart. Two icons start at -13, which puts their left edges
        // at p.x - 29 and p.x - 3.
        const qeFloat2 at(p.x - 16.0f + start + 26.0f * (float)k, p.y - 16.0f);
        PlaceSprite(icons[k].Icon, at);
        if (Hovered(f, at.x, at.y, 26.0f, 26.0f)) {
            Hint(icons[k]);
            HoveredBuilding = b;
        }
    }
}

// Called when no rule of higher rank gave the trade post another icon. The three tooltips are
// tried in order: a ship under way, then existing deals, then the shortcut text. The first two
// also hand over the building; the last is a plain text key.
void PlaceTradePost(const Frame& f, CMVOrvaneProductionBuilding* b, const qeFloat2& p)
{
    const qeFloat2 at(p.x - 27.0f, p.y - 27.0f);
    const bool hovered = Hovered(f, at.x, at.y, 54.0f, 54.0f);
    PlaceSprite(hovered ? WICON_TRADE_HOVERED : WICON_TRADE, at);
    if (hovered) {
        if (b->ShipUnderway != 0) {
            SetHintWithId(QEngine, WHINT_TRADE_WAIT, 0);
            HoveredBuilding = b;
        } else if (HasTradeDeal(b)) {
            SetHintWithId(QEngine, WHINT_TRADE_DEALS, 0);
            HoveredBuilding = b;
        } else {
            SetHintWithText(QEngine, WHINT_TEXT_KEY, L"HINT_TRADE_SHORTCUT");
        }
        // Unlike a site's marker, this needs no earlier press on the icon: a release over it is
        // enough.
        if (f.Release) {
            ShowTradePanel(b);
        }
    }
    // The test for positive travel days guards the division. After 3 of 12 days the bar stands at
    // 0.25, a fill of 15 units.
    if (b->ShipUnderway == 1 && b->ShipTravelDays > 0.0f) {
        PlaceProgressBar(p, b->ShipDaysElapsed / b->ShipTravelDays);
    }
}

void PlaceCompleteBuilding(const Frame& f, CMVOrvaneProductionBuilding* b, const HardshipMarks& marks)
{
    if (!b->Assembly || !b->Visible) {
        return;
    }
    qeFloat2 p;
    if (!ScreenPoint(b->Position + qeFloat3(0.0f, 3.0f, 0.0f), &p)) {
        return;
    }
    BuildingStatusView v;
    // Set before the screen test because that test spares trade posts.
    v.TradePost = IsTradePost(b->BuildingType);
    if (!OnScreen(f, p) && !v.TradePost) {
        return;                                // trade posts are placed wherever they are
    }
    if (b->IsHouse && b->Inmates.ElementNum() > 0) {
        PlaceHouse(f, b, p, marks);
        return;
    }
    // An empty house has no residents to ask, so damage is its only possible icon. Returning here
    // keeps houses away from the worker and production rules below.
    if (b->IsHouse) {
        if (IsDamaged(b)) {
            PlaceSprite(WICON_DAMAGED, qeFloat2(p.x - 16.0f, p.y - 16.0f));
            if (Hovered(f, p.x - 16.0f, p.y - 16.0f, 32.0f, 32.0f)) {
                SetHintWithText(QEngine, WHINT_TEXT_KEY, L"HINT_DamagedBuilding");
            }
        }
        return;
    }
    v.Workers = (int32_t)b->Workers.ElementNum();
    v.WorkersNeeded = b->MaxWorkers;
    v.WorkerProfession = b->WorkerProfession;
    // The view holds the opposite of the building's flag: 0 running means production is off.
    v.ProductionOff = b->ProductionRunning == 0;
    v.UpkeepProblem = b->ProductionStatus;     // the upkeep shortage bits of the production tick, 0 none
    v.Bees = b->TempEffectActive != 0;         // a hive's swarm, set by the bees' visit
    const WorldIconChoice c = BuildingStatusIcon(v);
    if (c.Icon == WICON_TRADE) {
        PlaceTradePost(f, b, p);
        return;
    }
    // The screen test is repeated for trade posts that got another icon, such as missing workers:
    // they passed the first test wherever they stood, but only their trade icon may lie off the
    // screen.
    if (c.Icon == WICON_NONE || !OnScreen(f, p)) {
        return;
    }
    PlaceSprite(c.Icon, qeFloat2(p.x - 16.0f, p.y - 16.0f));
    if (Hovered(f, p.x - 16.0f, p.y - 16.0f, 32.0f, 32.0f)) {
        Hint(c);
        // A choice with its own text reads nothing from a building, so none is handed over for the
        // tooltip.
        if (!c.HintText) {
            HoveredBuilding = b;
        }
    }
}

void PlaceBuildings(const Frame& f)
{
    const HardshipMarks marks = CityHardshipMarks();
    WorldOverlayPools& pools = GameGlobal.WorldOverlay;
    CContainer<CMVOrvaneProductionBuilding>& buildings = GameGlobal.Buildings;
    for (uint32_t i = 0; i < buildings.ElementNum() && pools.ProgressUsed < OBJECT_PROGRESS_LIMIT; i++) {
        CMVOrvaneProductionBuilding* b = buildings[i];
        // Empty entries are skipped but still counted, so the index given to PlaceSite remains the
        // place in the list.
        if (!b) {
            continue;
        }
        if (b->BuildingState != BUILDING_COMPLETE) {
            PlaceSite(f, b, (int32_t)i);
        } else {
            PlaceCompleteBuilding(f, b, marks);
        }
    }
}

// ---------------------------------------------------------------------------------
// Villagers

void PlaceVillagers(const Frame& f)
{
    const HardshipMarks marks = CityHardshipMarks();
    WorldOverlayPools& pools = GameGlobal.WorldOverlay;
    CContainer<CMVOrvaneHuman>& villagers = GameGlobal.Villagers.Humans;
    for (uint32_t i = 0; i < villagers.ElementNum() && pools.ProgressUsed < OBJECT_PROGRESS_LIMIT; i++) {
        const CMVOrvaneHuman* v = villagers[i];
        // People who are hidden or inside a building get no icons of their own; a house shows its
        // residents' hardships through PlaceHouse.
        if (!v || !v->Visible || !v->Shown || v->InsideBuilding) {
            continue;
        }
        WorldIconChoice icons[3];
        // Building type 0 is the shelter. The three values choose among the hint texts for bad
        // housing.
        const int32_t homeKind = !v->Home ? -1 : v->Home->BuildingType == 0 ? 0 : 1;
        const int32_t n = VillagerStatusIcons(PersonHardships(PersonView(v), marks, true), homeKind, icons);
        qeFloat2 p;
        // The test for no icons comes first and spares the projection for people without
        // hardships. The height follows the person's scale: at 0.5 the point lies 1 unit above the
        // position instead of 2.
        if (n == 0 || !ScreenPoint(v->Position + qeFloat3(0.0f, 2.0f * v->Scale.y, 0.0f), &p) || !OnScreen(f, p)) {
            continue;
        }
        const float start = IconRowStart(n);
        for (int32_t k = 0; k < n; k++) {
            // The icons are 32 high, so starting 34 above the point leaves them 2 units clear of
            // it, where a house's row is centred on its point.
            const qeFloat2 at(p.x - 16.0f + start + 26.0f * (float)k, p.y - 34.0f);
            PlaceSprite(icons[k].Icon, at);
            if (Hovered(f, at.x, at.y, 26.0f, 26.0f)) {
                Hint(icons[k]);
            }
        }
    }
}

} // namespace

// Valid for the frame in which they were set: UpdateWorldStatusPanel clears them before each
// placing pass, and they point at objects owned by the world's lists.
CMVOrvaneFarm*               HoveredFarm = nullptr;
CMVOrvaneAnimalPen*          HoveredPen = nullptr;
CMVOrvaneOrchard*            HoveredOrchard = nullptr;
CMVOrvaneProductionBuilding* HoveredBuilding = nullptr;

// A projection set before InitWorldStatusPanel is kept, as the set-up puts in the game camera's
// only where there is none.
void SetWorldStatusProjection(WorldStatusProjection projection)
{
    Projection = projection;
}

void InitWorldStatusPanel()
{
    HudLabelPool& labels = GameGlobal.HudLabels;
    WorldOverlayPools& pools = GameGlobal.WorldOverlay;
    labels.Labels.ClearPointers();             // the panel owns its controls; a set-up after a reload starts afresh
    labels.Used = 0;
    pools.StatusIcons.ClearPointers();
    pools.Progress.ClearPointers();
    // The pools are emptied and the counters zeroed before the panel is looked up, so a missing
    // panel leaves empty pools, on which placing and hiding do nothing.
    pools.StatusIconsUsed = pools.ProgressUsed = 0;
    if (!Projection) {
        Projection = ProjectWithGameCamera;
    }
    CGuiPanel* panel = GetPanelById(WORLD_STATUS_PANEL);
    if (!panel) {
        return;                                // logged by the look-up
    }
    MakeHolderPool(panel, L"SPR_ICON", L"SPR_ICON_%d", WORLD_STATUS_ICONS, &pools.StatusIcons);
    MakeLabelPool(panel, WORLD_STATUS_LABELS, &labels.Labels);
    MakeHolderPool(panel, L"SPR_BUILD_PROGRESS", L"SPR_BP_%d", WORLD_PROGRESS_POOL, &pools.Progress);
    // Comes after both kinds of pool are made, once all clones exist.
    panel->RebuildDrawList();
}

// Fills pools separate from those of the status panel, though the prototypes bear the same keys:
// the keys are looked up within each panel.
void InitWorldMarkerPanel()
{
    WorldOverlayPools& pools = GameGlobal.WorldOverlay;
    pools.MarkerIcons.ClearPointers();
    pools.MarkerLabels.ClearPointers();
    pools.MarkerIconsUsed = pools.MarkerLabelsUsed = 0;
    CGuiPanel* panel = GetPanelById(WORLD_MARKER_PANEL);
    if (!panel) {
        return;
    }
    MakeHolderPool(panel, L"SPR_ICON", L"SPR_ICON_%d", WORLD_MARKER_ICONS, &pools.MarkerIcons);
    MakeLabelPool(panel, WORLD_STATUS_LABELS, &pools.MarkerLabels);
    panel->RebuildDrawList();
}

/*
================
UpdateWorldStatusPanel

The labels over world objects took their entries earlier in the frame; the icons are
placed here. A creative town (game mode 2) shows no icon.
================
*/
void UpdateWorldStatusPanel()
{
    // With the panel hidden, the hovered objects are dropped so that no tooltip goes on reading
    // one from an earlier frame. The pools are left as they are.
    if (!IsPanelVisible(WORLD_STATUS_PANEL)) {
        HoveredNotification.Building = nullptr;
        HoveredNotification.Field = nullptr;
        HoveredNotification.Orchard = nullptr;
        HoveredNotification.Pen = nullptr;
        return;
    }
    WorldOverlayPools& pools = GameGlobal.WorldOverlay;
    HudLabelPool& labels = GameGlobal.HudLabels;
    Frame f;
    f.Pointer = GetGuiMousePosition();
    f.Press = Input.Cursor.leftPressed != 0;
    f.Release = Input.Cursor.leftReleased != 0;
    if (!QEngine->GuiScaling) {
        f.Width = (float)QEngine->BackBufferWidth;
        f.Height = (float)QEngine->BackBufferHeight;
    }
    // These entries were taken before this call, so the rest can be hidden at once; the progress
    // pool has to wait until the icons are placed. No used counter is zeroed here: they must be
    // set back before the next frame's entries are taken, or the pools run full.
    HideFrom(pools.StatusIcons, pools.StatusIconsUsed);
    // Labels are switched with Show, not SetVisible, hence a loop of its own in place of HideFrom.
    for (uint32_t i = labels.Used < 0 ? 0u : (uint32_t)labels.Used; i < labels.Labels.ElementNum(); i++) {
        labels.Labels[i]->Show(false);
    }
    HoveredFarm = nullptr;
    HoveredPen = nullptr;
    HoveredOrchard = nullptr;
    if (GameGlobal.NewGameMode != GAME_MODE_NO_STATISTICS) {
        // The three passes draw on one pool in this order, so when it runs short the villagers are
        // the first to go without icons.
        PlaceFields(f);
        HoveredBuilding = nullptr;
        PlaceBuildings(f);
        PlaceVillagers(f);
    }
    HideFrom(pools.Progress, pools.ProgressUsed);
    // The icon under the pointer is the hovered notification whose objects the tooltips of
    // construction sites, farms, pests, house problems and trade read; none when it has left.
    HoveredNotification.Building = HoveredBuilding;
    HoveredNotification.Field = HoveredFarm;
    HoveredNotification.Orchard = HoveredOrchard;
    HoveredNotification.Pen = HoveredPen;
}

// Call after the frame's markers have taken their entries; whatever lies past the used counters is
// hidden.
void HideUnusedWorldMarkers()
{
    WorldOverlayPools& pools = GameGlobal.WorldOverlay;
    HideFrom(pools.MarkerIcons, pools.MarkerIconsUsed);
    for (uint32_t i = pools.MarkerLabelsUsed < 0 ? 0u : (uint32_t)pools.MarkerLabelsUsed; i < pools.MarkerLabels.ElementNum();
         i++) {
        pools.MarkerLabels[i]->Show(false);
        // The layout is cleared along with the label, so that its next user does not start from
        // the text placement of the last one.
        ResetTextLayout(&pools.MarkerLabels[i]->TextScroll);
    }
}
