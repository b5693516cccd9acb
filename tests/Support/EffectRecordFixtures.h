#pragma once
// The binary records of a particle entity and of a beam, as binary assemblies carry them
// and as the effects' own readers take them: shared by the effect tests, the assembly
// tests and the mutation harness, so that all read the same bytes.

#include <string>

// Version, the 809-byte parameters (space sort 1, emission every 0.25 s, 3 at a time,
// 2 s of life, enabled), version, the 140-byte template, two patches, a gravity force
// (radius 4, strength 2) and an empty force entry, a size and a colour curve of two
// points each.
std::string ParticleEntityRecordFixture();

// Version, the 624-byte parameters of "Rope.beam" (space sort 2, from 1,2,3 to 4,5,6,
// permanent, 3 beams every 0.5 s living 2 s, four tiles per unit, 0.25 s frames, stopped,
// glow 0.75, blend sort 1), two patches, three curves of two points, version and the
// 104-byte template (its width 3 at offset 16).
std::string BeamRecordFixture();

// The tables an effect reader's mutation run needs, once per suite: the engine root, the base
// tables of "Data\Base\Base.mvdb" (read afresh), the particle patch table, and the folder
// "Mutations" for the damaged copies. The suite releases the base tables when it ends.
void LoadEffectMutationTables();
