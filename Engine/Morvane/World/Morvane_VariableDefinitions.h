#pragma once
// The game's variable definitions ("Data\VariableDef.txt" and the copies that DLC and
// mod folders ship): keyed values read word by word. So far they hold the four
// alignment colours of the screen markers.

#include "QE_Types.h"

struct VariableDefinitions {
    float AlignColourNeutral[4];               // r, g, b, a
    float AlignColourAlly[4];
    float AlignColourEnemy[4];
    float AlignColourPlayer[4];

    VariableDefinitions();                     // the built-in colours used without a file
};

extern VariableDefinitions GameVariableDefinitions;

// Reads the keyed definitions of the file into the store; a file that does not open
// changes nothing (the open failure is logged by the file object).
void LoadVariableDefinitions(VariableDefinitions* store, const wChar* path);

// The variable definitions of an add-on folder ("<folder>\Data\VariableDef.txt") into
// GameVariableDefinitions, when the folder has them: the data load's reader of a folder.
void AddFolderVariableDefinitions(const wChar* folder);
// The same into the game's own definitions: the alignment colours neutral, ally,
// enemy and player that markers and panels draw with.
void LoadAlignmentColours(const wChar* path);
