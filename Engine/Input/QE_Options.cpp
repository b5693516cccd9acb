/*
 * Fills the option records from a text file of definitions and finds them again by name. The
 * loader picks a section by its keyword, adds a record for each entry to the container of that
 * kind, and passes the attributes to a reader for the kind, which leaves those it does not know to
 * the shared base class. These functions all advance one token reader, so whatever one of them
 * leaves unread is met next by its caller. The container owns the bindings and the groups merely
 * point at them, hence bindings come before groups in the file and groups go before bindings on
 * release.
 */
#include "QE_Options.h"
#include "QE_TextList.h"
#include "QE_FileIO.h"
#include "QE_TokenReader.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <windows.h>
#include <cwchar>
#include <cstdlib>

// Used when LoadOptionConfig is given a null path.
static const wChar* OptionDefinitionsPath = L"Data\\DefaultConfig\\OptionsConfig.txt";

// Reads the token that opens a block, whatever it is; false once the data has ended.
static bool OpenBlock(QE_TokenReader& reader)
{
    return reader.Next();
}

static int TokenInt(const wChar* token)
{
    // wcstol returns 0 for text that is not a number, so a flag followed by a word reads as false.
    return (int)wcstol(token, nullptr, 10);
}

// Panel value 2 is All in the list used by LoadOptionBaseClass, so it holds for an option that
// names no panel.
OptionBaseClass::OptionBaseClass()
    : m_restart(false)
    , m_usePC(false)
    , m_useXbox(false)
    , m_visibleOnPanel(2)
    , m_changed(false)
{
    m_keyName[0] = 0;
}

// Reads an attribute shared by the option kinds. True means the token was one of them, even if its
// value was missing or not recognised; false means that no further token was consumed.
bool OptionBaseClass::LoadOptionBaseClass(QE_TokenReader& reader)
{
    bool* flag = reader.Is(L"Restart:") ? &m_restart
               : reader.Is(L"UsePC:")   ? &m_usePC
               : reader.Is(L"UseXbox:") ? &m_useXbox
               : nullptr;
    if (flag) {
        if (reader.Next()) {
            *flag = TokenInt(reader.Token()) != 0;
        }
        return true;
    }
    if (!reader.Is(L"VisibleOnPanel:")) {
        return false;
    }
    if (!reader.Next()) {
        return true;
    }
    // The position in this list is the stored value (Launcher 0, Game 1, All 2, None 3), so the
    // order must be kept. An unknown panel name leaves the earlier value in place.
    static const wChar* panels[] = { L"Launcher", L"Game", L"All", L"None" };
    for (int i = 0; i < 4; i++) {
        if (reader.Is(panels[i])) {
            m_visibleOnPanel = i;
            return true;
        }
    }
    LogMessage(L"Error, void OptionBaseClass::LoadOptionBaseClass(QE_FileIO & file, wChar * CBuffer), VisibleOnPanel, panel <%s> not recognised", reader.Token());
    return true;
}

const wChar* OptionChoice::GetSelectedName() const
{
    // The index comes from the file unchecked, so it can lie outside the names; such an option has
    // no selected name and callers must expect null.
    if (m_selectedIndex < 0 || (uint32_t)m_selectedIndex >= m_keyNames.ElementNum()) {
        return nullptr;
    }
    return m_keyNames[(uint32_t)m_selectedIndex]->Text;
}

void OptionChoice::ClearKeyNames()
{
    // The selected index is left as it was, so it will refer to whatever names are added next.
    m_keyNames.DeleteAllPointers();
}

bool OptionChoice::SelectOption(const wChar* text)
{
    int index = -1;
    // The search runs to the end, so the last of several equal names is selected. A null text
    // matches nothing and is reported like an unknown name.
    for (uint32_t i = 0; text && i < m_keyNames.ElementNum(); i++) {
        if (CompareWchar(m_keyNames[i]->Text, text)) {
            index = (int)i;
        }
    }
    if (index < 0) {
        LogMessage(L"Error, void OptionChoice::SelectOption(wChar * text) could not find array element with name <%s> in option <%s>",
                   text ? text : L"", m_keyName);
        return false;
    }
    m_selectedIndex = index;
    // Set even when the same index is chosen again; a failed search returns earlier and leaves
    // both the selection and this mark untouched.
    m_changed = true;
    return true;
}

void KeyPrerequisites::Clear()
{
    m_appliesTo.Clear();
    m_bindings.ClearPointers();
}

OptionDataContainer::OptionDataContainer()
    : ActionInputEnabled(1)
    , m_defaultConfigLoaded(false)
{
}

OptionDataContainer::~OptionDataContainer()
{
    ReleaseOptions();
}

// The binding groups go with the bindings they point at: a group kept past its bindings
// would answer for whatever the freed memory holds next (a binding of the next load at the
// same address joins the old group, and its other members are read from freed memory).
void OptionDataContainer::ReleaseOptions()
{
    for (uint32_t i = 0; i < m_keyBindGroups.ElementNum(); i++) {
        m_keyBindGroups[i]->ClearPointers();   // groups point at bindings they do not own
    }
    m_keyBindGroups.DeleteAllPointers();
    m_choiceOptions.DeleteAllPointers();
    m_checkOptions.DeleteAllPointers();
    m_sliderOptions.DeleteAllPointers();
    m_keyBindOptions.DeleteAllPointers();
}

template <typename T>
static T* FindByKeyName(const CContainer<T>& list, const wChar* keyName)
{
    // The first match wins, so a later record with the same name stays hidden. A null name finds
    // nothing. The result is the container's own record and must not be used after ReleaseOptions.
    for (uint32_t i = 0; keyName && i < list.ElementNum(); i++) {
        if (CompareWchar(list[i]->m_keyName, keyName)) {
            return list[i];
        }
    }
    return nullptr;
}

OptionChoice* OptionDataContainer::FindChoiceOption(const wChar* keyName) const
{
    return FindByKeyName(m_choiceOptions, keyName);
}

OptionCheck* OptionDataContainer::FindCheckOption(const wChar* keyName) const
{
    return FindByKeyName(m_checkOptions, keyName);
}

OptionSlider* OptionDataContainer::FindSliderOption(const wChar* keyName) const
{
    return FindByKeyName(m_sliderOptions, keyName);
}

OptionKeyBind* OptionDataContainer::FindKeybind(const wChar* keyName) const
{
    return FindByKeyName(m_keyBindOptions, keyName);
}

// ---------------------------------------------------------------------------------
// Option definitions
// ---------------------------------------------------------------------------------

static void ReadChoiceNames(QE_TokenReader& reader, OptionChoice* choice)
{
    if (!OpenBlock(reader)) {
        return;
    }
    while (reader.NextInBlock()) {
        OptionName* name = choice->m_keyNames.AddNew();
        copywchar(reader.Token(), OPTION_NAME_CAPACITY - 1, name->Text);
    }
}

static void ReadChoiceAttribute(QE_TokenReader& reader, OptionChoice* choice)
{
    if (reader.Is(L"SelectedIndex:")) {
        if (reader.Next()) {
            // Not compared with the number of names, since KeyNames: may follow later in the
            // entry. The old index gets the same value, so the two agree after loading.
            choice->m_selectedIndex = TokenInt(reader.Token());
            choice->m_oldSelectedIndex = choice->m_selectedIndex;
        }
    } else if (reader.Is(L"KeyNames:")) {
        ReadChoiceNames(reader, choice);
    } else {
        choice->LoadOptionBaseClass(reader);
    }
}

static void ReadCheckAttribute(QE_TokenReader& reader, OptionCheck* check)
{
    // Selects the destination of the value; a token that is neither keyword is offered to the
    // shared attributes.
    wChar* text = reader.Is(L"CheckedKeyname:")   ? check->m_checkedKeyname
                : reader.Is(L"UncheckedKeyname:") ? check->m_uncheckedKeyname
                : nullptr;
    if (!text) {
        check->LoadOptionBaseClass(reader);
        return;
    }
    if (reader.Next()) {
        copywchar(reader.Token(), 99, text);
    }
}

static void ReadSliderAttribute(QE_TokenReader& reader, OptionSlider* slider)
{
    // The two limits are stored as read, without comparing them; wcstod turns text that is not a
    // number into 0.
    float* value = reader.Is(L"MinValue:") ? &slider->m_minValue : reader.Is(L"MaxValue:") ? &slider->m_maxValue : nullptr;
    if (!value) {
        slider->LoadOptionBaseClass(reader);
        return;
    }
    if (reader.Next()) {
        *value = (float)wcstod(reader.Token(), nullptr);
    }
}

// "PrerequisiteActions:" "{" ... "}": action names, the input methods they hold for and
// the flight sticks that are exempt. Values outside the lists are passed over.
static void ReadPrerequisites(QE_TokenReader& reader, OptionKeyBind* binding)
{
    if (!OpenBlock(reader)) {
        return;
    }
    static const wChar* methods[] = { L"MOUSEKEYBOARD", L"GAMEPAD", L"HOTAS" };
    struct Exempt {
        const wChar* Name;
        int          Kind;
    };
    // The names must match the file's own spelling, and the numbers are flight-stick kinds.
    static const Exempt exempt[] = { { L"x52_StickThrotle", 0 }, { L"T_Flight_Hotas_One", 6 }, { L"T_Flight_Hotas_PS4", 7 } };
    while (reader.NextInBlock()) {
        if (reader.Is(L"KeyName:")) {
            if (reader.NextInBlock()) {
                binding->AddPrerequisiteAction(reader.Token());
            }
        } else if (reader.Is(L"AppliesTo:")) {
            // A false result means there is no value left in this block, so reading of the
            // prerequisites ends here.
            if (!reader.NextInBlock()) {
                return;
            }
            // The position in the list is what gets stored, so AppliesTo: HOTAS appends 2. One
            // value is read per keyword; several methods need several AppliesTo: entries.
            for (int i = 0; i < 3; i++) {
                if (reader.Is(methods[i])) {
                    binding->m_prerequisites.m_appliesTo.SetSize(binding->m_prerequisites.m_appliesTo.Size + 1);
                    binding->m_prerequisites.m_appliesTo[binding->m_prerequisites.m_appliesTo.Size - 1] = i;
                }
            }
        } else if (reader.Is(L"Exception:")) {
            if (!reader.NextInBlock()) {
                return;
            }
            for (const Exempt& e : exempt) {
                if (reader.Is(e.Name)) {
                    binding->m_prerequisites.m_exceptions.SetSize(binding->m_prerequisites.m_exceptions.Size + 1);
                    binding->m_prerequisites.m_exceptions[binding->m_prerequisites.m_exceptions.Size - 1] = e.Kind;
                }
            }
        }
    }
}

static void ReadKeyBindAttribute(QE_TokenReader& reader, OptionKeyBind* binding)
{
    if (reader.Is(L"PrerequisiteActions:")) {
        ReadPrerequisites(reader, binding);
    } else {
        binding->LoadOptionBaseClass(reader);
    }
}

enum EOptionKind { KIND_CHOICE, KIND_CHECK, KIND_SLIDER, KIND_KEYBIND };

// The record joins its container at once, before its name is known, and the container keeps it
// even if the file ends early.
static OptionBaseClass* AddRecord(OptionDataContainer* options, EOptionKind kind)
{
    switch (kind) {
    case KIND_CHOICE: return options->m_choiceOptions.AddNew();
    case KIND_CHECK: return options->m_checkOptions.AddNew();
    case KIND_SLIDER: return options->m_sliderOptions.AddNew();
    default: return options->m_keyBindOptions.AddNew();
    }
}

static void ReadAttribute(QE_TokenReader& reader, EOptionKind kind, OptionBaseClass* record)
{
    // The casts are unchecked, so the kind must be the one AddRecord was given for this record.
    switch (kind) {
    case KIND_CHOICE: ReadChoiceAttribute(reader, static_cast<OptionChoice*>(record)); break;
    case KIND_CHECK: ReadCheckAttribute(reader, static_cast<OptionCheck*>(record)); break;
    case KIND_SLIDER: ReadSliderAttribute(reader, static_cast<OptionSlider*>(record)); break;
    default: ReadKeyBindAttribute(reader, static_cast<OptionKeyBind*>(record)); break;
    }
}

/*
================
ReadKindBlock

"{", then entries "KeyName:" name "{" attributes "}", then "}". Reading stops at the
end of the file wherever it is; a file that ends inside a block is reported.
================
*/
static void ReadKindBlock(QE_TokenReader& reader, OptionDataContainer* options, EOptionKind kind)
{
    if (!OpenBlock(reader)) {
        return;
    }
    // Any token other than KeyName: also ends the section, and the main loop then goes on from the
    // token after it.
    while (reader.NextInBlock() && reader.Is(L"KeyName:")) {
        // Existing records are not searched for the name, so a repeated entry makes a second
        // record.
        OptionBaseClass* record = AddRecord(options, kind);
        if (!reader.NextInBlock()) {
            return;
        }
        copywchar(reader.Token(), OPTION_NAME_CAPACITY - 1, record->m_keyName);
        if (!reader.NextInBlock()) {   // the entry's "{"
            return;
        }
        while (reader.NextInBlock()) {
            ReadAttribute(reader, kind, record);
        }
    }
}

// "OptionsGroups:" "{" ("Group:" "{" key-binding names "}")* "}": bindings must be
// defined before the group that names them.
static void ReadGroupsBlock(QE_TokenReader& reader, OptionDataContainer* options)
{
    if (!OpenBlock(reader)) {
        return;
    }
    while (reader.NextInBlock()) {
        if (!reader.Is(L"Group:")) {
            continue;
        }
        // Added before its block is opened, so a group without a block or without known names
        // still exists, empty.
        KeyBindGroup* group = options->m_keyBindGroups.Add(new KeyBindGroup(8, 8));
        if (!reader.EnterBlock()) {
            continue;
        }
        while (reader.NextInBlock()) {
            // An unknown name is logged and passed over; the remaining names still join the group.
            OptionKeyBind* binding = options->FindKeybind(reader.Token());
            if (binding) {
                group->Add(binding);
            } else {
                LogMessage(L"Error, void OptionDataContainer::LoadOptionConfig(wChar* path), no keybind option with keyname <%s>",
                           reader.Token());
            }
        }
    }
}

// Adds to the records already held and releases nothing. After a second load without
// ReleaseOptions, lookups by name still return the records of the first.
void OptionDataContainer::LoadOptionConfig(const wChar* path)
{
    // A named object, so the scope lasts until the function returns and covers both opening and
    // reading.
    FileLookupScope noModDefinitions(false, true);
    QE_TokenReader reader;
    // If the file cannot be opened, the containers stay as they were and the caller gets no result
    // to test.
    if (!reader.Open(path ? path : OptionDefinitionsPath, L"r")) {
        return;
    }
    // Tokens that are not section keywords are passed over one at a time.
    while (reader.Next()) {
        if (reader.Is(L"lineChoice:")) {
            ReadKindBlock(reader, this, KIND_CHOICE);
        } else if (reader.Is(L"lineCheck:")) {
            ReadKindBlock(reader, this, KIND_CHECK);
        } else if (reader.Is(L"lineSlider:")) {
            ReadKindBlock(reader, this, KIND_SLIDER);
        } else if (reader.Is(L"lineKeyBind:")) {
            ReadKindBlock(reader, this, KIND_KEYBIND);
        } else if (reader.Is(L"OptionsGroups:")) {
            ReadGroupsBlock(reader, this);
        }
    }
}
