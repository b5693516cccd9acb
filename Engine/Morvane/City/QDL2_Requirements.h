#pragma once
// The city's requirement switches: one entry per row of the requirement table (base table
// 48), all off when a game starts; a finished building, a research or a script turns its
// entry on, and the build menu offers a kind once every entry it names is on. The game's
// list is the city services' (Morvane_CityServices.h); without it no entry is found.

#include "QE_Container.h"
#include "QE_Types.h"

struct SaveRequirement;

// Empties the list, then appends one entry per row of the table in row order, its key the
// row's column 1 (cut to 63 characters; a broken row gives the table's "Wrong Base Link"
// text and its log line), every entry off.
void FillRequirementList(CContainer<SaveRequirement>* list);
// Turns on the first entry of the game's list whose key is exactly the text; false, with a
// log line, when the text is null or no entry has it.
bool EnableRequirementInList(const wChar* key);
// Whether an entry with exactly this key is on; false for a null text and an empty list.
bool IsRequirementEnabled(const wChar* key);
