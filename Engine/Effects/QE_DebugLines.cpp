/*
 * Keeps timed debug lines and point markers on the CPU and draws them as one line list that is
 * rebuilt on every render. Boxes and icosahedra are split into single lines when added, so only
 * lines and points are ever stored. UpdateDebugLines ages both lists and drops what has run out;
 * RenderDebugLines turns the rest into vertices, depth-tested lines first and overlay lines and
 * point crosses after them. InitDebugLineSystem must have made the line buffer before anything is
 * drawn. The lists do not depend on it: ReleaseDebugLineSystem frees the shader and buffers and
 * leaves them alone, while ClearDebugLines empties only the lists.
 */
#include "QE_DebugLines.h"
#include <cmath>
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_RenderDevice.h"
#include "QE_ShaderList.h"
#include "QE_VertexBuffer.h"
#include "QE_VertexList.h"

#include <cstring>

namespace {

CContainer<DebugLine> Lines(150, 150);
CContainer<DebugPoint> Points(150, 150);
// -1 while no shader is loaded; RenderDebugLines uses the error shader for any negative number.
int32_t LineShader = -1;
CVertexBuffer* LineBuffer = nullptr;
ID3D11Buffer* FrameConstants = nullptr;

// Three matrices fill the start of the block and the rest is sent as zeros. Direct3D 11 wants
// constant buffer sizes in multiples of 16, and 608 is 38 * 16.
const UINT LINE_CONSTANTS_SIZE = 608;

// Adds the lines of one depth kind only. count grows by vertices, two per line, because Draw takes
// a vertex count.
void AppendLines(bool depthTested, int32_t* count)
{
    for (uint32_t i = 0; i < Lines.ElementNum(); i++) {
        const DebugLine* line = Lines[i];
        if ((line->DepthTested != 0) != depthTested) {
            continue;
        }
        const VertexXYZRGBALINE first = { { line->Start.x, line->Start.y, line->Start.z },
                                          { line->Color.x, line->Color.y, line->Color.z, line->Color.w } };
        const VertexXYZRGBALINE second = { { line->End.x, line->End.y, line->End.z },
                                           { line->Color.x, line->Color.y, line->Color.z, line->Color.w } };
        LineBuffer->AddLine(first, second);
        *count += 2;
    }
}

// The point markers' crosses, drawn over everything.
void AppendPointCrosses(int32_t* count)
{
    const qeFloat3 axes[3] = { qeFloat3(1, 0, 0), qeFloat3(0, 1, 0), qeFloat3(0, 0, 1) };
    for (uint32_t i = 0; i < Points.ElementNum(); i++) {
        const DebugPoint* point = Points[i];
        for (const qeFloat3& axis : axes) {
            const qeFloat3 a = point->Position - axis * (0.5f * point->Scale);
            const qeFloat3 b = point->Position + axis * (0.5f * point->Scale);
            const VertexXYZRGBALINE first = { { a.x, a.y, a.z }, { 1.0f, 1.0f, 1.0f, 1.0f } };
            const VertexXYZRGBALINE second = { { b.x, b.y, b.z }, { 1.0f, 1.0f, 1.0f, 1.0f } };
            LineBuffer->AddLine(first, second);
            *count += 2;
        }
    }
}

} // namespace

CContainer<DebugLine>* GetDebugLines()
{
    return &Lines;
}

CContainer<DebugPoint>* GetDebugPoints()
{
    return &Points;
}

void AddDebugPoint(const qeFloat3& point, float scale, float life)
{
    DebugPoint* marker = Points.AddNew();
    marker->Position = point;
    marker->Scale = scale;
    marker->Lifetime = life;
}

void InitDebugLineSystem()
{
    LogMessage(L"InitDebugLineSystem");
    LineShader = CreateShaderFromFile(L"Data\\Shaders\\morvane_line.fx", VD_XYZRGBALINE, 0, GetGlobalShaderMacros());
    if (!LineBuffer) {
        LineBuffer = new CVertexBuffer;
    }
    LineBuffer->Init();
    LineBuffer->VertexType = VD_XYZRGBALINE;
    LineBuffer->Stride = sizeof(VertexXYZRGBALINE);
    LineBuffer->ListIndex = AddVertexListXYZRGBALINE();
    LineBuffer->Reset();
    RenderDevice* device = GetRenderDevice();
    if (device && device->Device && !FrameConstants) {
        D3D11_BUFFER_DESC desc = {};
        desc.ByteWidth = LINE_CONSTANTS_SIZE;
        // Default usage, since RenderDebugLines writes it with UpdateSubresource, which does not
        // work on dynamic buffers.
        desc.Usage = D3D11_USAGE_DEFAULT;
        desc.BindFlags = D3D11_BIND_CONSTANT_BUFFER;
        if (FAILED(device->Device->CreateBuffer(&desc, nullptr, &FrameConstants))) {
            LogMessage(L"Error! InitDebugLineSystem: the per-frame constant buffer cannot be created");
        } else {
            const char name[] = "DebugLine_g_pCBChangesEveryFrame";
            FrameConstants->SetPrivateData(WKPDID_D3DDebugObjectName, sizeof(name) - 1, name);
        }
    }
}

void AddDebugLine(const qeFloat3& start, const qeFloat3& end, const qeFloat4& color, float lifetime, bool depthTested)
{
    DebugLine* line = Lines.AddNew();
    line->Start = start;
    line->End = end;
    line->Color = color;
    line->Lifetime = lifetime;
    line->DepthTested = depthTested ? 1 : 0;
}

// size holds full edge lengths, not half extents. The edges are drawn over everything.
void AddDebugBox(const qeFloat3& centre, const qeFloat3& size, const qeFloat4& color, float lifetime)
{
    const qeFloat3 half = size * 0.5f;
    // Bits 0, 1 and 2 of i choose the positive side in x, y and z: corner 5 is +x, -y, +z.
    auto corner = [&](int i) {
        return qeFloat3(centre.x + ((i & 1) ? half.x : -half.x), centre.y + ((i & 2) ? half.y : -half.y),
                        centre.z + ((i & 4) ? half.z : -half.z));
    };
    // Corners that differ in exactly one axis bit share an edge.
    for (int i = 0; i < 8; i++) {
        for (int bit = 1; bit < 8; bit <<= 1) {
            // Going only from a clear bit to a set one gives each of the 12 edges once; corner 0
            // starts three of them, to 1, 2 and 4.
            if (!(i & bit)) {
                AddDebugLine(corner(i), corner(i | bit), color, lifetime, false);
            }
        }
    }
}

// size is the distance from the centre to each corner. A flag other than 0 makes the lines depth
// tested.
void AddDebugIcosahedron(const qeFloat3& centre, float size, const qeFloat4& color, float lifetime, int32_t flag)
{
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    // The corners below lie sqrt(1 + t * t), about 1.902, from the origin; dividing by that puts
    // them at distance size.
    const float s = size / std::sqrt(1.0f + t * t);
    const qeFloat3 v[12] = {
        { -1, t, 0 }, { 1, t, 0 }, { -1, -t, 0 }, { 1, -t, 0 }, { 0, -1, t }, { 0, 1, t },
        { 0, -1, -t }, { 0, 1, -t }, { t, 0, -1 }, { t, 0, 1 }, { -t, 0, -1 }, { -t, 0, 1 },
    };
    // Every pair of corners two units apart is an edge.
    for (int a = 0; a < 12; a++) {
        for (int b = a + 1; b < 12; b++) {
            const qeFloat3 d(v[a].x - v[b].x, v[a].y - v[b].y, v[a].z - v[b].z);
            // Measured before scaling, so the tolerance suits any size. The next larger distance
            // between corners is 2 * t, about 3.236, far outside it; 30 of the 66 pairs pass.
            if (std::fabs(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) - 2.0f) < 0.01f) {
                AddDebugLine(centre + v[a] * s, centre + v[b] * s, color, lifetime, flag != 0);
            }
        }
    }
}

void UpdateDebugLines(float dt, bool effectsFrozen)
{
    // Backwards, so that a deletion does not disturb the slots still to be visited. An entry with
    // lifetime 0 goes at the first update with a positive dt, but stays for as long as the effects
    // are frozen.
    for (int32_t i = (int32_t)Lines.ElementNum() - 1; i >= 0; i--) {
        DebugLine* line = Lines[(uint32_t)i];
        if (!effectsFrozen) {
            line->Lifetime -= dt;
        }
        if (line->Lifetime < 0.0f) {
            Lines.DeletePointer(i);
        }
    }
    for (int32_t i = (int32_t)Points.ElementNum() - 1; i >= 0; i--) {
        DebugPoint* point = Points[(uint32_t)i];
        if (!effectsFrozen) {
            point->Lifetime -= dt;
        }
        if (point->Lifetime < 0.0f) {
            Points.DeletePointer(i);
        }
    }
}

// Answers the number of draw calls made, 0 to 2.
int32_t RenderDebugLines(const qeMatrix& view, const qeMatrix& projection)
{
    RenderDevice* device = GetRenderDevice();
    if (!LineBuffer || !device || !device->Context) {
        return 0;
    }
    ID3D11DeviceContext* context = device->Context;
    LineBuffer->Reset();
    int32_t tested = 0;
    int32_t overlay = 0;
    // The order matters: the tested vertices must fill the buffer from 0 so that the overlay ones
    // start at index tested.
    AppendLines(true, &tested);
    AppendLines(false, &overlay);
    AppendPointCrosses(&overlay);
    int32_t draws = 0;
    LockEngineMutex(LineBuffer->Mutex);
    LineBuffer->State = 1;
    LineBuffer->FinishVertexBuffer();
    // With no vertices the shader stays null and the drawing is skipped, but the state reset at
    // the end still runs.
    const ShaderEntry* shader =
        tested + overlay > 0 ? GetShaderForDraw(LineShader < 0 ? ErrorShaderNumber : LineShader, L"RenderDebugLines")
                             : nullptr;
    if (shader && LineBuffer->VertexBuffer) {
        qeMatrix matrices[3];
        // The positions are already in world space, so the world matrix is the identity. View and
        // projection are transposed for the shader, which the identity does not need.
        MakeIdentityMatrix(matrices[0]);
        MatrixTranspose(matrices[1], view);
        MatrixTranspose(matrices[2], projection);
        // UpdateSubresource without a box reads the whole buffer size, so the source must be the
        // full 608 bytes and not just the matrices.
        uint8_t constants[LINE_CONSTANTS_SIZE] = {};
        memcpy(constants, matrices, sizeof(matrices));
        if (FrameConstants) {
            context->UpdateSubresource(FrameConstants, 0, nullptr, constants, 0, 0);
        }
        const UINT stride = sizeof(VertexXYZRGBALINE);
        const UINT offset = 0;
        context->IASetVertexBuffers(0, 1, &LineBuffer->VertexBuffer, &stride, &offset);
        // The buffer was bound directly on the context, so the device's record of the last one no
        // longer holds.
        device->LastVertexBuffer = nullptr;
        context->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_LINELIST);
        const float factor[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
        context->OMSetBlendState(device->g_pBlendState_NoBlend, factor, 0xffffffff);
        context->IASetInputLayout(shader->InputLayout);
        context->VSSetShader(shader->VertexShader, nullptr, 0);
        context->PSSetShader(shader->PixelShader, nullptr, 0);
        context->VSSetConstantBuffers(0, 1, &FrameConstants);
        context->PSSetSamplers(0, 1, &device->g_pSamplerLinear);
        context->RSSetState(device->g_pRasterizerParticles);
        if (tested > 0) {
            context->OMSetDepthStencilState(device->g_pDepthStencilState_Particle, 0);
            context->Draw((UINT)tested, 0);
            draws++;
        }
        if (overlay > 0) {
            context->OMSetDepthStencilState(device->g_pDepthStencilState_NoDepth, 0);
            // Starts after the tested vertices: three tested lines and two points give Draw(6, 0)
            // and then Draw(12, 6).
            context->Draw((UINT)overlay, (UINT)tested);
            draws++;
        }
    }
    LineBuffer->State = 0;
    UnlockEngineMutex(LineBuffer->Mutex);
    // Leaves triangle lists and no geometry shader for whatever is drawn next, even when no line
    // was drawn.
    context->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
    context->GSSetShader(nullptr, nullptr, 0);
    return draws;
}

void ClearDebugLines()
{
    Lines.DeleteAllPointers();
    Points.DeleteAllPointers();
}

// Each handle is set back to its empty value, so a second call does nothing and RenderDebugLines
// answers 0 until the next initialisation.
void ReleaseDebugLineSystem()
{
    if (LineShader != -1) {
        KillShader(LineShader);
        LineShader = -1;
    }
    if (LineBuffer) {
        LineBuffer->Release();
        delete LineBuffer;
        LineBuffer = nullptr;
    }
    if (FrameConstants) {
        FrameConstants->Release();
        FrameConstants = nullptr;
    }
}
