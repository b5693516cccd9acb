// The ".sal" text parser: a stream of whitespace-separated tokens, one command record per
// statement, every operand bound to a stack index here so that a run never looks a name up.
// Object statements follow their class's grammar (access word, key, function, form).

#include "QE_ScriptSystem.h"
#include "QE_ScriptKeywords.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cstring>
#include <cwchar>

namespace {

// Token and the local copies taken from it (name, left, op, written) share this size, so a token
// that fits in Token also fits in its copies.
const int TOKEN_SIZE = 256;
// The value Lookup returns on a miss, so its results can be compared with this directly. The codes
// in this file's tables must stay below 0xFFFF, or a known word would be taken for an unknown one.
const uint16_t UNKNOWN_FUNCTION = SCRIPT_UNKNOWN_NAME;

// How an object statement finds or makes its object: the access words (object-access
// codes) and what follows them.
const uint16_t ESO_GENERAL = 170, ESO_GET_BY_ID = 171, ESO_GET_BY_KEY_NAME = 172, ESO_GET_PLAYER = 173,
               ESO_GET_PARENT = 175, ESO_CREATE_FROM_TEMPLATE = 176, ESO_CREATE = 177, ESO_GET_OBJECT = 178,
               ESO_GET_BY_PARTIAL_KEY_NAME = 179, ESO_CREATE_LINKED = 183, ESO_GET_TEMPLATE = 184, ESO_CREATE_EX = 185;

// Bit flags, combined in AccessWord::Follow and tested with &. AF_FUNCTION is 0, so it cannot be
// tested for; it means that no other flag is set. Ship's "CreateFromTemp" has AF_KEY |
// AF_NO_FUNCTION = 5: a key goes into slot 0, then operands follow from slot 1 with no function
// name between them.
enum AccessFollow : uint8_t {
    AF_FUNCTION = 0,                           // the function name comes next
    AF_KEY = 1,                                // a key into slot 0 first
    AF_MAKES = 2,                              // creates: no function name, operands from slot 0
    AF_NO_FUNCTION = 4,                        // no function name, operands from the row's slot
};

// One row of an access-word table. Word is compared with the current token, Access is copied into
// the command's SubCode, and Follow tells the statement parser what to read next.
struct AccessWord {
    const wChar* Word;
    uint16_t     Access;
    uint8_t      Follow;
};

// These four rows are copied by value into the grammar tables below. Objects in one file are
// initialised in the order they are defined, so the rows must stay above the tables that copy
// them.
const AccessWord ByKey = { L"GetByKeyName", ESO_GET_BY_KEY_NAME, AF_KEY };
const AccessWord Parent = { L"GetParent", ESO_GET_PARENT, AF_FUNCTION };
const AccessWord Held = { L"GetObject", ESO_GET_OBJECT, AF_FUNCTION };
// A plain create takes its operands from slot 0 and ends the statement. A class whose create is
// followed by a function name needs a row of its own, as "nebula" has with AF_FUNCTION.
const AccessWord Create = { L"Create", ESO_CREATE, AF_MAKES };

// The forms after the function name: mesh (index, sub-function, run), particle (index into
// slot 1, sub-function, one or three values, ";") and event (event name, ";").
enum ObjectForms : uint8_t { OF_NONE = 0, OF_MESH = 1, OF_MESH_PARTS = 2, OF_PARTICLE = 4, OF_EVENT = 8, OF_MESH_BY_ID = 16 };

// One row describes how a whole object statement is read, and ObjectStatement interprets it. A
// class that fits the pattern therefore needs a new row rather than a new method.
struct ObjectGrammar {
    const wChar*      Keyword;
    uint16_t          Code;
    AccessWord        Words[7];
    // Must equal the number of rows filled in Words. The unused rows have a null Word, and a
    // larger count would make Access hand that null to wcscmp. "ship" fills all seven places.
    uint8_t           WordCount;
    bool              SharedTable;             // the shared function names, else the class's own
    uint8_t           Forms;
    // It is 1 for classes with access words, which keeps slot 0 for the key even when the word
    // used takes none, and 0 for classes without them. The statement's value count starts from
    // this number, so a reserved slot 0 is counted too.
    int               RunFirst;                // where a plain run starts after the function
    // Null in the rows that have no access words; WrongObject logs nothing for a null message.
    const wChar*      WrongObject;             // the wrong-object line
    // Must agree with the placeholders in WrongObject. True passes path, token and line, for "<%s>
    // ... <%s> ... %d"; false passes token and line. A mismatch would make the formatter read a
    // number as a string pointer.
    bool              WrongObjectHasPath;
    // Needed by a row with OF_EVENT. Whether the path is passed is not stored in the row:
    // ObjectStatement decides it by code (19, 20 and 21), so a new row whose line has two
    // placeholders must be added to that test as well.
    const wChar*      EventClosing;            // the event form's missing-";" line (path first when it has two)
    // Needed by a row with OF_PARTICLE. It is logged with the line number alone, so it may hold
    // one %d and no %s.
    const wChar*      ParticleClosing;
};

// "drone" has a section parser of its own that reads this form.
const ObjectGrammar NPCDroneGrammar = { L"drone", 95, { ByKey, Parent, Held, Create }, 4, false, OF_NONE, 1,
                                        L"Error! ScriptError: NPCDrone wrong Object <%s> in line %d!", false, nullptr, nullptr };

// FindGrammar searches from the top and takes the first exact match. Statement tests its fixed
// keywords before it comes here, so a row named like one of those would not be reached.
const ObjectGrammar ObjectGrammars[] = {
    { L"ship", 19,
      { ByKey, Parent, Held, { L"GetPlayer", ESO_GET_PLAYER, AF_FUNCTION },
        { L"CreateFromTemp", ESO_CREATE_FROM_TEMPLATE, AF_KEY | AF_NO_FUNCTION },
        { L"GetByPartialKeyName", ESO_GET_BY_PARTIAL_KEY_NAME, AF_KEY }, { L"GetTemplate", ESO_GET_TEMPLATE, AF_NO_FUNCTION } },
      7, false, OF_MESH | OF_EVENT, 1, L"Error! ScriptError <%s> ship wrong Object <%s> in line %d!", true,
      L"Error! ScriptError <%s> ship Missing ; in line %d!", nullptr },
    { L"loot", 58,
      { { L"GetByKeyName", ESO_GET_BY_KEY_NAME, AF_KEY }, { L"CreateLootDrop", ESO_CREATE, AF_NO_FUNCTION },
        { L"CreateFromTemplate", ESO_CREATE_FROM_TEMPLATE, AF_NO_FUNCTION } },
      3, false, OF_NONE, 1, L"Error! ScriptError <%s> loot wrong Object <%s> in line %d!", true, nullptr, nullptr },
    { L"station", 20, { ByKey, Parent, Held }, 3, false, OF_EVENT, 1,
      L"Error! ScriptError <%s> station wrong Object <%s> in line %d!", true,
      L"Error! ScriptError: <%s> station CallEvent Missing ; in line %d!", nullptr },
    { L"video", 76, { ByKey }, 1, false, OF_NONE, 1, L"Error! ScriptError <%s> video wrong Object <%s> in line %d!", true,
      nullptr, nullptr },
    { L"structure", 21, { ByKey, Parent, Held, Create }, 4, false, OF_MESH | OF_MESH_PARTS | OF_EVENT, 1,
      L"Error! ScriptError <%s> structure wrong Object <%s> in line %d!", true,
      L"Error! ScriptError <%s> structure Missing ; in line %d!", nullptr },
    { L"planet", 22, { ByKey, Parent, Held }, 3, false, OF_MESH_BY_ID, 1,
      L"Error! ScriptError <%s> planet wrong Object <%s> in line %d!", true, nullptr, nullptr },
    { L"asteroids", 24, { ByKey, Parent, Held }, 3, false, OF_NONE, 1,
      L"Error! ScriptError: asteroids wrong Object <%s> in line %d!", false, nullptr, nullptr },
    { L"junkyard", 30, { ByKey, Parent, Held, Create }, 4, false, OF_NONE, 1,
      L"Error! ScriptError: junkyard wrong Object <%s> in line %d!", false, nullptr, nullptr },
    { L"junk", 34, { Parent, Held }, 2, true, OF_NONE, 1, L"Error! ScriptError: junk wrong Object <%s> in line %d!", false,
      nullptr, nullptr },
    { L"nebula", 25, { ByKey, { L"Create", ESO_CREATE, AF_FUNCTION } }, 2, false, OF_NONE, 1,
      L"Error! ScriptError: nebula wrong Object <%s> in line %d!", false, nullptr, nullptr },
    { L"playerWaypoint", 27, {}, 0, true, OF_NONE, 0, nullptr, false, nullptr, nullptr },
    { L"props", 70, { ByKey, Parent, Held, Create, { L"CreateLinked", ESO_CREATE_LINKED, AF_MAKES } }, 5, false,
      OF_MESH | OF_PARTICLE | OF_EVENT, 1, L"Error! ScriptError: props wrong Object <%s> in line %d!", false,
      L"Error! ScriptError: props ce Missing ; in line %d!", L"Error! ScriptError: props gp Missing ; in line %d!" },
    { L"anomaly", 28, { ByKey, Parent, Held, Create }, 4, false, OF_MESH | OF_PARTICLE | OF_EVENT, 1,
      L"Error! ScriptError: anomaly wrong Object <%s> in line %d!", false,
      L"Error! ScriptError: anomaly ce Missing ; in line %d!", L"Error! ScriptError: anomaly gp Missing ; in line %d!" },
    { L"trigger", 29, { { L"GetById", ESO_GET_BY_ID, AF_FUNCTION }, Parent, ByKey, Create }, 4, false, OF_NONE, 1,
      L"Error! ScriptError: trigger wrong Object <%s> in line %d!", false, nullptr, nullptr },
    { L"tutorialHint", 73, {}, 0, false, OF_NONE, 0, nullptr, false, nullptr, nullptr },
    { L"scenery", 31, { ByKey, Create }, 2, false, OF_MESH | OF_MESH_PARTS, 1,
      L"Error! ScriptError: scenery wrong Object <%s> in line %d!", false, nullptr, nullptr },
    { L"radiationarea", 91, { ByKey, Create }, 2, false, OF_NONE, 1,
      L"Error! ScriptError: radiationarea wrong Object <%s> in line %d!", false, nullptr, nullptr },
    { L"world", 97, {}, 0, false, OF_NONE, 0, nullptr, false, nullptr, nullptr },
    { L"encounter", 71, { ByKey, Create }, 2, false, OF_NONE, 1, L"Error! ScriptError <%s> encounter wrong Object <%s> in line %d!",
      true, nullptr, nullptr },
    { L"aiboT", 79, {}, 0, false, OF_NONE, 0, nullptr, false, nullptr, nullptr },
    { L"freelanceMissions", 68, {}, 0, true, OF_NONE, 0, nullptr, false, nullptr, nullptr },
    { L"player", 45, {}, 0, false, OF_NONE, 0, nullptr, false, nullptr, nullptr },
    { L"screen", 57, {}, 0, true, OF_NONE, 0, nullptr, false, nullptr, nullptr },
    { L"scriptobject", 67, {}, 0, false, OF_NONE, 0, nullptr, false, nullptr, nullptr },
    { L"forceFeedback", 83, {}, 0, false, OF_NONE, 0, nullptr, false, nullptr, nullptr },
};

// Quests, objectives and captain's logs: operands run from the next free slot (1 after a
// key, else 0), and a create reads no function name.
struct FreeSlotGrammar {
    const wChar* Keyword;
    uint16_t     Code;
    // Decides whether Access is shown the third access word. For a row with false, "CreateEx"
    // counts as a wrong object and the token after it is read as a function name.
    bool         HasCreateEx;
    // Logged with the script's path, the token and the line, so it needs two %s and then a %d.
    const wChar* WrongObject;
};
const FreeSlotGrammar FreeSlotGrammars[] = {
    { L"quest", 86, false, L"Error! ScriptError <%s> quest wrong Object <%s> in line %d!" },
    { L"objective", 85, true, L"Error! ScriptError <%s> objective wrong Object <%s> in line %d!" },
    { L"captainLog", 47, false, L"Error! ScriptError <%s> captainLog wrong Object <%s> in line %d!" },
};

// Statements whose operands all run from slot 0 to ";".
const KeywordCode RunFromZeroKeywords[] = {
    { L"soundFromFile", 54 }, { L"sound", 53 },   { L"music", 55 },     { L"sound3d", 51 },   { L"real3dSound", 52 },
    { L"dialogue", 48 },      { L"string", 69 },  { L"scriptparent", 66 }, { L"explosion", 37 }, { L"shockwave", 38 },
    { L"debris", 41 },        { L"RocketDebris", 42 }, { L"3dbillboard", 77 },
    { L"virtualshockwave", 39 }, { L"virtualshockwaveEx", 40 },
};

// The Game object's name table: every function a "game" statement may name.
const KeywordCode GameFunctions[] = {
    { L"DeleteTimer", 213 }, { L"ShowTimer", 248 }, { L"CancelTimer", 249 }, { L"SaveGame", 307 },
    { L"GetKeyName", 324 }, { L"GetGlobalEventsActiveNo", 326 }, { L"GetGameStatus", 602 }, { L"SetGameStatus", 603 },
    { L"CreateHumanSpouse", 604 }, { L"ShowAllPanels", 605 }, { L"ShowPanel", 606 }, { L"ShowPanelEx", 607 },
    { L"SetControlEnabled", 609 }, { L"AddSocialIssue", 610 }, { L"GetDifficultyLevel", 611 },
    { L"GetControllerInputMode", 612 }, { L"AddTimer", 613 }, { L"ShowStoryNews", 614 }, { L"GetBuildingsNo", 615 },
    { L"SetCampaignSort", 616 }, { L"SetDialogActive", 620 }, { L"GetDialogActive", 621 }, { L"GetTimerExist", 622 },
    { L"GetTimerTime", 623 }, { L"SetTimerTime", 624 }, { L"GetResourceTradeBan", 625 },
    { L"SetResourceTradeBan", 626 }, { L"GetFileName", 627 }, { L"SetButtonClick", 629 },
    { L"SetButtonEnabled", 630 }, { L"SetSavingEnabled", 631 }, { L"PlayChatter", 632 },
    { L"GetClosestStationInRadius", 633 }, { L"GetGameDate", 634 }, { L"SetAllButtonsEnabled", 635 },
    { L"GetInGameTime", 636 }, { L"IsFileExist", 637 }, { L"AddCameraShake", 638 }, { L"IsBaseParamExist", 639 },
    { L"IntToCommaString", 640 }, { L"PlayRedNotification", 641 }, { L"SetGloScript", 642 },
    { L"GetButtonEnabled", 643 }, { L"SetGameOverMessage", 644 }, { L"PlayCustomMovie", 645 },
    { L"CreateHumanChild", 646 }, { L"GetCursorMode", 648 }, { L"ButtonClick", 649 }, { L"GetControllerScheme", 650 },
    { L"CallShadowplayHighlights", 651 }, { L"IsXBoxOne", 652 }, { L"ReleaseSector", 653 }, { L"LoadSector", 654 },
    { L"ReleaseLevel", 655 }, { L"LoadLevel", 656 }, { L"LoadMovie", 658 }, { L"PlayMovie", 659 },
    { L"StopMovie", 660 }, { L"ReleaseMovie", 661 }, { L"GoToFrameMovie", 662 }, { L"SetMovieOnTexture", 663 },
    { L"ReleaseMovieFromTexture", 664 }, { L"SetInstantCloud", 665 }, { L"SetCutSceneCloud", 666 },
    { L"CreateHuman", 667 }, { L"SetSystem", 668 }, { L"LoadBranchingDialogue", 669 }, { L"BranchingDialogue", 670 },
    { L"RefreshBranchingDialogue", 671 }, { L"GetPanelOpenedBefore", 672 }, { L"ResetClickedPanelsList", 673 },
    { L"GetPointGroups", 674 }, { L"CreateHUDMessage", 675 }, { L"SetSkipable", 676 }, { L"GetPathNearPoint", 677 },
    { L"GetPathPoint", 678 }, { L"GetGlobalLevelKeyName", 679 }, { L"Autosave", 680 }, { L"GetInputMethod", 681 },
    { L"SetEnvironmentCloudEnabled", 682 }, { L"SetSpeedTunnelEnabled", 683 }, { L"SetResourceTradeFee", 684 },
    { L"GetResourceTradeFee", 685 }, { L"AddNotification", 686 }, { L"RemoveNotification", 687 },
    { L"RemoveAllVfx", 688 }, { L"SkipRender", 689 }, { L"PressAction", 690 }, { L"SetPlayerWaypoint", 691 },
    { L"ResetCombatMode", 692 }, { L"GetPlayingTime", 693 }, { L"SetCanPlayChatter", 694 },
    { L"GetSavingEnabled", 695 }, { L"GetResourceNo", 696 }, { L"AddResource", 697 }, { L"PssAwayHuman", 698 },
    { L"GetHumanNo", 699 }, { L"GetSocialIssue", 700 }, { L"StartFireOnHousesInRadius", 701 },
    { L"StopFireOnHousesInRadius", 702 }, { L"StopFireOnAllHouses", 703 }, { L"GetHouseNearTownHallPosition", 704 },
    { L"StartFireOnBuildingInRadius", 705 }, { L"StopFireOnBuildingInRadius", 706 },
    { L"StopFireOnAllBuildings", 707 }, { L"SetActiveFire", 708 }, { L"SetFireDuration", 709 },
    { L"StopActiveFire", 710 }, { L"GetFirePosition", 711 }, { L"GetFireRadius", 712 }, { L"GetWellInRadius", 713 },
    { L"GetGameDificulty", 714 }, { L"GetGameEventsFrequency", 715 }, { L"GetTemperature", 716 },
    { L"IsRaining", 717 }, { L"PlayTownHallBell", 718 }, { L"StopTownHallBell", 719 },
    { L"HappinessOnHouseInRadius", 720 }, { L"DestroyHouseInRadius", 721 }, { L"BurnHouseInRadius", 722 },
    { L"GetGameDisaster", 723 }, { L"SetAnimalAttackRandomField", 724 }, { L"SetPestAttackRandomField", 725 },
    { L"SetLocustsAttackRandomField", 726 }, { L"SetPestAttackRandomOrchard", 727 },
    { L"SetBeesAttackRandomOrchard", 728 }, { L"SetPestAttackRandomRanch", 729 }, { L"StartHeatwave", 730 },
    { L"StartColdFront", 731 }, { L"StartTornado", 732 }, { L"GetClimate", 733 }, { L"GetIsCampaign", 734 },
};

// The named functions of the "math" statement.
const KeywordCode MathFunctions[] = {
    { L"base", 43 },       { L"Abs", 121 },       { L"Pow", 122 },         { L"Acos", 123 },     { L"Asin", 124 },
    { L"Atan", 125 },      { L"Ceil", 126 },      { L"Cos", 127 },         { L"Floor", 128 },    { L"Log", 129 },
    { L"Log10", 130 },     { L"Sin", 131 },       { L"Sqrt", 132 },        { L"Tan", 133 },      { L"Rnd", 134 },
    { L"RndSign", 135 },   { L"Lerp", 136 },      { L"Distance", 137 },    { L"Normalize", 138 }, { L"RndPos", 139 },
    { L"Cross", 140 },     { L"Dot", 141 },       { L"Float3GetX", 142 },  { L"Float3GetY", 143 }, { L"Float3GetZ", 144 },
    { L"FloatToFloat3", 145 }, { L"IntersectLineSphere", 146 },
};

// Reads one statement at a time with a single current token and no way to put one back. Each
// handler starts with the keyword in Token and must stop on the statement's last token: reading
// one too many swallows the start of the next statement, and reading one too few leaves a word
// that Run takes for a new one.
class Parser {
public:
    // Both pointers are borrowed. The file must already be open in text mode, and the caller
    // closes it after Run.
    Parser(CScriptSystem* script, QE_FileIO* file) : S(script), File(file) {}

    // Reads the file to its end. Each pass takes the first token of a statement, skips what needs
    // no record, and otherwise adds a record and lets Statement read the rest.
    void Run()
    {
        while (!File->IsEndOfFile()) {
            if (!Read()) {
                break;
            }
            // "End" is skipped like an empty token and does not stop the parse: statements after
            // it are still read.
            if (!Token[0] || wcscmp(Token, L"End") == 0) {
                continue;
            }
            // No record has been added for this token, so the number logged is that of the last
            // statement. With three records so far it is 2, and with none it is -1.
            if (wcscmp(Token, L";") == 0) {
                LogMessage(L"Error! ScriptError <%s> only ; in line %d! (or previous line should not end in semicolon ; )",
                           S->ScriptPath, (int32_t)S->Commands.ElementNum() - 1);
                continue;
            }
            if (wcscmp(Token, L"/*") == 0) {
                while (Read() && wcscmp(Token, L"*/") != 0) {
                }
                continue;
            }
            // The record is added before its words are read, so a statement that fails half-way
            // still keeps its place and the numbers of the later ones do not shift.
            C = S->Commands.Add(new ScriptCommand);
            Line = (int32_t)S->Commands.ElementNum() - 1;
            Statement();
        }
        // A positive count means that more "if" than "endif" statements were read. The script is
        // still kept, and the messages are the one result.
        if (IfCounter > 0) {
            LogMessage(L"Error! ScriptError: ifCounter <%s> %d!", S->ScriptPath, IfCounter);
            // Where each block that never closes begins, outermost first.
            for (int32_t k = 0; k < IfCounter && k < OPEN_IF_LINES; k++) {
                // Levels beyond the array have no stored line. With 40 blocks left open the total
                // says 40, and the first 32 are listed.
                LogMessage(L"Error! ScriptError <%s> if in line %d has no endif!", S->ScriptPath, OpenIfLines[k]);
            }
        }
    }

private:
    CScriptSystem*  S;
    QE_FileIO*      File;
    // The record that the current statement fills. Run sets it before it calls Statement; the
    // handlers and the binding helpers write through it without a null check.
    ScriptCommand*  C = nullptr;
    int32_t         Line = 0;
    // The present depth of open "if" blocks. "if" raises it and "endif" lowers it, while "&&"
    // leaves it alone because it extends a condition that is already open.
    int32_t         IfCounter = 0;
    static const int32_t OPEN_IF_LINES = 32;
    // An entry is overwritten when its level opens again, so after the last statement the first
    // IfCounter entries are the blocks still open, as far as the array reaches.
    int32_t         OpenIfLines[OPEN_IF_LINES] = {};   // the line of the "if" open at each level
    // Overwritten by each Read. A word needed after the next Read must be copied or turned into a
    // flag first, which is why several handlers keep a name, an operator or a bool.
    wChar           Token[TOKEN_SIZE] = {};

    // One token into Token; the empty token at the end of the file.
    bool Read()
    {
        // Cleared before anything can fail, so a failed read leaves an empty token. That token is
        // not ";", so loops must also test the result of Read or Token[0], or they would not stop
        // at the end of the file.
        Token[0] = 0;
        if (File->IsEndOfFile()) {
            return false;
        }
        // The scan stops at whitespace, so ";" and the operators must be separated by spaces: "a;"
        // is one token and does not end a statement.
        wChar buffer[4096];
        buffer[0] = 0;
        if (!File->ioScanFile(L"%s", buffer)) {
            return false;
        }
        copywchar(buffer, TOKEN_SIZE, Token);
        return true;
    }
    // Exact and case-sensitive, so "GetByID" does not match "GetById".
    bool Is(const wChar* text) const { return wcscmp(Token, text) == 0; }
    // Binds the current token, so Read must come first. The last argument is false for operands;
    // Assignment passes true for the variable it sets.
    void Bind(int slot) { S->GetScriptVariable(C, Line, Token, slot, false); }
    void BindString(int slot) { S->GetScriptStringVariable(C, Line, Token, slot); }
    // Text takes a limit of 64 characters, while a token may hold up to TOKEN_SIZE.
    void SetText(const wChar* text) { copywchar(text, 64, C->Text); }

    // Tokens up to ";" into slots from first on; the number bound.
    int RunFrom(int first)
    {
        // With first = 1 and "a b c ;" the slots are 1, 2 and 3 and the result is 3. Callers add
        // first to it, so ValueCount becomes 4, the next free slot. The loop also ends at the end
        // of the file, with Token empty instead of ";".
        int slot = first;
        while (Read() && !Is(L";")) {
            if (slot < SCRIPT_OPERANDS) {
                Bind(slot);
            }
            // Moves on even when there was no slot left to bind. The rest of the statement is
            // consumed up to its ";", and the result counts the tokens read rather than the slots
            // filled.
            slot++;
        }
        return slot - first;
    }

    // The model number and the part's index into slots 0 and 1, then the sub-function's
    // name into the clause; the number of slots bound.
    // A ";" before the sub-function ends the statement there (the token stays ";").
    int ModelAndPart()
    {
        // A result below 2 tells the caller that the statement ended early, and how many slots
        // were bound before it did.
        for (int slot = 0; slot < 2; slot++) {
            if (!Read() || Is(L";")) {
                return slot;
            }
            Bind(slot);
        }
        // If ";" stands where the name should be, it stays in Token and the result is still 2.
        // Callers therefore test for ";" as well as for the count, and do not read on into the
        // next statement.
        Read();
        S->ProcessScriptObjectSubFunction(C, Token);
        return 2;
    }
    // "GetMesh": the mesh function's operands run from slot 2.
    int MeshOperands()
    {
        const int bound = ModelAndPart();
        // Two numbers, a function name and three operands give 2 + 3 = 5. When the statement has
        // already ended, RunFrom must not be called, because it would take the next statement's
        // words as operands.
        return bound < 2 || Is(L";") ? bound : bound + RunFrom(2);
    }
    // "GetParticle": one value into slot 2 and, for "SetVisible", two more into 3 and 4;
    // then the ";".
    int ParticleOperands()
    {
        int bound = ModelAndPart();
        if (bound < 2 || Is(L";")) {
            return bound;
        }
        // The clause was set from the sub-function's name in ModelAndPart, so this test must come
        // after that call. Clause 801 takes three values into slots 2 to 4 and the result is 5;
        // any other takes one and the result is 3.
        const int values = C->Clause == 801 ? 3 : 1;
        for (int k = 0; k < values; k++) {
            Read();
            // Returns without Closing. The ";" has been read already, and Closing would consume
            // the first word of the next statement in its place.
            if (Is(L";")) {
                return bound;
            }
            Bind(bound++);
        }
        Closing(L"Error! ScriptError: assemblyex (GetParticle) Missing ; in line %d!", false);
        return bound;
    }

    // The closing ";" of a form with a fixed number of tokens; the line names the script
    // first where it has two placeholders.
    void Closing(const wChar* message, bool withPath)
    {
        // Reads exactly one token, whatever it is. If an extra word stands there it is logged and
        // dropped, and the real ";" then reaches Run, which logs it again as a lone semicolon.
        Read();
        if (Is(L";")) {
            return;
        }
        if (withPath) {
            LogMessage(message, S->ScriptPath, Line);
        } else {
            LogMessage(message, Line);
        }
    }

    // Logs the current token, so it must be called before the next Read. The parse goes on
    // afterwards, and each caller decides how to read the rest.
    void WrongObject(const wChar* message, bool withPath)
    {
        if (!message) {
            return;
        }
        if (withPath) {
            LogMessage(message, S->ScriptPath, Token, Line);
        } else {
            LogMessage(message, Token, Line);
        }
    }

    // The access word just read: its entry, the object-access code set; null (code 0 and
    // the keyword's line) for any other token.
    const AccessWord* Access(const AccessWord* words, int count, const wChar* wrong, bool wrongHasPath)
    {
        // The pointer returned refers to a row in the caller's table, not to Token, so it stays
        // good while further tokens are read.
        for (int i = 0; i < count; i++) {
            if (Is(words[i].Word)) {
                C->SubCode = words[i].Access;
                return &words[i];
            }
        }
        // The wrong word has been consumed at this point. Most callers read the next token as the
        // function name, so the statement can still be followed to its ";".
        C->SubCode = 0;
        WrongObject(wrong, wrongHasPath);
        return nullptr;
    }

    // The function name just read, through the shared table or the class's own; the name is
    // also kept as the record's text.
    void FunctionName(bool shared)
    {
        // The class's own table is chosen by C->Code, so the code must be set before this is
        // called.
        if (shared) {
            S->ProcessScriptObjectFunction(C, Token);
        } else {
            S->ProcessScriptObjectClassFunction(C->Code, C, Token);
        }
        SetText(Token);
    }

    // Mesh form: the part's index into the next slot, the part's function, then the rest
    // from the slot after the index.
    void MeshForm(int slot)
    {
        // slot is the next free one: 1 after a key, 0 without. After a key, an index and three
        // operands fill slots 1 to 4, and the count is 1 + 1 + 3 = 5. If the statement ends before
        // the index, the count stays at slot.
        if (!Read() || Is(L";")) {
            C->ValueCount = slot;
            return;
        }
        Bind(slot);
        Read();
        S->ProcessScriptObjectSubFunction(C, Token);
        C->ValueCount = slot + 1 + RunFrom(slot + 1);
    }

    // Particle form: the emitter's index into slot 1, the part's function, one value into
    // slot 2 and, to set the visibility, two more into 3 and 4; then ";".
    void ParticleForm(const wChar* closing)
    {
        // Starts at 1 because slot 0 belongs to the key, even when the object was found without
        // one. An index and one value give a count of 3; clause 801 takes three values and gives
        // 5.
        int bound = 1;
        if (!Read() || Is(L";")) {
            C->ValueCount = bound;
            return;
        }
        Bind(1);
        Read();
        S->ProcessScriptObjectSubFunction(C, Token);
        bound = 2;
        const int values = C->Clause == 801 ? 3 : 1;
        for (int k = 0; k < values; k++) {
            // The count shows how far the operands got. The ";" is already consumed here, so
            // Closing is skipped.
            if (!Read() || Is(L";")) {
                C->ValueCount = bound;
                return;
            }
            Bind(bound++);
        }
        C->ValueCount = bound;
        Closing(closing, false);
    }

    // Event form: the event's name, then ";".
    void EventForm(const wChar* closing, bool withPath)
    {
        // No operand is bound, so ValueCount keeps what the access word left: 1 after a key, 0
        // otherwise.
        Read();
        S->ProcessScriptObjectSubFunction(C, Token);
        Closing(closing, withPath);
    }

    // Null means that the word is no object keyword, and Statement then tries the next table.
    const ObjectGrammar* FindGrammar(const wChar* keyword) const
    {
        for (const ObjectGrammar& g : ObjectGrammars) {
            if (wcscmp(g.Keyword, keyword) == 0) {
                return &g;
            }
        }
        return nullptr;
    }
    const FreeSlotGrammar* FindFreeSlotGrammar(const wChar* keyword) const
    {
        for (const FreeSlotGrammar& g : FreeSlotGrammars) {
            if (wcscmp(g.Keyword, keyword) == 0) {
                return &g;
            }
        }
        return nullptr;
    }

    // An object statement: keyword, access word (and its key), function name, then its
    // operands in the function's form.
    void ObjectStatement(const ObjectGrammar& g)
    {
        // Set first, because FunctionName picks the class's function table by this code.
        C->Code = g.Code;
        C->ValueCount = 0;
        // "trigger" (29) and "screen" (57) have a fixed operand count. For the other classes it is
        // not set here.
        if (g.Code == 29) {
            C->OperandCount = 2;
        } else if (g.Code == 57) {
            C->OperandCount = 4;
        }
        // Also the course taken after an unknown access word: a function name and its operands are
        // read as if the word had asked for them.
        uint8_t follow = AF_FUNCTION;
        if (g.WordCount > 0) {
            Read();
            const AccessWord* word = Access(g.Words, g.WordCount, g.WrongObject, g.WrongObjectHasPath);
            follow = word ? word->Follow : AF_FUNCTION;
            // Counting the key here makes slot 1 the next free one for MeshForm and leaves the
            // right count for EventForm.
            if (follow & AF_KEY) {
                Read();
                BindString(0);
                C->ValueCount = 1;
            }
            // The run starts at slot 0 again, so a row must not combine AF_MAKES with AF_KEY: the
            // first operand would overwrite the key.
            if (follow & AF_MAKES) {
                C->ValueCount = RunFrom(0);
                return;
            }
            // "ship CreateFromTemp K a b ;" puts K into slot 0 and a and b into 1 and 2, which
            // gives a count of 3. Loot's creating words read no key, but their operands start at
            // slot 1 all the same.
            if (follow & AF_NO_FUNCTION) {
                C->ValueCount = g.RunFirst + RunFrom(g.RunFirst);
                return;
            }
        }
        Read();
        wChar written[TOKEN_SIZE];
        copywchar(Token, written);
        FunctionName(g.SharedTable);
        // The mesh forms are tested before the particle form because "GetParticle" is read in two
        // ways. "structure" and "scenery" have OF_MESH_PARTS and read it like a mesh part, while
        // "props" and "anomaly" lack that flag and fall through to ParticleForm. The planet form
        // goes by function id, so this must follow FunctionName.
        const bool mesh = ((g.Forms & OF_MESH) && wcscmp(written, L"GetMesh") == 0) ||
                          ((g.Forms & OF_MESH_PARTS) && (wcscmp(written, L"GetParticle") == 0 || wcscmp(written, L"GetLightEmitter") == 0)) ||
                          ((g.Forms & OF_MESH_BY_ID) && C->FunctionId == 227);
        if (mesh) {
            MeshForm(C->ValueCount);
        } else if ((g.Forms & OF_PARTICLE) && wcscmp(written, L"GetParticle") == 0) {
            ParticleForm(g.ParticleClosing);
        } else if ((g.Forms & OF_EVENT) && wcscmp(written, L"CallEvent") == 0) {
            // The three codes are those whose closing line names the script first: "ship",
            // "station" and "structure".
            EventForm(g.EventClosing, g.Code == 19 || g.Code == 20 || g.Code == 21);
        } else {
            // For a class with access words, two operands fill slots 1 and 2 and give a count of
            // 3, with or without a key in slot 0.
            C->ValueCount = g.RunFirst + RunFrom(g.RunFirst);
        }
    }

    // "quest", "objective", "captainLog": a key or a create; the function unless created;
    // operands from the next free slot.
    void FreeSlotStatement(const FreeSlotGrammar& g)
    {
        // "CreateEx" must stay last: the count passed to Access, 3 or 2, is what hides it from the
        // keywords that do not have it.
        static const AccessWord words[] = { ByKey, { L"Create", ESO_CREATE, AF_NO_FUNCTION },
                                            { L"CreateEx", ESO_CREATE_EX, AF_NO_FUNCTION } };
        C->Code = g.Code;
        C->ValueCount = 0;
        Read();
        const AccessWord* word = Access(words, g.HasCreateEx ? 3 : 2, g.WrongObject, true);
        const uint8_t follow = word ? word->Follow : AF_FUNCTION;
        if (follow & AF_KEY) {
            Read();
            BindString(0);
            C->ValueCount = 1;
        }
        if (!(follow & AF_NO_FUNCTION)) {
            Read();
            FunctionName(false);
        }
        // After a key, operands a and b fill slots 1 and 2 and the count is 3. After "Create" they
        // fill slots 0 and 1 and the count is 2. Unlike in ObjectStatement, slot 0 is not kept
        // free when there is no key.
        const int first = C->ValueCount;
        C->ValueCount = first + RunFrom(first);
    }

    // One operand into slot 1, then ";"; the number bound.
    int OneOperandAndClose(const wChar* closing)
    {
        // When the statement ends at once, its ";" has been read, so Closing must not run.
        if (!Read() || Is(L";")) {
            return 0;
        }
        Bind(1);
        // The message itself shows which arguments it needs: if it holds "<%s>", the path is
        // passed before the line.
        Closing(closing, wcsstr(closing, L"<%s>") != nullptr);
        return 1;
    }

    // "globalobject" (by key) and "waypoint" (by key, or created from operands at slot 0):
    // the shared function, one operand into slot 1, ";".
    void KeyedOneOperand(const wChar* wrong, bool wrongHasPath, const wChar* closing, bool closingHasPath, bool creates)
    {
        static const AccessWord words[] = { ByKey, Create };
        Read();
        // Without creates, Access is shown the first row alone, so "Create" is reported as a wrong
        // object.
        const AccessWord* word = Access(words, creates ? 2 : 1, wrong, wrongHasPath);
        C->ValueCount = 0;
        if (word && (word->Follow & AF_MAKES)) {
            C->ValueCount = RunFrom(0);
            return;
        }
        // An unknown access word takes no key, so the token after it is read as the function name.
        if (word) {
            Read();
            BindString(0);
        }
        Read();
        S->ProcessScriptObjectFunction(C, Token);
        SetText(Token);
        // Slot 0 is counted even if no key was bound. The count is 2 when an operand follows in
        // slot 1.
        C->ValueCount = 1;
        if (Read() && !Is(L";")) {
            Bind(1);
            C->ValueCount = 2;
            Read();
            if (!Is(L";")) {
                if (closingHasPath) {
                    LogMessage(closing, S->ScriptPath, Line);
                } else {
                    LogMessage(closing, Line);
                }
            }
        }
    }

    // "minefield": found by key or created, the next token a text into slot 0 either way;
    // a function name only after the key.
    void Minefield()
    {
        // Both words carry AF_KEY, but the code below tests just for a recognised word. A new row
        // without a key would need that test changed.
        static const AccessWord words[] = { { L"GetByKeyName", ESO_GET_BY_KEY_NAME, AF_KEY },
                                            { L"Create", ESO_CREATE, AF_KEY | AF_NO_FUNCTION } };
        C->Code = 78;
        Read();
        const AccessWord* word = Access(words, 2, L"Error! ScriptError: minefield wrong Object <%s> in line %d!", false);
        if (word) {
            Read();
            BindString(0);
        }
        if (!word || !(word->Follow & AF_NO_FUNCTION)) {
            Read();
            FunctionName(false);
        }
        // Slot 0 is reserved in each case, so the operands have the same slot numbers for a found
        // and for a created object.
        C->ValueCount = 1 + RunFrom(1);
    }

    // "randomQuest": by two keys into slots 0 and 1, or the class's general functions; the
    // function, then operands from slot 2.
    void RandomQuest()
    {
        static const AccessWord words[] = { { L"GetByKeyName", ESO_GET_BY_KEY_NAME, AF_KEY }, { L"General", ESO_GENERAL, AF_FUNCTION } };
        C->Code = 88;
        Read();
        const AccessWord* word = Access(words, 2, L"Error! ScriptError: randomQuest wrong Object <%s> in line %d!", false);
        // "General" binds no keys but leaves slots 0 and 1 reserved, so operands start at slot 2
        // either way. Two operands give a count of 4.
        if (word && (word->Follow & AF_KEY)) {
            for (int slot = 0; slot < 2; slot++) {
                Read();
                BindString(slot);
            }
        }
        Read();
        FunctionName(false);
        C->ValueCount = 2 + RunFrom(2);
    }

    // "drone": an access word (the key of GetByKeyName into slot 0), the function name unless
    // created, then the operands: from slot 1 after a function name, from slot 0 when created.
    void ParseScriptObjectNPCDrone() { ObjectStatement(NPCDroneGrammar); }

    // "shipWeakpoint": a function name (its table knows none) and operands from slot 1.
    void ParseScriptObjectShipWeakpoint()
    {
        // Slot 0 stays unbound but is counted: one operand goes into slot 1 and the count is 2.
        C->Code = 93;
        Read();
        FunctionName(false);
        C->ValueCount = 1 + RunFrom(1);
    }

    // "gasPocket": by the nebula's and the pocket's keys into slots 0 and 1, then the function
    // and its operands from slot 2; as the script's parent, the function and operands from
    // slot 1; made from a template, the nebula's key into slot 0 and three operands into
    // slots 1 to 3 without a function. Another access word is reported and read on as if
    // none had been written.
    void ParseScriptObjectGasPocket()
    {
        static const AccessWord words[] = { { L"GetByKeyName", ESO_GET_BY_KEY_NAME, AF_KEY }, Parent,
                                            { L"CreateFromTemp", ESO_CREATE_FROM_TEMPLATE, AF_KEY | AF_NO_FUNCTION } };
        C->Code = 35;
        Read();
        const AccessWord* word = Access(words, 3, L"Error! ScriptError <%s> gasPocket wrong Object <%s> in line %d!", true);
        // This form has a fixed length and no function name, so it returns before the common part
        // below. If ";" comes early, the count is the number of slots bound so far.
        if (word && word->Access == ESO_CREATE_FROM_TEMPLATE) {
            // The nebula's and the template's keys and the last operand are texts, the
            // position a variable.
            for (int slot = 0; slot < 4; slot++) {
                if (!Read() || Is(L";")) {
                    C->ValueCount = slot;
                    return;
                }
                // Slot 2 holds the position and is looked up as a variable. The other three are
                // bound as texts.
                if (slot == 2) {
                    Bind(slot);
                } else {
                    BindString(slot);
                }
            }
            C->ValueCount = 4;
            if (!Read() || !Is(L";")) {
                LogMessage(L"Error! ScriptError <%s> gasPocket Missing ; in line %d (F:%d)<%s>!", S->ScriptPath, Line,
                           (int)C->FunctionId, Token);
            }
            return;
        }
        // As the script's parent, the operands start at slot 1. With two keys they start at slot
        // 2, so two operands give a count of 4.
        int first = 1;
        if (word && word->Access == ESO_GET_BY_KEY_NAME) {
            for (int slot = 0; slot < 2; slot++) {
                Read();
                BindString(slot);
            }
            first = 2;
        }
        // After an unknown word nothing more is read, so that same word, still in Token, is taken
        // as the function name. This differs from Minefield and RandomQuest, which go on to the
        // next token.
        if (word) {
            Read();
        }
        FunctionName(false);
        C->ValueCount = first + RunFrom(first);
    }

    // Passes the line before the path, the reverse of Closing, so its messages must have %d before
    // %s.
    void ExpectSemicolon(const wChar* message)
    {
        Read();
        if (!Is(L";")) {
            LogMessage(message, Line, S->ScriptPath);
        }
    }

    // Chooses the handler by the current token and calls it before another token is read. The
    // fixed keywords come first, then the tables, and a word that matches nothing is taken as the
    // target of an assignment.
    void Statement()
    {
        // Points into Token and is no copy, so it holds the keyword just until the next Read. The
        // table searches further down rely on no branch condition reading a token.
        const wChar* keyword = Token;
        uint16_t code = UNKNOWN_FUNCTION;
        if (Is(L"int") || Is(L"float") || Is(L"bool") || Is(L"float3") || Is(L"str")) {
            Declaration();
        } else if (Is(L"if") || Is(L"&&")) {
            // The argument is evaluated before the call, while Token still holds "if" or "&&".
            Condition(Is(L"if"));
        } else if (Is(L"else")) {
            // "else", "endif" and "endfor" stand alone. They read no further token, so a ";"
            // written after one would be logged by Run as a lone semicolon.
            C->Code = 8;
            C->ValueCount = 0;
            C->OperandCount = 0;
        } else if (Is(L"endif")) {
            C->Code = 9;
            C->ValueCount = 0;
            C->OperandCount = 0;
            IfCounter--;
        } else if (Is(L"for")) {
            For();
        } else if (Is(L"endfor")) {
            C->Code = 11;
            C->ValueCount = 0;
            C->OperandCount = 0;
        } else if (Is(L"math")) {
            Math();
        } else if (Is(L"pause") || Is(L"cutScenePause")) {
            // The code must be chosen before Read replaces the keyword. The same holds for the
            // debug flag of the print statements below.
            C->Code = Is(L"pause") ? 17 : 89;
            Read();
            Bind(0);
            ExpectSemicolon(L"Error! ScriptError: pause Missing ; in line %d! <%s>");
        } else if (Is(L"script")) {
            C->Code = 18;
            Read();
            BindString(0);
            Read();
            if (!Is(L";")) {
                LogMessage(L"Error! ScriptError: script Missing ; in line %d! (%s) <%s>", Line, Token, S->ScriptPath);
            }
        } else if (Is(L"scriptCanRelease")) {
            C->Code = 100;
            Read();
            if (!Is(L";")) {
                LogMessage(L"Error! ScriptError: scriptCanRelease Missing ; in line %d! (%s) <%s>", Line, Token, S->ScriptPath);
            }
        } else if (Is(L"exit")) {
            C->Code = 65;
            Read();
            Bind(0);
            Read();
            if (!Is(L";")) {
                LogMessage(L"Error! ScriptError: exit Missing ; in line %d! (%s) <%s>", Line, Token, S->ScriptPath);
            }
        } else if (Is(L"PrintMessage") || Is(L"PrintDebug")) {
            const bool debug = Is(L"PrintDebug");
            C->Code = 13;
            C->SubCode = debug ? 1 : 0;
            Read();
            // Matches the limit that SetText uses. The prefix "Debug_" takes six of these
            // characters from the message.
            wChar text[64];
            FormatString(text, L"%s%s", debug ? L"Debug_" : L"", Token);
            SetText(text);
            Read();
            if (!Is(L";")) {
                LogMessage(debug ? L"Error! ScriptError: PrintDebug Missing ; in line %d <%s>!"
                                 : L"Error! ScriptError: PrintMessage Missing ; in line %d <%s>!",
                           Line, S->ScriptPath);
            }
        } else if (Is(L"PrintMessageVar") || Is(L"PrintVarDebug") || Is(L"PrintErrorMessageVar")) {
            PrintTriples();
        } else if (Is(L"PrintMessageGlobalVar")) {
            C->Code = 15;
            Read();
            SetText(Token);
            Read();
            BindString(0);
            Read();
            if (!Is(L";")) {
                LogMessage(L"Error! ScriptError: PrintMessageGlobalVar Missing ; in line %d  <%s>!", Line, S->ScriptPath);
            }
        } else if (Is(L"actionObject")) {
            C->Code = 101;
            Read();
            Bind(0);
            Read();
            BindString(1);
            Read();
            if (!Is(L";")) {
                LogMessage(L"Error! ScriptError <%s> actionObject Missing ; in line %d!", S->ScriptPath, Line);
            }
        } else if (Is(L"tutorial")) {
            // "Enable" is optional. "tutorial X ;" gives code 49, while "tutorial Enable X ;"
            // gives code 50 and reads one token more, so that X lands in slot 0 in both.
            Read();
            C->Code = 49;
            if (Is(L"Enable")) {
                C->Code = 50;
                Read();
            }
            Bind(0);
            Read();
            if (!Is(L";")) {
                LogMessage(L"Error! ScriptError: tutorial Missing ; in line %d!", Line);
            }
        } else if (Is(L"scriptvar") || Is(L"globalStack") || Is(L"modingvar")) {
            C->Code = Is(L"scriptvar") ? 60 : (Is(L"globalStack") ? 62 : 61);
            if (C->Code == 62) {
                C->OperandCount = 2;
            }
            Read();
            S->ProcessScriptObjectFunction(C, Token);
            // "scriptvar" takes a text into slot 0 before its operands, so they start at slot 1.
            // The other two have no such text and start at slot 0.
            if (C->Code == 60) {
                Read();
                BindString(0);
                RunFrom(1);
            } else {
                RunFrom(0);
            }
        } else if (Is(L"globalevent")) {
            C->Code = 59;
            Read();
            SetText(Token);
            RunFrom(0);
        } else if (Is(L"parent")) {
            // The object that runs the script: the function, one operand into slot 1, ";".
            C->Code = 44;
            Read();
            S->ProcessScriptObjectFunction(C, Token);
            // Slot 0 is reserved although no key is read: the count is 2 with an operand and 1
            // without.
            C->ValueCount = 1 + OneOperandAndClose(L"Error! ScriptError <%s> parent Missing ; in line %d!");
        } else if (Is(L"globalobject")) {
            C->Code = 33;
            KeyedOneOperand(L"Error! ScriptError <%s> globalobject wrong Object <%s> in line %d!", true,
                            L"Error! ScriptError <%s> globalobject Missing ; in line %d!", true, false);
        } else if (Is(L"waypoint")) {
            C->Code = 26;
            KeyedOneOperand(L"Error! ScriptError: waypoint wrong Object <%s> in line %d!", false,
                            L"Error! ScriptError: waypoint Missing ; in line %d!", false, true);
        } else if (Is(L"minefield")) {
            Minefield();
        } else if (Is(L"randomQuest")) {
            RandomQuest();
        } else if (Is(L"shipWeakpoint")) {
            ParseScriptObjectShipWeakpoint();
        } else if (Is(L"drone")) {
            ParseScriptObjectNPCDrone();
        } else if (Is(L"gasPocket")) {
            ParseScriptObjectGasPocket();
        } else if (const ObjectGrammar* grammar = FindGrammar(keyword)) {
            // keyword is still the current token here, since the conditions above compare it
            // without reading on.
            ObjectStatement(*grammar);
        } else if (const FreeSlotGrammar* quest = FindFreeSlotGrammar(keyword)) {
            FreeSlotStatement(*quest);
        } else if (Is(L"freeassembly")) {
            // The function first, then the model number and its operands from slot 0.
            C->Code = 72;
            Read();
            S->ProcessScriptObjectFunction(C, Token);
            SetText(Token);
            // The shared function table has set the function id, and the id picks the form: 228
            // for a particle, 227 for a mesh, anything else for a plain run from slot 0.
            if (C->FunctionId == 228) {
                C->ValueCount = ParticleOperands();
            } else if (C->FunctionId == 227) {
                C->ValueCount = MeshOperands();
            } else {
                C->ValueCount = RunFrom(0);
            }
        } else if (Is(L"asteroid")) {
            // How the asteroid is found ("GetById" with its four ids into slots 0 to 3),
            // then the function, then operands from slot 4.
            C->Code = 32;
            Read();
            if (Is(L"GetById")) {
                C->SubCode = 171;
                // The four ids take slots 0 to 3. The operands start at slot 4 for the other
                // access words too, so a function finds them in the same place however the
                // asteroid was found.
                for (int slot = 0; slot < 4; slot++) {
                    if (!Read() || Is(L";")) {
                        C->ValueCount = slot;   // the statement ends without its function
                        return;
                    }
                    Bind(slot);
                }
            } else if (Is(L"GetParent")) {
                C->SubCode = 175;
            } else if (Is(L"GetObject")) {
                C->SubCode = 178;
            } else {
                // Read on as if no access word had been written: the next token is the function.
                LogMessage(L"Error! ScriptError: asteroid wrong Object <%s> in line %d!", Token, Line);
                C->SubCode = 0;
            }
            Read();
            S->ProcessScriptObjectFunction(C, Token);
            C->ValueCount = 4 + RunFrom(4);
        } else if (Is(L"camera")) {
            // No object access word: the function name, then operands from slot 0.
            C->Code = 36;
            Read();
            S->ProcessScriptObjectCameraFunction(C, Token);
            SetText(Token);
            C->ValueCount = RunFrom(0);
        } else if (Is(L"farm")) {
            ParseScriptObjectFarm();
        } else if (Is(L"ambient")) {
            ParseScriptObjectAmbient();
        } else if (Is(L"posteffect")) {
            ParseScriptObjectPostEffect();
        } else if (Is(L"debugLine")) {
            ParseScriptObjectDebugLine();
        } else if (Is(L"panel")) {
            ParseScriptObjectPanel();
        } else if (Is(L"colorInterface")) {
            ParseScriptObjectColorInterface();
        } else if (Is(L"sector")) {
            ParseScriptObjectSector();
        } else if (Is(L"character")) {
            ParseScriptObjectCharacter();
        } else if (Is(L"building")) {
            ParseScriptObjectBuilding();
        } else if (Is(L"trading")) {
            ParseScriptObjectTrade();
        } else if (Is(L"event")) {
            ParseScriptObjectEvents();
        } else if (Is(L"level")) {
            ParseScriptObjectLevel();
        } else if (Is(L"pathSpline")) {
            ParseScriptObjectPath();
        } else if (Is(L"game")) {
            Game();
        } else if (Is(L"globalVar")) {
            GlobalVar();
        } else if (Is(L"gameplayVariable")) {
            GameplayVariable();
        } else if (Is(L"array")) {
            Array();
        } else if (Is(L"guard") || Is(L"fish")) {
            // kept as an empty record; the words after it are read as statements
        } else if (Is(L"factdialogue")) {
            // Nothing is read after the keyword. The record stays, without a code set here, and
            // Run treats the words that follow as statements of their own. The two quest keywords
            // below behave the same way.
            LogMessage(L"Error! ScriptError: factdialogue obsolate function <%s>!", S->ScriptPath);
        } else if (Is(L"mainquest")) {
            LogMessage(L"Error Script mainquest: <%s>", S->ScriptPath);
        } else if (Is(L"sidequest")) {
            // Compares before any handler has moved Token. The assignment inside the condition
            // keeps the code that was found, so the table is searched once.
            LogMessage(L"Error Script sidequest: <%s>", S->ScriptPath);
        } else if ((code = Lookup(RunFromZeroKeywords, keyword)) != UNKNOWN_FUNCTION) {
            C->Code = code;
            C->ValueCount = RunFrom(0);
        } else {
            // The last resort: the word is taken as a variable's name, so a misspelt keyword ends
            // up here as well.
            Assignment();
        }
    }

    // "farm": the function name, then its operands from slot 0 (no object is addressed).
    void ParseScriptObjectFarm()
    {
        C->Code = 104;
        Read();
        S->ProcessScriptFarmFunction(C, Token);
        SetText(Token);
        C->ValueCount = RunFrom(0);
    }

    // "ambient": the function name, then its operands from slot 0.
    void ParseScriptObjectAmbient()
    {
        C->Code = 90;
        Read();
        S->ProcessScriptObjectClassFunction(C->Code, C, Token);
        SetText(Token);
        C->ValueCount = RunFrom(0);
    }

    // "posteffect": the function name, then its operands from slot 1.
    void ParseScriptObjectPostEffect()
    {
        C->Code = 56;
        Read();
        S->ProcessScriptObjectClassFunction(C->Code, C, Token);
        SetText(Token);
        C->ValueCount = 1 + RunFrom(1);
    }

    // "debugLine", "panel", "colorInterface", "sector": the function name through the class's table,
    // then its operands from slot 1; the count is the next free slot.
    void ClassFunctionFromSlot1(uint16_t code)
    {
        // Must be set before the function name is looked up, because the code selects the class's
        // table. Two operands then fill slots 1 and 2 and give a count of 3.
        C->Code = code;
        Read();
        S->ProcessScriptObjectClassFunction(C->Code, C, Token);
        SetText(Token);
        C->ValueCount = 1 + RunFrom(1);
    }

    // "character": GetByKeyName with the key into slot 0, the function and operands from
    // slot 1; Create with no function and operands from slot 0; after any other word the
    // tokens fill slots from 0. The count is the number of slots filled.
    void ParseScriptObjectCharacter()
    {
        C->Code = 84;
        Read();
        // This form returns by itself because it has a function name. "Create" and an unknown word
        // share the run from slot 0 below and differ in SubCode and in the message.
        if (Is(L"GetByKeyName")) {
            C->SubCode = 172;
            Read();
            BindString(0);
            Read();
            S->ProcessScriptObjectClassFunction(C->Code, C, Token);
            SetText(Token);
            C->ValueCount = 1 + RunFrom(1);
            return;
        }
        if (Is(L"Create")) {
            C->SubCode = 177;
        } else {
            LogMessage(L"Error! ScriptError: character wrong Object <%s> in line %d!", Token, Line);
            C->SubCode = 0;
        }
        C->ValueCount = RunFrom(0);
    }

    void ParseScriptObjectDebugLine() { ClassFunctionFromSlot1(81); }
    void ParseScriptObjectPanel() { ClassFunctionFromSlot1(87); }
    void ParseScriptObjectColorInterface() { ClassFunctionFromSlot1(82); }
    void ParseScriptObjectSector() { ClassFunctionFromSlot1(92); }

    // "level": GetByKeyName with the key into slot 0, GetGlobal or Create; then the function
    // name and operands from slot 1.
    void ParseScriptObjectLevel()
    {
        C->Code = 80;
        Read();
        if (Is(L"GetByKeyName")) {
            C->SubCode = 172;
            Read();
            BindString(0);
        } else if (Is(L"GetGlobal")) {
            C->SubCode = 182;
        } else if (Is(L"Create")) {
            C->SubCode = 177;
        } else {
            // The wrong word is consumed and the next token is read as the function name, as after
            // a known word.
            LogMessage(L"Error! ScriptError: level wrong Object <%s> in line %d!", Token, Line);
        }
        Read();
        S->ProcessScriptObjectLevelFunction(C, Token);
        SetText(Token);
        C->ValueCount = 1 + RunFrom(1);
    }

    // "pathSpline": GetByKeyName with the key into slot 0 or GetParent, then the function
    // name and operands from slot 1; Create with no function name and operands from slot 0.
    void ParseScriptObjectPath()
    {
        C->Code = 96;
        Read();
        // Tested first because it reads no function name. Its operands fill the slots from 0,
        // while in the other forms slot 0 is kept for the key.
        if (Is(L"Create")) {
            C->SubCode = 177;
            C->ValueCount = RunFrom(0);
            return;
        }
        if (Is(L"GetByKeyName")) {
            C->SubCode = 172;
            Read();
            BindString(0);
        } else if (Is(L"GetParent")) {
            C->SubCode = 175;
        } else {
            LogMessage(L"Error! ScriptError: Path wrong Object <%s> in line %d!", Token, Line);
        }
        Read();
        S->ProcessScriptObjectPathFunction(C, Token);
        SetText(Token);
        C->ValueCount = 1 + RunFrom(1);
    }

    // The end of the file before the closing ";" of a statement that runs to it.
    void MissingSemicolon(const wChar* message)
    {
        // Meant to be called right after RunFrom, which stops at ";" or when no token is left. The
        // message is thus logged when the file ended inside the statement, and the token shown in
        // it is then empty.
        if (!Is(L";")) {
            LogMessage(message, S->ScriptPath, Line, (int)C->FunctionId, Token);
        }
    }

    // "building": GetById with its id into slot 0, GetTownHall, GetParent or Create; then
    // the function name (none after Create) and operands from slot 1.
    void ParseScriptObjectBuilding()
    {
        C->Code = 105;
        Read();
        // Cleared by "Create" alone. After an unknown word it stays true, and the next token is
        // read as the function name.
        bool function = true;
        if (Is(L"GetById")) {
            C->SubCode = 171;
            Read();
            Bind(0);
        } else if (Is(L"GetTownHall")) {
            C->SubCode = 174;
        } else if (Is(L"GetParent")) {
            C->SubCode = 175;
        } else if (Is(L"Create")) {
            C->SubCode = 177;
            function = false;
        } else {
            LogMessage(L"Error! ScriptError <%s> event wrong Object <%s> in line %d!", S->ScriptPath, Token, Line);
        }
        if (function) {
            Read();
            S->ProcessScriptBuildingFunction(C, Token);
            SetText(Token);
        }
        // The operands start at slot 1 even after "Create", unlike in "event" and "pathSpline",
        // where a create starts at slot 0.
        C->ValueCount = 1 + RunFrom(1);
        MissingSemicolon(L"Error! ScriptError <%s> building Missing ; in line %d (F:%d)<%s>!");
    }

    // "trading": the function name, then its operands from slot 0.
    void ParseScriptObjectTrade()
    {
        C->Code = 103;
        Read();
        S->ProcessScriptTradeFunction(C, Token);
        SetText(Token);
        C->ValueCount = RunFrom(0);
        MissingSemicolon(L"Error! ScriptError <%s> event Missing ; in line %d (F:%d)<%s>!");
    }

    // "event": GetById with the event's sort into slot 0 and operands from slot 1, Manager
    // with operands from slot 0, or Create with no function name and operands from slot 0.
    void ParseScriptObjectEvents()
    {
        C->Code = 102;
        Read();
        // Becomes 1 when the sort has taken slot 0. "GetById" with two operands gives a count of
        // 3, "Manager" with two gives 2.
        int first = 0;
        if (Is(L"GetById")) {
            C->SubCode = 171;
            Read();
            Bind(0);
            first = 1;
        } else if (Is(L"Manager")) {
            C->SubCode = 187;
        } else if (Is(L"Create")) {
            C->SubCode = 177;
            C->ValueCount = RunFrom(0);
            MissingSemicolon(L"Error! ScriptError <%s> event Missing ; in line %d (F:%d)<%s>!");
            return;
        } else {
            LogMessage(L"Error! ScriptError <%s> event wrong Object <%s> in line %d!", S->ScriptPath, Token, Line);
        }
        Read();
        S->ProcessScriptEventsFunction(C, Token);
        SetText(Token);
        C->ValueCount = first + RunFrom(first);
        MissingSemicolon(L"Error! ScriptError <%s> event Missing ; in line %d (F:%d)<%s>!");
    }

    // Reads "type name ;" or "type name = value ;". The variable is registered in the stack of its
    // type and its index goes into slot 0; the starting value is kept as text from slot 1 on.
    void Declaration()
    {
        uint8_t type = ESVT_INT;
        const wChar* fallback = L"0";
        const wChar* word = L"int";
        if (Is(L"float")) {
            type = ESVT_FLOAT, fallback = L"0.0", word = L"float";
        } else if (Is(L"bool")) {
            type = ESVT_BOOL, fallback = L"false", word = L"bool";
        } else if (Is(L"float3")) {
            type = ESVT_FLOAT3, fallback = L"0.0", word = L"float3";
        } else if (Is(L"str")) {
            type = ESVT_STR, fallback = L"NONE", word = L"str";
        }
        C->Code = 0;
        C->OperandCount = 5;
        C->OperandType[0] = type;
        Read();
        wChar name[TOKEN_SIZE];
        // The next Read overwrites Token, and the name is needed again to register the variable.
        copywchar(Token, name);
        SetText(name);
        Read();
        const bool assign = Is(L"=");
        // Returns before the variable is registered, so a statement with neither "=" nor ";" after
        // the name adds nothing to the stacks.
        if (!assign && !Is(L";")) {
            LogMessage(L"Error! ScriptError <%s> Missing ; in line %d!", S->ScriptPath, Line);
            return;
        }
        switch (type) {
        case ESVT_INT: C->OperandIndex[0] = S->IntStack.Set_variable_name(name, 0); break;
        case ESVT_FLOAT: C->OperandIndex[0] = S->FloatStack.Set_variable_name(name, 0.0f); break;
        case ESVT_BOOL: C->OperandIndex[0] = S->BoolStack.Set_variable_name(name, 0); break;
        case ESVT_FLOAT3: C->OperandIndex[0] = S->Float3Stack.Set_variable_name(name, qeFloat3(0.0f, 0.0f, 0.0f)); break;
        default: C->OperandIndex[0] = S->StringStack.Set_variable_name(name, assign ? L"NONE" : L"NA"); break;
        }
        // Keeps a value as its own text in the string stack, with the text as its name too. A text
        // already there is reused, so two variables that start at "5" share one entry. It sets the
        // operand's index and leaves its type alone.
        auto constant = [&](int slot, const wChar* text) {
            C->OperandIndex[slot] = S->StringStack.FindUsed(text) >= 0 ? S->StringStack.FindUsed(text)
                                                                      : S->StringStack.Set_variable_name(text, text);
        };
        if (!assign) {
            if (type == ESVT_FLOAT3) {
                constant(1, fallback);
                constant(2, fallback);
                constant(3, fallback);
                C->ValueCount = 4;
            } else {
                constant(1, fallback);
            }
            return;
        }
        if (type == ESVT_FLOAT3) {
            C->ValueCount = 1;
            while (Read() && !Is(L";")) {
                // "float3 v = 1 2 3 ;" fills slots 1 to 3 and ends with a count of 4. A fourth
                // value arrives with the count at 4 and is logged; the count then moves on, so
                // further values are not logged again.
                if (C->ValueCount == 4) {
                    LogMessage(L"Error! ScriptError float3 <%s> Missing ;  (after = X) in line %d!", S->ScriptPath, Line);
                }
                if (C->ValueCount < SCRIPT_OPERANDS) {
                    constant(C->ValueCount, Token);
                }
                C->ValueCount++;
            }
            return;
        }
        Read();
        constant(1, Token);
        Read();
        if (!Is(L";")) {
            wChar message[128];
            // This message is formatted twice. "%s" takes the type's name now, while "%%s" and
            // "%%d" become "%s" and "%d", which LogMessage fills with the path and the line.
            FormatString(message, L"Error! ScriptError %s <%%s> Missing ;  (after = X) in line %%d!", word);
            LogMessage(message, S->ScriptPath, Line);
        }
    }

    // Reads "name = value ;". The type found for the name decides the form: a float3 takes three
    // literal numbers, other types take one operand into slot 1.
    void Assignment()
    {
        wChar name[TOKEN_SIZE];
        copywchar(Token, name);
        S->GetScriptVariable(C, Line, name, 0, true);
        const uint8_t type = C->OperandType[0];
        if (type == ESVT_FLOAT3) {
            SetText(name);
            Read();
            if (!Is(L"=")) {
                LogMessage(L"Error! F3 (2) ScriptError:<%s> varijable set Missing = in line %d!", S->ScriptPath, Line);
                return;
            }
            C->Code = 1;
            // Converted while parsing, so the three parts must be written as numbers. wcstof gives
            // 0 for a word that does not start with one: "1 2.5 x" becomes 1, 2.5 and 0.
            for (float& v : C->Literal) {
                Read();
                v = wcstof(Token, nullptr);
            }
            const int32_t index = S->Float3Stack.Set_variable_name(name, qeFloat3(C->Literal[0], C->Literal[1], C->Literal[2]));
            C->OperandType[1] = ESVT_FLOAT3;
            C->OperandIndex[1] = index;
            Read();
            if (!Is(L";")) {
                LogMessage(L"Error! ScriptError (F3) :<%s> varijable set Missing ; in line %d!", S->ScriptPath, Line);
            }
            return;
        }
        // No variable has this name. The record gets no code, and the words after the name are
        // left for Run to read as further statements.
        if (C->OperandIndex[0] < 0) {
            return;
        }
        SetText(name);
        C->Code = 1;
        Read();
        const bool text = type == ESVT_STR;
        if (!Is(L"=")) {
            if (text) {
                LogMessage(L"Error! (2) ScriptError:<%s> varijable set str Missing = in line %d <%s>!", S->ScriptPath, Line, Token);
            } else {
                LogMessage(L"Error! (2) ScriptError:<%s> varijable set Missing = in line %d!", S->ScriptPath, Line);
            }
            return;
        }
        Read();
        // A leading "$" is reported, and the token is then bound like any other.
        if (Token[0] == L'$') {
            LogMessage(text ? L"Error! ScriptError:<%s> varijable set str set global in line %d!"
                            : L"Error! ScriptError:<%s> varijable set var set global in line %d!",
                       S->ScriptPath, Line);
        }
        if (text) {
            BindString(1);
        } else {
            Bind(1);
        }
        Read();
        if (!Is(L";")) {
            LogMessage(text ? L"Error! ScriptError:<%s> varijable set str Missing ; in line %d!"
                            : L"Error! ScriptError:<%s> varijable set Missing ; in line %d!",
                       S->ScriptPath, Line);
        }
    }

    // Reads "left operator right" for both "if" and "&&". No ";" belongs to a condition, so the
    // token after the right side starts the next statement.
    void Condition(bool opens)
    {
        C->OperandCount = 2;
        C->Clause = opens ? SCRIPT_CLAUSE_IF : SCRIPT_CLAUSE_AND;
        if (opens) {
            // The depth before the increment is the level's index. An "if" at record 4 stores 4 in
            // entry 0, and one nested in it at record 6 stores 6 in entry 1. The lower bound keeps
            // the index valid after more "endif" than "if".
            if (IfCounter >= 0 && IfCounter < OPEN_IF_LINES) {
                OpenIfLines[IfCounter] = Line;
            }
            // Raised even when the array is full, so that each "endif" still has its count to take
            // back.
            IfCounter++;
        }
        Read();
        // The operator decides whether the left side is a text or a variable, so the left token
        // must be held until the operator has been read.
        wChar left[TOKEN_SIZE];
        copywchar(Token, left);
        Read();
        wChar op[TOKEN_SIZE];
        copywchar(Token, op);
        if (wcscmp(op, L"$==") == 0) {
            S->GetScriptStringVariable(C, Line, left, 0);
        } else {
            S->GetScriptVariable(C, Line, left, 0, false);
        }
        // "=" and "$==" share code 4 with "==". The operands were bound differently for "$==", and
        // "=" works as "==" but is logged below.
        static const KeywordCode Operators[] = { { L">", 2 }, { L"<", 3 }, { L"==", 4 }, { L">=", 5 },
                                                 { L"<=", 6 }, { L"!=", 7 }, { L"=", 4 }, { L"$==", 4 } };
        const uint16_t code = Lookup(Operators, op);
        // The block was counted already, so its "endif" still matches. The right side is not read
        // here and is left for Run.
        if (code == UNKNOWN_FUNCTION) {
            LogMessage(L"Error! ScriptError: if wrong operator <%s> in line %d! <%s>", op, Line, S->ScriptPath);
            return;
        }
        C->Code = code;
        Read();
        if (wcscmp(op, L"$==") == 0) {
            BindString(1);
        } else {
            Bind(1);
        }
        if (wcscmp(op, L"=") == 0) {
            LogMessage(L"Error! ScriptError: if a = b in line %d! <%s>", Line, S->ScriptPath);
        }
    }

    // Reads "for i = A < B step S". The variable, start, limit and step go into slots 0 to 3, and
    // the comparison is kept as text. No ";" is read after the step.
    void For()
    {
        C->Code = 10;
        C->OperandCount = 4;
        Read();
        Bind(0);
        Read();
        if (!Is(L"=")) {
            LogMessage(L"Error! ScriptError: for Missing = in line %d!", Line);
            return;
        }
        Read();
        Bind(1);
        Read();
        SetText(Token);
        // "==" is not among the accepted comparisons. A wrong one is logged but stays in Text, and
        // the limit is read after it as usual.
        if (!(Is(L"!=") || Is(L">") || Is(L"<") || Is(L">=") || Is(L"<="))) {
            LogMessage(L"Error! ScriptError: for Wrong condition (%s) in line %d!", Token, Line);
        }
        Read();
        Bind(2);
        Read();
        if (Is(L"step")) {
            Read();
            Bind(3);
        } else {
            LogMessage(L"Error! ScriptError: for Missing step in line %d!", Line);
        }
    }

    // "math" R = A op B ;  and  R ++ ;  (the other math functions come with the Math class).
    void Math()
    {
        C->Code = 12;
        C->OperandCount = 4;
        Read();
        Bind(0);
        Read();
        // "R ++ ;" binds slot 0 alone. It shares function id 120 with the binary form, and Text,
        // "++" or an operator such as "+", tells them apart.
        if (Is(L"++") || Is(L"--")) {
            SetText(Token);
            C->FunctionId = 120;
        } else if (Is(L"=")) {
            Read();
            // The function table is searched before the token is bound, so a variable named like a
            // function, say "Abs", cannot be the left operand here.
            const uint16_t named = Lookup(MathFunctions, Token);
            if (named != UNKNOWN_FUNCTION) {
                // "math R = F A1 A2 ... ;": the inputs from slot 1 up to the ";".
                C->FunctionId = named;
                // "math R = Pow a b ;" has R in slot 0 and a and b in slots 1 and 2, a count of 3.
                // RunFrom has consumed the ";", so the check at the end must be skipped.
                C->ValueCount = 1 + RunFrom(1);
                return;
            }
            C->FunctionId = 120;
            Bind(1);
            Read();
            SetText(Token);
            if (!(Is(L"+") || Is(L"-") || Is(L"*") || Is(L"/") || Is(L"x") || Is(L"mod") || Is(L"div"))) {
                LogMessage(L"Error! ScriptError <%s> math operand (%s) in line %d!", S->ScriptPath, Token, Line);
            }
            Read();
            Bind(2);
        } else {
            LogMessage(L"Error! (1) ScriptError <%s> math Missing = in line %d!", S->ScriptPath, Line);
        }
        Read();
        if (!Is(L";")) {
            LogMessage(L"Error! ScriptError <%s> math Missing ; in line %d!", S->ScriptPath, Line);
        }
    }

    void PrintTriples()
    {
        // The name, the code and the debug flag all come from the keyword, so they must be taken
        // before the first Read below.
        const wChar* name = Is(L"PrintMessageVar") ? L"PrintMessageVar" : (Is(L"PrintVarDebug") ? L"PrintVarDebug" : L"PrintErrorMessageVar");
        C->Code = Is(L"PrintErrorMessageVar") ? 16 : 14;
        C->SubCode = Is(L"PrintVarDebug") ? 1 : 0;
        SetText(C->SubCode ? L"Debug_" : L"");
        wChar messageA[160], messageB[160];
        FormatString(messageA, L"Error! ScriptError: %s Missing var in line %%d! A <%%s>", name);
        FormatString(messageB, L"Error! ScriptError: %s Missing var in line %%d! B <%%s>", name);
        int n = 0;
        Read();
        while (!Is(L";") && !File->IsEndOfFile()) {
            // Each pass takes three tokens. The second one has n = 1 and uses slots 3, 4 and 5.
            // Tokens past the last slot are still read and counted, so that the statement is
            // followed to its end.
            const int base = 3 * n;
            if (base < SCRIPT_OPERANDS) {
                Bind(base);
            }
            Read();
            if (Is(L";")) {
                LogMessage(messageA, Line, S->ScriptPath);
            }
            if (base + 1 < SCRIPT_OPERANDS) {
                Bind(base + 1);
            }
            Read();
            if (base + 2 < SCRIPT_OPERANDS) {
                Bind(base + 2);
            }
            Read();
            n++;
        }
        C->ValueCount = 3 * n;
        if (n == 0) {
            LogMessage(messageB, Line, S->ScriptPath);
        }
    }

    // A token kept as written: a string constant typed ESVT_STR into the slot.
    void Constant(int slot, const wChar* text)
    {
        // A slot past the end is ignored, but Constants still counts it, so its result may exceed
        // the number of slots.
        if (slot >= SCRIPT_OPERANDS) {
            return;
        }
        // The text serves as both name and value, so equal constants share one entry in the string
        // stack.
        const int32_t found = S->StringStack.FindUsed(text);
        C->OperandType[slot] = ESVT_STR;
        C->OperandIndex[slot] = found >= 0 ? found : S->StringStack.Set_variable_name(text, text);
    }
    // Tokens up to ";" as constants from slot 0; their number.
    int Constants()
    {
        int slot = 0;
        while (Read() && !Is(L";")) {
            Constant(slot++, Token);
        }
        return slot;
    }
    // The global's name is kept as text and bound to no slot. EndOrLog reads it back from Text for
    // its message, so this must come before it.
    void NameIntoText()
    {
        Read();
        SetText(Token);
    }
    void EndOrLog(const wChar* message)
    {
        Read();
        if (!Is(L";")) {
            LogMessage(message, C->Text, Line);
        }
    }

    // "globalVar": declarations of the five types, the checks, the deletion, the copy into
    // a local and the assignment of an existing global. Values stay tokens for the run.
    void GlobalVar()
    {
        C->Code = 63;
        Read();
        if (Is(L"int")) {
            C->FunctionId = 150;
            C->OperandCount = 6;
            NameIntoText();
            Read();
            if (Is(L"=")) {
                Read();
                Constant(0, Token);
                EndOrLog(L"Error! ScriptError globalVar int <%s> Missing ; (after = X) in line %d!");
            } else if (Is(L";")) {
                // Without "=" a default text is stored, so slot 0 holds a value in both forms.
                Constant(0, L"0");
            } else {
                LogMessage(L"Error! ScriptError globalVar int <%s> Missing ; in line %d!", C->Text, Line);
            }
        } else if (Is(L"float") || Is(L"bool")) {
            const bool isFloat = Is(L"float");
            C->FunctionId = isFloat ? 151 : 152;
            C->OperandCount = 1;
            NameIntoText();
            Read();
            if (Is(L"=")) {
                // Takes every token up to ";" as a value, so ValueCount shows how many were
                // written. The int form above reads a single one.
                C->ValueCount = Constants();
            } else if (Is(L";")) {
                Constant(0, isFloat ? L"0.0000" : L"false");
            } else {
                LogMessage(isFloat ? L"Error! ScriptError globalVar float <%s> Missing ; in line %d!"
                                   : L"Error! ScriptError globalVar (bool) <%s> Missing ; in line %d!",
                           C->Text, Line);
            }
        } else if (Is(L"float3")) {
            C->FunctionId = 153;
            C->OperandCount = 1;
            NameIntoText();
            Read();
            if (Is(L"=")) {
                const int count = Constants();
                // Too few values are filled up: with two, slot 2 gets "0.0000". With more than
                // three the loop does not run, and the extra ones stay as read.
                if (count != 3) {
                    LogMessage(L"Error!! ScriptSystemParser globalVar ESFGV_InitFloat3 wrong variable Number: %d line: %d <%s>", count,
                               Line, S->ScriptPath);
                    for (int slot = count; slot < 3; slot++) {
                        Constant(slot, L"0.0000");
                    }
                }
            } else if (Is(L";")) {
                for (int slot = 0; slot < 3; slot++) {
                    Constant(slot, L"0.0000");
                }
            } else {
                LogMessage(L"Error! ScriptError globalVar (float3) <%s> Missing ; in line %d!", C->Text, Line);
            }
        } else if (Is(L"str")) {
            C->FunctionId = 154;
            C->OperandCount = 1;
            NameIntoText();
            C->OperandType[0] = ESVT_STR;
            Read();
            if (Is(L"=")) {
                Read();
                // Stored under the global's own name rather than as a shared constant, unlike the
                // values of the other types.
                C->OperandIndex[0] = S->StringStack.SetStringByName(C->Text, Token);
                Read();                            // the ";", not checked
            } else if (Is(L";")) {
                C->OperandIndex[0] = S->StringStack.SetStringByName(C->Text, L"NA");
            } else {
                // Kept without a value: the slot stays typeless (it reads as empty text), so
                // that no string operand is left without its entry.
                C->OperandType[0] = ESVT_NONE;
                LogMessage(L"Error! ScriptError globalVar <%s> Missing ; in line %d!", C->Text, Line);
            }
        } else if (Is(L"CheckExist") || Is(L"CopyToLocal")) {
            // Kept in a flag because the name and the operand overwrite Token before the closing
            // message is chosen.
            const bool check = Is(L"CheckExist");
            C->FunctionId = check ? 156 : 158;
            C->OperandCount = 1;
            NameIntoText();
            Read();
            Bind(0);
            EndOrLog(check ? L"Error! ScriptError globalVar CheckExist <%s> Missing ; in line %d!"
                           : L"Error! ScriptError CopyToLocal <%s> Missing ; in line %d!");
        } else if (Is(L"CheckExistEx")) {
            C->FunctionId = 159;
            C->OperandCount = 2;
            // The order differs from "CheckExist": a variable for slot 0 comes first, then the
            // global's name, then a second variable for slot 1.
            Read();
            Bind(0);
            NameIntoText();
            Read();
            Bind(1);
            EndOrLog(L"Error! ScriptError globalVar CheckExist <%s> Missing ; in line %d!");
        } else if (Is(L"DeleteGlobalVar")) {
            C->FunctionId = 157;
            C->OperandCount = 1;
            NameIntoText();
            EndOrLog(L"Error! ScriptError DeleteGlobalVar <%s> Missing ; in line %d!");
        } else {
            // Any other word is itself the global's name. The words tested above therefore cannot
            // serve as names in this assignment form.
            C->FunctionId = 155;
            C->OperandCount = 4;
            SetText(Token);
            Read();
            if (Is(L"=")) {
                C->ValueCount = Constants();
            } else {
                LogMessage(L"Error! ScriptError <%s> ESC_GlobalVar not = in line %d!", S->ScriptPath, Line);
            }
        }
    }

    // "array" Function Name operands ";": the operands from slot 0.
    void Array()
    {
        static const KeywordCode Functions[] = {
            { L"int", 10000 },          { L"float", 10001 },         { L"float3", 10002 },      { L"str", 10003 },
            { L"Get", 10004 },          { L"Add", 10005 },           { L"Insert", 10006 },      { L"Remove", 10007 },
            { L"RemoveAll", 10008 },    { L"RemoveLast", 10009 },    { L"RemoveFirst", 10010 }, { L"Exchange", 10011 },
            { L"Sort", 10012 },         { L"GetElementNum", 10013 }, { L"AddObjectSTR", 10014 }, { L"AddObjectINT", 10015 },
            { L"AddObjectFLOAT3", 10016 }, { L"RemoveVal", 10017 },  { L"IsInArray", 10018 },   { L"AddObjectFLOAT", 10019 },
        };
        C->Code = 64;
        Read();
        // An unknown name is logged and its code kept, and the rest of the statement is still
        // read, so the next one starts at the right word.
        C->FunctionId = Lookup(Functions, Token);
        if (C->FunctionId == UNKNOWN_FUNCTION) {
            LogMessage(L"Error! ScriptError: wrong ProcessScriptObjectArrayFunction <%s> in line %d in script <%s>!", Token, Line,
                       S->ScriptPath);
        }
        Read();
        SetText(Token);
        const int count = RunFrom(0);
        C->ValueCount = count;
        // The number of values is limited to one less than the slots, which also keeps it within
        // the uint8_t. Three values give 3.
        if (C->FunctionId == 10005) {
            C->OperandCount = (uint8_t)(count < SCRIPT_OPERANDS - 1 ? count : SCRIPT_OPERANDS - 1);   // Add: up to 15 values
        }
    }

    // "gameplayVariable" Object operands ";": the one object is "Halvery".
    void GameplayVariable()
    {
        C->Code = 98;
        Read();
        C->FunctionId = Is(L"Halvery") ? 11300 : UNKNOWN_FUNCTION;
        if (C->FunctionId == UNKNOWN_FUNCTION) {
            LogMessage(L"Error! ScriptError: wrong ProcessScriptObjectGameplayVariableFunction <%s> in line %d in script <%s>!", Token,
                       Line, S->ScriptPath);
        }
        // The tokens after the object are bound from slot 0 and counted even when no slot is left.
        // An unknown object does not stop this, so the statement is consumed to its ";".
        int count = 0;
        while (Read() && !Is(L";")) {
            if (count < SCRIPT_OPERANDS) {
                Bind(count);
            }
            count++;
        }
        C->ValueCount = count;
    }

    void Game()
    {
        C->Code = 46;
        Read();
        C->FunctionId = Lookup(GameFunctions, Token);
        if (C->FunctionId == UNKNOWN_FUNCTION) {
            LogMessage(L"Error! ScriptError: wrong ProcessScriptObjectGameFunction <%s> in line %d in script <%s>!", Token,
                       Line, S->ScriptPath);
        }
        int count = 0;
        // Reads one token ahead, because the branches and the loop below test Token first and read
        // the next one after binding it.
        Read();
        // For "AddTimer" up to three leading operands are texts. With "a b c d ;" a, b and c go
        // into slots 0 to 2 as texts, d into slot 3 as a variable, and the count is 4.
        if (C->FunctionId == 613) {
            for (int k = 0; k < 3 && !Is(L";"); k++) {
                BindString(count++);
                Read();
            }
        } else if (C->FunctionId == 248 || C->FunctionId == 249 || C->FunctionId == 622 || C->FunctionId == 623) {
            BindString(count++);
            Read();
        }
        // The test of Token[0] ends the loop at the end of the file, where Read leaves the token
        // empty and ";" would not come.
        while (!Is(L";") && Token[0]) {
            if (count < SCRIPT_OPERANDS) {
                Bind(count);
            }
            count++;
            Read();
        }
        C->ValueCount = count;
    }
};

}   // namespace

/*
================
CScriptSystem::LoadScriptFromFile

0 when the file was read (errors in it are logged and the script keeps what was read), 1
when it could not be opened.
================
*/
int32_t CScriptSystem::LoadScriptFromFile(const wChar* path)
{
    ResetForLoad();
    // Comes before parsing, since the parser adds names to these stacks while it reads the
    // declarations.
    BoolStack.Owner = IntStack.Owner = FloatStack.Owner = Float3Stack.Owner = this;
    StringStack.Owner = this;
    copywchar(path ? path : L"", ScriptPath);
    QE_FileIO file;
    // OpenFile returns 0 on success. The first opening is in binary mode, so that the head can be
    // examined byte by byte.
    if (!path || !path[0] || file.OpenFile(path, L"rb") != 0) {
        LogMessage(L"Error! LoadScriptFromFile <%s>", path ? path : L"");
        return 1;
    }
    uint8_t head[3] = {};
    // A file with fewer than three bytes fails the read and counts as text, so an empty file gives
    // an empty script and not an error.
    const bool compiled = file.ReadBytes(head, 3) && head[0] == 'b' && head[1] == 'i' && head[2] == 'n';
    if (compiled) {
        // The size from the start: a packaged file's end seek stops one byte short of its end.
        file.Seek(0, 0);
        const int64_t size = file.BytesLeft();
        // The head check has used up three bytes, so the seek above must come first: the reader
        // then gets the whole file, and the size includes the head.
        const bool read = size > 0 && ReadCompiledScript(this, &file, size);
        file.CloseFile();
        return read ? 0 : 1;
    }
    // Closed and opened again in text mode, which also takes the parser back to the first
    // character after the head check.
    file.CloseFile();
    if (file.OpenFile(path, L"r") != 0) {
        LogMessage(L"Error! LoadScriptFromFile <%s>", path);
        return 1;
    }
    // The parser borrows this script and the open file, so the file is closed after Run has
    // returned.
    Parser parser(this, &file);
    parser.Run();
    file.CloseFile();
    return 0;
}
