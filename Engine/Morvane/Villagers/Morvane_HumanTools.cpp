// Tools and hats: the four small models a villager can carry on its own model (worker
// tool, additional tool, hat, Christmas hat), each a row of the tools or hats table, and
// the monthly hat refresh by social class.

#include "Morvane_OrvaneHuman.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cstdlib>

namespace {

// One attachment kind: where the villager keeps it and how it is attached.
struct AttachmentKind {
    int32_t CMVOrvaneHuman::*Id;
    QE_Assembly* CMVOrvaneHuman::*Model;
    int32_t      Table;
    const wChar* ModelName;
    const wChar* InconsistentLine;             // an id of -1 with a model present
    bool         ToolScale;                    // tools follow the villager's size, hats do not
};

const AttachmentKind WorkerToolKind = { &CMVOrvaneHuman::WorkerToolId, &CMVOrvaneHuman::WorkerTool, TABLE_TOOLS, L"Tool",
                                        L"Error! AddWorkerTool id = -1 but WorkerTool Exist", true };
const AttachmentKind AdditionalToolKind = { &CMVOrvaneHuman::AdditionalToolId, &CMVOrvaneHuman::AdditionalTool,
                                            TABLE_TOOLS, L"Tool",
                                            L"Error! AddWorkerTool id = -1 but AdditionalTool Exist", true };
const AttachmentKind HatKind = { &CMVOrvaneHuman::HatId, &CMVOrvaneHuman::HumanHat, TABLE_HATS, L"Hat",
                                 L"Error! AddHumanHat id = -1 but HumanHat Exist", false };
const AttachmentKind ChristmasHatKind = { &CMVOrvaneHuman::ChristmasHatId, &CMVOrvaneHuman::ChristmasHat, TABLE_HATS,
                                          L"ChristmasHat", L"Error! AddChristmasHat id = -1 but ChristmasHat Exist",
                                          false };

// The id goes; the model leaves the villager's model's children and is destroyed.
void Remove(CMVOrvaneHuman* villager, const AttachmentKind& kind)
{
    villager->*kind.Id = -1;
    QE_Assembly*& model = villager->*kind.Model;
    if (!model) {
        return;
    }
    if (villager->Assembly) {
        villager->Assembly->Children.FindAndDeleteElement(model);
    }
    model->ReleaseAssemblyElements();
    model->Release();
    delete model;
    model = nullptr;
}

bool IsSelected(const CMVOrvaneHuman* villager)
{
    const CMVOrvaneHuman* selected = HumanLife.SelectedHuman ? HumanLife.SelectedHuman() : nullptr;
    return selected && selected->ActorId == villager->ActorId;
}

/*
================
Attach

The same row already attached stays; any other replaces it. The new model hangs on the
row's point of the villager's model with the row's offset and rotation and is seen
exactly when the villager's model is.
================
*/
void Attach(CMVOrvaneHuman* villager, const AttachmentKind& kind, int32_t row)
{
    villager->BuildPendingBody();              // a loaded villager given a tool before its first update
    QE_Assembly*& model = villager->*kind.Model;
    if (villager->*kind.Id == row && model) {
        if (row != -1) {
            return;
        }
        LogMessage(kind.InconsistentLine);
    }
    if (&kind == &WorkerToolKind && model && IsSelected(villager)) {
        model->SetHighlight(0);
    }
    Remove(villager, kind);
    QE_Assembly* body = villager->Assembly;
    if (row == -1 || !body) {
        return;
    }
    villager->*kind.Id = row;
    QE_Assembly* attached = new QE_Assembly;
    model = attached;
    QE_Assembly::LoadModelEntity(attached, QueryFieldString(kind.Table, row, 2), false, 0);
    attached->AttachToBoneEnabled = 1;
    copywchar(QueryFieldString(kind.Table, row, 3), ASSEMBLY_KEY_CAPACITY, attached->BoneName);
    float offset[3] = {};
    QueryFieldFloat3(kind.Table, row, 4, offset);
    attached->Offset = qeFloat3(offset[0], offset[1], offset[2]);
    body->AddChildAssembly(attached);
    attached->Parent = body;
    attached->LocalPosition = qeFloat3(0.0f, 0.0f, 0.0f);
    attached->Scale = kind.ToolScale ? villager->ToolScale : qeFloat3(1.0f, 1.0f, 1.0f);
    float rotation[3] = {};
    QueryFieldFloat3(kind.Table, row, 7, rotation);
    attached->SetRotation(qeFloat3(rotation[0], rotation[1], rotation[2]));
    attached->RotstionArCenterOfMass = qeFloat3(0.0f, 0.0f, 0.0f);
    attached->AngularVelArCenterOfMass = qeFloat3(0.0f, 0.0f, 0.0f);
    attached->AngularVelArParent = qeFloat3(0.0f, 0.0f, 0.0f);
    copywchar(kind.ModelName, ASSEMBLY_KEY_CAPACITY, attached->KeyName);
    attached->SetFlagTree(0);
    attached->ShowAssembly(body->IsShown() != 0, 2);
    attached->SetInView(body->IsShown());
    QE_Assembly::UpdateAssembly(attached, 0.0f, true, nullptr);
}

// Hat groups by social class (child, young, Peasant, Laborer, Merchant, Gentry); -1 none.
const int32_t MaleHatGroup[6] = { -1, -1, 0, 2, -1, -1 };
const int32_t FemaleHatGroup[6] = { -1, -1, 1, 1, -1, -1 };

} // namespace

void CMVOrvaneHuman::AddWorkerTool(int32_t row) { Attach(this, WorkerToolKind, row); }
void CMVOrvaneHuman::AddAdditionalTool(int32_t row) { Attach(this, AdditionalToolKind, row); }
void CMVOrvaneHuman::AddHumanHat(int32_t row) { Attach(this, HatKind, row); }
void CMVOrvaneHuman::AddChristmasHat(int32_t row) { Attach(this, ChristmasHatKind, row); }
void CMVOrvaneHuman::RemoveWorkerTool() { Remove(this, WorkerToolKind); }
void CMVOrvaneHuman::RemoveAdditionalTool() { Remove(this, AdditionalToolKind); }
void CMVOrvaneHuman::RemoveHumanHat() { Remove(this, HatKind); }
void CMVOrvaneHuman::RemoveChristmasHat() { Remove(this, ChristmasHatKind); }

int32_t RandomHatOfGroup(int32_t group)
{
    CContainer<int32_t> rows(8, 8);
    const int32_t count = GetBaseRowCount(TABLE_HATS);
    for (int32_t row = 0; row < count; row++) {
        if (QueryFieldInt(TABLE_HATS, row, 10) == group) {
            rows.AddValue(row);
        }
    }
    if (rows.ElementNum() == 0) {
        return -1;
    }
    return *rows[(uint32_t)(rand() % (int32_t)rows.ElementNum())];
}

int32_t HumanHatGroup(int32_t gender, int32_t socialClass)
{
    if (socialClass < 0 || socialClass > 5) {
        return -1;
    }
    return gender == 1 ? FemaleHatGroup[socialClass] : MaleHatGroup[socialClass];
}

/*
================
CMVOrvaneHuman::RefreshHumanHat

A hat of the group of the villager's class; a hat of that group already worn stays. A
class without a group keeps whatever it wears, and a group without any row in the hats
table changes nothing.
================
*/
void CMVOrvaneHuman::RefreshHumanHat()
{
    const int32_t group = HumanHatGroup(Gender, SocialClass);
    if (group < 0) {
        return;
    }
    CContainer<int32_t> rows(8, 8);
    const int32_t count = GetBaseRowCount(TABLE_HATS);
    for (int32_t row = 0; row < count; row++) {
        if (QueryFieldInt(TABLE_HATS, row, 10) == group) {
            if (row == HatId) {
                return;
            }
            rows.AddValue(row);
        }
    }
    if (rows.ElementNum() == 0) {
        return;
    }
    int32_t pick = rand() % (int32_t)rows.ElementNum();
    pick = pick < 0 ? 0 : (pick > (int32_t)rows.ElementNum() - 1 ? (int32_t)rows.ElementNum() - 1 : pick);
    AddHumanHat(*rows[(uint32_t)pick]);
}
