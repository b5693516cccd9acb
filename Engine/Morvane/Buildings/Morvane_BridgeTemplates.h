#pragma once
// The bridge kinds: one template per row of the bridge kinds table (row = kind = index),
// read from the row's template file: the piece models a bridge is laid from (start,
// middle, end and crossover pieces), the deck width, the longest middle run and the build
// cost as a flat fee plus a cost per tile. Reading never stops on an error.

#include "Morvane_BuildingTemplates.h"

#include <cstdint>

const int BRIDGE_KIND_TABLE = 61;              // column 4 width, 5 template file, 7 longest middle run

// One piece of a bridge: two sizes in tiles (B is its length along the bridge) and its
// hidden master model.
struct BridgePart {
    int32_t      SizeA = 0;
    int32_t      SizeB = 0;
    QE_Assembly* Model = nullptr;              // owned
};

struct BridgeTemplate {
    CContainer<ResourceAmount> FlatFee{ 150, 150 };
    CContainer<ResourceAmount> PerTile{ 150, 150 };
    CContainer<BridgePart>     StartPieces{ 150, 150 };
    CContainer<BridgePart>     MiddlePieces{ 150, 150 };
    CContainer<BridgePart>     EndPieces{ 150, 150 };
    CContainer<BridgePart>     CrossoverPieces{ 150, 150 };
    int32_t                    Width = 0;
    int32_t                    MaxMiddleLength = 0;
};

// Reads one template file into t (the first word is ignored). Logs, never stops. True when
// the file was opened and read; false, with its "Error!" line, when it cannot be opened or
// ends inside a block (the pieces and costs before the cut stay).
bool ReadBridgeTemplateFile(BridgeTemplate* t, const wChar* path);
// Every row of the bridge kinds table, in row order; a kind whose file is missing keeps an
// empty template at its index.
void InitBridgeTemplateList(CContainer<BridgeTemplate>* list);
// Gives back every piece's model and empties the piece lists; costs and templates stay.
void ReleaseBridgeTemplateParts(CContainer<BridgeTemplate>* list);
