#pragma once
// Frame rendering: the whole frame's passes under the render lock.

#include "QE_Math.h"

#include <cstdint>

class QE_EngineGlobalClass;
class QE_Assembly;
struct RenderDevice;
struct SceneLightSet;
struct qeAmbientMixer;

void Render();                                 // draws the frame
int  GetWorldFramesDrawn();                    // frames in which the world's passes ran, since the start
int  GetTransparentPassFrames();               // frames in which the PBR-transparent pass drew, since the start
int  GetTransparentPassMeshes();               // meshes that pass drew in the last frame that drew the world
void TakeScreenShot();                         // the back buffer into "Screenshots\...png"
// Whether the software cursor is drawn this frame, from the input method and the console.
void UpdateCursorVisibility(QE_EngineGlobalClass* root);

// The collision meshes of an assembly and of its children, at their world matrices.
void RenderHitMeshes(QE_Assembly* assembly, const qeMatrix& world);
// Sets every mesh's upload byte for the frame's first draw.
void MarkMeshesForUpload(RenderDevice* device);
// Scene lights 0..3 from the current ambient: the sun along the mix's sun direction in the
// first light's colour, then the ambient's further lights; nothing without a first light.
// False when the ambient has no sun (the records stay as they were).
bool SetSceneLightsFromAmbient(SceneLightSet* lights, const qeAmbientMixer& mixer);
// The post chain's camera, fog, colour grading and sun from this frame's camera and ambient.
void FillPostFrameValues(class CPostEffectSystem* post, const class CCamera& camera, const qeAmbientMixer& mixer);
// The frame's cube capture step: when the capture is enabled, draws it around the world
// origin offset and refills its items (the capture cube twice) and its two suns.
void RenderCubemapCapture(RenderDevice* device);
void LoadSimpleDepthShader();                  // the depth-only shader of the transparent pre-pass, once
// The depth pre-pass: the meshes' depth alone into the view (cleared to 1 first), with the
// depth-only shader, no colour target and a cleared context; a mesh whose first material's
// gloss-map power is below 0.001 is left out, one without materials drawn.
void RenderDepthPrepass(RenderDevice* device, struct ID3D11DepthStencilView* depth, struct RenderOrderBucket* meshes,
                        uint8_t* record);
// The per-level callback of the frame's full-screen group: the level's size and its
// reciprocal as four floats (the downsampling pass's 16-byte block).
void StoreTargetSizeConstants(int32_t width, int32_t height, int32_t level, void* data);
// The transparent pass's blurred scene: target 1 into the group's first level, each
// further level drawn from the one before it, all levels into the group's mip texture.
// Answers the mip texture's view (null when the group or its shader is missing).
struct ID3D11ShaderResourceView* BuildFullScreenGroup(RenderDevice* device, class CPostEffectSystem* post);
// A named point of the frame (the state-cache resets and the big passes).
void MarkRenderEvent(RenderDevice* device, const char* label);

// The world's passes of one frame alone (culling, shadows, the opaque and transparent
// scene, effects, hit meshes, the overlay hook, shock waves, debug lines, post chain and a
// requested screenshot pair), for a program that brackets the frame itself (the editor).
void RenderWorldPasses();
// Drawn after the hit meshes and before the shock waves, in the scene's targets; null in
// the game. The editor draws its edited assembly's display and collision meshes here.
extern void (*RenderWorldOverlay)();
// Called after the ambient filled the four sun records (not when it has no sun); null in
// the game. The editor points the first sun along its preview light here.
extern void (*RenderSceneLightsHook)(SceneLightSet* lights);
// The scene's clear colour (r, g, b) under the screen fade; the editor's view options set it.
extern float SceneBackgroundColour[3];

// Receives the name of each pass of the frame as it starts (tests and profiling); null
// in normal running.
extern void (*RenderPassTrace)(const char* pass);
