/*
 * Turns input codes into names and names back into codes. One builder tests the code ranges from
 * low to high, from the keyboard through mouse and pad to flight-stick positions and axes, and
 * appends names to a list, the preferred name first and any aliases behind it. The single-name
 * functions take the head of that list, while the reverse lookup builds the binding names of code
 * after code and compares them, so reading and writing share the same tables. Results also depend
 * on state read during the call: the keyboard scheme, the first connected flight stick and the
 * option that swaps the mouse buttons.
 */
#include "QE_KeyNames.h"
#include "QE_Input.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cwchar>
#include <cstring>

namespace {

// Keyboard configuration-file names by DirectInput scan code; null codes are "NotImpl<code>".
const wChar* KeyboardNames[256] = {};

// Pairs a scan code with a name; both the configuration table and the display table use this
// shape.
struct CodeName {
    int          Code;
    const wChar* Name;
};

// The scheme keys 16, 17, 21, 30 and 44 have no row here because SchemeKeys answers for them
// first. Code becomes an index into the 256-entry array, so a row must stay within 0..255. A scan
// code in neither table, such as 84, is named NotImpl84.
const CodeName KeyboardTable[] = {
    { 1, L"ESCAPE" }, { 2, L"1" }, { 3, L"2" }, { 4, L"3" }, { 5, L"4" }, { 6, L"5" }, { 7, L"6" }, { 8, L"7" },
    { 9, L"8" }, { 10, L"9" }, { 11, L"0" }, { 12, L"MINUS" }, { 13, L"EQUALS" }, { 14, L"BACK" }, { 15, L"TAB" },
    { 18, L"E" }, { 19, L"R" }, { 20, L"T" }, { 22, L"U" }, { 23, L"I" }, { 24, L"O" }, { 25, L"P" },
    { 26, L"LBRACKET" }, { 27, L"RBRACKET" }, { 28, L"RETURN" }, { 29, L"LCONTROL" }, { 31, L"S" }, { 32, L"D" },
    { 33, L"F" }, { 34, L"G" }, { 35, L"H" }, { 36, L"J" }, { 37, L"K" }, { 38, L"L" }, { 39, L"SEMICOLON" },
    { 40, L"APOSTROPHE" }, { 41, L"GRAVE" }, { 42, L"LSHIFT" }, { 43, L"BACKSLASH" }, { 45, L"X" }, { 46, L"C" },
    { 47, L"V" }, { 48, L"B" }, { 49, L"N" }, { 50, L"M" }, { 51, L"COMMA" }, { 52, L"PERIOD" }, { 53, L"SLASH" },
    { 54, L"RSHIFT" }, { 55, L"MULTIPLY" }, { 56, L"LMENU" }, { 57, L"SPACE" }, { 58, L"CAPITAL" }, { 59, L"F1" },
    { 60, L"F2" }, { 61, L"F3" }, { 62, L"F4" }, { 63, L"F5" }, { 64, L"F6" }, { 65, L"F7" }, { 66, L"F8" },
    { 67, L"F9" }, { 68, L"F10" }, { 69, L"NUMLOCK" }, { 70, L"SCROLL" }, { 71, L"NUMPAD7" }, { 72, L"NUMPAD8" },
    { 73, L"NUMPAD9" }, { 74, L"SUBTRACT" }, { 75, L"NUMPAD4" }, { 76, L"NUMPAD5" }, { 77, L"NUMPAD6" },
    { 78, L"ADD" }, { 79, L"NUMPAD1" }, { 80, L"NUMPAD2" }, { 81, L"NUMPAD3" }, { 82, L"NUMPAD0" },
    { 83, L"DECIMAL" }, { 86, L"LESS" }, { 87, L"F11" }, { 88, L"F12" }, { 100, L"F13" }, { 101, L"F14" },
    { 102, L"F15" }, { 112, L"KANA" }, { 115, L"ABNT1" }, { 121, L"CONVERT" }, { 123, L"NOCONVERT" },
    { 125, L"YEN" }, { 126, L"ABNT2" }, { 141, L"NUMPADEQUALS" }, { 144, L"PREVTRACK" }, { 145, L"AT" },
    { 146, L"COLON" }, { 147, L"UNDERLINE" }, { 148, L"KANJI" }, { 149, L"STOP" }, { 150, L"AX" },
    { 151, L"UNLABELED" }, { 153, L"NEXTTRACK" }, { 156, L"NUMPADENTER" }, { 157, L"RCONTROL" }, { 160, L"MUTE" },
    { 161, L"CALCULATOR" }, { 162, L"PLAYPAUSE" }, { 164, L"MEDIASTOP" }, { 174, L"VOLUMEDOWN" },
    { 176, L"VOLUMEUP" }, { 178, L"WEBHOME" }, { 179, L"NUMPADCOMMA" }, { 181, L"DIVIDE" }, { 183, L"SYSRQ" },
    { 184, L"RMENU" }, { 197, L"PAUSE" }, { 199, L"HOME" }, { 200, L"UP" }, { 201, L"PRIOR" }, { 203, L"LEFT" },
    { 205, L"RIGHT" }, { 207, L"END" }, { 208, L"DOWN" }, { 209, L"NEXT" }, { 210, L"INSERT" }, { 211, L"DELETE" },
    { 219, L"LWIN" }, { 220, L"RWIN" }, { 221, L"APPS" }, { 222, L"POWER" }, { 223, L"SLEEP" }, { 227, L"WAKE" },
    { 229, L"WEBSEARCH" }, { 230, L"WEBFAVORITES" }, { 231, L"WEBREFRESH" }, { 232, L"WEBSTOP" },
    { 233, L"WEBFORWARD" }, { 234, L"WEBBACK" }, { 235, L"MYCOMPUTER" }, { 236, L"MAIL" }, { 237, L"MEDIASELECT" },
};

// Menu names that replace the configuration name; a key without a row here shows its configuration
// name. They are not unique (12 and 74 both show a minus sign), so they could not serve the
// reverse lookup, which compares binding names.
const CodeName KeyboardDisplayTable[] = {
    { 1, L"ESC" }, { 12, L"-" }, { 13, L"=" }, { 55, L"*" }, { 71, L"N7" }, { 72, L"N8" }, { 73, L"N9" },
    { 74, L"-" }, { 75, L"N4" }, { 76, L"N5" }, { 77, L"N6" }, { 78, L"+" }, { 79, L"N1" }, { 80, L"N2" },
    { 81, L"N3" }, { 82, L"N0" }, { 156, L"N_ENT" }, { 181, L"/" },
};

// The five keys that follow the keyboard scheme: QWERTY, AZERTY, QWERTZ.
struct SchemeKey {
    int          Code;
    // Indexed by the keyboard scheme.
    const wChar* Names[3];
};
// Within one scheme the five names differ, so a lookup stays unambiguous. A stored name follows
// the letter and not the physical key: W is code 17 under scheme 0 and code 44 under scheme 1.
const SchemeKey SchemeKeys[] = {
    { 16, { L"Q", L"A", L"Q" } }, { 17, { L"W", L"Z", L"W" } }, { 21, { L"Y", L"Y", L"Z" } },
    { 30, { L"A", L"Q", L"A" } }, { 44, { L"Z", L"W", L"Y" } },
};

// Mouse and pad, codes 256..317.
const wChar* MousePadNames[] = {
    L"SCROLLUP", L"SCROLLDOWN", L"LMB", L"RMB", L"MMB", L"THUMBMB1", L"THUMBMB2", L"THUMBMB3", L"THUMBMB4",
    L"THUMBMB5", L"JOYSTICKXPLUS", L"JOYSTICKXMINUS", L"JOYSTICKYPLUS", L"JOYSTICKYMINUS", L"JOYSTICKZPLUS",
    L"JOYSTICKZMINUS", L"JOYSTICKXROTPLUS", L"JOYSTICKXROTMINUS", L"JOYSTICKYROTPLUS", L"JOYSTICKYROTMINUS",
    L"JOYSTICKZROTPLUS", L"JOYSTICKZROTMINUS",
};
// Clockwise from up, indexed by the distance from the first D-pad code, so the order must be kept.
const wChar* DpadNames[] = {
    L"DPAD_UP", L"DPAD_UPRIGHT", L"DPAD_RIGHT", L"DPAD_RIGHTDOWN", L"DPAD_DOWN", L"DPAD_DOWNLEFT", L"DPAD_LEFT",
    L"DPAD_LEFTUP",
};

// Flight-stick positions with model names: X52 (kind 0), TMFHX (kinds 3 and 7), H2
// (kinds 4 and 5), H1 (kind 6; kind 7 at 17, 19 and 21).
struct PositionNames {
    // Counted from the first flight-stick code. A position without a row, such as 31, gets just
    // its generic name HIDKEY31, in menus too.
    int          Position;
    const wChar* X52;
    const wChar* Tmfhx3;                       // kind 3
    // Differs from kind 3 at positions 10 and 11, and at 16 to 19, where this column is null.
    const wChar* Tmfhx7;                       // kind 7
    const wChar* H2;
    const wChar* H1;
    // Matters where Tmfhx7 is null: position 17 then gives kind 7 the name H1_DPad_Right, while
    // position 18 leaves it without a model name.
    bool         H1ForKind7;
};
// A null means the model has no name at that position; the names of the other models in the row
// still become aliases.
const PositionNames PositionTable[] = {
    { 0, L"X52_CLICK1", L"TMFHX_R1", L"TMFHX_R1", L"H2_THR_R_BTN", L"H1_F1", false },
    { 1, nullptr, L"TMFHX_L1", L"TMFHX_L1", L"H2_THR_1", L"H1_F2", false },
    { 2, L"X52_A", L"TMFHX_R3", L"TMFHX_R3", L"H2_THR_2", L"H1_B1", false },
    { 3, L"X52_B", L"TMFHX_L3", L"TMFHX_L3", L"H2_THR_Switch_Up", L"H1_B2", false },
    { 4, L"X52_C", L"TMFHX_5", L"TMFHX_5", L"H2_THR_Switch_Down", L"H1_X", false },
    { 5, nullptr, L"TMFHX_6", L"TMFHX_6", nullptr, L"H1_A", false },
    { 6, L"X52_D", L"TMFHX_7", L"TMFHX_7", L"H2_THR_Dpad_Left", L"H1_B", false },
    { 7, L"X52_E", L"TMFHX_8", L"TMFHX_8", L"H2_THR_Dpad_Up", L"H1_Y", false },
    { 8, nullptr, L"TMFHX_R2", L"TMFHX_R2", L"H2_THR_Dpad_Right", L"H1_B3", false },
    { 9, nullptr, L"TMFHX_L2", L"TMFHX_L2", L"H2_THR_Dpad_Down", L"H1_B4", false },
    { 10, nullptr, L"TMFHX_SE", L"TMFHX_SHARE", L"H2_THR_Dpad2_Left", L"H1_[]", false },
    { 11, nullptr, L"TMFHX_ST", L"TMFHX_OPTIONS", L"H2_THR_Dpad2_Up", L"H1_=", false },
    { 12, nullptr, L"TMFHX_DPad_Up", L"TMFHX_DPad_Up", L"H2_THR_Dpad2_Right", L"H1_13", false },
    { 13, nullptr, L"TMFHX_DPad_Up-Right", L"TMFHX_DPad_Up-Right", L"H2_THR_Dpad2_Down", L"H1_14", false },
    { 14, nullptr, L"TMFHX_DPad_Right", L"TMFHX_DPad_Right", L"H2_F1", L"H1_15", false },
    { 15, nullptr, L"TMFHX_DPad_Down-Right", L"TMFHX_DPad_Down-Right", L"H2_F2", L"H1_DPad_Up", false },
    { 16, nullptr, L"TMFHX_DPad_Down", nullptr, L"H2_B1", nullptr, false },
    { 17, nullptr, L"TMFHX_DPad_Down-Left", nullptr, L"H2_B2", L"H1_DPad_Right", true },
    { 18, nullptr, L"TMFHX_DPad_Left", nullptr, L"H2_Stick_L1", nullptr, false },
    { 19, nullptr, L"TMFHX_DPad_Up-Left", nullptr, L"H2_Stick_L2", L"H1_DPad_Down", true },
    { 20, nullptr, nullptr, nullptr, L"H2_Stick_L3", nullptr, false },
    { 21, nullptr, nullptr, nullptr, L"H2_Stick_L6", L"H1_DPad_Left", true },
    { 22, nullptr, nullptr, nullptr, L"H2_Stick_L5", nullptr, false },
    { 23, nullptr, nullptr, nullptr, L"H2_Stick_L4", nullptr, false },
    { 24, nullptr, nullptr, nullptr, L"H2_Stick_R3", nullptr, false },
    { 25, nullptr, nullptr, nullptr, L"H2_Stick_R2", nullptr, false },
    { 26, nullptr, nullptr, nullptr, L"H2_Stick_R1", nullptr, false },
    { 27, nullptr, nullptr, nullptr, L"H2_Stick_R4", nullptr, false },
    { 28, nullptr, nullptr, nullptr, L"H2_Stick_R5", nullptr, false },
    { 29, L"X52_I", nullptr, nullptr, L"H2_Stick_R6", nullptr, false },
    { 30, nullptr, nullptr, nullptr, L"H2_Dpad_Up", nullptr, false },
    { 32, nullptr, nullptr, nullptr, L"H2_Dpad_Right", nullptr, false },
    { 34, nullptr, nullptr, nullptr, L"H2_Dpad_Down", nullptr, false },
    { 36, nullptr, nullptr, nullptr, L"H2_Dpad_Left", nullptr, false },
};

// Flight-stick axes with names of their own. Kinds are bit masks (bit n = kind n).
struct AxisNames {
    int          Code;
    const wChar* FirstA;                       // first name for the kinds of MaskA
    // For example 0x88 covers kinds 3 and 7, 0x70 kinds 4 to 6, 0x30 kinds 4 and 5, and 0xC0 kinds
    // 6 and 7.
    unsigned     MaskA;
    const wChar* FirstB;                       // first name for the kinds of MaskB
    // Tested after MaskA; 0 means there is no second choice.
    unsigned     MaskB;
    // Rows with fewer than four leave null entries, which the builder skips.
    const wChar* Aliases[4];                   // after the first name, before the generic one
    // Used for any kind, and not unique: 458 and 460 both show Slider_R.
    const wChar* Display;                      // null: the display name is the first name
};
// Bit 3 is clear as well, so kind 3 also gets the generic name first, with names such as
// HIDAXIS_XPlus following as aliases.
const unsigned KindsXYRz = 0xF7;               // kinds 0, 1, 2, 4, 5, 6, 7; kind 8 takes the generic names
const AxisNames AxisTable[] = {
    { 446, L"HIDAXIS_XPlus", KindsXYRz, nullptr, 0, { L"HIDAXIS_XPlus" }, L"Right" },
    { 447, L"HIDAXIS_XMinus", KindsXYRz, nullptr, 0, { L"HIDAXIS_XMinus" }, L"Left" },
    { 448, L"HIDAXIS_YPlus", KindsXYRz, nullptr, 0, { L"HIDAXIS_YPlus" }, L"Up" },
    { 449, L"HIDAXIS_YMinus", KindsXYRz, nullptr, 0, { L"HIDAXIS_YMinus" }, L"Down" },
    { 450, L"HIDAXIS_Throttle_Plus", 0xFF, nullptr, 0,
      { L"HIDAXIS_Throttle_Down", L"X52_Throttle_Down", L"X56_Throttle_Down", L"TMFHX_Throttle_Down" },
      L"Throttle_Backward" },
    { 451, L"HIDAXIS_Throttle_Minus", 0xFF, nullptr, 0,
      { L"HIDAXIS_Throttle_Up", L"X52_Throttle_Up", L"X56_Throttle_Up", L"TMFHX_Throttle_Up" }, L"Throttle_Forward" },
    { 452, L"HIDAXIS_RzPlus", KindsXYRz, nullptr, 0, { L"HIDAXIS_RzPlus" }, L"Twist_Right" },
    { 453, L"HIDAXIS_RzMinus", KindsXYRz, nullptr, 0, { L"HIDAXIS_RzMinus" }, L"Twist_Left" },
    { 454, L"H_RFoot_Down", 0xF0, nullptr, 0, { L"H_RFoot_Down" }, nullptr },
    { 455, L"H_RFoot_Up", 0xF0, nullptr, 0, { L"H_RFoot_Up" }, nullptr },
    { 456, L"H_LFoot_Down", 0xF0, nullptr, 0, { L"H_LFoot_Down" }, nullptr },
    { 457, L"H_LFoot_Up", 0xF0, nullptr, 0, { L"H_LFoot_Up" }, nullptr },
    { 458, L"Plu", 0x88, L"H_Rudder_Right", 0x70, { L"H_Rudder_Right", L"Plu" }, L"Slider_R" },
    { 459, L"Min", 0x88, L"H_Rudder_Left", 0x70, { L"H_Rudder_Left", L"Min" }, L"Slider_L" },
    { 460, L"H2_THR_Dial_Plus", 0x30, L"H1_THR_X_Right", 0xC0, { L"H2_THR_Dial_Plus", L"H1_THR_X_Right" },
      L"Slider_R" },
    { 461, L"H2_THR_Dial_Minus", 0x30, L"H1_THR_X_Left", 0xC0, { L"H2_THR_Dial_Minus", L"H1_THR_X_Left" },
      L"Slider_L" },
    { 470, L"H2_THR_X_Plus", 0x30, nullptr, 0, { L"H2_THR_X_Plus" }, nullptr },
    { 471, L"H2_THR_X_Minus", 0x30, nullptr, 0, { L"H2_THR_X_Minus" }, nullptr },
    { 472, L"H2_THR_Y_Plus", 0x30, nullptr, 0, { L"H2_THR_Y_Plus" }, nullptr },
    { 473, L"H2_THR_Y_Minus", 0x30, nullptr, 0, { L"H2_THR_Y_Minus" }, nullptr },
    { 474, L"H2_THR_X_Right", 0x30, nullptr, 0, { L"H2_THR_X_Right" }, nullptr },
    { 475, L"H2_THR_X_Left", 0x30, nullptr, 0, { L"H2_THR_X_Left" }, nullptr },
};

// Appends one name by growing the list one entry. On failure the name is dropped and no error is
// returned, so callers must cope with a shorter or empty list.
void Add(KeyNameList* list, const wChar* text)
{
    // The storage and capacity are tested as well as the result, because the next lines write to
    // the last entry that Size claims to exist.
    if (FAILED(list->SetSize(list->Size + 1)) || !list->Data || list->Capacity < list->Size) {
        return;
    }
    KeyNameEntry& entry = list->Data[list->Size - 1];
    copywchar(text, KEY_NAME_CAPACITY, entry.Text);
}

const wChar* KeyboardName(int code)
{
    // The table is copied into the array on the first call. Entry 1 (ESCAPE) doubles as the mark
    // that this was done, so the row for code 1 must stay in the table or the copy is repeated on
    // every call.
    if (!KeyboardNames[1]) {
        for (const CodeName& row : KeyboardTable) {
            KeyboardNames[row.Code] = row.Name;
        }
    }
    // The code must be within 0..255, which the builder has tested by then. Null means the key has
    // no row.
    return KeyboardNames[code];
}

bool HasKind(unsigned mask, int kind)
{
    // The range is tested before the shift because the kind is -1 when no stick is connected, and
    // a shift by a negative count is undefined in C++.
    return kind >= 0 && kind < 9 && (mask & (1u << kind)) != 0;
}

// The kind a name list is built for: 9 is the first flight stick, -1 none.
int ResolveKind(int deviceKind)
{
    // The value 9 has to be replaced before the tables are used: the masks and the position switch
    // have no entry for it.
    return deviceKind == KEY_DEVICE_FIRST_CONNECTED ? Input.hotas.FirstDeviceKind() : deviceKind;
}

// Returns null when the model has no name at this position; kinds 1, 2, 8 and -1 end in the
// default case and get null for every row.
const wChar* PositionNameForKind(const PositionNames& row, int kind)
{
    switch (kind) {
    case 0: return row.X52;
    case 3: return row.Tmfhx3;
    case 7: return row.Tmfhx7 ? row.Tmfhx7 : (row.H1ForKind7 ? row.H1 : nullptr);
    case 4:
    case 5: return row.H2;
    case 6: return row.H1;
    default: return nullptr;
    }
}

// A model name without its family prefix.
const wChar* StripFamily(const wChar* name)
{
    // H2_THR_ must stand before H2_, since the first match wins: H2_THR_Dpad_Up becomes Dpad_Up,
    // but with H2_ tested first it would become THR_Dpad_Up. The result points into the given
    // name, so nothing is copied.
    static const wChar* prefixes[] = { L"X52_", L"TMFHX_", L"H2_THR_", L"H2_", L"H1_" };
    for (const wChar* prefix : prefixes) {
        const size_t length = wcslen(prefix);
        if (wcsncmp(name, prefix, length) == 0) {
            return name + length;
        }
    }
    return name;
}

// Appends the names of one code. Each range returns when done, so the next test needs just its
// upper bound. With display set the first name is the menu form, but configuration aliases may
// still follow it. The list is not cleared here, so a caller that wants the head to belong to this
// code must pass an empty one.
void BuildNames(KeyNameList* list, int code, int deviceKind, bool display)
{
    if (code < 0 || code > INPUT_CODE_LAST) {
        // GetKeyCodeFromName turns this text back into -1, so an invalid code stays invalid when
        // written and read.
        Add(list, L"N/A");
        return;
    }
    wChar buffer[KEY_NAME_CAPACITY];
    if (code < 256) {
        // Scheme keys come before the cached table and are looked up on every call, so a change of
        // scheme takes effect at once without refilling the cache.
        for (const SchemeKey& key : SchemeKeys) {
            if (key.Code == code) {
                const int scheme = Input.keyboardScheme;
                if (scheme >= 0 && scheme <= 2) {
                    Add(list, key.Names[scheme]);
                }
                return;   // no name under a scheme outside 0..2
            }
        }
        if (display) {
            for (const CodeName& row : KeyboardDisplayTable) {
                if (row.Code == code) {
                    Add(list, row.Name);
                    return;
                }
            }
        }
        if (const wChar* name = KeyboardName(code)) {
            Add(list, name);
        } else {
            _snwprintf(buffer, KEY_NAME_CAPACITY, L"NotImpl%d", code);
            // _snwprintf writes no terminator when the text fills the buffer, so the last
            // character is set by hand, here and after the calls below.
            buffer[KEY_NAME_CAPACITY - 1] = 0;
            Add(list, buffer);
        }
        return;
    }
    if (code < INPUT_CODE_PAD_BUTTON) {
        int index = code - 256;
        // With the option set, 258 is named RMB and 259 LMB. Binding names pass through here too,
        // so a lookup of LMB then returns 259. Without an engine object the names are not swapped.
        if (QEngine && QEngine->OptionFlags[CHC_MOUSEBUTTONSINVERTED] && (code == 258 || code == 259)) {
            index = code == 258 ? 3 : 2;
        }
        Add(list, MousePadNames[index]);
        return;
    }
    if (code < INPUT_CODE_DPAD) {
        // Numbered from 1, so the first pad button is JOYSTICKBUTTON1.
        _snwprintf(buffer, KEY_NAME_CAPACITY, L"JOYSTICKBUTTON%d", code - INPUT_CODE_PAD_BUTTON + 1);
        buffer[KEY_NAME_CAPACITY - 1] = 0;
        Add(list, buffer);
        return;
    }
    if (code < INPUT_CODE_HOTAS) {
        Add(list, DpadNames[code - INPUT_CODE_DPAD]);
        return;
    }
    // Has to be tested before the code below, which would give it a flight-stick name.
    if (code == INPUT_CODE_UNBOUND) {
        Add(list, L"UNBOUND");
        return;
    }
    // May be -1 with no stick connected; no model name or mask matches then, and the generic name
    // takes the lead in binding lists.
    const int kind = ResolveKind(deviceKind);
    if (code < INPUT_CODE_HOTAS_AXIS) {
        const int position = code - INPUT_CODE_HOTAS;
        wChar generic[KEY_NAME_CAPACITY];
        _snwprintf(generic, KEY_NAME_CAPACITY, L"HIDKEY%d", position);
        generic[KEY_NAME_CAPACITY - 1] = 0;
        const PositionNames* row = nullptr;
        for (const PositionNames& candidate : PositionTable) {
            if (candidate.Position == position) {
                row = &candidate;
            }
        }
        if (!row) {
            Add(list, generic);
            return;
        }
        const wChar* own = PositionNameForKind(*row, kind);
        if (!own) {
            // Menus show a bare number where the model has no name: position 5 on kind 0 shows 5,
            // while the configuration file gets HIDKEY5.
            if (display) {
                _snwprintf(buffer, KEY_NAME_CAPACITY, L"%d", position);
                buffer[KEY_NAME_CAPACITY - 1] = 0;
                Add(list, buffer);
            } else {
                Add(list, generic);
            }
        } else if (display) {
            // X52_A is shown as A. Position 10 of kind 6 keeps its prefix, since H1_[] would
            // otherwise shrink to a pair of brackets.
            Add(list, kind == 6 && position == 10 ? own : StripFamily(own));
        } else {
            Add(list, own);
        }
        // The names of all models follow whichever stick was asked for, so a binding written for
        // another model is still found. Position 0 for kind 0 gives the binding names X52_CLICK1,
        // H2_THR_R_BTN, H1_F1, X52_CLICK1, TMFHX_R1 and HIDKEY0; the repeated first name does not
        // change a lookup.
        const wChar* aliases[] = { row->H2, row->H1, row->X52, row->Tmfhx7, row->Tmfhx3 };
        for (int i = 0; i < 5; i++) {
            // The kind 3 name is left out when it equals the kind 7 name just added. At position
            // 10 TMFHX_SHARE and TMFHX_SE differ, so both are added.
            const bool repeat = i == 4 && row->Tmfhx7 && row->Tmfhx3 && wcscmp(row->Tmfhx7, row->Tmfhx3) == 0;
            if (aliases[i] && !repeat) {
                Add(list, aliases[i]);
            }
        }
        Add(list, generic);
        return;
    }
    // Up to 477 two codes share an axis, the even offset being plus. Axis 17 has the opposite
    // order: 478 gives HIDAXIS_17_Minus and 479 gives HIDAXIS_17_Plus.
    const int axis = code <= 477 ? (code - INPUT_CODE_HOTAS_AXIS) / 2 + 1 : 17;
    const bool plus = code <= 477 ? (code - INPUT_CODE_HOTAS_AXIS) % 2 == 0 : code == 479;
    wChar generic[KEY_NAME_CAPACITY];
    _snwprintf(generic, KEY_NAME_CAPACITY, L"HIDAXIS_%02d_%s", axis, plus ? L"Plus" : L"Minus");
    generic[KEY_NAME_CAPACITY - 1] = 0;
    const AxisNames* row = nullptr;
    for (const AxisNames& candidate : AxisTable) {
        if (candidate.Code == code) {
            row = &candidate;
        }
    }
    if (!row) {
        Add(list, generic);
        return;
    }
    // For code 458, kind 7 gets Plu, kind 5 gets H_Rudder_Right, and kind 0, in neither mask, gets
    // the generic name.
    const wChar* first = HasKind(row->MaskA, kind) ? row->FirstA : HasKind(row->MaskB, kind) ? row->FirstB : generic;
    // The display name ignores the kind, so 458 shows Slider_R even with no stick connected. A row
    // without one, such as 454, shows the name chosen above.
    Add(list, display && row->Display ? row->Display : first);
    for (const wChar* alias : row->Aliases) {
        if (alias) {
            Add(list, alias);
        }
    }
    Add(list, generic);
}

void CopyFirst(const KeyNameList& list, wChar* buffer)
{
    // Cleared first, so that a code without names yields an empty string and not the buffer's old
    // content.
    buffer[0] = 0;
    if (list.Size > 0) {
        copywchar(list.Data[0].Text, KEY_NAME_CAPACITY, buffer);
    }
}

}   // namespace

void GetKeyDisplayNames(KeyNameList* list, int code)
{
    BuildNames(list, code, KEY_DEVICE_FIRST_CONNECTED, true);
}

void GetKeyBindingNames(KeyNameList* list, int code, int deviceKind)
{
    BuildNames(list, code, deviceKind, false);
}

void GetKeyName(wChar* buffer, int code)
{
    KeyNameList list;
    GetKeyDisplayNames(&list, code);
    CopyFirst(list, buffer);
}

void GetKeyBindingName(wChar* buffer, int code, int deviceKind)
{
    KeyNameList list;
    GetKeyBindingNames(&list, code, deviceKind);
    CopyFirst(list, buffer);
}

/*
================
GetKeyCodeFromName

Searches the codes in order up to the last one; a code whose list is empty (a scheme key
under an unknown scheme) is passed over, so the codes after it are still found.
================
*/
int GetKeyCodeFromName(const wChar* name, int deviceKind)
{
    // Skips the search, as no code in the searched range carries this name.
    if (!name || wcscmp(name, L"N/A") == 0) {
        return -1;
    }
    // Names are compared with case, and the lowest matching code wins. Aliases count as much as
    // first names: X52_A leads to position 2 for every device kind. Each step builds a full list,
    // so a failed lookup costs one build per code.
    for (int code = 0; code <= INPUT_CODE_LAST; code++) {
        KeyNameList list;
        GetKeyBindingNames(&list, code, deviceKind);
        for (int i = 0; i < list.Size; i++) {
            if (wcscmp(list.Data[i].Text, name) == 0) {
                return code;
            }
        }
    }
    return -1;
}

void SetKeyboardScheme(int scheme)
{
    if (scheme < 0 || scheme > 2) {
        // Logged before the value is replaced, so that the message shows the rejected index.
        LogMessage(L"Error! keyboard scheme <%d> is not 0, 1 or 2; QWERTY is used", scheme);
        scheme = 0;
    }
    Input.keyboardScheme = scheme;
}
