// The plazas, the ship and the tornado as the game calls them: the plaza set from the
// plaza templates, the ship on the level's ship path, the tornado over the city's
// buildings with the HUD's notice and the storm it brings.
#include "QDL2_WorldActors.h"
#include "Morvane_CityPlazas.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_Ships.h"
#include "Morvane_Tornado.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "QDL2_SaveGame.h"
#include "QE_EngineGlobal.h"
#include "QE_ScriptSystem.h"

namespace {

void AddTornadoNotice(int32_t row)
{
    AddHUDNotification(row, 0, 0);
}

} // namespace

CityShipSet* GetGameShips()
{
    static CityShipSet set;
    set.Ships = &GameGlobal.Ships;
    return &set;
}

void InstallWorldActorServices()
{
    TornadoServicesTable.Buildings = &GameGlobal.Buildings;
    TornadoServicesTable.AddNotification = AddTornadoNotice;
    TornadoServicesTable.ClearNotification = ClearHUDNotification;
    TornadoServicesTable.ActiveFlag = &GameGlobal.Player.Weather.StormLock;
    GameGlobal.Tornado = GetTornado();
    GameGlobal.TornadoPath = &GetTornado()->Route;
    GetScriptGameHooks().StartTornado = StartTornadoCommand;
}

void StartTornadoCommand()
{
    const int32_t houses = (int32_t)GameGlobal.Player.Houses.ElementNum();
    CreateTornado(GetTornado(), TornadoHitsForHouses(houses), nullptr);
    GameGlobal.Player.Weather.SetCurrentWeather(WEATHER_STORM, 3.0f);
    GameGlobal.Player.Weather.StormLock = 1;
}

bool TornadoExists()
{
    return GetTornado()->Running();
}

void UpdateShip(CMVOrvaneShip* ship)
{
    UpdateCityShip(GetGameShips(), ship, QEngine->GameDelta, QEngine->TimeScale);
}

void UpdateTornado(QDL2_GameGlobalClass*)
{
    GetTornado()->UpdateTornado(QEngine->GameDelta);
}

void ReleaseTornado()
{
    ReleaseTornado(GetTornado());
}

void CreateCityShips(CContainer<CMVOrvaneShip>*)
{
    CreateCityShips(GetGameShips(), &GameGlobal.World);
}

// One plaza mesh per template, each with its template's material.
void InitCityPlazas()
{
    const CContainer<PlazaTemplate>& templates = GameGlobal.PlazaTemplates;
    const wChar* materials[64] = {};
    const int32_t count = templates.ElementNum() < 64 ? (int32_t)templates.ElementNum() : 64;
    for (int32_t i = 0; i < count; i++) {
        materials[i] = templates[(uint32_t)i]->Material;
    }
    InitCityPlazas(GetCityPlazas(), materials, count);
}

void ReleaseCityPlazas()
{
    ReleaseCityPlazas(GetCityPlazas());
}
