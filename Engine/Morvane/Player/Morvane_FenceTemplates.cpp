// The fence kinds' template files.
#include "Morvane_FenceTemplates.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TokenReader.h"

namespace {

void ReadPieces(QE_TokenReader& r, CContainer<FencePiece>* pieces, const wChar* file)
{
    r.Next();                                  // the opening brace, not checked
    while (r.Next()) {
        if (r.Is(L"}")) {
            return;
        }
        if (r.Is(L"Assembly:")) {
            FencePiece* piece = pieces->AddNew();
            r.ReadInt(&piece->SizeX);
            r.ReadInt(&piece->SizeZ);
            wChar name[256] = {};
            r.ReadString(name, 256);
            piece->Model = new QE_Assembly;
            QE_Assembly::LoadModelEntity(piece->Model, name, true, 0);
            piece->Model->ShowAssembly(false, 2);
            continue;
        }
        // The same words for all seven lists.
        LogMessage(L"Error! InitFenceTemplateList StartAssembly wrong command in <%s>", file);
    }
}

void ReadCostList(QE_TokenReader& r, CContainer<ResourceAmount>* list, const wChar* kind, const wChar* file)
{
    r.Next();
    while (r.Next()) {
        if (r.Is(L"}")) {
            return;
        }
        if (r.Is(L"Item:")) {
            wChar name[256] = {};
            r.ReadString(name, 256);
            const int32_t row = GetFieldId(BUILDING_RESOURCE_TABLE, name);
            if (row >= 0) {
                ResourceAmount* pair = InitResourceAmount(list->AddNew());
                pair->ResourceId = row;
                r.ReadInt(&pair->Amount);
            } else {
                r.Next();                      // the amount of an unknown resource
                LogMessage(L"Error! InitFenceTemplateList BuildCost %s Item <%s> not exist in base in file <%s>", kind,
                           name, file);
            }
            continue;
        }
        LogMessage(L"Error! InitFenceTemplateList BuildCost %s wrong command <%s> in file <%s>", kind, r.Token(), file);
    }
}

void ReleasePieces(CContainer<FencePiece>& pieces)
{
    for (uint32_t i = 0; i < pieces.ElementNum(); i++) {
        if (QE_Assembly* model = pieces[i]->Model) {
            model->ReleaseAssemblyElements();
            model->Release();
            delete model;
        }
    }
    pieces.DeleteAllPointers();
}

} // namespace

void ReadFenceTemplateFile(FenceTemplate* t, const wChar* path)
{
    QE_TokenReader r;
    if (!r.Open(path, L"r")) {
        LogMessage(L"Error! InitFenceTemplateList Can't open file <%s>", path);
        return;
    }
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
                ReadPieces(r, l.List, path);
                pieceList = true;
                break;
            }
        }
        if (pieceList) {
            continue;
        }
        if (r.Is(L"BuildCost:")) {
            r.Next();
            while (r.Next() && !r.Is(L"}")) {
                if (r.Is(L"FlatFee:")) {
                    ReadCostList(r, &t->FlatFee, L"FlatFee", path);
                } else if (r.Is(L"PerTile:")) {
                    ReadCostList(r, &t->PerTile, L"PerTile", path);
                } else {
                    LogMessage(L"Error! InitFenceTemplateList BuildCost wrong command <%s> in file <%s>", r.Token(), path);
                }
            }
            continue;
        }
        LogMessage(L"Error! InitFenceTemplateList wrong command in <%s>", path);
    }
}

void InitFenceTemplateList(CContainer<FenceTemplate>* list)
{
    const int32_t rows = GetBaseRowCount(FENCE_KIND_TABLE);
    for (int32_t row = 0; row < rows; row++) {
        FenceTemplate* t = list->AddNew();
        t->LineWidth = QueryFieldInt(FENCE_KIND_TABLE, row, 4);
        t->MaxMiddlePieces = QueryFieldInt(FENCE_KIND_TABLE, row, 7);
        wChar path[256];
        FormatString(path, 256, L"%s", QueryFieldString(FENCE_KIND_TABLE, row, 5));
        ReadFenceTemplateFile(t, path);
    }
}

void ReleaseFenceTemplateContents(CContainer<FenceTemplate>* list)
{
    for (uint32_t i = 0; i < list->ElementNum(); i++) {
        FenceTemplate* t = (*list)[i];
        for (CContainer<FencePiece>* pieces : { &t->StartAssembly, &t->MiddleAssembly, &t->EndAssembly,
                                                &t->CornerAssembly, &t->CrossAssembly, &t->TSideAssembly,
                                                &t->ClosedAssembly }) {
            ReleasePieces(*pieces);
        }
    }
}
