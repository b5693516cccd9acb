/*
 * Keeps the game's alignment colours, starting from built-in values and replacing them with those
 * found in text files. The base file and the add-on folders all load into the same
 * GameVariableDefinitions, so the order of the calls matters: a later file overrides the colours
 * it names and leaves the rest.
 */
#include "Morvane_VariableDefinitions.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_FileIO.h"
#include "QE_TokenReader.h"

#include <cstring>

VariableDefinitions GameVariableDefinitions;

static void SetColour(float* colour, float r, float g, float b, float a)
{
    colour[0] = r;
    colour[1] = g;
    colour[2] = b;
    colour[3] = a;
}

VariableDefinitions::VariableDefinitions()
{
    SetColour(AlignColourNeutral, 0.74509805f, 0.9254902f, 1.0f, 1.0f);
    SetColour(AlignColourAlly, 0.231f, 1.0f, 0.0f, 1.0f);
    SetColour(AlignColourEnemy, 1.0f, 0.0f, 0.0f, 1.0f);
    SetColour(AlignColourPlayer, 0.231f, 1.0f, 0.0f, 1.0f);
}

// Compares addresses, not values, because ally and player start with the same colour. The pointer
// must come from ColourOfKey on the same store; any other one is named as the player's.
static const wChar* ColourKeyName(const VariableDefinitions* store, const float* colour)
{
    return colour == store->AlignColourNeutral ? L"ALIGNCOLORNEUTRAL"
         : colour == store->AlignColourAlly    ? L"ALIGNCOLORALLY"
         : colour == store->AlignColourEnemy   ? L"ALIGNCOLORENEMY"
                                               : L"ALIGNCOLORPLAYER";
}

// The colour a key word names, or null for any other word.
static float* ColourOfKey(VariableDefinitions* store, const wChar* word)
{
    if (CompareWchar(word, L"ALIGNCOLORNEUTRAL")) {
        return store->AlignColourNeutral;
    }
    if (CompareWchar(word, L"ALIGNCOLORALLY")) {
        return store->AlignColourAlly;
    }
    if (CompareWchar(word, L"ALIGNCOLORENEMY")) {
        return store->AlignColourEnemy;
    }
    if (CompareWchar(word, L"ALIGNCOLORPLAYER")) {
        return store->AlignColourPlayer;
    }
    return nullptr;
}

/*
================
LoadVariableDefinitions

Words that name no colour are passed over; a colour key takes the four numbers after
it, so a key named twice keeps the second set.
================
*/
void LoadVariableDefinitions(VariableDefinitions* store, const wChar* path)
{
    QE_TokenReader reader;
    if (!store || !reader.Open(path, L"r")) {
        return;
    }
    while (reader.Next()) {
        float* colour = ColourOfKey(store, reader.Token());
        if (colour) {
            // The numbers go into a copy first, so a key with fewer than four of them leaves the
            // stored colour whole.
            float values[4] = { colour[0], colour[1], colour[2], colour[3] };
            if (reader.ReadFloats(values, 4)) {
                memcpy(colour, values, sizeof(values));
            } else {
                LogMessage(L"Error! LoadAlignmentColours <%s> four numbers expected after <%s>", path,
                           ColourKeyName(store, colour));
            }
        }
    }
}

void LoadAlignmentColours(const wChar* path)
{
    LoadVariableDefinitions(&GameVariableDefinitions, path);
}

void AddFolderVariableDefinitions(const wChar* folder)
{
    wChar path[MAX_PATH * 2];
    FormatString(path, MAX_PATH * 2, L"%s\\Data\\VariableDef.txt", folder);
    // Add-on folders need not have this file; checking first keeps its absence from being logged
    // as a failed open.
    if (FileExists(path)) {
        LoadVariableDefinitions(&GameVariableDefinitions, path);
    }
}
