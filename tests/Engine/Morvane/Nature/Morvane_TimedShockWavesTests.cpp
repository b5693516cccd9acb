// The timed shock-wave objects: aged by the frame time, deleted once past their lifetime;
// the release empties the list.
#include <gtest/gtest.h>
#include "Morvane_TimedShockWaves.h"

namespace {

TimedShockWaveObject* Add(TimedShockWaveList& list, float age, float lifetime)
{
    TimedShockWaveObject* object = list.Objects.AddNew();
    object->Age = age;
    object->Lifetime = lifetime;
    return object;
}

}   // namespace

TEST(TimedShockWaves, AFrameAgesEachObjectAndDeletesThosePastTheirLifetime)
{
    struct Case {
        const char* What;
        float       Age;
        float       Lifetime;
        float       FrameDelta;
        bool        Kept;
        float       AgeAfter;
    };
    const Case cases[] = {
        { "a young object grows older", 0.0f, 2.0f, 0.5f, true, 0.5f },
        { "one that reaches its lifetime stays", 1.5f, 2.0f, 0.5f, true, 2.0f },
        { "one that passes its lifetime goes", 1.75f, 2.0f, 0.5f, false, 0.0f },
        { "a frame of no time keeps it as it is", 1.0f, 2.0f, 0.0f, true, 1.0f },
        { "no time still removes one already past", 3.0f, 2.0f, 0.0f, false, 0.0f },
    };
    for (const Case& c : cases) {
        TimedShockWaveList list;
        Add(list, c.Age, c.Lifetime);
        UpdateTimedShockWaveList(list, c.FrameDelta);
        ASSERT_EQ(c.Kept ? 1u : 0u, list.Objects.ElementNum()) << c.What;
        if (c.Kept) {
            EXPECT_FLOAT_EQ(c.AgeAfter, list.Objects[0]->Age) << c.What;
        }
    }
}

// Several objects that pass their lifetime in one frame go together; the others keep
// their order and the release empties the list.
TEST(TimedShockWaves, ExpiredObjectsGoTogetherAndTheRestKeepTheirOrder)
{
    TimedShockWaveList list;
    Add(list, 0.0f, 0.5f);
    Add(list, 0.0f, 5.0f);
    Add(list, 0.9f, 1.0f);
    Add(list, 0.0f, 6.0f);
    UpdateTimedShockWaveList(list, 1.0f);
    ASSERT_EQ(2u, list.Objects.ElementNum());
    EXPECT_FLOAT_EQ(5.0f, list.Objects[0]->Lifetime);
    EXPECT_FLOAT_EQ(6.0f, list.Objects[1]->Lifetime);
    EmptyTimedShockWaveList(list);
    EXPECT_EQ(0u, list.Objects.ElementNum());
}
