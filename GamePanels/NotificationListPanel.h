#pragma once
// The notification list, panel 2: up to eight rows at the edge of the play screen, each one
// notice of the HUD notification list (EngineLocal/Hud/QDL2_HUDNotifications.h): its icon,
// and while the notice is younger than ten seconds a text line on a half-transparent
// background. Hovering a row asks for the notice's tooltip (hint kind 24 with the notice's
// index); a click opens the window or moves the camera to the place the notice is about.
// The panel keeps nothing between frames: the rows are rebuilt from the list every frame.
//
// Panel 2's controls are taken by index in the order of its panel file: sprite holders 0 to
// 7 the rows' icons, 8 to 15 their text backgrounds (row r uses holder r + 8), labels 0 to 7
// their texts.

#include <cstdint>

const int32_t NOTICE_TEXT_SECONDS = 10;        // a notice shows its text line while younger
const int32_t NOTICE_HINT_KIND    = 24;        // the tooltip of notice i: hint value i
const int32_t NOTICE_ROW_HEIGHT   = 42;

// What a click on a row does, by the key of the notice's row of the notifications table.
enum ENoticeClick : int32_t {
    NOTICE_CLICK_NONE = 0,
    NOTICE_CLICK_CAMPAIGN_MAP,                 // "campaignQuest", while quest 1 is in state 4
    NOTICE_CLICK_RESEARCH,                     // "researchOver"; the notice's time ends
    NOTICE_CLICK_RIOT,                         // "riot": the camera to the first building
    NOTICE_CLICK_FIRE,                         // "fire": the camera to the recorded fire
    NOTICE_CLICK_JOB_BOARD,                    // "lowWorkers"
    NOTICE_CLICK_STOCK,                        // "lowInventorySpace"
    NOTICE_CLICK_STATISTICS,                   // "socHealth" .. "socHousing": tab 3, issue 0 .. 9
};

// The click action of a row of the notifications table (rows are found by key once per run;
// a key the table lacks matches no row). For the statistics the issue comes in *issue.
int32_t NoticeClickOf(int32_t kind, int32_t* issue);

// Fills row HUDWarningRowCount of panel 2 from notice `index` of the HUD notification list
// and raises the counter; nothing at all once eight rows are filled. Called with the list's
// lock held: a click is only noted here, and RunNoticeClick carries it out after the lock
// is released, since a window it opens may add a notice of its own.
void UpdateHUDWarningsPanel(int32_t index);
// The per-frame driver while panel 2 is visible: the newest campaign notice (row 38) first,
// then every other notice newest first, under the list's lock; the rows left over hidden;
// then the noted click, if any, after the lock is released.
void UpdateHUDWarningRows();
// Once, after the texts are loaded: rows 0 to 7 emptied and hidden (labels and icons; the
// backgrounds are left as they are).
void ClearHUDWarningsPanel();
// Carries out the click noted in this frame and forgets it.
void RunNoticeClick();
