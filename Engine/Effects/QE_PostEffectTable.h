#pragma once
// Timed full-screen effects (the game-over look among them): the predefinitions read
// by name from "Data\Base\PostProcessingEffect.mvds", the running instances with their
// clock, and the effect pass that draws them inside the post chain, ping-ponging
// between the two full-size scene targets.

#include "QE_Types.h"
#include "QE_Container.h"

#include <cstdint>

struct SPostProcessingEffect;

// Reads the effect file into the predefinitions (after the effect shader, texture and
// graph lists exist). false when the file cannot be opened; the table is then empty.
bool LoadPostProcessingEffectsPredefinition(const wChar* path = L"Data\\Base\\PostProcessingEffect.mvds");
// Rewrites the effect file from the definitions, in list order, as UTF-16 text (the
// encoding the reader opens it with). A name is written as one word (blanks become
// underscores, logged), an empty one not at all; a shader or texture row that does not
// resolve is written as "NONE". False, logged, when the file cannot be written.
bool SavePostProcessingEffectsPredefinition(const CContainer<SPostProcessingEffect>& definitions,
                                            const wChar* path = L"Data\\Base\\PostProcessingEffect.mvds");
SPostProcessingEffect* StartPostProcessingEffect(const wChar* name);
SPostProcessingEffect* AddPostProcessingEffect(const SPostProcessingEffect* predefinition);
SPostProcessingEffect* StartGameOverEffect();  // held as the game-over instance
void StopGameOverEffect();
void UpdatePostProcessingEffects(float dt);    // the game frame step in seconds (0 while paused)
void ReleasePostProcessingEffects();           // predefinitions and running instances

// Progress handed to an effect's shader: elapsed / duration, 1 for an effect without duration.
float PostEffectProgress(const SPostProcessingEffect* effect);
// The 36 slots of the effect constant buffer.
void FillEffectConstants(float slots[36], const SPostProcessingEffect* effect, float clock);
// Whether the effect pass runs for this program and game-flow state.
bool PostEffectPassRuns(int32_t applicationKind, int32_t gameFlowState);
// Draws the running effects; answers how many were drawn (target 0 holds the image
// after an odd count, target 8 after an even one).
int32_t RenderPostProcessingEffects();
