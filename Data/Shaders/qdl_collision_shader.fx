// Collision meshes drawn over the scene in one translucent colour.
// Vertex type XYZ: position only.

cbuffer CollisionConstants : register(b0)
{
    row_major float4x4 WorldViewProjection;
    float4 Colour;
};

float4 VS(float3 position : POSITION) : SV_POSITION
{
    return mul(float4(position, 1.0), WorldViewProjection);
}

float4 PS(float4 position : SV_POSITION) : SV_Target
{
    return Colour;
}
