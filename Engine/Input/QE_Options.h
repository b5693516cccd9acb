#pragma once
// The option container: every user-adjustable setting as a named option record. The
// kinds are choices (CHO_), check boxes (CHC_), sliders (SLD_) and key bindings (KEY_,
// named after the input action they drive). Records are made from the option
// definitions ("Data\DefaultConfig\OptionsConfig.txt", read here), given values by the
// shipped defaults and the player's "GameConfiguration.cfg" (QE_GameConfiguration.cpp),
// and applied to the engine (QE_ApplySettings.cpp). Every value exists twice: the
// current one that menus edit and files store, and the old one last read or applied.

#include "QE_Types.h"
#include "QE_Container.h"

#include <cstdint>

class QE_TokenReader;
class QE_FileIO;

const int OPTION_NAME_CAPACITY = 50;           // 48 characters are kept
const int PREREQUISITE_NAME_CAPACITY = 51;     // 49 characters are kept
const int KEYBIND_SLOTS = 8;                   // keyboard and mouse, pad, six flight-stick slots
const int ACTION_COUNT = 75;                   // action ids 0..74; 75 is no action
const int ACTION_NONE = 75;

class OptionBaseClass {
public:
    OptionBaseClass();
    virtual ~OptionBaseClass() {}

    wChar m_keyName[OPTION_NAME_CAPACITY];     // the option's key name
    bool  m_restart;                           // needs a restart to take effect
    bool  m_usePC;
    bool  m_useXbox;
    int   m_visibleOnPanel;                    // 0 Launcher, 1 Game, 2 All, 3 None
    bool  m_changed;

    // Reads one of the attributes every kind has when the reader's current token is
    // its key; false for any other token.
    bool LoadOptionBaseClass(QE_TokenReader& reader);
};

struct OptionName {
    wChar Text[OPTION_NAME_CAPACITY];
};

class OptionChoice : public OptionBaseClass {
public:
    OptionChoice() : m_keyNames(8, 8), m_selectedIndex(-1), m_oldSelectedIndex(-1) {}

    CContainer<OptionName> m_keyNames;         // entry names; an entry's index is its value
    int                    m_selectedIndex;    // current entry
    int                    m_oldSelectedIndex; // entry last applied

    const wChar* GetSelectedName() const;      // null when the index names no entry
    void         ClearKeyNames();
    void         Save(QE_FileIO& file) const;  // one "Options:" line
    // Makes the entry of that name the pending value (the last one when several match) and
    // marks the option changed; false, with a log line, when no entry has the name.
    bool         SelectOption(const wChar* text);
};

class OptionCheck : public OptionBaseClass {
public:
    OptionCheck() : m_value(false), m_oldValue(false) { m_checkedKeyname[0] = 0; m_uncheckedKeyname[0] = 0; }

    bool  m_value;
    bool  m_oldValue;
    wChar m_checkedKeyname[100];
    wChar m_uncheckedKeyname[100];

    bool GetValue() const { return m_value; }
    void SetValue(bool value) { m_value = value; }
    void Save(QE_FileIO& file) const;
};

class OptionSlider : public OptionBaseClass {
public:
    OptionSlider() : m_value(0.0f), m_oldValue(0.0f), m_minValue(0.0f), m_maxValue(0.0f) {}

    float m_value;
    float m_oldValue;
    float m_minValue;
    float m_maxValue;

    void Save(QE_FileIO& file) const;
};

class OptionKeyBind;
class OptionDataContainer;

// Conditions of a binding: the input methods they hold for, the bindings they name and
// the flight-stick kinds on which they are waived.
class KeyPrerequisites {
public:
    KeyPrerequisites() : m_bindings(4, 4) {}
    ~KeyPrerequisites() { m_bindings.ClearPointers(); }

    CGrowableArray<int>       m_appliesTo;     // input methods 0, 1, 2
    CContainer<OptionKeyBind> m_bindings;      // not owned
    CGrowableArray<int>       m_exceptions;    // flight-stick kinds

    void Clear();
};

struct PrerequisiteName {
    wChar Text[PREREQUISITE_NAME_CAPACITY];
};

class OptionKeyBind : public OptionBaseClass {
public:
    OptionKeyBind();
    ~OptionKeyBind() override;

    int                          m_keyBinding[KEYBIND_SLOTS];      // input code per slot, -1 unbound
    int                          m_oldKeyBinding[KEYBIND_SLOTS];
    CContainer<PrerequisiteName> m_prerequisiteActions;            // names of actions that must be held
    int                          m_actionId;
    KeyPrerequisites             m_prerequisites;
    KeyPrerequisites             m_suppressingActions;

    // Slots: 0 keyboard and mouse, 1 pad, 2..7 by flight-stick kind. -1 (logged) when
    // the method or kind has no slot.
    int  GetKeybindingArrayIndex(int inputMethod) const;
    int  GetKeybindingArrayIndexForDevice(int hotasDevice) const;
    int* InputSpecificKeyBinding(int inputMethod);
    int* InputSpecificKeyBindingForDevice(int hotasDevice);
    int* old_KeyBinding(int inputMethod);                          // 3 = the current method
    int* old_KeyBindingForDevice(int hotasDevice);                 // 9 = the first connected device
    int  GetKeybind() const;                                       // current method's code, -1 unbound
    int  GetKeybind(int inputMethod) const;
    int  GetKeybindForDevice(int hotasDevice) const;
    void SetKeybind(int code);
    void UpdateOldKeyBinding();

    void AddPrerequisiteAction(const wChar* name);
    CContainer<PrerequisiteName>& GetPrerequisiteActions() { return m_prerequisiteActions; }
    void ClearPrerequisiteActions();

    // One binding line of the configuration file: the names of the slots' codes. A key
    // name of one of the container's options ends the line early (logged; the slots it
    // does not name keep their codes). False when the block ended inside the line.
    bool Load(QE_TokenReader& reader, int inputDevicesAmount, const OptionDataContainer* options = nullptr);
    void Save(QE_FileIO& file) const;
};

typedef CContainer<OptionKeyBind> KeyBindGroup;   // not owned

const int INTRO_ENTRY_CAPACITY = 2818;          // 2817 characters are kept

// One "Intro:" entry of the configuration's "Config:" block.
struct IntroEntry {
    wChar Text[INTRO_ENTRY_CAPACITY];
};

// The "Config:" values the container keeps itself.
struct sOtherOptions {
    sOtherOptions() : m_userUpdateIndex(-1), m_resolutionWidth(0), m_resolutionHeight(0), m_inputDevicesAmount(5) {}

    int m_userUpdateIndex;
    int m_resolutionWidth;                     // read resolution
    int m_resolutionHeight;
    int m_inputDevicesAmount;                  // codes on a key-binding line
};

class OptionDataContainer {
public:
    OptionDataContainer();
    ~OptionDataContainer();
    OptionDataContainer(const OptionDataContainer&) = delete;
    OptionDataContainer& operator=(const OptionDataContainer&) = delete;

    CContainer<OptionChoice>   m_choiceOptions;
    CContainer<OptionCheck>    m_checkOptions;
    CContainer<OptionSlider>   m_sliderOptions;
    CContainer<OptionKeyBind>  m_keyBindOptions;
    sOtherOptions              m_otherOptions;
    uint8_t                    ActionInputEnabled;        // the action gate: 0 answers no action unless forced
    bool                       m_defaultConfigLoaded;     // the shipped defaults were read (once per container)
    CContainer<KeyBindGroup>   m_keyBindGroups;           // one key once per group and input method

    // Definitions (QE_Options.cpp).
    void LoadOptionConfig(const wChar* path = nullptr);   // null: the shipped definitions
    void ReleaseOptions();
    OptionChoice*  FindChoiceOption(const wChar* keyName) const;
    OptionCheck*   FindCheckOption(const wChar* keyName) const;
    OptionSlider*  FindSliderOption(const wChar* keyName) const;
    OptionKeyBind* FindKeybind(const wChar* keyName) const;

    // Configuration files (QE_GameConfiguration.cpp).
    void LoadGameConfigurationDefault(bool skipResolution);
    // The player's file over the defaults; false when it was refused (it could not be read
    // or ends inside a block); what was read before the end stays.
    bool LoadGameConfiguration();
    void LoadOptionValues(QE_TokenReader& reader);
    void LoadOtherOptions(QE_TokenReader& reader, bool readShadows, bool skipResolution);
    bool SaveOptionConfig();                   // false when the file could not be written
    void SaveOtherOptions(QE_FileIO& file) const;

    // Key bindings (QE_KeyBindings.cpp).
    OptionKeyBind* SetKeybindChecked(OptionKeyBind* binding, int code);
    void RestoreDefaultKeybinds();
    int  GetKeybindByAction(int actionId);
    void ResolvePrerequisites();
    void DeriveSuppressingActions();

    // Actions (QE_InputActions.cpp).
    static int GetActionIdByName(const wChar* name);
    void GetActionInput(int action, int mode, uint8_t** stateOut, float** valueOut, bool force);
    void ClearActionInputs();
    OptionKeyBind* FindKeybindByToken(const wChar* token) const;

    // Applying (QE_ApplySettings.cpp).
    void ApplySettings(bool keyBindingsOnly);
    void SettingLogic(const wChar* keyName, OptionBaseClass* option);

private:
    void ReadShadows(QE_TokenReader& reader, bool readShadows);
};

// The language whose texts are loaded; 15 (no language) until the option is first applied.
extern uint32_t LastAppliedLanguage;
