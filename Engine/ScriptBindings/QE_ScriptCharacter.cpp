// The "character" statement: cutscene characters made in a level from a row of the
// characters table, then found by key name to play clips, drive their animation system's
// variables and clock, hang on a scenery object, and move, turn, show and hide.

#include "QE_ScriptSystem.h"
#include "QE_ScriptClassTables.h"
#include "QE_AnimationConditions.h"
#include "QE_AnimationSystem.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_Math.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "Morvane_Character.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_World.h"

#include <cwchar>

namespace {

// Turns the text after a character statement into a numeric id and later carries that id out on
// one character. ProcessScriptObjectCharacterFunction stores the id in the command record, and
// UpdateScriptSystemEngine_Character reads it back together with the operand slots. Those slots
// name entries of the script's typed stacks, so results go back by writing to the stack entry a
// slot points at. A wrong operand is logged and the line number is returned unchanged, so a bad
// statement never moves the script to another line from here. The small helpers above the two
// functions give null or -1 for "not found", and the callers test for that.
enum ECharacterFunction : uint16_t {
    ESCCHAR_GetKeyName = 3290, ESCCHAR_GetPosition = 3291, ESCCHAR_GetEnabled = 3292, ESCCHAR_SetEnabled = 3293,
    ESCCHAR_PauseAnimation = 3294, ESCCHAR_Play = 3295, ESCCHAR_PlayAnimation = 3296, ESCCHAR_PlayBlendShape = 3297,
    ESCCHAR_Exist = 3298, ESCCHAR_SetAnimationSystemValue = 3299, ESCCHAR_SkipToAnimationEnd = 3300,
    ESCCHAR_GetAnimationSystemValue = 3301, ESCCHAR_ResetAnimation = 3302, ESCCHAR_SetCharacterTime = 3303,
    ESCCHAR_GetCharacterTime = 3304, ESCCHAR_AttachTo = 3305, ESCCHAR_DetachFrom = 3306, ESCCHAR_SetPosition = 3307,
    ESCCHAR_SetRotation = 3308, ESCCHAR_LoadAnimationSystem = 3309, ESCCHAR_ShowAssebly = 3310, ESCCHAR_GetVisible = 3311,
    ESCCHAR_SetVisible = 3312,
};
// Both are compared with the record's SubCode, not with FunctionId. 177 selects the creating
// branch, while 172 only decides which message is logged when no character was found.
const uint16_t ESO_GET_BY_KEY_NAME = 172, ESO_CREATE = 177;

struct CharacterFunction {
    const wChar* Name;
    uint16_t     Id;
};
// Names are compared whole and by case, so a script must write them exactly as spelled here. A new
// function needs an id in the enum, a row here and a case in the executor's switch.
const CharacterFunction CharacterFunctions[] = {
    { L"GetKeyName", ESCCHAR_GetKeyName }, { L"GetPosition", ESCCHAR_GetPosition }, { L"GetEnabled", ESCCHAR_GetEnabled },
    { L"SetEnabled", ESCCHAR_SetEnabled }, { L"PauseAnimation", ESCCHAR_PauseAnimation }, { L"Play", ESCCHAR_Play },
    { L"PlayAnimation", ESCCHAR_PlayAnimation }, { L"PlayBlendShape", ESCCHAR_PlayBlendShape }, { L"Exist", ESCCHAR_Exist },
    { L"SetAnimationSystemValue", ESCCHAR_SetAnimationSystemValue }, { L"SkipToAnimationEnd", ESCCHAR_SkipToAnimationEnd },
    { L"GetAnimationSystemValue", ESCCHAR_GetAnimationSystemValue }, { L"ResetAnimation", ESCCHAR_ResetAnimation },
    { L"SetCharacterTime", ESCCHAR_SetCharacterTime }, { L"GetCharacterTime", ESCCHAR_GetCharacterTime },
    { L"AttachTo", ESCCHAR_AttachTo }, { L"DetachFrom", ESCCHAR_DetachFrom }, { L"SetPosition", ESCCHAR_SetPosition },
    { L"SetRotation", ESCCHAR_SetRotation }, { L"LoadAnimationSystem", ESCCHAR_LoadAnimationSystem },
    { L"ShowAssebly", ESCCHAR_ShowAssebly }, { L"GetVisible", ESCCHAR_GetVisible }, { L"SetVisible", ESCCHAR_SetVisible },
};

// Null while there is no engine or no world, so each use below tests the result first.
CMorvane_World* World() { return QEngine ? static_cast<CMorvane_World*>(QEngine->World) : nullptr; }

// The four type names of the animation-system functions; -1 for another text.
int AnimationValueType(const wChar* name)
{
    // Names and Types are read with the same index, so their order must stay in step: "typeInt"
    // matches at index 2 and gives Types[2], ESVT_INT. The loop bound 4 has to grow with them.
    static const wChar* const Names[] = { L"typeBool", L"typeFloat", L"typeInt", L"typeWChar" };
    static const int Types[] = { ESVT_BOOL, ESVT_FLOAT, ESVT_INT, ESVT_STR };
    for (int i = 0; i < 4; i++) {
        if (name && wcscmp(name, Names[i]) == 0) {
            return Types[i];
        }
    }
    // Callers must test for this before going on, since the setter uses the type as an array index
    // in its error message.
    return -1;
}

// One linear search serves the bool, float, int and text lists, whose entries are pointers with a
// Name. The result points at the list's own entry, not at a copy, and the first match wins. The
// name must not be null, which the caller checks beforehand.
template <typename T>
T* FindVariable(CContainer<T>& list, const wChar* name)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (wcscmp(list[i]->Name, name) == 0) {
            return list[i];
        }
    }
    return nullptr;
}

// Null when the character has no mesh instance or that instance has no animation system. The time
// functions and the value getter then leave everything as it was and log nothing.
AnimationSystem* CharacterAnimation(const CMVCharacter* character)
{
    MeshInstance* instance = character->GetCharacterMeshInstance();
    return instance ? instance->Animation : nullptr;
}

}   // namespace

void ProcessScriptObjectCharacterFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name)
{
    // Set before the search so that an unknown name leaves an id no row uses; if the statement is
    // run on an existing character, it ends in the switch's default branch.
    command->FunctionId = 0xFFFF;
    for (const CharacterFunction& f : CharacterFunctions) {
        // A null name matches no row and falls through to the message, where it is printed as
        // empty text.
        if (name && wcscmp(f.Name, name) == 0) {
            command->FunctionId = f.Id;
            return;
        }
    }
    LogMessage(L"Error! ScriptError: wrong ProcessScriptObjectCharacterFunction <%s> in line %d in script <%s>!", name ? name : L"",
               (int32_t)script->Commands.ElementNum() - 1, script->ScriptPath);
}

/*
================
CScriptSystem::UpdateScriptSystemEngine_Character

"Create" makes a character in a level from slots 0 to 3; every other form finds the first
character of the key name in slot 0 and runs the function on operands from slot 1.
================
*/
int32_t CScriptSystem::UpdateScriptSystemEngine_Character(ScriptCommand* c, int32_t line)
{
    CMorvane_World* world = World();
    const int id = (int)c->FunctionId;
    // This form is recognised by SubCode alone; FunctionId plays no part in it.
    if (c->SubCode == ESO_CREATE) {
        qeFloat3 position(0.0f, 0.0f, 0.0f);
        // Slot 3 is read first because "NearLevel" below chooses the level by this position. A
        // failed read is only reported, and creation goes on.
        if (!ReadFloat3(c, 3, &position)) {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Character ESO_Create var3 wrong type or not init (%d) (%s)", line, ScriptPath);
        }
        // A missing key is reported but does not stop the creation: the character then gets an
        // empty key name.
        const wChar* key = ReadString(c, 0);
        if (!key) {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Character ESO_Create var0 wrong type or not init (%d) (%s)", line, ScriptPath);
        }
        const wChar* levelName = ReadString(c, 1);
        if (!levelName) {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Character ESO_Create var1 wrong type or not init (%d) (%s)", line, ScriptPath);
            return line;
        }
        CMorvane_Level* level = nullptr;
        // The two special words are tested before the key-name search, so a level whose own key
        // name were "GlobalLevel" or "NearLevel" could not be picked by it here.
        if (wcscmp(levelName, L"GlobalLevel") == 0) {
            level = world ? world->GetActiveLevel() : nullptr;
            if (!level) {
                LogMessage(L"Error! UpdateScriptSystemEngine_Character GlobalLevel not exist (%d) (%s)", line, ScriptPath);
                return line;
            }
        } else if (wcscmp(levelName, L"NearLevel") == 0) {
            level = world ? world->GetNearestLevel(position) : nullptr;
            if (!level) {
                LogMessage(L"Error! UpdateScriptSystemEngine_Character NearLevel not exist (%d) (%s)", line, ScriptPath);
                return line;
            }
        } else {
            level = world ? world->GetLevelByKeyName(levelName) : nullptr;
            if (!level) {
                LogMessage(L"Error! UpdateScriptSystemEngine_Character level <%s> not exist (%d) (%s)", levelName, line, ScriptPath);
                return line;
            }
        }
        const wChar* baseName = ReadString(c, 2);
        if (!baseName) {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Character ESO_Create var2 wrong type or not init (%d) (%s)", line, ScriptPath);
            return line;
        }
        // The level and the table name have both been checked by now, so a statement refused for
        // either one leaves no half-made character behind. No check is made for a character that
        // already has this key name.
        CMVCharacter* character = new CMVCharacter;
        level->AddCharacter(character);
        character->SetKeyName(key ? key : L"");
        character->ModelRow = GetFieldId(CHARACTER_TABLE, baseName);
        character->SetPosition(position);
        // A name without a table row is logged only after the character has joined the level. It
        // stays there with ModelRow -1 and without a model path from the table.
        if (character->ModelRow == -1) {
            LogMessage(L"Error! LoadCharacter: Model = -1!, character with name (%s) is not in base", baseName);
        } else if (const wChar* model = QueryFieldString(CHARACTER_TABLE, character->ModelRow, 3)) {
            copywchar(model, CHARACTER_MODEL_PATH, character->ModelPath);
        }
        return line;
    }

    const wChar* key = ReadString(c, 0);       // null (no character) unless slot 0 is a string
    CMVCharacter* character = nullptr;
    // The tests for world and key sit in the loop condition, so a null in either gives no pass at
    // all and character stays null. When two characters share a key name, the one earlier in the
    // list is taken.
    for (uint32_t i = 0; world && key && i < world->CharacterList.ElementNum(); i++) {
        if (wcscmp(world->CharacterList[i]->GetKeyName(), key) == 0) {
            character = world->CharacterList[i];
            break;
        }
    }
    // This only logs. The calling case must still break or choose a default itself.
    auto wrong = [&](const wChar* what) {
        LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Character %s is wrong type (%d) Func:%d (%s)", what, line, id, ScriptPath);
    };
    // A flag into an int (0 or 1) or a bool; false for another type.
    auto flagOut = [&](int slot, bool value) {
        if (c->OperandType[slot] == ESVT_INT) {
            IntStack.Set_variable(c->OperandIndex[slot], value ? 1 : 0);
        } else if (c->OperandType[slot] == ESVT_BOOL) {
            BoolStack.Set_variable(c->OperandIndex[slot], value ? 1 : 0);
        } else {
            return false;
        }
        return true;
    };
    // The counterpart of flagOut: a nonzero int counts as true, so 5 gives true and 0 gives false.
    // For another operand type the target is left untouched, and the caller must not use it.
    auto flagIn = [&](int slot, bool* value) {
        if (c->OperandType[slot] == ESVT_INT) {
            *value = IntStack.Get_variable(c->OperandIndex[slot]) != 0;
        } else if (c->OperandType[slot] == ESVT_BOOL) {
            *value = BoolStack.Get_variable(c->OperandIndex[slot]) != 0;
        } else {
            return false;
        }
        return true;
    };
    if (!character) {
        // For Exist a missing character is a valid answer and not an error: false is written to
        // slot 1. The matching true is written in the switch, which is reached only when the
        // character was found.
        if (c->FunctionId == ESCCHAR_Exist) {
            if (!flagOut(1, false)) {
                LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Character ESCCHAR_Exist B var1 is wrong type (%d) (%s)", line, ScriptPath);
            }
        } else if (c->SubCode == ESO_GET_BY_KEY_NAME) {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Character Character point to NULL! (%s)(%d)(%s)", key ? key : L"", line,
                       ScriptPath);
        } else {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Character Level point to NULL! (Obj:%d) (%d) (%s)", (int)c->SubCode, line,
                       ScriptPath);
        }
        // Leaving here is what lets the cases below use character without a null test.
        return line;
    }

    // Shared by several cases and declared ahead of the switch, because C++ does not allow a jump
    // to a case label past an initialised variable in the same scope. Cases with their own such
    // variables use braces for the same reason.
    bool on = false;
    qeFloat3 v;
    switch (c->FunctionId) {
    case ESCCHAR_GetKeyName:
        if (c->OperandType[1] == ESVT_STR) StringStack.Set_variable(c->OperandIndex[1], character->GetKeyName());
        else wrong(L"ESCCHAR_GetKeyName var1");
        break;
    case ESCCHAR_GetPosition:
        if (c->OperandType[1] == ESVT_FLOAT3) Float3Stack.Set_variable(c->OperandIndex[1], character->Position);
        else wrong(L"ESCCHAR_GetPosition var1");
        break;
    // Enabled and visible are two separate states: this one reads the field Visible, while
    // GetVisible reads Shown. Swapping the fields would still compile but give scripts the wrong
    // answer.
    case ESCCHAR_GetEnabled:
        if (!flagOut(1, character->Visible != 0)) wrong(L"ESCCHAR_GetEnabled var1");
        break;
    case ESCCHAR_GetVisible:
        if (!flagOut(1, character->Shown != 0)) wrong(L"ESCCHAR_GetVisible var1");
        break;
    case ESCCHAR_Exist:
        if (!flagOut(1, true)) wrong(L"ESCCHAR_Exist A var1");
        break;
    case ESCCHAR_SetEnabled:
        if (flagIn(1, &on)) character->SetEnabled(on, false);
        else wrong(L"ESCCHAR_SetEnabled var1");
        break;
    case ESCCHAR_SetVisible:
        if (flagIn(1, &on)) character->SetVisible(on);
        else wrong(L"ESCCHAR_SetVisible var1");
        break;
    case ESCCHAR_PauseAnimation: character->SetPause(true); break;
    // Play only lifts the pause and takes no clip name; choosing a clip is the work of
    // PlayAnimation.
    case ESCCHAR_Play: character->SetPause(false); break;
    case ESCCHAR_ResetAnimation: character->SetReset(); break;
    case ESCCHAR_PlayAnimation: {
        float offset = 0.0f;
        // ValueCount includes slot 0, the key name. With key and clip it is 2 and the offset stays
        // 0; with an offset in slot 2 it is 3. An offset of the wrong type is logged and the clip
        // still plays from 0.
        if (c->ValueCount >= 3) {
            if (c->OperandType[2] == ESVT_FLOAT) offset = FloatStack.Get_variable(c->OperandIndex[2]);
            else wrong(L"ESCCHAR_PlayAnimation A var2");
        }
        const wChar* clip = ReadString(c, 1);
        if (!clip) {
            wrong(L"ESCCHAR_PlayAnimation var1");
            break;
        }
        character->PlayAnimation(clip, offset);
        break;
    }
    // Slot 1 names the variable, slot 2 holds the value and slot 3 says the type as text, such as
    // "typeFloat".
    case ESCCHAR_SetAnimationSystemValue: {
        const wChar* name = ReadString(c, 1);
        const wChar* typeName = ReadString(c, 3);
        if (!name) {
            wrong(L"ESCCHAR_SETANIMVAL var1");
            break;
        }
        if (!typeName) {
            wrong(L"ESCCHAR_SETANIMVAL var3");
            break;
        }
        const int type = AnimationValueType(typeName);
        if (type < 0) {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Character ESCCHAR_SETANIMVAL var2 has unexpected value, expected values are:bool,float,int,wChar  (%d) Func:%d (%s)",
                       line, id, ScriptPath);
            break;
        }
        // The declared type must be the operand's real type, as nothing is converted: an int in
        // slot 2 with "typeFloat" in slot 3 is refused. The check also guarantees that the switch
        // below reads from the right stack.
        if (c->OperandType[2] != type) {
            // Indexed directly by the ESVT value, so the order of these words must follow the
            // numbering of those constants.
            static const wChar* const TypeWords[] = { L"ESVT_INT", L"ESVT_FLOAT", L"ESVT_FLOAT3", L"ESVT_STR", L"ESVT_BOOL" };
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Character ESCCHAR_SETANIMVAL var2 is not of %s type (%d) Func:%d (%s)",
                       TypeWords[type], line, id, ScriptPath);
            break;
        }
        // The value is handed to the character's cache calls and not written into the animation
        // system here, while the getter reads the system's Runtime directly. Do not assume from
        // this code that a get straight after a set sees the new value.
        switch (type) {
        case ESVT_BOOL: character->CacheAnimationSystemCommand(name, BoolStack.Get_variable(c->OperandIndex[2]) != 0); break;
        case ESVT_FLOAT: character->CacheAnimationSystemCommandFloat(name, FloatStack.Get_variable(c->OperandIndex[2])); break;
        case ESVT_INT: character->CacheAnimationSystemCommandInt(name, IntStack.Get_variable(c->OperandIndex[2])); break;
        // Only ESVT_STR can arrive here, because AnimationValueType returns just four types and
        // the other three have cases.
        default: character->CacheAnimationSystemCommandWChar(name, ReadString(c, 2)); break;
        }
        break;
    }
    case ESCCHAR_GetAnimationSystemValue: {
        const wChar* name = ReadString(c, 1);
        const wChar* typeName = ReadString(c, 3);
        if (!name) {
            wrong(L"ESCCHAR_GETANIMVAL var1");
            break;
        }
        if (!typeName) {
            wrong(L"ESCCHAR_GETANIMVAL var3");
            break;
        }
        AnimationSystem* system = CharacterAnimation(character);
        if (!system) {
            break;
        }
        const int type = AnimationValueType(typeName);
        if (type < 0) {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Character ESCCHAR_GETANIMVAL var2 has unexpected value, expected values are:bool,float,int,wChar  (%d) Func:%d (%s)",
                       line, id, ScriptPath);
            break;
        }
        // Unlike the setter, the getter passes over a type mismatch without a message, and the
        // script's variable keeps its old value.
        if (c->OperandType[2] != type) {
            break;
        }
        // A reference, so the look-ups below see the live values of the running system.
        AnimationSystemGlobalConstants& values = system->Runtime;
        switch (type) {
        case ESVT_BOOL:
            // A name missing from the list of its type writes nothing, so the script's variable
            // keeps what it held. The same name in another type's list is not considered.
            if (GlobalVariableBool* b = FindVariable(values.Bools, name)) BoolStack.Set_variable(c->OperandIndex[2], b->Value);
            break;
        case ESVT_FLOAT:
            if (GlobalVariableFloat* x = FindVariable(values.Floats, name)) FloatStack.Set_variable(c->OperandIndex[2], x->Value);
            break;
        case ESVT_INT:
            if (GlobalVariableInt* n = FindVariable(values.Ints, name)) IntStack.Set_variable(c->OperandIndex[2], n->Value);
            break;
        default:
            if (GlobalVariableText* t = FindVariable(values.Texts, name)) StringStack.Set_variable(c->OperandIndex[2], t->Value);
            break;
        }
        break;
    }
    case ESCCHAR_SetCharacterTime:
        if (c->OperandType[1] != ESVT_FLOAT) {
            wrong(L"ESCCHAR_SETCHARACTERTIME A var1");
        } else if (AnimationSystem* system = CharacterAnimation(character)) {
            // The clock is replaced, not advanced, and the value is taken as given, without a
            // range check.
            system->Runtime.Clock = FloatStack.Get_variable(c->OperandIndex[1]);
        }
        break;
    case ESCCHAR_GetCharacterTime:
        if (c->OperandType[1] != ESVT_FLOAT) {
            wrong(L"ESCCHAR_GETCHARACTERTIME A var1");
        } else if (AnimationSystem* system = CharacterAnimation(character)) {
            FloatStack.Set_variable(c->OperandIndex[1], system->Runtime.Clock);
        }
        break;
    case ESCCHAR_AttachTo: {
        const wChar* sceneryKey = ReadString(c, 1);
        if (!sceneryKey) {
            wrong(L"ESCCHAR_ATTACHTO A var1");
            break;
        }
        CMVScenery* scenery = nullptr;
        // The inner break leaves only one level's scenery list; the !scenery test here then ends
        // the outer loop. The first match in level order therefore wins.
        for (uint32_t l = 0; world && !scenery && l < world->Levels.ElementNum(); l++) {
            CMorvane_Level* level = world->Levels[l];
            // Scenery in a level that is not enabled is skipped, so attaching to it ends in the
            // message below even though the object exists.
            for (uint32_t s = 0; level && level->Enabled && s < level->Scenery.ElementNum(); s++) {
                if (wcscmp(level->Scenery[s]->GetKeyName(), sceneryKey) == 0) {
                    scenery = level->Scenery[s];
                    break;
                }
            }
        }
        if (!scenery) {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Character ESCCHAR_ATTACHTO scenery or ship could not be found in any level (%d) Func:%d (%s)",
                       line, id, ScriptPath);
            break;
        }
        // Scale, angles and offset for slots 2, 3 and 4, in that order. These defaults together
        // give the identity matrix, so a statement with only the scenery key attaches without an
        // added offset.
        qeFloat3 parts[3] = { qeFloat3(1.0f, 1.0f, 1.0f), qeFloat3(0.0f, 0.0f, 0.0f), qeFloat3(0.0f, 0.0f, 0.0f) };
        // Only slots the statement really has are read: a ValueCount of 4 reads slots 2 and 3 into
        // parts[0] and parts[1], and the offset in parts[2] stays zero.
        for (int slot = 2; slot <= 4 && slot < c->ValueCount; slot++) {
            if (!ReadFloat3(c, slot, &parts[slot - 2])) {
                LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Character ESCCHAR_ATTACHTO A var%d is wrong type (%d) Func:%d (%s)", slot,
                           line, id, ScriptPath);
                // The default is put back whatever the failed read left in the entry, so one wrong
                // operand does not spoil the other two.
                parts[slot - 2] = slot == 2 ? qeFloat3(1.0f, 1.0f, 1.0f) : qeFloat3(0.0f, 0.0f, 0.0f);
            }
        }
        // Scale, then the turn (roll-pitch-yaw from the angles), then the offset.
        qeMatrix scale, turn, move, scaledTurn, offset;
        MatrixScaling(scale, parts[0].x, parts[0].y, parts[0].z);
        MatrixRotationRollPitchYaw(turn, parts[1].x, parts[1].y, parts[1].z);
        MatrixTranslationFromVector(move, parts[2]);
        MatrixMultiply(scaledTurn, scale, turn);
        // The order matters because the offset must not be scaled or turned. With scale 2, no turn
        // and offset 5 along z, a point at z 1 goes to 2 and then 7; moving first would give 12.
        MatrixMultiply(offset, scaledTurn, move);
        // Must come before AttachTo, which takes no arguments and so relies on the target and
        // offset stored here.
        character->SetAttachTarget(scenery, -1, offset);
        character->AttachTo();
        break;
    }
    case ESCCHAR_DetachFrom: character->Detach(); break;
    case ESCCHAR_SetPosition:
        if (ReadFloat3(c, 1, &v)) character->SetPosition(v);
        else wrong(L"ESCCHAR_SETPOSITION A var1");
        break;
    case ESCCHAR_SetRotation:
        if (ReadFloat3(c, 1, &v)) character->SetRotation(v);
        else wrong(L"ESCCHAR_SETROTATION A var1");
        break;
    case ESCCHAR_LoadAnimationSystem:
        if (const wChar* path = ReadString(c, 1)) character->LoadCharacterAnimationSystem(path);
        else wrong(L"ESCCHAR_LOADANIMATIONSYSTEM var1");
        break;
    case ESCCHAR_ShowAssebly: {
        const wChar* child = ReadString(c, 2);
        if (!child) {
            wrong(L"ESCCHAR_ShowAssebly var2");
            break;
        }
        // Slot 1 is taken only as an int here, not as a bool as in SetVisible. Another type is
        // logged, and the call below still runs with false.
        bool show = false;
        if (c->OperandType[1] == ESVT_INT) {
            show = IntStack.Get_variable(c->OperandIndex[1]) != 0;
        } else {
            wrong(L"ESCCHAR_ShowAssebly A var1");
        }
        character->ShowAssebly(child, show);
        break;
    }
    // An id without a case ends here, including the 0xFFFF left by an unknown function name.
    default:
        LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Character function unrecognized (%s) %d (Line:%d)", ScriptPath, id, line);
        break;
    }
    return line;
}
