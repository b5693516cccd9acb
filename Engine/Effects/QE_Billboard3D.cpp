#include "QE_Billboard3D.h"

// Stand-in until the billboard system (InitBillboardSystem, its kinds and its drawing)
// exists: no billboard is made.
void CreateBillboard3D(const qeFloat3&, int32_t, int32_t, const qeFloat3&, const qeFloat3&, const qeFloat3&, const qeFloat4&,
                       const qeFloat3&, const qeFloat3&, bool, int32_t, const qeFloat3&, const qeFloat3&, void*)
{
}
