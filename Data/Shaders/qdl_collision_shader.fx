// Hit meshes in the debug view: flat in the record's colour (vertex type XYZ).
#include "qdl_mesh_constants.fxh"

float4 VS(float3 position : POSITION) : SV_POSITION
{
    return mul(float4(position, 1.0), WorldViewProjection);
}

float4 PS(float4 position : SV_POSITION) : SV_Target
{
    return ObjectColour;
}
