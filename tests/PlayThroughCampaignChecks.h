#pragma once
// In-game checks of the campaign's windows in a new town of the campaign mode: the
// introduction that opened with the hall (its voice-over asked for, the town's panels
// hidden and given back), the tutorial's next page closed by its button (the step done),
// and the page's check box that switches the tutorial off and writes the option at once.
class PlayThrough;

void CheckCampaignIntroduction(PlayThrough& play);
void CheckTutorialPageClosesItsStep(PlayThrough& play);
// In a campaign town whose campaign has not begun, with the tutorial on: a quarry placed
// from the buildings-by-type list and built by the villagers at the fourth speed begins the
// campaign and brings the first quest's panel (37) over the hidden town: its title, the
// first quest the shown one and no other begun; continuing gives the town back.
void CheckAQuarryBringsTheFirstQuest(PlayThrough& play);
// With the first quest the current one: a woodcutter's lodge, the building it asks for,
// placed from the build menu's production category and built by the villagers at the
// fourth speed completes it (its log line); the second quest's panel (37) comes over the
// hidden town with its title, the first quest done, the second the shown one and no later
// one begun; continuing gives the town back.
void CheckTheFirstQuestsBuildingCompletesIt(PlayThrough& play);
void CheckTutorialSwitchedOff(PlayThrough& play);
// With the second quest (the gathering hall's research) the current one: the research window
// (the research key) queues that research, which runs at the fourth speed and completes the
// quest; the third quest's panel comes and is continued. The map key then opens the campaign
// map (30) over the hidden town with the quest panel (38) of the third quest, a delivery of
// stones and iron: its accept button takes the goods from the stock (the map holds the town's
// time, so nothing else moves them) and completes the quest; the map's close button gives the
// town back, and the fourth quest is offered and continued.
void CheckTheResearchQuestOpensTheMapForADelivery(PlayThrough& play);
