#include "Morvane_CityRecords.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_NatureRecords.h"
#include "QE_Log.h"
#include "QE_String.h"

CMVOrvaneResources::~CMVOrvaneResources()
{
    if (ResourcesInWorld.ElementNum() > 0) {
        LogMessage(L"Destructor CMVOrvaneResources ResourcesInWorld: %d", (int)ResourcesInWorld.ElementNum());
    }
    if (Food.ElementNum() > 0) {
        LogMessage(L"Destructor CMVOrvaneResources Food: %d", (int)Food.ElementNum());
    }
}

ResourceStock* CMVOrvaneResources::GetStock(int32_t kind)
{
    if (kind < 0 || kind >= RESOURCE_KIND_COUNT) {
        LogMessage(L"Error! CMVOrvaneResources resource kind %d outside 0..%d", kind, RESOURCE_KIND_COUNT - 1);
        return nullptr;
    }
    return &Stock[kind];
}

float CMVOrvaneResources::GetResourceQuantity(int32_t kind)
{
    ResourceStock* stock = GetStock(kind);
    return stock ? stock->Quantity : 0.0f;
}

float CMVOrvaneResources::GetResourceTradeFee(int32_t kind)
{
    ResourceStock* stock = GetStock(kind);
    return stock ? stock->TradeFee : 0.0f;
}

CMVOrvanePlayer::CMVOrvanePlayer()
{
    copywchar(L"Eastmere", RECORD_NAME_LENGTH, TownName);
    Resources.Stock[0].MaxQuantity = 999999999;
}

CMVOrvanePlayer::~CMVOrvanePlayer()
{
    if (GethererFood.ElementNum() > 0) {
        LogMessage(L"Destructor CMVOrvanePlayer GethererFood: %d", (int)GethererFood.ElementNum());
    }
    if (ProductionBuilding.ElementNum() > 0) {
        LogMessage(L"Destructor CMVOrvanePlayer ProductionBuilding: %d", (int)ProductionBuilding.ElementNum());
    }
}
