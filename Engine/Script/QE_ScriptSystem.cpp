/*
 * Keeps the variables, commands and lifetime of scripts, and starts or resumes their runs. While a
 * script is being prepared, each operand name is resolved to a value type and an index into one of
 * the script's typed stacks, and the read and write helpers later use that pair instead of the
 * name. Scripts live either in the registry's pool, where an id is a slot index and free slots are
 * reused, or on the heap under a CScriptPointer. A per-frame update counts down pauses and answers
 * resume requests for both kinds. Indexes must stay stable for as long as commands refer to them,
 * so the stacks grow but do not move entries to other indexes.
 */
#include "QE_ScriptSystem.h"
#include "QE_Actor.h"
#include "QE_FreeModels.h"
#include "QE_GUI_Controls.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_Mutex.h"

#include <cstring>
#include <cwchar>
#include <new>

const wChar* ScriptOwnerPath(const CScriptSystem* owner)
{
    // Log lines print the owner's path with %s, so a stack without an owner yields the text NULL
    // here instead of a null pointer. Cloned scripts have such stacks.
    return owner ? owner->ScriptPath : L"NULL";
}

// Exact name comparison: same length, same code units.
static bool SameName(const wChar* stored, const wChar* name)
{
    // A name with SCRIPT_VARIABLE_NAME_SIZE characters or more matches nothing, even if its first
    // characters agree with an entry, because StoreName keeps at most one character less than
    // that.
    return wcsncmp(stored, name, SCRIPT_VARIABLE_NAME_SIZE) == 0 && wcslen(name) < (size_t)SCRIPT_VARIABLE_NAME_SIZE;
}

static void StoreName(wChar* destination, const wChar* name)
{
    // wcsncpy writes no terminator when the source fills the whole count, so the last element is
    // set by hand. Shorter names are padded with zeros.
    wcsncpy(destination, name, SCRIPT_VARIABLE_NAME_SIZE - 1);
    destination[SCRIPT_VARIABLE_NAME_SIZE - 1] = 0;
}

// The entry arrays of the value stacks and the string stack are kept the same way; these
// serve both kinds of entry.

// Widens the array by step zeroed entries, keeping the ones it holds.
template <typename E>
static void GrowEntries(E*& entries, int32_t& capacity, int32_t step)
{
    // Entries are moved as raw bytes, so an entry type has to stay plain data: a member owning
    // memory would be freed by the delete[] below while the copied bytes still pointed to it.
    // Indexes keep their meaning after growing, but every pointer into the old array becomes
    // invalid.
    E* grown = new E[capacity + step];
    memset(static_cast<void*>(grown), 0, sizeof(E) * (size_t)(capacity + step));
    if (entries) {
        memcpy(static_cast<void*>(grown), entries, sizeof(E) * (size_t)capacity);
    }
    delete[] entries;
    entries = grown;
    capacity += step;
}

// The used entry of that name, else the first free one, else -1 (the stack must grow).
template <typename E>
static int32_t SlotForName(const E* entries, int32_t capacity, const wChar* name)
{
    // The whole array is searched for the name before a free entry is considered. With entry 0
    // free and the name used at entry 3, the result must be 3; taking the first free entry in a
    // single pass would store the same name twice.
    for (int32_t i = 0; i < capacity; i++) {
        if (entries[i].Used && SameName(entries[i].Name, name)) {
            return i;
        }
    }
    for (int32_t i = 0; i < capacity; i++) {
        if (!entries[i].Used) {
            return i;
        }
    }
    return -1;
}

// The used entry of that name below the high-water mark, or -1.
template <typename E>
static int32_t FindUsedEntry(const E* entries, int32_t highWater, int32_t capacity, const wChar* name)
{
    // Used entries lie below the high-water mark, so the search can stop there. The capacity test
    // keeps the loop inside the array even if the public mark was set higher.
    for (int32_t i = 0; i < highWater && i < capacity; i++) {
        if (entries[i].Used && SameName(entries[i].Name, name)) {
            return i;
        }
    }
    return -1;
}

// Any entry, used or not, whose name is that name, or -1.
template <typename E>
static int32_t FindNamedEntry(const E* entries, int32_t capacity, const wChar* name)
{
    for (int32_t i = 0; i < capacity; i++) {
        // The test for an empty first character skips zeroed entries, and also used ones that
        // Set_variable filled by index without giving them a name.
        if (entries[i].Name[0] && SameName(entries[i].Name, name)) {
            return i;
        }
    }
    return -1;
}

// Zeroes the entry; freeing the top one lowers the high-water mark by one.
template <typename E>
static void FreeEntry(E* entries, int32_t capacity, int32_t& highWater, int32_t index)
{
    if (index < 0 || index >= capacity) {
        return;
    }
    // Zeroing clears Used and the name together, so neither kind of search finds the entry again
    // and SlotForName can hand it out.
    memset(static_cast<void*>(&entries[index]), 0, sizeof(E));
    // The mark is an upper bound and not a count of used entries. With entries 0, 1 and 2 used the
    // mark is 3; freeing 1 leaves it at 3, and freeing 2 then lowers it to 2 although entry 1 is
    // free as well.
    if (index == highWater - 1) {
        highWater--;
    }
}

// There is no general definition, so a stack of a further value type needs its own specialization
// here besides an instantiation below. Booleans are stored as uint8_t, which is why that type is
// named bool.
template <typename T> static const wChar* StackTypeName();
template <> const wChar* StackTypeName<uint8_t>() { return L"bool"; }
template <> const wChar* StackTypeName<int32_t>() { return L"int"; }
template <> const wChar* StackTypeName<float>() { return L"float"; }
template <> const wChar* StackTypeName<qeFloat3>() { return L"qeFloat3"; }

/*
================
CScriptVariableStack

A new stack has room for two entries and grows by four.
================
*/
template <typename T>
CScriptVariableStack<T>::CScriptVariableStack() : TypeName(StackTypeName<T>())
{
    Init(0);
    HighWater = 0;
}

// Throws away the old entries and returns a zeroed array. A count of zero or less gives two
// entries with the mark at 0; a positive n gives exactly n entries with the mark at n, so that all
// of them fall within a search. Entries has to be null or an array made with new[] when this is
// called, since it is deleted first.
template <typename T>
CScriptVariable<T>* CScriptVariableStack<T>::Init(int32_t n)
{
    delete[] Entries;
    if (n <= 0) {
        Capacity = 2;
        HighWater = 0;
    } else {
        Capacity = n;
        HighWater = n;
    }
    GrowStep = 4;
    Entries = new CScriptVariable<T>[Capacity];
    memset(static_cast<void*>(Entries), 0, sizeof(CScriptVariable<T>) * (size_t)Capacity);
    return Entries;
}

template <typename T>
T CScriptVariableStack<T>::Get_variable(int32_t index) const
{
    // An index outside the array gives a default value after logging. An unused entry inside it is
    // logged too, but its stored value is still returned, so the caller cannot tell either case
    // from a normal read.
    if (index < 0 || index >= Capacity) {
        LogMessage(L"Error! Variable index outside stack range (Get_variable)(%s)!", TypeName);
        return T();
    }
    if (!Entries[index].Used) {
        LogMessage(L"Error! Accessing free variable B! %d (%s) <%s>", index, TypeName, ScriptOwnerPath(Owner));
    }
    return Entries[index].Value;
}

template <typename T>
int32_t CScriptVariableStack<T>::Set_variable(int32_t index, T value)
{
    if (index < 0 || index >= Capacity) {
        LogMessage(L"Error! Variable index outside stack range (Set_variable) (%s)!", TypeName);
        return -1;
    }
    // Writing by index to an unused entry is reported but still takes effect: the entry becomes
    // used, without a name, and the mark rises to cover it. Only an index outside the array is
    // refused, with -1.
    if (!Entries[index].Used) {
        LogMessage(L"Error! Accessing free variable A! %d <%s>", index, ScriptOwnerPath(Owner));
        Entries[index].Used = 1;
    }
    Entries[index].Value = value;
    if (HighWater < index + 1) {
        HighWater = index + 1;
    }
    return index;
}

template <typename T>
CScriptVariable<T>* CScriptVariableStack<T>::Get_variable_name(int32_t index) const
{
    if (index < 0 || index >= Capacity) {
        LogMessage(L"Error! Variable index outside stack range (Get_variable_name wChar) !");
        return nullptr;
    }
    if (!Entries[index].Used) {
        LogMessage(L"Error! Accessing free variable D! %d <%s>", index, ScriptOwnerPath(Owner));
    }
    // The pointer leads into the array itself and is good only until the next Grow, Init or
    // CopyFrom. Keep the index if the variable is needed for longer.
    return &Entries[index];
}

template <typename T>
void CScriptVariableStack<T>::Grow()
{
    // With the start capacity of 2 and a step of 4, the capacities run 2, 6, 10 and so on.
    GrowEntries(Entries, Capacity, GrowStep);
}

template <typename T>
int32_t CScriptVariableStack<T>::Set_variable_name(const wChar* name, T value)
{
    // The name is copied before anything else because it may point into this stack's own entries,
    // which Grow deletes.
    wChar copied[256];
    copywchar(name, copied);
    int32_t index = SlotForName(Entries, Capacity, copied);
    if (index < 0) {
        // The old capacity is the index of the first entry that Grow adds. With both of two
        // entries used, the new variable gets index 2 and the capacity becomes 6.
        index = Capacity;
        Grow();
    }
    StoreName(Entries[index].Name, copied);
    Entries[index].Value = value;
    Entries[index].Used = 1;
    if (HighWater < index + 1) {
        HighWater = index + 1;
    }
    return index;
}

// Every entry is looked at, used or not; a name must match in length and characters.
template <typename T>
int32_t CScriptVariableStack<T>::SetVariableByName(const wChar* name, T value)
{
    const int32_t i = FindNamedEntry(Entries, Capacity, name);
    if (i >= 0) {
        Entries[i].Value = value;
        return i;
    }
    return Set_variable_name(name, value);
}

template <typename T>
int32_t CScriptVariableStack<T>::FindUsed(const wChar* name) const
{
    return FindUsedEntry(Entries, HighWater, Capacity, name);
}

template <typename T>
void CScriptVariableStack<T>::FreeVariable(int32_t index)
{
    FreeEntry(Entries, Capacity, HighWater, index);
}

template <typename T>
void CScriptVariableStack<T>::CopyFrom(const CScriptVariableStack& other)
{
    // Init deletes this stack's entries first, so the other stack must be a different object. It
    // also sets the mark to the full capacity, which is why the mark is copied afterwards. Entries
    // keep their indexes, so commands resolved against the other stack work with this one. Owner
    // is not copied.
    Init(other.Capacity);
    memcpy(static_cast<void*>(Entries), other.Entries, sizeof(CScriptVariable<T>) * (size_t)other.Capacity);
    HighWater = other.HighWater;
}

template <typename T>
void CScriptVariableStack<T>::Clear()
{
    // The capacity is kept, so a cleared stack can be filled again without a new allocation until
    // it outgrows its former size.
    memset(static_cast<void*>(Entries), 0, sizeof(CScriptVariable<T>) * (size_t)Capacity);
    HighWater = 0;
}

// The member definitions are in this source file, so other files can link only against the stacks
// instantiated here.
template class CScriptVariableStack<uint8_t>;
template class CScriptVariableStack<int32_t>;
template class CScriptVariableStack<float>;
template class CScriptVariableStack<qeFloat3>;

/*
================
CScriptStringStack
================
*/
CScriptStringVariable* CScriptStringStack::Init(int32_t n)
{
    // Unlike the value stacks, a string stack of size 0 has no array at all, so Entries may be
    // null and code that touches it directly must check for that. It grows by one entry at a time.
    delete[] Entries;
    Capacity = n > 0 ? n : 0;
    HighWater = Capacity;
    GrowStep = 1;
    Entries = Capacity > 0 ? new CScriptStringVariable[Capacity] : nullptr;
    if (Entries) {
        memset(static_cast<void*>(Entries), 0, sizeof(CScriptStringVariable) * (size_t)Capacity);
    }
    return Entries;
}

const wChar* CScriptStringStack::Get_variable_wChar(int32_t index) const
{
    if (index < 0 || index >= Capacity) {
        LogMessage(L"Error! Variable index outside stack range (Get_variable - stack_index)!");
        return nullptr;
    }
    if (!Entries[index].Used) {
        LogMessage(L"Error! Accessing free variable string! %d <%s>", index, ScriptOwnerPath(Owner));
    }
    // The text belongs to the stack. Adding a string variable can reallocate the entries and leave
    // this pointer dangling, so copy the text if it must outlast such a call.
    return Entries[index].Value;
}

int32_t CScriptStringStack::Set_variable(int32_t index, const wChar* value)
{
    if (index < 0 || index >= Capacity) {
        LogMessage(L"Error! Variable index outside stack range (Set_variable wChar)!");
        return -1;
    }
    if (!Entries[index].Used) {
        LogMessage(L"Error! Accessing free variable E! %d <%s>", index, ScriptOwnerPath(Owner));
        Entries[index].Used = 1;
    }
    // A null value is stored as empty text, and longer text is cut to SCRIPT_STRING_SIZE - 1
    // characters, with the terminator set explicitly because wcsncpy leaves it out when it cuts.
    wcsncpy(Entries[index].Value, value ? value : L"", SCRIPT_STRING_SIZE - 1);
    Entries[index].Value[SCRIPT_STRING_SIZE - 1] = 0;
    if (HighWater < index + 1) {
        HighWater = index + 1;
    }
    return index;
}

CScriptStringVariable* CScriptStringStack::Get_variable_name(int32_t index) const
{
    if (index < 0 || index >= Capacity) {
        LogMessage(L"Error! Variable index outside stack range (Get_variable_name - stack_index)!");
        return nullptr;
    }
    if (!Entries[index].Used) {
        LogMessage(L"Error! Accessing free variable G! %d <%s>", index, ScriptOwnerPath(Owner));
    }
    return &Entries[index];
}

void CScriptStringStack::Grow()
{
    GrowEntries(Entries, Capacity, GrowStep > 0 ? GrowStep : 1);
}

int32_t CScriptStringStack::Set_variable_name(const wChar* name, const wChar* value)
{
    // Both name and value are copied before the stack can grow, since either may point into an
    // entry of this same stack. Get_variable_index, for one, passes a single pointer as both.
    wChar copied[256];
    copywchar(name, copied);
    wChar copiedValue[256];
    copywchar(value ? value : L"", copiedValue);
    int32_t index = SlotForName(Entries, Capacity, copied);
    if (index < 0) {
        index = Capacity;
        Grow();
    }
    StoreName(Entries[index].Name, copied);
    wcsncpy(Entries[index].Value, copiedValue, SCRIPT_STRING_SIZE - 1);
    Entries[index].Value[SCRIPT_STRING_SIZE - 1] = 0;
    Entries[index].Used = 1;
    if (HighWater < index + 1) {
        HighWater = index + 1;
    }
    return index;
}

int32_t CScriptStringStack::FindUsed(const wChar* name) const
{
    return FindUsedEntry(Entries, HighWater, Capacity, name);
}

// Does not fail for an unknown name: it creates a string variable whose value is its own name.
// Looking up hello in an empty stack creates entry 0 with name and value hello and returns 0. The
// log flag decides only whether this is reported.
int32_t CScriptStringStack::Get_variable_index(const wChar* name, bool log)
{
    const int32_t found = FindUsed(name);
    if (found >= 0) {
        return found;
    }
    if (log) {
        LogMessage(L"Error! ScriptError: Get_variable_index (%s) <%s>", name, ScriptOwnerPath(Owner));
    }
    return Set_variable_name(name, name);
}

const wChar* CScriptStringStack::FindStringValue(const wChar* name) const
{
    const int32_t i = FindNamedEntry(Entries, Capacity, name);
    return i >= 0 ? Entries[i].Value : nullptr;
}

int32_t CScriptStringStack::SetStringByName(const wChar* name, const wChar* value)
{
    const int32_t i = FindNamedEntry(Entries, Capacity, name);
    if (i >= 0) {
        wcsncpy(Entries[i].Value, value ? value : L"", SCRIPT_STRING_SIZE - 1);
        Entries[i].Value[SCRIPT_STRING_SIZE - 1] = 0;
        return i;
    }
    return Set_variable_name(name, value);
}

// Finds or makes room for an entry but does not mark it used. Two calls with nothing stored in
// between therefore return the same index, so the caller has to fill the entry before asking for
// the next.
int32_t CScriptStringStack::GetFreeIndex()
{
    for (int32_t i = 0; i < Capacity; i++) {
        if (!Entries[i].Used) {
            return i;
        }
    }
    const int32_t index = Capacity;
    Grow();
    return index;
}

void CScriptStringStack::FreeVariable(int32_t index)
{
    FreeEntry(Entries, Capacity, HighWater, index);
}

void CScriptStringStack::CopyFrom(const CScriptStringStack& other)
{
    Init(other.Capacity);
    // A source of capacity 0 has no array, and Init has then left this stack without one too, so
    // there is nothing to copy.
    if (other.Capacity > 0) {
        memcpy(static_cast<void*>(Entries), other.Entries, sizeof(CScriptStringVariable) * (size_t)other.Capacity);
    }
    HighWater = other.HighWater;
}

void CScriptStringStack::Clear()
{
    if (Entries) {
        memset(static_cast<void*>(Entries), 0, sizeof(CScriptStringVariable) * (size_t)Capacity);
    }
    HighWater = 0;
}

/*
================
ScriptCommand
================
*/
ScriptCommand::ScriptCommand()
{
    // Clears the command as raw bytes, then gives the operand fields their unset values. An index
    // of -1 lies outside every stack, so an operand used before it is resolved is caught by the
    // stacks' range checks instead of reading entry 0.
    memset(static_cast<void*>(this), 0, sizeof(*this));
    memset(OperandType, ESVT_NONE, sizeof(OperandType));
    for (int32_t& index : OperandIndex) {
        index = -1;
    }
    OperandCount = SCRIPT_OPERANDS;
}

bool ScriptCommand::ReadScriptCommand(QE_FileIO* file)
{
    if (!file || !file->IsOpen()) {
        return false;
    }
    // Read into a block of its own first, so that a file ending inside the block leaves
    // the command as it was.
    uint8_t block[SCRIPT_COMMAND_FILE_BYTES];
    if (!file->ReadBytes(block, SCRIPT_COMMAND_FILE_BYTES)) {
        LogMessage(L"Error! ReadScriptCommand <%s>: the file ends inside a command", file->GetPath());
        return false;
    }
    // The file block is laid over the start of the object, so the order, size and packing of the
    // members within the first SCRIPT_COMMAND_FILE_BYTES bytes are part of the file format.
    // Members placed after that range keep the values they had.
    memcpy(static_cast<void*>(this), block, SCRIPT_COMMAND_FILE_BYTES);
    return true;
}

/*
================
CScriptSystem
================
*/
CScriptSystem::CScriptSystem()
{
    StringStack.Init(0);
    StringStack.HighWater = 0;
}

CScriptSystem::~CScriptSystem()
{
    Commands.DeleteAllPointers();
    DeleteArrays();
}

void CScriptSystem::DeleteArrays()
{
    IntArrays.DeleteAllPointers();
    FloatArrays.DeleteAllPointers();
    Float3Arrays.DeleteAllPointers();
    StringArrays.DeleteAllPointers();
}

// Frees commands and arrays and empties the variables, but leaves Created, ScriptStatus, RunState
// and CreatedFreeModel alone. Callers that give up a pool slot must clear Created themselves, as
// FreePoolSlot does.
void CScriptSystem::ClearScriptSystem()
{
    Commands.DeleteAllPointers();
    BoolStack.Clear();
    IntStack.Clear();
    FloatStack.Clear();
    Float3Stack.Clear();
    StringStack.Clear();
    DeleteArrays();
}

// Brings the run state, the conditional and loop bookkeeping and the variables back to their start
// values. Created is not touched: the functions that load a script set it before the load and take
// it back if the load fails.
void CScriptSystem::ResetForLoad()
{
    Commands.DeleteAllPointers();
    BoolStack.Clear();
    IntStack.Clear();
    FloatStack.Clear();
    Float3Stack.Clear();
    StringStack.Clear();
    FreeModelNo = 0;
    memset(CreatedFreeModel, 0, sizeof(CreatedFreeModel));
    ScriptStatus = 0;
    memset(IfCounter, 0, sizeof(IfCounter));
    memset(IfSkip, 0, sizeof(IfSkip));
    IfDepth = 0;
    memset(ForActive, 0, sizeof(ForActive));
    memset(ForSkip, 0, sizeof(ForSkip));
    memset(ScriptVarInt, 0, sizeof(ScriptVarInt));
    memset(ScriptVarFloat, 0, sizeof(ScriptVarFloat));
    ScriptVarStr[0][0] = 0;
    ScriptVarStr[1][0] = 0;
    ReleaseAfterRun = false;
    StopRun = false;
    Persistent = false;
    ScriptParent = nullptr;
    RunState = 0;
    ForDepth = -1;
}

// Copies commands and variables so that the clone can run without reading the file again. Commands
// are appended, so this script should have none yet. Operand indexes are copied unchanged and stay
// correct because every stack is copied entry for entry. The int, float, float3 and string arrays
// are not taken over.
int32_t CScriptSystem::CloneScriptFromScript(const CScriptSystem* source)
{
    Created = true;
    if (!source->Created) {
        LogMessage(L"Error! CloneScriptFromScript Created = false <%s>", source->ScriptPath);
    }
    for (uint32_t i = 0; i < source->Commands.ElementNum(); i++) {
        ScriptCommand* copy = new ScriptCommand(*source->Commands[i]);
        copywchar(source->Commands[i]->Text, copy->Text);
        Commands.Add(copy);
    }
    BoolStack.CopyFrom(source->BoolStack);
    IntStack.CopyFrom(source->IntStack);
    FloatStack.CopyFrom(source->FloatStack);
    Float3Stack.CopyFrom(source->Float3Stack);
    StringStack.CopyFrom(source->StringStack);
    // The copied stacks get no owner, so their log lines show NULL in place of a script path.
    BoolStack.Owner = IntStack.Owner = FloatStack.Owner = Float3Stack.Owner = nullptr;
    StringStack.Owner = nullptr;
    memcpy(IfCounter, source->IfCounter, sizeof(IfCounter));
    memcpy(IfSkip, source->IfSkip, sizeof(IfSkip));
    IfDepth = source->IfDepth;
    memcpy(ForActive, source->ForActive, sizeof(ForActive));
    memcpy(ForSkip, source->ForSkip, sizeof(ForSkip));
    memcpy(Carried, source->Carried, sizeof(Carried));
    memcpy(ForStartLine, source->ForStartLine, sizeof(ForStartLine));
    ForDepth = source->ForDepth;
    copywchar(source->ScriptPath, ScriptPath);
    // The clone starts without the source's place in the world, parent, pause or resume line. A
    // caller that wants a parent has to set it after this call.
    Position = qeFloat3(0.0f, 0.0f, 0.0f);
    ScriptParent = nullptr;
    ScriptStatus = SCRIPT_STATUS_CLONED;
    PauseTime = 0.0f;
    ResumeLine = 0;
    return 0;
}

int32_t CScriptSystem::ClearScriptParent()
{
    ScriptParent = nullptr;
    return 0;
}

// Returns 1 when given null, which clears the parent, and 0 when a parent was set.
int32_t CScriptSystem::SetScriptParent(void* object)
{
    if (!object) {
        ScriptParent = nullptr;
        return 1;
    }
    ScriptParent = object;
    return 0;
}

// A path that starts with a space counts as empty too. The result only picks an additional log
// line; it does not stop a load from being tried.
static bool IsNullScriptPath(const wChar* path)
{
    return !path || !path[0] || path[0] == L' ';
}

int32_t CScriptSystem::LoadScriptSystem(const wChar* path)
{
    Created = true;
    if (LoadScriptFromFile(path) != 0) {
        if (IsNullScriptPath(path)) {
            LogMessage(L"Error! LoadScriptSystemFromFile NULL");
        }
        Created = false;
        LogMessage(L"Error!!! LoadScriptSystemFromFile NNN <%s>", path ? path : L"");
        return 1;
    }
    Persistent = true;
    return 0;
}

// Literal tests: an empty text is no literal.
static bool IsIntLiteral(const wChar* text)
{
    if (!text[0]) {
        return false;
    }
    for (const wChar* c = text; *c; c++) {
        if (!((*c >= L'0' && *c <= L'9') || *c == L'-')) {
            return false;
        }
    }
    return true;
}

static bool IsFloatLiteral(const wChar* text)
{
    if (!text[0]) {
        return false;
    }
    for (const wChar* c = text; *c; c++) {
        if (!((*c >= L'0' && *c <= L'9') || *c == L'-' || *c == L'.')) {
            return false;
        }
    }
    return true;
}

// Binds an operand by trying the stacks in a fixed order: int, float, bool, float3, string. An
// existing variable wins over reading the name as a literal of that type. So 12 becomes an int
// entry named 12 with value 12, 1.5 fails the int test on its point and becomes a float, and true
// becomes a bool. The same literal used again shares its entry. Changing the order changes which
// type a name resolves to.
int32_t CScriptSystem::GetScriptVariable(ScriptCommand* command, int32_t line, const wChar* name, int32_t slot, bool log)
{
    if (slot < 0 || slot >= SCRIPT_OPERANDS) {
        LogMessage(L"Error!!! GetScriptVariable Id:%d Command:%d, Script<%s>", slot, command->Code, ScriptPath);
        return 0;
    }
    int32_t index = IntStack.FindUsed(name);
    if (index < 0 && IsIntLiteral(name)) {
        index = IntStack.Set_variable_name(name, (int32_t)wcstol(name, nullptr, 10));
    }
    if (index >= 0) {
        command->OperandType[slot] = ESVT_INT;
        command->OperandIndex[slot] = index;
        return 0;
    }
    // A text made up of digits and minus signs has been taken as an int above, so a literal that
    // gets this far contains a point.
    index = FloatStack.FindUsed(name);
    if (index < 0 && IsFloatLiteral(name)) {
        index = FloatStack.Set_variable_name(name, wcstof(name, nullptr));
    }
    if (index >= 0) {
        command->OperandType[slot] = ESVT_FLOAT;
        command->OperandIndex[slot] = index;
        return 0;
    }
    index = BoolStack.FindUsed(name);
    if (index < 0 && wcscmp(name, L"true") == 0) {
        index = BoolStack.Set_variable_name(name, 1);
    } else if (index < 0 && wcscmp(name, L"false") == 0) {
        index = BoolStack.Set_variable_name(name, 0);
    }
    if (index >= 0) {
        command->OperandType[slot] = ESVT_BOOL;
        command->OperandIndex[slot] = index;
        return 0;
    }
    index = Float3Stack.FindUsed(name);
    if (index >= 0) {
        command->OperandType[slot] = ESVT_FLOAT3;
        command->OperandIndex[slot] = index;
        return 0;
    }
    // A name no other stack knows ends as a string variable holding its own name, which is how
    // bare text in a script becomes a string operand.
    index = StringStack.Get_variable_index(name, log);
    command->OperandType[slot] = ESVT_STR;
    command->OperandIndex[slot] = index;
    if (index < 0) {
        LogMessage(L"Error! ScriptError: Variable (%s) not initialized in line %d! <%s>", name, line, ScriptPath);
    }
    return 0;
}

// Binds the name as a string without trying the other types, so a text such as 12 stays text here,
// whereas GetScriptVariable would make it an int.
int32_t CScriptSystem::GetScriptStringVariable(ScriptCommand* command, int32_t line, const wChar* name, int32_t slot)
{
    if (slot < 0 || slot >= SCRIPT_OPERANDS) {
        LogMessage(L"GetScriptStringVariable Id:%d Command:%d, Script<%s>", slot, command->Code, ScriptPath);
        LogMessage(L"Error! ScriptError: GetScriptStringVariable B %d (%s) not initialized in line %d! <%s>", slot, name,
                   line, ScriptPath);
        return 0;
    }
    int32_t index = StringStack.FindUsed(name);
    if (index < 0) {
        index = StringStack.Set_variable_name(name, name);
    }
    command->OperandType[slot] = ESVT_STR;
    command->OperandIndex[slot] = index;
    return 0;
}

// Operand reading ------------------------------------------------------------------------------

bool CScriptSystem::ReadInt(const ScriptCommand* command, int slot, int32_t* value) const
{
    switch (command->OperandType[slot]) {
    case ESVT_INT:
        *value = IntStack.Get_variable(command->OperandIndex[slot]);
        return true;
    // The cast drops the fraction toward zero: 2.9 reads as 2 and -2.9 as -2.
    case ESVT_FLOAT:
        *value = (int32_t)FloatStack.Get_variable(command->OperandIndex[slot]);
        return true;
    default:
        return false;
    }
}

bool CScriptSystem::ReadFloat(const ScriptCommand* command, int slot, float* value) const
{
    switch (command->OperandType[slot]) {
    case ESVT_INT:
        *value = (float)IntStack.Get_variable(command->OperandIndex[slot]);
        return true;
    case ESVT_FLOAT:
        *value = FloatStack.Get_variable(command->OperandIndex[slot]);
        return true;
    // For any other operand type the caller's value is left as it was, so the return value must be
    // checked, or the variable set beforehand. The sibling readers do the same.
    default:
        return false;
    }
}

bool CScriptSystem::ReadFloat3(const ScriptCommand* command, int slot, qeFloat3* value) const
{
    if (command->OperandType[slot] != ESVT_FLOAT3) {
        return false;
    }
    *value = Float3Stack.Get_variable(command->OperandIndex[slot]);
    return true;
}

bool CScriptSystem::ReadBool(const ScriptCommand* command, int slot, uint8_t* value) const
{
    // The result is normalized to 0 or 1, so an int of 5 reads as 1. Float operands are not
    // converted and make the call return false.
    switch (command->OperandType[slot]) {
    case ESVT_BOOL:
        *value = BoolStack.Get_variable(command->OperandIndex[slot]) ? 1 : 0;
        return true;
    case ESVT_INT:
        *value = IntStack.Get_variable(command->OperandIndex[slot]) != 0 ? 1 : 0;
        return true;
    default:
        return false;
    }
}

const wChar* CScriptSystem::ReadString(const ScriptCommand* command, int slot) const
{
    if (command->OperandType[slot] != ESVT_STR) {
        return nullptr;
    }
    // A string operand whose entry is missing (logged by the stack) reads as empty text,
    // so that a statement reading a string operand's text never meets a null.
    const wChar* text = StringStack.Get_variable_wChar(command->OperandIndex[slot]);
    return text ? text : L"";
}

// Converts to the type of the target variable, which keeps its type. Targets that are not numbers
// are skipped silently. WriteFloat mirrors this and cuts the fraction when the target is an int:
// 3.7 is stored as 3.
void CScriptSystem::WriteInt(const ScriptCommand* command, int slot, int32_t value)
{
    if (command->OperandType[slot] == ESVT_INT) {
        IntStack.Set_variable(command->OperandIndex[slot], value);
    } else if (command->OperandType[slot] == ESVT_FLOAT) {
        FloatStack.Set_variable(command->OperandIndex[slot], (float)value);
    }
}

void CScriptSystem::WriteFloat(const ScriptCommand* command, int slot, float value)
{
    if (command->OperandType[slot] == ESVT_FLOAT) {
        FloatStack.Set_variable(command->OperandIndex[slot], value);
    } else if (command->OperandType[slot] == ESVT_INT) {
        IntStack.Set_variable(command->OperandIndex[slot], (int32_t)value);
    }
}

void CScriptSystem::WriteString(const ScriptCommand* command, int slot, const wChar* value)
{
    if (command->OperandType[slot] == ESVT_STR) {
        StringStack.Set_variable(command->OperandIndex[slot], value);
    }
}

/*
================
The script registry
================
*/
void ScriptGlobalVars::Clear()
{
    Bool.Clear();
    Int.Clear();
    Float.Clear();
    Float3.Clear();
    String.Clear();
}

ScriptRegistry::ScriptRegistry()
{
    GlobalVars.String.Init(0);
    GlobalVars.String.HighWater = 0;
}

ScriptRegistry::~ScriptRegistry()
{
    // Scripts in this list belong to their CScriptPointer holders, which delete them, so the list
    // drops its pointers without deleting the objects.
    ScriptSystemsList.ClearPointers();
}

ScriptRegistry& GetScriptRegistry()
{
    // Built on the first call, so code that runs during static initialization of other files can
    // already use the registry.
    static ScriptRegistry registry;
    return registry;
}

CContainer<CScriptSystem>& GetScriptPool()
{
    return GetScriptRegistry().ScriptPool;
}

EngineMutex& GetScriptPoolLock()
{
    return GetScriptRegistry().PoolMutex;
}

ScriptGameHooks& GetScriptGameHooks()
{
    static ScriptGameHooks hooks;
    return hooks;
}

// Returns the lowest slot not in use, or -1. It takes no lock itself; LoadScriptSystemFromFile
// holds the pool lock across the search and the claim.
int32_t FindFreeScriptSlot()
{
    CContainer<CScriptSystem>& pool = GetScriptPool();
    for (uint32_t i = 0; i < pool.ElementNum(); i++) {
        if (pool[i] && !pool[i]->Created) {
            return (int32_t)i;
        }
    }
    return -1;
}

int32_t LoadScriptSystemFromFile(const wChar* path)
{
    int32_t slot = -1;
    CScriptSystem* script = nullptr;
    {
        // The lock covers finding the slot and marking it Created, so two threads loading at once
        // cannot pick the same one. The load itself runs outside the lock, so a slow file does not
        // hold up other loaders.
        EngineMutexGuard guard(GetScriptPoolLock());
        CContainer<CScriptSystem>& pool = GetScriptPool();
        slot = FindFreeScriptSlot();
        if (slot < 0) {
            pool.Add(new CScriptSystem);
            slot = (int32_t)pool.ElementNum() - 1;
        }
        script = pool[(uint32_t)slot];
        script->Created = true;
    }
    if (IsNullScriptPath(path)) {
        LogMessage(L"Error! LoadScriptSystemFromFile NULL");
    }
    if (script->LoadScriptFromFile(path) != 0) {
        // Clearing Created gives the slot back for the next load. The object stays in the pool, so
        // the ids of other scripts do not shift.
        script->Created = false;
        LogMessage(L"Error!!! LoadScriptSystemFromFile AAB <%s>", path ? path : L"");
        return -1;
    }
    script->Persistent = true;
    return slot;
}

static void FreePoolSlot(CScriptSystem* script)
{
    script->ClearScriptSystem();
    script->Created = false;
    script->RunState = 0;
}

// Empties the slot and makes its id available again; the object stays in the pool. An old id kept
// after this may later refer to a different script. A paused script is released all the same, with
// a warning. Returns 1 for a bad or unused id.
int32_t ReleaseScriptSystem(int32_t id)
{
    CContainer<CScriptSystem>& pool = GetScriptPool();
    if (id < 0 || id >= (int32_t)pool.ElementNum()) {
        LogMessage(L"Error! ReleaseScriptSystem ScriptId %d (%d)", id, (int32_t)pool.ElementNum());
        return 1;
    }
    CScriptSystem* script = pool[(uint32_t)id];
    if (!script->Created) {
        LogMessage(L"Error!! ReleaseScriptSystem, Script: %d <%s> not created", id, script->ScriptPath);
        return 1;
    }
    if (script->ScriptStatus == SCRIPT_STATUS_PAUSED) {
        LogMessage(L"Warning! ReleaseScriptSystem Script not finished ScriptId %d <%s>", id, script->ScriptPath);
    }
    FreePoolSlot(script);
    return 0;
}

// Checks only that the id lies within the pool. A released slot is returned as well, so a caller
// that needs a loaded script has to look at Created.
CScriptSystem* GetScriptSystem(int32_t id)
{
    CContainer<CScriptSystem>& pool = GetScriptPool();
    if (id < 0 || id >= (int32_t)pool.ElementNum()) {
        LogMessage(L"Error! GetScriptSystem ScriptId %d", id);
        return nullptr;
    }
    return pool[(uint32_t)id];
}

// Slow runs are those above ten seconds: the measure is kept for every run, the line only
// for those.
static const double SLOW_SCRIPT_RUN_SECONDS = 10.003299713134766;

void RunScriptTimed(CScriptSystem* script, int32_t startLine)
{
    // The path is kept aside: a held script released during its run is gone afterwards.
    wChar path[SCRIPT_PATH_SIZE];
    copywchar(script->ScriptPath, SCRIPT_PATH_SIZE, path);
    StartProfileTimer(81);
    RunScriptSystem(script, startLine, false);
    StopProfileTimer(81);
    const double time = GetProfileTime(81);
    if (time > SLOW_SCRIPT_RUN_SECONDS) {
        LogMessage(L"RunScript<%s> t:%0.5f", path, time);
    }
}

static void Resume(CScriptSystem* script)
{
    // The status is set before the run because the run may change it again, for instance to pause
    // once more; setting it afterwards would wipe that out.
    script->ScriptStatus = SCRIPT_STATUS_RUNNING;
    RunScriptTimed(script, script->ResumeLine);
}

// With a pause of 0.5 seconds and steps of 0.2, the time left goes 0.3, 0.1, -0.1, and the script
// continues on the third update.
void UpdateWaitingScripts()
{
    float dt = QEngine ? QEngine->GameDelta : 0.0f;
    // When game time stands still the real frame time is used, so pauses still run out. Without an
    // engine object the step is 0.
    if (dt == 0.0f && QEngine) {
        dt = QEngine->RealFrameDelta;
    }
    ScriptRegistry& registry = GetScriptRegistry();
    // The element count is read again on each pass because a resumed script can load others and so
    // enlarge the pool.
    for (uint32_t i = 0; i < registry.ScriptPool.ElementNum(); i++) {
        CScriptSystem* script = registry.ScriptPool[i];
        if (!script->Created) {
            continue;
        }
        if (script->ScriptStatus == SCRIPT_STATUS_RUNNING || script->ScriptStatus == SCRIPT_STATUS_PAUSED) {
            // A slot left marked running counts down like a paused one: it goes on from its
            // resume line once its pause time is used up.
            script->PauseTime -= dt;
            if (script->PauseTime <= 0.0f) {
                Resume(script);
            }
        } else if (script->ScriptStatus == SCRIPT_STATUS_WAITING && script->ResumeRequest) {
            // Cleared before the run, so that a request made while the script runs is kept for the
            // next update.
            script->ResumeRequest = false;
            Resume(script);
        }
    }
    CContainer<CScriptSystem>& list = registry.ScriptSystemsList;
    for (int32_t i = (int32_t)list.ElementNum() - 1; i >= 0; i--) {
        if (i >= (int32_t)list.ElementNum()) {
            continue;                          // a resumed script released others
        }
        CScriptSystem* script = list[(uint32_t)i];
        if (script->ScriptStatus == SCRIPT_STATUS_PAUSED) {
            script->PauseTime -= dt;
            if (script->PauseTime <= 0.0f) {
                // The script leaves the list before it runs. The run may delete the script or
                // change the list, and index i could then stand for another script.
                list.DeleteElement(i);
                Resume(script);
            }
        } else if (script->ScriptStatus == SCRIPT_STATUS_WAITING && script->ResumeRequest) {
            list.DeleteElement(i);
            script->ResumeRequest = false;
            Resume(script);
        }
    }
}

// Resets the state of every script in use but releases none: commands and variables stay loaded,
// and pool ids remain valid.
int32_t StopAllScripts()
{
    ScriptRegistry& registry = GetScriptRegistry();
    for (int32_t i = (int32_t)registry.ScriptPool.ElementNum() - 1; i >= 0; i--) {
        CScriptSystem* script = registry.ScriptPool[(uint32_t)i];
        if (!script->Created) {
            continue;
        }
        if (script->ScriptStatus == SCRIPT_STATUS_PAUSED) {
            LogMessage(L"Warning! StopAllScripts Script not finished ScriptId %d <%s>", i, script->ScriptPath);
        }
        script->RunState = 0;
        script->ScriptStatus = 0;
    }
    for (uint32_t i = 0; i < registry.ScriptSystemsList.ElementNum(); i++) {
        registry.ScriptSystemsList[i]->RunState = 0;
        registry.ScriptSystemsList[i]->ScriptStatus = 0;
    }
    return 0;
}

int32_t ReleaseAllScripts()
{
    LogMessage(L"ReleaseAllScripts");
    CContainer<CScriptSystem>& pool = GetScriptPool();
    for (int32_t i = (int32_t)pool.ElementNum() - 1; i >= 0; i--) {
        CScriptSystem* script = pool[(uint32_t)i];
        // Scripts marked Persistent stay. LoadScriptSystemFromFile sets that mark after each
        // successful load, so such a script is spared here for as long as the mark stands.
        if (script->Created && !script->Persistent) {
            ReleaseScriptSystem(i);
        }
    }
    return 0;
}

// Empties the registry completely, persistent scripts included. Every pool id handed out before
// becomes invalid, because the slot objects themselves are deleted.
int32_t StopAndReleaseAllScript()
{
    ScriptRegistry& registry = GetScriptRegistry();
    LogMessage(L"ScriptSystem: ScriptMax: %d", (int32_t)registry.ScriptPool.ElementNum());
    registry.GlobalVars.Clear();
    for (int32_t i = (int32_t)registry.ScriptPool.ElementNum() - 1; i >= 0; i--) {
        if (registry.ScriptPool[(uint32_t)i]->Created && ReleaseScriptSystem(i) == 1) {
            LogMessage(L"Error! StopAndReleaseAllScript ReleaseScriptSystem(i)");
        }
    }
    registry.ScriptPool.DeleteAllPointers();
    LogMessage(L"ScriptSystem: ScriptSystemsListMax: %d", (int32_t)registry.ScriptSystemsList.ElementNum());
    registry.GlobalVars.Clear();
    for (int32_t i = (int32_t)registry.ScriptSystemsList.ElementNum() - 1; i >= 0; i--) {
        // Held scripts are emptied but not deleted, as their holders still point to them and will
        // delete them later.
        registry.ScriptSystemsList[(uint32_t)i]->ClearScriptSystem();
    }
    registry.ScriptSystemsList.ClearPointers();
    return 0;
}

void ClearGlobalScriptVariables()
{
    GetScriptRegistry().GlobalVars.Clear();
}

// True when the script made the model; its entry is emptied, so that nothing reaches the
// model through the script once it is deleted.
static bool MadeModel(CScriptSystem* script, void* model)
{
    bool made = false;
    // The loop goes on after a match, so a model entered more than once is removed from every
    // entry.
    for (void*& entry : script->CreatedFreeModel) {
        if (entry == model) {
            entry = nullptr;
            made = true;
        }
    }
    return made;
}

int32_t ReleaseScriptsOfFreeModel(void* model)
{
    // Free entries in CreatedFreeModel are null, so without this test a null model would match
    // them and release nearly every script.
    if (!model) {
        return 0;
    }
    ScriptRegistry& registry = GetScriptRegistry();
    for (uint32_t i = 0; i < registry.ScriptPool.ElementNum(); i++) {
        CScriptSystem* script = registry.ScriptPool[i];
        // MadeModel also changes the script by emptying the matching entries, so it has to run for
        // each script and not only as a test.
        if (MadeModel(script, model)) {
            script->ClearScriptSystem();
            script->Created = false;
        }
    }
    for (uint32_t i = 0; i < registry.ScriptSystemsList.ElementNum(); i++) {
        CScriptSystem* script = registry.ScriptSystemsList[i];
        if (MadeModel(script, model)) {
            script->ClearScriptSystem();
            // The script stays in the list and with its holder, since only the holder may delete
            // it; it just has no commands or variables any more.
            script->Created = false;
        }
    }
    return 0;
}

// The cutscene player calls this at a resume time; after the run it brings the camera's
// target actor up to date with a zero time step itself.
void ResumeCutscenePausedScript(CScriptSystem* script)
{
    if (!script || script->ScriptStatus != SCRIPT_STATUS_WAITING || !script->ResumeRequest) {
        return;
    }
    // Taking the script off the list and clearing its request keeps UpdateWaitingScripts from
    // resuming it a second time.
    GetScriptRegistry().ScriptSystemsList.FindAndDeleteElement(script);
    script->ResumeRequest = false;
    Resume(script);
}

/*
================
CScriptPointer
================
*/
CScriptPointer::~CScriptPointer()
{
    ReleaseScriptAct();
}

// Loads a script for this holder and returns whether it has one to run. If it already holds a
// script the path is ignored and the result is true; use ReCreateScriptAct to exchange scripts. An
// empty path or N/A means that no script is wanted and is not logged.
bool CScriptPointer::CreateScriptAct(const wChar* path, void* parent)
{
    if (Script) {
        return true;
    }
    if (!path || !path[0] || wcscmp(path, L"N/A") == 0) {
        return false;
    }
    Script = new (std::nothrow) CScriptSystem;
    if (!Script) {
        LogMessage(L"Error!!! new CScriptSystem() == NULL! in function: %s", L"CScriptPointer::CreateScriptAct");
        return false;
    }
    Script->Created = true;
    if (Script->LoadScriptFromFile(path) != 0) {
        if (IsNullScriptPath(path)) {
            LogMessage(L"Error! LoadScriptSystemFromFile NULL");
        }
        Script->Created = false;
        LogMessage(L"Error!!! LoadScriptSystemFromFile NNN <%s>", path);
    } else {
        Script->Persistent = true;
    }
    Script->ScriptParent = parent;
    Script->HeldByPointer = true;
    // A script without commands has nothing to run, so it is released and the holder is empty
    // again. After a false result Script is null.
    if (Script->Commands.ElementNum() == 0) {
        ReleaseScriptAct();
        return false;
    }
    return true;
}

void CScriptPointer::CloneScriptFromScriptAct(const CScriptPointer* source, void* parent)
{
    // The release comes before the source is looked at, so the source has to be a different
    // holder. With a null or empty source this holder simply ends up empty.
    ReleaseScriptAct();
    if (!source || !source->Script) {
        return;
    }
    Script = new (std::nothrow) CScriptSystem;
    if (!Script) {
        LogMessage(L"Error!!! new CScriptSystem() == NULL! in function: %s", L"CScriptPointer::CloneScriptFromScriptAct");
        return;
    }
    Script->CloneScriptFromScript(source->Script);
    // Set after the cloning, which resets the parent to null.
    Script->ScriptParent = parent;
    Script->HeldByPointer = true;
}

void CScriptPointer::RunScript()
{
    if (Script) {
        RunScriptTimed(Script, 0);
    }
}

void CScriptPointer::ReleaseScriptAct()
{
    if (!Script) {
        return;
    }
    if (Script->RunState != 0 && !Script->CanRelease) {
        LogMessage(L"Error! Release script still executing <%s>", Script->ScriptPath);
    }
    // Must happen before the script is deleted, or UpdateWaitingScripts would later follow a
    // dangling pointer.
    GetScriptRegistry().ScriptSystemsList.FindAndDeleteElement(Script);
    if (Script->RunDepth > 0) {
        // Released from inside its own run: the runner still works on the object, so it
        // ends that run and deletes the script when the run returns.
        Script->DeleteAfterRun = true;
        // From here on the script belongs to the runner. The holder forgets it at once, so it can
        // be destroyed or load another script while the old run is still ending.
        Script->HeldByPointer = false;
        Script = nullptr;
        return;
    }
    Script->ClearScriptSystem();
    delete Script;
    Script = nullptr;
}

bool CScriptPointer::ReCreateScriptAct(const wChar* path, void* parent)
{
    ReleaseScriptAct();
    return CreateScriptAct(path, parent);
}

// The holder is local, so the script is released when this function returns. A script that has
// paused by then is dropped with it and is not resumed later.
void RunOneShotScript(const wChar* path)
{
    CScriptPointer holder;
    if (holder.CreateScriptAct(path, nullptr)) {
        holder.RunScript();
    }
}

/*
================
InstallScriptCoreServices

A hook's holder is a CScriptPointer of the heap; freeing it releases its script as its
destructor does. A click script runs from its start, not paused, as RunScriptSystem with
the pool's script of the id (an id outside the pool is logged there).
================
*/
void InstallScriptCoreServices()
{
    // Each table is reset to its default before being filled, so hooks not assigned here do not
    // keep an earlier value. Call this before actors, buttons or free models use their script
    // hooks.
    ActorScriptServicesTable = ActorScriptServices();
    ActorScriptServicesTable.NewHolder = []() -> CScriptPointer* { return new CScriptPointer; };
    ActorScriptServicesTable.DeleteHolder = [](CScriptPointer* holder) { delete holder; };
    ActorScriptServicesTable.Load = [](CScriptPointer* holder, const wChar* file, void* owner) {
        return holder->CreateScriptAct(file, owner);
    };
    ActorScriptServicesTable.Run = [](CScriptPointer* holder) { holder->RunScript(); };
    ActorScriptServicesTable.Release = [](CScriptPointer* holder) { holder->ReleaseScriptAct(); };

    ButtonScriptServicesTable = ButtonScriptServices();
    // Runs directly and not through RunScriptTimed, so click scripts are left out of the slow run
    // measure.
    ButtonScriptServicesTable.Run = [](int32_t scriptId) { RunScriptSystem(GetScriptSystem(scriptId), 0, false); };
    ButtonScriptServicesTable.Release = ReleaseScriptSystem;

    FreeModelScriptServicesTable = FreeModelScriptServices();
    FreeModelScriptServicesTable.ReleaseScriptsOf = [](void* model) { ReleaseScriptsOfFreeModel(model); };
}
