#pragma once
// The shock-wave panel (editor panel 46): a list of shock-wave definitions kept while the
// editor runs, each edited through the panel, previewed in the view and exported to the
// log as the script lines that start it.

#include "QE_Types.h"
#include "QE_Math.h"
#include "QE_Container.h"

#include <cstdint>

struct ShockwaveDefinition {
    qeFloat3 Position;
    qeFloat3 Scale = qeFloat3(1.0f, 1.0f, 1.0f);
    qeFloat3 Rotation;
    qeFloat4 Colour = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
    float    Delay = 0.0f;
    int32_t  ShapeId = 0;
    int32_t  TextureId = 0;
    int32_t  ShaderId = 0;
    float    RadiusStart = 0.0f;
    float    RadiusEnd = 100.0f;
    float    Distortion = 0.02f;
    float    Refraction = 0.05f;
    float    Lifetime = 2.0f;
    int32_t  FadeType = 0;
    float    YScale = 1.0f;
    wChar    Name[64] = {};
    uint8_t  InUse = 1;
};

void InitShockwavePanel();
void RefreshShockwavePanel();
void UpdateShockwavePanel();
// The toolbar's name for the refresh when it shows the panel.
void FillShockwavePanel();
// The definitions in list order, and the selected one (null before the init).
CContainer<ShockwaveDefinition>& ShockwaveDefinitions();
ShockwaveDefinition* SelectedShockwave();
// The fourteen script lines of a definition, as the export writes them to the log.
void ExportShockwave(const ShockwaveDefinition& definition);
// Emptied at exit.
void ReleaseShockwaveDefinitions();
