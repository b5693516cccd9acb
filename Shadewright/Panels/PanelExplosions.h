#pragma once
// The explosion panel (editor panel 52): a list of explosion records kept while the editor
// runs, the selected one shown and edited in a column of boxes, each record's age looped
// over its lifetime and, on request, held at a moment.

#include "QE_Types.h"
#include "QE_Math.h"
#include "QE_Container.h"

#include <cstdint>

// An explosion record as the panel edits it.
struct CExplosion {
    qeFloat3 Position;
    qeFloat3 PositionChange;
    float    Rotation = 0.0f;                  // radians
    qeFloat4 Colour = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
    float    StartSize = 30.0f;
    float    EndSize = 75.0f;
    float    Age = 0.0f;                       // seconds
    float    Lifetime = 5.0f;                  // seconds
    int32_t  SizeSort = 0;
    int32_t  DefinitionIndex = 0;
    int32_t  BlendMode = 0;                    // 0 alpha, 1 additive
};

struct ExplosionEditor {
    qeFloat3 Position;
    qeFloat3 PositionChange;
    float    Rotation = 0.0f;
    float    DefinitionIndex = 0.0f;
    float    StartSize = 30.0f;
    float    EndSize = 75.0f;
    int32_t  SizeSort = 0;
    float    Lifetime = 5.0f;
    qeFloat4 Colour = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
    int32_t  BlendMode = 0;
    CContainer<CExplosion> Explosions{ 150, 150 };
    int32_t  PendingRequest = 0;
    CContainer<float> SavedAges{ 150, 150 };
};

ExplosionEditor& GetExplosionEditor();
// The editor's explosions and their kept ages freed (at the editor's exit).
void ReleaseExplosionList();
void InitExplosionPanel();
void UpdateExplosionPanel();
void LoadSelectedExplosion();
void ApplyExplosionEdits();
// Every listed explosion's lifetime set to 0; the records stay.
void StopExplosions();
// The toolbar's name for the stop when it hides the panel.
void ClearExplosionPreview();
// The age loop of one frame: the age wrapped over the lifetime less ten frames. A lifetime
// that leaves no positive span (a stopped record) keeps the age at 0 rather than making it
// not a number.
float LoopedExplosionAge(float age, float lifetime, float frameTime);
