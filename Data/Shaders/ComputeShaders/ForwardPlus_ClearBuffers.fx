// After each culling: the light counters start again from 0 for the next one.
#include "ForwardPlus_Common.fxh"

RWBuffer<uint> g_CounterA : register(u0);
RWBuffer<uint> g_CounterB : register(u3);

[numthreads(1, 1, 1)]
void CS(uint3 id : SV_DispatchThreadID)
{
    g_CounterA[0] = 0;
    g_CounterB[0] = 0;
}
