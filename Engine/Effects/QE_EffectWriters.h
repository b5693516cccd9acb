#pragma once
// The editor's writers of particle emitters and beams: the ".par" and ".beam" texts their
// readers take, and the placing of a beam between two points. The binary blocks of both
// are members of their classes (SaveToFileBin).

#include "QE_Types.h"
#include "QE_Math.h"

#include <cstdint>

class CParticleEmiter;
class CBeamEmiter;
typedef CBeamEmiter CBeamEntity;

// "NONE" -1, "GRAVITY" 0, "DIRECT_TO" 1, "CONSTANT_POINT" 2, "ELECTROMAGNETIC" 3,
// "STRONG_NUCLEAR" 4, "WEAK_NUCLEAR" 5, "ELECTRIC" 6, "MAGNETIC" 7; any other kind "NONE".
const wChar* GetForceTypeName(int32_t kind);

// The emitter's settings, forces, curves and patches as a ".par" text; the emitter takes
// the path as its file name. The whole file is written or, logged, the file that was there
// is kept: false then. Curves of any length are written whole; an up rotation other than
// zero gets its "UpRotation:" line.
bool SaveParticle(CParticleEmiter* emitter, const wChar* path);
// The beam's 17 settings lines as a ".beam" text (and its two points when they are not the
// reader's defaults, (0, 0, 0) and (0, 10, 0)); the same whole-file rule.
bool SaveBeam(CBeamEntity* beam, const wChar* path);
// The beam and every live beam of it between the two points.
void SetBeamEndPoints(CBeamEntity* beam, const qeFloat3& start, const qeFloat3& end);

// The extension the editor saves and offers beams under.
extern const wChar* const BEAM_FILE_EXTENSION;   // "beam"
