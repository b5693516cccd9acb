#pragma once
// Panel drawing and rendering. Once per frame every drawn panel turns its controls into
// one batch of XYZRGBAUV quads (GuiPanelDraw, DrawSprite) split into draw runs where
// texture, blend mode, clip rectangle or effect values change; RenderGuiPanel then
// submits the batch with the panel's world matrix and its 208-byte constant record.

#include "QE_Types.h"
#include "QE_Math.h"

#include <cstdint>

class CGuiPanel;
class CVertexBuffer;
struct DrawRun;

// The GUI's fields of a draw run (DrawRun): Scissor, BlendMode and TextureId as named;
// Vector1 the alpha point, Vector2 the glow vector, Vector3 the glow colour, Vector6 the
// extra vector, Int1 the effect flags, Int2 the sampler state, Scalars the extra pair,
// Flag the extra flag; Vector4 and Vector5 keep (0, 0, 0, 0) and (1, 1, 0, 0).

// The 208-byte constant record of a panel (vertex and pixel stage slot 1).
struct GuiDrawConstants {
    float    World[16];                        // transposed world matrix
    float    PanelColor[4];                    // (1, 1, 1, panel Alpha)
    float    Reserved80[2];                    // not written
    float    Brightness;                       // brightness option x 0.6 + 0.7
    float    Time;                             // accumulated frame time, seconds
    uint32_t EffectFlags;
    float    ExtraPair[2];
    int32_t  SamplerState;
    float    GlowVector[4];
    float    GlowColor[4];
    float    ExtraVector[4];
    float    AlphaPoint[4];
    float    Reserved176[4];                   // zero
    float    Reserved192[4];                   // (1, 1, 0, 0)
};
static_assert(sizeof(GuiDrawConstants) == 208, "the panel's second constant buffer holds 208 bytes");

// Which panels of the table are drawn: visible and not hidden by the HUD or cutscene switch.
bool IsGuiPanelDrawn(const CGuiPanel* panel);
void BuildGuiPanels();                         // GuiPanelDraw of every drawn panel, table order
void DrawGuiPanels();                          // RenderGuiPanel of every drawn panel, draw order
// The first drawn panel in draw order with geometry, which leads the pass; null when none.
CGuiPanel* GetLeadingGuiPanel();
void GuiPanelDraw(CGuiPanel* panel);
void DrawSprite(CVertexBuffer* buffer, int32_t spriteIndex);

// A run's clip rectangle (GUI pixels) in back-buffer pixels: left, top, right, bottom.
void GetGuiScissorPixels(const int32_t rect[4], int32_t pixels[4]);
// The world matrix of a panel (scale and position, times the GUI scale factors while
// scaling is on), untransposed.
qeMatrix GetGuiPanelWorld(const CGuiPanel* panel);
// The record as RenderGuiPanel writes it before the first run, then with a run's values.
void FillGuiDrawConstants(const CGuiPanel* panel, GuiDrawConstants* constants);
void SetGuiDrawRunConstants(const DrawRun& run, GuiDrawConstants* constants);
// The record after a run, as RenderGuiPanel keeps it: true when the run's effect values
// changed it (and it is written again).
bool FollowGuiRunConstants(const DrawRun& run, GuiDrawConstants* constants);
// Whether the run, drawn with that record, is drawn without blending: an opaque texture
// at full vertex and panel alpha, alpha not turned over.
bool IsGuiRunOpaque(const CVertexBuffer* buffer, const DrawRun& run, const GuiDrawConstants& constants);
// The view a run's texture id binds (a texture, the movie's view, a render target), or null.
struct RenderDevice;
struct ID3D11ShaderResourceView;
ID3D11ShaderResourceView* GetGuiRunTextureView(RenderDevice* device, int32_t textureId);
void RenderGuiPanel(CGuiPanel* panel);
// Whether the batch has geometry and the buffers its draw binds; a panel's draw passes
// over a batch without them.
bool GuiBatchCanDraw(const CVertexBuffer* buffer);
// The runs firstRun up to endRun (left out) of the panel's batch; the record holds the
// effect values of the runs before, as when they are drawn.
void RenderGuiPanelRuns(CGuiPanel* panel, uint32_t firstRun, uint32_t endRun);
