// The annual log: its entries and the composition of their texts by sort.

#include "QDL2_AnnualLog.h"
#include "Morvane_CityServices.h"
#include "Morvane_OrvaneHuman.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextList.h"

#include <cstring>

// Base tables the texts name rows of.
static const int TABLE_MONTH_NAMES = 33;
static const int TABLE_RESEARCH_CAPTIONS = 64;
static const int NOTICE_ROW_CLASS_FIRST = 13;  // notices about one social class (row N1 + 2 of table 53)
static const int NOTICE_ROW_CLASS_LAST = 23;
static const int NOTICE_ROW_RESEARCH = 24;     // a research finished: N1 is its row
static const wChar* const YEAR_HEADING_COLOUR = L"CFFFFA3FF";

// The game's list; without it the log stays empty.
static CContainer<AnnualLogEntry>& Log()
{
    static CContainer<AnnualLogEntry> none;
    return CityServicesTable.AnnualLog ? *CityServicesTable.AnnualLog : none;
}

// The game's text tokens; each is skipped while the game has not installed it.
static void SetToken(const wChar* token, const wChar* value)
{
    if (CityServicesTable.SetTextToken) {
        CityServicesTable.SetTextToken(token, value);
    }
}

static void ExpandTokens(wChar* text, int size)
{
    if (CityServicesTable.ExpandTextTokens) {
        CityServicesTable.ExpandTextTokens(text, size);
    }
}

static void NoteName(const wChar* name)
{
    if (CityServicesTable.SetNoteName) {
        CityServicesTable.SetNoteName(name);
    }
}

AnnualLogEntry* AddAnnualLog(int32_t year, int32_t month, int32_t day, int32_t sort, const wChar* key, int32_t n1,
                             int32_t n2, int32_t n3)
{
    if (!CityServicesTable.AnnualLog) {
        return nullptr;
    }
    AnnualLogEntry* entry = Log().AddNew();
    entry->Year = year;
    entry->Month = month;
    entry->Day = day;
    entry->Sort = sort;
    copywchar(key ? key : L"", entry->Key);
    entry->N1 = n1;
    entry->N2 = n2;
    entry->N3 = n3;
    return entry;
}

CContainer<AnnualLogEntry>* GetAnnualLog()
{
    return &Log();
}

void ReleaseAnnualLog()
{
    Log().DeleteAllPointers();
}

// The localised text of a key into buffer (empty when the key has none; the look-up logs it).
static void KeyText(const wChar* key, wChar* buffer, int size)
{
    buffer[0] = 0;
    if (GetTextFromTextListByKeyName(buffer, size, key) != 0) {
        buffer[0] = 0;
    }
}

// The text of the key in a column of a base-table row.
static void RowText(int table, int32_t row, int column, wChar* buffer, int size)
{
    KeyText(QueryFieldString(table, row, column), buffer, size);
}

// A person's name: the male names, or the female ones when female is not 0.
static void PersonName(int32_t row, int32_t female, wChar* buffer, int size)
{
    RowText(female == 0 ? TABLE_MALE_NAMES : TABLE_FEMALE_NAMES, row, 2, buffer, size);
}

static void ExpandedKeyText(const wChar* key, wChar* output)
{
    KeyText(key, output, ANNUAL_LOG_TEXT_CAPACITY);
    ExpandTokens(output, ANNUAL_LOG_TEXT_CAPACITY);
}

// Whole years of a month count, a part year counting as one.
static int32_t YearsOfMonths(int32_t months)
{
    return (months + 11) / 12;
}

static void SetHintValues(int32_t first, int32_t second)
{
    if (QEngine) {
        QEngine->HintValues[0] = first;
        QEngine->HintValues[1] = second;
    }
}

// A notice's entry: the text its row gives the log (column 9), with the class or the
// research it was about.
static void NoticeText(const AnnualLogEntry& entry, wChar* output)
{
    wChar notice[ANNUAL_LOG_TEXT_CAPACITY];
    KeyText(QueryFieldStringByKeyname(TABLE_NOTIFICATIONS, entry.Key, 9), notice, ANNUAL_LOG_TEXT_CAPACITY);
    copywchar(notice, ANNUAL_LOG_TEXT_CAPACITY, output);
    const int32_t row = GetFieldIdByColumn(TABLE_NOTIFICATIONS, 1, entry.Key);
    if (row >= NOTICE_ROW_CLASS_FIRST && row <= NOTICE_ROW_CLASS_LAST) {
        // Both names are set before the first pass: a plural left over from an entry of
        // another class would otherwise be put in by that pass.
        wChar group[CITY_TEXT_TOKEN_VALUE_CAPACITY];
        RowText(TABLE_SOCIAL_CLASSES, entry.N1 + 2, 2, group, CITY_TEXT_TOKEN_VALUE_CAPACITY);
        SetToken(L"[SOCIAL_GROUP]", group);
        RowText(TABLE_SOCIAL_CLASSES, entry.N1 + 2, 4, group, CITY_TEXT_TOKEN_VALUE_CAPACITY);
        SetToken(L"[SOCIAL_GROUP_PLURAL]", group);
        ExpandTokens(output, ANNUAL_LOG_TEXT_CAPACITY);
        ExpandTokens(output, ANNUAL_LOG_TEXT_CAPACITY);
    } else if (row == NOTICE_ROW_RESEARCH) {
        wChar caption[ANNUAL_LOG_TEXT_CAPACITY];
        RowText(TABLE_RESEARCH_CAPTIONS, entry.N1, 2, caption, ANNUAL_LOG_TEXT_CAPACITY);
        FormatString(output, ANNUAL_LOG_TEXT_CAPACITY, L"%s - <%s>%s<C>", notice, YEAR_HEADING_COLOUR, caption);
    }
}

/*
================
GetAnnualLogText

The shared text values ([NOTE_NAME], [HINT_VAL], [HINT_VAL2], [OrchardPenalty]) are set
for the entry just before its text is expanded; they keep those values afterwards, as
every other composer of texts leaves them.
================
*/
int32_t GetAnnualLogText(int32_t index, wChar* output)
{
    CContainer<AnnualLogEntry>& log = Log();
    if (index < 0 || (uint32_t)index >= log.ElementNum() || !log[(uint32_t)index] || !output) {
        return 0;
    }
    const AnnualLogEntry& entry = *log[(uint32_t)index];
    wChar name[SAVE_NAME_UNITS];
    switch (entry.Sort) {
    case 0: {
        wChar year[ANNUAL_LOG_TEXT_CAPACITY];
        KeyText(L"CAP_Year", year, ANNUAL_LOG_TEXT_CAPACITY);
        if (QEngine && QEngine->gameLanguage == ANNUAL_LOG_NUMBER_FIRST_LANGUAGE) {
            FormatString(output, ANNUAL_LOG_TEXT_CAPACITY, L"<%s>%d %s<C>", YEAR_HEADING_COLOUR, entry.N1, year);
        } else {
            FormatString(output, ANNUAL_LOG_TEXT_CAPACITY, L"<%s>%s %d<C>", YEAR_HEADING_COLOUR, year, entry.N1);
        }
        break;
    }
    case 1:
        RowText(TABLE_MONTH_NAMES, entry.N1, 2, output, ANNUAL_LOG_TEXT_CAPACITY);
        break;
    case 2:
        KeyText(entry.Key, output, ANNUAL_LOG_TEXT_CAPACITY);
        break;
    case 3:
    case 4:
        PersonName(entry.N1, entry.N2, name, SAVE_NAME_UNITS);
        NoteName(name);
        ExpandedKeyText(entry.Key, output);
        break;
    case 5:
        NoticeText(entry, output);
        break;
    case 6:
    case 7:
    case 9:
    case 12:
        PersonName(entry.N1, entry.N2, name, SAVE_NAME_UNITS);
        NoteName(name);
        if (QEngine) {
            QEngine->HintValues[0] = entry.N3;
        }
        ExpandedKeyText(entry.Key, output);
        break;
    case 8:
        KeyText(L"LOG_HomelessFamilyMoveAway", output, ANNUAL_LOG_TEXT_CAPACITY);
        break;
    case 10: {
        // Two people: a man's name row in N1, a woman's in N2, their ages in months packed
        // in N3 (12 bits each, the man's low).
        RowText(TABLE_MALE_NAMES, entry.N1, 2, name, SAVE_NAME_UNITS);
        NoteName(name);
        if (QEngine) {
            RowText(TABLE_FEMALE_NAMES, entry.N2, 2, QEngine->HintString, 128);
        }
        SetHintValues(YearsOfMonths(entry.N3 & 0xFFF), YearsOfMonths((entry.N3 >> 12) & 0xFFF));
        ExpandedKeyText(entry.Key, output);
        break;
    }
    case 11:
        KeyText(L"LOG_NoLuxuryFamilyMoveAway", output, ANNUAL_LOG_TEXT_CAPACITY);
        break;
    default:
        output[0] = 0;                         // kept and saved, but shown without a text
        break;
    }
    return entry.Sort;
}
