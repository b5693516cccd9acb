// The effect statements: their operands with the defaults of each, the random launch
// directions of debris, and the hand-over to the effect creators in their order.

#include "QE_ScriptEffects.h"
#include "QE_BaseTable.h"
#include "QE_Billboard3D.h"
#include "QE_Debris.h"
#include "QE_Log.h"
#include "QE_ShockWave.h"
#include "QE_String.h"

#include <cmath>
#include <cstdlib>

namespace {

// Turns the operands of one effect statement into the arguments of an effect creator.
// UpdateScriptSystemEngine_Effect picks a reader by command code; the reader resets its argument
// struct to defaults, fills it from the operands, and the struct's values then go to
// CreateShockWave, CreateShockWaveByName, CreateDebris or CreateBillboard3D. A wrong operand costs
// a fallback value and not the effect, with a log line in most readers and silently for the
// numbers of the rocket form. The explosion statement is type-checked and creates nothing here.
// Debris directions draw on the shared rand() sequence, so the order of the random calls decides
// the outcome for a given seed.
const int32_t DEBRIS_TABLE    = 4;
const int32_t BILLBOARD_TABLE = 16;
const float   PI = 3.14159265358979f;

// Steps of 0.001 from 0 to 0.999, so 1 is never reached: a remainder of 250 gives 0.25.
float RandomFraction() { return (float)(rand() % 1000) / 1000.0f; }
// A coarser roll in steps of 0.01 from 0 to 0.99, used for the rocket debris angles.
float RandomPercent() { return (float)(rand() % 100) / 100.0f; }
// Maps the fraction onto -1 to 0.998. A roll of 500 gives exactly 0, so three rolls can make a
// zero vector, which DebrisLaunchDirection has to guard against before it normalises.
float RandomSigned() { return RandomFraction() * 2.0f - 1.0f; }

// Operand readers that log the statement's message for a wrong type and give the default.
class OperandReader {
public:
    // The format must take an operand number, a line number and a path in that order, because
    // Wrong passes exactly these three. The pointers are borrowed, so a reader must not outlive
    // the script and command it was made for.
    OperandReader(CScriptSystem* script, const ScriptCommand* command, int32_t line, const wChar* format)
        : S(script), C(command), Line(line), Format(format)
    {
    }
    float Float(int slot, float fallback) const
    {
        // The value is read into a local, so whatever a failed read leaves there is dropped and
        // the caller gets the fallback alone.
        float v = 0.0f;
        return S->ReadFloat(C, slot, &v) ? v : Wrong(slot, fallback);
    }
    int32_t Int(int slot, int32_t fallback) const
    {
        int32_t v = 0;
        return S->ReadInt(C, slot, &v) ? v : Wrong(slot, fallback);
    }
    qeFloat3 Float3(int slot, const qeFloat3& fallback) const
    {
        qeFloat3 v;
        return S->ReadFloat3(C, slot, &v) ? v : Wrong(slot, fallback);
    }
    // Logs the slot counted from 0 and returns the fallback, so a reader method can do both in one
    // expression. It is public because the billboard reader calls it for the message alone and
    // ignores the result.
    template <typename T> T Wrong(int slot, const T& fallback) const
    {
        LogMessage(Format, slot, Line, S->ScriptPath);
        return fallback;
    }

private:
    CScriptSystem*       S;
    const ScriptCommand* C;
    int32_t              Line;
    const wChar*         Format;                // "%d" the operand, then line and path
};

// A debris kind: an integer, or a text naming a row of the debris table.
int32_t DebrisKind(CScriptSystem* s, const ScriptCommand* c, int32_t line, const OperandReader* reader)
{
    // Text is tried first: a key found in column 1 of the table becomes its row number. An unknown
    // key is logged and gives -1, and the statement still goes on to CreateDebris with that kind.
    if (const wChar* key = s->ReadString(c, 1)) {
        const int32_t row = GetFieldIdByColumn(DEBRIS_TABLE, 1, key);
        if (row < 0) {
            LogMessage(L"Error! UpdateScriptSystem EQDL2B_Debris debriid (%d) (%s) <%s>", line, s->ScriptPath, key);
            return -1;
        }
        return row;
    }
    // The rocket form passes no reader, so a wrong type gives kind 0 without a message; the plain
    // debris form passes its reader and gets the log line.
    if (!reader) {
        int32_t v = 0;
        return s->ReadInt(c, 1, &v) ? v : 0;
    }
    return reader->Int(1, 0);
}

}   // namespace

/*
================
ReadShockwaveArguments

The named form counts its operands: a value alone, or a value and a position; any other
count is refused with the value -123 and no position.
================
*/
void ReadShockwaveArguments(CScriptSystem* s, const ScriptCommand* c, int32_t line, ShockwaveArguments* out)
{
    *out = ShockwaveArguments();
    const qeFloat3 none(SHOCKWAVE_NO_POSITION, SHOCKWAVE_NO_POSITION, SHOCKWAVE_NO_POSITION);
    OperandReader r(s, c, line, L"Error! ScriptError_UpdateScriptSystemEngine ESC_Shockwave var%d is wrong type (%d) (%s)");
    // The type of operand 0 alone chooses the form: a text means the named one, and the method
    // returns before any explicit operand is read.
    if (const wChar* name = s->ReadString(c, 0)) {
        out->Named = true;
        copywchar(name, 64, out->Name);
        // The marker is set before the operands are counted, so both the form with a value alone
        // and a refused count hand on "no position".
        out->Position = none;
        // The count takes the statement's word with its operands: a name and a value
        // are three.
        const int32_t count = c->ValueCount + 1;
        // A ValueCount of 2 gives a count of 3, the name and a value; a ValueCount of 3 gives 4
        // and adds the position. A position of the wrong type becomes the default vector, not the
        // marker.
        if (count == 3 || count == 4) {
            out->Value = r.Float(1, 0.0f);
            if (count == 4) {
                out->Position = r.Float3(2, qeFloat3());
            }
        } else {
            LogMessage(L"Error! ScriptError_UpdateScriptSystemEngine ESC_Shockwave Too many args provided (%d) (%s)", line, s->ScriptPath);
            out->Value = -123.0f;
        }
        return;
    }
    // The explicit form reads by operand number, while the creator wants another order: operand 2,
    // the vector, is passed after the four Floats. Operands 2, 8 and 11 default to 1, the rest to
    // zero values.
    out->Size = r.Float(0, 0.0f);
    out->Position = r.Float3(1, qeFloat3());
    out->Vector = r.Float3(2, qeFloat3(1.0f, 1.0f, 1.0f));
    for (int k = 0; k < 3; k++) {
        out->Ints[k] = r.Int(3 + k, 0);
    }
    out->Floats[0] = r.Float(6, 0.0f);
    out->Floats[1] = r.Float(7, 0.0f);
    out->Floats[2] = r.Float(8, 1.0f);
    out->Floats[3] = r.Float(9, 0.0f);
    out->Tail[0] = r.Float(10, 0.0f);
    out->Tail[1] = r.Float(11, 1.0f);
    out->Last = r.Int(12, 0);
}

// Blends the unit direction with a random unit vector and normalises the sum, so the result is a
// direction without a speed. With a spread of 0 the random part has no weight and the direction
// comes back unchanged; with a spread of pi the direction has no weight and the result is fully
// random.
qeFloat3 DebrisLaunchDirection(const qeFloat3& given, float spreadAngle)
{
    qeFloat3 direction = given;
    const float length = LengthFloat3(direction);
    // A direction this short cannot be normalised. The random replacement is returned as rolled,
    // so its length varies and the spread angle plays no part.
    if (length < 0.0001f) {
        const float x = RandomSigned();
        const float y = RandomSigned();
        const float z = RandomSigned();
        return qeFloat3(x, y, z);
    }
    if (std::fabs(length - 1.0f) > 0.000001f) {
        direction = NormalizeFloat3(direction);
    }
    // The angle is in radians and clamped to 0..pi, which keeps the share below within 0..1 and
    // both blend weights from going negative.
    float angle = spreadAngle;
    if (angle < 0.0f) {
        angle = 0.0f;
    } else if (angle > PI) {
        angle = PI;
    }
    const float share = angle / PI;
    // Most throws go far from the direction: the band of the random length is rolled first.
    const int band = rand() % 101;
    // The roll has 101 values: 0 to 2 give the lowest range, 3 to 10 the next, 11 to 25 and 26 to
    // 50 the middle ones, and the 50 values from 51 up keep the preset 0.8 to 1.0.
    float low = 0.8f, high = 1.0f;
    if (band < 3) {
        low = 0.0f, high = 0.2f;
    } else if (band <= 10) {
        low = 0.2f, high = 0.4f;
    } else if (band <= 25) {
        low = 0.4f, high = 0.6f;
    } else if (band <= 50) {
        low = 0.6f, high = 0.8f;
    }
    // A point within the chosen range: band 30 with a fraction of 0.5 gives 0.6 + 0.5 * 0.2 = 0.7.
    const float s = low + RandomFraction() * (high - low);
    qeFloat3 random;
    random.x = RandomSigned();
    random.y = RandomSigned();
    random.z = RandomSigned();
    // A zero vector has no direction to normalise. One more roll is tried, and if that is zero
    // too, x is fixed at 0.1, so the code ends with a usable vector without looping.
    if (random.x == 0.0f && random.y == 0.0f && random.z == 0.0f) {
        random.x = RandomSigned();
        random.y = RandomSigned();
        random.z = RandomSigned();
        if (random.x == 0.0f && random.y == 0.0f && random.z == 0.0f) {
            random.x = 0.1f;
            random.y = RandomSigned();
            random.z = RandomSigned();
        }
    }
    random = NormalizeFloat3(random);
    // The random vector's length scales its weight: with a share of 0.5 and a length of 0.9, half
    // the direction is added to 0.45 of the random vector. Shorter lengths therefore bend the
    // direction less.
    return NormalizeFloat3(direction * (1.0f - share) + random * (s * share));
}

void ReadDebrisArguments(CScriptSystem* s, const ScriptCommand* c, int32_t line, DebrisArguments* out)
{
    *out = DebrisArguments();
    OperandReader r(s, c, line, L"Error! ScriptError: ESC_Debris var%d wrong type or not init (%d) (%s)");
    out->Value = r.Float(0, 0.0f);
    out->Kind = DebrisKind(s, c, line, &r);
    out->Position = r.Float3(2, qeFloat3());
    // Direction and spread stay local because the struct carries only the computed launch
    // direction. A wrong type gives the x axis, not a zero vector, so it does not trigger the
    // fully random direction.
    const qeFloat3 direction = r.Float3(3, qeFloat3(1.0f, 0.0f, 0.0f));
    const float spread = r.Float(4, 0.0f);
    out->Speed = r.Float(5, 0.0f);
    out->VectorB = r.Float3(6, qeFloat3());
    out->Values[0] = r.Float(7, 0.0f);
    out->Values[1] = r.Float(8, 0.0f);
    out->Values[2] = r.Float(9, 1.0f);
    out->Values[3] = r.Float(10, 1.0f);
    out->Values[4] = r.Float(11, 1.0f);
    out->Last = r.Int(12, 0);
    out->VectorA = qeFloat3();
    out->Direction = DebrisLaunchDirection(direction, spread);
}

/*
================
ReadRocketDebrisArguments

Thrown from the script's own launch point: float slots 0 to 2 hold the launch direction
reversed, 3 to 5 the launch position. The direction is turned by a random angle between
the inner and the outer angle about a randomly chosen pair of axes.
================
*/
void ReadRocketDebrisArguments(CScriptSystem* s, const ScriptCommand* c, int32_t line, DebrisArguments* out)
{
    *out = DebrisArguments();
    // Reads a number and gives 0 for a wrong type without logging, unlike OperandReader.
    auto value = [&](int slot) {
        float v = 0.0f;
        return s->ReadFloat(c, slot, &v) ? v : 0.0f;
    };
    out->Value = value(0);
    out->Kind = DebrisKind(s, c, line, nullptr);
    const float outer = value(2);
    const float inner = value(3);
    const float speed = value(4);
    qeFloat3 vector;
    s->ReadFloat3(c, 5, &vector);
    const float* slots = s->ScriptVarFloat;
    // With all three script slots at zero there is nothing to reverse, so a random base is rolled,
    // each component between 0 and 0.999.
    qeFloat3 base(-slots[0], -slots[1], -slots[2]);
    if (base.x == 0.0f && base.y == 0.0f && base.z == 0.0f) {
        base.x = RandomFraction();
        base.y = RandomFraction();
        base.z = RandomFraction();
    }
    // The width between the angles and the inner angle, both in radians. With 30 outer and 10
    // inner, the width is 20 degrees, so the first angle of case 0 falls between 10 and 29.8
    // degrees.
    const float w = DegToRad(outer - inner);
    const float i = DegToRad(inner);
    float a = 0.0f, b = 0.0f, cz = 0.0f;
    switch (rand() % 4) {
    case 0: a = RandomPercent() * w + i; cz = RandomPercent() * w - i; break;
    case 1: a = RandomPercent() * w + i; cz = RandomPercent() * w + i; break;
    case 2: b = RandomPercent() * w + i; cz = RandomPercent() * w - i; break;
    default: b = RandomPercent() * w + i; cz = RandomPercent() * w + i; break;
    }
    qeMatrix turn;
    MatrixRotationRollPitchYaw(turn, a, b, cz);
    const qeFloat3 turned = TransformNormalFloat3(base, turn);
    out->Position = qeFloat3(slots[3], slots[4], slots[5]);
    out->Speed = speed;
    out->Direction = turned;
    // Operands 6 to 10 become Values 0 to 4; operand 5 was the vector that goes to VectorB.
    for (int k = 0; k < 5; k++) {
        out->Values[k] = value(6 + k);
    }
    // The base is not normalised and a rotation keeps its length, so that length scales VectorA as
    // well: a base of length 2 at speed 10 gives a vector of length 20.
    out->VectorA = turned * speed;
    out->VectorB = vector;
    int32_t last = 0;
    s->ReadInt(c, 11, &last);
    out->Last = last;
}

void ReadBillboardArguments(CScriptSystem* s, const ScriptCommand* c, int32_t line, BillboardArguments* out)
{
    *out = BillboardArguments();
    OperandReader r(s, c, line, L"Error! ScriptError: UpdateScriptSystemEngine_ESC ESC_3dBillboard var%d is wrong type (%d) (%s)");
    out->Position = r.Float3(0, qeFloat3());
    out->ValueA = r.Int(1, 4);
    // A text names a row of the billboard table, anything else is read as an integer kind.
    if (const wChar* key = s->ReadString(c, 2)) {
        out->Kind = GetFieldId(BILLBOARD_TABLE, key);   // a missing key is logged there, -1
    } else {
        out->Kind = r.Int(2, 0);
    }
    out->Vectors[0] = r.Float3(3, qeFloat3());
    out->Vectors[1] = r.Float3(4, qeFloat3(1.0f, 1.0f, 1.0f));
    out->VectorC = r.Float3(5, qeFloat3(1.0f, 1.0f, 1.0f));
    // The statement gives three colour components, so the fourth is fixed at 1.
    out->Colour = qeFloat4(r.Float3(6, qeFloat3(1.0f, 1.0f, 1.0f)), 1.0f);
    out->Vectors2[0] = r.Float3(7, qeFloat3());
    out->Vectors2[1] = r.Float3(8, qeFloat3());
    out->On = r.Int(9, 1) != 0;
    out->ValueB = r.Int(10, 4);
    out->VectorF = r.Float3(11, qeFloat3());
    out->VectorG = r.Float3(12, qeFloat3(1.0f, 1.0f, 1.0f));
    // The link operand is optional, so it is read without the logging reader and stays 0 when
    // absent. The check below logs a type that is neither absent nor a number.
    int32_t link = 0;
    s->ReadInt(c, 13, &link);
    if (c->OperandType[13] != ESVT_NONE && c->OperandType[13] != ESVT_INT && c->OperandType[13] != ESVT_FLOAT) {
        r.Wrong(13, 0);
    }
    out->LinkToParent = link != 0;
}

// The messages count operands from 1, and operands 10 and 11 share one.
void CheckExplosionOperands(CScriptSystem* s, const ScriptCommand* c, int32_t line)
{
    auto wrong = [&](const wChar* which) {
        LogMessage(L"Error! ScriptError: ESC_Explossion %s is wrong type (%d) (%s)", which, line, s->ScriptPath);
    };
    // The raw operand types are compared, with no conversion: an integer where a float is expected
    // is logged here, and no value is changed or passed on.
    const uint8_t* t = c->OperandType;
    static const wChar* const names[] = { L"var1", L"var2", L"var3", L"var4", L"var5", L"var6", L"var7", L"var8", L"var9", L"var10" };
    const int floats[] = { 0, 3, 5, 6, 8, 9 };
    for (int k : floats) {
        if (t[k] != ESVT_FLOAT) {
            wrong(names[k]);
        }
    }
    for (int k : { 1, 2 }) {
        if (t[k] != ESVT_FLOAT3) {
            wrong(names[k]);
        }
    }
    if (t[7] != ESVT_INT) {
        wrong(names[7]);
    }
    // Operand 4 may be an integer or a text of up to 48 characters.
    if (t[4] != ESVT_INT && !(t[4] == ESVT_STR && wcslen(s->ReadString(c, 4)) <= 48)) {
        wrong(names[4]);
    }
    if (t[10] != ESVT_FLOAT3 || t[11] != ESVT_FLOAT) {
        wrong(L"var11 and var12");
    }
    if (t[12] != ESVT_INT) {
        wrong(L"var13");
    }
}

/*
================
CScriptSystem::UpdateScriptSystemEngine_Effect

The effect statements: their values read, then handed to the effect creators.
================
*/
int32_t CScriptSystem::UpdateScriptSystemEngine_Effect(ScriptCommand* c, int32_t line)
{
    // Codes without a case fall through to the default and do nothing. The line comes back
    // unchanged, as effects do not alter the flow of the script.
    switch (c->Code) {
    case 37:
        CheckExplosionOperands(this, c, line);
        break;
    case 38: {
        ShockwaveArguments a;
        ReadShockwaveArguments(this, c, line, &a);
        if (a.Named) {
            CreateShockWaveByName(a.Name, a.Value, a.Position);
        } else {
            // delay, model, texture, shader, position, radii, lifetime, distortion, colour,
            // refraction, Y scale and graph, in the holder's order.
            CreateShockWave(a.Size, a.Ints[0], a.Ints[1], a.Ints[2], a.Position, a.Floats[0], a.Floats[1], a.Floats[2],
                            a.Floats[3], a.Vector, a.Tail[0], a.Tail[1], a.Last);
        }
        break;
    }
    case 41:
    case 42: {
        DebrisArguments a;
        // Both debris statements fill the same struct, so one creator call serves them; they
        // differ in where position, direction and VectorA come from.
        if (c->Code == 41) {
            ReadDebrisArguments(this, c, line, &a);
        } else {
            ReadRocketDebrisArguments(this, c, line, &a);
        }
        CreateDebris(a.Value, a.Position, a.Kind, a.Speed, a.Direction, a.Values[0], a.Values[1], a.Values[2], a.Values[3],
                     a.Values[4], a.VectorA, a.VectorB, a.Last);
        break;
    }
    case 77: {
        BillboardArguments a;
        ReadBillboardArguments(this, c, line, &a);
        // The script's parent is handed over only when the link operand was nonzero, otherwise the
        // billboard gets a null parent.
        CreateBillboard3D(a.Position, a.ValueA, a.Kind, a.Vectors[0], a.Vectors[1], a.VectorC, a.Colour, a.Vectors2[0],
                          a.Vectors2[1], a.On, a.ValueB, a.VectorF, a.VectorG, a.LinkToParent ? ScriptParent : nullptr);
        break;
    }
    default:
        break;
    }
    return line;
}
