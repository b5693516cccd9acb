#pragma once
// The texture manager: loads, finishes and releases texture slots.

void UpdateTextureManager();                   // one step; run on the texture-and-mesh thread
