// The "player" statement: the player as a whole, without an access word. Its name table
// knows the sixty functions of the player's ship, cockpit, drone and blueprints that the
// script language carries; in this game two of them act: whether the player is inside an
// asteroid field, and the removal of a group of script-placed free models.

#include "QE_ScriptSystem.h"
#include "QE_ScriptClassTables.h"
#include "QE_EngineGlobal.h"
#include "QE_FreeModels.h"
#include "QE_Log.h"
#include "Morvane_World.h"

#include <cwchar>

namespace {

enum EPlayerFunction : uint16_t { ESFP_GetPlayerInAsteroidField = 456, ESFP_RemoveFreeAssembly = 475 };

const KeywordCode PlayerFunctions[] = {
    { L"GetExp", 420 }, { L"SetExp", 421 }, { L"AddExp", 422 }, { L"GetCredits", 423 }, { L"SetCredits", 424 },
    { L"AddCredits", 425 }, { L"GetReputation", 426 }, { L"SetReputation", 427 }, { L"AddReputation", 428 },
    { L"GetLevel", 429 }, { L"GetRank", 430 }, { L"GetNearEnemyDist", 431 }, { L"GetAlign", 432 },
    { L"GetAlignByKeyName", 433 }, { L"GetPosition", 434 }, { L"SetPosition", 435 }, { L"GetRotation", 436 },
    { L"SetRotation", 437 }, { L"GetIsPlayerDocked", 438 }, { L"SetLevel", 439 }, { L"SetControlOverDrone", 440 },
    { L"GetControlOverDrone", 441 }, { L"SetMovementType", 442 }, { L"DroneSetAnimationSystemValue", 443 },
    { L"StartCSF", 444 }, { L"StopCSF", 445 }, { L"GetInventoryValue", 447 }, { L"SetCockpitAnimationValue", 449 },
    { L"SetCockpitCharacterLocalPos", 450 }, { L"SetCockpitCharacterLocalRot", 451 }, { L"SetShipModel", 452 },
    { L"SetWeaponToSlot", 453 }, { L"SetMissileToSlot", 454 }, { L"SetEquipmentToSlot", 455 },
    { L"GetPlayerInAsteroidField", ESFP_GetPlayerInAsteroidField }, { L"GetClosestStationKeyname", 457 },
    { L"GetClosestStructureKeyname", 458 }, { L"GetClosestPlanetKeyname", 459 }, { L"GetLastAsteroidHitByPlayer", 460 },
    { L"SetHUDScrambling", 461 }, { L"GetHUDScrambling", 462 }, { L"AddBlueprint", 463 }, { L"RemoveBlueprint", 464 },
    { L"GetPlayerHasBlueprint", 465 }, { L"StartShipOnPath", 466 }, { L"AddBlueprintFromBlueprintGroup", 467 },
    { L"GetPlayerIsMissingBlueprintInBlueprintGroup", 468 }, { L"GetNumberOfUnlockedBlueprints", 469 },
    { L"GetAllModulesValue", 470 }, { L"SetCanDock", 471 }, { L"GetCanDock", 472 }, { L"RemoveItemFromDroneInventory", 473 },
    { L"AddItemToDroneInventory", 474 }, { L"RemoveFreeAssembly", ESFP_RemoveFreeAssembly }, { L"GetExpForNextLevel", 476 },
    { L"CancelInteract", 477 }, { L"SetLockFloorMovement", 478 }, { L"SetLockFloorMovementY", 479 },
    { L"SetPlayerShipMaterialPreset", 480 }, { L"IsPlayerBigShip", 481 },
};

// Inside while a value pair of one of the world's asteroid-field records has its first value
// above its second; without a world, or with no record (the town registers none), outside.
bool PlayerInAsteroidField()
{
    const CMorvane_World* world = QEngine ? static_cast<const CMorvane_World*>(QEngine->World) : nullptr;
    if (!world) {
        return false;
    }
    for (const AsteroidFieldRecord& field : world->AsteroidFields) {
        for (const auto& entry : field.Entries) {
            if (entry.first > entry.second) {
                return true;
            }
        }
    }
    return false;
}

}   // namespace


/*
================
CScriptSystem::ProcessScriptObjectPlayerFunction
================
*/
void CScriptSystem::ProcessScriptObjectPlayerFunction(ScriptCommand* command, const wChar* name)
{
    LookupClassFunction(this, command, name, PlayerFunctions, true,
                        L"Error! ScriptError: wrong ProcessScriptObjectPlayerFunction <%s> in line %d in script <%s>!");
}

/*
================
CScriptSystem::UpdateScriptSystemEngine_ESC_Player

Only in the game program; operands from slot 0.
================
*/
int32_t CScriptSystem::UpdateScriptSystemEngine_ESC_Player(ScriptCommand* c, int32_t line)
{
    if (!QEngine || QEngine->ApplicationKind != APPLICATION_GAME) {
        return line;
    }
    switch (c->FunctionId) {
    case ESFP_GetPlayerInAsteroidField: {
        const bool inside = PlayerInAsteroidField();
        if (c->OperandType[0] == ESVT_BOOL) {
            BoolStack.Set_variable(c->OperandIndex[0], inside ? 1 : 0);
        } else if (c->OperandType[0] == ESVT_INT) {
            IntStack.Set_variable(c->OperandIndex[0], inside ? 1 : 0);
        } else {
            LogMessage(L"Error! case ESFP_GetPlayerInAsteroidField:, var type not implemented");
        }
        break;
    }
    case ESFP_RemoveFreeAssembly: {
        int32_t group = 0;
        if (c->OperandType[0] == ESVT_INT) {
            group = IntStack.Get_variable(c->OperandIndex[0]);
        } else {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_Player ESFP_RemoveFreeAssembly var1 is wrong type (%d) Func:%d (%s)",
                       line, (int)c->FunctionId, ScriptPath);
        }
        RemoveFreeModelsOfGroup(group);
        break;
    }
    default:
        LogMessage(L"Error! ScriptError: Player Function not exist Line:%d (%s) (%d)", line, ScriptPath, (int)c->FunctionId);
        break;
    }
    return line;
}
