#pragma once
// The asset file commands of the toolbar: new, open and save of assemblies, models and
// materials, the particle, beam, animation and ambient commands, and the level commands.
// Each asks for a file with the common dialogs (the start folder as the base, the current
// directory as the first folder shown), calls the engine's reader or the editor's writer
// of its kind and brings the editor's state up to date. Each group answers false when a
// dialog was cancelled: the toolbar's step ends for that frame.

#include "QE_Types.h"

#include <cstdint>
#include <string>

class QE_Assembly;
class QE_Mesh;

// The save commands whose writers are not built yet are disabled, each with a log line.
void DisableCommandsWithoutWriters();

bool RunAssemblyMaterialModelCommands();
bool RunParticleBeamAnimationCommands();
bool RunAmbientCommands();
bool RunLevelCommands();

// The text of a file name with its last 'count' characters replaced (the whole name when
// it is shorter).
std::wstring ReplaceNameEnd(const wChar* name, size_t count, const wChar* with);
// Whether a name ends in the three lower-case letters; a name of 3 or fewer characters
// does not.
bool NameEndsWith(const wChar* name, const wChar* tail);

// The model and material names an assembly save gives the meshes whose names lack "mdl" or
// "mtr": the chosen path's stem with "mdl" / "mtr" for the first such element, then
// "_1", "_2", ... after the stem for the next ones, so that two meshes never share a file.
std::wstring AssemblyPartFileName(const wChar* assemblyPath, int32_t renamed, const wChar* extension);

// The save of an assembly as the two commands do it, to 'path': each mesh named and written
// where it has no file yet, then the assembly written (text; binary when asked, which the
// binary writer does not take yet). 0 written; 1 when a material had a wrong or missing
// texture (the text save then opens the error box); -1 not written.
int32_t SaveAssemblyWithParts(QE_Assembly* assembly, const wChar* path, bool binary);
