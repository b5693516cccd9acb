#pragma once
// The site work that a farm field and an animal pen do alike: the non-coin materials
// still to be carried in and the villagers who carry them. Each field passes its own
// coin row and stage so that both keep their own look-ups and stage numbers.

#include "QE_Container.h"

#include <cstdint>

class CMVOrvaneHuman;

// One non-coin build material still to be delivered.
struct FieldBuildCost {
    int32_t         ResourceKind = 0;          // row of the resource table
    int32_t         Needed = 0;
    float           Factor = 1.0f;             // saved, read by nothing
    int32_t         Delivered = 0;
    CMVOrvaneHuman* Carrier = nullptr;
    int32_t         CarrierId = -1;            // only while a save is relinked
};

// The first cost record of the material, or null.
template <class Field>
FieldBuildCost* FirstFieldCostOf(const Field* f, int32_t kind)
{
    for (uint32_t i = 0; i < f->BuildCosts.ElementNum(); i++) {
        if (f->BuildCosts[i]->ResourceKind == kind) {
            return f->BuildCosts[i];
        }
    }
    return nullptr;
}

template <class Field>
void AddFieldDeliveredAmount(Field* f, int32_t kind, int32_t amount)
{
    if (FieldBuildCost* cost = FirstFieldCostOf(f, kind)) {
        cost->Delivered += amount;
    }
}

template <class Field>
int32_t FieldDeliveredAmount(const Field* f, int32_t kind)
{
    const FieldBuildCost* cost = FirstFieldCostOf(f, kind);
    return cost ? cost->Delivered : 0;
}

template <class Field>
int32_t FieldNeededAmount(const Field* f, int32_t kind)
{
    const FieldBuildCost* cost = FirstFieldCostOf(f, kind);
    return cost ? cost->Needed : 0;
}

// Whether every non-coin material is in (or, with needCarrierToo, at least on its way).
template <class Field>
bool AllFieldCostsDelivered(const Field* f, int32_t coinRow, bool needCarrierToo)
{
    for (uint32_t i = 0; i < f->BuildCosts.ElementNum(); i++) {
        const FieldBuildCost* cost = f->BuildCosts[i];
        if (cost->ResourceKind != coinRow && cost->Delivered < cost->Needed && (!needCarrierToo || !cost->Carrier)) {
            return false;
        }
    }
    return true;
}

// Takes a carrier off the field: the field goes back to ordering and his loads wait for
// another. A villager who is not one of its carriers changes nothing.
template <class Field, class Stage>
void RemoveFieldCarrier(Field* f, CMVOrvaneHuman* v, int32_t coinRow, Stage ordering)
{
    int32_t index = -1;
    for (uint32_t i = 0; i < f->Carriers.ElementNum(); i++) {
        if (f->Carriers[i] == v) {
            index = (int32_t)i;
            break;
        }
    }
    if (index < 0) {
        return;
    }
    f->Stage = ordering;
    for (uint32_t i = 0; i < f->BuildCosts.ElementNum(); i++) {
        FieldBuildCost* cost = f->BuildCosts[i];
        if (cost->ResourceKind != coinRow && cost->Carrier == v) {
            cost->Carrier = nullptr;
        }
    }
    f->Carriers.DeleteElement(index);
}

// The worker to take off a field: non-farmers before farmers, those in the open before those
// inside; null when none fits.
template <class Field>
CMVOrvaneHuman* ChooseFieldWorkerToRemove(const Field* f, int32_t farmerRow)
{
    const auto first = [&](auto rule) -> CMVOrvaneHuman* {
        for (uint32_t i = 0; i < f->Workers.ElementNum(); i++) {
            if (rule(f->Workers[i])) {
                return f->Workers[i];
            }
        }
        return nullptr;
    };
    const auto outside = [](const auto* v) { return !v->InsideBuilding && !v->MoveOutPending; };
    if (CMVOrvaneHuman* v = first([&](auto* v) { return outside(v) && v->Profession != farmerRow; })) {
        return v;
    }
    if (CMVOrvaneHuman* v = first([&](auto* v) { return v->InsideBuilding && v->Profession != farmerRow; })) {
        return v;
    }
    if (CMVOrvaneHuman* v = first([&](auto* v) { return outside(v); })) {
        return v;
    }
    return first([](auto* v) { return v->InsideBuilding != 0; });
}
