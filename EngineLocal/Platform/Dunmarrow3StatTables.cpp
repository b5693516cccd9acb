/*
 * Routes reads of the statistics and achievements tables through four replaceable functions, and
 * passes the arrival of stored values to one registered handler. Each read first checks that all
 * four readers are set and otherwise returns a neutral value.
 */
#include "Dunmarrow3StatTables.h"
#include "QE_Log.h"

// The field database's own readers, unless SetStatTableReaders gives others.
#include "QE_BaseTable.h"
static StatTableReaders Readers = { GetFieldString, GetFieldInt, GetFieldId, GetBaseRowCount };
static uint8_t          ReadersMissingLogged = 0;

//
// Table access
//

void SetStatTableReaders(const StatTableReaders& readers)
{
    Readers = readers;
}

bool StatTablesReady()
{
    // One missing reader blocks all four accessors. The message appears once, until
    // ResetStatTableErrors clears the flag; setting new readers does not clear it.
    if (Readers.GetFieldString && Readers.GetFieldInt && Readers.GetFieldId && Readers.GetBaseRowCount) {
        return true;
    }
    if (!ReadersMissingLogged) {
        ReadersMissingLogged = 1;
        LogMessage(L"Error! Statistics: no field database readers set");
    }
    return false;
}

const wChar* StatTableString(int table, int column, int row)
{
    return StatTablesReady() ? Readers.GetFieldString(table, column, row) : nullptr;
}

int StatTableInt(int table, int column, int row)
{
    return StatTablesReady() ? Readers.GetFieldInt(table, column, row) : 0;
}

int StatTableRowCount(int table)
{
    return StatTablesReady() ? Readers.GetBaseRowCount(table) : 0;
}

int StatTableFieldId(int table, const wChar* key)
{
    return StatTablesReady() ? Readers.GetFieldId(table, key) : -1;
}

void ResetStatTableErrors()
{
    ReadersMissingLogged = 0;
}

static PlatformStatsReceivedHandler StatsReceivedHandler = nullptr;

void SetPlatformStatsReceivedHandler(PlatformStatsReceivedHandler handler)
{
    StatsReceivedHandler = handler;
}

void NotifyPlatformStatsReceived()
{
    // Without a handler the notice is dropped, not kept, so the handler must be set before the
    // values arrive.
    if (StatsReceivedHandler) {
        StatsReceivedHandler();
    }
}
