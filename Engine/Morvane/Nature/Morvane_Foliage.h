#pragma once
// Terrain foliage: the grass and plant sorts scattered over the terrain near the camera.

class qeFoliage {
public:
    void DrawFoliage();                        // into the bound scene targets
};

qeFoliage* GetFoliage();
