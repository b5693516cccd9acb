#include "Morvane_Player.h"
#include "QE_Assembly.h"

CMVPlayer::CMVPlayer()
{
    // A release of the right button far from any press is never taken for a click.
    RightPressPosition = qeFloat2(-1.0f, -1.0f);
    FieldRightPressPosition = qeFloat2(-1.0f, -1.0f);
    PlazaMinSize = qeInt2(2, 2);
    PlazaMaxSize = qeInt2(20, 20);
}

CMVPlayer::~CMVPlayer()
{
    RoadPath.DeleteAllPointers();
    ReleaseRoadSegments(&Roads);
    for (uint32_t i = 0; i < RoadMarkers.ElementNum(); i++) {
        if (RoadMarkers[i]) {
            RoadMarkers[i]->ReleaseAssemblyElements();
            RoadMarkers[i]->Release();
        }
    }
    RoadMarkers.DeleteAllPointers();
}

void CMVPlayer::ClearCityStartFlags()
{
    CityStartFlags[0] = 0;
    CityStartFlags[1] = 0;
}
