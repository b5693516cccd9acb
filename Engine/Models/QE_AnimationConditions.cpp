// Variables and conditions of animation systems (see QE_AnimationConditions.h).

#include "QE_AnimationConditions.h"
#include "QE_Log.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {

// Copies at most capacity - 1 characters and the terminator.
void CopyBounded(const wChar* source, wChar* destination, int capacity)
{
    // A null source is treated as an empty string, so the destination ends up terminated either
    // way. With a capacity of 40, a source of 50 characters is cut to 39 and the terminator lands
    // at index 39. The capacity must be at least 1.
    size_t length = source ? wcslen(source) : 0;
    if (length >= (size_t)capacity) {
        length = (size_t)capacity - 1;
    }
    if (length) {
        memcpy(destination, source, length * sizeof(wChar));
    }
    destination[length] = 0;
}

// The match is exact and case-sensitive, and the first record in stack order wins. The name
// searched for is not shortened first, so one longer than the 39 characters a record can hold
// finds nothing.
template <typename V>
V* FindVariable(CContainer<V>& stack, const wChar* name)
{
    for (uint32_t i = 0; i < stack.ElementNum(); i++) {
        if (wcscmp(stack[i]->Name, name) == 0) {
            return stack[i];
        }
    }
    return nullptr;
}

// There is no check for a name already in the stack: a second declaration adds a second record,
// and lookups by name keep finding the first. The parentheses in new V() zero the record before
// the caller fills in its value.
template <typename V>
V* NewVariable(CContainer<V>& stack, const wChar* name)
{
    V* variable = new V();
    CopyBounded(name, variable->Name, GLOBAL_VARIABLE_NAME);
    return stack.Add(variable);
}

}   // namespace

// Variables ----------------------------------------------------------------------------------

AnimationSystemGlobalConstants::AnimationSystemGlobalConstants()
    : Clock(0), PlayState(0), Bools(150, 150), Floats(150, 150), Ints(150, 150), Texts(150, 150)
{
}

// Any non-zero value is stored as 1, so two true bools compare equal even if they were declared
// with 1 and 5.
uint8_t* AnimationSystemGlobalConstants::AddBool(const wChar* name, uint8_t value)
{
    GlobalVariableBool* v = NewVariable(Bools, name);
    v->Value = value ? 1 : 0;
    return &v->Value;
}

float* AnimationSystemGlobalConstants::AddFloat(const wChar* name, float value)
{
    GlobalVariableFloat* v = NewVariable(Floats, name);
    v->Value = value;
    return &v->Value;
}

int32_t* AnimationSystemGlobalConstants::AddInt(const wChar* name, int32_t value)
{
    GlobalVariableInt* v = NewVariable(Ints, name);
    v->Value = value;
    return &v->Value;
}

wChar* AnimationSystemGlobalConstants::AddText(const wChar* name, const wChar* value)
{
    GlobalVariableText* v = NewVariable(Texts, name);
    CopyBounded(value, v->Value, GLOBAL_VARIABLE_TEXT);
    return v->Value;
}

// The result carries no type, so callers must find out which stack the address belongs to before
// they cast it. A name declared both as float and as int yields the float's address, and the int
// cannot be reached by name. A null name is logged and answered like a missing one.
void* AnimationSystemGlobalConstants::GetGlobalVariable(const wChar* name)
{
    if (name) {
        if (GlobalVariableBool* v = FindVariable(Bools, name)) {
            return &v->Value;
        }
        if (GlobalVariableFloat* v = FindVariable(Floats, name)) {
            return &v->Value;
        }
        if (GlobalVariableInt* v = FindVariable(Ints, name)) {
            return &v->Value;
        }
        if (GlobalVariableText* v = FindVariable(Texts, name)) {
            return v->Value;
        }
    }
    LogMessage(L"AnimationSystemGlobalConstants::GetGlobalVariable: %s is not in the AnimationSystemGlobalConstants",
               name ? name : L"");
    return nullptr;
}

// Operands and event targets hold plain addresses of values in these stacks, and nothing here
// resets them. Conditions bound to this system must be bound again before they are compared or
// executed after this call.
void AnimationSystemGlobalConstants::ClearVariables()
{
    Bools.DeleteAllPointers();
    Floats.DeleteAllPointers();
    Ints.DeleteAllPointers();
    Texts.DeleteAllPointers();
}

// Operands -----------------------------------------------------------------------------------

ConditionData::ConditionData() : IntValue(nullptr), FloatValue(nullptr), TextValue(nullptr), BoolValue(nullptr)
{
    KeyName[0] = 0;
}

ConditionData::~ConditionData()
{
    DropValue();
}

// Ownership is read from KeyName, so this must run before KeyName changes. If the name were
// emptied first, a bound variable's value would be deleted as though it were a constant. At most
// one of the four pointers is set, and deleting the null ones does nothing.
void ConditionData::DropValue()
{
    if (IsOwned()) {
        delete IntValue;
        delete FloatValue;
        delete[] TextValue;
        delete BoolValue;
    }
    IntValue = nullptr;
    FloatValue = nullptr;
    TextValue = nullptr;
    BoolValue = nullptr;
}

void ConditionData::Clear()
{
    DropValue();
    KeyName[0] = 0;
}

void ConditionData::SetConditionValue(AnimationSystemGlobalConstants* system, const wChar* keyName,
                                      const std::type_info& type)
{
    DropValue();
    if (type == typeid(std::nullptr_t)) {
        // A text constant: kept whole up to what the operand's text field holds.
        KeyName[0] = 0;
        TextValue = new wChar[CONDITION_TEXT];
        CopyBounded(keyName, TextValue, CONDITION_TEXT);
        return;
    }
    // Stays null for an unsupported type, a missing system or an unknown name, and all three then
    // take the same early return below.
    void* value = nullptr;
    const bool known = type == typeid(int32_t) || type == typeid(float) || type == typeid(bool)
                       || type == typeid(uint8_t) || type == typeid(wChar);
    if (!known) {
        LogMessage(L"ConditionData : SetConditionValue(wChar* value, const std::type_info& TYP), type of TYP not implemented!!!");
    } else if (system) {
        value = system->GetGlobalVariable(keyName);
    }
    // The name is stored even when the lookup failed. The operand then counts as a reference
    // without a value, which makes Compare answer false.
    CopyBounded(keyName, KeyName, GLOBAL_VARIABLE_NAME);
    if (!value) {
        return;
    }
    // The address found is taken as the type asked for; a name that lives in another
    // stack binds nothing.
    if (type == typeid(int32_t) && system->Ints.FindIndex<const void*>(value, [](const void* v, GlobalVariableInt* e) { return &e->Value == v; }) >= 0) {
        // The cast is sound because the address was matched against the Value of each record in
        // Ints, not merely found by name. The other branches do the same with their own stacks.
        IntValue = static_cast<int32_t*>(value);
    } else if (type == typeid(float) && system->Floats.FindIndex<const void*>(value, [](const void* v, GlobalVariableFloat* e) { return &e->Value == v; }) >= 0) {
        FloatValue = static_cast<float*>(value);
    } else if ((type == typeid(bool) || type == typeid(uint8_t))
               && system->Bools.FindIndex<const void*>(value, [](const void* v, GlobalVariableBool* e) { return &e->Value == v; }) >= 0) {
        // Both bool and uint8_t lead here, since bool variables are stored as one byte.
        BoolValue = static_cast<uint8_t*>(value);
    } else if (type == typeid(wChar) && system->Texts.FindIndex<const void*>(value, [](const void* v, GlobalVariableText* e) { return (const void*)e->Value == v; }) >= 0) {
        TextValue = static_cast<wChar*>(value);
    } else {
        LogMessage(L"Error! SetConditionValue <%s>: the variable is of another type", keyName ? keyName : L"");
    }
}

// Clear empties KeyName, and that marks the new allocation as owned. If an old key name stayed,
// DropValue would take the value for a variable's and never free it. The other three setters rely
// on the same step.
void ConditionData::SetInt(int32_t value)
{
    Clear();
    IntValue = new int32_t(value);
}

void ConditionData::SetFloat(float value)
{
    Clear();
    FloatValue = new float(value);
}

void ConditionData::SetBool(uint8_t value)
{
    Clear();
    BoolValue = new uint8_t(value ? 1 : 0);
}

// The old text is freed before the new one is copied, so value must not point into this operand's
// own TextValue.
void ConditionData::SetText(const wChar* value)
{
    Clear();
    TextValue = new wChar[CONDITION_TEXT];
    CopyBounded(value, TextValue, CONDITION_TEXT);
}

// Comparison ---------------------------------------------------------------------------------

namespace {

// The default branch serves COP_LessOrEqual but also takes any value outside the enum, so
// operators have to be checked beforehand, as Condition::Compare does.
template <typename T>
bool Ordered(T l, T r, uint32_t op)
{
    switch (op) {
    case COP_Equal:          return l == r;
    case COP_NotEqual:       return l != r;
    case COP_Greater:        return l > r;
    case COP_GreaterOrEqual: return l >= r;
    case COP_Less:           return l < r;
    default:                 return l <= r;
    }
}

}   // namespace

// The first kind that both operands hold decides, tried as bool, float, int, then text. Nothing is
// converted: an int against a float has no common kind and leaves handled false. The handled
// pointer must not be null.
bool CompareConditionData(const ConditionData& left, const ConditionData& right, uint32_t op, bool* handled)
{
    *handled = true;
    if (right.BoolValue && left.BoolValue) {
        return Ordered(*left.BoolValue, *right.BoolValue, op);
    }
    if (right.FloatValue && left.FloatValue) {
        const float l = *left.FloatValue;
        const float r = *right.FloatValue;
        // Absorbs rounding in computed floats: 1.0 and 1.00005 count as equal, 1.0 and 1.001 do
        // not. The other operators compare exactly.
        if (op == COP_Equal) {
            return std::fabs(l - r) <= 0.0001f;
        }
        return Ordered(l, r, op);
    }
    if (right.IntValue && left.IntValue) {
        return Ordered(*left.IntValue, *right.IntValue, op);
    }
    if (right.TextValue && left.TextValue) {
        const bool same = wcscmp(left.TextValue, right.TextValue) == 0;
        switch (op) {
        case COP_Equal:          return same;
        case COP_GreaterOrEqual:
        case COP_LessOrEqual:    return true;
        default:                 return !same;
        }
    }
    *handled = false;
    return false;
}

bool Condition::Compare(bool* error) const
{
    if (error) {
        *error = false;
    }
    // A new condition starts with COP_NotSet, which is 6 and so above COP_LessOrEqual. Until an
    // operator is set it answers true and raises the error flag. Operands without a common kind
    // leave that flag false.
    if (Operator > COP_LessOrEqual) {
        LogMessage(L"Condition::Compare(): Operation: %d is not implemented, returning true", (int)Operator);
        if (error) {
            *error = true;
        }
        return true;
    }
    bool handled = false;
    const bool result = CompareConditionData(Left, Right, Operator, &handled);
    if (!handled) {
        // An operand bound to a missing variable holds nothing: such a condition never fires.
        LogMessage(L"class ConditionData: Trying to compare with a structure that holds no data!!!");
        return false;
    }
    return result;
}

// Events -------------------------------------------------------------------------------------

Condition::Condition()
    : Operator(COP_NotSet), EventType(CET_SetInt), EventTarget(nullptr), EventInt(nullptr), EventBool(nullptr),
      RandomHigh(0)
{
}

Condition::~Condition()
{
    DropEventValue();
}

// EventTarget is left alone because it points into a variable of the system and is not owned. Only
// the two value copies belong to the condition.
void Condition::DropEventValue()
{
    delete EventInt;
    delete EventBool;
    EventInt = nullptr;
    EventBool = nullptr;
}

void Condition::ExecuteOnConditionEvent()
{
    if (!EventTarget) {
        return;
    }
    switch (EventType) {
    case CET_SetInt:
        if (EventInt) {
            *static_cast<int32_t*>(EventTarget) = *EventInt;
        }
        break;
    case CET_SetBool:
        if (EventBool) {
            *static_cast<uint8_t*>(EventTarget) = *EventBool;
        }
        break;
    case CET_RandomInt:
        if (EventInt) {
            // The 64-bit arithmetic keeps the span from overflowing when the bounds lie far apart.
            // Both bounds are included: low 3 and high 6 give a span of 4, remainders 0 to 3 and
            // results 3 to 6. Reversed bounds such as 5 and 2 give a span of -2, and the low value
            // is written.
            const int64_t low = *EventInt;
            const int64_t span = (int64_t)RandomHigh - low + 1;
            *static_cast<int32_t*>(EventTarget) = span > 0 ? (int32_t)(low + (int64_t)rand() % span) : (int32_t)low;
        }
        break;
    default:
        LogMessage(L"Error, void Condition::ExecuteOnConditionEvent(), type not implemented");
        break;
    }
}

// An event writes its value with the width of its own type, so its variable must be of
// that type: an int written into a bool variable would run past the bool's record.
template <class T>
static bool StackHolds(CContainer<T>& stack, const void* value)
{
    return stack.template FindIndex<const void*>(value, [](const void* v, T* e) { return (const void*)&e->Value == v; }) >= 0;
}

// Fixed and random int events both need a variable from Ints. Float and text variables are refused
// for every event.
static bool EventTargetHasType(AnimationSystemGlobalConstants* system, const void* target, bool boolEvent,
                               const wChar* keyName)
{
    const bool ok = boolEvent ? StackHolds(system->Bools, target) : StackHolds(system->Ints, target);
    if (!ok) {
        LogMessage(L"Error! CreateOnConditionEvent <%s>: the variable is not of the event's type (%s)",
                   keyName ? keyName : L"", boolEvent ? L"bool" : L"int");
    }
    return ok;
}

// The argument's type picks the overload: true creates a bool event, 1 an int event. Both checks
// come before DropEventValue, so a refused call leaves an earlier event intact.
void Condition::CreateOnConditionEvent(AnimationSystemGlobalConstants* system, const wChar* keyName, bool value)
{
    void* target = system ? system->GetGlobalVariable(keyName) : nullptr;
    if (!target) {
        LogMessage(L"Error, void Condition::CreateOnConditionEvent(AnimationSystem * animationSystem, wChar * variableName, const bool & value), variable with keyname <%s> could not be found in anisys",
                   keyName ? keyName : L"");
        return;
    }
    if (!EventTargetHasType(system, target, true, keyName)) {
        return;
    }
    DropEventValue();
    EventType = CET_SetBool;
    EventTarget = target;
    EventBool = new uint8_t(value ? 1 : 0);
}

void Condition::CreateOnConditionEvent(AnimationSystemGlobalConstants* system, const wChar* keyName, int32_t value)
{
    CreateIntEvent(system, keyName, value, CET_SetInt, 0);
}

void Condition::CreateOnConditionEvent(AnimationSystemGlobalConstants* system, const wChar* keyName, int32_t low,
                                       int32_t high)
{
    CreateIntEvent(system, keyName, low, CET_RandomInt, high);
}

// Shared by the fixed and the random int event. EventInt holds the value to write for the first
// and the low bound for the second, while high matters only to CET_RandomInt.
void Condition::CreateIntEvent(AnimationSystemGlobalConstants* system, const wChar* keyName, int32_t value,
                               int32_t type, int32_t high)
{
    void* target = system ? system->GetGlobalVariable(keyName) : nullptr;
    if (!target) {
        LogMessage(L"Error, void Condition::CreateOnConditionEvent(AnimationSystem * animationSystem, wChar * variableName, const int & value), variable with keyname <%s> could not be found in anisys",
                   keyName ? keyName : L"");
        return;
    }
    if (!EventTargetHasType(system, target, false, keyName)) {
        return;
    }
    DropEventValue();
    EventType = type;
    EventTarget = target;
    EventInt = new int32_t(value);
    if (type == CET_RandomInt) {
        RandomHigh = high;
    }
}

// Constants are skipped, so a condition testing against a constant true keeps working after it
// fires. The variable is found again by KeyName, and the first match is the same record the
// operand was bound to.
void ConsumeTrigger(ConditionData* operand, AnimationSystemGlobalConstants* system)
{
    if (!operand || !system || operand->IsOwned() || !operand->BoolValue || !*operand->BoolValue) {
        return;
    }
    for (uint32_t i = 0; i < system->Bools.ElementNum(); i++) {
        if (wcscmp(system->Bools[i]->Name, operand->KeyName) == 0) {
            system->Bools[i]->Value = 0;
            return;
        }
    }
}

// This does not test the condition itself, so call it only once the condition has fired, and after
// Compare, which reads the values reset here. The condition must not be null.
void ConsumeTriggers(Condition* condition, AnimationSystemGlobalConstants* system)
{
    ConsumeTrigger(&condition->Left, system);
    ConsumeTrigger(&condition->Right, system);
}
