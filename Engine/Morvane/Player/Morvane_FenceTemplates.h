#pragma once
// The fence and hedge kinds: one template per row of the fences table (80), read from the
// text file the row names: the piece models of each tile shape (start, middle, end, corner,
// cross, T side, closed), the width across the line, the longest run of middle pieces and
// the build cost as a flat fee plus a cost per tile. The list index is the table row.

#include "Morvane_BuildingTemplates.h"

#include <cstdint>

class QE_Assembly;

const int32_t FENCE_KIND_TABLE = 80;           // column 4 width, 5 template file, 7 longest middle run

// One piece model of a fence: its size in tiles and its hidden loaded model.
struct FencePiece {
    int32_t      SizeX = 0;
    int32_t      SizeZ = 0;
    QE_Assembly* Model = nullptr;              // owned
};

struct FenceTemplate {
    CContainer<ResourceAmount> FlatFee{ 150, 150 };
    CContainer<ResourceAmount> PerTile{ 150, 150 };
    CContainer<FencePiece>     StartAssembly{ 150, 150 };
    CContainer<FencePiece>     MiddleAssembly{ 150, 150 };
    CContainer<FencePiece>     EndAssembly{ 150, 150 };
    CContainer<FencePiece>     CornerAssembly{ 150, 150 };
    CContainer<FencePiece>     CrossAssembly{ 150, 150 };
    CContainer<FencePiece>     TSideAssembly{ 150, 150 };
    CContainer<FencePiece>     ClosedAssembly{ 150, 150 };
    int32_t                    LineWidth = 1;
    int32_t                    MaxMiddlePieces = 44;
};

// One template file; every error is logged and the reading goes on. True when the file was
// opened and read; false, with its "Error!" line, when it cannot be opened or ends inside a
// block (the pieces and costs before the cut stay).
bool ReadFenceTemplateFile(FenceTemplate* t, const wChar* path);
// Every row of the fences table, in row order; a row whose file cannot be read keeps an
// empty template at its index.
void InitFenceTemplateList(CContainer<FenceTemplate>* list);
// Gives back every piece's model and empties the seven piece lists (their storage stays).
void ReleaseFenceTemplateContents(CContainer<FenceTemplate>* list);
