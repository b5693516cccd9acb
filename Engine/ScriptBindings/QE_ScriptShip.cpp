// The "ship" statement: read and stored (compiled scripts keep its function ids), never
// run: this game has no ships, and the dispatcher reports each ship command it reaches as
// a command that does not exist. Only the name table lives here.

#include "QE_ScriptSystem.h"
#include "QE_ScriptKeywords.h"
#include "QE_Log.h"

#include <cwchar>

namespace {

// In id order; 1434, 1479 and 1622 have no name.
const KeywordCode ShipFunctions[] = {
    { L"AddShieldRelativMax", 1390 }, { L"AlignToPlaneZ", 1391 }, { L"AttackPlayer", 1392 }, { L"CheckContraband", 1393 },
    { L"Collect", 1394 }, { L"CreateScript", 1395 }, { L"DefendArea", 1396 }, { L"Delete", 1397 }, { L"Exist", 1398 },
    { L"ForceStop", 1399 }, { L"GetAIJob", 1400 }, { L"GetAIState", 1401 }, { L"GetAIActionState", 1402 },
    { L"GetCanHack", 1403 }, { L"GetClass", 1404 }, { L"GetCloak", 1405 }, { L"GetCloaked", 1406 },
    { L"GetCondition", 1407 }, { L"GetCurrentCargoSize", 1408 }, { L"GetDestructible", 1409 }, { L"GetDirection", 1410 },
    { L"GetEnabled", 1411 }, { L"GetEnabledAI", 1412 }, { L"GetFaction", 1413 }, { L"GetFriendFoe", 1414 },
    { L"GetGlobalPosFromLocal", 1415 }, { L"GetLauncher", 1416 }, { L"GetHP", 1417 }, { L"GetHPMax", 1418 },
    { L"GetHPRel", 1419 }, { L"GetInvulnerable", 1420 }, { L"IsPlayer", 1421 }, { L"GetIsDestroyedByPlayer", 1422 },
    { L"GetKeyName", 1423 }, { L"GetLevel", 1424 }, { L"GetLocalPosFromGlobal", 1425 }, { L"GetManufacturer", 1426 },
    { L"GetMaxCargoSize", 1427 }, { L"GetName", 1428 }, { L"GetPosition", 1429 }, { L"GetProfession", 1430 },
    { L"GetRadius", 1431 }, { L"GetRndPosition", 1432 }, { L"GetRndPositionLoc", 1433 }, { L"GetLeftDirection", 1435 },
    { L"GetRotation", 1436 }, { L"GetShield", 1437 }, { L"GetShieldMax", 1438 }, { L"GetShieldRel", 1439 },
    { L"GetShipId", 1440 }, { L"GetSpeed", 1441 }, { L"GetUpDirection", 1442 }, { L"GetWeaponsBattery", 1443 },
    { L"GoTo", 1444 }, { L"GoToScript", 1445 }, { L"Rearm", 1446 }, { L"ReleaseScript", 1447 }, { L"Repair", 1448 },
    { L"ResetCurrentEnemy", 1449 }, { L"Scaveng", 1450 }, { L"SetAIJob", 1451 }, { L"SetAIJobTime", 1452 },
    { L"SetAIShipStatus", 1453 }, { L"SetAIState", 1454 }, { L"SetAIActionState", 1455 }, { L"SetCanHack", 1456 },
    { L"SetCanSave", 1457 }, { L"SetCloak", 1458 }, { L"SetCloakable", 1459 }, { L"SetCloakInstant", 1460 },
    { L"SetCondition", 1461 }, { L"SetCurrentEnemy", 1462 }, { L"SetCurrentEnemyStructure", 1463 },
    { L"SetCurrentPathNodeScript", 1464 }, { L"SetDestructible", 1465 }, { L"Show", 1466 }, { L"SetEnabledAI", 1467 },
    { L"SetFaction", 1468 }, { L"SetFriendFoe", 1469 }, { L"SetHP", 1470 }, { L"SetHPRel", 1471 },
    { L"SetInvulnerable", 1472 }, { L"SetLevel", 1473 }, { L"SetName", 1474 }, { L"SetObjectOfInterest", 1475 },
    { L"SetPath", 1476 }, { L"SetPosition", 1477 }, { L"SetProfession", 1478 }, { L"SetRotation", 1480 },
    { L"SetScriptContorlEngine", 1481 }, { L"SetShield", 1482 }, { L"SetShieldRel", 1483 },
    { L"SetShieldRelativMax", 1484 }, { L"SetShipLightWeaponsDisableTime", 1485 }, { L"SetSpeed", 1486 },
    { L"SetTargetLock", 1487 }, { L"ShotWithHeavyWeapons", 1488 }, { L"ShotWithLightWeapons", 1489 },
    { L"SpecialEffect", 1490 }, { L"StopRepairObject", 1491 }, { L"StopScaning", 1492 }, { L"Transport", 1493 },
    { L"Unfollow", 1494 }, { L"VectorTo", 1495 }, { L"GetHailed", 1496 }, { L"SetHailed", 1497 }, { L"GetObjectVar", 1498 },
    { L"UseRepairBots", 1499 }, { L"LoadAIBehaviour", 1500 }, { L"GetShipIdKeyName", 1501 }, { L"GetBasePrice", 1502 },
    { L"BlockOnDestroyScript", 1503 }, { L"GetDestinationRadius", 1504 }, { L"SetDestinationRadius", 1505 },
    { L"SetDestination", 1506 }, { L"GetDestination", 1507 }, { L"SetScannable", 1508 }, { L"GetScannable", 1509 },
    { L"SetDefendingAreaPatrol", 1510 }, { L"GetDefendingAreaPatrol", 1511 }, { L"SetPermaCloak", 1512 },
    { L"GetAIShipStatus", 1513 }, { L"GetMesh", 1514 }, { L"SetShipControl", 1515 }, { L"EquipShipStandard", 1516 },
    { L"GetFriendFoeAgainstObject", 1517 }, { L"SetFriendFoeAgainstObject", 1518 },
    { L"RemoveFriendFoeAgainstObject", 1519 }, { L"CleanFriendFoeAgainstObject", 1520 },
    { L"GetFriendFoeAgainstFaction", 1521 }, { L"SetFriendFoeAgainstFaction", 1522 },
    { L"RemoveFriendFoeAgainstFaction", 1523 }, { L"CleanFriendFoeAgainstFaction", 1524 }, { L"ChangeHullModule", 1525 },
    { L"ChangeEngineModule", 1526 }, { L"ChangeWingModule", 1527 }, { L"SetHighLevelAIEnabled", 1528 },
    { L"GetHighLevelAIEnabled", 1529 }, { L"SetCurrentAIJob", 1530 }, { L"GetCurrentAIJob", 1531 },
    { L"SetCurrentShipAiManeuver", 1532 }, { L"GetCurrentShipAiManeuver", 1533 }, { L"SetAIManeuverSpeedSort", 1534 },
    { L"GetAIManeuverSpeedSort", 1535 }, { L"SetAIMovementSpeed", 1536 }, { L"GetAIMovementSpeed", 1537 },
    { L"GetTargetChoiceSort", 1538 }, { L"SetTargetChoiceSort", 1539 }, { L"SetWeaponsTargetObject", 1540 },
    { L"GetWeaponsTargetObject", 1541 }, { L"SetEnabled", 1542 }, { L"SetProfessionTimeMax", 1543 },
    { L"GetProfessionTimeMax", 1544 }, { L"AddPath", 1545 }, { L"ChangeWeaponBatteryModule", 1546 },
    { L"ChangeShieldModule", 1547 }, { L"ChangeScannerModule", 1548 }, { L"AddItemToInventory", 1549 },
    { L"SetInventoryTemplate", 1550 }, { L"Scan", 1551 }, { L"SetCanTrade", 1552 }, { L"GetCanTrade", 1553 },
    { L"GetLootDropTemplate", 1554 }, { L"SetLootDropTemplate", 1555 }, { L"IsExistLootDropTemplate", 1556 },
    { L"AddShipToMyFleet", 1557 }, { L"AttachToFleetLeader", 1558 }, { L"RemoveShipFromMyFleet", 1559 },
    { L"RemoveFromFleetLeader", 1560 }, { L"GetFollowType", 1561 }, { L"SetFollowType", 1562 },
    { L"SwitchAllFollowerToNewLead", 1563 }, { L"GetFirstGuardedFollower", 1564 }, { L"GetFollowerNo", 1565 },
    { L"GetFollower", 1566 }, { L"GetOperationRadius", 1567 }, { L"SetOperationRadius", 1568 },
    { L"GetLevelOfAgression", 1569 }, { L"SetLevelOfAgression", 1570 }, { L"GetLeader", 1571 },
    { L"GetFormationDensity", 1572 }, { L"SetFormationDensity", 1573 }, { L"GetFormationSort", 1574 },
    { L"SetFormationSort", 1575 }, { L"ShotWithFreeProjectile", 1576 }, { L"GetAIQuestShip", 1577 },
    { L"SetAIQuestShip", 1578 }, { L"TdriveEnterDirection", 1579 }, { L"TdriveEnterPoint", 1580 },
    { L"TdriveExitPointDirection", 1581 }, { L"TdriveExitPointToPoint", 1582 }, { L"RemoveItemFromInventory", 1583 },
    { L"GetPhysicsEnabled", 1584 }, { L"SetPhysicsEnabled", 1585 }, { L"SetShipOnCsPath", 1586 },
    { L"LinkToPositionPath", 1587 }, { L"LinkToLookAtPath", 1588 }, { L"LinkToUpToPath", 1589 },
    { L"LinkToShotToPath", 1590 }, { L"SetRadiationBuildup", 1591 }, { L"GetRadiationBuildup", 1592 },
    { L"GetRadiationResistance", 1593 }, { L"SetShieldRegenEnabled", 1594 }, { L"SetBlockHullDamage", 1595 },
    { L"GetBlockHullDamage", 1596 }, { L"GetBoostFuelMax", 1597 }, { L"GetBoostFuel", 1598 }, { L"SetBoostFuel", 1599 },
    { L"GetMarkerEnabled", 1600 }, { L"SetMarkerEnabled", 1601 }, { L"SetBossName", 1602 }, { L"SetResistance", 1603 },
    { L"SetShieldColor", 1604 }, { L"GetWeakpoint", 1605 }, { L"AddWeakpoint", 1606 }, { L"GetTier", 1607 },
    { L"IsLevelShip", 1608 }, { L"SetKORVCombatSort", 1609 }, { L"SetTargetPosFromScript", 1610 },
    { L"PlayChatterOnShip", 1611 }, { L"GetWeaponsEnergyMax", 1612 }, { L"GetWeaponsEnergy", 1613 },
    { L"SetWeaponsEnergy", 1614 }, { L"CallEvent", 1615 }, { L"GetFollowerPosition", 1616 },
    { L"GetNextPathPointPosition", 1617 }, { L"GetDerelict", 1618 }, { L"GetFriendlyFire", 1619 },
    { L"SetFriendlyFire", 1620 }, { L"GetCanAttackPlayer", 1621 }, { L"GetFireAtWillNpc", 1623 },
    { L"SetFireAtWillNpc", 1624 }, { L"ClearAllCSFOrManeuver", 1625 }, { L"SetShieldDamaged", 1626 },
    { L"AddItemToInventoryEx", 1627 },
};

// The fourth characters of the table's "Get" and "Set" names: another one names no getter
// or setter of the table, which is reported on its own line.
const wChar ShipGetterFourth[] = L"ABCDEFGHIKLMNOPRSTUW";
// Must be kept in step with ShipFunctions: the character test runs even after a name has been
// found. Adding a setter called SetGravity to the table alone would give the command its id and
// still log the "Setter command not recognized" line, until G is added here. The getter string
// differs from this one in having G and U, from names such as GetGlobalPosFromLocal and
// GetUpDirection.
const wChar ShipSetterFourth[] = L"ABCDEFHIKLMNOPRSTW";

// The comparison is case-sensitive and stops at the end of a shorter text, so "Ge" or an empty
// string gives false without reading past its terminator. A text equal to the head counts as
// beginning with it: "Get" alone is a getter.
bool BeginsWith(const wChar* text, const wChar* head) { return wcsncmp(text, head, wcslen(head)) == 0; }

}   // namespace

/*
================
CScriptSystem::ProcessScriptObjectShipFunction

The actor's names first; then the ship's own, a whole name compared only with the names
of the same initial (and, for "Get" and "Set" names, the same fourth character). A "Get"
or "Set" name whose fourth character no such name has gets a line of its own as well.
================
*/
void CScriptSystem::ProcessScriptObjectShipFunction(ScriptCommand* command, const wChar* name)
{
    // Starts from the "no id" value, because the test at the end of the method reads it back to
    // decide whether to report the name. Only a match may replace it.
    command->FunctionId = 0xFFFF;
    // A null name becomes an empty string, so the character reads and comparisons below need no
    // null test. No table row has an empty keyword, so it falls through the loop without a match
    // and is reported as <>.
    const wChar* text = name ? name : L"";
    // Actor names take priority: a name known there ends the lookup, and a row of ShipFunctions
    // with the same spelling is not reached. When giving a ship function a new name, check that
    // the actor lookup does not already answer to it.
    if (ProcessScriptObjectActorFunction(command, text) != SCRIPT_UNKNOWN_NAME) {
        return;
    }
    // At most one of the two can be true. Both are false for names such as "GoTo" or "Show", which
    // are then compared with all rows sharing their initial.
    const bool getter = BeginsWith(text, L"Get"), setter = BeginsWith(text, L"Set");
    // Index 3 can be read once the three-letter head has matched: it is either a further character
    // or the terminator. For "GetHP" it is H, for the bare word "Get" it is 0.
    const wChar fourth = (getter || setter) ? text[3] : 0;
    for (const KeywordCode& entry : ShipFunctions) {
        // A cheap filter before the full comparison; it never accepts a name by itself. With
        // "GetHP" it lets through only G rows whose fourth character is H, such as GetHP, GetHPMax
        // and GetHailed, and skips "GoTo", whose fourth character is o. Reading Keyword[3] relies
        // on each row that starts with G or S having at least three characters; the shortest now
        // are four long, like "Scan".
        if (entry.Keyword[0] != text[0] || ((getter || setter) && entry.Keyword[3] != fourth)) {
            continue;
        }
        // Whole names must be equal, so a row that merely begins with the text does not match:
        // "GetHPMax" passes the filter for "GetHP" but is rejected here, and only 1417 is taken.
        if (wcscmp(entry.Keyword, text) == 0) {
            command->FunctionId = entry.Code;
            // Leaves the loop, not the method, so the checks on the fourth character below also
            // run for a name that was found.
            break;
        }
    }
    // The test for 0 is needed because wcschr also finds the terminator of the string it searches:
    // without it a bare "Get" would count as having a known fourth character. A name such as
    // "GetHull" passes quietly here, since H is in the list, and is reported only by the general
    // line further down.
    if (getter && (fourth == 0 || !wcschr(ShipGetterFourth, fourth))) {
        LogMessage(L"Error! ProcessScriptObjectShipFunction Getter command not recognized: %s", text);
    } else if (setter && (fourth == 0 || !wcschr(ShipSetterFourth, fourth))) {
        // An unknown name can produce two log lines. "SetGravity" logs this one, because G is not
        // a setter character, and then the general one below, because no id was found.
        LogMessage(L"Error! ProcessScriptObjectShipFunction Setter command not recognized: %s", text);
    }
    // Tests the stored id, not the outcome of the character checks, so it reports unknown names of
    // all kinds, including those that begin with neither "Get" nor "Set".
    if (command->FunctionId == 0xFFFF) {
        // The line number is the count of commands minus one, not a position in the text of the
        // script. The count is cast to a signed type before the subtraction, so an empty list
        // prints -1.
        LogMessage(L"Error! ScriptError: wrong Ship Function <%s> in line %d in script <%s>!", text, (int32_t)Commands.ElementNum() - 1,
                   ScriptPath);
    }
}
