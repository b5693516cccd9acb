// The named functions of the "math" statement: the single-precision maths library, random
// numbers, the three-component vector functions and the query of a base-table field. Slot
// 0 is the result, the inputs follow from slot 1; an int result takes the value cut toward
// zero.

#include "QE_ScriptGameParts.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cmath>
#include <cstdlib>
#include <cwchar>

namespace {

// Carries out one math command by its function id, reading the inputs, computing, and writing the
// result by the type of the target variable. Two habits of error handling live side by side: the
// plain library functions and Random take an unreadable input as 0 in silence, while the others
// log it with this line and go on with 0. A wrong input therefore does not stop a command, and a
// result is still written. The random functions share the C library's rand() sequence, so the
// number and order of their draws affect later ones.
const wChar* const TypeLine = L"Error! ScriptError: UpdateScriptSystemEngine_ESC_Math ESF_%s var%d is wrong type (or variable not defined) (%d) (%s)";

// The silent reader: an operand that cannot be read as a number counts as 0. CheckedNumber is the
// same with a log line.
float Number(const CScriptSystem* s, const ScriptCommand* c, int slot)
{
    float value = 0.0f;
    return s->ReadFloat(c, slot, &value) ? value : 0.0f;
}

// A number that must be one: logged and 0 otherwise.
float CheckedNumber(const CScriptSystem* s, const ScriptCommand* c, int slot, const wChar* name, int32_t line)
{
    float value = 0.0f;
    if (!s->ReadFloat(c, slot, &value)) {
        LogMessage(TypeLine, name, slot, line, s->ScriptPath);
        return 0.0f;
    }
    return value;
}

// The vector counterpart of CheckedNumber: an unreadable operand is logged and becomes the zero
// vector, with which the caller carries on.
qeFloat3 Vector(const CScriptSystem* s, const ScriptCommand* c, int slot, const wChar* name, int32_t line)
{
    qeFloat3 value(0.0f, 0.0f, 0.0f);
    if (!s->ReadFloat3(c, slot, &value)) {
        LogMessage(TypeLine, name, slot, line, s->ScriptPath);
        return qeFloat3(0.0f, 0.0f, 0.0f);
    }
    return value;
}

// A scalar result into an int or float slot; false (nothing written) for another type.
bool WriteScalar(CScriptSystem* s, const ScriptCommand* c, float value)
{
    if (c->OperandType[0] != ESVT_INT && c->OperandType[0] != ESVT_FLOAT) {
        return false;
    }
    s->WriteFloat(c, 0, value);
    return true;
}

void WriteScalarOrLog(CScriptSystem* s, const ScriptCommand* c, float value, const wChar* name, int32_t line)
{
    if (!WriteScalar(s, c, value)) {
        LogMessage(TypeLine, name, 0, line, s->ScriptPath);
    }
}

// Takes the slot as a parameter because IntersectLineSphere puts its point in slot 5, while the
// other vector results go to slot 0.
bool WriteVector(CScriptSystem* s, const ScriptCommand* c, int slot, const qeFloat3& value, const wChar* name, int32_t line)
{
    if (c->OperandType[slot] != ESVT_FLOAT3) {
        LogMessage(TypeLine, name, slot, line, s->ScriptPath);
        return false;
    }
    s->Float3Stack.Set_variable(c->OperandIndex[slot], value);
    return true;
}

float Length(const qeFloat3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
// Scales to length 1: (3, 0, 4) has length 5 and gives (0.6, 0, 0.8). A zero vector comes back as
// zero, which avoids a division by 0; callers that need a real direction must deal with that case.
qeFloat3 Normalized(const qeFloat3& v)
{
    const float length = Length(v);
    return length > 0.0f ? qeFloat3(v.x / length, v.y / length, v.z / length) : qeFloat3(0.0f, 0.0f, 0.0f);
}
float Dot(const qeFloat3& a, const qeFloat3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Draws a whole number with both ends included, the bounds in either order. For 3 and 7 the span
// is 5, so a rand() of 12 leaves remainder 2 and gives 5. Equal bounds return at once and use up
// no draw.
int32_t DrawInt(int32_t a, int32_t b)
{
    if (a == b) {
        return a;
    }
    const int32_t lo = a < b ? a : b, hi = a < b ? b : a;
    // Worked out in 64 bits because the distance between two 32-bit bounds, plus one, can exceed
    // what 32 bits hold.
    const int64_t span = (int64_t)hi - (int64_t)lo + 1;
    const int64_t r = (int64_t)lo + (int64_t)std::rand() % span;
    return (int32_t)(r < lo ? lo : (r > hi ? hi : r));
}
// Moves from a toward b in steps of a thousandth. For 2 and 4, a rand() of 1500 leaves 500, so the
// result is 0.5 * 2 + 2 = 3. The largest fraction is 0.999, which here gives about 3.998.
float DrawFloat(float a, float b) { return (float)(std::rand() % 1000) / 1000.0f * (b - a) + a; }

void Random(CScriptSystem* s, ScriptCommand* c)
{
    const uint8_t result = c->OperandType[0];
    // Three ints stay ints all the way. Through float, large bounds would lose digits: 16777217
    // would become 16777216.
    if (result == ESVT_INT && c->OperandType[1] == ESVT_INT && c->OperandType[2] == ESVT_INT) {
        s->IntStack.Set_variable(c->OperandIndex[0], DrawInt(s->IntStack.Get_variable(c->OperandIndex[1]),
                                                             s->IntStack.Get_variable(c->OperandIndex[2])));
        return;
    }
    const float a = Number(s, c, 1), b = Number(s, c, 2);
    if (result == ESVT_INT) {
        // Mixed bounds are cut toward zero before the draw, so 1.9 and 4.7 give a whole number
        // from 1 to 4.
        s->IntStack.Set_variable(c->OperandIndex[0], DrawInt((int32_t)a, (int32_t)b));
    } else if (result == ESVT_FLOAT) {
        s->FloatStack.Set_variable(c->OperandIndex[0], DrawFloat(a, b));
    } else if (result == ESVT_FLOAT3) {
        // Separate variables fix the order of the three draws; as constructor arguments their
        // order would be left to the compiler.
        const float x = DrawFloat(a, b), y = DrawFloat(a, b), z = DrawFloat(a, b);
        s->Float3Stack.Set_variable(c->OperandIndex[0], qeFloat3(x, y, z));
    }
}

void IntersectLineSphere(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    const wChar* name = L"IntersectLineSphere";
    const qeFloat3 p = Vector(s, c, 1, name, line);
    // With a direction of length 1 the squared term of the equation has factor 1, which is why the
    // discriminant below is simply b * b - 4k.
    const qeFloat3 d = Normalized(Vector(s, c, 2, name, line));
    const qeFloat3 centre = Vector(s, c, 3, name, line);
    const float radius = CheckedNumber(s, c, 4, name, line);
    const qeFloat3 m(p.x - centre.x, p.y - centre.y, p.z - centre.z);
    // Solves t * t + b * t + k = 0 for the distance t along the line. From (0, 0, -5) along +z
    // with radius 3 about the origin, b is -10, k is 16 and the discriminant 36, so t is 8 or 2.
    const float b = 2.0f * Dot(d, m), k = Dot(m, m) - radius * radius, disc = b * b - 4.0f * k;
    int32_t count = 0;
    float t = 0.0f;
    if (disc >= 0.0f) {
        const float root = std::sqrt(disc), t1 = (root - b) * 0.5f, t2 = (-b - root) * 0.5f;
        count = t1 == t2 ? 1 : 2;
        // Of two crossings the smaller t is kept, the first along the direction: 2 in the example,
        // the point (0, 0, -3). The line runs both ways, so t may be negative and the point lie
        // behind the start.
        t = t1 == t2 ? t1 : t2;
    }
    if (c->OperandType[0] == ESVT_INT) {
        s->IntStack.Set_variable(c->OperandIndex[0], count);
    } else {
        LogMessage(TypeLine, name, 0, line, s->ScriptPath);
    }
    // Without a crossing slot 5 keeps its old value, so a script should look at the count first.
    if (count > 0) {
        WriteVector(s, c, 5, qeFloat3(p.x + t * d.x, p.y + t * d.y, p.z + t * d.z), name, line);
    }
}

// "math R = base Table Key Column ;"
void BaseQuery(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    const wChar* tableName = s->ReadString(c, 1);
    if (!tableName) {
        return;
    }
    wChar name[256];
    copywchar(tableName, name);
    const int32_t table = GetBaseTableIndex(name);
    if (table < 0) {
        LogMessage(L"Error! ScriptError: base wrong base name! <%s> line:%d", s->ScriptPath, line);
        return;
    }
    int32_t row = 0, column = 0;
    wChar key[64] = {};
    // Slot 2 selects the row either by key text or by number. If it is neither, the error is
    // logged and the query goes on with row 0.
    if (const wChar* text = s->ReadString(c, 2)) {
        copywchar(text, key);
    } else if (!s->ReadInt(c, 2, &row)) {
        LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_Math ESC_Base var2 is wrong type (%d) (%s)", line, s->ScriptPath);
        row = 0;
    }
    // The column must be a number; text is refused before a read is tried, and column 0 is used
    // instead.
    if (c->OperandType[3] == ESVT_STR || !s->ReadInt(c, 3, &column)) {
        LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_Math ESC_Base var3 is wrong type (%d) (%s)", line, s->ScriptPath);
        column = 0;
    }
    const uint8_t result = c->OperandType[0];
    // A key that is not empty decides for the look-up by key; otherwise the row number is used. In
    // both ways the type of the target variable picks the query, and other types get nothing.
    if (key[0]) {
        switch (result) {
        case ESVT_INT: s->IntStack.Set_variable(c->OperandIndex[0], QueryFieldIntByKeyname(table, key, column)); break;
        case ESVT_FLOAT: s->FloatStack.Set_variable(c->OperandIndex[0], QueryFieldFloatByKeyname(table, key, column)); break;
        case ESVT_STR: s->StringStack.Set_variable(c->OperandIndex[0], QueryFieldStringByKeyname(table, key, column)); break;
        default: break;
        }
        return;
    }
    if (row >= GetBaseRowCount(table)) {
        // A row past the end writes nothing.
        LogMessage(L"Error! ScriptError: QueryFieldInt wrong base param %s! <%s> line:%d Base: %d %d %d",
                   result == ESVT_FLOAT ? L"float" : (result == ESVT_STR ? L"str" : L"int"), s->ScriptPath, line, table, row, column);
        return;
    }
    switch (result) {
    case ESVT_INT: s->IntStack.Set_variable(c->OperandIndex[0], QueryFieldInt(table, row, column)); break;
    case ESVT_FLOAT: s->FloatStack.Set_variable(c->OperandIndex[0], QueryFieldFloat(table, row, column)); break;
    case ESVT_STR: s->StringStack.Set_variable(c->OperandIndex[0], QueryFieldString(table, row, column)); break;
    default: break;
    }
}

}   // namespace

// The named functions; false for an id that is none of them.
bool RunScriptMathFunction(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    const uint16_t id = c->FunctionId;
    // These ids share a silent path: unreadable inputs count as 0, and a target that is neither
    // int nor float is left alone without a line. The id still counts as handled.
    if (id >= 121 && id <= 133) {
        const float x = Number(s, c, 1);
        float r = 0.0f;
        switch (id) {
        case 121: r = std::fabs(x); break;
        // The one function of this group with a second input, read here so that the others never
        // touch slot 2.
        case 122: r = std::pow(x, Number(s, c, 2)); break;
        case 123: r = std::acos(x); break;
        case 124: r = std::asin(x); break;
        case 125: r = std::atan(x); break;
        case 126: r = std::ceil(x); break;
        case 127: r = std::cos(x); break;
        case 128: r = std::floor(x); break;
        case 129: r = std::log(x); break;
        case 130: r = std::log10(x); break;
        case 131: r = std::sin(x); break;
        case 132: r = std::sqrt(x); break;
        default: r = std::tan(x); break;
        }
        WriteScalar(s, c, r);
        return true;
    }
    switch (id) {
    case 43: BaseQuery(s, c, line); return true;
    case 134: Random(s, c); return true;
    case 135:
        WriteScalarOrLog(s, c, std::rand() % 3 == 0 ? -1.0f : 1.0f, L"RndSign", line);
        return true;
    case 136: {                                // Lerp: A - A*t + B*t
        const float a = CheckedNumber(s, c, 1, L"Distance", line), b = CheckedNumber(s, c, 2, L"Distance", line);
        float t = 0.0f;
        // The fraction must be a float variable; an int is refused and t stays 0, which makes the
        // result A. With 10, 20 and 0.25 the formula gives 10 - 2.5 + 5 = 12.5. t is not limited
        // to 0 to 1, so 2 gives 30.
        if (c->OperandType[3] == ESVT_FLOAT) {
            t = s->FloatStack.Get_variable(c->OperandIndex[3]);
        } else {
            LogMessage(L"Error! ScriptError: Lerp variable 3 must be float! <%s> line:%d", s->ScriptPath, line);
        }
        WriteScalarOrLog(s, c, a - a * t + b * t, L"Distance", line);
        return true;
    }
    case 137: {
        const qeFloat3 a = Vector(s, c, 1, L"Distance", line), b = Vector(s, c, 2, L"Distance", line);
        WriteScalarOrLog(s, c, Length(qeFloat3(a.x - b.x, a.y - b.y, a.z - b.z)), L"Distance", line);
        return true;
    }
    case 138: {
        qeFloat3 v = Vector(s, c, 1, L"Normalize", line);
        // A vector too short to have a usable direction becomes the x axis, so the script gets a
        // vector of length 1 even for zero or unreadable input.
        if (Length(v) < 1e-6f) {
            v = qeFloat3(1.0f, 0.0f, 0.0f);
        }
        WriteVector(s, c, 0, Normalized(v), L"Normalize", line);
        return true;
    }
    case 139: {
        const qeFloat3 centre = Vector(s, c, 1, L"RndPos", line);
        const float inner = CheckedNumber(s, c, 2, L"RndPos", line), outer = CheckedNumber(s, c, 3, L"RndPos", line);
        const float x = DrawFloat(-1.0f, 1.0f), y = DrawFloat(-1.0f, 1.0f), z = DrawFloat(-1.0f, 1.0f);
        // Scaled to length 1 so that r alone sets the distance from the centre. Should the three
        // draws all be 0, the direction stays zero and the point is the centre itself.
        const qeFloat3 direction = Normalized(qeFloat3(x, y, z));
        // Drawn after the direction; with radii 10 and 20, a rand() of 250 gives 12.5.
        const float r = DrawFloat(inner, outer);
        WriteVector(s, c, 0, qeFloat3(centre.x + r * direction.x, centre.y + r * direction.y, centre.z + r * direction.z), L"RndPos", line);
        return true;
    }
    case 140: case 141: {
        const qeFloat3 a = Vector(s, c, 1, L"Cross", line), b = Vector(s, c, 2, L"Cross", line);
        // Both products take the same two vectors and differ in their target: Cross needs a float3
        // variable, Dot an int or a float. (1, 0, 0) crossed with (0, 1, 0) gives (0, 0, 1).
        if (id == 140) {
            WriteVector(s, c, 0, qeFloat3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x), L"Cross", line);
        } else {
            WriteScalarOrLog(s, c, Dot(a, b), L"Dot", line);
        }
        return true;
    }
    case 142: case 143: case 144: {
        const wChar* name = id == 142 ? L"Float3GetX" : (id == 143 ? L"Float3GetY" : L"Float3GetZ");
        const qeFloat3 v = Vector(s, c, 1, name, line);
        WriteScalarOrLog(s, c, id == 142 ? v.x : (id == 143 ? v.y : v.z), name, line);
        return true;
    }
    case 145: {
        const float x = CheckedNumber(s, c, 1, L"FloatToFloat3", line), y = CheckedNumber(s, c, 2, L"FloatToFloat3", line),
                    z = CheckedNumber(s, c, 3, L"FloatToFloat3", line);
        WriteVector(s, c, 0, qeFloat3(x, y, z), L"FloatToFloat3", line);
        return true;
    }
    case 146: IntersectLineSphere(s, c, line); return true;
    // Tells the caller that the id was not handled here; the handled cases return true even when
    // an operand was wrong.
    default: return false;
    }
}
