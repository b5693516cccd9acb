#pragma once
// The typed variables of an animation system and the conditions its transitions test.
// Variables (bool, float, int, text) are held by key name in four stacks; a condition
// compares two operands, each a constant it owns or a reference to a variable, and may
// carry an event that writes a variable when the condition fires. Bool variables named
// in a firing condition are one-shot triggers: ConsumeTrigger resets them.

#include "QE_Types.h"
#include "QE_Container.h"

#include <cstdint>
#include <typeinfo>

const int GLOBAL_VARIABLE_NAME = 40;           // UTF-16 units of a key name
const int GLOBAL_VARIABLE_TEXT = 20;           // UTF-16 units of a text value
const int CONDITION_TEXT       = 40;           // UTF-16 units of an operand's text

// Comparison operators of a condition.
enum ConditionOperator : uint32_t {
    COP_Equal          = 0,
    COP_NotEqual       = 1,
    COP_Greater        = 2,
    COP_GreaterOrEqual = 3,
    COP_Less           = 4,
    COP_LessOrEqual    = 5,
    COP_NotSet         = 6,
};

// Event kinds of a condition.
enum ConditionEventType : int32_t {
    CET_SetInt    = 0,
    CET_SetBool   = 1,
    CET_RandomInt = 2,
};

struct GlobalVariableBool  { wChar Name[GLOBAL_VARIABLE_NAME]; uint8_t Value; };
struct GlobalVariableFloat { wChar Name[GLOBAL_VARIABLE_NAME]; float Value; };
struct GlobalVariableInt   { wChar Name[GLOBAL_VARIABLE_NAME]; int32_t Value; };
struct GlobalVariableText  { wChar Name[GLOBAL_VARIABLE_NAME]; wChar Value[GLOBAL_VARIABLE_TEXT]; };

class AnimationSystemGlobalConstants {
public:
    AnimationSystemGlobalConstants();

    float   Clock;                             // seconds
    int32_t PlayState;                         // 0 playing, 1 paused, 2 reset
    CContainer<GlobalVariableBool>  Bools;     // each in insertion order; capacity 150, step 150
    CContainer<GlobalVariableFloat> Floats;
    CContainer<GlobalVariableInt>   Ints;
    CContainer<GlobalVariableText>  Texts;

    // Declarations (the animation-system file adds its variables with these); names are
    // cut to 39 characters and texts to 19.
    uint8_t* AddBool(const wChar* name, uint8_t value);
    float*   AddFloat(const wChar* name, float value);
    int32_t* AddInt(const wChar* name, int32_t value);
    wChar*   AddText(const wChar* name, const wChar* value);

    // The value's address: bool, float, int and text stacks searched in that order.
    void* GetGlobalVariable(const wChar* name);
    void  ClearVariables();
};

class ConditionData {
public:
    ConditionData();
    ~ConditionData();
    ConditionData(const ConditionData&) = delete;
    ConditionData& operator=(const ConditionData&) = delete;

    int32_t* IntValue;
    float*   FloatValue;
    wChar*   TextValue;                        // CONDITION_TEXT units when owned
    uint8_t* BoolValue;
    wChar    KeyName[GLOBAL_VARIABLE_NAME];    // empty: the value is an owned constant

    // Binds to the variable of that name and type (int32_t, float, uint8_t/bool, wChar);
    // for std::nullptr_t the name is instead kept as an owned text constant.
    void SetConditionValue(AnimationSystemGlobalConstants* system, const wChar* keyName, const std::type_info& type);
    void SetInt(int32_t value);
    void SetFloat(float value);
    void SetBool(uint8_t value);
    void SetText(const wChar* value);          // at most 39 characters
    void Clear();                              // drops the value and empties the key name

    bool IsOwned() const { return KeyName[0] == 0; }

private:
    void DropValue();
};

class Condition {
public:
    Condition();
    ~Condition();
    Condition(const Condition&) = delete;
    Condition& operator=(const Condition&) = delete;

    ConditionData Left;
    ConditionData Right;
    uint32_t      Operator;                    // ConditionOperator; COP_NotSet until set
    int32_t       EventType;                   // ConditionEventType
    void*         EventTarget;                 // a variable's value, or null without an event
    int32_t*      EventInt;                    // owned event value (types 0 and 2)
    uint8_t*      EventBool;                   // owned event value (type 1)
    int32_t       RandomHigh;                  // upper bound of type 2

    // The truth of the condition. Operands without a common kind of value compare false.
    bool Compare(bool* error = nullptr) const;
    void ExecuteOnConditionEvent();
    void CreateOnConditionEvent(AnimationSystemGlobalConstants* system, const wChar* keyName, bool value);
    void CreateOnConditionEvent(AnimationSystemGlobalConstants* system, const wChar* keyName, int32_t value);
    void CreateOnConditionEvent(AnimationSystemGlobalConstants* system, const wChar* keyName, int32_t low, int32_t high);

private:
    void DropEventValue();
    void CreateIntEvent(AnimationSystemGlobalConstants* system, const wChar* keyName, int32_t value, int32_t type,
                        int32_t high);
};

// The same six comparisons on two operands (the meaning of Condition::Compare).
bool CompareConditionData(const ConditionData& left, const ConditionData& right, uint32_t op, bool* handled);

// A bool operand bound to a variable that is true is reset to false.
void ConsumeTrigger(ConditionData* operand, AnimationSystemGlobalConstants* system);
void ConsumeTriggers(Condition* condition, AnimationSystemGlobalConstants* system);
