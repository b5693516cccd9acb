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

// The toolbar's particle and beam loads: the current emitter (beam), or a new one of the
// current assembly, read from the file, and its mode opened.
void LoadParticleIntoEditor(const wChar* path);
void LoadBeamIntoEditor(const wChar* path);
// The assembly editor's part list opens an effect of the current assembly for editing:
// it becomes the current particle emitter (beam) and its mode is shown. False, logged,
// for an index the assembly does not have.
bool EditAssemblyParticleEmitter(int32_t index);
bool EditAssemblyBeam(int32_t index);
