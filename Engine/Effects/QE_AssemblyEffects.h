#pragma once
// The effect records an assembly owns: particle emitters (QE_ParticleEmiter.h), light
// emitters (QE_LightEmitter.h), beam emitters (QE_BeamEmiter.h) and flares by id
// (QE_FlareStack.h).

#include "QE_Types.h"
#include "QE_Math.h"
#include "QE_ParticleEmiter.h"
#include "QE_LightEmitter.h"
#include "QE_BeamEmiter.h"
#include "QE_FlareStack.h"
#include "QE_Graph.h"
#include "QE_Container.h"

#include <cstdint>
#include <vector>

// Flares are the flare stack's records (QE_FlareStack.h); assemblies keep their ids.
