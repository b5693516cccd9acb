#include "QE_Options.h"
#include "QE_TextList.h"
#include "QE_FileIO.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <windows.h>
#include <cwchar>
#include <cstdlib>

uint32_t LastAppliedLanguage = 15;

static const wChar* OptionDefinitionsPath = L"Data\\DefaultConfig\\OptionsConfig.txt";
static const wChar* DefaultConfigPath     = L"Data\\DefaultConfig\\GameConfigurationDefault.cfg";
static const wChar* PlayerConfigPath      = L"GameConfiguration.cfg";
static const int    TOKEN_CAPACITY        = 4001;

// Choice texts of "CHO_LANGUAGE"; the position is the language number.
static const wChar* LanguageChoices[] = {
    L"LANG_ENGLISH", L"LANG_GERMAN", L"LANG_SPANISH", L"LANG_FRENCH", L"LANG_CHINESE",
    L"LANG_JAPANESE", L"LANG_RUSSIAN", L"LANG_POLISH", L"LANG_PORTUGESE", L"LANG_TURKISH",
    L"LANG_ITALIAN", L"LANG_HUNGARIAN", L"LANG_KOREAN", L"LANG_MOD",
};

// One token; false once the file has ended.
static bool ReadToken(QE_FileIO& file, wChar* token)
{
    if (file.IsEndOfFile()) {
        return false;
    }
    token[0] = 0;
    return file.ioScanFile(L"%s", token) && token[0] != 0;
}

static int TokenInt(const wChar* token)
{
    return (int)wcstol(token, nullptr, 10);
}

OptionBaseClass::OptionBaseClass()
    : m_restart(false)
    , m_usePC(false)
    , m_useXbox(false)
    , m_visibleOnPanel(2)
    , m_changed(false)
{
    m_keyName[0] = 0;
}

bool OptionBaseClass::LoadOptionBaseClass(QE_FileIO& file, const wChar* token)
{
    static wChar value[TOKEN_CAPACITY];
    bool* flag = CompareWchar(token, L"Restart:") ? &m_restart
               : CompareWchar(token, L"UsePC:")   ? &m_usePC
               : CompareWchar(token, L"UseXbox:") ? &m_useXbox
               : nullptr;
    if (flag) {
        if (ReadToken(file, value)) {
            *flag = TokenInt(value) != 0;
        }
        return true;
    }
    if (!CompareWchar(token, L"VisibleOnPanel:")) {
        return false;
    }
    if (!ReadToken(file, value)) {
        return true;
    }
    static const wChar* panels[] = { L"Launcher", L"Game", L"All", L"None" };
    for (int i = 0; i < 4; i++) {
        if (CompareWchar(value, panels[i])) {
            m_visibleOnPanel = i;
            return true;
        }
    }
    LogMessage(L"Error, void OptionBaseClass::LoadOptionBaseClass(QE_FileIO & file, wChar * CBuffer), VisibleOnPanel, panel <%s> not recognised", value);
    return true;
}

const wChar* OptionChoice::GetSelectedName() const
{
    if (m_selectedIndex < 0 || (uint32_t)m_selectedIndex >= m_keyNames.ElementNum()) {
        return nullptr;
    }
    return m_keyNames[(uint32_t)m_selectedIndex]->Text;
}

OptionDataContainer::OptionDataContainer()
    : m_defaultConfigLoaded(false)
{
}

OptionDataContainer::~OptionDataContainer()
{
    ReleaseOptions();
}

void OptionDataContainer::ReleaseOptions()
{
    m_choiceOptions.DeleteAllPointers();
    m_checkOptions.DeleteAllPointers();
}

OptionChoice* OptionDataContainer::FindChoiceOption(const wChar* keyName) const
{
    for (uint32_t i = 0; keyName && i < m_choiceOptions.ElementNum(); i++) {
        if (CompareWchar(m_choiceOptions[i]->m_keyName, keyName)) {
            return m_choiceOptions[i];
        }
    }
    return nullptr;
}

OptionCheck* OptionDataContainer::FindCheckOption(const wChar* keyName) const
{
    for (uint32_t i = 0; keyName && i < m_checkOptions.ElementNum(); i++) {
        if (CompareWchar(m_checkOptions[i]->m_keyName, keyName)) {
            return m_checkOptions[i];
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------
// Option definitions
// ---------------------------------------------------------------------------------

// Skips a braced block whose "{" is the next token; stops at the end of the file.
static void SkipBlock(QE_FileIO& file, wChar* token)
{
    int depth = 0;
    while (ReadToken(file, token)) {
        if (CompareWchar(token, L"{")) {
            depth++;
        } else if (CompareWchar(token, L"}") && --depth <= 0) {
            return;
        }
    }
}

static void ReadChoiceNames(QE_FileIO& file, OptionChoice* choice, wChar* token)
{
    if (!ReadToken(file, token)) {   // "{"
        return;
    }
    while (ReadToken(file, token) && !CompareWchar(token, L"}")) {
        OptionName* name = choice->m_keyNames.AddNew();
        copywchar(token, OPTION_NAME_CAPACITY - 1, name->Text);
    }
}

static void ReadChoiceAttribute(QE_FileIO& file, OptionChoice* choice, wChar* token)
{
    static wChar value[TOKEN_CAPACITY];
    if (CompareWchar(token, L"SelectedIndex:")) {
        if (ReadToken(file, value)) {
            choice->m_selectedIndex = TokenInt(value);
            choice->m_oldSelectedIndex = choice->m_selectedIndex;
        }
    } else if (CompareWchar(token, L"KeyNames:")) {
        ReadChoiceNames(file, choice, value);
    } else {
        choice->LoadOptionBaseClass(file, token);
    }
}

static void ReadCheckAttribute(QE_FileIO& file, OptionCheck* check, wChar* token)
{
    static wChar value[TOKEN_CAPACITY];
    wChar* text = CompareWchar(token, L"CheckedKeyname:")   ? check->m_checkedKeyname
                : CompareWchar(token, L"UncheckedKeyname:") ? check->m_uncheckedKeyname
                : nullptr;
    if (!text) {
        check->LoadOptionBaseClass(file, token);
        return;
    }
    if (ReadToken(file, value)) {
        copywchar(value, 99, text);
    }
}

/*
================
ReadKindBlock

"{", then entries "KeyName:" name "{" attributes "}", then "}". Reading stops at the
end of the file wherever it is.
================
*/
static void ReadKindBlock(QE_FileIO& file, OptionDataContainer* options, bool choices, wChar* token)
{
    if (!ReadToken(file, token)) {   // "{"
        return;
    }
    while (ReadToken(file, token) && CompareWchar(token, L"KeyName:")) {
        OptionChoice* choice = nullptr;
        OptionCheck*  check = nullptr;
        OptionBaseClass* record = choices ? (OptionBaseClass*)(choice = options->m_choiceOptions.AddNew())
                                          : (OptionBaseClass*)(check = options->m_checkOptions.AddNew());
        if (!ReadToken(file, token)) {
            return;
        }
        copywchar(token, OPTION_NAME_CAPACITY - 1, record->m_keyName);
        if (!ReadToken(file, token)) {   // the entry's "{"
            return;
        }
        while (ReadToken(file, token) && !CompareWchar(token, L"}")) {
            if (choice) {
                ReadChoiceAttribute(file, choice, token);
            } else {
                ReadCheckAttribute(file, check, token);
            }
        }
    }
}

void OptionDataContainer::LoadOptionConfig()
{
    FileLookupScope noModDefinitions(false, true);
    QE_FileIO file;
    if (file.OpenFile(OptionDefinitionsPath, L"r") != 0) {
        return;
    }
    static wChar token[TOKEN_CAPACITY];
    while (ReadToken(file, token)) {
        if (CompareWchar(token, L"lineChoice:")) {
            ReadKindBlock(file, this, true, token);
        } else if (CompareWchar(token, L"lineCheck:")) {
            ReadKindBlock(file, this, false, token);
        } else if (CompareWchar(token, L"lineSlider:") || CompareWchar(token, L"lineKeyBind:")
                   || CompareWchar(token, L"OptionsGroups:")) {
            SkipBlock(file, token);
        }
    }
    file.CloseFile();
}

// ---------------------------------------------------------------------------------
// Configuration files
// ---------------------------------------------------------------------------------

void OptionDataContainer::LoadOptionValues(QE_FileIO& file)
{
    static wChar token[TOKEN_CAPACITY];
    static wChar value[TOKEN_CAPACITY];
    if (!ReadToken(file, token)) {   // "{"
        return;
    }
    while (ReadToken(file, token) && !CompareWchar(token, L"}")) {
        OptionChoice* choice = FindChoiceOption(token);
        OptionCheck*  check = choice ? nullptr : FindCheckOption(token);
        if (!choice && !check) {
            continue;
        }
        if (!ReadToken(file, value)) {
            return;
        }
        if (choice) {
            choice->m_selectedIndex = TokenInt(value);
            choice->m_oldSelectedIndex = choice->m_selectedIndex;
        } else {
            check->m_value = TokenInt(value) != 0;
            check->m_oldValue = check->m_value;
        }
    }
}

static void ReadShadowValues(QE_FileIO& file, bool readShadows, wChar* token)
{
    static wChar value[TOKEN_CAPACITY];
    if (!ReadToken(file, token)) {   // "{"
        return;
    }
    while (ReadToken(file, token) && !CompareWchar(token, L"}")) {
        if (!ReadToken(file, value)) {
            return;
        }
        if (!readShadows) {
            continue;   // the shadow settings always come from the defaults
        }
        int number = TokenInt(value);
        if (CompareWchar(token, L"CascadeLevels:")) {
            QEngine->CascadeLevels = number;
        } else if (CompareWchar(token, L"CascadePartition_1:")) {
            QEngine->CascadePartition[0] = number;
        } else if (CompareWchar(token, L"CascadePartition_2:")) {
            QEngine->CascadePartition[1] = number;
        } else if (CompareWchar(token, L"CascadePartition_3:")) {
            QEngine->CascadePartition[2] = number;
        } else if (CompareWchar(token, L"ShadowMapSize:")) {
            QEngine->ShadowMapSize = number;
        }
    }
}

// A resolution of 0 takes the desktop's, cut to 1920 x 1080.
static void StoreResolution(sOtherOptions& other, int width, int height)
{
    if (width == 0 || height == 0) {
        width = GetSystemMetrics(SM_CXSCREEN);
        height = GetSystemMetrics(SM_CYSCREEN);
        width = width > 1920 ? 1920 : width;
        height = height > 1080 ? 1080 : height;
    }
    other.m_resolutionWidth = width;
    other.m_resolutionHeight = height;
}

void OptionDataContainer::LoadOtherOptions(QE_FileIO& file, bool readShadows, bool skipResolution)
{
    static wChar token[TOKEN_CAPACITY];
    static wChar value[TOKEN_CAPACITY];
    if (!ReadToken(file, token)) {   // "{"
        return;
    }
    while (ReadToken(file, token) && !CompareWchar(token, L"}")) {
        if (CompareWchar(token, L"Shadows:")) {
            ReadShadowValues(file, readShadows, value);
        } else if (CompareWchar(token, L"Resolution:")) {
            int width = ReadToken(file, value) ? TokenInt(value) : 0;
            int height = ReadToken(file, value) ? TokenInt(value) : 0;
            if (!skipResolution) {
                StoreResolution(m_otherOptions, width, height);
            }
        } else if (CompareWchar(token, L"UserUpdateIndex:")) {
            m_otherOptions.m_userUpdateIndex = ReadToken(file, value) ? TokenInt(value) : -1;
        } else if (CompareWchar(token, L"InputDevicesAmount:")) {
            m_otherOptions.m_inputDevicesAmount = ReadToken(file, value) ? TokenInt(value) : 5;
        } else if (CompareWchar(token, L"Intro:") || CompareWchar(token, L"ContentUpdateIndex:")) {
            ReadToken(file, value);
        } else {
            LogMessage(L"Error! LoadOtherOptions from config file <%s> <%s>", token, file.GetPath());
        }
    }
}

void OptionDataContainer::ReadConfigurationFile(const wChar* path, bool readShadows, bool skipResolution)
{
    if (!FileExists(path)) {
        return;
    }
    QE_FileIO file;
    if (file.OpenFile(path, L"r") != 0) {
        return;
    }
    static wChar token[TOKEN_CAPACITY];
    while (ReadToken(file, token)) {
        if (CompareWchar(token, L"Options:")) {
            LoadOptionValues(file);
        } else if (CompareWchar(token, L"Config:")) {
            LoadOtherOptions(file, readShadows, skipResolution);
        }
    }
    file.CloseFile();
}

void OptionDataContainer::LoadDefaultOptions(int skipResolution)
{
    if (m_defaultConfigLoaded) {
        return;
    }
    LoadOptionConfig();
    ReadConfigurationFile(DefaultConfigPath, true, skipResolution != 0);
    m_defaultConfigLoaded = true;
}

void OptionDataContainer::OverwriteOptions()
{
    ReadConfigurationFile(PlayerConfigPath, false, false);
}

// ---------------------------------------------------------------------------------
// Applying
// ---------------------------------------------------------------------------------

void OptionDataContainer::ApplySettings(int keyBindingsOnly)
{
    if (keyBindingsOnly) {
        return;
    }
    for (uint32_t i = 0; i < m_choiceOptions.ElementNum(); i++) {
        OptionChoice* choice = m_choiceOptions[i];
        choice->m_oldSelectedIndex = choice->m_selectedIndex;
        SettingLogic(choice->m_keyName, choice);
    }
    for (uint32_t i = 0; i < m_checkOptions.ElementNum(); i++) {
        OptionCheck* check = m_checkOptions[i];
        check->m_oldValue = check->m_value;
        SettingLogic(check->m_keyName, check);
    }
}

/*
================
ApplyLanguage

The texts are reloaded only when the number differs from the language last applied,
which starts as 15 so that the first application always loads them.
================
*/
void OptionDataContainer::ApplyLanguage(OptionChoice* option)
{
    const wChar* name = option->GetSelectedName();
    for (uint32_t i = 0; name && i < sizeof(LanguageChoices) / sizeof(LanguageChoices[0]); i++) {
        if (CompareWchar(name, LanguageChoices[i])) {
            QEngine->gameLanguage = i;
            break;
        }
    }
    if (QEngine->gameLanguage != LastAppliedLanguage) {
        ChangeLanguage();
        LastAppliedLanguage = QEngine->gameLanguage;
    }
}

// Check options that the engine reads as one byte of the root's option flags.
struct CheckFlagName {
    const wChar* KeyName;
    ECheckOption Flag;
};
static const CheckFlagName CheckFlagNames[] = {
    { L"CHC_DISCORD", CHC_DISCORD },
    { L"CHC_RUNGAMEINBACKGROUND", CHC_RUNGAMEINBACKGROUND },
    { L"CHC_HARDVERS_CURSOR", CHC_HARDVERS_CURSOR },
    { L"CHC_SWITCHTOBESTADAPTER", CHC_SWITCHTOBESTADAPTER },
    { L"CHC_CHEATSENABLED", CHC_CHEATSENABLED },
    { L"CHC_MAPEDITOR", CHC_MAPEDITOR },
    { L"CHC_MUTEWHENPAUSED", CHC_MUTEWHENPAUSED },
};

void OptionDataContainer::SettingLogic(const wChar* keyName, OptionBaseClass* option)
{
    if (!keyName || !option) {
        return;
    }
    if (CompareWchar(keyName, L"CHO_LANGUAGE")) {
        ApplyLanguage(static_cast<OptionChoice*>(option));
        return;
    }
    if (CompareWchar(keyName, L"CHC_SHOWTUTORIAL")) {
        QEngine->TutorialOff = static_cast<OptionCheck*>(option)->GetValue() ? 0 : 1;
        return;
    }
    for (const CheckFlagName& name : CheckFlagNames) {
        if (CompareWchar(keyName, name.KeyName)) {
            QEngine->OptionFlags[name.Flag] = static_cast<OptionCheck*>(option)->GetValue() ? 1 : 0;
            return;
        }
    }
}
