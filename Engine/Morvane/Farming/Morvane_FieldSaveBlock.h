#pragma once
// The pieces that the farm, orchard and pen blocks of a save read and relink alike:
// the list of records after the block's tag, and the saved ids that become the villagers,
// trees, stones and piles of the other blocks once every block is in.

#include "QE_ByteCursor.h"
#include "QE_Container.h"
#include "QE_Log.h"
#include "QE_Types.h"
#include "Morvane_RecordLists.h"

#include <cstdint>
#include <vector>

// The object of the list with the saved id; -1 and ids that name nothing give null.
template <typename T>
T* FindById(CContainer<T>* list, int32_t id)
{
    for (uint32_t i = 0; list && id != -1 && i < list->ElementNum(); i++) {
        if ((*list)[i] && (*list)[i]->ActorId == id) {
            return (*list)[i];
        }
    }
    return nullptr;
}

// Adds the objects that the saved ids name to the field's list and lets the ids go.
template <typename List, typename Into>
void RelinkSavedIds(ActorIdList& ids, List* list, Into& into)
{
    for (uint32_t k = 0; k < ids.ElementNum(); k++) {
        if (auto* object = FindById(list, *ids[k])) {
            into.Add(object);
        }
    }
    ids.DeleteAllPointers();
}

/*
================
ReadFieldBlockRecords

The block's tag (logged with tagLine), its count and its records, each read by readRecord. A short
tag, a count that the bytes left cannot hold or a damaged record logs under the
function's name and fails; nothing is made from a block that fails.
================
*/
template <typename Record, typename ReadRecord>
bool ReadFieldBlockRecords(QE_ByteCursor& in, int32_t tagUnits, int64_t recordMinimum, const wChar* function,
                           const wChar* plural, const wChar* singular, std::vector<Record>& records,
                           ReadRecord readRecord, const wChar* tagLine = L"LoadFarmFromSaveFileBin <%s>")
{
    std::vector<wChar> tag((size_t)tagUnits + 1, 0);
    if (!in.Read(tag.data(), (int64_t)tagUnits * 2)) {
        LogMessage(L"Error! %s: the block is cut short", function);
        return false;
    }
    LogMessage(tagLine, tag.data());
    int32_t count = 0;
    if (!in.Count(&count, recordMinimum)) {
        LogMessage(L"Error! %s: %d %s for %d bytes left", function, count, plural, (int)in.BytesLeft());
        return false;
    }
    records.resize((size_t)count);
    for (int32_t i = 0; i < count; i++) {
        if (!readRecord(in, &records[(size_t)i])) {
            LogMessage(L"Error! %s: %s %d of %d is damaged", function, singular, i, count);
            return false;
        }
    }
    return true;
}
