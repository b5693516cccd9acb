#pragma once
// CVertexBuffer, the engine's unit of drawable geometry: a vertex list of one type taken
// from its pool, 32-bit indices, draw runs that split the geometry where the texture,
// scissor rectangle, blend selector or shader parameters change, and the Direct3D
// buffers made from them by FinishVertexBuffer.

#include "QE_Types.h"
#include "QE_Container.h"
#include "QE_Mutex.h"
#include "QE_VertexList.h"

#include <d3d11.h>
struct qeFloat3;
#include <cstdint>

// One draw call's worth of state: the vertices and indices it covers and what the
// owner's drawing code sets before drawing them.
struct DrawRun {
    int32_t Scissor[4];                        // left, top, right, bottom
    int32_t BlendMode;                         // the owner's blend selector
    int32_t TextureId;
    int32_t StartVertex;
    int32_t EndVertex;                         // RUN_OPEN until closed
    int32_t StartIndex;
    int32_t EndIndex;                          // RUN_OPEN until closed
    float   Scalars[2];
    float   Vector1[4];
    float   Vector2[4];                        // w is a 0/1 flag
    float   Vector3[4];
    float   Vector4[4];
    float   Vector5[4];                        // (1, 1, 0, 0) in a new run
    int32_t Int1;
    int32_t Int2;
    float   Vector6[4];
    uint8_t Flag;
};

const int32_t RUN_OPEN = -1;

// A per-instance record of the instance stream: one world matrix.
struct InstanceRecord {
    float Matrix[16];
};

const int32_t INSTANCE_CAPACITY     = 256;
const int32_t RESERVED_VERTEX_COUNT = 40000;
const int32_t RESERVED_INDEX_COUNT  = 60000;
const int32_t BONE_BUFFER_BYTES     = 2048;   // 32 matrices

// Replaces a constant buffer's whole content: map-discard for a dynamic buffer, an update
// in place for a default one.
void WriteConstantBuffer(ID3D11DeviceContext* context, ID3D11Buffer* buffer, const void* data);

class CVertexBuffer {
public:
    EngineMutex                    Mutex;              // taken by the locked quad adders
    int32_t                        Usage;              // D3D11_USAGE: 2 dynamic, 1 immutable
    D3D11_BUFFER_DESC              LastDesc;           // of the last buffer made
    IUnknown*                      AuxiliaryA;         // owner's object, released with the buffer
    ID3D11Buffer*                  ConstantBuffer;
    ID3D11Buffer*                  SecondConstantBuffer;
    ID3D11Buffer*                  VertexBuffer;
    ID3D11Buffer*                  IndexBuffer;
    ID3D11Buffer*                  InstanceBuffer;
    ID3D11Buffer*                  TessellationConstantBuffer;
    IUnknown*                      AuxiliaryB;
    ID3D11Buffer*                  BoneBuffer;
    int32_t                        Stride;             // bytes per vertex
    int32_t                        VertexType;         // VD_...
    int32_t                        ListIndex;          // in the type's pool
    CGrowableArray<uint32_t>       Indices;
    CGrowableArray<uint32_t>       UploadedIndices;    // what the index buffer holds now
    CContainer<DrawRun>            Runs;               // contiguous, ordered; the last is open
    CGrowableArray<InstanceRecord> Instances;
    CContainer<uint8_t>            Auxiliary;
    int32_t                        VertexCount;
    int32_t                        CreatedVertexCount; // vertices the Direct3D buffer holds
    int32_t                        IndexCount;
    int32_t                        CreatedIndexCount;
    uint8_t                        State;
    uint8_t                        Finished;           // set by FinishVertexBuffer, cleared by Reset
    uint8_t                        ConstantUpdatesOn;
    uint8_t                        BonesDirty;
    uint8_t                        Switches[4];        // the owner's drawing switches
    int32_t                        TessellationParamCount;

    CVertexBuffer();
    ~CVertexBuffer();
    CVertexBuffer(const CVertexBuffer&) = delete;
    CVertexBuffer& operator=(const CVertexBuffer&) = delete;

    void Init();                                       // zeroes the Direct3D pointers and counts
    void Reset();                                      // empty geometry, one open run
    void Reserve();                                    // room for a buffer refilled every frame

    // Run setters: each follows the run rule.
    void SetScissorRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void SetBlendMode(int32_t mode);
    void SetTextureId(int32_t textureId);
    void SetRunScalars(float first, float second);
    void SetRunVector1(float x, float y, float z, float w);
    void SetRunVector2(float x, float y, float z, float w);
    void SetRunVector3(float x, float y, float z, float w);
    void SetRunVectors45(const float vector4[4], const float vector5[4], int32_t int2);
    void SetRunInt1(int32_t value);
    void SetRunVector6(float x, float y, float z, float w);
    void SetRunFlag(uint8_t flag);

    // Quad and line adders; each writes to the list of its own type.
    void    AddQuadsLocked(const VertexXYZRGBAUVSG* const* quads, int32_t quadCount);   // 4 pointers per quad
    void    AddQuadLocked(const VertexXYZRGBAUVSG* quad);
    void    AddQuadsXYZRGBAUV(const VertexXYZRGBAUV* vertices, int32_t quadCount);
    void    AddQuadXYZRGBAUV(const VertexXYZRGBAUV* quad);
    int32_t AddQuadXYZNTUV(const VertexXYZNTUV* quad);   // the quad's last vertex number
    void    AddLine(const VertexXYZRGBALINE& first, const VertexXYZRGBALINE& second);

    int32_t CreateBuffers(bool vertices, bool indices);
    // The list's vertices written into the Direct3D vertex buffer again after they were
    // changed in place: copied into a dynamic buffer, a new buffer made for another usage.
    // 0 when done or when the buffer has no Direct3D part yet (the first creation takes the
    // list as it is); 1 after a logged failure.
    int32_t ReuploadVertices();
    int32_t FinishVertexBuffer();
    void    CreateInstanceBuffer();
    void    UpdateConstants(const void* data);
    void    UpdateTessellationConstants(const void* data);
    void    UpdateSecondConstants(const void* data);
    void    UpdateBoneMatrices(const void* data);
    void    Release();
    static void ReleaseAt(int32_t index);        // the registry's entry index

    // The crossing of segment a-b with the CPU-side triangles nearest to a; false when none.
    bool     GetIntersectPoint_Thorough(const qeFloat3& a, const qeFloat3& b, qeFloat3* point);
    // The CPU-side vertices of the list and their count (Stride bytes each), or null.
    const void* VertexData(int32_t* listSize) const;
private:
    DrawRun* LastRun() const;
    DrawRun* AppendRun(const DrawRun& from);
    template <typename Matches, typename Apply>
    void     ApplyRunRule(Matches matches, Apply apply);
    void     AddQuadIndices(int32_t firstVertex);
    HRESULT  CreateVertexPart();
    HRESULT  CreateIndexPart();
    void     ReleaseVertexPart();
    void     ReleaseIndexPart();
    void     CloseLastRun();
    int32_t  UploadVertices();
    int32_t  UploadIndices();
};

// The registry of vertex buffers that the release-all operations walk.
CContainer<CVertexBuffer>* GetVertexBufferRegistry();
void ReleaseAllVertexBuffers();
// Binds the buffer's vertices (slot 0) and 32-bit indices as a triangle list and notes
// them in the device's bind caches.
struct RenderDevice;
void BindIndexedTriangles(RenderDevice* device, const CVertexBuffer* buffer);
void ClearVertexBufferStates();
