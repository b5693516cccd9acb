#pragma once
// The campaign's and the tutorial's windows: the tutorial page (panel 33), the campaign's
// introduction (36), the quest introduction with its portrait and voice-over (37), the
// campaign map with its uncovered patches and rings (30) and the quest demand panel beside
// it (38). The modal ones save the visible flags of panels 0 to 76, hide them, pause the
// game and give both back on closing. Main thread only.

#include "QE_Container.h"
#include "QE_Types.h"

#include <cstdint>
#include <functional>

struct QuestPrice;
struct QuestRecord;

const int32_t PANEL_CAMPAIGN_MAP       = 30;
const int32_t PANEL_TUTORIAL_PAGE      = 33;
const int32_t PANEL_CAMPAIGN_INTRO     = 36;
const int32_t PANEL_QUEST_INTRO        = 37;
const int32_t PANEL_QUEST_DEMAND       = 38;
const int32_t CAMPAIGN_SAVED_PANELS    = 77;
const int32_t CAMPAIGN_MAP_PATCHES     = 55;
const int32_t CAMPAIGN_END_QUEST       = 54;
const int32_t CAMPAIGN_NOTIFICATION    = 38;

// The tutorial page's layout for a text of rows lines and a picture of pictureHeight
// pixels (0: none): the picture's top, the close button's top and the window's height.
struct TutorialPageLayout {
    float PictureY = 0.0f;
    float ButtonY = 0.0f;
    float Height = 0.0f;
};
TutorialPageLayout LayoutTutorialPage(int32_t rows, float pictureHeight);

void ShowTutorialPage(int32_t step);
void UpdateTutorialPanel();
void HideTutorialPanel(bool done);

void ShowCampaignIntroPanel();
void UpdateCampaignIntroPanel();

// The quest demand panel's height: 25 (T + V) + 94, and 74 more with its accept button.
float QuestDemandPanelHeight(int32_t textRows, int32_t valueRows, bool withButton);
void  ShowCampaignQuestPanel();
void  UpdateCampaignQuestPanel();

// The quest introduction for the quest at that index; true when the panel is on screen
// for it afterwards (the caller then marks the quest shown).
bool ShowQuestIntroPanel(int32_t questIndex);
void UpdateStartOfferPanel();                  // the quest introduction's per-frame step

// The city's stock of a ladder's resource, by its row of the resources table; false, with
// the stock untouched, for a row outside the table (-1: the table lacks the ladder's key).
bool QuestLadderStock(int32_t resourceRow, float* stock);

// The amount ladders: for the quest index, each ladder of that quest raises its objective's
// amount by the stock of its resource (stockOf answers false for a resource the resources
// table lacks). A ladder whose objective the quest lacks, or whose resource is unknown, is
// skipped with a log line. random gives the non-negative pseudo-random integers.
void RaiseQuestAmounts(int32_t questIndex, CContainer<QuestPrice>* objectives,
                       const std::function<bool(const wChar* resource, float* stock)>& stockOf,
                       const std::function<int()>& random);

void InitCampaignMapPanel();
void ShowCampaignMapPanel();
void UpdateCampaignMapPanel();
void HideCampaignMapPanel();
void PlaceCampaignMapPatches();
