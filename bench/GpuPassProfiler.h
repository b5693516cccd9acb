#pragma once
// The GPU's share of the game's frame, per render pass, for the benchmark: the frame's own
// pass marks (RenderPassTrace) end one pass and begin the next; each pass gets a timestamp
// query at its end and a pipeline-statistics query around it. After a frame the answers
// are waited for and summed per pass name: GPU milliseconds and pixel-shader invocations,
// and over the whole frame the overdraw factor (invocations / back-buffer pixels).

#include <d3d11.h>

#include <cstdint>
#include <string>
#include <vector>

class GpuPassProfiler {
public:
    bool Start(ID3D11Device* device, ID3D11DeviceContext* context);   // installs the pass hook
    void FinishFrame();                        // after the frame's Render: waits and sums
    void Stop();                               // removes the hook, frees the queries
    // One line per pass ("pass NAME gpu_ms=.. ps_invocations=.. ps_per_pixel=..") and one
    // for the whole frame, means over the profiled frames.
    void Print(const char* kind, int backWidth, int backHeight) const;

private:
    struct Query {
        std::string   Name;
        ID3D11Query*  Stamp = nullptr;         // the pass's end
        ID3D11Query*  Stats = nullptr;         // around the pass
    };
    struct Total {
        std::string Name;
        double      GpuMs = 0.0;
        double      PsInvocations = 0.0;
        double      Primitives = 0.0;          // primitives the input assembler read
        double      VsInvocations = 0.0;
    };
    ID3D11Device*        Device = nullptr;
    ID3D11DeviceContext* Context = nullptr;
    ID3D11Query*         Disjoint = nullptr;
    ID3D11Query*         FrameStart = nullptr;
    std::vector<Query>   Passes;               // this frame's, in order
    std::vector<Query>   Free;                 // made earlier, to be used again
    std::vector<Total>   Totals;               // per name, in first-seen order
    int                  Frames = 0;
    int                  FailedFrames = 0;
    bool                 FrameOpen = false;
    std::string          FailedAt;             // what gave no answer in the last failed frame
    size_t               LastPassCount = 0;

    static void Mark(const char* pass);
    void BeginPass(const char* name);
    void EndPass();
    Query TakeQuery();
};
