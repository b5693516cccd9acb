// The game configuration file: "Data\DefaultConfig\GameConfigurationDefault.cfg" holds
// the shipped defaults, "GameConfiguration.cfg" the player's values over them. Both hold
// a "Config:" block (shadows, intro entries, resolution, update indices, the number of
// names on a key-binding line) and an "Options:" block of option values. The player's
// file is written whole, with only the options that differ from the defaults.
#include "QE_GameConfiguration.h"
#include "QE_Options.h"
#include "QE_Input.h"
#include "QE_KeyNames.h"
#include "QE_KeyBindings.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_TokenReader.h"
#include "QE_String.h"
#include "QE_Log.h"
#include "QE_OptionFlags.h"

#include <windows.h>
#include <cmath>
#include <cstdlib>
#include <cwchar>

bool DesktopClampFlag = false;

namespace {

const wChar* DefaultConfigPath = L"Data\\DefaultConfig\\GameConfigurationDefault.cfg";
const wChar* PlayerConfigPath = L"GameConfiguration.cfg";
const int    LargestResolution = 16384;        // no display mode is wider or taller

int TokenInt(const wChar* token)
{
    return (int)wcstol(token, nullptr, 10);
}

// The next token of the block as a number; false at its end.
bool NextInt(QE_TokenReader& reader, int* value)
{
    if (!reader.NextInBlock()) {
        return false;
    }
    *value = TokenInt(reader.Token());
    return true;
}

bool SameIntro(const IntroEntry& entry, const wChar* text)
{
    return wcsncmp(entry.Text, text, INTRO_ENTRY_CAPACITY - 1) == 0;
}

/*
================
AddIntro

The defaults are read again each time the configuration is saved; an entry the list
already holds is not appended a second time, so the file does not grow with each save.
================
*/
void AddIntro(const wChar* text)
{
    CGrowableArray<IntroEntry>& list = QEngine->IntroList;
    for (int i = 0; i < list.Size; i++) {
        if (SameIntro(list[i], text)) {
            return;
        }
    }
    if (FAILED(list.SetSize(list.Size + 1)) || !list.Data || list.Capacity < list.Size) {
        return;
    }
    copywchar(text, INTRO_ENTRY_CAPACITY, list[list.Size - 1].Text);
}

/*
================
ReadConfigurationFile

A missing file leaves the values as they are (the player has not saved any yet). A file
that cannot be opened, or that ends inside one of its blocks (a file cut short, which the
token reader logs), is refused with a false answer; what was read before the cut stays,
each value whole and checked as it was read. A single line the reader cannot take is
logged and passed over.
================
*/
bool ReadConfigurationFile(OptionDataContainer* options, const wChar* path, bool readShadows, bool skipResolution)
{
    if (!FileExists(path)) {
        return true;
    }
    QE_TokenReader reader;
    if (!reader.Open(path, L"r")) {
        return false;
    }
    while (reader.Next()) {
        if (reader.Is(L"Options:")) {
            options->LoadOptionValues(reader);
        } else if (reader.Is(L"Config:")) {
            options->LoadOtherOptions(reader, readShadows, skipResolution);
        }
    }
    return !reader.EndedInsideBlock();
}

// The developer switches: option flags without a control in the options menu, set by a
// line of the player's file that a developer writes there by hand ("CHC_CHEATSENABLED 1"
// turns the developer keys on), kept when the game writes the file again.
struct DeveloperSwitch {
    const wChar* KeyName;
    int32_t      Flag;
};
const DeveloperSwitch DeveloperSwitches[] = { { L"CHC_CHEATSENABLED", CHC_CHEATSENABLED },
                                              { L"CHC_MAPEDITOR", CHC_MAPEDITOR } };

const DeveloperSwitch* FindDeveloperSwitch(const wChar* key)
{
    for (const DeveloperSwitch& s : DeveloperSwitches) {
        if (CompareWchar(key, s.KeyName)) {
            return &s;
        }
    }
    return nullptr;
}

}   // namespace

void OptionDataContainer::LoadGameConfigurationDefault(bool skipResolution)
{
    if (m_defaultConfigLoaded) {
        return;
    }
    LoadOptionConfig();
    ReadConfigurationFile(this, DefaultConfigPath, true, skipResolution);
    m_defaultConfigLoaded = true;
}

bool OptionDataContainer::LoadGameConfiguration()
{
    return ReadConfigurationFile(this, PlayerConfigPath, false, false);
}

void OptionDataContainer::LoadOptionValues(QE_TokenReader& reader)
{
    if (reader.EnterBlock()) {
        while (reader.NextInBlock()) {
            const wChar* key = reader.Token();
            if (OptionChoice* choice = FindChoiceOption(key)) {
                if (!reader.NextInBlock()) {
                    break;
                }
                int index = TokenInt(reader.Token());
                if (CompareWchar(choice->m_keyName, L"CHO_DIFFICULTY")) {
                    index = 1;
                    for (uint32_t i = 0; i < choice->m_keyNames.ElementNum(); i++) {
                        if (CompareWchar(choice->m_keyNames[i]->Text, reader.Token())) {
                            index = (int)i;
                            break;
                        }
                    }
                } else if (CompareWchar(choice->m_keyName, L"CHO_KEYBOARDSCHEME")) {
                    SetKeyboardScheme(index);   // an index outside 0..2 is logged and read as 0
                    index = Input.keyboardScheme;
                }
                // A choice the option does not have keeps the value read before it.
                if (index < 0 || index >= (int)choice->m_keyNames.ElementNum()) {
                    LogMessage(L"Error! option <%s>: choice <%d> is not one of its %d; <%d> is kept", choice->m_keyName,
                               index, (int)choice->m_keyNames.ElementNum(), choice->m_selectedIndex);
                    continue;
                }
                choice->m_selectedIndex = index;
                choice->m_oldSelectedIndex = index;
            } else if (OptionCheck* check = FindCheckOption(key)) {
                if (!reader.NextInBlock()) {
                    break;
                }
                check->m_value = check->m_oldValue = TokenInt(reader.Token()) != 0;
            } else if (OptionSlider* slider = FindSliderOption(key)) {
                if (!reader.NextInBlock()) {
                    break;
                }
                // Not a number, or outside the slider: the value read before it is kept.
                const float value = (float)wcstod(reader.Token(), nullptr);
                const bool ranged = slider->m_maxValue > slider->m_minValue;
                if (!std::isfinite(value) || (ranged && (value < slider->m_minValue || value > slider->m_maxValue))) {
                    LogMessage(L"Error! option <%s>: value <%s> is outside %f .. %f; %f is kept", slider->m_keyName,
                               reader.Token(), (double)slider->m_minValue, (double)slider->m_maxValue,
                               (double)slider->m_value);
                    continue;
                }
                slider->m_value = slider->m_oldValue = value;
            } else if (OptionKeyBind* binding = FindKeybind(key)) {
                if (!binding->Load(reader, m_otherOptions.m_inputDevicesAmount, this)) {
                    break;
                }
            } else if (const DeveloperSwitch* developer = FindDeveloperSwitch(key)) {
                if (!reader.NextInBlock()) {
                    break;
                }
                if (QEngine) {
                    QEngine->OptionFlags[developer->Flag] = TokenInt(reader.Token()) != 0 ? 1 : 0;
                }
            }
        }
    }
    ResolvePrerequisites();
    DeriveSuppressingActions();
}

void OptionDataContainer::ReadShadows(QE_TokenReader& reader, bool readShadows)
{
    if (!reader.EnterBlock()) {
        return;
    }
    QE_EngineGlobalClass* root = QEngine;
    while (reader.NextInBlock()) {
        if (!readShadows) {
            if (!reader.NextInBlock()) {   // key and value in pairs
                return;
            }
            continue;
        }
        int* setting = reader.Is(L"CascadeLevels:")        ? &root->CascadeLevels
                     : reader.Is(L"CascadePartition_1:")   ? &root->CascadePartition[0]
                     : reader.Is(L"CascadePartition_2:")   ? &root->CascadePartition[1]
                     : reader.Is(L"CascadePartition_3:")   ? &root->CascadePartition[2]
                     : reader.Is(L"ShadowMapSize:")        ? &root->ShadowMapSize
                                                           : nullptr;
        if (setting && !NextInt(reader, setting)) {
            return;
        }
    }
}

/*
================
OptionDataContainer::LoadOtherOptions

"Resolution:" 0 0 (or a size no display has) takes the desktop's, cut to 1920 x 1080;
the desktop-clamp flag records the cut so that the window type falls back once.
================
*/
void OptionDataContainer::LoadOtherOptions(QE_TokenReader& reader, bool readShadows, bool skipResolution)
{
    if (!reader.EnterBlock()) {
        return;
    }
    while (reader.NextInBlock()) {
        if (reader.Is(L"Shadows:")) {
            ReadShadows(reader, readShadows);
        } else if (reader.Is(L"Intro:")) {
            if (!reader.NextInBlock()) {
                return;
            }
            AddIntro(reader.Token());
        } else if (reader.Is(L"Resolution:")) {
            int width = 0, height = 0;
            if (!NextInt(reader, &width) || !NextInt(reader, &height)) {
                return;
            }
            if (skipResolution) {
                DesktopClampFlag = false;
                continue;
            }
            if (width < 0 || height < 0 || width > LargestResolution || height > LargestResolution) {
                LogMessage(L"Error! Resolution <%d> x <%d> in <%s> is out of range; the desktop's is used", width, height,
                           reader.Path());
                width = height = 0;
            }
            if (width != 0 && height != 0) {
                DesktopClampFlag = false;
            } else {
                width = GetSystemMetrics(SM_CXSCREEN);
                height = GetSystemMetrics(SM_CYSCREEN);
                if (width > 1920 || height > 1080) {
                    DesktopClampFlag = true;
                }
                width = width > 1920 ? 1920 : width;
                height = height > 1080 ? 1080 : height;
            }
            m_otherOptions.m_resolutionWidth = width;
            m_otherOptions.m_resolutionHeight = height;
        } else if (reader.Is(L"UserUpdateIndex:")) {
            if (!NextInt(reader, &m_otherOptions.m_userUpdateIndex)) {
                return;
            }
        } else if (reader.Is(L"ContentUpdateIndex:")) {
            int index = 0;
            if (!NextInt(reader, &index)) {
                return;
            }
            if (index > QEngine->ContentUpdateIndex) {
                QEngine->ContentUpdateIndex = index;
            }
        } else if (reader.Is(L"InputDevicesAmount:")) {
            if (!NextInt(reader, &m_otherOptions.m_inputDevicesAmount)) {
                return;
            }
        } else {
            LogMessage(L"Error! LoadOtherOptions from config file <%s> <%s>", reader.Token(), reader.Path());
        }
    }
}

void OptionDataContainer::SaveOtherOptions(QE_FileIO& file) const
{
    const QE_EngineGlobalClass* root = QEngine;
    file.Print(L"Config:\t\n{\t\n\tShadows:\t\n\t{\t\n");
    const int levels = root->CascadeLevels;
    if (levels < 0 || levels > 3) {
        LogMessage(L"Error, void OptionDataContainer::sOtherOptions::SaveOtherOptions(QE_FileIO & file), cascadeLevel <%d> not implemented",
                   levels);
    } else {
        if (levels == 3) {
            file.Print(L"\t\tCascadePartition_3:\t%d\n", root->CascadePartition[2]);
        }
        if (levels >= 2) {
            file.Print(L"\t\tCascadePartition_2:\t%d\n", root->CascadePartition[1]);
        }
        if (levels >= 1) {
            file.Print(L"\t\tCascadePartition_1:\t%d\n", root->CascadePartition[0]);
        }
        file.Print(L"\t\tCascadeLevels:\t%d\n\t\tShadowMapSize:\t%d\n", levels, root->ShadowMapSize);
    }
    file.Print(L"\t}\t\n");
    for (int i = 0; i < root->IntroList.Size; i++) {
        file.Print(L"\tIntro:\t%s\n", root->IntroList[i].Text);
    }
    file.Print(L"\tResolution: %d %d\n", root->DisplayWidth, root->DisplayHeight);
    file.Print(L"\tUserUpdateIndex:\t%d\n", m_otherOptions.m_userUpdateIndex);
    file.Print(L"\tInputDevicesAmount:\t%d\n", 8);
    file.Print(L"}\t\n");
}

void OptionChoice::Save(QE_FileIO& file) const
{
    if (CompareWchar(m_keyName, L"CHO_DIFFICULTY")) {
        const wChar* name = GetSelectedName();
        file.Print(L"\t%s\t%s\n", m_keyName, name ? name : L"");
    } else {
        file.Print(L"\t%s\t%d\n", m_keyName, m_selectedIndex);
    }
}

void OptionCheck::Save(QE_FileIO& file) const
{
    file.Print(L"\t%s\t%d\n", m_keyName, m_value ? 1 : 0);
}

void OptionSlider::Save(QE_FileIO& file) const
{
    file.Print(L"\t%s\t%f\n", m_keyName, (double)m_value);
}

/*
================
OptionDataContainer::SaveOptionConfig

The file is written beside the player's configuration first; only when every write went
through to the system does it replace the previous one. A failure (a full
disk) removes the new file, keeps the previous configuration as it was, is logged and
answers false.
================
*/
bool OptionDataContainer::SaveOptionConfig()
{
    const int scheme = Input.keyboardScheme;
    OptionDataContainer* defaults = new OptionDataContainer;
    defaults->LoadGameConfigurationDefault(true);
    Input.keyboardScheme = scheme;

    wChar temporary[FILEIO_TEXT_CAPACITY];
    FormatString(temporary, FILEIO_TEXT_CAPACITY, L"%s.new", PlayerConfigPath);
    QE_FileIO file;
    int opened;
    {
        FileLookupScope playerFolder(false, true);
        opened = file.OpenFile(temporary, L"w");
    }
    if (opened != 0) {
        LogMessage(L"Error! SaveOptionConfig <%s> could not be written; the previous file is kept", PlayerConfigPath);
        defaults->ReleaseOptions();
        delete defaults;
        return false;
    }
    SaveOtherOptions(file);
    file.Print(L"Options:\t\n{\t\n");
    for (uint32_t i = 0; i < m_choiceOptions.ElementNum(); i++) {
        const OptionChoice* choice = m_choiceOptions[i];
        const OptionChoice* shipped = defaults->FindChoiceOption(choice->m_keyName);
        if (!shipped || shipped->m_selectedIndex != choice->m_selectedIndex) {
            choice->Save(file);
        }
    }
    for (uint32_t i = 0; i < m_checkOptions.ElementNum(); i++) {
        const OptionCheck* check = m_checkOptions[i];
        const OptionCheck* shipped = defaults->FindCheckOption(check->m_keyName);
        if (!shipped || shipped->m_value != check->m_value) {
            check->Save(file);
        }
    }
    for (const DeveloperSwitch& developer : DeveloperSwitches) {
        if (QEngine && QEngine->OptionFlags[developer.Flag]) {
            file.Print(L"\t%s\t1\n", developer.KeyName);
        }
    }
    for (uint32_t i = 0; i < m_sliderOptions.ElementNum(); i++) {
        const OptionSlider* slider = m_sliderOptions[i];
        const OptionSlider* shipped = defaults->FindSliderOption(slider->m_keyName);
        if (!shipped || std::isnan(slider->m_value) || shipped->m_value != slider->m_value) {
            slider->Save(file);
        }
    }
    for (uint32_t i = 0; i < m_keyBindOptions.ElementNum(); i++) {
        const OptionKeyBind* binding = m_keyBindOptions[i];
        const OptionKeyBind* shipped = defaults->FindKeybind(binding->m_keyName);
        bool differs = !shipped;
        for (int slot = 0; !differs && slot < KEYBIND_SLOTS; slot++) {
            differs = shipped->m_keyBinding[slot] != binding->m_keyBinding[slot];
        }
        if (differs) {
            binding->Save(file);
        }
    }
    file.Print(L"}\t\n");
    bool ok = file.FlushWrites();
    file.CloseFile();
    defaults->ReleaseOptions();
    delete defaults;
    if (ok && !ReplaceFileWithWritten(temporary, PlayerConfigPath)) {
        ok = false;
    }
    if (!ok) {
        LogMessage(L"Error! SaveOptionConfig <%s> write failed; the previous file is kept", PlayerConfigPath);
        DeleteFileW(temporary);
    }
    return ok;
}

void LoadOptions()
{
    QE_EngineGlobalClass* root = QEngine;
    LogMessage(L"LoadOptions>>");
    root->Options.LoadGameConfigurationDefault(false);
    LogMessage(L"\tOverwriteOptions");
    root->Options.LoadGameConfiguration();
    root->DisplayWidth = root->Options.m_otherOptions.m_resolutionWidth;
    root->DisplayHeight = root->Options.m_otherOptions.m_resolutionHeight;
    root->Options.ApplySettings(false);
    LogMessage(L"LoadOptions<<");
}
