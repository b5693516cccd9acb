/*
 * Replaces the distance tables of the universal field's classes with those of one quality level,
 * deriving the three detail distances from each class's view distance.
 */
#include "QE_ViewDistances.h"
#include "QE_EngineGlobal.h"

// Until a distance level is chosen: the bands' reaches, the field's view distance, and
// detail distances that equal each band's reach.
float    UniversalFieldViewDistance[VIEW_DISTANCE_CLASSES] = { 2100.0f, 2400.0f, 3000.0f, 3900.0f, 5000.0f };
qeFloat3 UniversalFieldDetailDistance[VIEW_DISTANCE_CLASSES] = {
    qeFloat3(2100.0f, 2100.0f, 2100.0f), qeFloat3(2400.0f, 2400.0f, 2400.0f), qeFloat3(3000.0f, 3000.0f, 3000.0f),
    qeFloat3(3900.0f, 3900.0f, 3900.0f), qeFloat3(5000.0f, 5000.0f, 5000.0f),
};

void ApplyDistanceLevel(int level)
{
    static const float low[VIEW_DISTANCE_CLASSES] = { 1600.0f, 2000.0f, 2500.0f, 3100.0f, 4000.0f };
    static const float normal[VIEW_DISTANCE_CLASSES] = { 2100.0f, 2400.0f, 3000.0f, 3800.0f, 4800.0f };
    static const float high[VIEW_DISTANCE_CLASSES] = { 4000.0f, 5500.0f, 8000.0f, 10000.0f, 12000.0f };
    // A level outside 0 and 1, negative ones included, takes the high table.
    const float* distances = level == 0 ? low : level == 1 ? normal : high;
    float steps[3] = { 0.4f, 0.6f, 0.8f };
    // Replaces the fixed fractions; with a factor of 1, class 0 of the high table (4000) loses
    // detail at 2000, 2600 and 3400. The factor is read now, so a later change needs another call.
    if (level != 0 && level != 1) {
        const float factor = QEngine ? QEngine->Settings.LodFactor : 1.0f;
        steps[0] = factor * 0.5f;
        steps[1] = factor * 0.65f;
        steps[2] = factor * 0.85f;
    }
    for (int i = 0; i < VIEW_DISTANCE_CLASSES; i++) {
        UniversalFieldViewDistance[i] = distances[i];
        UniversalFieldDetailDistance[i] = qeFloat3(steps[0] * distances[i], steps[1] * distances[i], steps[2] * distances[i]);
    }
}
