#include "QE_AnimationConditions.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

enum Kind { Int, Float, Bool, Text };

struct Operand {
    Kind         K;
    double       Number;
    const wChar* Words;
};

void Set(ConditionData* data, const Operand& o)
{
    switch (o.K) {
    case Int:   data->SetInt((int32_t)o.Number); break;
    case Float: data->SetFloat((float)o.Number); break;
    case Bool:  data->SetBool(o.Number != 0 ? 1 : 0); break;
    case Text:  data->SetText(o.Words); break;
    }
}

} // namespace

TEST(AnimationConditions, CompareByKindAndOperator)
{
    struct Case {
        Operand  Left;
        Operand  Right;
        uint32_t Operator;
        bool     Result;
    } cases[] = {
        { { Float, 1.00005 }, { Float, 1.0 }, COP_Equal, true },
        { { Float, 1.0002 }, { Float, 1.0 }, COP_Equal, false },
        { { Float, 1.0002 }, { Float, 1.0 }, COP_Greater, true },
        { { Float, 1.0 }, { Float, 1.0 }, COP_LessOrEqual, true },
        { { Int, 3 }, { Int, 4 }, COP_Less, true },
        { { Int, 3 }, { Int, 4 }, COP_GreaterOrEqual, false },
        { { Int, -2 }, { Int, -2 }, COP_NotEqual, false },
        { { Bool, 1 }, { Bool, 0 }, COP_Greater, true },
        { { Bool, 1 }, { Bool, 1 }, COP_Equal, true },
        { { Text, 0, L"walk" }, { Text, 0, L"walk" }, COP_Equal, true },
        { { Text, 0, L"walk" }, { Text, 0, L"walking" }, COP_Equal, false },
        { { Text, 0, L"walk" }, { Text, 0, L"walking" }, COP_NotEqual, true },
        { { Text, 0, L"walk" }, { Text, 0, L"walking" }, COP_Greater, true },
        { { Text, 0, L"walk" }, { Text, 0, L"walking" }, COP_Less, true },
        { { Text, 0, L"walk" }, { Text, 0, L"walk" }, COP_Less, false },
        { { Text, 0, L"walk" }, { Text, 0, L"run" }, COP_GreaterOrEqual, true },
        { { Text, 0, L"walk" }, { Text, 0, L"run" }, COP_LessOrEqual, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "operator " << c.Operator << " kind " << c.Left.K << " " << c.Left.Number);
        Condition condition;
        Set(&condition.Left, c.Left);
        Set(&condition.Right, c.Right);
        condition.Operator = c.Operator;
        bool error = true;
        EXPECT_EQ(c.Result, condition.Compare(&error));
        EXPECT_FALSE(error);
    }
}

// Operands without a common kind never fire; an operator that was never set fires and
// raises the error flag.
TEST(AnimationConditions, EmptyOperandsAndUnsetOperators)
{
    LogCapture log;
    Condition empty;
    empty.Operator = COP_Equal;
    EXPECT_FALSE(empty.Compare());
    Condition mixed;
    mixed.Left.SetInt(1);
    mixed.Right.SetFloat(1.0f);
    mixed.Operator = COP_Equal;
    EXPECT_FALSE(mixed.Compare());
    EXPECT_EQ(2, log.Count("class ConditionData: Trying to compare with a structure that holds no data!!!"));

    Condition unset;
    unset.Left.SetInt(1);
    unset.Right.SetInt(2);
    bool error = false;
    EXPECT_TRUE(unset.Compare(&error));
    EXPECT_TRUE(error);
    EXPECT_TRUE(log.Contains("Condition::Compare(): Operation: 6 is not implemented, returning true"));
}

// Variables bound by name: reads follow the variable, bool triggers are consumed when
// their condition fires, events write their variable.
TEST(AnimationConditions, VariablesTriggersAndEvents)
{
    AnimationSystemGlobalConstants system;
    uint8_t* jump = system.AddBool(L"Jump", 1);
    uint8_t* sit = system.AddBool(L"Sit", 0);
    system.AddInt(L"Jump", 7);                 // the same name in two stacks: the bool is found first
    int32_t* mood = system.AddInt(L"Mood", 0);
    float* speed = system.AddFloat(L"Speed", 2.5f);

    EXPECT_EQ(static_cast<void*>(jump), system.GetGlobalVariable(L"Jump"));

    Condition fast;
    fast.Left.SetConditionValue(&system, L"Speed", typeid(float));
    fast.Right.SetFloat(2.0f);
    fast.Operator = COP_Greater;
    EXPECT_TRUE(fast.Compare());
    *speed = 1.0f;
    EXPECT_FALSE(fast.Compare());

    // Jump == true fires and consumes the trigger; Sit == false fires and keeps its value.
    Condition jumped;
    jumped.Left.SetConditionValue(&system, L"Jump", typeid(bool));
    jumped.Right.SetBool(1);
    jumped.Operator = COP_Equal;
    Condition seated;
    seated.Left.SetConditionValue(&system, L"Sit", typeid(bool));
    seated.Right.SetBool(0);
    seated.Operator = COP_Equal;
    for (Condition* c : { &jumped, &seated }) {
        ASSERT_TRUE(c->Compare());
        ConsumeTriggers(c, &system);
    }
    EXPECT_EQ(0, *jump);
    EXPECT_EQ(0, *sit);
    *sit = 1;
    ConsumeTriggers(&seated, &system);         // a trigger named by the condition is reset once true
    EXPECT_EQ(0, *sit);

    Condition setter;
    setter.CreateOnConditionEvent(&system, L"Mood", (int32_t)4);
    setter.ExecuteOnConditionEvent();
    EXPECT_EQ(4, *mood);
    setter.CreateOnConditionEvent(&system, L"Sit", true);
    setter.ExecuteOnConditionEvent();
    EXPECT_EQ(1, *sit);

    Condition dice;
    dice.CreateOnConditionEvent(&system, L"Mood", 2, 5);
    for (int i = 0; i < 200; i++) {
        dice.ExecuteOnConditionEvent();
        EXPECT_GE(*mood, 2);
        EXPECT_LE(*mood, 5);
    }
}

TEST(AnimationConditions, UnknownNamesAndTypesBindNothing)
{
    AnimationSystemGlobalConstants system;
    system.AddInt(L"Count", 3);
    LogCapture log;
    ConditionData operand;
    operand.SetConditionValue(&system, L"Missing", typeid(int32_t));
    EXPECT_EQ(nullptr, operand.IntValue);
    EXPECT_STREQ(L"Missing", operand.KeyName);
    EXPECT_TRUE(log.Contains("AnimationSystemGlobalConstants::GetGlobalVariable: Missing is not in the AnimationSystemGlobalConstants"));

    operand.SetConditionValue(&system, L"Count", typeid(double));
    EXPECT_EQ(nullptr, operand.IntValue);
    EXPECT_TRUE(log.Contains("ConditionData : SetConditionValue(wChar* value, const std::type_info& TYP), type of TYP not implemented!!!"));

    // A name bound as another type than its variable's binds nothing.
    operand.SetConditionValue(&system, L"Count", typeid(float));
    EXPECT_EQ(nullptr, operand.FloatValue);
    operand.SetConditionValue(&system, L"Count", typeid(int32_t));
    ASSERT_NE(nullptr, operand.IntValue);
    EXPECT_EQ(3, *operand.IntValue);

    Condition event;
    event.CreateOnConditionEvent(&system, L"Nowhere", true);
    EXPECT_EQ(nullptr, event.EventTarget);
    EXPECT_TRUE(log.Contains("variable with keyname <Nowhere> could not be found in anisys"));

    // A text constant given through the null-pointer type keeps at most what its field holds.
    const std::wstring longText(200, L't');
    operand.SetConditionValue(&system, longText.c_str(), typeid(std::nullptr_t));
    ASSERT_NE(nullptr, operand.TextValue);
    EXPECT_EQ(std::wstring(CONDITION_TEXT - 1, L't'), operand.TextValue);
    EXPECT_TRUE(operand.IsOwned());
}

// An event writes with the width of its own type: one that names a variable of another
// type binds nothing, so an int event never writes past a bool variable's record.
TEST(AnimationConditions, EventsBindOnlyVariablesOfTheirType)
{
    struct Case {
        const wChar* Variable;
        bool         BoolEvent;
        bool         Binds;
    };
    const Case cases[] = {
        { L"Gust", false, false },   // int event, bool variable
        { L"Gust", true, true },
        { L"Count", true, false },   // bool event, int variable
        { L"Count", false, true },
        { L"Speed", false, false },  // int event, float variable
    };
    for (const Case& c : cases) {
        AnimationSystemGlobalConstants system;
        uint8_t* gust = system.AddBool(L"Gust", 0);
        system.AddInt(L"Count", 0);
        system.AddFloat(L"Speed", 0.0f);
        // The bool's record is followed by another one, whose bytes must stay untouched.
        GlobalVariableBool* record = system.Bools[0];
        const std::vector<uint8_t> before((uint8_t*)record, (uint8_t*)record + sizeof(GlobalVariableBool));
        LogCapture log;
        Condition event;
        if (c.BoolEvent) {
            event.CreateOnConditionEvent(&system, c.Variable, true);
        } else {
            event.CreateOnConditionEvent(&system, c.Variable, (int32_t)0x01010101);
        }
        EXPECT_EQ(c.Binds, event.EventTarget != nullptr) << c.BoolEvent;
        EXPECT_EQ(!c.Binds, log.Contains("the variable is not of the event's type"));
        event.ExecuteOnConditionEvent();
        if (!c.Binds || !c.BoolEvent || wcscmp(c.Variable, L"Gust") != 0) {
            EXPECT_EQ(0, *gust);
            EXPECT_EQ(0, memcmp(before.data(), record, sizeof(GlobalVariableBool)));
        } else {
            EXPECT_EQ(1, *gust);
        }
    }
}
