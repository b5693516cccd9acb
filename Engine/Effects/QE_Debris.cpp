#include "QE_Debris.h"

// Stand-in until the debris system (its pieces, their models and their flight) exists:
// no piece is made.
void CreateDebris(float, const qeFloat3&, int32_t, float, const qeFloat3&, float, float, float, float, float, const qeFloat3&,
                  const qeFloat3&, int32_t)
{
}
