#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "QE_TokenReader.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cwchar>
#include <cstdlib>

static const wChar* WrongBaseLink = L"Wrong Base Link\n";

static CContainer<BaseTable> BaseTables(128, 8);   // the database; position = table id
static uint16_t BaseListPosition = 0;              // list entries processed by LoadBaseList

// The last successful search by value, shared by every search.
static int CacheTable  = -1;
static int CacheColumn = -1;
static int CacheRow    = -1;

static void ResetLookupCache()
{
    CacheTable = -1;
    CacheColumn = -1;
    CacheRow = -1;
}

static BaseTable* TableAt(int table)
{
    if (table < 0 || (uint32_t)table >= BaseTables.ElementNum()) {
        return nullptr;
    }
    return BaseTables[(uint32_t)table];
}

// The table's name for log lines; empty for an id outside the list.
static const wChar* TableName(int table)
{
    BaseTable* base = TableAt(table);
    return base ? base->Name : L"";
}

static int RowCount(const BaseTable* base)
{
    return base ? (int)base->Rows.ElementNum() : 0;
}

static BaseRow* RowAt(const BaseTable* base, int row)
{
    if (!base || row < 0 || row >= RowCount(base)) {
        return nullptr;
    }
    return base->Rows[(uint32_t)row];
}

static int FieldCount(const BaseRow* baseRow)
{
    return baseRow ? (int)baseRow->Fields.ElementNum() : 0;
}

static const wChar* FieldAt(const BaseRow* baseRow, int column)
{
    if (!baseRow || column < 0 || column >= FieldCount(baseRow)) {
        return nullptr;
    }
    return baseRow->Fields[(uint32_t)column]->Text;
}

static void AppendField(BaseRow* baseRow, const wChar* text)
{
    BaseField* field = baseRow->Fields.AddNew();
    copywchar(text, BASE_FIELD_CAPACITY, field->Text);
}

// Reads the count word of a table file; false when it is missing.
static bool ReadColumnCount(QE_TokenReader& reader, int* count)
{
    if (!reader.Next()) {   // label, ignored
        return false;
    }
    if (!reader.Next()) {
        return false;
    }
    *count = (int)wcstol(reader.Token(), nullptr, 10);
    return true;
}

// False when the data ends before that many words were read.
static bool SkipWords(QE_TokenReader& reader, int count)
{
    for (int i = 0; i < count; i++) {
        if (!reader.Next()) {
            return false;
        }
    }
    return true;
}

static void RemoveLastRow(BaseTable* base)
{
    if (base->Rows.ElementNum() > 0) {
        base->Rows.DeleteElementOrder(base->Rows.ElementNum() - 1);
    }
}

/*
================
ReadBaseRows

Rows of N words until the end of the data. A row cut off by the end of the data is
dropped; the answer says whether that happened.
================
*/
static bool ReadBaseRows(QE_TokenReader& reader, BaseTable* base, int columnCount)
{
    while (reader.Next()) {
        BaseRow* row = base->Rows.AddNew();
        AppendField(row, reader.Token());
        for (int k = 1; k < columnCount; k++) {
            if (!reader.Next()) {
                RemoveLastRow(base);
                return true;
            }
            AppendField(row, reader.Token());
        }
    }
    return false;
}

/*
================
LoadBase

A file that cannot be opened, has a count below 1 or is cut short is refused with its
"Error!" line and a false answer; the table keeps its id and only whole rows (those
before the cut), never a row with fewer fields than the count.
================
*/
bool LoadBase(const wChar* path)
{
    BaseTable* base = BaseTables.AddNew();   // keeps its id even when the file cannot be read
    ResetLookupCache();
    QE_TokenReader reader;
    if (!reader.Open(path, L"r")) {
        return false;
    }
    int columnCount = 0;
    bool cut = !ReadColumnCount(reader, &columnCount);
    if (!cut && columnCount < 1) {
        // A count below 1 would make rows without fields: refuse the file.
        LogMessage(L"Error! LoadBase wrong Column (%d) <%s>", columnCount, path);
        return false;
    }
    if (!cut) {
        // Fewer column names than the count says: the file is cut before its rows.
        cut = !SkipWords(reader, columnCount) || ReadBaseRows(reader, base, columnCount);
    }
    reader.Close();
    if (cut) {
        LogMessage(L"Error! LoadBase error <%s>", path);
    }
    return !cut;
}

// The table name: the list entry up to its last point.
static void TableNameFromEntry(const wChar* entry, wChar* name)
{
    copywchar(entry, BASE_NAME_CAPACITY, name);
    wChar* point = wcsrchr(name, L'.');
    if (point) {
        *point = 0;
    }
}

// The folder of the list file: its path up to the last backslash.
static void ListFolder(const wChar* listPath, wChar* folder)
{
    copywchar(listPath, BASE_NAME_CAPACITY, folder);
    wChar* separator = wcsrchr(folder, L'\\');
    if (separator) {
        *separator = 0;
    } else {
        folder[0] = 0;
    }
}

/*
================
LoadBaseList

The list and its tables are the base data: they never come from a DLC or mod folder,
whose files are merged afterwards as add-ons. An entry whose path would leave the data
tree is refused; it still takes its place in the list as an empty table, so that the
ids of the tables after it stay the same.
================
*/
void LoadBaseList(const wChar* listPath)
{
    BaseListPosition = 0;
    FileLookupScope baseFilesOnly(false, true);
    QE_TokenReader list;
    if (list.Open(listPath, L"r")) {
        wChar folder[BASE_NAME_CAPACITY];
        ListFolder(listPath, folder);
        while (list.Next()) {
            const wChar* entry = list.Token();
            if (!IsSafeDataPath(entry)) {
                LogMessage(L"Error! LoadBaseList path leaves the data tree <%s> in file <%s>", entry, listPath);
                BaseTable* refused = BaseTables.AddNew();
                TableNameFromEntry(entry, refused->Name);
                ResetLookupCache();
                BaseListPosition++;
                continue;
            }
            wChar path[BASE_NAME_CAPACITY];
            if (folder[0]) {
                FormatString(path, L"%s\\%s", folder, entry);
            } else {
                copywchar(entry, path);   // a list in the working folder names its tables plainly
            }
            LoadBase(path);
            BaseTable* base = BaseTables[BaseTables.ElementNum() - 1];
            copywchar(path, BASE_NAME_CAPACITY, base->Path);
            TableNameFromEntry(entry, base->Name);
            BaseListPosition++;
        }
    }
}

static void DeleteAllRows(BaseTable* base)
{
    base->Rows.DeleteAllPointers();
    ResetLookupCache();
}

// The first row with more than 2 fields whose key equals the text.
static BaseRow* FindAddOnTarget(BaseTable* base, const wChar* key)
{
    for (uint32_t i = 0; i < base->Rows.ElementNum(); i++) {
        BaseRow* row = base->Rows[i];
        if (FieldCount(row) > 2 && CompareWchar(FieldAt(row, 1), key)) {
            return row;
        }
    }
    return nullptr;
}

static BaseRow* AppendKeyedRow(BaseTable* base, const wChar* key)
{
    BaseRow* row = base->Rows.AddNew();
    wChar number[16];
    FormatString(number, L"%d", (int)base->Rows.ElementNum() - 1);
    AppendField(row, number);
    AppendField(row, key);
    return row;
}

// Stores a value in a column of the target row; a row shorter than the column grows to it.
static void StoreAddOnValue(BaseRow* row, int column, const wChar* value)
{
    if (column < FieldCount(row)) {
        copywchar(value, BASE_FIELD_CAPACITY, row->Fields[(uint32_t)column]->Text);
        return;
    }
    AppendField(row, value);
}

/*
================
MergeAddOnRows

Word 0 of each row is ignored, word 1 is the key: a row with that key takes the new
values of columns 2.., any other key appends a row. A cut row that was appended is
removed again; a cut row that overwrote an existing one keeps what was written.
================
*/
static bool MergeAddOnRows(QE_TokenReader& reader, BaseTable* base, int columnCount)
{
    while (reader.Next()) {
        if (!reader.Next()) {
            return true;
        }
        const wChar* key = reader.Token();
        BaseRow* row = FindAddOnTarget(base, key);
        bool appended = row == nullptr;
        if (appended) {
            row = AppendKeyedRow(base, key);
        }
        for (int k = 2; k < columnCount; k++) {
            if (!reader.Next()) {
                if (appended) {
                    RemoveLastRow(base);
                }
                return true;
            }
            StoreAddOnValue(row, k, reader.Token());
        }
    }
    return false;
}

bool AddToBase(BaseTable* base, const wChar* path)
{
    if (!base) {
        LogMessage(L"Error! AddToBase no table for <%s>", path ? path : L"");
        return false;
    }
    QE_TokenReader reader;
    if (!reader.Open(path, L"r")) {
        LogMessage(L"Error! AddToBase <%s> not opened", path);
        return false;
    }
    int columnCount = 0;
    if (!ReadColumnCount(reader, &columnCount) || columnCount < 3) {
        LogMessage(L"Error! AddToBase wrong Column (%d) <%s>", columnCount, path);
        return false;
    }
    // "ClearBase" takes effect only once the column names are complete, so that a file
    // cut inside its header leaves the table as it was.
    bool cut = !reader.Next();
    bool clearBase = !cut && reader.Is(L"ClearBase");
    if (clearBase) {
        cut = !reader.Next();
    }
    cut = cut || !SkipWords(reader, columnCount - 1);
    if (!cut) {
        if (clearBase) {
            DeleteAllRows(base);
        }
        cut = MergeAddOnRows(reader, base, columnCount);
    }
    reader.Close();
    ResetLookupCache();
    if (cut) {
        LogMessage(L"Error! AddToBase error <%s>", path);
    }
    return !cut;
}

void AddToBaseByIndex(int table, const wChar* path)
{
    BaseTable* base = TableAt(table);
    if (!base) {
        LogMessage(L"Error! AddToBaseByIndex: BaseTable: %d <%s>", table, path);
        return;
    }
    AddToBase(base, path);
}

void ReleaseBase()
{
    BaseTables.DeleteAllPointers();
    BaseListPosition = 0;
    ResetLookupCache();
}

int AddBaseRow(int table, const wChar* const* fields, int fieldCount)
{
    BaseTable* base = TableAt(table);
    if (!base || !fields) {
        LogMessage(L"Error! AddBaseRow: BaseTable: %d", table);
        return -1;
    }
    BaseRow* row = base->Rows.AddNew();
    for (int i = 0; i < fieldCount; i++) {
        AppendField(row, fields[i] ? fields[i] : L"");
    }
    return RowCount(base) - 1;
}

// ---------------------------------------------------------------------------------
// Readers by (table, column, row)
// ---------------------------------------------------------------------------------

const wChar* GetFieldString(int table, int column, int row)
{
    BaseTable* base = TableAt(table);
    if (!base) {
        LogMessage(L"Error! GetFieldString: BaseTable: %s %d %d", TableName(table), column, row);
        return nullptr;
    }
    BaseRow* baseRow = RowAt(base, row);
    if (!baseRow) {
        LogMessage(L"Error! GetFieldString: BaseRow: %s x:%d y:%d(%d)", base->Name, column, row, RowCount(base));
        return nullptr;
    }
    const wChar* text = FieldAt(baseRow, column);
    if (!text) {
        LogMessage(L"Error! GetFieldString: Field: %s %d %d", base->Name, column, row);
    }
    return text;
}

/*
================
FindNumberField

The checks shared by the int and float readers, in the order table, row, column; the
first failed check decides the log line ("GetFieldInt" or "GetFieldFloat").
================
*/
static const wChar* FindNumberField(const wChar* reader, int table, int column, int row)
{
    BaseTable* base = TableAt(table);
    if (!base) {
        LogMessage(L"Error! %s: BaseTable: %s %d %d", reader, TableName(table), column, row);
        return nullptr;
    }
    BaseRow* baseRow = RowAt(base, row);
    if (!baseRow) {
        LogMessage(L"Error! %s: BaseRow: %s %d %d (%d)", reader, base->Name, column, row, RowCount(base));
        return nullptr;
    }
    const wChar* text = FieldAt(baseRow, column);
    if (!text) {
        LogMessage(L"Error! %s: Field: %s %d(%d) %d", reader, base->Name, column, FieldCount(baseRow), row);
    }
    return text;
}

int GetFieldInt(int table, int column, int row)
{
    const wChar* text = FindNumberField(L"GetFieldInt", table, column, row);
    return text ? (int)wcstol(text, nullptr, 10) : 0;
}

float GetFieldFloat(int table, int column, int row)
{
    const wChar* text = FindNumberField(L"GetFieldFloat", table, column, row);
    return text ? (float)wcstod(text, nullptr) : 0.0f;
}

// ---------------------------------------------------------------------------------
// Readers by (table, row, column)
// ---------------------------------------------------------------------------------

const wChar* QueryFieldString(int table, int row, int column)
{
    BaseTable* base = TableAt(table);
    BaseRow* baseRow = RowAt(base, row);
    if (!baseRow) {
        LogMessage(L"Error! QueryFieldString(Wrong Base Link):%s %d %d(Row:%d)", TableName(table), row, column, RowCount(base));
        return WrongBaseLink;
    }
    const wChar* text = FieldAt(baseRow, column);
    if (!text) {
        LogMessage(L"Error! QueryFieldString(Wrong Base Link):%s %d %d(Row:%d)", base->Name, row, column, FieldCount(baseRow));
        return WrongBaseLink;
    }
    return text;
}

int QueryFieldInt(int table, int row, int column)
{
    if (!RowAt(TableAt(table), row)) {
        LogMessage(L"Error! QueryFieldInt(Wrong Base Link):%s-%d-%d\n", TableName(table), row, column);
        return 1;
    }
    return GetFieldInt(table, column, row);
}

float QueryFieldFloat(int table, int row, int column)
{
    if (!RowAt(TableAt(table), row)) {
        LogMessage(L"Error! QueryFieldFloat(Wrong Base Link):%s %d %d\n", TableName(table), row, column);
        return 1.0f;
    }
    return GetFieldFloat(table, column, row);
}

static void QueryFieldFloats(const wChar* reader, int table, int row, int column, float* values, int count)
{
    if (!RowAt(TableAt(table), row)) {
        LogMessage(L"Error! %s(Wrong Base Link):%s %d %d\n", reader, TableName(table), row, column);
        for (int i = 0; i < count; i++) {
            values[i] = 0.0f;
        }
        return;
    }
    for (int i = 0; i < count; i++) {
        values[i] = GetFieldFloat(table, column + i, row);
    }
}

void QueryFieldFloat3(int table, int row, int column, float* values)
{
    QueryFieldFloats(L"QueryFieldFloat3", table, row, column, values, 3);
}

void QueryFieldFloat4(int table, int row, int column, float* values)
{
    QueryFieldFloats(L"QueryFieldFloat4", table, row, column, values, 4);
}

// ---------------------------------------------------------------------------------
// Searches
// ---------------------------------------------------------------------------------

/*
================
GetFieldIdByColumn

The cached row is answered only after its field has been compared with the text again,
so a stale cache never yields a wrong row; the scan skips the cached row because it
was just compared. Either way the answer is the first row with the text.
================
*/
int GetFieldIdByColumn(int table, int column, const wChar* text)
{
    BaseTable* base = TableAt(table);
    if (!base || !text) {
        return -1;
    }
    bool cacheFits = CacheTable == table && CacheColumn == column && CacheRow != -1;
    if (cacheFits && CompareWchar(FieldAt(RowAt(base, CacheRow), column), text)) {
        // Only the first row with the text is ever cached, so the cached row is still first.
        return CacheRow;
    }
    for (int row = 0; row < RowCount(base); row++) {
        if (cacheFits && row == CacheRow) {
            continue;
        }
        BaseRow* baseRow = RowAt(base, row);
        const wChar* field = FieldAt(baseRow, column);
        if (!field) {
            LogMessage(L"Error! QueryFieldString(Wrong Base Link):%s %d %d(Row:%d)", base->Name, row, column, FieldCount(baseRow));
            continue;
        }
        if (CompareWchar(field, text)) {
            CacheTable = table;
            CacheColumn = column;
            CacheRow = row;
            return row;
        }
    }
    return -1;
}

int GetFieldId(int table, const wChar* keyName)
{
    int row = GetFieldIdByColumn(table, 1, keyName);
    if (row < 0) {
        LogMessage(L"Error! GetFieldId(Wrong Base Link):<%s> %d (%s)\n", TableName(table), 1, keyName ? keyName : L"");
    }
    return row;
}

// The row whose key equals the text, without the cache and without a log line.
static BaseRow* FindKeyRow(int table, const wChar* keyName, int* rowNumber)
{
    BaseTable* base = TableAt(table);
    if (!base || !keyName) {
        return nullptr;
    }
    for (int row = 0; row < RowCount(base); row++) {
        BaseRow* baseRow = RowAt(base, row);
        if (CompareWchar(FieldAt(baseRow, 1), keyName)) {
            if (rowNumber) {
                *rowNumber = row;
            }
            return baseRow;
        }
    }
    return nullptr;
}

bool IsKeyNameInBase(int table, const wChar* keyName)
{
    return FindKeyRow(table, keyName, nullptr) != nullptr;
}

const wChar* QueryFieldStringByKeyname(int table, const wChar* keyName, int column)
{
    int row = -1;
    BaseRow* baseRow = FindKeyRow(table, keyName, &row);
    if (!baseRow) {
        LogMessage(L"Error! QueryFieldStringByKeynameB(Wrong Base Link):<%s> Keyname:<%s> %d(Row:%d)",
                   TableName(table), keyName ? keyName : L"", column, RowCount(TableAt(table)));
        return WrongBaseLink;
    }
    const wChar* text = FieldAt(baseRow, column);
    if (!text) {
        LogMessage(L"Error! QueryFieldStringByKeynameA(Wrong Base Link):%s Keyname<%s> j:%d x:%d (RowMax:%d)",
                   TableName(table), keyName, row, column, FieldCount(baseRow));
        return WrongBaseLink;
    }
    return text;
}

int QueryFieldIntByKeyname(int table, const wChar* keyName, int column)
{
    int row = -1;
    if (!FindKeyRow(table, keyName, &row)) {
        LogMessage(L"Error! QueryFieldIntByKeyname(Wrong Base Link):%s-%s-%d\n", TableName(table), keyName ? keyName : L"", column);
        return 1;
    }
    return GetFieldInt(table, column, row);
}

float QueryFieldFloatByKeyname(int table, const wChar* keyName, int column)
{
    int row = -1;
    if (!FindKeyRow(table, keyName, &row)) {
        LogMessage(L"Error! QueryFieldFloatByKeyname(Wrong Base Link):%d-%s-%d\n", table, keyName ? keyName : L"", column);
        return 1.0f;
    }
    return GetFieldFloat(table, column, row);
}

int GetBaseRowCount(int table)
{
    return RowCount(TableAt(table));
}

/*
================
GetBaseTableIndex

An unknown name is an error: answering table 0 would let a caller read a wrong table
without any sign of it.
================
*/
int GetBaseTableIndex(const wChar* name)
{
    for (uint32_t i = 0; i < BaseTables.ElementNum(); i++) {
        if (CompareWchar(BaseTables[i]->Name, name)) {
            return (int)i;
        }
    }
    LogMessage(L"Error! GetBaseTableIndex: no base table named <%s>", name ? name : L"");
    return -1;
}

int GetBaseTableCount()
{
    return (int)BaseTables.ElementNum();
}

BaseTable* GetBaseTable(int table)
{
    return TableAt(table);
}

uint16_t GetBaseListPosition()
{
    return BaseListPosition;
}
