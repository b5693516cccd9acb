/*
 * Measures the GPU time and pipeline statistics of each named render pass and averages them over
 * the frames. Start hooks Mark into RenderPassTrace, and each mark closes the running pass and
 * opens the next. FinishFrame closes the last pass, waits for the answers, adds them to Totals by
 * pass name and returns the queries to Free for the next frame. It has to run after each frame and
 * before Stop, which releases only the queries in Free.
 */
#include "GpuPassProfiler.h"
#include "QE_Render.h"
#include "QE_RenderDevice.h"

#include <windows.h>

#include <cstdio>

namespace {

// The trace hook is a plain function without an object argument, so Mark finds its profiler here;
// one profiler can be active at a time.
GpuPassProfiler* Active = nullptr;

// Polls until the answer is there; false on a device error or at the time limit. GetData without
// the no-flush flag lets the driver submit pending commands, without which the query might never
// finish.
template <typename T>
bool WaitForData(ID3D11DeviceContext* context, ID3D11Query* query, T* data)
{
    // A software renderer may take seconds for a frame of the game: up to 20 s.
    const ULONGLONG until = GetTickCount64() + 20000;
    for (int spins = 0;; spins++) {
        const HRESULT result = context->GetData(query, data, sizeof(T), 0);
        if (result == S_OK) {
            return true;
        }
        if (FAILED(result) || GetTickCount64() > until) {
            return false;
        }
        // The first 101 polls follow each other directly, to catch a quick answer; after that each
        // poll sleeps, to spare the CPU.
        if (spins > 100) {
            Sleep(1);
        }
    }
}

} // namespace

bool GpuPassProfiler::Start(ID3D11Device* device, ID3D11DeviceContext* context)
{
    Device = device;
    Context = context;
    D3D11_QUERY_DESC desc = {};
    desc.Query = D3D11_QUERY_TIMESTAMP_DISJOINT;
    if (!Device || FAILED(Device->CreateQuery(&desc, &Disjoint))) {
        return false;
    }
    desc.Query = D3D11_QUERY_TIMESTAMP;
    if (FAILED(Device->CreateQuery(&desc, &FrameStart))) {
        return false;
    }
    // The hook is set only once both frame queries exist, so a failed Start leaves no marks coming
    // in.
    Active = this;
    RenderPassTrace = Mark;
    return true;
}

// Reuses a finished pass's pair of queries when there is one, so the number created settles at the
// most passes a frame has had. Creation errors are not reported here: a null pointer is skipped
// while recording and makes FinishFrame count the frame as failed.
GpuPassProfiler::Query GpuPassProfiler::TakeQuery()
{
    if (!Free.empty()) {
        Query query = Free.back();
        Free.pop_back();
        return query;
    }
    Query query;
    D3D11_QUERY_DESC desc = {};
    desc.Query = D3D11_QUERY_TIMESTAMP;
    Device->CreateQuery(&desc, &query.Stamp);
    desc.Query = D3D11_QUERY_PIPELINE_STATISTICS;
    Device->CreateQuery(&desc, &query.Stats);
    return query;
}

void GpuPassProfiler::Mark(const char* pass)
{
    if (Active) {
        Active->BeginPass(pass);
    }
}

// The frame's first mark ("Begin") opens the frame; every mark ends the pass before it.
void GpuPassProfiler::BeginPass(const char* name)
{
    if (!FrameOpen) {
        // Timestamps can be compared only inside a disjoint query, so it begins before the first
        // stamp. A timestamp query has no Begin; End alone records the time.
        Context->Begin(Disjoint);
        Context->End(FrameStart);
        FrameOpen = true;
    } else {
        EndPass();
    }
    Query query = TakeQuery();
    query.Name = name;
    if (query.Stats) {
        Context->Begin(query.Stats);
    }
    Passes.push_back(query);
}

void GpuPassProfiler::EndPass()
{
    if (Passes.empty()) {
        return;
    }
    Query& last = Passes.back();
    if (last.Stats) {
        Context->End(last.Stats);
    }
    // One stamp at the end of a pass is enough, as the stamp before it serves as its start.
    if (last.Stamp) {
        Context->End(last.Stamp);
    }
}

void GpuPassProfiler::FinishFrame()
{
    if (!FrameOpen) {
        return;
    }
    // The lock covers the waits too, since GetData uses the device context. From here a failure
    // clears ok instead of returning, so the unlock and the recycling of the queries are always
    // reached.
    RENDER_LOCK();
    EndPass();
    Context->End(Disjoint);
    FrameOpen = false;
    D3D11_QUERY_DATA_TIMESTAMP_DISJOINT disjoint = {};
    UINT64 previous = 0;
    bool ok = WaitForData(Context, Disjoint, &disjoint);
    FailedAt = ok ? (disjoint.Disjoint ? "disjoint" : disjoint.Frequency == 0 ? "no frequency" : "") : "disjoint query";
    ok = ok && !disjoint.Disjoint && disjoint.Frequency > 0 && WaitForData(Context, FrameStart, &previous);
    // Results are held here until every pass has answered, so a failed frame adds nothing to
    // Totals.
    std::vector<double> ms(Passes.size(), 0.0), invocations(Passes.size(), 0.0), primitives(Passes.size(), 0.0),
        vertices(Passes.size(), 0.0);
    for (size_t i = 0; ok && i < Passes.size(); i++) {
        UINT64 stamp = 0;
        D3D11_QUERY_DATA_PIPELINE_STATISTICS stats = {};
        ok = Passes[i].Stamp && Passes[i].Stats && WaitForData(Context, Passes[i].Stamp, &stamp) &&
             WaitForData(Context, Passes[i].Stats, &stats);
        if (!ok) {
            FailedAt = Passes[i].Name;
        }
        // With a frequency of 10,000,000 ticks a second, stamps 5,000,000 and 5,025,000 give 2.5
        // ms. A stamp below the previous one counts as 0, since the unsigned difference would wrap
        // to a huge value.
        ms[i] = stamp >= previous ? (double)(stamp - previous) * 1000.0 / (double)disjoint.Frequency : 0.0;
        invocations[i] = (double)stats.PSInvocations;
        primitives[i] = (double)stats.IAPrimitives;
        vertices[i] = (double)stats.VSInvocations;
        previous = stamp;
    }
    RENDER_UNLOCK();
    if (ok) {
        Frames++;
        for (size_t i = 0; i < Passes.size(); i++) {
            Total* total = nullptr;
            for (Total& t : Totals) {
                // A pass name marked twice in a frame goes into one total, so its figure is the
                // sum of both.
                if (t.Name == Passes[i].Name) {
                    total = &t;
                }
            }
            if (!total) {
                Totals.push_back(Total{ Passes[i].Name });
                // Taken after the push_back, which may move the elements; the pointer is not kept
                // beyond this pass.
                total = &Totals.back();
            }
            total->GpuMs += ms[i];
            total->PsInvocations += invocations[i];
            total->Primitives += primitives[i];
            total->VsInvocations += vertices[i];
        }
    } else {
        FailedFrames++;
    }
    LastPassCount = Passes.size();
    for (Query& query : Passes) {
        Free.push_back(query);
    }
    Passes.clear();
}

void GpuPassProfiler::Stop()
{
    // The hook goes first, so no later mark can reach the released queries. Totals are left alone,
    // so Print still works after Stop.
    RenderPassTrace = nullptr;
    Active = nullptr;
    for (Query& query : Free) {
        if (query.Stamp) {
            query.Stamp->Release();
        }
        if (query.Stats) {
            query.Stats->Release();
        }
    }
    Free.clear();
    if (Disjoint) {
        Disjoint->Release();
        Disjoint = nullptr;
    }
    if (FrameStart) {
        FrameStart->Release();
        FrameStart = nullptr;
    }
}

void GpuPassProfiler::Print(const char* kind, int backWidth, int backHeight) const
{
    const double pixels = (double)backWidth * (double)backHeight;
    // Returning here also keeps the averages below from dividing by zero.
    if (Frames == 0) {
        printf("%s-gpu frames=0 failed=%d (the queries gave no answers; the last at \"%s\", %zu passes)\n", kind,
               FailedFrames, FailedAt.c_str(), LastPassCount);
        return;
    }
    double gpu = 0.0, invocations = 0.0, primitives = 0.0, vertices = 0.0;
    for (const Total& t : Totals) {
        char name[64];
        size_t k = 0;
        // Spaces become underscores so that the name stays one word in the output line; it is cut
        // at 63 characters to leave room for the ending zero.
        for (char c : t.Name) {
            if (k + 1 < sizeof(name)) {
                name[k++] = c == ' ' ? '_' : c;
            }
        }
        name[k] = 0;
        // Averages are over all good frames, even those without this pass: 3 ms in two of four
        // frames prints 1.5.
        printf("%s-pass %s gpu_ms=%.3f ps_invocations=%.0f ps_per_pixel=%.3f primitives=%.0f vs_invocations=%.0f\n",
               kind, name, t.GpuMs / Frames, t.PsInvocations / Frames,
               pixels > 0 ? t.PsInvocations / Frames / pixels : 0.0, t.Primitives / Frames, t.VsInvocations / Frames);
        gpu += t.GpuMs;
        invocations += t.PsInvocations;
        primitives += t.Primitives;
        vertices += t.VsInvocations;
    }
    // Overdraw counts the pixel shader runs of all passes against the back buffer: 614,400 runs at
    // 640 x 480 give 2.0.
    printf("%s-gpu frames=%d failed=%d gpu_ms=%.3f ps_invocations=%.0f overdraw=%.3f backbuffer=%dx%d primitives=%.0f "
           "vs_invocations=%.0f\n",
           kind, Frames, FailedFrames, gpu / Frames, invocations / Frames, pixels > 0 ? invocations / Frames / pixels : 0.0,
           backWidth, backHeight, primitives / Frames, vertices / Frames);
    fflush(stdout);
}
