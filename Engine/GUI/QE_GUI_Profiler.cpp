/*
 * Turns a time window of the timing log into bars and marker lines on a panel, using a pool of
 * hidden controls that is filled once and reused on every update. An update hides the pool,
 * collects the records that touch the window, converts their times to fractions of it, and gives
 * each record the next free control until the pool runs out. The log's own records are borrowed,
 * and each of its four lists is locked separately while it is read. The pool must exist before an
 * update, because an update never adds controls.
 */
#include "QE_GUI_Profiler.h"
#include "QE_GUI_Panel.h"
#include "QE_Sprite.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_Windows.h"

#include <cmath>
#include <cstdlib>

int32_t                         TimeLogLowestFrameSeed = 0;
CContainer<CContainer<int32_t>> ThreadRecordCounts(20, 5);
CContainer<qeFloat4>            ProfilerColors(10, 10);

// The panel's creation counter as the first update found it; later updates start again from this
// value.
static bool    CreationBaseTaken = false;
static int32_t CreationBase = 0;

// Snapshot ---------------------------------------------------------------------------------

TimeLogSnapshot::TimeLogSnapshot()
    : Scopes(150, 150), Markers(150, 150), Accumulations(150, 150), Threads(150, 150), LowestFrame(0), HighestFrame(0),
      FrameRows(1), HighestThreadRow(0)
{
}

// The lists only point at records that belong to the log, so they are emptied here without
// deleting what they point at.
TimeLogSnapshot::~TimeLogSnapshot()
{
    Scopes.ClearPointers();
    Markers.ClearPointers();
    Accumulations.ClearPointers();
    Threads.ClearPointers();
}

// Tells whether a record touches the window a..b, edges included. For the window 100..200, a
// record 50..100 counts by its end and 50..250 counts by the last test, which catches records that
// cover the whole window. A record that is still open has no end to place and is left out.
static bool Overlaps(int64_t start, int64_t end, int64_t a, int64_t b)
{
    if (end == QE_TimeLog::OPEN_END) {
        return false;
    }
    return (start >= a && start <= b) || (end >= a && end <= b) || (start < a && end > b);
}

/*
=================
TimeLogSnapshot::Collect

A window without length (end not after start) has no fractions: it is refused and
logged instead of dividing by zero.
=================
*/
bool TimeLogSnapshot::Collect(int64_t a, int64_t b)
{
    // Emptied before the window is checked, so a refused window also leaves no records from an
    // earlier call.
    Scopes.ClearPointers();
    Markers.ClearPointers();
    Accumulations.ClearPointers();
    Threads.ClearPointers();
    LowestFrame = HighestFrame = TimeLogLowestFrameSeed;
    FrameRows = 1;
    HighestThreadRow = 0;
    if (b <= a) {
        LogMessage(L"Error! UpdateProfilerPanel empty time window %lld .. %lld", (long long)a, (long long)b);
        return false;
    }
    // Fractions are measured from the window start: in the window 1000..3000 a record 1500..3500
    // gets 0.25 and 1.25. Values below 0 or above 1 are kept here, and ShowBar cuts them to the
    // panel.
    const double s = 1.0 / (double)(b - a);
    auto seeFrame = [this](int32_t frame) {
        LowestFrame = frame < LowestFrame ? frame : LowestFrame;
        HighestFrame = frame > HighestFrame ? frame : HighestFrame;
    };
    QE_TimeLog::Scopes.Lock();
    for (uint32_t i = 0; i < QE_TimeLog::Scopes.Records.ElementNum(); i++) {
        QE_TimeLog::ScopeEntry* r = QE_TimeLog::Scopes.Records[i];
        if (Overlaps(r->Start, r->End, a, b)) {
            // The fractions are written into the log's record itself, so they belong to the latest
            // window that collected it and must be read before another Collect replaces them.
            r->StartFraction = (double)(r->Start - a) * s;
            r->EndFraction = (double)(r->End - a) * s;
            r->LengthFraction = r->EndFraction - r->StartFraction;
            Scopes.Add(r);
            seeFrame(r->Frame);
        }
    }
    QE_TimeLog::Scopes.Unlock();
    QE_TimeLog::Markers.Lock();
    for (uint32_t i = 0; i < QE_TimeLog::Markers.Records.ElementNum(); i++) {
        QE_TimeLog::MarkerEntry* r = QE_TimeLog::Markers.Records[i];
        if (r->Time >= a && r->Time <= b) {
            r->PositionFraction = (double)(r->Time - a) * s;
            Markers.Add(r);
            seeFrame(r->Id);
        }
    }
    QE_TimeLog::Markers.Unlock();
    QE_TimeLog::Accumulations.Lock();
    for (uint32_t i = 0; i < QE_TimeLog::Accumulations.Records.ElementNum(); i++) {
        QE_TimeLog::AccumulationEntry* r = QE_TimeLog::Accumulations.Records[i];
        if (Overlaps(r->Start, r->End, a, b)) {
            // The summed duration is scaled on its own, because it can differ from the span
            // between Start and End.
            r->DurationFraction = (double)r->Duration * s;
            r->StartFraction = (double)(r->Start - a) * s;
            r->EndFraction = (double)(r->End - a) * s;
            Accumulations.Add(r);
            seeFrame(r->Frame);
        }
    }
    QE_TimeLog::Accumulations.Unlock();
    QE_TimeLog::Threads.Lock();
    for (uint32_t i = 0; i < QE_TimeLog::Threads.Records.ElementNum(); i++) {
        QE_TimeLog::ThreadEntry* r = QE_TimeLog::Threads.Records[i];
        if (Overlaps(r->Start, r->End, a, b)) {
            r->StartFraction = (double)(r->Start - a) * s;
            r->EndFraction = (double)(r->End - a) * s;
            r->LengthFraction = r->EndFraction - r->StartFraction;
            Threads.Add(r);
            HighestThreadRow = r->ThreadRow > HighestThreadRow ? r->ThreadRow : HighestThreadRow;
            seeFrame(r->Frame);
        }
    }
    QE_TimeLog::Threads.Unlock();
    FrameRows = (int32_t)Markers.ElementNum() + 1;
    return true;
}

// Counts the log's thread records per frame row and thread row, so that records sharing a cell can
// share its height. It needs the bounds that Collect leaves behind. The whole log is counted, not
// only the records in the window.
void TimeLogSnapshot::CountThreadRecords()
{
    // The table outlives the snapshot and only grows; the cells in use are therefore set to zero
    // below before counting.
    while (ThreadRecordCounts.ElementNum() < (uint32_t)FrameRows + 1) {
        ThreadRecordCounts.Add(new CContainer<int32_t>(10, 5));
    }
    for (int32_t row = 0; row < FrameRows; row++) {
        CContainer<int32_t>* counts = ThreadRecordCounts[(uint32_t)row];
        while (counts->ElementNum() < (uint32_t)HighestThreadRow + 1) {
            counts->AddValue(0);
        }
        for (int32_t e = 0; e <= HighestThreadRow; e++) {
            *(*counts)[(uint32_t)e] = 0;
        }
    }
    QE_TimeLog::Threads.Lock();
    for (uint32_t i = 0; i < QE_TimeLog::Threads.Records.ElementNum(); i++) {
        const QE_TimeLog::ThreadEntry* r = QE_TimeLog::Threads.Records[i];
        const int32_t row = r->Frame - LowestFrame;
        // Records of frames or thread rows outside the table are passed over; without this test
        // they would index past its ends.
        if (row >= 0 && row < FrameRows && r->ThreadRow >= 0 && r->ThreadRow <= HighestThreadRow) {
            (*(*ThreadRecordCounts[(uint32_t)row])[(uint32_t)r->ThreadRow])++;
        }
    }
    QE_TimeLog::Threads.Unlock();
}

// The pool ---------------------------------------------------------------------------------

void InitProfilerPanel()
{
    // Collect starts both of its frame bounds from this value.
    TimeLogLowestFrameSeed = 0;
    for (int i = 0; i < 10; i++) {
        qeFloat3 c((float)(rand() % 1000) / 1000.0f, (float)(rand() % 1000) / 1000.0f, (float)(rand() % 1000) / 1000.0f);
        // Scaling to length 1 evens out the random colours: (0.3, 0.4, 0) has length 0.5 and
        // becomes (0.6, 0.8, 0). Three zeros have no length and stay black, which avoids a
        // division by zero.
        const float length = sqrtf(c.x * c.x + c.y * c.y + c.z * c.z);
        if (length > 0.0f) {
            c = qeFloat3(c.x / length, c.y / length, c.z / length);
        }
        ProfilerColors.AddValue(qeFloat4(c.x, c.y, c.z, 1.0f));
    }
    CreateProfilerBarPool();
}

void CreateProfilerBarPool()
{
    CreateProfilerBarPool(GetPanelById(ProfilerPanelId));
}

/*
=================
CreateProfilerBarPool

Pool controls hold no creation id (-1) while hidden, so a hidden bar never takes the
place of a shown control in the draw list.
=================
*/
void CreateProfilerBarPool(CGuiPanel* panel)
{
    if (!panel) {
        LogMessage(L"Error! CreateProfilerBarPool no profiler panel %d", ProfilerPanelId);
        return;
    }
    // Made once: a panel with the pools already holds more holders and lines than they do.
    if (panel->SpriteHolder.ElementNum() > (uint32_t)PROFILER_BAR_POOL ||
        panel->SpriteLine.ElementNum() > (uint32_t)PROFILER_LINE_POOL) {
        return;
    }
    if (panel->SpriteHolder.ElementNum() == 0 || panel->SpriteLine.ElementNum() == 0) {
        LogMessage(L"Error! CreateProfilerBarPool panel <%s> needs a sprite holder and a sprite line",
                   panel->PanelFileName);
        return;
    }
    // Entry 0 of each list is the pattern, so both must be in place before any pool control is
    // added.
    const CSprite* barPattern = GetSprite(panel->SpriteHolder[0]->MainSprite);
    const CSprite* linePattern = GetSprite(panel->SpriteLine[0]->Sprite);
    for (int i = 0; i < PROFILER_BAR_POOL; i++) {
        CSpriteHolder* holder = panel->SpriteHolder.Add(new CSpriteHolder);
        holder->SpriteCount = 0;
        holder->AddSprite();
        // A missing pattern sprite does not stop the pool; the bar then keeps the sprite that
        // AddSprite made.
        if (barPattern) {
            CSprite::CopyTo(barPattern, GetSprite(holder->MainSprite));
        }
        holder->Visible = false;
        holder->DrawOrder = -1;
    }
    for (int i = 0; i < PROFILER_LINE_POOL; i++) {
        CSpriteLine* line = panel->SpriteLine.Add(new CSpriteLine);
        line->Sprite = CreateSprite();
        CSprite* sprite = GetSprite(line->Sprite);
        sprite->Init();
        if (linePattern) {
            CSprite::CopyTo(linePattern, sprite);
        }
        sprite->Visible = true;
        line->Visible = false;
        line->DrawOrder = -1;
    }
}

// Hides the controls but keeps them for the next update. Entry 0 is hidden only on request and
// never loses its draw order, since it belongs to the panel and is not given a new id when it is
// shown again.
static void HidePool(CGuiPanel* panel, bool includingPatterns)
{
    for (uint32_t i = includingPatterns ? 0 : 1; i < panel->SpriteHolder.ElementNum(); i++) {
        panel->SpriteHolder[i]->Visible = false;
        if (i > 0) {
            panel->SpriteHolder[i]->DrawOrder = -1;
        }
    }
    for (uint32_t i = includingPatterns ? 0 : 1; i < panel->SpriteLine.ElementNum(); i++) {
        panel->SpriteLine[i]->Visible = false;
        if (i > 0) {
            panel->SpriteLine[i]->DrawOrder = -1;
        }
    }
}

void HideProfilerBars()
{
    HideProfilerBars(GetPanelById(ProfilerPanelId));
}

void HideProfilerBars(CGuiPanel* panel)
{
    if (!panel) {
        return;
    }
    HidePool(panel, true);
    panel->RebuildDrawList();
}

// Laying the window out --------------------------------------------------------------------

static void WidenName(const char* name, wChar* out, int capacity)
{
    int i = 0;
    for (; i < capacity - 1 && i < TIMELOG_NAME_CAPACITY - 1 && name[i]; i++) {
        // The step through unsigned char keeps bytes above 127 positive; a signed 0xE9 would
        // otherwise widen to 0xFFE9 instead of 0x00E9.
        out[i] = (wChar)(unsigned char)name[i];
    }
    out[i] = 0;
}

// Places one pool holder over x1..x2, in pixels relative to the panel. On a panel 800 wide,
// 200..1000 is cut to 200..800, and -50..20 becomes 0..20.
static void ShowBar(CGuiPanel* panel, CSpriteHolder* holder, float x1, float x2, float y, float height,
                    const qeFloat4& color)
{
    const float W = panel->Size.x;
    x1 = x1 < 0.0f ? 0.0f : x1;
    x2 = x2 > W ? W : x2;
    qeFloat2 size(x2 - x1, height);
    // Very short records would vanish at this scale, so every bar is at least one pixel wide.
    size.x = size.x < 1.0f ? 1.0f : size.x;
    const qeFloat2 position(x1, y);
    // The holder may have stood for another record in the last update, so its pointer state must
    // not carry over.
    holder->Pressed = holder->Clicked = holder->MouseOver = false;
    holder->Visible = true;
    holder->DrawOrder = panel->TakeCreationId();
    holder->HintSort = 10000;
    holder->SetPosition(position);
    holder->ScreenPosition = panel->Position + position;
    holder->SetScale(size);
    holder->Size = size;
    for (int32_t s = 0; s < holder->SpriteCount; s++) {
        if (CSprite* sprite = GetSprite(holder->Sprites[s])) {
            sprite->Color = qeFloat3(color.x, color.y, color.z);
            sprite->Transparent = 0.75f;
        }
    }
}

// The name is widened first because the format and its text argument are wide. Seconds are printed
// to six decimals, which is one microsecond.
static void SetBarHint(CSpriteHolder* holder, const wChar* format, const char* name, double seconds)
{
    wChar wide[TIMELOG_NAME_CAPACITY];
    WidenName(name, wide, TIMELOG_NAME_CAPACITY);
    FormatString(holder->HintKey, 128, format, wide, seconds);
}

void UpdateProfilerPanel(int64_t windowStart, int64_t windowEnd)
{
    UpdateProfilerPanel(GetPanelById(ProfilerPanelId), windowStart, windowEnd);
}

/*
=================
UpdateProfilerPanel

Scope bars, then accumulation bars, then thread bars take the pool's holders one after
the other, so no kind of bar takes over a holder another kind uses in the same window.
=================
*/
void UpdateProfilerPanel(CGuiPanel* panel, int64_t a, int64_t b)
{
    if (!panel || panel->SpriteHolder.ElementNum() == 0 || panel->SpriteLine.ElementNum() == 0) {
        LogMessage(L"Error! UpdateProfilerPanel the profiler panel has no bar or line");
        return;
    }
    // Everything is hidden first, so controls that this window does not need stay out of sight.
    HidePool(panel, true);
    panel->RebuildDrawList();
    if (!CreationBaseTaken) {
        CreationBaseTaken = true;
        CreationBase = panel->CreationCounter;
    }
    // Put back before any bar takes an id, so repeated updates do not number their controls ever
    // higher.
    panel->CreationCounter = CreationBase;
    TimeLogSnapshot snapshot;
    const bool      collected = snapshot.Collect(a, b);
    // A refused window leaves the snapshot empty: the loops below then do nothing, and only the
    // background and the base line are shown.
    if (collected) {
        snapshot.CountThreadRecords();
    }
    panel->SpriteHolder[0]->Visible = true;
    panel->SpriteLine[0]->Visible = true;
    if (CSprite* sprite = GetSprite(panel->SpriteLine[0]->Sprite)) {
        sprite->Visible = true;
    }
    const float    W = panel->Size.x, H = panel->Size.y;
    // With one holder of its own the panel has 1251, so bars start at index 1; with three it has
    // 1253 and they start at 3.
    const uint32_t holders = panel->SpriteHolder.ElementNum();
    // The bars are the pool at the end of the list; a panel of its own holders (the console's
    // frames) keeps them before it.
    uint32_t       next = holders > (uint32_t)PROFILER_BAR_POOL ? holders - (uint32_t)PROFILER_BAR_POOL : 1;

    QE_TimeLog::Scopes.Lock();
    // The index next carries on through the three bar loops. Once it reaches the end, the
    // remaining records of every kind go undrawn.
    for (uint32_t i = 0; i < snapshot.Scopes.ElementNum(); i++, next++) {
        if (next >= holders) {
            continue;
        }
        const QE_TimeLog::ScopeEntry* r = snapshot.Scopes[i];
        CSpriteHolder* holder = panel->SpriteHolder[next];
        // Row 0 starts at half the panel's height and each row lies 5 percent lower, so row 2
        // starts at 0.6 H. Bars are 0.2 H tall, so neighbouring rows overlap.
        ShowBar(panel, holder, W * (float)r->StartFraction, W * (float)r->EndFraction,
                ((float)r->Row * 0.05f + 0.5f) * H, 0.2f * H, r->Color);
        SetBarHint(holder, L"%s : %.6f s", r->Name, (double)(r->End - r->Start) / 1000000.0);
    }
    QE_TimeLog::Scopes.Unlock();

    QE_TimeLog::Markers.Lock();
    for (uint32_t j = 0; j < snapshot.Markers.ElementNum(); j++) {
        if (j + 1 >= panel->SpriteLine.ElementNum()) {
            break;
        }
        const QE_TimeLog::MarkerEntry* r = snapshot.Markers[j];
        const float x = W * (float)r->PositionFraction;
        // The small margin keeps markers on the window's very edges from being lost to rounding. A
        // skipped marker leaves its line hidden.
        if (!(x > -0.1f && x < W + 0.1f)) {
            continue;
        }
        CSpriteLine* line = panel->SpriteLine[j + 1];
        line->Visible = true;
        line->Position = qeFloat2(0.0f, 0.0f);
        line->ScreenPosition = qeFloat2(0.0f, 0.0f);
        line->DrawOrder = panel->TakeCreationId();
        line->HintSort = 10000;
        wChar wide[TIMELOG_NAME_CAPACITY];
        WidenName(r->Name, wide, TIMELOG_NAME_CAPACITY);
        FormatString(line->HintKey, 128, L"%s : id = %d : %.6f s", wide, r->Id, (double)r->Time / 1000000.0);
        // Marker lines run from a quarter of the height down to the bottom, so they start above
        // the bars, whose row 0 is at half height.
        line->SetLine(qeFloat2(x, 0.25f * H), qeFloat2(x, H));
        line->ScreenPosition = panel->Position + qeFloat2(x, 0.25f * H);
        line->Size = qeFloat2(0.0f, 0.75f * H);
        if (CSprite* sprite = GetSprite(line->Sprite)) {
            sprite->Scale = qeFloat2(1.0f, 1.0f);
            sprite->Color = qeFloat3(r->Color.x, r->Color.y, r->Color.z);
            sprite->Visible = true;
            sprite->Transparent = 1.0f;
        }
    }
    QE_TimeLog::Markers.Unlock();

    QE_TimeLog::Accumulations.Lock();
    for (uint32_t i = 0; i < snapshot.Accumulations.ElementNum(); i++, next++) {
        if (next >= holders) {
            continue;
        }
        const QE_TimeLog::AccumulationEntry* r = snapshot.Accumulations[i];
        CSpriteHolder* holder = panel->SpriteHolder[next];
        const float    x1 = W * (float)r->StartFraction;
        // The bar begins at the first start and is as long as the summed duration. In the window
        // 0..1000 on a width of 800, a start of 200 and a duration of 100 give 160..240, whatever
        // the end is.
        ShowBar(panel, holder, x1, x1 + W * (float)r->DurationFraction, ((float)r->Row * 0.05f + 0.5f) * H, 0.2f * H,
                r->Color);
        SetBarHint(holder, L"%s : %.6f s", r->Name, (double)(r->End - r->Start) / 1000000.0);
    }
    QE_TimeLog::Accumulations.Unlock();

    QE_TimeLog::Threads.Lock();
    for (uint32_t k = 0; k < snapshot.Threads.ElementNum(); k++, next++) {
        if (next >= holders) {
            continue;
        }
        const QE_TimeLog::ThreadEntry* r = snapshot.Threads[k];
        // The number of records sharing this frame and thread row. It stays 1 when the table has
        // no such cell, so the divisions below never meet zero.
        int32_t       n = 1;
        const int32_t row = r->Frame - snapshot.LowestFrame;
        if (row >= 0 && (uint32_t)row < ThreadRecordCounts.ElementNum() && r->ThreadRow >= 0 &&
            (uint32_t)r->ThreadRow < ThreadRecordCounts[(uint32_t)row]->ElementNum()) {
            n = *(*ThreadRecordCounts[(uint32_t)row])[(uint32_t)r->ThreadRow];
            n = n < 1 ? 1 : n;
        }
        CSpriteHolder* holder = panel->SpriteHolder[next];
        // Records that share a cell are moved down by their id and made thinner. With n = 2, Id =
        // 1 and ThreadRow = 1 the top is (0.5 + 1) * 0.05 + 0.05 + 0.5 = 0.625 of H, and the
        // height is 0.1 H.
        const float    y = (((float)r->Id / (float)n + (float)r->ThreadRow) * 0.05f + (float)r->Id * 0.05f + 0.5f) * H;
        ShowBar(panel, holder, W * (float)r->StartFraction, W * (float)r->EndFraction, y, 0.2f * H / (float)n, r->Color);
        wChar wide[TIMELOG_NAME_CAPACITY];
        WidenName(r->Name, wide, TIMELOG_NAME_CAPACITY);
        const double seconds = (double)(r->End - r->Start) / 1000000.0;
        // Processor -1 means there is no number to show, so the hint leaves it out.
        if (r->Processor == -1) {
            FormatString(holder->HintKey, 128, L"%s : id = %d,  : %.6f s", wide, r->Id, seconds);
        } else {
            FormatString(holder->HintKey, 128, L"%s : id = %d, Processor = %d : %.6f s", wide, r->Id, r->Processor,
                         seconds);
        }
    }
    QE_TimeLog::Threads.Unlock();
    // Rebuilt again because the controls were shown and numbered after the first rebuild.
    panel->RebuildDrawList();
}

// Finds the span of the scope records alone; markers, accumulations and threads do not count. With
// no scopes it gives INT64_MAX and 0, a window that Collect refuses. Either pointer may be null
// when that value is not wanted.
void GetTimeLogRange(int64_t* earliestStart, int64_t* latestEnd)
{
    int64_t earliest = INT64_MAX, latest = 0;
    QE_TimeLog::Scopes.Lock();
    for (uint32_t i = 0; i < QE_TimeLog::Scopes.Records.ElementNum(); i++) {
        const QE_TimeLog::ScopeEntry* r = QE_TimeLog::Scopes.Records[i];
        earliest = r->Start < earliest ? r->Start : earliest;
        // An open scope counts for the earliest start but has no end to compare.
        if (r->End != QE_TimeLog::OPEN_END && r->End > latest) {
            latest = r->End;
        }
    }
    QE_TimeLog::Scopes.Unlock();
    if (earliestStart) {
        *earliestStart = earliest;
    }
    if (latestEnd) {
        *latestEnd = latest;
    }
}

// In microseconds, the unit that the hints divide by 1000000.
int64_t GetTimeLogNow()
{
    return GetTimeMicroseconds();
}

// Writes straight through the pointer, so flag must not be null.
void SetTimeLogFlag(uint8_t* flag, uint8_t value)
{
    *flag = value;
}
