// The villager's own frame (the visibility of its model and attached models, and its
// weekly, daily and yearly life), the per-frame villager loop, the state bindings every
// job sender uses, and the release of villagers.

#include "Morvane_OrvaneHuman.h"
#include "Morvane_CityRecords.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Trees.h"
#include "QE_Assembly.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextList.h"

#include <cmath>
#include <cstdlib>

namespace {

void AddClamped(float& index, float delta)
{
    index += delta;
    index = index < 0.0f ? 0.0f : (index > 100.0f ? 100.0f : index);
}

bool IsSelected(const CMVOrvaneHuman* villager)
{
    const CMVOrvaneHuman* selected = HumanLife.SelectedHuman ? HumanLife.SelectedHuman() : nullptr;
    return selected && selected->ActorId == villager->ActorId;
}

// The main model: its visible flag cleared, its eye values taken from the camera so the
// hidden model sorts right, and one update.
void HideModel(QE_Assembly* model, const qeFloat3& position)
{
    model->ShowAssembly(false, 2);
    model->EyePosition = HumanLife.CameraPosition;
    const qeFloat3 d = HumanLife.CameraPosition - position;
    model->DistanceToEye = sqrtf(d.x * d.x + d.y * d.y + d.z * d.z);
    QE_Assembly::UpdateAssembly(model, 0.0f, true, nullptr);
}

// An attached model (tool, hat) loses both its visible bytes and is updated.
void HideAttached(QE_Assembly* model)
{
    if (!model) {
        return;
    }
    model->ShowAssembly(false, 2);
    model->SetInView(0);
    QE_Assembly::UpdateAssembly(model, 0.0f, true, nullptr);
}

void HideAttachedIfShown(QE_Assembly* model)
{
    if (model && model->IsShown()) {
        HideAttached(model);
    }
}

void ShowAttached(QE_Assembly* model)
{
    if (model) {
        model->ShowAssembly(true, 2);
    }
}

// A unit vector of the model's world matrix; an unset matrix keeps the old direction.
void TakeDirection(qeFloat3& out, const qeFloat3& axis, const qeMatrix& world)
{
    const qeFloat3 turned = SafeNormalizeFloat3(TransformNormalFloat3(axis, world));
    if (!turned.IsZero()) {
        out = turned;
    }
}

} // namespace

/*
================
CMVOrvaneHuman::UpdateHuman

Every frame the model and its attachments are shown only for a villager that is outside,
not hidden by a forced move, near enough and in the frustum; a villager that goes inside
puts its tool away. Without visibilityOnly the weekly, daily and yearly rules follow on
the calendar's boundaries.
================
*/
void CMVOrvaneHuman::UpdateHuman(bool visibilityOnly)
{
    BuildPendingBody();
    if (QE_Assembly* model = Assembly) {
        if (visibilityOnly) {
            if (CutsceneShown == 0 && CutsceneShownApplied == 1) {
                HideModel(model, Position);
            }
            HideAttached(HumanHat);
            CutsceneShownApplied = CutsceneShown;
        }
        if (!InsideBuilding && !ForceHide) {
            // The body's world matrix is rebuilt only while the model is marked in view, so a
            // villager whose model is not (off screen, or never drawn) reads its turn from the
            // rotation the walk gave the model. A stale matrix would set the heading back each
            // frame and the villager would only partly turn toward its goal, crawling there.
            const qeMatrix& facing = model->InView || model->AutoFrustumTest ? model->WorldMatrix : model->RotationMatrix;
            TakeDirection(ForwardVector, qeFloat3(0.0f, 0.0f, 1.0f), facing);
            TakeDirection(UpVector, qeFloat3(0.0f, 1.0f, 0.0f), facing);
            const qeFloat3 side = SafeNormalizeFloat3(CrossFloat3(ForwardVector, UpVector));
            if (!side.IsZero()) {
                SideVector = side;
            }
            const bool inView = HumanLife.IsInView ? HumanLife.IsInView(Position, model->FrustumRadius) : true;
            const bool hidden = HumanLife.CameraZoom >= 0.91f || !inView || (visibilityOnly && CutsceneShown == 0);
            if (hidden) {
                if (model->IsShown()) {
                    HideModel(model, Position);
                    HideAttached(WorkerTool);
                    HideAttached(AdditionalTool);
                    HideAttached(ChristmasHat);
                    HideAttached(HumanHat);
                } else {
                    HideAttachedIfShown(WorkerTool);
                    HideAttachedIfShown(AdditionalTool);
                    HideAttachedIfShown(ChristmasHat);
                    HideAttachedIfShown(HumanHat);
                }
            } else {
                if (AnimationMissing && AnimationName[0]) {
                    wChar name[HUMAN_NAME_LENGTH];
                    copywchar(AnimationName, HUMAN_NAME_LENGTH, name);
                    PlayAnimation(name, 0.0f);
                }
                model->SetPosition(Position);
                model->ShowAssembly(true, 2);
                if (HumanLife.AsyncList) {
                    HumanLife.AsyncList->Add(this);
                }
                ShowAttached(WorkerTool);
                ShowAttached(AdditionalTool);
                ShowAttached(ChristmasHat);
                ShowAttached(HumanHat);
                HumanLife.DrawnCount++;
            }
        } else {
            if (model->IsShown()) {
                const bool selected = IsSelected(this);
                if (selected && HumanLife.ClearSelectedHuman) {
                    HumanLife.ClearSelectedHuman();
                }
                if (WorkerToolId == -1 && WorkerTool) {
                    LogMessage(L"Error! AddWorkerTool id = -1 but WorkerTool Exist");
                }
                WorkerToolId = -1;
                if (WorkerTool) {
                    if (selected) {
                        WorkerTool->SetHighlight(0);
                    }
                    RemoveWorkerTool();
                }
                HideModel(model, Position);
            }
            HideAttached(HumanHat);
        }
    }
    if (visibilityOnly) {
        return;
    }

    float* index = SatisfactionIndex;
    if (HumanLife.NewWeek) {
        if (!RemovalFlag && Home && SocialClass >= 2 && SocialClass <= 5 && HumanLife.HouseClassBonus) {
            const float bonus = HumanLife.HouseClassBonus(Home, SocialClass);
            if (bonus != 0.0f) {
                for (int32_t i = 0; i < HUMAN_SATISFACTION_COUNT; i++) {
                    AddClamped(index[i], bonus);
                }
            }
        }
        void (*const weekly[])(CMVOrvaneHuman*) = { UpdateSafety, UpdateHealth, UpdateReligion, UpdateEducation,
                                                    UpdateHousingSatisfaction };
        for (auto step : weekly) {
            if (!RemovalFlag) {
                step(this);
            }
        }
        if (!RemovalFlag && HumanCity.GameMode != 2) {
            const int32_t target = (int32_t)ceilf(0.3f * (float)HumanLife.AdultCount);
            const int32_t workers = HumanLife.WorkerCount[0] + HumanLife.WorkerCount[1];
            static const float shortage[4] = { 0.2f, 0.5f, 0.8f, 1.2f };
            if (HumanCity.DaysSinceStart >= HumanRules().ImmigrationNotUseDays && SocialClass >= 2 && SocialClass <= 5) {
                index[IMMIGRATION] += HumanRules().ImmigrationYearDown[SocialClass - 2] * HUMAN_RATE_FACTOR * 7.0f / 360.0f;
                if (workers < target) {
                    index[IMMIGRATION] += shortage[SocialClass - 2];
                }
            }
            AddClamped(index[IMMIGRATION], 0.0f);
        }
        UpdateHumanHappiness(this);
    }

    if (HumanLife.NewDay) {
        float& housing = index[HOUSING];
        const float factor = housing >= 30.0f ? 1.0f : (housing >= 10.0f ? 0.5f : 0.2f);
        const float fall = factor * HUMAN_RATE_FACTOR * HumanDeclineMultiplier();
        if (HomelessDuration > HumanRules().HomelessDurationAction) {
            AddClamped(housing, -2.0f * fall);
        } else if (HomelessDuration > HumanRules().HomelessDurationAction / 2) {
            AddClamped(housing, -fall);
        }
        RunDailyRemovalChecks(this);
    }

    if (HumanLife.NewYear && SocialClass == 2 && Age < LifetimeAge - 6) {
        LifetimeAge -= 2 + rand() % 2;
    }
}

/*
================
CMVOrvaneHuman::ReleaseHuman

Runs when the villager is taken out of the world. Nobody keeps pointing at it: the
selection, the family links of the other villagers (a cut-scene villager has none) and
its models go.
================
*/
void CMVOrvaneHuman::ReleaseHuman(CContainer<CMVOrvaneHuman>* others)
{
    if (WorkerToolId == -1 && WorkerTool) {
        LogMessage(L"Error! AddWorkerTool id = -1 but WorkerTool Exist");
    }
    WorkerToolId = -1;
    const bool selected = IsSelected(this);
    if (WorkerTool) {
        if (selected) {
            WorkerTool->SetHighlight(0);
        }
        RemoveWorkerTool();
    }
    RemoveChristmasHat();
    if (selected) {
        if (Assembly) {
            Assembly->SetHighlight(0);
        }
        if (HumanLife.ClearSelectedHuman) {
            HumanLife.ClearSelectedHuman();   // the game clears the selection display with it
        }
    }
    if (!CutsceneVillager) {
        Children.ClearPointers();
        for (uint32_t i = 0; others && i < others->ElementNum(); i++) {
            CMVOrvaneHuman* other = (*others)[i];
            if (other == this) {
                continue;
            }
            for (uint32_t k = other->Children.ElementNum(); k-- > 0;) {
                if (other->Children[k] == this) {
                    other->Children.DeletePointerOrder(k);   // taken out, not deleted
                }
            }
            // A widowed spouse must not keep a pointer to a released villager.
            if (other->Spouse == this) {
                other->Spouse = nullptr;
                other->SpouseId = -1;
            }
        }
    }
    RemoveAdditionalTool();
    RemoveHumanHat();
    ReleaseAssembly();
}

void ReleaseAllHumans(CContainer<CMVOrvaneHuman>& humans, CContainer<CMVOrvaneHuman>& cutsceneHumans)
{
    for (CContainer<CMVOrvaneHuman>* list : { &humans, &cutsceneHumans }) {
        for (uint32_t i = 0; i < list->ElementNum(); i++) {
            (*list)[i]->ReleaseHuman(list);
        }
        list->DeleteAllPointers();
    }
}

/*
================
UpdateHumanList

The per-frame villager loop, from the last villager to the first, removed ones skipped:
homelessness frames, the villager's own update, the counts and the path wait. The safety
rule reads the long-homeless count of the loop before.
================
*/
bool UpdateHumanList(CContainer<CMVOrvaneHuman>& list, HumanListCounts& counts, float frameTime)
{
    HumanLife.LongHomelessCount = counts.LongHomeless;
    HumanLife.VillagerCount = list.ElementNum();
    HumanLife.DrawnCount = 0;
    counts.LongHomeless = 0;
    counts.Visible = 0;
    counts.Children = 0;
    counts.Young = 0;
    counts.WaitingForPath = 0;
    counts.Hidden = 0;
    for (int32_t i = (int32_t)list.ElementNum() - 1; i >= 0; i--) {
        CMVOrvaneHuman* villager = list[(uint32_t)i];
        if (!villager || villager->RemovalFlag) {
            continue;
        }
        if (villager->Home) {
            villager->FramesWithoutHome = 0;
        } else if (++villager->FramesWithoutHome > 60) {
            counts.LongHomeless++;
        }
        villager->UpdateHuman(false);
        if (!villager->InsideBuilding) {
            counts.Visible++;
            counts.Hidden += villager->ForceHide ? 1 : 0;
            counts.Children += villager->Age < 72 ? 1 : 0;
            counts.Young += villager->Age >= 72 && villager->Age < 144 ? 1 : 0;
        }
        {
            EngineMutexGuard guard(villager->PathStatusLock);
            if (villager->MovementPathStatus == PATH_REQUESTED || villager->MovementPathStatus == PATH_QUEUED) {
                counts.WaitingForPath++;
            }
        }
        villager->AdvancePathWait(frameTime);
    }
    const bool changed = HumanPopulationChanged != 0;
    HumanPopulationChanged = 0;
    counts.FrameCounter = counts.FrameCounter >= HUMAN_UPDATE_SLOT_LAST ? 0 : counts.FrameCounter + 1;
    return changed;
}

void UpdateCutsceneHumans(CContainer<CMVOrvaneHuman>& list)
{
    for (int32_t i = (int32_t)list.ElementNum() - 1; i >= 0; i--) {
        CMVOrvaneHuman* villager = list[(uint32_t)i];
        if (villager && !villager->RemovalFlag) {
            villager->UpdateHuman(true);
        }
    }
}

// ---- state bindings ---------------------------------------------------------------------

/*
================
SetAIState

The state is always set; the checks only warn about bindings that do not fit it.
================
*/
bool SetAIState(CMVOrvaneHuman* villager, int32_t state, int32_t callerCode, bool quiet)
{
    villager->AIState = state;
    villager->LastStateCallerCode = callerCode;
    bool clean = true;
    QEActor* bound = villager->AIActionObject;
    if (bound && (state == EHMN_AIS_None || state == EHMN_AIS_Wait || state == EHMN_AIS_GoAround ||
                  state == EHMN_AIS_GoToRest)) {
        const bool fieldWork = villager->WorkBuilding && (bound->Kind == 29 || bound->Kind == 31 || bound->Kind == 32);
        if (!fieldWork) {
            LogMessage(L"Warning! SetAIStateA %d, NWGA AIActionObject:%d Id:%d Error:%d", state, (int)bound->Kind,
                       bound->ActorId, callerCode);
            clean = false;
        }
    }
    if (!quiet && state == EHMN_AIS_GoToWork) {
        if (bound) {
            LogMessage(L"Warning! SetAIStateB %d, AIActionObject:%d Id:%d Error:%d", state, (int)bound->Kind,
                       bound->ActorId, callerCode);
            clean = false;
        }
        CContainer<CMVOrvaneProductionBuilding>* buildings = HumanPathServices.Buildings;
        for (uint32_t b = 0; buildings && b < buildings->ElementNum(); b++) {
            const CRefContainer<CMVOrvaneHuman>& workers = (*buildings)[b]->Workers;
            for (uint32_t w = 0; w < workers.ElementNum(); w++) {
                if (workers[w] == villager) {
                    LogMessage(L"Warning! SetAIState Building: %d %d %d Error:%d", 3, villager->AILastState,
                               villager->AINextState, callerCode);
                    clean = false;
                }
            }
        }
        CContainer<CMVOrvaneTree>* trees = CityTrees.Trees;
        for (uint32_t t = 0; trees && t < trees->ElementNum(); t++) {
            if ((*trees)[t]->Worker == villager) {
                LogMessage(L"Warning! SetAIState Tree: %d %d %d Error:%d", 3, villager->AILastState,
                           villager->AINextState, callerCode);
                clean = false;
            }
        }
    }
    return clean;
}

void SetAIActionObject(CMVOrvaneHuman* villager, QEActor* object, int32_t callerCode)
{
    if (object && villager->AIActionObject && villager->AIActionObject != object) {
        LogMessage(L"Warning! SetAIActionObject Type:%d (%d %d %d) Error:%d", (int)object->Kind, villager->AIState,
                   villager->AILastState, villager->AINextState, callerCode);
    }
    villager->AIActionObject = object;
    villager->AIActionObjectId = object ? object->ActorId : -1;
}

int32_t ReleaseGatherersFromObject(CContainer<CMVOrvaneHuman>& list, QEActor* plant)
{
    int32_t result = 0;
    if (!plant || plant->Kind != 23) {
        return 0;
    }
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        CMVOrvaneHuman* villager = list[i];
        if (villager->AIActionObject != plant) {
            continue;
        }
        if (villager->AIState == EHMN_AIS_GoToWork && villager->AINextState == EHMN_AIS_Gathering) {
            SetAIActionObject(villager, nullptr, 0);
            static_cast<CMVOrvaneForestPlant*>(plant)->ReservedBy = nullptr;
            villager->SetIdle(16);
            result = 1;
        } else if (villager->AIState == EHMN_AIS_Gathering) {
            result = 2;
        }
    }
    return result;
}

const wChar* GetGenderText(int32_t gender)
{
    return GetTextPtrFromTextListByKeyName(gender == 1 ? L"Female" : L"Male");
}

const wChar* GetAgeGroupText(int32_t ageMonths)
{
    return GetTextPtrFromTextListByKeyName(ageMonths < 72 ? L"HINT_Child" : (ageMonths < 144 ? L"HINT_Young" : L"HINT_Adult"));
}
