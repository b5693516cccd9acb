// The "array" statement: a script's named int, float, float3 and string arrays, declared,
// read, filled, searched and emptied. Every statement acts on the first array of its name
// in the order int, float, float3, string; the arrays go with their script.

#include "QE_ScriptSystem.h"
#include "QE_ScriptGameWorld.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cstring>
#include <cwchar>

namespace {

// Runs one array statement of a script. UpdateScriptSystemEngine_ESC_Array takes the array's name
// from the command text and switches on the function id: declarations and world queries return
// early, and the other ids go through Find. Find yields a Found, whose Kind tells which of its
// pointers is set, and that choice picks the template helper for the element work. Operands travel
// in an ArrayValue, which falls back to zero when an operand does not fit, so a bad operand is
// logged and the statement still runs. The caller's line number comes back unchanged on each path.
enum ArrayKind { KIND_INT, KIND_FLOAT, KIND_FLOAT3, KIND_STRING, KIND_NONE };

// One value of any of the four kinds.
struct ArrayValue {
    // A read fills just the member that belongs to the array's kind. The zero defaults matter:
    // assigning a fresh ArrayValue() after a failed read is how callers get a known value to go on
    // with.
    int32_t  Int = 0;
    float    Float = 0.0f;
    qeFloat3 Vector{ 0.0f, 0.0f, 0.0f };
    ScriptArrayString Text{};
};

// Linear, case-sensitive search that returns the first match, or null when there is none. The
// result still belongs to the list.
template <typename T>
CScriptArray<T>* FindIn(CContainer<CScriptArray<T>>& list, const wChar* name)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        // The entry is tested before its Name is read, so an empty place in the list is skipped.
        if (list[i] && wcscmp(list[i]->Name, name) == 0) {
            return list[i];
        }
    }
    return nullptr;
}

// The array of the statement's name, by the search order.
struct Found {
    // When Kind is not KIND_NONE, the pointer of that kind is set, and the others are null or were
    // not looked up. Test Kind before following a pointer. The pointers are borrowed from the
    // script's lists for the length of one statement.
    ArrayKind      Kind = KIND_NONE;
    CArray_Int*    Ints = nullptr;
    CArray_Float*  Floats = nullptr;
    CArray_Float3* Vectors = nullptr;
    CArray_String* Texts = nullptr;
    // Reads the live size each time instead of keeping a copy. RemoveAll depends on this, since
    // its loop ends when the shrinking count reaches 0.
    int32_t Count() const
    {
        switch (Kind) {
        case KIND_INT: return Ints->Elements.Size;
        case KIND_FLOAT: return Floats->Elements.Size;
        case KIND_FLOAT3: return Vectors->Elements.Size;
        case KIND_STRING: return Texts->Elements.Size;
        default: return 0;
        }
    }
};

// The chain stops at the first hit. Declare checks just the list of its own type, so an int array
// and a string array may share a name; statements that come through here then reach the int array.
Found Find(CScriptSystem* s, const wChar* name)
{
    Found f;
    if ((f.Ints = FindIn(s->IntArrays, name)) != nullptr) {
        f.Kind = KIND_INT;
    } else if ((f.Floats = FindIn(s->FloatArrays, name)) != nullptr) {
        f.Kind = KIND_FLOAT;
    } else if ((f.Vectors = FindIn(s->Float3Arrays, name)) != nullptr) {
        f.Kind = KIND_FLOAT3;
    } else if ((f.Texts = FindIn(s->StringArrays, name)) != nullptr) {
        f.Kind = KIND_STRING;
    }
    return f;
}

// The enum value is the index, so the words must stay in the order of ArrayKind. The empty last
// word keeps KIND_NONE inside the table.
const wChar* ClassWord(ArrayKind kind)
{
    static const wChar* const Words[] = { L"CArray_Int", L"CArray_Float", L"CArray_Float3", L"CArray_String", L"" };
    return Words[kind];
}

// Makes room for one element and shifts the tail up. The value must not be a reference into the
// same array, because the shift would overwrite it before it is copied in.
template <typename T>
void InsertAt(CGrowableArray<T>& a, int32_t index, const T& value)
{
    // An index equal to Size is allowed and means append, which is what Append uses.
    if (index < 0 || index > a.Size) {
        return;                                // past the end: nothing
    }
    const int32_t old = a.Size;
    // Growth comes before the shift, since the last element moves into the new place. Size is read
    // back afterwards because growing can fail, and then nothing is moved or written.
    a.SetSize(old + 1);
    if (a.Size != old + 1) {
        return;
    }
    // Source and target overlap, so this must be memmove and not memcpy. With 4 elements and index
    // 1, elements 1 to 3 move to 2 to 4; with index 4 nothing moves. The byte-wise shift requires
    // element types that can be copied as raw memory.
    memmove(static_cast<void*>(&a.Data[index + 1]), &a.Data[index], sizeof(T) * (size_t)(old - index));
    a.Data[index] = value;
}

// Closes the gap by shifting the tail down. Removing the first or last element of an empty array
// also ends in this range check, with index 0 or -1, and is logged.
template <typename T>
void RemoveAt(CGrowableArray<T>& a, int32_t index, const wChar* type)
{
    if (index < 0 || index >= a.Size) {
        LogMessage(L"Error!!! CContainer DeleteElementOrder element:%d, MaxElement:%d, type: <%s>", index, a.Size, type);
        return;
    }
    // With 5 elements and index 1, the 3 elements at 2 to 4 move to 1 to 3. For the last element
    // the length is 0.
    memmove(static_cast<void*>(&a.Data[index]), &a.Data[index + 1], sizeof(T) * (size_t)(a.Size - index - 1));
    a.Size--;
}

// Swaps through a copy. If either index is outside the array nothing changes and nothing is
// logged; equal indexes leave the element as it was.
template <typename T>
void Exchange(CGrowableArray<T>& a, int32_t i, int32_t j)
{
    if (i >= 0 && j >= 0 && i < a.Size && j < a.Size) {
        const T keep = a.Data[i];
        a.Data[i] = a.Data[j];
        a.Data[j] = keep;
    }
}

bool Equal(const int32_t& a, const int32_t& b) { return a == b; }
// Exact comparison without a tolerance: a computed 0.3 may miss a stored 0.3, and a NaN matches
// nothing, itself included.
bool Equal(const float& a, const float& b) { return a == b; }
bool Equal(const qeFloat3& a, const qeFloat3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
// Compares text up to the terminator, case-sensitively; whatever lies behind the terminator in the
// buffer does not count.
bool Equal(const ScriptArrayString& a, const ScriptArrayString& b) { return wcscmp(a.Value, b.Value) == 0; }

// Walks from the back because RemoveAt shifts later elements down, and those have been tested
// already. Removing 5 from {5, 5, 2} keeps the 2, drops index 1, then index 0, and leaves {2}. A
// forward walk would step over the second of two equal neighbours.
template <typename T>
void RemoveEqual(CGrowableArray<T>& a, const T& value, const wChar* type)
{
    for (int32_t i = a.Size - 1; i >= 0; i--) {
        if (Equal(a.Data[i], value)) {
            RemoveAt(a, i, type);
        }
    }
}

template <typename T>
bool Contains(const CGrowableArray<T>& a, const T& value)
{
    for (int32_t i = 0; i < a.Size; i++) {
        if (Equal(a.Data[i], value)) {
            return true;
        }
    }
    return false;
}

// A value for an array of the kind: false (the zero value kept) when the operand's type
// does not fit. Strict reads take only the kind's own type (RemoveVal, IsInArray).
bool ReadValue(const CScriptSystem* s, const ScriptCommand* c, int slot, ArrayKind kind, bool strict, ArrayValue* v)
{
    // The type byte is checked here for numbers; for vectors and strings the reader's own result
    // decides, so strict makes no difference to them.
    const uint8_t type = c->OperandType[slot];
    switch (kind) {
    case KIND_INT:
        // Add and Insert let int and float operands stand in for each other and leave the
        // conversion to the reader. With strict set, a float operand is refused for an int array.
        if (type == ESVT_INT || (!strict && type == ESVT_FLOAT)) {
            return s->ReadInt(c, slot, &v->Int);
        }
        return false;
    case KIND_FLOAT:
        if (type == ESVT_FLOAT || (!strict && type == ESVT_INT)) {
            return s->ReadFloat(c, slot, &v->Float);
        }
        return false;
    case KIND_FLOAT3: return s->ReadFloat3(c, slot, &v->Vector);
    case KIND_STRING: {
        const wChar* text = s->ReadString(c, slot);
        if (!text) {
            return false;
        }
        copywchar(text, v->Text.Value);
        return true;
    }
    default: return false;
    }
}

// Takes int operands and refuses floats. The index is set to 0 first, so a caller that logs the
// failure and carries on works with index 0.
bool ReadIndex(const CScriptSystem* s, const ScriptCommand* c, int slot, int32_t* index)
{
    *index = 0;
    if (c->OperandType[slot] != ESVT_INT) {
        return false;
    }
    *index = s->IntStack.Get_variable(c->OperandIndex[slot]);
    return true;
}

void LogOperand(const Found& f, const wChar* function, int slot, int32_t line, const CScriptSystem* s)
{
    LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Array %s %s: wrong var%d type (%d) (%s)", ClassWord(f.Kind), function, slot, line,
               s->ScriptPath);
}

// Operand 0 receives the result and operand 1 is the index. An index outside the array is logged,
// yet the destination is still written, with a zero value or a marker text, so that the script
// does not go on with the variable's old content.
void Get(CScriptSystem* s, ScriptCommand* c, int32_t line, const Found& f, const wChar* name)
{
    int32_t index = 0;
    if (!ReadIndex(s, c, 1, &index)) {
        LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Array %s ESARR_Get: wrong var1 type (%d) (%s)",
                   f.Kind == KIND_INT ? L"ArrayInt" : ClassWord(f.Kind), line, s->ScriptPath);
    }
    // Guards each element access below. With 3 elements, index 3 is already outside, and in an
    // empty array every index is.
    const bool inside = index >= 0 && index < f.Count();
    const uint8_t result = c->OperandType[0];
    const wChar* resultWord = f.Kind == KIND_INT ? L"ArrayInt" : ClassWord(f.Kind);
    switch (f.Kind) {
    case KIND_INT: {
        if (!inside) {
            LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Array ArrayInt ESARR_Get: Index:%d (%d) <%s> (%d) <%s>", index, f.Count(),
                       name, line, s->ScriptPath);
        }
        const int32_t value = inside ? f.Ints->Elements[index] : 0;
        // An int element may go to an int or a float variable. Any other destination leaves the
        // switch and reaches the message at the end with nothing written.
        if (result == ESVT_INT || result == ESVT_FLOAT) {
            s->WriteInt(c, 0, value);
            return;
        }
        break;
    }
    case KIND_FLOAT: {
        if (!inside) {
            LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Array ArrayFloat ESARR_Get: %d (%d) <%s> <%s>", index, f.Count(), name,
                       s->ScriptPath);
        }
        const float value = inside ? f.Floats->Elements[index] : 0.0f;
        if (result == ESVT_INT || result == ESVT_FLOAT) {
            s->WriteFloat(c, 0, value);
            return;
        }
        break;
    }
    case KIND_FLOAT3: {
        if (!inside) {
            LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Array ArrayFloat3 ESARR_Get: %d (%d) <%s> <%s>", index, f.Count(), name,
                       s->ScriptPath);
        }
        if (result == ESVT_FLOAT3) {
            s->Float3Stack.Set_variable(c->OperandIndex[0], inside ? f.Vectors->Elements[index] : qeFloat3(0.0f, 0.0f, 0.0f));
            return;
        }
        break;
    }
    default: {
        if (!inside) {
            LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Array ArrayString ESARR_Get: %d(%d) <%s> <%s> Line:%d", index, f.Count(),
                       name, s->ScriptPath, line);
        }
        if (result == ESVT_STR) {
            // The marker text stands in for the missing element and makes a bad index visible
            // wherever the script shows the string.
            s->StringStack.Set_variable(c->OperandIndex[0], inside ? f.Texts->Elements[index].Value : L"ERROR49");
            return;
        }
        break;
    }
    }
    // Reached by the break of a case whose destination type did not fit, since the successful
    // writes have returned.
    LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Array %s ESARR_Get: wrong var0 type (%d) (%s)", resultWord, line, s->ScriptPath);
}

// Inserting at Size shifts no elements, and it shares InsertAt's check for failed growth.
template <typename T>
void Append(CGrowableArray<T>& a, const T& value)
{
    InsertAt(a, a.Size, value);
}

// Picks the array and the matching member of the value by kind. When append is set the index is
// ignored.
void Put(const Found& f, int32_t index, const ArrayValue& v, bool append)
{
    switch (f.Kind) {
    case KIND_INT: append ? Append(f.Ints->Elements, v.Int) : InsertAt(f.Ints->Elements, index, v.Int); break;
    case KIND_FLOAT: append ? Append(f.Floats->Elements, v.Float) : InsertAt(f.Floats->Elements, index, v.Float); break;
    case KIND_FLOAT3: append ? Append(f.Vectors->Elements, v.Vector) : InsertAt(f.Vectors->Elements, index, v.Vector); break;
    case KIND_STRING: append ? Append(f.Texts->Elements, v.Text) : InsertAt(f.Texts->Elements, index, v.Text); break;
    default: break;
    }
}

void RemoveIndex(const Found& f, int32_t index)
{
    switch (f.Kind) {
    case KIND_INT: RemoveAt(f.Ints->Elements, index, L"int"); break;
    case KIND_FLOAT: RemoveAt(f.Floats->Elements, index, L"float"); break;
    case KIND_FLOAT3: RemoveAt(f.Vectors->Elements, index, L"qeFloat3"); break;
    case KIND_STRING: RemoveAt(f.Texts->Elements, index, L"ScriptArrayString"); break;
    default: break;
    }
}

// Declaring an existing name again keeps the array with its contents, so a script may run its
// declaration repeatedly without losing data.
template <typename T>
void Declare(CContainer<CScriptArray<T>>& list, const wChar* name)
{
    if (FindIn(list, name)) {
        return;
    }
    CScriptArray<T>* array = list.Add(new CScriptArray<T>);
    // Uses the same length limit as the name taken from the command text. Keep the two equal, so
    // that stored names and looked-up names agree.
    copywchar(name, SCRIPT_VARIABLE_NAME_SIZE, array->Name);
}

}   // namespace

int32_t CScriptSystem::UpdateScriptSystemEngine_ESC_Array(ScriptCommand* c, int32_t line)
{
    wChar name[SCRIPT_VARIABLE_NAME_SIZE];
    copywchar(c->Text, SCRIPT_VARIABLE_NAME_SIZE, name);
    const uint16_t id = c->FunctionId;
    switch (id) {
    case 10000: Declare(IntArrays, name); return line;
    case 10001: Declare(FloatArrays, name); return line;
    case 10002: Declare(Float3Arrays, name); return line;
    case 10003: Declare(StringArrays, name); return line;
    case 10014: case 10015: case 10016: case 10019:
        // The world queries look for the array in their own type's list only.
        RunScriptArrayWorldQuery(this, c, line, name);
        return line;
    default: break;
    }
    const Found f = Find(this, name);
    // Each text is logged with name, line and script path in that order, so a new entry needs the
    // same %s, %d, %s sequence.
    static const struct {
        uint16_t     Id;
        const wChar* Missing;
    } Missing[] = {
        { 10004, L"Error! UpdateScriptSystemEngine_ESC_Array ESARR_Get <%s> (%d) (%s)" },
        { 10018, L"Error! UpdateScriptSystemEngine_ESC_Array ESARR_IsInArray <%s> (%d) (%s)" },
        { 10005, L"Error! UpdateScriptSystemEngine_ESC_Array ESARR_Add: Array not exist (%s) (%d) (%s)" },
        { 10006, L"Error! UpdateScriptSystemEngine_ESC_Array ESARR_Insert: Array not exist (%s) (%d) (%s)" },
        { 10007, L"Error! UpdateScriptSystemEngine_ESC_Array ESARR_Remove: Array not exist (%s) (%d) (%s)" },
        { 10017, L"Error! UpdateScriptSystemEngine_ESC_Array ESARR_RemoveByVal: Array not exist (%s) (%d) (%s)" },
        { 10008, L"Error! UpdateScriptSystemEngine_ESC_Array ESARR_RemoveAll: Array not exist (%s) (%d) (%s)" },
        { 10009, L"Error! UpdateScriptSystemEngine_ESC_Array ESARR_RemoveLast: Array not exist (%s) (%d) (%s)" },
        { 10010, L"Error! UpdateScriptSystemEngine_ESC_Array ESARR_RemoveFirst: Array not exist (%s) (%d) (%s)" },
        { 10011, L"Error! UpdateScriptSystemEngine_ESC_Array ESARR_Exchange: Array not exist (%s) (%d) (%s)" },
    };
    // From here on the helpers rely on a real kind; several switches below treat their default
    // case as the string array. A GetElementNum on an unknown name leaves its destination
    // untouched.
    if (f.Kind == KIND_NONE) {
        for (const auto& m : Missing) {
            if (m.Id == id) {
                LogMessage(m.Missing, name, line, ScriptPath);
            }
        }
        return line;                           // GetElementNum and the rest: nothing, silently
    }
    ArrayValue v;
    int32_t index = 0, other = 0;
    switch (id) {
    case 10004: Get(this, c, line, f, name); return line;
    case 10005:                                // Add: the values in order
        // Stops at the operand count, at the first ESVT_NONE, or before the last operand slot,
        // whichever comes first.
        for (int k = 0; k < SCRIPT_OPERANDS - 1 && k < (int)c->OperandCount && c->OperandType[k] != ESVT_NONE; k++) {
            ArrayValue value;
            if (!ReadValue(this, c, k, f.Kind, false, &value)) {
                if (f.Kind == KIND_STRING) {
                    LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Array CArray_String ESARR_Add: wrong varX type (%d / %d) (%s) (%d) (%s)",
                               k, (int)c->OperandCount, name, line, ScriptPath);
                } else {
                    LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Array %s ESARR_Add: wrong varX type (%d) (%s) (%d) (%s)", ClassWord(f.Kind),
                               k, name, line, ScriptPath);
                }
                // A misfit operand still takes a place in the array: adding 1, a text and 3 to an
                // int array gives 1, 0, 3.
                value = ArrayValue();
            }
            Put(f, 0, value, true);
        }
        return line;
    case 10006:                                // Insert
        if (!ReadValue(this, c, 0, f.Kind, false, &v)) {
            LogOperand(f, L"ESARR_Insert", 0, line, this);
            v = ArrayValue();
        }
        // A refused index stays 0, so the value goes to the front of the array.
        if (!ReadIndex(this, c, 1, &index)) {
            LogOperand(f, L"ESARR_Insert", 1, line, this);
        }
        Put(f, index, v, false);
        return line;
    case 10007:                                // Remove
        if (!ReadIndex(this, c, 0, &index)) {
            LogOperand(f, L"ESARR_Remove", 0, line, this);
        }
        RemoveIndex(f, index);
        return line;
    case 10008:                                // RemoveAll
        // Taking elements from the back means that no tail has to be shifted. Each removal lowers
        // the count by one, which ends the loop.
        while (f.Count() > 0) {
            RemoveIndex(f, f.Count() - 1);
        }
        return line;
    case 10009: RemoveIndex(f, f.Count() - 1); return line;
    case 10010: RemoveIndex(f, 0); return line;
    case 10011:                                // Exchange
        if (!ReadIndex(this, c, 0, &index)) {
            LogOperand(f, L"ESARR_Exchange", 0, line, this);
        }
        if (!ReadIndex(this, c, 1, &other)) {
            LogOperand(f, L"ESARR_Exchange", 1, line, this);
        }
        switch (f.Kind) {
        case KIND_INT: Exchange(f.Ints->Elements, index, other); break;
        case KIND_FLOAT: Exchange(f.Floats->Elements, index, other); break;
        case KIND_FLOAT3: Exchange(f.Vectors->Elements, index, other); break;
        default: Exchange(f.Texts->Elements, index, other); break;
        }
        return line;
    case 10013:                                // GetElementNum
        if (c->OperandType[0] == ESVT_INT) {
            IntStack.Set_variable(c->OperandIndex[0], f.Count());
        } else {
            LogOperand(f, L"ESARR_GetElementNum", 0, line, this);
        }
        return line;
    case 10017:                                // RemoveVal
        // The strict read refuses a float operand for an int array, although Add would take it.
        // After the message the search goes on with the zero value.
        if (!ReadValue(this, c, 0, f.Kind, true, &v)) {
            LogOperand(f, L"ESARR_RemoveByVal", 0, line, this);
            v = ArrayValue();
        }
        switch (f.Kind) {
        case KIND_INT: RemoveEqual(f.Ints->Elements, v.Int, L"int"); break;
        case KIND_FLOAT: RemoveEqual(f.Floats->Elements, v.Float, L"float"); break;
        case KIND_FLOAT3: RemoveEqual(f.Vectors->Elements, v.Vector, L"qeFloat3"); break;
        default: RemoveEqual(f.Texts->Elements, v.Text, L"ScriptArrayString"); break;
        }
        return line;
    case 10018: {                              // IsInArray; a float3 array is not searched
        // Leaves before the result operand is touched, so the script's variable keeps its earlier
        // value.
        if (f.Kind == KIND_FLOAT3) {
            return line;
        }
        if (!ReadValue(this, c, 0, f.Kind, true, &v)) {
            LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Array %s %s: wrong var0 type (%d) (%s)",
                       f.Kind == KIND_INT ? L"ArrayInt" : (f.Kind == KIND_FLOAT ? L"ArrayFloat" : L"ArrayString"),
                       f.Kind == KIND_STRING ? L"ESARR_IsInArray" : L"ESARR_Get", line, ScriptPath);
            v = ArrayValue();
        }
        const bool found = f.Kind == KIND_INT ? Contains(f.Ints->Elements, v.Int)
                                              : (f.Kind == KIND_FLOAT ? Contains(f.Floats->Elements, v.Float) : Contains(f.Texts->Elements, v.Text));
        // The answer goes to an int or a bool variable as 1 or 0. With another destination type
        // the log line carries it instead, as A for found and B for not found.
        if (c->OperandType[1] == ESVT_INT) {
            IntStack.Set_variable(c->OperandIndex[1], found ? 1 : 0);
        } else if (c->OperandType[1] == ESVT_BOOL) {
            BoolStack.Set_variable(c->OperandIndex[1], found ? 1 : 0);
        } else {
            const wChar* word = f.Kind == KIND_INT ? L"ArrayInt" : (f.Kind == KIND_FLOAT ? L"ArrayFloat" : L"ArrayString");
            LogMessage(L"Error! UpdateScriptSystemEngine_ESC_Array %s ESARR_IsInArray %s: %d (%d) <%s> <%s>", word, found ? L"A" : L"B",
                       v.Int, f.Count(), name, ScriptPath);
        }
        return line;
    }
    default:                                   // Sort does nothing
        return line;
    }
}
