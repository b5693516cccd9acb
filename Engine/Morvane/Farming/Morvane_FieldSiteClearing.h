#pragma once
// What a farm field, an orchard and an animal pen do alike when their site is placed: the
// trees and stones on the footprint are ordered cut or quarried, kept in the field's own
// lists and given the field as their destination; and when the field is released, they
// let go of it again.

#include "Morvane_Stones.h"
#include "Morvane_Trees.h"

// The footprint holds its border.
inline bool InsideFieldFootprint(const qeFloat3& p, float x0, float z0, float x1, float z1)
{
    return p.x >= x0 && p.x <= x1 && p.z >= z0 && p.z <= z1;
}

template <class Field>
void OrderFieldSiteCleared(Field* f, float x0, float z0, float x1, float z1)
{
    for (uint32_t i = 0; CityTrees.Trees && i < CityTrees.Trees->ElementNum(); i++) {
        CMVOrvaneTree* tree = (*CityTrees.Trees)[i];
        if (tree && !tree->RemovalFlag && InsideFieldFootprint(tree->Position, x0, z0, x1, z1)) {
            CMVOrvaneTree::SetMarkedForCutting(tree, true, 1);
            f->Trees.Add(tree);
            tree->Destination = f;
        }
    }
    for (uint32_t i = 0; CityStones.Stones && i < CityStones.Stones->ElementNum(); i++) {
        CMVOrvaneStone* stone = (*CityStones.Stones)[i];
        if (stone && !stone->RemovalFlag && InsideFieldFootprint(stone->Position, x0, z0, x1, z1)) {
            CMVOrvaneStone::SetMarkedForQuarrying(stone, true, 1);
            f->Stones.Add(stone);
            stone->Destination = f;
        }
    }
}

// The field's trees and stones no longer lead to it, and its lists of them are empty.
template <class Field>
void ReleaseFieldSiteNature(Field* f)
{
    for (uint32_t i = 0; i < f->Trees.ElementNum(); i++) {
        if (f->Trees[i]->Destination == f) {
            f->Trees[i]->Destination = nullptr;
        }
    }
    for (uint32_t i = 0; i < f->Stones.ElementNum(); i++) {
        if (f->Stones[i]->Destination == f) {
            f->Stones[i]->Destination = nullptr;
        }
    }
    f->Trees.ClearPointers();
    f->Stones.ClearPointers();
}
