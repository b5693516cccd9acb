#pragma once
// In-game checks of the campaign's windows in a new town of the campaign mode: the
// introduction that opened with the hall (its voice-over asked for, the town's panels
// hidden and given back), the tutorial's next page closed by its button (the step done),
// and the page's check box that switches the tutorial off and writes the option at once.
class PlayThrough;

void CheckCampaignIntroduction(PlayThrough& play);
void CheckTutorialPageClosesItsStep(PlayThrough& play);
void CheckTutorialSwitchedOff(PlayThrough& play);
