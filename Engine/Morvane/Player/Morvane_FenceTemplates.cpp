// The fence kinds' template files.
#include "Morvane_FenceTemplates.h"
#include "Morvane_TemplatePieces.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TokenReader.h"

namespace {

// Builds the fence templates from the fence table and its text files, and gives their models back.
// InitFenceTemplateList adds a template per row and has ReadFenceTemplateFile fill in its pieces
// and costs. ReleaseFenceTemplateContents has to run before the templates are dropped, since a
// FencePiece owns its model through a plain pointer and has no destructor to free it.
const wChar* const LIST_NAME = L"InitFenceTemplateList";

} // namespace

bool ReadFenceTemplateFile(FenceTemplate* t, const wChar* path)
{
    QE_TokenReader r;
    if (!r.Open(path, L"r")) {
        LogMessage(L"Error! InitFenceTemplateList Can't open file <%s>", path);
        return false;
    }
    // Maps each keyword to the list it fills. A new tile shape needs an entry here and in the
    // release loop below, or its models are not given back.
    const struct {
        const wChar* Key;
        CContainer<FencePiece>* List;
    } lists[] = { { L"StartAssembly:", &t->StartAssembly },   { L"MiddleAssembly:", &t->MiddleAssembly },
                  { L"EndAssembly:", &t->EndAssembly },       { L"CornerAssembly:", &t->CornerAssembly },
                  { L"CrossAssembly:", &t->CrossAssembly },   { L"TSideAssembly:", &t->TSideAssembly },
                  { L"ClosedAssembly:", &t->ClosedAssembly } };
    while (r.Next()) {
        bool pieceList = false;
        for (const auto& l : lists) {
            if (r.Is(l.Key)) {
                // The member pointers tell the shared piece reader where in a FencePiece to store
                // the two sizes.
                ReadTemplatePieces(r, l.List, &FencePiece::SizeX, &FencePiece::SizeZ, LIST_NAME, L"StartAssembly", path);
                pieceList = true;
                break;
            }
        }
        // The break above leaves only the keyword loop, so this flag keeps a piece list from being
        // reported as a wrong command.
        if (pieceList) {
            continue;
        }
        if (r.Is(L"BuildCost:")) {
            r.Next();
            while (r.NextInBlock()) {
                if (r.Is(L"FlatFee:")) {
                    ReadTemplateCostList(r, &t->FlatFee, LIST_NAME, L"FlatFee", path);
                } else if (r.Is(L"PerTile:")) {
                    ReadTemplateCostList(r, &t->PerTile, LIST_NAME, L"PerTile", path);
                } else {
                    LogMessage(L"Error! InitFenceTemplateList BuildCost wrong command <%s> in file <%s>", r.Token(), path);
                }
            }
            continue;
        }
        LogMessage(L"Error! InitFenceTemplateList wrong command in <%s>", path);
    }
    // A file that ends inside a block is logged by the reader and answered false; the
    // pieces and costs before the cut stay in the template.
    return !r.EndedInsideBlock();
}

void InitFenceTemplateList(CContainer<FenceTemplate>* list)
{
    const int32_t rows = GetBaseRowCount(FENCE_KIND_TABLE);
    for (int32_t row = 0; row < rows; row++) {
        // Added before the file is read, and the read result is not used, so a failed row cannot
        // shift the rows after it.
        FenceTemplate* t = list->AddNew();
        t->LineWidth = QueryFieldInt(FENCE_KIND_TABLE, row, 4);
        t->MaxMiddlePieces = QueryFieldInt(FENCE_KIND_TABLE, row, 7);
        wChar path[256];
        FormatString(path, 256, L"%s", QueryFieldString(FENCE_KIND_TABLE, row, 5));
        ReadFenceTemplateFile(t, path);
    }
}

// The templates themselves stay in the list with their costs and widths; only the pieces go.
void ReleaseFenceTemplateContents(CContainer<FenceTemplate>* list)
{
    for (uint32_t i = 0; i < list->ElementNum(); i++) {
        FenceTemplate* t = (*list)[i];
        for (CContainer<FencePiece>* pieces : { &t->StartAssembly, &t->MiddleAssembly, &t->EndAssembly,
                                                &t->CornerAssembly, &t->CrossAssembly, &t->TSideAssembly,
                                                &t->ClosedAssembly }) {
            ReleaseTemplatePieces(*pieces);
        }
    }
}
