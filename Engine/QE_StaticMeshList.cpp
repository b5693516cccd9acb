#include "QE_StaticMeshList.h"

bool UpdateMeshManager()
{
    return false;                              // no mesh is ever queued yet
}
