#pragma once
// The effect statements of the scripts: "shockwave", "debris", "RocketDebris",
// "3dbillboard" and "explosion". Each statement's operands are read into the values its
// effect creator takes, in that creator's order, and then handed over; the readers are
// apart so that what a statement hands over can be read back.

#include "QE_ScriptSystem.h"

// "shockwave": the named form (a text operand 0) or the explicit one.
struct ShockwaveArguments {
    bool     Named = false;
    wChar    Name[64] = {};
    float    Value = 0.0f;                     // named form
    qeFloat3 Position;                         // both forms; (-123, -123, -123) none
    float    Size = 0.0f;                      // explicit form, in creation order
    int32_t  Ints[3] = {};                     // operands 3, 4, 5
    float    Floats[4] = {};                   // operands 6, 7, 8, 9
    qeFloat3 Vector = qeFloat3(1.0f, 1.0f, 1.0f);   // operand 2
    float    Tail[2] = {};                     // operands 10, 11
    int32_t  Last = 0;                         // operand 12
};
void ReadShockwaveArguments(CScriptSystem* script, const ScriptCommand* command, int32_t line, ShockwaveArguments* out);

// "debris" and "RocketDebris": the values of one debris piece, in creation order.
struct DebrisArguments {
    float    Value = 0.0f;
    qeFloat3 Position;
    int32_t  Kind = 0;
    float    Speed = 0.0f;
    qeFloat3 Direction;
    float    Values[5] = {};
    qeFloat3 VectorA;
    qeFloat3 VectorB;
    int32_t  Last = 0;
};
void ReadDebrisArguments(CScriptSystem* script, const ScriptCommand* command, int32_t line, DebrisArguments* out);
void ReadRocketDebrisArguments(CScriptSystem* script, const ScriptCommand* command, int32_t line, DebrisArguments* out);
// The launch direction of "debris": a random one for a zero direction, else the
// normalised direction bent towards a random vector by the spread angle's share of pi.
qeFloat3 DebrisLaunchDirection(const qeFloat3& direction, float spreadAngle);

// "3dbillboard".
struct BillboardArguments {
    qeFloat3 Position;
    int32_t  ValueA = 4;
    int32_t  Kind = 0;
    qeFloat3 Vectors[2] = { qeFloat3(), qeFloat3(1.0f, 1.0f, 1.0f) };   // operands 3, 4
    qeFloat3 VectorC = qeFloat3(1.0f, 1.0f, 1.0f);                       // operand 5
    qeFloat4 Colour = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);                  // operand 6
    qeFloat3 Vectors2[2];                                                  // operands 7, 8
    bool     On = true;
    int32_t  ValueB = 4;
    qeFloat3 VectorF;                                                      // operand 11
    qeFloat3 VectorG = qeFloat3(1.0f, 1.0f, 1.0f);                       // operand 12
    bool     LinkToParent = false;
};
void ReadBillboardArguments(CScriptSystem* script, const ScriptCommand* command, int32_t line, BillboardArguments* out);

// "explosion": only its operand types are checked.
void CheckExplosionOperands(CScriptSystem* script, const ScriptCommand* command, int32_t line);
