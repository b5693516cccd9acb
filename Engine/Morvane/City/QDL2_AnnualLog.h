#pragma once
// The annual log: the city's dated chronicle (the town was founded, a year began, a villager
// died or moved away, a notice appeared) that the notes panel lists year by year. An entry
// keeps only a text key and three numbers; its text is composed when it is shown, so it
// follows the language in use. The log is the game's one list (CityServicesTable.AnnualLog),
// oldest first, saved in the block "Annual" by the game's save.

#include "QE_Types.h"
#include "QE_Container.h"
#include "Morvane_BuildingRequirements.h"

#include <cstdint>

// One entry; also its record in the save file (156 bytes, fields in this order).
struct AnnualLogEntry {
    int32_t Year = 0;                          // the calendar's year when it happened
    int32_t Month = 0;                         // 0..11
    int32_t Day = 0;                           // the day of the month, whole days
    int32_t Sort = 3;                          // how the text is composed (GetAnnualLogText)
    wChar   Key[SAVE_NAME_UNITS] = {};         // text key of the event
    int32_t N1 = 0;                            // a name row, a year, a resource or research row, a notice value
    int32_t N2 = 0;                            // 1 selects the female names for a person
    int32_t N3 = 0;                            // a count, or two month counts of 12 bits each
};
static_assert(sizeof(AnnualLogEntry) == 156, "annual-log entries are stored as 156 bytes");

// Sorts of entry, by how their text is made.
const int32_t ANNUAL_LOG_YEAR_HEADING = 0;     // N1 is the year shown
const int32_t ANNUAL_LOG_NOTICE = 5;           // a HUD notice: the key is its row's key name
const int32_t ANNUAL_LOG_TEXT_CAPACITY = 256;
// The language whose year headings put the number before the word.
const uint32_t ANNUAL_LOG_NUMBER_FIRST_LANGUAGE = 5;

// Appends an entry; the key is cut to 63 characters (the cut is logged). Callers pass the
// calendar's Year, Month and whole DayTime. Null, with nothing added, while the city
// services hold no log.
AnnualLogEntry* AddAnnualLog(int32_t year, int32_t month, int32_t day, int32_t sort, const wChar* key, int32_t n1,
                             int32_t n2, int32_t n3);
// The log; an empty list while the city services hold none.
CContainer<AnnualLogEntry>* GetAnnualLog();
// Composes the text of the entry at index into output (ANNUAL_LOG_TEXT_CAPACITY characters)
// and returns its sort; an index without an entry returns 0 and leaves output alone. Sorts
// above 12 have no text: output becomes empty.
int32_t GetAnnualLogText(int32_t index, wChar* output);
// Deletes every entry: when a game is released and before one is loaded or started.
void ReleaseAnnualLog();
