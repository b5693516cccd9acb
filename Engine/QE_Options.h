#pragma once
// The option container: every user-adjustable setting as a named option record, made
// from the option definitions ("Data\DefaultConfig\OptionsConfig.txt"), given values by
// the default configuration and the player's "GameConfiguration.cfg", and applied to the
// engine. So far it holds choice and check-box options, the "Config:" values that the
// start-up needs, and the language setting.

#include "QE_Types.h"
#include "QE_Container.h"

#include <cstdint>

class QE_TokenReader;

const int OPTION_NAME_CAPACITY = 50;           // 48 characters are kept

class OptionBaseClass {
public:
    OptionBaseClass();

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
};

// The "Config:" values the container keeps itself.
struct sOtherOptions {
    sOtherOptions() : m_userUpdateIndex(-1), m_resolutionWidth(0), m_resolutionHeight(0), m_inputDevicesAmount(5) {}

    int m_userUpdateIndex;
    int m_resolutionWidth;                     // read resolution
    int m_resolutionHeight;
    int m_inputDevicesAmount;
};

class OptionDataContainer {
public:
    OptionDataContainer();
    ~OptionDataContainer();

    CContainer<OptionChoice> m_choiceOptions;
    CContainer<OptionCheck>  m_checkOptions;
    sOtherOptions            m_otherOptions;
    bool                     m_defaultConfigLoaded;   // the shipped defaults were read (once per container)

    void LoadDefaultOptions(int skipResolution);      // definitions, then the default configuration
    void OverwriteOptions();                          // the player's configuration over the defaults
    void ApplySettings(int keyBindingsOnly);          // commits and applies every option
    void SettingLogic(const wChar* keyName, OptionBaseClass* option);
    void ReleaseOptions();

    OptionChoice* FindChoiceOption(const wChar* keyName) const;
    OptionCheck*  FindCheckOption(const wChar* keyName) const;

    void LoadOptionConfig();                          // reads the option definitions file

private:
    void ReadConfigurationFile(const wChar* path, bool readShadows, bool skipResolution);
    void LoadOptionValues(QE_TokenReader& reader);
    void LoadOtherOptions(QE_TokenReader& reader, bool readShadows, bool skipResolution);
    void ApplyLanguage(OptionChoice* option);
};

// The language whose texts are loaded; 15 (no language) until the option is first applied.
extern uint32_t LastAppliedLanguage;
