#pragma once
// The blend-shape curve panels: panel 49 lists the weight curves of a mesh's blend shapes,
// panel 50 reshapes every working curve at once from the source curves kept beside them:
// crop at a start time (the crop point and shift taken from source curve 0), normalise
// (each shape's first source weight subtracted), revert (the source points again).

#include "QE_Container.h"
#include "QE_Graph.h"

#include <cstdint>

struct BlendShapeWorkingCurve {
    CGraph Curve;                              // weight over time; owns its points
    ~BlendShapeWorkingCurve() { Curve.ReleasePoints(); }
};

struct BlendShapeCurveSetRecord {
    CContainer<BlendShapeWorkingCurve> Shapes{ 16, 16 };   // one per shape, in source order
};

CContainer<CGraph>&       GetBlendShapeSourceCurves();   // owns its curves; curve i is shape i's
BlendShapeCurveSetRecord& GetBlendShapeCurveSet();
void CreateBlendShapeSourceCurves();
void ReleaseBlendShapeSourceCurves();

// The three edits on the working curves (nothing with no shape).
void CropBlendShapeCurves(float startTime);
void NormalizeBlendShapeCurves();
void RevertBlendShapeCurves();

void InitBlendShapesCurvePanel();
void UpdateBlendShapesCurveEditPanel();
