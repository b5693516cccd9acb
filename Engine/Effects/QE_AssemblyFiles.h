#pragma once
// The readers of assembly files, one per block of the text form and one per list of the
// binary form, with the nesting depth of child assemblies that both forms limit.

#include "QE_Types.h"

class QE_Assembly;
class QE_TokenReader;
class QE_FileIO;

// LoadModelEntity at a nesting depth: 0 read, 1 not opened, too deep or a file that
// contains itself (each logged).
int  LoadAssemblyFile(QE_Assembly* assembly, const wChar* path, bool stream, int priority, int depth);

bool LoadStaticMeshFromText(QE_Assembly* a, QE_TokenReader& reader, bool stream, int priority);
bool LoadParticleEmitterFromText(QE_Assembly* a, QE_TokenReader& reader);
bool LoadLightEmitterFromText(QE_Assembly* a, QE_TokenReader& reader);
bool LoadBeamEmitterFromText(QE_Assembly* a, QE_TokenReader& reader);
bool LoadDummyFromText(QE_Assembly* a, QE_TokenReader& reader);
bool LoadCollisionMeshFromText(QE_Assembly* a, QE_TokenReader& reader, bool stream, int priority);
bool LoadCollisionMeshesFromText(QE_Assembly* a, QE_TokenReader& reader, bool stream, int priority);
bool LoadConvexCollisionMeshesFromText(QE_Assembly* a, QE_TokenReader& reader, bool stream, int priority);
bool LoadFlareFromText(QE_Assembly* a, QE_TokenReader& reader);
bool LoadAssemblyFromText(QE_Assembly* a, QE_TokenReader& reader, bool stream, int priority, int depth);
