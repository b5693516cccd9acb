// A new villager's person and body: life span, patience when homeless, class, name, model,
// position, the first satisfaction values, week day and health sensitivity; the villager
// model lists the model is drawn from, and the simpler villagers of building cut-scenes.

#include "Morvane_OrvaneHuman.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"
#include "QE_RenderDevice.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"

#include <cstdlib>
#include <cstring>
#include <vector>

int32_t HumanClassAvailability[3] = { 0, 0, 0 };
uint8_t HumanPopulationChanged = 0;
uint8_t ResidentListChanged = 0;
HumanModelLists HumanModels;

static const wChar* const HUMAN_SHADOW_MODEL = L"Data\\Models\\Characters\\HumanShadows.asb";

HumanModelLists::HumanModelLists()
{
    for (CContainer<int32_t>& rows : Rows) {
        rows.Grow(16);
    }
}

int32_t HumanModelGroup(int32_t gender, int32_t age)
{
    return (gender == 1 ? HUMAN_MODELS_YOUNG_FEMALE : HUMAN_MODELS_YOUNG_MALE) + (age < 144 ? 0 : 1);
}

static void ReleaseModel(QE_Assembly*& model)
{
    if (model) {
        model->ReleaseAssemblyElements();
        model->Release();
        delete model;
        model = nullptr;
    }
}

/*
================
InitHumanModels

Rows whose column 2 is not 0 are no villager bodies. Every other row goes into the list
of its gender (column 3) and age group (column 4), in table order. The shadow and one model
per row are loaded here, so that villagers made later find their meshes loaded.
================
*/
void InitHumanModels()
{
    ReleaseHumanModels();
    const int32_t rows = GetBaseRowCount(TABLE_VILLAGER_MODELS);
    for (int32_t row = 0; row < rows; row++) {
        if (QueryFieldInt(TABLE_VILLAGER_MODELS, row, 2) != 0) {
            continue;
        }
        const bool female = QueryFieldInt(TABLE_VILLAGER_MODELS, row, 3) != 0;
        const bool adult = QueryFieldInt(TABLE_VILLAGER_MODELS, row, 4) != 0;
        HumanModels.Rows[(female ? HUMAN_MODELS_YOUNG_FEMALE : HUMAN_MODELS_YOUNG_MALE) + (adult ? 1 : 0)].AddValue(row);
    }
    HumanModels.Shadow = new QE_Assembly;
    QE_Assembly::LoadModelEntity(HumanModels.Shadow, HUMAN_SHADOW_MODEL, false, 0);
    // The proxy is only drawn into the shadow cascades, at each villager; never in the scene.
    HumanModels.Shadow->ShowAssembly(false, 2);
    std::vector<const wChar*> files;
    for (int32_t row = 0; row < rows; row++) {
        // Rows that name one file share its model: it is read once, for the first of them.
        const wChar* file = QueryFieldString(TABLE_VILLAGER_MODELS, row, 5);
        bool named = false;
        for (const wChar* earlier : files) {
            named = named || (file && earlier && _wcsicmp(earlier, file) == 0);
        }
        files.push_back(file);
        if (named) {
            HumanModels.Preloaded.Add(nullptr);
            continue;
        }
        QE_Assembly* model = HumanModels.Preloaded.Add(new QE_Assembly);
        QE_Assembly::LoadModelEntity(model, file, false, 0);
        model->ShowAssembly(false, 2);
    }
    LogMessage(L"InitHumanModels: %d rows, %d %d %d %d", rows, (int)HumanModels.Rows[0].ElementNum(),
               (int)HumanModels.Rows[1].ElementNum(), (int)HumanModels.Rows[2].ElementNum(),
               (int)HumanModels.Rows[3].ElementNum());
}

void ReleaseHumanModels()
{
    for (CContainer<int32_t>& rows : HumanModels.Rows) {
        rows.DeleteAllPointers();
    }
    ReleaseModel(HumanModels.Shadow);
    for (uint32_t i = 0; i < HumanModels.Preloaded.ElementNum(); i++) {
        if (HumanModels.Preloaded[i]) {
            HumanModels.Preloaded[i]->ReleaseAssemblyElements();
            HumanModels.Preloaded[i]->Release();
        }
    }
    HumanModels.Preloaded.DeleteAllPointers();
}

// The preloaded model read from that file, when it has its meshes.
static const QE_Assembly* PreloadedModelOf(const wChar* modelFile)
{
    return FindModelOfFile(HumanModels.Preloaded, modelFile);
}

/*
================
BuildHumanBody

A body is a copy of the preloaded model of its file: reading the model file again for
every villager made the load of a large town wait on the file system (some milliseconds
a villager). A file that was not preloaded is read.
================
*/
void BuildHumanBody(CMVOrvaneHuman* villager, const wChar* modelFile)
{
    villager->ReleaseAssembly();
    QE_Assembly* body = new QE_Assembly;
    villager->Assembly = body;
    if (const QE_Assembly* preloaded = PreloadedModelOf(modelFile)) {
        QE_Assembly::CopyAssembly(body, preloaded);
        GiveCopiedMeshesTheirPlayers(body);
    } else {
        QE_Assembly::LoadModelEntity(body, modelFile, false, 0);
    }
    body->SetPosition(villager->Position);
    body->SetRotation(qeFloat3(0.0f, 0.0f, 0.0f));   // upright, facing +z
    body->ShowAssembly(true, 2);
    body->SetFlagTree(0);
    villager->Visible = 1;
    QE_Assembly::UpdateAssembly(body, 0.0f, true, nullptr);
}

// The model flag of a row: column 6 read as a number. A row past the table reads as set;
// a missing table or column as clear (both logged by the table reader).
static uint8_t ModelFlagOf(int32_t row)
{
    if (GetBaseTableCount() > TABLE_VILLAGER_MODELS && (row < 0 || row >= GetBaseRowCount(TABLE_VILLAGER_MODELS))) {
        return QueryFieldInt(TABLE_VILLAGER_MODELS, row, 6) != 0 ? 1 : 0;
    }
    return GetFieldInt(TABLE_VILLAGER_MODELS, 6, row) != 0 ? 1 : 0;
}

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

Runs right after construction. A group without any model row (a data tree without
villager models) leaves the villager without a body; it lives on unseen.
================
*/
void InitCityHuman(CMVOrvaneHuman* villager, int32_t age, int32_t gender, float x, float z, bool fromSave)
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
    if (!fromSave) {                           // a save gives the name
        villager->SetName(GetBaseRowCount(table) > 0 ? QueryFieldString(table, villager->NameIndex, 1) : L"");
    }
    const CContainer<int32_t>& models = HumanModels.Rows[HumanModelGroup(gender, age)];
    const bool hasModel = models.ElementNum() > 0;
    if (hasModel) {
        villager->ModelRow = *models[(uint32_t)RandomBelow((int32_t)models.ElementNum())];
    } else {
        LogMessage(L"Warning! InitCityHuman: no villager model for gender %d age %d", gender, age);
    }
    villager->Position = qeFloat3(x + 0.5f, 0.0f, z + 0.5f);
    if (hasModel && fromSave) {
        villager->BodyPending = 1;
        villager->Visible = 1;
    } else if (hasModel) {
        BuildHumanBody(villager, QueryFieldString(TABLE_VILLAGER_MODELS, villager->ModelRow, 5));
        if (villager->AnimationMissing && villager->AnimationName[0]) {
            wChar name[HUMAN_NAME_LENGTH];
            copywchar(villager->AnimationName, HUMAN_NAME_LENGTH, name);
            villager->PlayAnimation(name, 0.0f);
        }
        villager->UpdateHumanAsinc();
    }
    for (float& value : villager->SatisfactionIndex) {
        value = (float)(82 + RandomBelow(14));
    }
    if (!fromSave) {                           // a save gives the happiness and the taxes
        UpdateHumanHappiness(villager);
    }
    villager->WeekDay = RandomBelow(7);
    villager->HealthFactor = 0.7f + 0.1f * (float)RandomBelow(4);
    if (age >= 144 || age < 72) {
        villager->ChooseIdleActivity();
    }
    HumanPopulationChanged = 1;
    ResidentListChanged = 1;
    villager->ModelFlag = hasModel ? ModelFlagOf(villager->ModelRow) : 0;
}

CMVOrvaneHuman* CreateCityHuman(CContainer<CMVOrvaneHuman>* list, int32_t age, int32_t gender, float x, float z,
                                bool fromSave)
{
    CMVOrvaneHuman* villager = new CMVOrvaneHuman();
    if (list) {
        list->Add(villager);
    }
    InitCityHuman(villager, age, gender, x, z, fromSave);
    return villager;
}

/*
================
CMVOrvaneHuman::BuildPendingBody

The body of a loaded villager, made as the load would have made it: the model of its
row, the saved model matrix, the clip it played, then its tools and hat from their ids.
================
*/
void CMVOrvaneHuman::BuildPendingBody()
{
    if (!BodyPending) {
        return;
    }
    BodyPending = 0;
    BuildHumanBody(this, QueryFieldString(TABLE_VILLAGER_MODELS, ModelRow, 5));
    if (PendingBodyHasMatrix) {
        memcpy(&Assembly->WorldMatrix, PendingBodyMatrix, 64);
    } else {
        // A save without the matrix: the body stands where the villager stands, turned as it
        // was. Its transforms are otherwise rebuilt only while it is in view, so once now.
        Assembly->SetRotation(Rotation);
        const uint8_t inView = Assembly->InView;
        Assembly->InView = 1;
        QE_Assembly::UpdateAssembly(Assembly, 0.0f, true, nullptr);
        Assembly->InView = inView;
    }
    if (AnimationName[0]) {
        wChar name[HUMAN_NAME_LENGTH];
        copywchar(AnimationName, HUMAN_NAME_LENGTH, name);
        PlayAnimation(name, 0.0f);
    }
    UpdateHumanAsinc();
    AttachSavedToolsAndHat(this);
}

/*
================
CreateCutsceneHuman

A grown man of the cut-scene with a name and the given model row; no life span, needs or
idle choice: the building that shows its cut-scene decides when it is seen.
================
*/
CMVOrvaneHuman* CreateCutsceneHuman(CContainer<CMVOrvaneHuman>* cutsceneList, int32_t modelRow, const qeFloat3& position)
{
    CMVOrvaneHuman* villager = new CMVOrvaneHuman();
    if (cutsceneList) {
        cutsceneList->Add(villager);
    }
    villager->CutsceneVillager = 1;
    villager->LifetimeAge = 999;
    villager->Age = 240;
    villager->Gender = 0;
    villager->Profession = 0;
    villager->SocialClass = 2;
    villager->NameIndex = RandomBelow(GetBaseRowCount(TABLE_MALE_NAMES));
    villager->SetName(GetBaseRowCount(TABLE_MALE_NAMES) > 0 ? QueryFieldString(TABLE_MALE_NAMES, villager->NameIndex, 1) : L"");
    villager->ModelRow = modelRow;
    villager->Position = position;
    BuildHumanBody(villager, QueryFieldString(TABLE_VILLAGER_MODELS, modelRow, 5));
    return villager;
}
