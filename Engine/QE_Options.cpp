/*
 * Builds option records from the definitions file, lays values from the configuration files over
 * them by key name, and pushes the results into QEngine. The calls belong in the order
 * LoadDefaultOptions, OverwriteOptions, ApplySettings, because a value is stored only if a record
 * with its name already exists. The parsing functions share one QE_TokenReader: each continues
 * from the token its caller stopped at and reads on through its own block, which keeps nested
 * blocks in step. Loading changes the records alone, except for the shadow numbers, which go
 * straight to QEngine; it must therefore exist before the default configuration is read.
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

uint32_t LastAppliedLanguage = 15;

static const wChar* OptionDefinitionsPath = L"Data\\DefaultConfig\\OptionsConfig.txt";
static const wChar* DefaultConfigPath     = L"Data\\DefaultConfig\\GameConfigurationDefault.cfg";
static const wChar* PlayerConfigPath      = L"GameConfiguration.cfg";

// Choice texts of "CHO_LANGUAGE"; the position is the language number.
static const wChar* LanguageChoices[] = {
    L"LANG_ENGLISH", L"LANG_GERMAN", L"LANG_SPANISH", L"LANG_FRENCH", L"LANG_CHINESE",
    L"LANG_JAPANESE", L"LANG_RUSSIAN", L"LANG_POLISH", L"LANG_PORTUGESE", L"LANG_TURKISH",
    L"LANG_ITALIAN", L"LANG_HUNGARIAN", L"LANG_KOREAN", L"LANG_MOD",
};

// Reads the token that opens a block, whatever it is; false once the data has ended.
static bool OpenBlock(QE_TokenReader& reader)
{
    return reader.Next();
}

// Text that does not start with a number gives 0 and trailing text is ignored: "12abc" reads as
// 12, and "true" reads as 0, so a check option written that way is off.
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

// The result tells whether the key was recognised, not whether a value was stored: a known key
// with a missing or unknown value still returns true and leaves the field as it was.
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
    // The position in this array is the stored number, so "Game" gives 1. The order must match the
    // numbering documented for m_visibleOnPanel.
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
    // The sign is tested before the cast, as -1 (nothing selected) would otherwise become a huge
    // unsigned index. With 14 names, 13 is the last valid index and 14 gives null. The returned
    // text belongs to the option's name list.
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

// Pointers obtained from the Find functions must not be used after this. m_defaultConfigLoaded is
// left alone, so a later LoadDefaultOptions on the same container returns without refilling it.
void OptionDataContainer::ReleaseOptions()
{
    m_choiceOptions.DeleteAllPointers();
    m_checkOptions.DeleteAllPointers();
}

OptionChoice* OptionDataContainer::FindChoiceOption(const wChar* keyName) const
{
    // A null name ends the loop before its first pass and gives null. With duplicate names the
    // first record wins, while ApplySettings still visits both.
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

static void ReadChoiceNames(QE_TokenReader& reader, OptionChoice* choice)
{
    if (!OpenBlock(reader)) {
        return;
    }
    while (reader.NextInBlock()) {
        // Names are appended in file order, and that order gives each one the index that
        // m_selectedIndex refers to.
        OptionName* name = choice->m_keyNames.AddNew();
        copywchar(reader.Token(), OPTION_NAME_CAPACITY - 1, name->Text);
    }
}

static void ReadChoiceAttribute(QE_TokenReader& reader, OptionChoice* choice)
{
    if (reader.Is(L"SelectedIndex:")) {
        if (reader.Next()) {
            // The index is not checked here, since the names may follow later in the entry;
            // GetSelectedName checks the range when the name is needed.
            choice->m_selectedIndex = TokenInt(reader.Token());
            choice->m_oldSelectedIndex = choice->m_selectedIndex;
        }
    } else if (reader.Is(L"KeyNames:")) {
        ReadChoiceNames(reader, choice);
    } else {
        // The result is ignored: an unknown key uses up just its own token, and its value then
        // comes round in the caller's loop as if it were a key.
        choice->LoadOptionBaseClass(reader);
    }
}

static void ReadCheckAttribute(QE_TokenReader& reader, OptionCheck* check)
{
    wChar* text = reader.Is(L"CheckedKeyname:")   ? check->m_checkedKeyname
                : reader.Is(L"UncheckedKeyname:") ? check->m_uncheckedKeyname
                : nullptr;
    if (!text) {
        check->LoadOptionBaseClass(reader);
        return;
    }
    if (reader.Next()) {
        // 99 goes with the 100-character arrays of OptionCheck, not with OPTION_NAME_CAPACITY;
        // change them together.
        copywchar(reader.Token(), 99, text);
    }
}

/*
================
ReadKindBlock

"{", then entries "KeyName:" name "{" attributes "}", then "}". Reading stops at the
end of the file wherever it is; a file that ends inside a block is reported.
================
*/
static void ReadKindBlock(QE_TokenReader& reader, OptionDataContainer* options, bool choices)
{
    if (!OpenBlock(reader)) {
        return;
    }
    while (reader.NextInBlock() && reader.Is(L"KeyName:")) {
        OptionChoice* choice = nullptr;
        OptionCheck*  check = nullptr;
        // One of choice and check is set and the other stays null, which later selects the
        // attribute parser. The record is in its container from here on, so an early return below
        // leaves it there, partly filled.
        OptionBaseClass* record = choices ? (OptionBaseClass*)(choice = options->m_choiceOptions.AddNew())
                                          : (OptionBaseClass*)(check = options->m_checkOptions.AddNew());
        if (!reader.NextInBlock()) {
            return;
        }
        copywchar(reader.Token(), OPTION_NAME_CAPACITY - 1, record->m_keyName);
        if (!reader.NextInBlock()) {   // the entry's "{"
            return;
        }
        while (reader.NextInBlock()) {
            if (choice) {
                ReadChoiceAttribute(reader, choice);
            } else {
                ReadCheckAttribute(reader, check);
            }
        }
    }
}

// A block the reader passes over; the token after the keyword opens it.
static void SkipKindBlock(QE_TokenReader& reader)
{
    // Left unread, the tokens of this block would be taken for top-level keywords by the loop in
    // LoadOptionConfig.
    if (reader.EnterBlock()) {
        reader.SkipBlock();
    }
}

void OptionDataContainer::LoadOptionConfig()
{
    // Declared before the reader and alive until the function returns, so it spans both the
    // opening and the reading of the file.
    FileLookupScope noModDefinitions(false, true);
    QE_TokenReader reader;
    if (!reader.Open(OptionDefinitionsPath, L"r")) {
        return;
    }
    // Records are appended without clearing the containers, so a second run would add every option
    // again; LoadDefaultOptions guards against that with its flag.
    while (reader.Next()) {
        if (reader.Is(L"lineChoice:")) {
            ReadKindBlock(reader, this, true);
        } else if (reader.Is(L"lineCheck:")) {
            ReadKindBlock(reader, this, false);
        } else if (reader.Is(L"lineSlider:") || reader.Is(L"lineKeyBind:") || reader.Is(L"OptionsGroups:")) {
            SkipKindBlock(reader);
        }
    }
}

// ---------------------------------------------------------------------------------
// Configuration files
// ---------------------------------------------------------------------------------

void OptionDataContainer::LoadOptionValues(QE_TokenReader& reader)
{
    if (!OpenBlock(reader)) {
        return;
    }
    while (reader.NextInBlock()) {
        OptionChoice* choice = FindChoiceOption(reader.Token());
        OptionCheck*  check = choice ? nullptr : FindCheckOption(reader.Token());
        if (!choice && !check) {
            // Just the unknown name is passed over. For an undefined option followed by 1, the "1"
            // is looked up as a name on the next pass and normally passed over too.
            continue;
        }
        if (!reader.NextInBlock()) {
            return;
        }
        if (choice) {
            choice->m_selectedIndex = TokenInt(reader.Token());
            // Current and old value are set together, so a freshly loaded option does not look
            // changed.
            choice->m_oldSelectedIndex = choice->m_selectedIndex;
        } else {
            check->m_value = TokenInt(reader.Token()) != 0;
            check->m_oldValue = check->m_value;
        }
    }
}

static void ReadShadowValues(QE_TokenReader& reader, bool readShadows)
{
    if (!OpenBlock(reader)) {
        return;
    }
    wChar key[FILEIO_TEXT_CAPACITY];
    while (reader.NextInBlock()) {
        // The key is copied because the next read replaces the reader's current token.
        copywchar(reader.Token(), FILEIO_TEXT_CAPACITY - 1, key);
        if (!reader.NextInBlock()) {
            return;
        }
        // The pair has been consumed by now even when it is not wanted, so the loop still ends at
        // this block's own closing brace.
        if (!readShadows) {
            continue;   // the shadow settings always come from the defaults
        }
        int number = TokenInt(reader.Token());
        if (CompareWchar(key, L"CascadeLevels:")) {
            QEngine->CascadeLevels = number;
        } else if (CompareWchar(key, L"CascadePartition_1:")) {
            // Keys count from 1 and the array from 0: "CascadePartition_2:" fills element 1.
            QEngine->CascadePartition[0] = number;
        } else if (CompareWchar(key, L"CascadePartition_2:")) {
            QEngine->CascadePartition[1] = number;
        } else if (CompareWchar(key, L"CascadePartition_3:")) {
            QEngine->CascadePartition[2] = number;
        } else if (CompareWchar(key, L"ShadowMapSize:")) {
            QEngine->ShadowMapSize = number;
        }
    }
}

// A resolution of 0 takes the desktop's, cut to 1920 x 1080.
static void StoreResolution(sOtherOptions& other, int width, int height)
{
    // One zero replaces both sides: 1280 x 0 on a 2560 x 1440 desktop becomes 1920 x 1080. Each
    // side is cut separately, and a size given in full in the file is stored uncut.
    if (width == 0 || height == 0) {
        width = GetSystemMetrics(SM_CXSCREEN);
        height = GetSystemMetrics(SM_CYSCREEN);
        width = width > 1920 ? 1920 : width;
        height = height > 1080 ? 1080 : height;
    }
    other.m_resolutionWidth = width;
    other.m_resolutionHeight = height;
}

// The next token as a number, or fallback when the data has ended.
static int NextInt(QE_TokenReader& reader, int fallback)
{
    return reader.Next() ? TokenInt(reader.Token()) : fallback;
}

void OptionDataContainer::LoadOtherOptions(QE_TokenReader& reader, bool readShadows, bool skipResolution)
{
    if (!OpenBlock(reader)) {
        return;
    }
    while (reader.NextInBlock()) {
        if (reader.Is(L"Shadows:")) {
            ReadShadowValues(reader, readShadows);
        } else if (reader.Is(L"Resolution:")) {
            // Both numbers are read before skipResolution is tested; otherwise they would be met
            // as unknown keys and logged.
            int width = NextInt(reader, 0);
            int height = NextInt(reader, 0);
            if (!skipResolution) {
                StoreResolution(m_otherOptions, width, height);
            }
        } else if (reader.Is(L"UserUpdateIndex:")) {
            // The fallbacks here and for the input devices equal the defaults set by the
            // sOtherOptions constructor.
            m_otherOptions.m_userUpdateIndex = NextInt(reader, -1);
        } else if (reader.Is(L"InputDevicesAmount:")) {
            m_otherOptions.m_inputDevicesAmount = NextInt(reader, 5);
        } else if (reader.Is(L"Intro:") || reader.Is(L"ContentUpdateIndex:")) {
            // The value is read and dropped so that it does not reach the error branch as a key.
            reader.Next();
        } else {
            LogMessage(L"Error! LoadOtherOptions from config file <%s> <%s>", reader.Token(), reader.Path());
        }
    }
}

void OptionDataContainer::ReadConfigurationFile(const wChar* path, bool readShadows, bool skipResolution)
{
    // A file that does not exist is no error: the values already held stay, as do those of any
    // option the file does not mention.
    if (!FileExists(path)) {
        return;
    }
    QE_TokenReader reader;
    if (!reader.Open(path, L"r")) {
        return;
    }
    while (reader.Next()) {
        if (reader.Is(L"Options:")) {
            LoadOptionValues(reader);
        } else if (reader.Is(L"Config:")) {
            LoadOtherOptions(reader, readShadows, skipResolution);
        }
    }
}

void OptionDataContainer::LoadDefaultOptions(int skipResolution)
{
    if (m_defaultConfigLoaded) {
        return;
    }
    // Definitions come first, because LoadOptionValues can fill only records that exist. The flag
    // is set even if a file could not be opened, so a later call does not try again.
    LoadOptionConfig();
    ReadConfigurationFile(DefaultConfigPath, true, skipResolution != 0);
    m_defaultConfigLoaded = true;
}

void OptionDataContainer::OverwriteOptions()
{
    // Shadow values in the player's file are read past, leaving the defaults in force. The
    // resolution is taken here even when LoadDefaultOptions was told to skip it.
    ReadConfigurationFile(PlayerConfigPath, false, false);
}

// ---------------------------------------------------------------------------------
// Applying
// ---------------------------------------------------------------------------------

void OptionDataContainer::ApplySettings(int keyBindingsOnly)
{
    // A non-zero argument leaves every choice and check option uncommitted and unapplied.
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
    // The language follows the selected name, not its index: "LANG_FRENCH" gives 3 wherever the
    // definitions list it. A null or unlisted name keeps the current gameLanguage, which is still
    // compared with the one last applied.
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
// A check option reaches OptionFlags through SettingLogic only if it has a row here.
static const CheckFlagName CheckFlagNames[] = {
    { L"CHC_DISCORD", CHC_DISCORD },
    { L"CHC_RUNGAMEINBACKGROUND", CHC_RUNGAMEINBACKGROUND },
    { L"CHC_HARDVERS_CURSOR", CHC_HARDVERS_CURSOR },
    { L"CHC_SWITCHTOBESTADAPTER", CHC_SWITCHTOBESTADAPTER },
    { L"CHC_CHEATSENABLED", CHC_CHEATSENABLED },
    { L"CHC_MAPEDITOR", CHC_MAPEDITOR },
    { L"CHC_MUTEWHENPAUSED", CHC_MUTEWHENPAUSED },
};

// The key name alone decides the cast, so CHO_LANGUAGE must come with an OptionChoice and the CHC_
// names handled here with an OptionCheck. Any other name changes nothing in the engine; its value
// stays in the record.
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
        // The engine's flag has the opposite sense: showing the tutorial stores 0.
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
