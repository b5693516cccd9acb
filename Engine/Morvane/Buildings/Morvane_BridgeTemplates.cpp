/*
 * Fills the bridge templates from the kinds table and from one text file per row, and gives their
 * models back at the end. InitBridgeTemplateList walks the table and hands each row's path to
 * ReadBridgeTemplateFile, which picks a piece list or the cost block by keyword and leaves the
 * list parsing to the shared template readers. Errors are logged and reading goes on, so a
 * template may end up empty or partly filled.
 */
#include "Morvane_BridgeTemplates.h"
#include "Morvane_TemplatePieces.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TokenReader.h"

#include <cwchar>

namespace {

const wChar* const LIST_NAME = L"InitBridgeTemplateList";

void ReadPieces(QE_TokenReader& r, CContainer<BridgePart>* pieces, const wChar* section, const wChar* file)
{
    // The member pointers tell the shared reader which two BridgePart fields take the sizes.
    ReadTemplatePieces(r, pieces, &BridgePart::SizeA, &BridgePart::SizeB, LIST_NAME, section, file);
}

void ReadCostList(QE_TokenReader& r, CContainer<ResourceAmount>* list, const wChar* kind)
{
    ReadTemplateCostList(r, list, LIST_NAME, kind, r.Path());
}

void ReadCost(QE_TokenReader& r, BridgeTemplate* t)
{
    r.Next();                                  // the opening brace, not checked
    while (r.NextInBlock()) {
        if (r.Is(L"FlatFee:")) {
            ReadCostList(r, &t->FlatFee, L"FlatFee");
        } else if (r.Is(L"PerTile:")) {
            ReadCostList(r, &t->PerTile, L"PerTile");
        } else {
            // Only the unknown word itself is passed over here; the word after it is tested as a
            // keyword in its turn.
            LogMessage(L"Error! InitBridgeTemplateList BuildCost wrong command <%s> in file <%s>", r.Token(), r.Path());
        }
    }
}

} // namespace

bool ReadBridgeTemplateFile(BridgeTemplate* t, const wChar* path)
{
    QE_TokenReader r;
    if (!r.Open(path)) {
        LogMessage(L"Error! InitBridgeTemplateList Can't open file <%s>", path);
        return false;
    }
    r.Next();                                  // the first word is not examined
    while (r.Next()) {
        if (r.Is(L"StartAssembly:")) {
            ReadPieces(r, &t->StartPieces, L"StartAssembly", path);
        } else if (r.Is(L"MiddleAssembly:")) {
            ReadPieces(r, &t->MiddlePieces, L"MiddleAssembly", path);
        } else if (r.Is(L"EndAssembly:")) {
            ReadPieces(r, &t->EndPieces, L"EndAssembly", path);
        } else if (r.Is(L"CrossoverAssembly:")) {
            ReadPieces(r, &t->CrossoverPieces, L"CrossoverAssembly", path);
        } else if (r.Is(L"BuildCost:")) {
            ReadCost(r, t);
        } else {
            LogMessage(L"Error! InitBridgeTemplateList wrong command in <%s>", path);
        }
    }
    // A file that ends inside a block is logged by the reader and answered false; the
    // pieces and costs before the cut stay in the template.
    return !r.EndedInsideBlock();
}

void InitBridgeTemplateList(CContainer<BridgeTemplate>* list)
{
    const int32_t rows = GetBaseRowCount(BRIDGE_KIND_TABLE);
    for (int32_t row = 0; row < rows; row++) {
        // Added before its file is read and kept whatever the read answers: the kind is used as
        // the index, so a skipped row would shift the kinds after it.
        BridgeTemplate* t = list->AddNew();
        t->Width = QueryFieldInt(BRIDGE_KIND_TABLE, row, 4);
        t->MaxMiddleLength = QueryFieldInt(BRIDGE_KIND_TABLE, row, 7);
        wChar path[256];
        FormatString(path, 256, L"%s", QueryFieldString(BRIDGE_KIND_TABLE, row, 5));
        ReadBridgeTemplateFile(t, path);
    }
}

void ReleaseBridgeTemplateParts(CContainer<BridgeTemplate>* list)
{
    for (uint32_t i = 0; i < list->ElementNum(); i++) {
        BridgeTemplate* t = (*list)[i];
        // PlaceBridge and the loader copy their segments from these masters, so bridges made after
        // this get bare assemblies.
        ReleaseTemplatePieces(t->StartPieces);
        ReleaseTemplatePieces(t->MiddlePieces);
        ReleaseTemplatePieces(t->EndPieces);
        ReleaseTemplatePieces(t->CrossoverPieces);
    }
}
