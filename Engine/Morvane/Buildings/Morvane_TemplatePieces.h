#pragma once
// What the fence and the bridge template files share: lists of pieces, each
// "Assembly: <size> <size> <model>" inside braces, and build-cost lists of
// "Item: <resource> <amount>". The list name ("InitFenceTemplateList", ...) heads their
// error lines.

#include "QE_Assembly.h"
#include "QE_Container.h"
#include "QE_Log.h"
#include "QE_TokenReader.h"
#include "QE_Types.h"
#include "Morvane_BuildingTemplates.h"

#include <cstdint>

// The piece's two sizes are read into the members named; its model is loaded hidden.
template <class Piece>
void ReadTemplatePieces(QE_TokenReader& r, CContainer<Piece>* pieces, int32_t Piece::*sizeA, int32_t Piece::*sizeB,
                        const wChar* listName, const wChar* section, const wChar* file)
{
    r.Next();                                  // the opening brace, not checked
    while (r.NextInBlock()) {                  // a list the file's end cuts short is logged
        if (r.Is(L"Assembly:")) {
            Piece* piece = pieces->AddNew();
            r.ReadInt(&(piece->*sizeA));
            r.ReadInt(&(piece->*sizeB));
            wChar name[256] = {};
            r.ReadString(name, 256);
            piece->Model = new QE_Assembly;
            QE_Assembly::LoadModelEntity(piece->Model, name, true, 0);
            piece->Model->ShowAssembly(false, 2);
            continue;
        }
        LogMessage(L"Error! %s %s wrong command in <%s>", listName, section, file);
    }
}

template <class Piece>
void ReleaseTemplatePieces(CContainer<Piece>& pieces)
{
    for (uint32_t i = 0; i < pieces.ElementNum(); i++) {
        if (QE_Assembly* model = pieces[i]->Model) {
            model->ReleaseAssemblyElements();
            model->Release();
            delete model;
            pieces[i]->Model = nullptr;
        }
    }
    pieces.DeleteAllPointers();
}

// One cost list ("FlatFee" or "PerTile" is its kind); an unknown resource is logged and
// its amount passed over.
void ReadTemplateCostList(QE_TokenReader& r, CContainer<ResourceAmount>* list, const wChar* listName,
                          const wChar* kind, const wChar* file);
