// Key bindings: one input code per slot (keyboard and mouse, pad, six flight-stick
// slots), their line in the configuration file, the duplicate check inside binding
// groups, prerequisite and suppressing actions, and restoring the shipped defaults.
#include "QE_KeyBindings.h"
#include "QE_Options.h"
#include "QE_Input.h"
#include "QE_KeyNames.h"
#include "QE_EngineGlobal.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "QE_TokenReader.h"
#include "QE_String.h"
#include "QE_Log.h"

#include <cstring>

namespace {

// The base table of option rows; RestoreDefaultKeybinds reads the key name from column 1 and the
// kind from column 4.
const int OptionRowsTable = 5;
bool MissingActionLogged[80] = {};            // once per action id for the whole run

// Method 0 is keyboard and mouse, 1 the pad and 2 the flight stick. Without an engine the answer
// is 0, so callers then work on the keyboard slot.
int CurrentMethod()
{
    return QEngine ? QEngine->InputDeviceKind : 0;
}

// Grows the array by one and fills the new last element. When growth fails the value is dropped
// without a message.
template <typename T>
void AppendInt(CGrowableArray<T>& array, T value)
{
    if (SUCCEEDED(array.SetSize(array.Size + 1)) && array.Data && array.Capacity >= array.Size) {
        array.Data[array.Size - 1] = value;
    }
}

// The flight-stick kinds in the order of a binding line's HOTAS names.
const int LineKinds[6] = { 0, 1, 3, 4, 6, 8 };

}   // namespace

// Some kinds share a slot: 1 and 2 use slot 3, 3 and 7 slot 4, 4 and 5 slot 5, so a code bound for
// one of a pair serves the other too. Slots 0 and 1 belong to keyboard and pad. LineKinds holds
// the first kind of each slot in slot order and must change together with this switch.
int KeybindSlotOfDevice(int hotasDevice)
{
    switch (hotasDevice) {
    case 0: return 2;
    case 1:
    case 2: return 3;
    case 3:
    case 7: return 4;
    case 4:
    case 5: return 5;
    case 6: return 6;
    case 8: return 7;
    default: return -1;
    }
}

// -1 marks an unbound slot; zero would not do, because SetKeybind accepts 0 as a code.
OptionKeyBind::OptionKeyBind()
    : m_prerequisiteActions(1, 1)
    , m_actionId(ACTION_NONE)
{
    for (int i = 0; i < KEYBIND_SLOTS; i++) {
        m_keyBinding[i] = -1;
        m_oldKeyBinding[i] = -1;
    }
}

// The name entries made by AddPrerequisiteAction belong to this object.
OptionKeyBind::~OptionKeyBind()
{
    m_prerequisiteActions.DeleteAllPointers();
}

// Methods 0 and 1 are their own slot numbers. Method 2 is logged and gives -1, because a flight
// stick's slot depends on the device; GetKeybindingArrayIndexForDevice finds that one.
int OptionKeyBind::GetKeybindingArrayIndex(int inputMethod) const
{
    if (inputMethod == 0 || inputMethod == 1) {
        return inputMethod;
    }
    LogMessage(L"Error int OptionKeyBind::GetKeybindingArrayIndex(const EinputMethod& method), input method with index <%d> not  implemented",
               inputMethod);
    return -1;
}

int OptionKeyBind::GetKeybindingArrayIndexForDevice(int hotasDevice) const
{
    const int slot = KeybindSlotOfDevice(hotasDevice);
    if (slot < 0) {
        LogMessage(L"Error, int OptionKeyBind::GetKeybindingArrayIndex(EinputMethod method, HotasInput::eDeviceName hotasDevice), Hotas device not implemented");
    }
    return slot;
}

// Hands out a pointer into m_keyBinding, so a write through it skips SetKeybind's check for
// negative codes and does not set m_changed.
int* OptionKeyBind::InputSpecificKeyBinding(int inputMethod)
{
    const int slot = GetKeybindingArrayIndex(inputMethod);
    if (slot < 0) {
        LogMessage(L"Error, int* OptionKeyBind::InputSpecificKeyBinding(const EinputMethod& method), index < 0");
        return nullptr;
    }
    return &m_keyBinding[slot];
}

int* OptionKeyBind::InputSpecificKeyBindingForDevice(int hotasDevice)
{
    const int slot = GetKeybindingArrayIndexForDevice(hotasDevice);
    if (slot < 0) {
        LogMessage(L"Error, int * OptionKeyBind::InputSpecificKeyBinding(const eDeviceName & hotasDevice), index < 0");
        return nullptr;
    }
    return &m_keyBinding[slot];
}

int* OptionKeyBind::old_KeyBinding(int inputMethod)
{
    // Method 3 stands for the current method and is resolved first. If that turns out to be the
    // flight stick, the next check still answers null.
    if (inputMethod == 3) {
        inputMethod = CurrentMethod();
    }
    if (inputMethod == 2) {
        LogMessage(L"Error, int * OptionKeyBind::old_KeyBinding(EinputMethod method), wrong function used, please use int * OptionKeyBind::old_KeyBinding(eDeviceName hotasDevice)");
        return nullptr;
    }
    const int slot = GetKeybindingArrayIndex(inputMethod);
    if (slot < 0) {
        LogMessage(L"Error, int * OptionKeyBind::old_KeyBinding(EinputMethod method, HotasInput::eDeviceName hotasDevice), index < 0");
        return nullptr;
    }
    return &m_oldKeyBinding[slot];
}

int* OptionKeyBind::old_KeyBindingForDevice(int hotasDevice)
{
    // The placeholder becomes a real kind while a flight stick is connected; otherwise it goes to
    // the slot lookup as it is.
    if (hotasDevice == KEY_DEVICE_FIRST_CONNECTED && Input.hotas.devices.Size > 0) {
        hotasDevice = Input.hotas.FirstDeviceKind();
    }
    const int slot = GetKeybindingArrayIndexForDevice(hotasDevice);
    if (slot < 0) {
        LogMessage(L"Error, int * OptionKeyBind::old_KeyBinding(EinputMethod method, HotasInput::eDeviceName hotasDevice), index < 0");
        return nullptr;
    }
    return &m_oldKeyBinding[slot];
}

// Follows the current input method, so the same binding can give another code after the player
// changes device. For a flight stick the first connected one decides: kind 7 reads slot 4. A
// result of -1 means unbound.
int OptionKeyBind::GetKeybind() const
{
    const int method = CurrentMethod();
    if (method == 0 || method == 1) {
        return m_keyBinding[method];
    }
    if (method == 2) {
        if (Input.hotas.devices.Size == 0) {
            return -1;   // no flight stick: unbound, without a message
        }
        return GetKeybindForDevice(Input.hotas.FirstDeviceKind());
    }
    LogMessage(L"Error, int OptionKeyBind::GetKeybind(), Input method not implemented!");
    return -1;
}

// Unlike the version without an argument, this one does not accept method 2; use
// GetKeybindForDevice for flight sticks.
int OptionKeyBind::GetKeybind(int inputMethod) const
{
    const int slot = GetKeybindingArrayIndex(inputMethod);
    if (slot < 0) {
        LogMessage(L"Error, int OptionKeyBind::GetKeybind(const EinputMethod& inputMethod), index <= 0");
        return -1;
    }
    return m_keyBinding[slot];
}

int OptionKeyBind::GetKeybindForDevice(int hotasDevice) const
{
    const int slot = GetKeybindingArrayIndexForDevice(hotasDevice);
    if (slot < 0) {
        LogMessage(L"Error, int OptionKeyBind::GetKeybind(const eDeviceName & hotasDevice), index <= 0");
        return -1;
    }
    return m_keyBinding[slot];
}

// Writes one slot, that of the current method or of the first connected flight stick. Negative
// codes are refused, so an action cannot be unbound through here. Duplicates are not looked for,
// which is the task of SetKeybindChecked, and m_oldKeyBinding keeps its code until
// UpdateOldKeyBinding.
void OptionKeyBind::SetKeybind(int code)
{
    const int method = CurrentMethod();
    if (code < 0) {
        LogMessage(L"Error, void OptionKeyBind::SetKeybind(int key), key has invalid value, input device <%d>", method);
        return;
    }
    m_changed = true;
    if (method == 0 || method == 1) {
        m_keyBinding[method] = code;
        return;
    }
    if (method == 2 && Input.hotas.devices.Size > 0) {
        const int slot = KeybindSlotOfDevice(Input.hotas.FirstDeviceKind());
        if (slot >= 0) {
            m_keyBinding[slot] = code;
            return;
        }
        LogMessage(L"Error, void OptionKeyBind::SetKeybind(int key), Hotas device not implemented");
    }
    LogMessage(L"Error, void OptionKeyBind::SetKeybind(int key), Input method not implemented!");
}

void OptionKeyBind::UpdateOldKeyBinding()
{
    memcpy(m_oldKeyBinding, m_keyBinding, sizeof(m_keyBinding));
}

// Keeps the name as text, because the binding it refers to may not be loaded yet;
// ResolvePrerequisites turns names into bindings later.
void OptionKeyBind::AddPrerequisiteAction(const wChar* name)
{
    PrerequisiteName* entry = m_prerequisiteActions.AddNew();
    copywchar(name, PREREQUISITE_NAME_CAPACITY - 1, entry->Text);
}

void OptionKeyBind::ClearPrerequisiteActions()
{
    m_prerequisiteActions.DeleteAllPointers();
}

/*
================
OptionKeyBind::Load

Slot 0 and 1 are named for the first connected device, then one name per flight-stick
slot in the order of kinds 0..8, a slot read once per line. The count of flight-stick
names is the input devices amount minus two.
================
*/
bool OptionKeyBind::Load(QE_TokenReader& reader, int inputDevicesAmount, const OptionDataContainer* options)
{
    // A binding is one line: a line with fewer names than slots keeps the slots it does
    // not name, and never takes the next line's tokens, whatever they are (an unknown
    // key, a block's end). Where the text has no line ends, the next option's key name
    // ends the line.
    int named = 0;
    // Taken before a name is read, so it is the line of the token the reader stands on at entry.
    const int64_t line = reader.TokenLine();
    // Gives 1 for a name, 0 when the reader has nothing more in the block, and -1 when the token
    // belongs to another line or option. In that last case the token is put back, so the next read
    // gets it again.
    auto nextName = [&]() -> int {
        if (!reader.NextInBlock()) {
            return 0;
        }
        const wChar* token = reader.Token();
        if (reader.TokenLine() != line ||
            (options && (options->FindKeybind(token) || options->FindChoiceOption(token) ||
                         options->FindCheckOption(token) || options->FindSliderOption(token)))) {
            reader.Unread();
            LogMessage(L"Error! OptionKeyBind::Load <%s>: the line ends after %d key names", m_keyName, named);
            return -1;
        }
        named++;
        return 1;
    };
    for (int slot = 0; slot < 2; slot++) {
        const int read = nextName();
        if (read <= 0) {
            // A short line (-1) counts as success and leaves the remaining slots alone; a block
            // that ends here (0) makes Load return false.
            return read < 0;
        }
        // Both arrays get the code, so a freshly loaded slot shows no difference between old and
        // new.
        m_keyBinding[slot] = m_oldKeyBinding[slot] = GetKeyCodeFromName(reader.Token(), KEY_DEVICE_FIRST_CONNECTED);
    }
    bool read[KEYBIND_SLOTS] = {};
    int hotasRead = 0;
    for (int kind = 0; kind <= 8; kind++) {
        const int slot = KeybindSlotOfDevice(kind);
        // Kinds 0, 1, 3, 4, 6 and 8 each take a name, while 2, 5 and 7 find their slot already
        // read. This is the order in which Save writes.
        if (read[slot]) {
            continue;
        }
        const int got = nextName();
        if (got <= 0) {
            return got < 0;
        }
        read[slot] = true;
        m_keyBinding[slot] = m_oldKeyBinding[slot] = GetKeyCodeFromName(reader.Token(), kind);
        // With an amount of 5, three names are read, for kinds 0, 1 and 3; they fill slots 2, 3
        // and 4, and slots 5 to 7 keep their codes.
        if (++hotasRead == inputDevicesAmount - 2) {
            break;
        }
    }
    return true;
}

// Writes the key name and then one name per slot, separated by tabs, in the order Load reads them.
// Unbound slots are written too, since a name's position on the line decides its slot.
void OptionKeyBind::Save(QE_FileIO& file) const
{
    wChar line[2048];
    int length = FormatString(line, 2048, L"\t%s\t", m_keyName);
    // length serves as the offset for the next append, so a negative result is replaced by the
    // measured length.
    length = length < 0 ? (int)wcslen(line) : length;
    for (int i = 0; i < KEYBIND_SLOTS; i++) {
        const int kind = i < 2 ? KEY_DEVICE_FIRST_CONNECTED : LineKinds[i - 2];
        wChar name[KEY_NAME_CAPACITY];
        GetKeyBindingName(name, m_keyBinding[i], kind);
        FormatString(line + length, 2048 - length, L"%s\t", name);
        length = (int)wcslen(line);
    }
    file.Print(L"%s\n", line);
}

// Returns the binding that already uses the code and then changes nothing; null means no clash was
// found and the code went to SetKeybind. Clashes count within the groups that contain the binding,
// so actions in separate groups may share a key, and a binding in no group is set without a check.
OptionKeyBind* OptionDataContainer::SetKeybindChecked(OptionKeyBind* binding, int code)
{
    for (uint32_t g = 0; g < m_keyBindGroups.ElementNum(); g++) {
        KeyBindGroup* group = m_keyBindGroups[g];
        bool member = false;
        for (uint32_t i = 0; i < group->ElementNum(); i++) {
            member = member || (*group)[i] == binding;
        }
        if (!member) {
            continue;
        }
        for (uint32_t i = 0; i < group->ElementNum(); i++) {
            OptionKeyBind* other = (*group)[i];
            // GetKeybind reads the slot of the current method, the same one SetKeybind would
            // write, so codes of different devices are not compared.
            if (other != binding && other->GetKeybind() == code) {
                return other;
            }
        }
    }
    binding->SetKeybind(code);
    return nullptr;
}

// The first binding with the id wins. A missing id from 0 to 79 is logged once per run, while ids
// outside the array cannot be remembered and are logged each time. The -1 for a missing action
// looks the same as that of an unbound one.
int OptionDataContainer::GetKeybindByAction(int actionId)
{
    for (uint32_t i = 0; i < m_keyBindOptions.ElementNum(); i++) {
        if (m_keyBindOptions[i]->m_actionId == actionId) {
            return m_keyBindOptions[i]->GetKeybind();
        }
    }
    if (actionId >= 0 && actionId < 80) {
        if (MissingActionLogged[actionId]) {
            return -1;
        }
        MissingActionLogged[actionId] = true;
    }
    LogMessage(L"Error! Keybind with action not found! ID: %d", actionId);
    return -1;
}

// Turns the stored names into binding pointers. It has to run once m_keyBindOptions is filled,
// because a name may refer to a binding further down the list. An unknown name is logged and
// skipped, and the others are still resolved.
void OptionDataContainer::ResolvePrerequisites()
{
    for (uint32_t p = 0; p < m_keyBindOptions.ElementNum(); p++) {
        OptionKeyBind* binding = m_keyBindOptions[p];
        for (uint32_t n = 0; n < binding->m_prerequisiteActions.ElementNum(); n++) {
            const wChar* name = binding->m_prerequisiteActions[n]->Text;
            const int id = GetActionIdByName(name);
            if (id == ACTION_NONE) {
                LogMessage(L"Error, void OptionDataContainer::LoadOptionConfig(), action with name <%s> could not be found", name);
                continue;
            }
            for (uint32_t m = 0; m < m_keyBindOptions.ElementNum(); m++) {
                OptionKeyBind* other = m_keyBindOptions[m];
                // The id is set from the key name just before the comparison, so a match does not
                // depend on m_actionId having been filled in earlier.
                other->m_actionId = GetActionIdByName(other->m_keyName);
                if (other->m_actionId == id) {
                    binding->m_prerequisites.m_bindings.Add(other);
                }
            }
        }
    }
}

// Finds bindings that share a code with one that has prerequisites and gives them those
// prerequisites as suppressing actions. If a binding with a condition and a plain one both hold
// code 30 in slot 0, the plain one receives the condition. ResolvePrerequisites has to run first,
// or there are no conditions to hand on.
void OptionDataContainer::DeriveSuppressingActions()
{
    for (uint32_t p = 0; p < m_keyBindOptions.ElementNum(); p++) {
        OptionKeyBind* binding = m_keyBindOptions[p];
        if (binding->m_prerequisites.m_appliesTo.Size == 0) {
            continue;
        }
        for (uint32_t q = 0; q < m_keyBindOptions.ElementNum(); q++) {
            OptionKeyBind* other = m_keyBindOptions[q];
            if (other == binding || CompareWchar(other->m_keyName, L"KEY_SECONDARYINPUTMODE")) {
                continue;
            }
            bool shared = false;
            for (int slot = 0; slot < 5 && !shared; slot++) {
                // Codes are compared slot by slot, so one action's keyboard code never matches
                // another's pad code. The test for -1 keeps two unbound slots from counting as a
                // shared key.
                shared = other->m_keyBinding[slot] != -1 && other->m_keyBinding[slot] == binding->m_keyBinding[slot];
            }
            if (!shared) {
                continue;
            }
            KeyPrerequisites& suppressing = other->m_suppressingActions;
            // Emptied before the copy, so a repeated run does not append the same entries again.
            suppressing.m_appliesTo.Clear();
            for (int i = 0; i < binding->m_prerequisites.m_appliesTo.Size; i++) {
                AppendInt(suppressing.m_appliesTo, binding->m_prerequisites.m_appliesTo[i]);
            }
            for (uint32_t b = 0; b < binding->m_prerequisites.m_bindings.ElementNum(); b++) {
                OptionKeyBind* condition = binding->m_prerequisites.m_bindings[b];
                bool listed = false;
                for (uint32_t s = 0; s < suppressing.m_bindings.ElementNum(); s++) {
                    // Conditions are merged by action id, so one that is already listed is not
                    // added twice.
                    listed = listed || suppressing.m_bindings[s]->m_actionId == condition->m_actionId;
                }
                if (!listed) {
                    suppressing.m_bindings.Add(condition);
                }
            }
        }
    }
}

// Loads the shipped settings into a second container and copies bindings over by key name. Rows of
// another kind, names missing from either container, and bindings whose m_visibleOnPanel is
// neither 0 nor 2 are skipped and keep their present codes.
void OptionDataContainer::RestoreDefaultKeybinds()
{
    OptionDataContainer* defaults = new OptionDataContainer;
    defaults->LoadGameConfigurationDefault(false);
    const int rows = GetBaseRowCount(OptionRowsTable);
    for (int row = 0; row < rows; row++) {
        const wChar* kind = QueryFieldString(OptionRowsTable, row, 4);
        if (!kind || !CompareWchar(kind, L"KEYBIND")) {
            continue;
        }
        const wChar* keyName = QueryFieldString(OptionRowsTable, row, 1);
        OptionKeyBind* binding = FindKeybind(keyName);
        OptionKeyBind* shipped = defaults->FindKeybind(keyName);
        if (!binding || !shipped || (binding->m_visibleOnPanel != 0 && binding->m_visibleOnPanel != 2)) {
            continue;
        }
        // Replaces the codes of every slot, not just those of the current input method;
        // m_oldKeyBinding is left alone.
        memcpy(binding->m_keyBinding, shipped->m_keyBinding, sizeof(binding->m_keyBinding));
        binding->m_prerequisites.m_bindings.ClearPointers();
        binding->m_prerequisites.m_appliesTo.Clear();
        // DeriveSuppressingActions merges into this list, so without the clearing, conditions that
        // came from the replaced codes would remain.
        binding->m_suppressingActions.Clear();
        for (int i = 0; i < shipped->m_prerequisites.m_appliesTo.Size; i++) {
            AppendInt(binding->m_prerequisites.m_appliesTo, shipped->m_prerequisites.m_appliesTo[i]);
        }
        for (uint32_t b = 0; b < shipped->m_prerequisites.m_bindings.ElementNum(); b++) {
            // The shipped pointers lead to bindings of the temporary container, which is released
            // at the end, so each one is looked up by name among this container's own bindings.
            const wChar* name = shipped->m_prerequisites.m_bindings[b]->m_keyName;
            for (uint32_t m = 0; m < m_keyBindOptions.ElementNum(); m++) {
                if (CompareWchar(m_keyBindOptions[m]->m_keyName, name)) {
                    binding->m_prerequisites.m_bindings.Add(m_keyBindOptions[m]);
                }
            }
        }
        binding->m_changed = true;
    }
    // Runs after the loop because it compares codes across bindings and must see the restored
    // ones.
    DeriveSuppressingActions();
    ApplySettings(true);
    defaults->ReleaseOptions();
    delete defaults;
}
