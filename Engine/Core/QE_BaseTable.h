#pragma once
// The field database: the base tables of the game's rule data, loaded once at start-up
// from "<data folder>\Base\Base.mvdb" and the table files it names, with the add-on
// files of DLC and mod folders merged in. A table is a grid of short wide texts; its
// position in the list is its id. Readers never fail hard: a bad reference logs a
// "Wrong Base Link" line and answers a neutral value.

#include "QE_Types.h"
#include "QE_Container.h"

#include <cstdint>

const int BASE_FIELD_CAPACITY = 128;           // characters of a field, terminator included
const int BASE_NAME_CAPACITY  = 256;           // characters of a table's name and path

// One field: all values are stored as text and converted at every read.
struct BaseField {
    wChar Text[BASE_FIELD_CAPACITY];
};

// One row: column k is field k. Column 0 is the row number, column 1 the key.
struct BaseRow {
    CContainer<BaseField> Fields;              // owned, in column order

    BaseRow() : Fields(16, 16) {}
};

struct BaseTable {
    wChar              Name[BASE_NAME_CAPACITY];   // list entry up to its last point
    wChar              Path[BASE_NAME_CAPACITY];   // list folder, a backslash and the list entry
    CContainer<BaseRow> Rows;                       // owned, in row order

    BaseTable() : Rows(16, 16) { Name[0] = 0; Path[0] = 0; }
};

// Loading: on the start-up thread, before any other thread reads the database.
void LoadBaseList(const wChar* listPath);      // appends one table per word of the list
// Appends one table and reads the file into it; false (with its "Error!" line) when the
// file cannot be read, has no usable count or is cut: the table then holds the whole rows
// before the cut.
bool LoadBase(const wChar* path);
// Merges an add-on file into the table. False, with its "Error!" line, when the file does
// not open, has fewer than three columns (the table stays as it was) or ends inside its
// header (as it was) or inside a row (the rows before it are merged, a new row cut short
// is dropped).
bool AddToBase(BaseTable* table, const wChar* path);
void AddToBaseByIndex(int table, const wChar* path);
void ReleaseBase();                            // frees everything; the database is empty after it

// Appends a row with the given fields (each cut to 127 characters); returns its row number, or -1.
int  AddBaseRow(int table, const wChar* const* fields, int fieldCount);

// Reading by (table, column, row): null / 0 / 0 on a bad reference.
const wChar* GetFieldString(int table, int column, int row);
int          GetFieldInt(int table, int column, int row);
float        GetFieldFloat(int table, int column, int row);

// Reading by (table, row, column): "Wrong Base Link\n" / 1 / 1.0 for a bad row.
const wChar* QueryFieldString(int table, int row, int column);
int          QueryFieldInt(int table, int row, int column);
float        QueryFieldFloat(int table, int row, int column);
void         QueryFieldFloat3(int table, int row, int column, float* values);   // three columns; zeros for a bad row
void         QueryFieldFloat4(int table, int row, int column, float* values);   // four columns; zeros for a bad row

// Searches: the first row, from row 0 up, whose field equals the text exactly.
int  GetFieldId(int table, const wChar* keyName);                     // column 1; -1 and a log line on a miss
int  GetFieldIdByColumn(int table, int column, const wChar* text);    // -1, not logged
bool IsKeyNameInBase(int table, const wChar* keyName);

const wChar* QueryFieldStringByKeyname(int table, const wChar* keyName, int column);
int          QueryFieldIntByKeyname(int table, const wChar* keyName, int column);
float        QueryFieldFloatByKeyname(int table, const wChar* keyName, int column);

int          GetBaseRowCount(int table);       // 0 for a table id outside the list
int          GetBaseTableIndex(const wChar* name);   // -1 for an unknown name
int          GetBaseTableCount();
BaseTable*   GetBaseTable(int table);          // null for an id outside the list
uint16_t     GetBaseListPosition();            // list entries processed by LoadBaseList

// Records with constructors that lists hold: their messages spell them as declared.
CONTAINER_ELEMENT_STRUCT(BaseRow);
CONTAINER_ELEMENT_STRUCT(BaseTable);
