// The array statement's world queries: a category word, a function word and further
// operands ask the city which resources it holds more or less of or sells best, which
// crops, seedlings and animals are in use or granted, where a building's footprint points
// lie, or for random points around a centre; the answer is appended to a script array of
// the function's type. The queries only read the world.

#include "QE_ScriptGameWorld.h"
#include "QE_ScriptSystem.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "Morvane_CityRecords.h"
#include "Morvane_CityStock.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneProductionBuilding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <utility>
#include <vector>

namespace {

// Answers a query about the world by appending to one of the script's arrays. ReadQuery turns the
// operands into a Query, whose Kind selects the work and whose other fields carry the numbers.
// RunScriptArrayWorldQuery then takes the array from the list that the function id implies and
// hands both to an Append helper. Those helpers reach the city through the shared hook structures,
// where missing lists count as empty. Parsing comes before the array lookup, so wrong words are
// logged even when the array does not exist.
const int32_t RESOURCE_TABLE = 34;
const int32_t CROP_TABLE = 63;
const int32_t ORCHARD_SORT_TABLE = 67;
const int32_t PEN_ANIMAL_TABLE = 69;
// Compared with the Category of a stock entry, not with a table column.
const int32_t FOOD_CATEGORY = 7;
const int32_t NAME_COLUMN = 1;
// Longest role text in wide characters; the buffer in Query has one more for the terminator.
const int32_t ROLE_UNITS = 63;

// ReadQuery also stores plain numbers in Kind, such as 12, 31, 37 to 44, 55 or 92, that have no
// name here. A new enumerator must avoid those too, or two different queries would share a case.
// None is -1 because 0 is a valid result of the side words.
enum QueryKind : int32_t {
    QK_NONE = -1,
    QK_GREATER_THAN = 1, QK_FOOD_GREATER_THAN = 2, QK_LESSER_THAN = 3,
    QK_CROPS_IN_WORLD = 4, QK_ORCHARDS_IN_WORLD = 5, QK_PENS_IN_WORLD = 6,
    QK_SEEDS = 7, QK_SEEDLINGS = 8, QK_ANIMALS = 9,
    QK_EFFECT_POINTS = 10, QK_EFFECT_RIM_POINTS = 11,
    QK_BEST_SELLER = 14,
    QK_RANDOM_IN_RADIUS = 45, QK_RANDOM_IN_RADIUS_MIN_MAX = 46,
    QK_SHIP_TEMPLATES = 91,
};

struct Word {
    const wChar* Text;
    int32_t      Kind;
};

// Holds the parsed operands of one statement. Fields that a category does not use keep their zero
// defaults. Category may point at text held by the script, so a Query should not be kept beyond
// the statement.
struct Query {
    int32_t      Kind = QK_NONE;
    const wChar* Category = L"";
    float        Q = 0.0f;                     // threshold, count or spacing
    int32_t      N = 0;                        // random points
    qeFloat3     P{ 0.0f, 0.0f, 0.0f };
    // With randomPointInRadius this is the outer radius and R2 stays 0. With
    // randomPointInRadiusMinMax this is the inner radius and R2 the outer one.
    float        R1 = 0.0f;
    float        R2 = 0.0f;
    wChar        Role[ROLE_UNITS + 1] = {};    // ship templates
};

// Gives back the row's Kind, not its position. A null text never enters the loop and yields
// QK_NONE, so callers can pass an operand that was not a string.
int32_t Match(const Word* words, size_t count, const wChar* text)
{
    for (size_t i = 0; text && i < count; i++) {
        if (wcscmp(words[i].Text, text) == 0) {
            return words[i].Kind;
        }
    }
    return QK_NONE;
}

// A word of a category's rows, or that category's wrong-function line and no kind.
int32_t CategoryFunction(CScriptSystem* s, const wChar* category, const Word* words, size_t count, const wChar* text, int32_t line)
{
    // Besides an unknown word, a missing one ends up here as QK_NONE; the message then shows an
    // empty text.
    const int32_t kind = Match(words, count, text);
    if (kind == QK_NONE) {
        LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Array CArray_String ESARR_AddObject: %s wrong function:<%s> type (%d) (%s)",
                   category, text ? text : L"", line, s->ScriptPath);
    }
    return kind;
}

// Ignores whatever a failed read may have left in the variable, so the result is 0 for an operand
// that is no number.
float NumberOr0(CScriptSystem* s, const ScriptCommand* c, int slot)
{
    float value = 0.0f;
    return s->ReadFloat(c, slot, &value) ? value : 0.0f;
}

// Operand 0 is the category and operand 1 usually the function word; the meaning of the rest
// depends on the category. Errors are logged and leave Kind at QK_NONE, except for the later ship
// template operands, which are reported without cancelling the query.
Query ReadQuery(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    Query q;
    const wChar* k = s->ReadString(c, 0);
    const wChar* w = s->ReadString(c, 1);
    q.Category = k ? k : L"";
    // Read as text for every category, although several have a number in this slot. It may
    // therefore be null, which Match accepts and the messages replace with an empty text.
    const wChar* side = s->ReadString(c, 2);
    // A missing category matches no word, so the chain falls through to the wrong-command message
    // at its end.
    auto is = [&](const wChar* word) { return k && wcscmp(k, word) == 0; };
    if (is(L"cropField")) {
        static const Word words[] = { { L"InWorld", QK_CROPS_IN_WORLD }, { L"Seeds", QK_SEEDS } };
        q.Kind = CategoryFunction(s, L"cropField", words, 2, w, line);
    } else if (is(L"orchard")) {
        static const Word words[] = { { L"InWorld", QK_ORCHARDS_IN_WORLD }, { L"Seedlings", QK_SEEDLINGS } };
        q.Kind = CategoryFunction(s, L"orchard", words, 2, w, line);
    } else if (is(L"ranch")) {
        static const Word words[] = { { L"InWorld", QK_PENS_IN_WORLD }, { L"Animals", QK_ANIMALS } };
        q.Kind = CategoryFunction(s, L"ranch", words, 2, w, line);
    } else if (is(L"resources")) {
        static const Word words[] = { { L"GreaterThan", QK_GREATER_THAN }, { L"FoodGreaterThan", QK_FOOD_GREATER_THAN },
                                      { L"LesserThan", QK_LESSER_THAN }, { L"BestSeller", QK_BEST_SELLER } };
        q.Kind = CategoryFunction(s, L"resources", words, 4, w, line);
        // The same operand serves as the threshold of the comparisons and as the number of names
        // wanted from BestSeller.
        q.Q = NumberOr0(s, c, 2);
    } else if (is(L"building")) {
        static const Word words[] = { { L"EffectPoints", QK_EFFECT_POINTS }, { L"EffectRimPoints", QK_EFFECT_RIM_POINTS } };
        q.Kind = CategoryFunction(s, L"building", words, 2, w, line);
        q.Q = NumberOr0(s, c, 2);
    } else if (is(L"triggers")) {
        static const Word words[] = { { L"InWorld", 12 }, { L"InRadius", 13 } };
        q.Kind = CategoryFunction(s, L"triggers", words, 2, w, line);
    } else if (is(L"paths")) {
        static const Word words[] = { { L"InWorld", 73 } };
        q.Kind = CategoryFunction(s, L"paths", words, 1, w, line);
    } else if (is(L"structures")) {
        static const Word words[] = { { L"InWorld", 31 }, { L"InRadius", 32 }, { L"RepairingPoints", 33 }, { L"AssemblyParticles", 35 },
                                      { L"AssemblyLights", 36 }, { L"InRadiusFaction", 1000 }, { L"InRadiusPlayer", 1004 } };
        static const Word sides[] = { { L"Enemy", 0 }, { L"Friendly", 1 }, { L"Neutral", 2 }, { L"NotEnemy", 3 } };
        q.Kind = CategoryFunction(s, L"structures", words, 7, w, line);
        // 1000 and 1004 are interim values that say a side word must follow. They are replaced
        // below or turned into QK_NONE, so they do not leave this function.
        if (q.Kind == 1000 || q.Kind == 1004) {
            const int32_t which = Match(sides, 4, side);
            if (which == QK_NONE) {
                LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Array CArray_String ESARR_AddObject: structures %s wrong function:<%s> type (%d) (%s)",
                           q.Kind == 1000 ? L"InRadiusFaction" : L"InRadiusPlayer", side ? side : L"", line, s->ScriptPath);
                q.Kind = QK_NONE;
            } else {
                // The side number is added to a base of 37 or 41. InRadiusPlayer with Neutral
                // gives 41 + 2 = 43, and InRadiusFaction covers 37 to 40.
                q.Kind = (q.Kind == 1000 ? 37 : 41) + which;
            }
        }
    } else if (is(L"randomPointInRadius") || is(L"randomPointInRadiusMinMax") || is(L"randomPointInRegion") ||
               is(L"randomPointInRegionInRadius") || is(L"randomPointInZone") || is(L"randomPointInZoneInRadius")) {
        static const Word words[] = { { L"randomPointInRadius", 45 }, { L"randomPointInRadiusMinMax", 46 }, { L"randomPointInRegion", 47 },
                                      { L"randomPointInRegionInRadius", 48 }, { L"randomPointInZone", 49 }, { L"randomPointInZoneInRadius", 50 } };
        // Here the category word is the function itself, so operand 1 is free for the number of
        // points. The lookup cannot fail, because the condition above tested the same six words.
        q.Kind = Match(words, 6, k);
        // A count that is not an int becomes 0, and the query then adds no points.
        q.N = c->OperandType[1] == ESVT_INT ? s->IntStack.Get_variable(c->OperandIndex[1]) : 0;
        if (!s->ReadFloat3(c, 2, &q.P)) {
            q.P = qeFloat3(0.0f, 0.0f, 0.0f);
        }
        q.R1 = NumberOr0(s, c, 3);
        q.R2 = q.Kind == QK_RANDOM_IN_RADIUS_MIN_MAX ? NumberOr0(s, c, 4) : 0.0f;
    } else if (is(L"ship")) {
        static const Word words[] = { { L"RepairingPoints", 58 }, { L"DronePoints", 59 }, { L"Commodities", 60 },
                                      { L"CommoditiesQuantity", 61 }, { L"ShipSystems", 62 }, { L"QuestItems", 64 },
                                      { L"Equipments", 65 }, { L"EquipmentsQuantity", 66 }, { L"Skills", 67 },
                                      { L"Templates", QK_SHIP_TEMPLATES } };
        q.Kind = Match(words, 10, w);
        if (q.Kind == QK_NONE) {
            LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Array wrong ship function <%s>", w ? w : L"");
        } else if (q.Kind == QK_SHIP_TEMPLATES) {
            if (side) {
                // wcsncpy writes no terminator when the text fills the limit. Role starts out
                // zeroed and has one unit more than is copied, so it stays terminated.
                wcsncpy(q.Role, side, ROLE_UNITS);
            }
            if (!s->ReadString(c, 3)) {
                LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Array wrong paramS1 SO_TYPE_SHIP_TEMPLATES (%d) (%s)", line, s->ScriptPath);
            }
            if (c->OperandType[4] != ESVT_INT) {
                LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Array wrong paramC SO_TYPE_SHIP_TEMPLATES (%d) (%s)", line, s->ScriptPath);
            }
            if (c->OperandType[5] != ESVT_INT) {
                LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Array wrong paramD SO_TYPE_SHIP_TEMPLATES (%d) (%s)", line, s->ScriptPath);
            }
        }
    } else if (is(L"fleet")) {
        // An unknown fleet word is not reported at this point; the string query logs it later as a
        // kind it cannot answer.
        q.Kind = w && wcscmp(w, L"Ships") == 0 ? 55 : QK_NONE;
    } else if (is(L"battle")) {
        if (!w || wcscmp(w, L"parent") != 0) {
            LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Array battle wrong function <%s>", w ? w : L"");
        } else {
            static const Word sides[] = { { L"EnemyFactions", 87 }, { L"AlliedFactions", 88 } };
            q.Kind = Match(sides, 2, side);
            if (q.Kind == QK_NONE) {
                LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Array CArray_String ESARR_AddObject: battle parent wrong function:<%s> type (%d) (%s)",
                           side ? side : L"", line, s->ScriptPath);
            }
        }
    } else if (is(L"asteroidField") || is(L"nebula")) {
        if (w && wcscmp(w, L"Items") == 0) {
            q.Kind = is(L"nebula") ? 93 : 92;
        } else {
            LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Array wrong props function <%s>", w ? w : L"");
        }
    } else {
        LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Array wrong command <%s>", q.Category);
    }
    return q;
}

// Searches one typed list by exact name and returns the first match. On null the caller returns
// without a message.
template <typename T>
CScriptArray<T>* FindArray(CContainer<CScriptArray<T>>& list, const wChar* name)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (list[i] && wcscmp(list[i]->Name, name) == 0) {
            return list[i];
        }
    }
    return nullptr;
}

// Reserves room for one more element, then writes and counts it by hand; this relies on GrowTo
// leaving Size alone. If growing fails the array is unchanged, and the calling loop goes on to its
// next element.
template <typename T>
void Append(CGrowableArray<T>& a, const T& value)
{
    if (FAILED(a.GrowTo(a.Size + 1))) {
        LogMessage(L"Error! Script array world query out of memory (%d)", a.Size);
        return;
    }
    a.Data[a.Size++] = value;
}

// A null name is stored as an empty string, so the element is still added and the number of
// elements matches the number of hits.
void AppendName(CArray_String* array, const wChar* name)
{
    ScriptArrayString text{};
    copywchar(name ? name : L"", SCRIPT_STRING_SIZE, text.Value);
    Append(array->Elements, text);
}

// Compares with the whole array, including what it held before the query, so asking twice adds
// nothing new. Farms with crop sorts 3, 3 and 5 give two names, provided that the names differ.
void AppendNameOnce(CArray_String* array, const wChar* name)
{
    const wChar* text = name ? name : L"";
    for (int32_t i = 0; i < array->Elements.Size; i++) {
        if (wcscmp(array->Elements[i].Value, text) == 0) {
            return;
        }
    }
    AppendName(array, text);
}

const wChar* RowName(int32_t table, int32_t row) { return QueryFieldString(table, row, NAME_COLUMN); }

// Either ranks the kinds by units sold or filters them by quantity in stock. Without a city player
// the array stays as it was.
void AppendResources(CArray_String* array, const Query& q)
{
    CMVOrvanePlayer* player = GetScriptGameHooks().CityPlayer;
    if (!player) {
        return;
    }
    CMVOrvaneResources& stock = player->Resources;
    // The smaller of the two numbers bounds each index into Stock below, even if KindCount is
    // larger than the constant.
    const int32_t count = std::min(stock.KindCount, (int32_t)RESOURCE_KIND_COUNT);
    if (q.Kind == QK_BEST_SELLER) {
        std::vector<std::pair<int32_t, int32_t>> ranked;   // kind, units sold
        // The ranking starts at kind 1 and so leaves out kind 0, while the filter further down
        // starts at 0.
        for (int32_t r = 1; r < count; r++) {
            ranked.emplace_back(r, stock.Stock[r].SoldTotal);
        }
        // The stable sort keeps kinds with equal sales in ascending order. If kinds 1, 2 and 3
        // sold 5, 9 and 5 units, the result is 2, 1, 3.
        std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        // The fraction is dropped, so 2.7 asks for 2 names, and a request beyond the list is cut
        // to its length. The test for a positive number comes first because converting a negative
        // float to size_t is undefined.
        const size_t wanted = q.Q > 0.0f ? std::min((size_t)q.Q, ranked.size()) : 0;
        for (size_t i = 0; i < wanted; i++) {
            AppendName(array, RowName(RESOURCE_TABLE, ranked[i].first));
        }
        return;
    }
    for (int32_t r = 0; r < count; r++) {
        const ResourceStockEntry& entry = stock.Stock[r];
        // Both comparisons are strict: with a threshold of 10, a stock of exactly 10 is neither
        // greater nor lesser. The category test applies to the food query alone.
        const bool take = q.Kind == QK_LESSER_THAN ? entry.Quantity < q.Q
                                                   : entry.Quantity > q.Q && (q.Kind != QK_FOOD_GREATER_THAN || entry.Category == FOOD_CATEGORY);
        if (take) {
            AppendName(array, RowName(RESOURCE_TABLE, r));
        }
    }
}

// Walks the buildings of one type and collects each sort's name once. A null list ends its loop at
// once, and null entries are skipped.
void AppendInUse(CArray_String* array, int32_t kind)
{
    ScriptWorldHooks& w = GetScriptWorldHooks();
    if (kind == QK_CROPS_IN_WORLD) {
        for (uint32_t i = 0; w.Farms && i < w.Farms->ElementNum(); i++) {
            // The sort is used as a table row, so a negative one must be passed over before the
            // lookup. Orchards and pens follow the same rule.
            if ((*w.Farms)[i] && (*w.Farms)[i]->CropSort >= 0) {
                AppendNameOnce(array, RowName(CROP_TABLE, (*w.Farms)[i]->CropSort));
            }
        }
    } else if (kind == QK_ORCHARDS_IN_WORLD) {
        for (uint32_t i = 0; w.Orchards && i < w.Orchards->ElementNum(); i++) {
            if ((*w.Orchards)[i] && (*w.Orchards)[i]->OrchardSort >= 0) {
                AppendNameOnce(array, RowName(ORCHARD_SORT_TABLE, (*w.Orchards)[i]->OrchardSort));
            }
        }
    } else {
        // A pen's sort is a row of the pen animals table: its name comes from there.
        for (uint32_t i = 0; w.Pens && i < w.Pens->ElementNum(); i++) {
            if ((*w.Pens)[i] && (*w.Pens)[i]->AnimalSort >= 0) {
                AppendNameOnce(array, RowName(PEN_ANIMAL_TABLE, (*w.Pens)[i]->AnimalSort));
            }
        }
    }
}

// The granted seeds or seedlings: their names, or (into an int array) their rows. The lists
// hold resource rows, so the names are the resource table's: the crop and seedling tables
// are numbered otherwise, and their row of the same number is another plant.
void AppendGranted(CArray_String* names, CArray_Int* rows, int32_t kind)
{
    // The caller passes one array and leaves the other null. Repeated entries in the list are
    // kept, unlike in the in-use queries.
    ScriptWorldHooks& w = GetScriptWorldHooks();
    const CContainer<int32_t>* list = kind == QK_SEEDS ? w.FieldSeeds : w.OrchardSeedlings;
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        // The container hands out pointers to its elements, hence the second dereference to get
        // the row.
        const int32_t row = *(*list)[i];
        if (names) {
            AppendName(names, RowName(RESOURCE_TABLE, row));
        } else {
            Append(rows->Elements, row);
        }
    }
}

// Lays points over the footprint of the building that runs the script, at the spacing in Q and at
// the building's own height. The grid follows the world axes; no rotation enters into it.
void AppendFootprintPoints(CScriptSystem* s, CArray_Float3* array, const Query& q)
{
    const QEActor* parent = static_cast<const QEActor*>(s->ScriptParent);
    // The actor's Kind must be checked before the downcast below, which itself checks nothing.
    // Writing the spacing test as a negated comparison also turns away NaN, and it keeps zero out
    // of the divisions.
    if (!parent || parent->Kind != KIND_PRODUCTION_BUILDING || !(q.Q > 0.0f)) {
        return;
    }
    const CMVOrvaneProductionBuilding* b = static_cast<const CMVOrvaneProductionBuilding*>(parent);
    const float sx = (float)b->FootprintX, sz = (float)b->FootprintZ;
    // Rounds up so that a partly covered last step still gets points. A side of 10 with spacing 4
    // gives 3 steps, at offsets 0, 4 and 8; a side of 12 gives the same three.
    const int32_t n = (int32_t)std::ceil(sx / q.Q), m = (int32_t)std::ceil(sz / q.Q);
    // Position is the middle of the footprint, so half a side is taken off to reach the low
    // corner. A centre at 50 and a side of 10 start the grid at 45.
    const qeFloat3 o(b->Position.x - 0.5f * sx, b->Position.y, b->Position.z - 0.5f * sz);
    auto at = [&](float dx, float dz) { return qeFloat3(o.x + dx, o.y, o.z + dz); };
    if (q.Kind == QK_EFFECT_POINTS) {
        for (int32_t i = 0; i < n; i++) {
            for (int32_t j = 0; j < m; j++) {
                Append(array->Elements, at((float)i * q.Q, (float)j * q.Q));
            }
        }
        return;
    }
    // The rim is built from two pairs of opposite sides, 2n + 2m points in all; 3 by 2 steps make
    // 10. The far sides lie a whole number of spacings out, at 12 for a side of 10 with spacing 4.
    for (int32_t i = 0; i < n; i++) {
        Append(array->Elements, at((float)i * q.Q, 0.0f));
        Append(array->Elements, at((float)i * q.Q, (float)m * q.Q));
    }
    for (int32_t j = 0; j < m; j++) {
        Append(array->Elements, at(0.0f, (float)j * q.Q));
        Append(array->Elements, at((float)n * q.Q, (float)j * q.Q));
    }
}

// The space setting's ship templates: this game has none, so every role appends nothing;
// a role that is none of the setting's is still reported.
void AppendShipTemplates(CScriptSystem* s, const Query& q)
{
    static const wChar* const Roles[] = { L"Freighter", L"Miner", L"Scavenger", L"GasCollector", L"Pirates", L"Docked" };
    for (const wChar* role : Roles) {
        // A known role returns here with nothing added. The comparison is exact, so a missing
        // role, which is an empty text, goes on to the message.
        if (wcscmp(role, q.Role) == 0) {
            return;
        }
    }
    LogMessage(L"Error! SO_TYPE_SHIP_TEMPLATES STR <%s> Script <%s>", q.Role, s->ScriptPath);
}

}   // namespace

// Picks a random direction and a random distance between inner and outer. Distances are spread
// evenly, not volumes, so points lie closer together near the centre. It draws from the shared
// std::rand sequence four times per call, and changing the number or order of draws changes the
// points that a given seed produces.
qeFloat3 RandomPointInShell(const qeFloat3& centre, float inner, float outer)
{
    // Yields 0 to 0.999 in steps of a thousandth, so with inner below outer the outer radius
    // itself is not reached.
    const float u = (float)(std::rand() % 1000) / 1000.0f;
    const float x = (float)(std::rand() % 1000) / 1000.0f;
    const float y = (float)(std::rand() % 1000) / 1000.0f;
    const float z = (float)(std::rand() % 1000) / 1000.0f;
    // Maps each number from the range 0 to 1 onto -1 to 1, so that directions to all sides of the
    // centre can occur.
    qeFloat3 d(2.0f * x - 1.0f, 2.0f * y - 1.0f, 2.0f * z - 1.0f);
    // Three draws of exactly 500 give 0.5 each and a direction of zero length, which would divide
    // by zero below. The x axis is used in that case.
    if (std::fabs(d.x) < 0.00001f && std::fabs(d.y) < 0.00001f && std::fabs(d.z) < 0.00001f) {
        d.x = 1.0f;
    }
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // With inner 10, outer 20 and u at 0.25 the distance is 12.5. Dividing the direction by its
    // length makes this the true distance from the centre.
    const float reach = inner + u * (outer - inner);
    return qeFloat3(centre.x + d.x / length * reach, centre.y + d.y / length * reach, centre.z + d.z / length * reach);
}

void RunScriptArrayWorldQuery(CScriptSystem* s, ScriptCommand* c, int32_t line, const wChar* name)
{
    // Parsed for each function id that arrives here, so its messages also appear for a call that
    // adds nothing.
    const Query q = ReadQuery(s, c, line);
    switch (c->FunctionId) {
    case 10014: {                              // AddObjectSTR
        CArray_String* array = FindArray(s->StringArrays, name);
        if (!array) {
            return;
        }
        switch (q.Kind) {
        case QK_GREATER_THAN: case QK_FOOD_GREATER_THAN: case QK_LESSER_THAN: case QK_BEST_SELLER: AppendResources(array, q); return;
        case QK_CROPS_IN_WORLD: case QK_ORCHARDS_IN_WORLD: case QK_PENS_IN_WORLD: AppendInUse(array, q.Kind); return;
        case QK_SEEDS: case QK_SEEDLINGS: AppendGranted(array, nullptr, q.Kind); return;
        case QK_ANIMALS: {
            ScriptWorldHooks& w = GetScriptWorldHooks();
            // Both hooks are needed, one for the count and one for the names. If either is not set
            // the count is 0 and the loop does not run.
            const int32_t count = w.RanchAnimalCount && w.RanchAnimal ? w.RanchAnimalCount() : 0;
            for (int32_t i = 0; i < count; i++) {
                AppendName(array, w.RanchAnimal(i));
            }
            return;
        }
        case QK_SHIP_TEMPLATES: AppendShipTemplates(s, q); return;
        // Catches QK_NONE as well as kinds that have no string answer, such as the footprint
        // points. A wrong function word is thus usually logged twice, once while parsing and once
        // here with -1.
        default:
            LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Array ESARR_AddObjectSTR: %d <%s> <%s>", q.Kind, q.Category, s->ScriptPath);
            return;
        }
    }
    case 10015: {                              // AddObjectINT: only the granted rows
        CArray_Int* array = FindArray(s->IntArrays, name);
        // Other kinds are passed over without a message, unlike in the string and float3 cases.
        if (array && (q.Kind == QK_SEEDS || q.Kind == QK_SEEDLINGS)) {
            AppendGranted(nullptr, array, q.Kind);
        }
        return;
    }
    case 10016: {                              // AddObjectFLOAT3
        CArray_Float3* array = FindArray(s->Float3Arrays, name);
        if (!array) {
            return;
        }
        switch (q.Kind) {
        case QK_EFFECT_POINTS: case QK_EFFECT_RIM_POINTS: AppendFootprintPoints(s, array, q); return;
        case QK_RANDOM_IN_RADIUS: case QK_RANDOM_IN_RADIUS_MIN_MAX:
            // A count of zero or less adds no points. Each pass draws a new point, so the same
            // point can turn up more than once.
            for (int32_t i = 0; i < q.N; i++) {
                // The plain radius query is a shell with inner radius 0, which makes it a full
                // ball around the centre.
                Append(array->Elements, q.Kind == QK_RANDOM_IN_RADIUS ? RandomPointInShell(q.P, 0.0f, q.R1) : RandomPointInShell(q.P, q.R1, q.R2));
            }
            return;
        default:
            LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Array STRUCT ESARR_AddObjectFLOAT3: %d <%s>", q.Kind, q.Category);
            return;
        }
    }
    default: return;                           // AddObjectFLOAT: the query read, nothing added
    }
}
