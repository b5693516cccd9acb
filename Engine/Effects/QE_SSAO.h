#pragma once
// Screen-space ambient occlusion: a view-space normal-and-depth image of the nearby
// geometry, an occlusion pass with a fixed kernel of 14 random offsets against a
// far-plane frustum, and a separable blur made four times, into the reduced-size
// ambient-occlusion map that the scene and the post chain sample.

#include "QE_Math.h"

struct ID3D11DeviceContext;
struct ID3D11ShaderResourceView;

#include <cstdint>

const int32_t SSAO_OFFSET_COUNT = 14;
const int32_t SSAO_BUFFER_SIZE  = 384;

struct SSAORecord {
    qeFloat4 FrustumCorners[4];
    qeFloat4 Offsets[SSAO_OFFSET_COUNT];
    float    Tuning[2];                        // 0.03 and 2.0
};

struct SSAOFrame {
    float    ZoomFactor;                       // camera zoom; at 0.65 or more the pass is skipped
    qeMatrix Projection;                       // the temporary projection (near 0.1, far the SSAO far plane)
};

void        InitSSAOShaders();
void        BuildSSAOFrustumCorners(SSAORecord* record, float aspect);
void        BuildSSAOOffsets(SSAORecord* record);
SSAORecord* GetSSAORecord();

// The 384 bytes of the occlusion pass's constant buffer, as 96 floats.
void FillSSAOConstants(float slots[96], const SSAORecord* record, const qeMatrix& projection, float mapWidth,
                       float mapHeight);
// Whether the frame computes ambient occlusion (else map A is cleared white).
bool SSAORuns(bool occlusionOn, float zoomFactor);

void RenderSSAONormalDepth();
void RenderSSAO(const qeMatrix& projection);
void BlurSSAO(int32_t passes);                 // always four passes
void BlurSSAOPass(void* inputView, void* outputTarget, bool horizontal);
// The frame's ambient-occlusion step: the passes, or a white map when off.
// The marker receives the names of the occlusion and blur passes as they start.
void RenderAmbientOcclusion(const SSAOFrame& frame, void (*marker)(const char* pass) = nullptr);

// Pixel register of the ambient-occlusion map in the lit passes, and the constant register
// of its block: on (1) or off (0), the reciprocal of the screen's width and height (a
// pixel's position times these is its place on the map, whatever the map's own size), and
// the strength.
const unsigned AMBIENT_MAP_VIEW_REGISTER      = 6;
const unsigned AMBIENT_MAP_CONSTANTS_REGISTER = 10;

// The map the lit passes darken their light by. A null map writes the block off, so that
// the shaders read no texture and occlude nothing.
void BindAmbientMapForReceivers(ID3D11DeviceContext* context, ID3D11ShaderResourceView* map, float screenWidth,
                                float screenHeight);
