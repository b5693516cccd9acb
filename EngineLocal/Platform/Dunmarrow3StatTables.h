#pragma once
// What statistics and the GOG glue share: the sizes and field database tables of the
// statistics and achievements, the readers those tables are read through, and the
// notice that the signed-in user's stored values have arrived. Statistics use the GOG
// glue; the glue knows only this piece, so neither module includes the other's header
// in a loop.

#include "QE_Types.h"
#include "QE_Ids.h"                     // STAT_COUNT, the rows of the statistics table

const int ACHIEVEMENT_COUNT = 85;              // rows of the achievements table

// Field database tables: achievements (1 API name, 9 statistic key or "0", 10 threshold)
// and statistics (1 API name, also the key the achievements refer to).
const int ACHIEVEMENT_TABLE = 10;
const int STATISTIC_TABLE   = 28;

// The field database readers that statistics and achievements read their two tables
// through. Each logs its own failures and answers the database's neutral value.
struct StatTableReaders {
    const wChar* (*GetFieldString)(int table, int column, int row);   // null on a bad reference
    int          (*GetFieldInt)(int table, int column, int row);      // 0 on a bad reference
    int          (*GetFieldId)(int table, const wChar* key);          // -1 when no row has the key
    int          (*GetBaseRowCount)(int table);
};
void SetStatTableReaders(const StatTableReaders& readers);
const wChar* StatTableString(int table, int column, int row);
int          StatTableInt(int table, int column, int row);
int          StatTableRowCount(int table);
int          StatTableFieldId(int table, const wChar* key);   // -1 when no row has the key
bool         StatTablesReady();                // false (logged once) while a reader is missing
void         ResetStatTableErrors();           // the missing-reader message may be logged again

// The GOG glue calls NotifyPlatformStatsReceived when the signed-in user's stored values
// have arrived; statistics enter their handler (OnPlatformStatsReceived) at program start.
typedef void (*PlatformStatsReceivedHandler)();
void SetPlatformStatsReceivedHandler(PlatformStatsReceivedHandler handler);
void NotifyPlatformStatsReceived();
