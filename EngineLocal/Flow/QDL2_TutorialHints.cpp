/*
 * Writes and reads the tutorial hints' save block through SaveWriter and SaveReader. The two
 * functions mirror each other field by field, so a change to the order or the width of a field in
 * one must be made in the other. Loading collects everything in local copies and touches the
 * caller's state only after the last read has succeeded.
 */
#include "QDL2_TutorialHints.h"
#include "QDL2_SaveGame.h"
#include "QE_FileIO.h"
#include "QE_Log.h"

#include <vector>

/*
================
SaveTutorialHintsToSaveFileBin
================
*/
bool SaveTutorialHintsToSaveFileBin(const TutorialHintState* state, QE_FileIO* file)
{
    if (file->IsPackaged()) {
        return true;
    }
    SaveWriter out(file);
    out.Tag(L"Tutor");
    // The count goes ahead of the states because the loader sizes its loop by it; an empty list
    // writes 0 and no states.
    out.Int((int32_t)state->States.ElementNum());
    for (uint32_t i = 0; i < state->States.ElementNum(); i++) {
        out.Int(*state->States[i]);
    }
    out.Int(state->CurrentHint);
    out.Float(state->NextHintDelay);
    out.Float(state->ElapsedTime);
    out.Float(state->ClosingTimer);
    // This field stays last: older saves end before it, and the loader skips it by version without
    // shifting the fields ahead of it.
    out.Int(state->Hint6Value);
    return out.Ok;
}

/*
================
LoadTutorialHintsFromSaveFileBin

The tag is logged, not compared; the count is held to what the file has left. The block is
read whole before the state takes it, so that a block cut short leaves the state as it was.
================
*/
bool LoadTutorialHintsFromSaveFileBin(TutorialHintState* state, QE_FileIO* file, int32_t version)
{
    SaveReader in(file);
    wChar tag[SAVE_TAG_UNITS + 1];
    int32_t count = 0;
    if (!in.Tag(tag, SAVE_TAG_UNITS)) {
        LogMessage(L"Error! LoadTutorialHintsFromSaveFileBin the block ends before its tag");
        return false;
    }
    LogMessage(L"LoadTutorialHintsFromSaveFileBin <%s>", tag);
    if (file->BytesLeft() < 4) {
        LogMessage(L"Error! LoadTutorialHintsFromSaveFileBin the block ends before its count");
        return false;
    }
    if (!in.Count(&count, 4, L"LoadTutorialHintsFromSaveFileBin")) {
        return false;                          // the count's own line
    }
    std::vector<int32_t> states;
    for (int32_t i = 0; i < count && in.Ok; i++) {
        int32_t value = 0;
        if (in.Int(&value)) {
            states.push_back(value);
        }
    }
    TutorialHintState read;
    // The old value is carried over first, so a save of version 40, which does not read the field
    // below, hands the state back its own value.
    read.Hint6Value = state->Hint6Value;
    in.Int(&read.CurrentHint);
    in.Float(&read.NextHintDelay);
    in.Float(&read.ElapsedTime);
    in.Float(&read.ClosingTimer);
    if (version >= TUTORIAL_HINT6_SAVE_VERSION) {
        in.Int(&read.Hint6Value);
    }
    if (!in.Ok) {
        LogMessage(L"Error! LoadTutorialHintsFromSaveFileBin the block ends early (%d hints)", count);
        return false;
    }
    state->States.DeleteAllPointers();
    for (int32_t value : states) {
        *state->States.AddNew() = value;
    }
    state->CurrentHint = read.CurrentHint;
    state->NextHintDelay = read.NextHintDelay;
    state->ElapsedTime = read.ElapsedTime;
    state->ClosingTimer = read.ClosingTimer;
    state->Hint6Value = read.Hint6Value;
    return true;
}
