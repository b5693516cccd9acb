#pragma once
// Names of input codes. Every code 0..480 has configuration-file names (written into
// and read from the configuration file's key-binding lines) and display names (shown
// in menus and hints). Flight-stick positions and axes have one name per model family
// and a generic one, so a binding written for one model reads back for every model.
// Five letter keys follow the keyboard scheme (0 QWERTY, 1 AZERTY, 2 QWERTZ).

#include "QE_Types.h"
#include "QE_Container.h"

const int KEY_NAME_CAPACITY = 32;              // 31 characters and the terminator
const int KEY_DEVICE_FIRST_CONNECTED = 9;      // device kind: the first flight stick in the list

struct KeyNameEntry {
    wChar Text[KEY_NAME_CAPACITY];
};
typedef CGrowableArray<KeyNameEntry> KeyNameList;

void GetKeyDisplayNames(KeyNameList* list, int code);
void GetKeyBindingNames(KeyNameList* list, int code, int deviceKind);
void GetKeyName(wChar* buffer, int code);      // the first display name into buffer (KEY_NAME_CAPACITY)
void GetKeyBindingName(wChar* buffer, int code, int deviceKind);   // buffer of KEY_NAME_CAPACITY
int  GetKeyCodeFromName(const wChar* name, int deviceKind);        // -1 when no code has the name

// The keyboard scheme from a stored choice index; an index outside 0..2 is logged and
// QWERTY is used, so that every code keeps its names.
void SetKeyboardScheme(int scheme);
