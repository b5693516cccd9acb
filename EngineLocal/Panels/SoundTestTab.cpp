/*
 * Fills and shows the console's sound tab by looking its controls up by name. InitConsoleSoundTab
 * takes one snapshot of the sound slots and derives the combo rows, the test buttons' sounds and
 * the 3D fields from it, so a sound loaded later is missing until it runs again. Showing and
 * hiding walk one shared list of control names. Showing also rebuilds the list of playing sounds
 * from the live slots, under the load lock.
 */
#include "SoundTestTab.h"
#include "DeveloperConsole.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_Sound.h"
#include "QE_String.h"

#include <mutex>
#include <vector>
#include <cwchar>

namespace {

CGuiPanel* Console()
{
    return FindPanelById(PANEL_CONSOLE_ID);
}

// All sixteen are emptied by InitConsoleSoundTab, but only the SCGUI and SC3D boxes get rows
// there.
const wChar* const Combos[16] = { L"COM_SCM_KN0",      L"COM_SCM_KN1",      L"COM_SCM_KN2",     L"COM_SCV_KN0",
                                  L"COM_SCV_KN1",      L"COM_SCV_KN2",      L"COM_SCGUI_CLICK0", L"COM_SCGUI_CLICK1",
                                  L"COM_SCGUI_ROLL0",  L"COM_SCGUI_ROLL1",  L"COM_SC3D_KN0",    L"COM_SC3D_KN1",
                                  L"COM_SC3D_KN2",     L"COM_SCA_KN0",      L"COM_SCA_KN1",     L"COM_SCA_KN2" };

// The tab's controls but the shared list, in the order they are shown.
std::vector<const wChar*> TabControls()
{
    // Built on the first call and unchanged afterwards, which keeps the returned pointers valid.
    // They are taken only once the vector is full, because growing it can move the text of short
    // strings.
    static std::vector<std::wstring> names;
    if (names.empty()) {
        for (const wChar* n : { L"SPR_CSL_V00", L"SPR_CSL_V01", L"SPR_CSL_V02", L"SPR_CSL_V10", L"SPR_CSL_H",
                                L"LAB_SCM_MUSIC", L"LAB_SCV_VOICE", L"LAB_SCGUI_GUISFX", L"LAB_SCGUI_ROLL",
                                L"LAB_SCGUI_CLICK", L"COM_SCGUI_CLICK0", L"COM_SCGUI_CLICK1", L"COM_SCGUI_ROLL0",
                                L"COM_SCGUI_ROLL1", L"BTN_SCGUI_TEST0", L"BTN_SCGUI_TEST1", L"LAB_SCVOL_VOLUME",
                                L"LAB_SCVOL_MUSIC", L"LAB_SCVOL_VO", L"LAB_SCVOL_GUI", L"LAB_SCVOL_3D", L"SLD_SCVOL_MUSIC",
                                L"SLD_SCVOL_VO", L"SLD_SCVOL_GUI", L"SLD_SCVOL_3D", L"LAB_SC3D_3D", L"LAB_SCA_3D",
                                L"BTN_SCA_STOP0", L"BTN_SCA_STOP1", L"BTN_SCA_STOP2" }) {
            names.emplace_back(n);
        }
        wChar name[64];
        for (int n = 0; n < 3; n++) {
            for (const wChar* f : { L"COM_SCM_KN%d", L"BTN_SCM_PLAY%d", L"COM_SCV_KN%d", L"BTN_SCV_PLAY%d" }) {
                FormatString(name, 64, f, n);
                names.emplace_back(name);
            }
            for (const wChar* set : { L"SC3D", L"SCA" }) {
                for (const wChar* f : { L"LAB_%s_POS%d", L"LAB_%s_MINRNG%d", L"LAB_%s_MAXRNG%d", L"S31_%s_POS%d",
                                        L"S31_%s_MINRNG%d", L"S31_%s_MAXRNG%d", L"EDB_%s_POS%d", L"EDB_%s_MINRNG%d",
                                        L"EDB_%s_MAXRNG%d", L"COM_%s_KN%d", L"BTN_%s_PLAY%d" }) {
                    // Set "SC3D" with n 1 gives names such as "LAB_SC3D_POS1" and
                    // "EDB_SC3D_MINRNG1".
                    FormatString(name, 64, f, set, n);
                    names.emplace_back(name);
                }
            }
        }
    }
    std::vector<const wChar*> out;
    for (const std::wstring& n : names) {
        out.push_back(n.c_str());
    }
    return out;
}

// Key is a copy of the slot's name, so an entry can still be read after the load lock is released.
struct ListedSound {
    int32_t      Slot;
    std::wstring Key;
    int32_t      Sort;
};

// The slots in use, read under the unit's load lock so that no load hands a slot over
// while its name is read.
std::vector<ListedSound> SoundsInUse()
{
    std::vector<ListedSound> sounds;
    SoundUnit*               unit = GetSoundUnit();
    if (!unit) {
        return sounds;
    }
    std::lock_guard<std::mutex> lock(unit->LoadLock);
    for (int32_t i = 0; i < SOUND_SLOT_COUNT; i++) {
        // Slots are visited in ascending order, and the callers rely on that: the first entry of a
        // sort is its lowest slot.
        const SoundSlot& slot = unit->Slots[i];
        if (slot.Created.load()) {
            sounds.push_back({ i, slot.KeyName, slot.Sort });
        }
    }
    return sounds;
}

// The first slot in use of that key name, as the sound service finds it; logged when none.
int32_t SlotOfKey(const std::vector<ListedSound>& sounds, const wChar* key)
{
    // When slots 3 and 7 share a key the answer is 3, so a combo row made from slot 7 also leads
    // to slot 3.
    for (const ListedSound& s : sounds) {
        if (s.Key == key) {
            return s.Slot;
        }
    }
    LogMessage(L"Error!!! GetSoundByKeyName() Sound not found! <%s>", key ? key : L"");
    return -1;
}

const wChar* SelectedKey(CComboBox* combo)
{
    // With no cell at the selected index the answer is an empty text, not null, so that SlotOfKey
    // can compare it.
    const ListCell* cell = combo->ListBox.GetFirstCell(combo->ListBox.SelectedIndex);
    return cell ? cell->Text : L"";
}

} // namespace

void InitConsoleSoundTab()
{
    CGuiPanel* p = Console();
    if (!p) {
        return;
    }
    // The lookups in this function are used without a null test, so the panel has to hold the
    // controls under exactly these names.
    for (const wChar* name : Combos) {
        p->GetComboBox(name)->Clear();
    }
    const std::vector<ListedSound> sounds = SoundsInUse();
    // These counts guard the later steps: with no sound of a sort its boxes have no row 0 to
    // select, and the buttons or fields that depend on them keep what they had.
    int32_t ui = 0, effects = 0;
    for (const ListedSound& s : sounds) {
        if (s.Sort == SOUND_SORT_INTERFACE) {
            for (const wChar* name : { L"COM_SCGUI_CLICK0", L"COM_SCGUI_CLICK1", L"COM_SCGUI_ROLL0", L"COM_SCGUI_ROLL1" }) {
                p->GetComboBox(name)->AddRow(s.Key.c_str());
            }
            ui++;
        } else if (s.Sort == SOUND_SORT_EFFECTS) {
            for (const wChar* name : { L"COM_SC3D_KN0", L"COM_SC3D_KN1", L"COM_SC3D_KN2" }) {
                p->GetComboBox(name)->AddRow(s.Key.c_str());
            }
            effects++;
        }
    }
    if (ui > 0) {
        for (const wChar* name : { L"COM_SCGUI_CLICK0", L"COM_SCGUI_CLICK1", L"COM_SCGUI_ROLL0", L"COM_SCGUI_ROLL1" }) {
            p->GetComboBox(name)->SetSelectedIndex(0);
        }
    }
    if (effects > 0) {
        for (const wChar* name : { L"COM_SC3D_KN0", L"COM_SC3D_KN1", L"COM_SC3D_KN2" }) {
            p->GetComboBox(name)->SetSelectedIndex(0);
        }
    }
    const struct {
        const wChar* Slider;
        int32_t      Sort;
    } volumes[4] = { { L"SLD_SCVOL_MUSIC", SOUND_SORT_MUSIC }, { L"SLD_SCVOL_VO", SOUND_SORT_VOICE },
                     { L"SLD_SCVOL_GUI", SOUND_SORT_INTERFACE }, { L"SLD_SCVOL_3D", SOUND_SORT_EFFECTS } };
    for (const auto& v : volumes) {
        CSlider* slider = p->GetSlider(v.Slider);
        // The product is cut, not rounded: a volume of 0.5 on a slider with maximum 255 gives
        // position 127.
        slider->SliderPosition = (int32_t)(GetCategoryVolume(v.Sort) * (float)slider->SliderPositionMax);
    }
    wChar name[128];
    if (ui > 0) {
        for (int n = 0; n < 2; n++) {
            FormatString(name, 128, L"BTN_SCGUI_TEST%d", n);
            // The button is fetched before the buffer is reused for the combo names. Both buttons
            // end up with the same sounds, as each box has just had row 0 selected.
            CButton* button = p->GetButton(name);
            FormatString(name, 128, L"COM_SCGUI_CLICK%d", n);
            // The slot is stored as a number; a key that is not found stores -1 and leaves a log
            // line.
            button->SfxClick = SlotOfKey(sounds, SelectedKey(p->GetComboBox(name)));
            FormatString(name, 128, L"COM_SCGUI_ROLL%d", n);
            button->SfxRollOver = SlotOfKey(sounds, SelectedKey(p->GetComboBox(name)));
        }
    }
    if (effects > 0) {
        SoundUnit* unit = GetSoundUnit();
        for (int n = 0; n < 3; n++) {
            FormatString(name, 128, L"COM_SC3D_KN%d", n);
            const int32_t slot = SlotOfKey(sounds, SelectedKey(p->GetComboBox(name)));
            // A row without a slot keeps its old field texts, and the other rows are still filled.
            if (slot < 0 || !unit) {
                continue;
            }
            const SoundSlot& s = unit->Slots[slot];
            wChar text[128];
            Float3ToString(s.Position, text);
            FormatString(name, 128, L"EDB_SC3D_POS%d", n);
            p->GetEditBox(name)->SetText(text, false);
            FloatToString(s.MinDistance, text);
            FormatString(name, 128, L"EDB_SC3D_MINRNG%d", n);
            p->GetEditBox(name)->SetText(text, false);
            FloatToString(s.MaxDistance, text);
            FormatString(name, 128, L"EDB_SC3D_MAXRNG%d", n);
            p->GetEditBox(name)->SetText(text, false);
        }
    }
}

void HideConsoleSoundTab(CGuiPanel* p)
{
    // LSB_LISTLIST is not among these names, so the shared list stays as it is.
    for (const wChar* name : TabControls()) {
        SetDeveloperControlShown(p, name, false);
    }
}

void ShowConsoleSoundTab()
{
    CGuiPanel* p = Console();
    if (!p) {
        return;
    }
    for (const wChar* name : TabControls()) {
        SetDeveloperControlShown(p, name, true);
    }
    // TabControls leaves the shared list out, so it has to be shown separately.
    SetDeveloperControlShown(p, L"LSB_LISTLIST", true);
    CListBox* list = p->GetListBox(L"LSB_LISTLIST");
    // Cleared before the sound unit is tested, so that old rows go even when there is no unit.
    list->Clear();
    SoundUnit* unit = GetSoundUnit();
    if (!unit) {
        return;
    }
    // Held to the end of the function, since slot names and voices are read during the whole scan.
    std::lock_guard<std::mutex> lock(unit->LoadLock);
    wChar row[256];
    for (int32_t i = 0; i < SOUND_SLOT_COUNT; i++) {
        SoundSlot& slot = unit->Slots[i];
        // The Playing flag alone does not earn a row: one of the slot's voices must also have a
        // buffer queued, which in XAudio2 includes the one being played.
        if (!slot.Created.load() || !slot.Playing) {
            continue;
        }
        for (int v = 0; v < SOUND_VOICE_COUNT; v++) {
            IXAudio2SourceVoice* voice = slot.Voices[v];
            if (!voice) {
                continue;
            }
            XAUDIO2_VOICE_STATE state = {};
            voice->GetState(&state, 0);
            if (state.BuffersQueued > 0) {
                // A slot named "door" at volume 0.5 is listed as "door(0.50)".
                FormatString(row, 256, L"%s(%0.2f)", slot.KeyName, slot.CurrentVolume);
                list->AddRow(row);
                // One busy voice is enough; without this a sound playing on three voices would be
                // listed three times.
                break;
            }
        }
    }
}
