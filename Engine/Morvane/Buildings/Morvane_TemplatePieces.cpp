/*
 * Reads one braced build-cost list of a template file into resource rows and amounts, logging
 * entries it can't use and carrying on with the next token.
 */
#include "Morvane_TemplatePieces.h"
#include "QE_BaseTable.h"

void ReadTemplateCostList(QE_TokenReader& r, CContainer<ResourceAmount>* list, const wChar* listName,
                          const wChar* kind, const wChar* file)
{
    r.Next();                                  // the opening brace, not checked
    while (r.NextInBlock()) {                  // a list the file's end cuts short is logged
        if (r.Is(L"Item:")) {
            wChar name[256] = {};
            r.ReadString(name, 256);
            const int32_t row = GetFieldIdByColumn(BUILDING_RESOURCE_TABLE, 1, name);
            if (row >= 0) {
                ResourceAmount* pair = InitResourceAmount(list->AddNew());
                pair->ResourceId = row;
                r.ReadInt(&pair->Amount);
            } else {
                // Consuming the amount keeps the reader in step: after an unknown item with amount
                // 20, the 20 would otherwise come up as a command and log a second error.
                r.Next();                      // the amount of an unknown resource
                LogMessage(L"Error! %s BuildCost %s Item <%s> not exist in base in file <%s>", listName, kind, name,
                           file);
            }
            continue;
        }
        LogMessage(L"Error! %s BuildCost %s wrong command <%s> in file <%s>", listName, kind, r.Token(), file);
    }
}
