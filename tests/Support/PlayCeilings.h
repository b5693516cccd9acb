#pragma once
// The nominal ceilings of the play-through's waits, in one table. Each is the longest a
// wait may take on a busy 16-core machine (another full build beside the tests); every
// wait of the fixture scales its ceiling by the one factor TESSARY_PLAY_TIME_SCALE
// (PlayCeilingMs in PlayThrough.h), so a slower or quicker machine changes one number.
// A check names the ceiling of its wait by what it waits for.
#include <windows.h>

namespace Ceiling {

const DWORD HoverMs       = 600;       // a hover's caption over one row, while the rows are tried in turn
const DWORD LogFollowMs   = 1000;      // a log line written with one just found
const DWORD PointerShowMs = 2000;      // a pointer move to show in the game's cursor
const DWORD ReaskMs       = 4000;      // a request the game took and did not answer, before it is asked again
const DWORD PressMs       = 5000;      // one button press or pointer jump inside a drag
const DWORD SelectMs      = 8000;      // a click's selection to show
const DWORD ReactMs       = 10000;     // the game's answer to one input: a drag under way, a camera mode
const DWORD PanelMs       = 15000;     // a panel shown, hidden or refilled
const DWORD MoveMs        = 20000;     // villagers seen moving, a workplace's buttons, frames after a long one
const DWORD WindowMs      = 20000;     // a building's window opened, filled or closed
const DWORD CommandMs     = 30000;     // one Unix command (xdotool, a screenshot); a control's change
const DWORD StepMs        = 60000;     // one step of a check: a few frames, a panel's walk, a save
const DWORD StreamMs      = 90000;     // a model streamed into view, a chimney's smoke
const DWORD PlayMs        = 120000;    // tens of frames in game, seconds of play, the game's exit, its window
const DWORD StartUpMs     = 180000;    // the game's start-up; a day's notice; a workplace's staffing; the actors' frames
const DWORD WorkMs        = 240000;    // the felling, quarrying and carrying of marked wood and stone
const DWORD LoadMs        = 300000;    // a map's load; a whole build at the fourth speed; a month's days
const DWORD ProduceMs     = 900000;    // production weeks and the walk of the goods to the stock
const DWORD YearMs        = 1000000;   // a field's year at the fourth speed

// The fixture's own tests against a stand-in of the game: ceilings shorter than the
// stand-in's long frame (StandInLongFrameMs), which a wait must outlast or fail on.
const DWORD StandInLongFrameMs = 4000;
const DWORD StandInQuickMs     = 1000;
const DWORD StandInShortMs     = 200;
const DWORD StandInFailMs      = 500;

}  // namespace Ceiling
