#include "QDL2_StockServices.h"
#include "DeveloperSwitches.h"
#include "QE_GUI_Panel.h"
#include "Morvane_CityCoins.h"
#include "Morvane_Census.h"
#include "Morvane_EventsManager.h"
#include "Dunmarrow3GamePanels.h"
#include "QE_Sound.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "QDL2_SaveGame.h"
#include "Dunmarrow3Stats.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"

#include <cmath>

namespace {

int32_t GameMode()
{
    return GameGlobal.NewGameMode;
}

float StorageCapacity()
{
    return GameGlobal.Player.StorageCapacity;
}

int32_t Month()
{
    return GameGlobal.GameCalendar.Month;
}

int32_t YearIndex()
{
    return GameGlobal.GameCalendar.HistoryYear;
}

void RaiseNotification(int32_t row)
{
    AddHUDNotification(row, 0, 0);
}

void ClearNotification(int32_t row)
{
    ClearHUDNotification(row);
}

bool AchievementUnlocked(int32_t id)
{
    return IsAchievementUnlocked(id);
}

void UnlockStockAchievement(int32_t id)
{
    if (GameGlobal.NewGameMode != GAME_MODE_NO_STATISTICS) {
        UnlockAchievementIfNew(AchievementThresholds, id);
    }
}

float TradeFeeRule()
{
    return GameGlobal.Player.Rules.TradeFee;
}

CMVOrvaneHuman* FindVillager(int32_t id)
{
    CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
    for (uint32_t i = 0; i < humans.ElementNum(); i++) {
        if (humans[i] && humans[i]->ActorId == id) {
            return humans[i];
        }
    }
    return nullptr;
}

QEActor* FindFieldOrOrchard(int32_t id)
{
    for (uint32_t i = 0; i < GameGlobal.FarmFields.ElementNum(); i++) {
        if (GameGlobal.FarmFields[i]->ActorId == id) {
            return GameGlobal.FarmFields[i];
        }
    }
    for (uint32_t i = 0; i < GameGlobal.Orchards.ElementNum(); i++) {
        if (GameGlobal.Orchards[i]->ActorId == id) {
            return GameGlobal.Orchards[i];
        }
    }
    return nullptr;
}

// The bell's loop ends with the sound unit's stop for it (the name is not looked at).
void StopChurchBellLoop(int32_t soundId)
{
    StopMusic(L"-", soundId, 128, 0.0f);
}


void QueueEventPanel()
{
    QueuePanelRequest(1, PANEL_EVENT);
}

} // namespace

// An event waits while the game over (35) or the campaign quest panel (37) is open: its
// panel would open over them and give the game its speed back under them.
bool EventWaitsForModalPanel()
{
    for (int32_t id : { 35, 37 }) {
        if (PanelTable.ElementNum() > (uint32_t)id && IsPanelVisible(id)) {
            return true;
        }
    }
    return false;
}

// With the stock's services, the census's and the events manager's, which share its game
// mode and achievements.
void InstallStockServices()
{
    CensusServicesTable = CensusServices();
    CensusServicesTable.StopChurchBell = StopChurchBellLoop;
    EventsManagerServicesTable = EventsManagerServices();
    EventsManagerServicesTable.ShowEventPanel = QueueEventPanel;
    EventsManagerServicesTable.EventMustWait = EventWaitsForModalPanel;
    CityStockServicesTable = CityStockServices();
    CityStockServicesTable.GameMode = GameMode;
    CityStockServicesTable.StorageCapacity = StorageCapacity;
    CityStockServicesTable.Month = Month;
    CityStockServicesTable.YearIndex = YearIndex;
    CityStockServicesTable.RaiseNotification = RaiseNotification;
    CityStockServicesTable.ClearNotification = ClearNotification;
    CityStockServicesTable.AchievementUnlocked = AchievementUnlocked;
    CityStockServicesTable.UnlockAchievement = UnlockStockAchievement;
    CityStockServicesTable.StockUnlimited = StockUnlimited;
    CityStockServicesTable.LogStockChanges = LogStockChanges;
    CityStockServicesTable.TradeFeeRule = TradeFeeRule;
    ResourcePileServicesTable = ResourcePileServices();
    ResourcePileServicesTable.Templates = &GameGlobal.ResourceTemplates;
    ResourcePileServicesTable.FindVillager = FindVillager;
    ResourcePileServicesTable.FindFieldOrOrchard = FindFieldOrOrchard;
}

/*
================
FillStartingStock

The amounts by level, in the order they are added; P is the number of settlers. A kind
the resources table does not have is logged once and passed over.
================
*/
void FillStartingStock(CMVPlayer* player, int32_t level, int32_t people, int32_t gameMode)
{
    CMVOrvaneResources& stock = player->Resources;
    for (int32_t kind = 0; kind < stock.KindCount; kind++) {
        stock.Stock[kind].Quantity = 0.0f;
        stock.Stock[kind].TradeFee = 0.1f;
        // Money keeps the limit the stock's set-up gave it, the one a loaded town's coins
        // get too: a new and a loaded town must cap their coins alike.
        stock.Stock[kind].Limit = kind == 0 ? STOCK_MONEY_LIMIT : 100000;
        stock.Stock[kind].SoldTotal = 0;
        stock.Stock[kind].Usable = 1;
    }
    stock.Changed = 1;
    player->StorageCapacity = 10000.0f;        // the storage limit must not cut the start stock
    if (gameMode == GAME_MODE_NO_STATISTICS) {
        for (int32_t kind = 0; kind < stock.KindCount; kind++) {
            stock.AddResourcePlain(kind, 100000.0f);
        }
    } else if (level >= 0 && level <= 3) {
        struct Start {
            const wChar* Name;
            float        Fixed[4];             // amount per level; below 0: the settler factor
        };
        const float P = (float)people;
        const Start starts[] = {
            { L"Coin", { 200, 300, 450, 950 } },    { L"Lumber", { 20, 30, 50, 60 } },
            { L"Stones", { 20, 30, 50, 60 } },      { L"Iron", { 20, 30, 50, 120 } },
            { L"Tools", { 20, 30, 50, 100 } },      { L"Firewood", { 10, 30, 50, floorf(6 * P) } },
            { L"Coal", { 0, 0, 30, 40 } },          { L"Bean", { floorf(3 * P), floorf(5 * P), floorf(10 * P), floorf(10 * P) } },
            { L"Wheat", { floorf(3 * P), floorf(5 * P), floorf(8 * P), floorf(10 * P) } },
            { L"Pork", { floorf(3 * P), floorf(5 * P), floorf(7 * P), floorf(10 * P) } },
            { L"Cabbage", { 0, 0, 0, floorf(10 * P) } }, { L"Leather", { 10, 10, 15, 15 } },
            { L"Clothes", { P, P, P, 3 * P } },
        };
        static int32_t rows[sizeof(starts) / sizeof(starts[0])];
        static bool looked = false;
        if (!looked) {
            looked = true;
            for (size_t i = 0; i < sizeof(starts) / sizeof(starts[0]); i++) {
                rows[i] = GetFieldId(STOCK_RESOURCE_TABLE, starts[i].Name);
            }
        }
        for (size_t i = 0; i < sizeof(starts) / sizeof(starts[0]); i++) {
            const float amount = starts[i].Fixed[level];
            if (rows[i] >= 0 && amount > 0.0f) {
                stock.AddResource(rows[i], amount, 0);
            }
        }
    }
    player->StorageCapacity = 0.0f;            // the storage recalculation sets the real value
}

int32_t CountVillagersOfClass(int32_t socialClass)
{
    return CountVillagersOfClassIn(GameGlobal.Villagers.Humans, socialClass);
}

void QueueObjectRemoval(QEActor* object)
{
    GameGlobal.World.RemoveObject(object, 0.0f);
}
