// A new villager's person: life span, patience when homeless, class, name, position, the
// first satisfaction values, week day and health sensitivity.

#include "Morvane_OrvaneHuman.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_String.h"

#include <cstdlib>

int32_t HumanClassAvailability[3] = { 0, 0, 0 };
uint8_t HumanPopulationChanged = 0;

// A random whole number of 0..n-1, clamped.
static int32_t RandomBelow(int32_t n)
{
    if (n <= 1) {
        return 0;
    }
    const int32_t r = rand() % n;
    return r < 0 ? 0 : (r > n - 1 ? n - 1 : r);
}

static int32_t DrawSocialClass(int32_t age)
{
    if (age < 72) {
        return 0;
    }
    if (age < 144) {
        return 1;
    }
    const int32_t r = RandomBelow(101);
    if (HumanClassAvailability[2] > 0) {
        if (r < 20) {
            return 5;
        }
        if (r < 50) {
            return 4;
        }
        return RandomBelow(101) < 50 ? 3 : 2;
    }
    if (HumanClassAvailability[1] > 0) {
        return r < 20 ? 4 : (r < 50 ? 3 : 2);
    }
    if (HumanClassAvailability[0] > 0) {
        return r < 30 ? 3 : 2;
    }
    return 2;
}

/*
================
InitCityHuman

Runs right after construction. The body (the model of the villager model table) comes
with the villager models: until they exist the villager has no assembly.
================
*/
void InitCityHuman(CMVOrvaneHuman* villager, int32_t age, int32_t gender, float x, float z)
{
    if (RandomBelow(101) < 10) {
        villager->LifetimeAge = 780 + RandomBelow(121);
    } else {
        villager->LifetimeAge = 600 + RandomBelow(181);
    }
    if (villager->LifetimeAge < age) {
        villager->LifetimeAge = age + 2 + RandomBelow(11);
    }
    villager->HomelessWaitForLeave = 5 + 5 * RandomBelow(11);
    villager->Gender = gender;
    villager->Age = age;
    villager->Profession = 0;
    villager->SocialClass = DrawSocialClass(age);
    const int32_t table = gender == 1 ? TABLE_FEMALE_NAMES : TABLE_MALE_NAMES;
    villager->NameIndex = RandomBelow(GetBaseRowCount(table));
    villager->SetName(GetBaseRowCount(table) > 0 ? QueryFieldString(table, villager->NameIndex, 1) : L"");
    // The model row of the villager model lists, the body and the model flag come with
    // the villager models (stand-in: no assembly, model row 0).
    villager->Position = qeFloat3(x + 0.5f, 0.0f, z + 0.5f);
    for (float& value : villager->SatisfactionIndex) {
        value = (float)(82 + RandomBelow(14));
    }
    UpdateHumanHappiness(villager);
    villager->WeekDay = RandomBelow(7);
    villager->HealthFactor = 0.7f + 0.1f * (float)RandomBelow(4);
    if (age >= 144 || age < 72) {
        villager->ChooseIdleActivity();
    }
    HumanPopulationChanged = 1;
}

CMVOrvaneHuman* CreateCityHuman(CContainer<CMVOrvaneHuman>* list, int32_t age, int32_t gender, float x, float z)
{
    CMVOrvaneHuman* villager = new CMVOrvaneHuman();
    if (list) {
        list->Add(villager);
    }
    InitCityHuman(villager, age, gender, x, z);
    return villager;
}
