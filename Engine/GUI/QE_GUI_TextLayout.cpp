// Row breaking, drawing of rows with colour mark-up and shadows, and kinetic scrolling.
#include "QE_GUI_TextLayout.h"
#include "QE_GUI_Font.h"
#include "QE_GUI_Text.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_VertexBuffer.h"

#include <cmath>
#include <cstring>
#include <cwchar>

// DrawRow takes the first shadowCount entries: a count of 4 gives the straight neighbours, and 8
// adds the diagonals. Its clamp to 8 matches the length of this table.
static const float SHADOW_OFFSETS[8][2] = { { 0, 1 }, { 1, 0 }, { 0, -1 }, { -1, 0 },
                                            { 1, 1 }, { -1, -1 }, { 1, -1 }, { -1, 1 } };

// Tests only "<\" and the letter; BreakRow then steps over four characters, the closing ">"
// included.
static bool IsRowBreakAt(const wChar* text, int i, int length)
{
    return i + 2 < length && text[i] == L'<' && text[i + 1] == L'\\' && (text[i + 2] == L'n' || text[i + 2] == L'N');
}

static bool IsColorAt(const wChar* text, int i, int length)
{
    return i + 1 < length && text[i] == L'<' && (text[i + 1] == L'C' || text[i + 1] == L'c');
}

// Gives 3 for "<C>" and 11 for the long form, cut to what is left of the text so that a caller's
// index never passes length. With length 10 and i = 5 a long mark-up counts 5.
static int ColorMarkupLength(const wChar* text, int i, int length)
{
    int skip = (i + 2 < length && text[i + 2] == L'>') ? 3 : 11;
    return skip > length - i ? length - i : skip;
}

// The offsets count characters of the source text, mark-up included. Last ends the row loops of
// the callers; LastDrawn matters to DrawTextRows alone.
struct RowBreak {
    int  End;                                  // one past the row's last character
    int  Next;                                 // where the next row begins
    bool Last;                                 // no row follows
    bool LastDrawn;                            // drawing stops after this row (a word wider than the row)
    bool CutAtEnd;                             // the row ends at a row break that ends the text
};

/*
=================
BreakRow

One row from start. With BreakAtSpaces a row that overflows ends at its last space;
a single word wider than the row is broken inside by the measuring functions, while the
drawing stops after it.
=================
*/
static RowBreak BreakRow(const GuiFont* font, const wChar* text, int length, float W, int start)
{
    RowBreak row = { length, length, true, false, false };
    float sum = 0.0f;
    int lastSpace = -1;
    int skip = 0;
    int i = start;
    bool ended = false;
    while (!ended) {
        if (i >= length) {
            row.End = length;
            row.Last = true;
            break;
        }
        // An explicit break wins over the width. End stands on its "<", and skip carries Next over
        // the mark-up.
        if (IsRowBreakAt(text, i, length)) {
            row.End = i;
            skip = 4;
            row.Last = i + 4 >= length;
            row.CutAtEnd = row.Last;
            break;
        }
        if (IsColorAt(text, i, length)) {
            i += ColorMarkupLength(text, i, length);
            continue;
        }
        const wChar c = text[i];
        const wChar n = i + 1 < length ? text[i + 1] : 0;
        sum += GetCharAdvance(font, c) + font->Scale * GetKerning(font, c, n);
        i++;
        row.Last = false;
        // The end of the text and a coming row break are tested before the width, so the character
        // before either stays on this row even if it brings sum to W.
        if (i >= length) {
            row.End = i;
            row.Last = true;
            ended = true;
        } else if (IsRowBreakAt(text, i, length)) {
            // the break mark-up ends the row at the next step
        } else if (sum >= W) {
            // Take "ab cd" with 10 per character, no kerning and W = 35: "c" brings sum to 40 at i
            // = 4, so End is 3, then moves back to the space at 2, and Next becomes 3. If the
            // overflowing character is itself the space, End already stands on it.
            row.End = i - 1;
            if (BreakAtSpaces && lastSpace > start && lastSpace != i - 1) {
                row.End = lastSpace;
            } else if (BreakAtSpaces && lastSpace < 0) {
                row.LastDrawn = true;
            }
            ended = true;
        }
        const int at = ended ? row.End : i;
        // Looks at the character about to be measured, so a space is known as a break point before
        // its own width can overflow the row.
        if (at < length && text[at] == L' ') {
            lastSpace = at;
        }
    }
    // Without this a width below one character could leave Next equal to start, and the callers'
    // loops would not end. An empty row made by a break mark-up is let through, because skip moves
    // Next on by 4.
    if (row.End <= start && !(skip && row.End == start)) {
        row.Last = true;                       // not even one character fits
    }
    // Swallows the one space the row broke at, so that the next row does not begin with it;
    // further spaces stay.
    row.Next = row.End + ((row.End < length && text[row.End] == L' ') ? 1 : 0) + skip;
    if (row.Next >= length) {
        row.Last = true;
    }
    return row;
}

// Works in the caller's buffer and keeps its length, so row offsets stay valid and an underscore
// can break a row like a space.
static void RewriteUnderscores(wChar* text)
{
    for (wChar* p = text; *p; p++) {
        if (*p == L'_') {
            *p = L' ';
        }
    }
}

// Walks the rows until Last: given enough width, "one<\n>two" counts 2 and "one<\n>" counts 1.
// Null or empty input counts as 1. The font's Scale is used as it stands.
int32_t CountTextRows(GuiFont* font, float width, wChar* text)
{
    if (!font || !text || !text[0]) {
        return 1;
    }
    RewriteUnderscores(text);
    const int length = (int)wcslen(text);
    int rows = 0;
    for (int start = 0;;) {
        const RowBreak row = BreakRow(font, text, length, width, start);
        rows++;
        if (row.Last) {
            break;
        }
        start = row.Next;
    }
    return rows;
}

// The printable text of [start, end): colour mark-up removed, one trailing space dropped.
static int PrintableRow(const wChar* text, int start, int end, int length, wChar* out)
{
    // The output needs room for end - start characters and the closing zero.
    int n = 0;
    for (int i = start; i < end;) {
        if (IsColorAt(text, i, length)) {
            i += ColorMarkupLength(text, i, length);
            continue;
        }
        out[n++] = text[i++];
    }
    if (n > 0 && out[n - 1] == L' ') {
        n--;
    }
    out[n] = 0;
    return n;
}

// Gives the widest row after wrapping to width, with the fraction dropped, and 0 for null or empty
// text. Rows pass through PrintableRow first, so colour mark-up adds no width.
int32_t TextLineLenght(GuiFont* font, float width, wChar* text)
{
    if (!font || !text || !text[0]) {
        return 0;
    }
    RewriteUnderscores(text);
    const int length = (int)wcslen(text);
    // This only reports the first "<\" without an n; the measuring goes on and takes those
    // characters as ordinary text.
    for (int i = 0; i + 1 < length; i++) {
        if (text[i] == L'<' && text[i + 1] == L'\\' && !IsRowBreakAt(text, i, length)) {
            LogMessage(L"Error! TextLineLenght after <\\ not comming n <%s>", text);
            break;
        }
    }
    // Each thread has its own buffer, kept off the stack. A row and its closing zero have to fit
    // TEXT_ENTRY_CAPACITY.
    static thread_local wChar row[TEXT_ENTRY_CAPACITY];
    int32_t widest = 0;
    for (int start = 0;;) {
        const RowBreak r = BreakRow(font, text, length, width, start);
        PrintableRow(text, start, r.End, length, row);
        const int32_t w = (int32_t)LenText(font, row);
        if (w > widest) {
            widest = w;
        }
        if (r.Last) {
            break;
        }
        start = r.Next;
    }
    return widest;
}

// Any other character counts as 0, so a bad digit darkens its channel instead of failing.
static int HexDigit(wChar c)
{
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    return 0;
}

// The colour of "<CRRGGBBAA>" at text[i]; the entry's colour for "<C>".
static qeFloat4 MarkupColor(const wChar* text, int i, int length, const qeFloat4& entryColor)
{
    // The length alone does not decide, because a long form cut off by the end of the text can
    // also come out as 3.
    if (ColorMarkupLength(text, i, length) == 3 && text[i + 2] == L'>') {
        return entryColor;
    }
    float channel[4];
    for (int k = 0; k < 4; k++) {
        // Two digits a channel follow "<C": in "<CFF8000FF>" the green digits 80 give 8 * 16 + 0 =
        // 128, and 128 / 255 is about 0.5. Digits beyond the end of the text read as 0.
        const int p = i + 2 + 2 * k;
        const int hi = p < length ? HexDigit(text[p]) : 0;
        const int lo = p + 1 < length ? HexDigit(text[p + 1]) : 0;
        channel[k] = (float)(hi * 16 + lo) / 255.0f;
    }
    return qeFloat4(channel[0], channel[1], channel[2], channel[3]);
}

// Stops at the first cut mark-up. It checks the length only, not the digits or the closing ">";
// null passes.
bool CheckTextMarkup(const wChar* text)
{
    if (!text) {
        return true;
    }
    const int length = (int)wcslen(text);
    for (int i = 0; i < length; i++) {
        if (IsColorAt(text, i, length)) {
            const bool shortForm = i + 2 < length && text[i + 2] == L'>';
            if (!shortForm && i + 11 > length) {
                LogMessage(L"Error! text colour mark-up cut short by the end of the text <%s>", text);
                return false;
            }
        }
    }
    return true;
}

// The start counts characters of the printable row, not of the source text, because DrawRow
// compares it with its index into that row.
static void AddRun(GuiFont* font, const qeFloat4& color, int32_t start)
{
    ColorRun* run = font->ColorRuns.Add(new ColorRun);
    run->Color = color;
    run->Start = start;
}

/*
=================
DrawTextRows

The caller holds the text-table lock. A colour that spans a row end carries on into
the next row, whose first run is the colour in effect.
=================
*/
void DrawTextRows(GuiFont* font, CVertexBuffer* buffer, float x, float y, float width, float lineSpacing, wChar* text,
                  const qeFloat4& color, int32_t alignment, int32_t firstRow, int32_t lastRow, float size,
                  int32_t shadowCount)
{
    if (!font || !text || !text[0]) {
        return;
    }
    RewriteUnderscores(text);
    // Set before the first BreakRow, which scales kerning by it, so that rows are broken for the
    // size they are drawn in.
    font->Scale = size;
    qeFloat4 current = color;
    static thread_local wChar row[TEXT_ENTRY_CAPACITY];
    int length = (int)wcslen(text);
    int start = 0;
    for (int n = 0;; n++) {
        // Run starts are relative to one row, so those of the row before must go or they would
        // colour the wrong characters.
        font->ColorRuns.DeleteAllPointers();
        AddRun(font, current, 0);
        const RowBreak r = BreakRow(font, text, length, width, start);
        int count = 0;
        for (int i = start; i < r.End;) {
            if (IsColorAt(text, i, length)) {
                qeFloat4 markup = MarkupColor(text, i, length, color);
                const int skip = ColorMarkupLength(text, i, length);
                // A mark-up directly before a character coded 2300 to 2350 gives the entry's
                // colour, whatever its digits say.
                if (i + skip < length && text[i + skip] >= 2300 && text[i + skip] <= 2350) {
                    markup = color;
                } else if (!(skip == 3 && text[i + 2] == L'>')) {
                    // With an entry alpha of 0.5, a mark-up alpha of 0.5 ends as 0.25. The cases
                    // that take the entry's own colour skip this, since that alpha is already in
                    // it.
                    markup.w *= color.w;       // a mark-up colour fades with its entry
                }
                AddRun(font, markup, count);
                current = markup;
                i += skip;
                continue;
            }
            row[count++] = text[i++];
        }
        // The trailing space goes so that centring and right alignment measure only what is seen.
        if (count > 0 && row[count - 1] == L' ') {
            count--;
        }
        row[count] = 0;
        if (r.CutAtEnd) {
            // This shortens the caller's own buffer: "one<\n>" stays "one" for later calls too.
            text[r.End] = 0;                   // a row break that ends the text adds no row
            length = r.End;
        }
        bool visible = true;
        float rowY = y + (float)n * lineSpacing;
        // A lastRow of 0 means no window, and all rows are shown. Otherwise firstRow lands at y:
        // with firstRow 3 and lineSpacing 20, row 5 is drawn at y + 40. Rows outside the window
        // are still broken and parsed, since the next start and colour come from them.
        if (lastRow != 0) {
            visible = n >= firstRow && (alignment == taLeft ? n < lastRow : n <= lastRow);
            rowY = y + (float)(n - firstRow) * lineSpacing;
        }
        bool stop = r.Last || r.LastDrawn;
        if (visible) {
            // For taRight x is the right edge of the row; in the other cases it is the left edge
            // of the row or of the width it is fitted into.
            switch (alignment) {
            case taLeft: DrawEx(font, buffer, x, rowY, row, color, shadowCount); break;
            case taCenter: DrawEx(font, buffer, x, rowY, width, row, color, 1, shadowCount); break;
            case taStretch:
                // The last row keeps its natural spacing, or a few closing words would be pulled
                // across the whole width.
                if (r.Last) {
                    DrawEx(font, buffer, x, rowY, row, color, shadowCount);
                } else {
                    DrawEx(font, buffer, x, rowY, width, row, color, 2, shadowCount);
                }
                break;
            case taRight: DrawEx(font, buffer, x - LenText(font, row), rowY, row, color, shadowCount); break;
            case taLeftR:
                DrawEx(font, buffer, x, rowY, row, color, shadowCount);
                // This alignment ends after the first visible row.
                stop = true;
                break;
            default: break;
            }
        }
        if (stop) {
            break;
        }
        start = r.Next;
    }
}

// The vertices go top left, top right, bottom left, bottom right, and quad q of the staging array
// starts at vertex q * 4.
static void WriteQuad(VertexXYZRGBAUV* v, float left, float top, float right, float bottom, const GlyphRect& uv,
                      const qeFloat4& c)
{
    const float xs[4] = { left, right, left, right };
    const float ys[4] = { top, top, bottom, bottom };
    const float us[4] = { uv.Left, uv.Right, uv.Left, uv.Right };
    const float vs[4] = { uv.Top, uv.Top, uv.Bottom, uv.Bottom };
    for (int k = 0; k < 4; k++) {
        v[k].Position[0] = xs[k];
        v[k].Position[1] = ys[k];
        v[k].Position[2] = 0.0f;
        v[k].Color[0] = c.x;
        v[k].Color[1] = c.y;
        v[k].Color[2] = c.z;
        v[k].Color[3] = c.w;
        v[k].TexCoord0[0] = us[k];
        v[k].TexCoord0[1] = vs[k];
    }
}

// Takes a row without mark-up. The font's ColorRuns must already describe this row, because a run
// replaces the colour as soon as its Start is reached.
static void DrawRow(GuiFont* font, CVertexBuffer* buffer, float x, float y, float extra, const wChar* row,
                    const qeFloat4& color, int32_t shadowCount)
{
    if (shadowCount < 0) shadowCount = 0;
    if (shadowCount > 8) shadowCount = 8;
    const float s = font->Scale;
    // Rounds the origin to whole numbers, 10.4 to 10 and 10.5 to 11. OffsetY goes in before the
    // rounding, so it cannot leave y fractional.
    x = floorf(x + 0.5f);
    y = floorf(y + 0.5f + font->OffsetY);
    buffer->SetTextureId(font->TextureId);
    const int maxQuads = FONT_STAGING_VERTICES / 4;
    int quads = 0;
    float px = x;
    qeFloat4 current = color;
    const int length = (int)wcslen(row);
    for (int j = 0; j < length; j++) {
        // The scan does not stop at a match, so the last of several runs with the same start
        // decides. A run that starts at the row's length colours nothing here; DrawTextRows
        // carries its colour on.
        for (uint32_t k = 0; k < font->ColorRuns.ElementNum(); k++) {
            const ColorRun* run = font->ColorRuns[k];
            if (run->Start == j) {
                current = run->Color;          // runs hold their final alpha: the entry's counts once
            }
        }
        const wChar c = row[j];
        const int g = font->GlyphOf(c);
        const float kern = GetKerning(font, c, row[j + 1]);
        const float G = (font->ImageOffsetY != 0.0f && g >= 2352 && g <= 2499) ? font->ImageOffsetY : 0.0f;
        const float w = s * font->Sizes[g].Width;
        const float h = s * font->Sizes[g].Height;
        const float top = y + G;
        // Shadows go in before their character so that it lands on top. With shadowCount 8 a
        // character takes nine quads; once the staging array is full, further quads are left out.
        for (int k = 0; k < shadowCount && quads < maxQuads; k++) {
            const float dx = SHADOW_OFFSETS[k][0], dy = SHADOW_OFFSETS[k][1];
            WriteQuad(&font->Staging[quads * 4], px + dx, top + dy, px + w + dx, top + h + dy, font->Rects[g],
                      qeFloat4(0.0f, 0.0f, 0.0f, current.w));
            quads++;
        }
        if (quads < maxQuads) {
            WriteQuad(&font->Staging[quads * 4], px, top, px + w, top + h, font->Rects[g], current);
            quads++;
        }
        px += w + extra + font->Spacing + s * kern;
    }
    if (quads > 0) {
        buffer->AddQuadsXYZRGBAUV(font->Staging, quads);
    }
}

void DrawEx(GuiFont* font, CVertexBuffer* buffer, float x, float y, const wChar* row, const qeFloat4& color,
            int32_t shadowCount)
{
    DrawRow(font, buffer, x, y, 0.0f, row, color, shadowCount);
}

// For a row 150 wide in a width of 200, mode 1 moves x by 25. Mode 2 with 10 characters at scale 1
// adds 0.9 * 50 / 10 = 4.5 after each character.
void DrawEx(GuiFont* font, CVertexBuffer* buffer, float x, float y, float width, const wChar* row, const qeFloat4& color,
            int32_t mode, int32_t shadowCount)
{
    float extra = 0.0f;
    if (mode == 1) {
        x += (width - LenText(font, row)) * 0.5f;
    } else if (mode == 2) {
        const int count = (int)wcslen(row);
        // An empty row would divide by 0.
        if (count > 0) {
            extra = font->Scale * 0.9f * (width - LenText(font, row)) / (float)count;
        }
    }
    DrawRow(font, buffer, x, y, extra, row, color, shadowCount);
}

// ---------------------------------------------------------------------------------------
// Kinetic scroll

static float ScrollLerp(float p, float q, float t) { return p + (q - p) * t; }

// The test is strict on all sides, so an area left at zeros contains no point and Press cannot
// start a drag.
bool KineticScroll::Inside(const qeFloat2& p) const
{
    return DragArea[0] < p.x && p.x < DragArea[1] && DragArea[2] < p.y && p.y < DragArea[3];
}

// A press inside the area also halts a running fling: Update returns early while Dragging is set,
// and Release then overwrites Fling.
void KineticScroll::Press(const qeFloat2& pointer)
{
    if (!Inside(pointer)) {
        return;
    }
    LastPointer = pointer;
    Dragging = true;
    SampleCount = 0;
    memset(Samples, 0, sizeof(Samples));
    PreviousOffset = Offset;
}

void KineticScroll::Drag(const qeFloat2& pointer)
{
    if (!Dragging) {
        SampleCount = 0;
        return;
    }
    Velocity = pointer - LastPointer;
    LastPointer = pointer;
    const float limit = ContentLength - ViewLength;
    float* along = Vertical ? &Velocity.y : &Velocity.x;
    float* across = Vertical ? &Velocity.x : &Velocity.y;
    if (Inside(pointer)) {
        // Past either end a move counts for 0.4, so 10 units of pointer shift the offset by 4.
        if (Offset < 0.0f || Offset > limit) {
            Velocity.x *= 0.4f;
            Velocity.y *= 0.4f;
        }
    } else {
        *across *= 0.4f;
        const float lo = Vertical ? DragArea[2] : DragArea[0];
        const float hi = Vertical ? DragArea[3] : DragArea[1];
        const float a = Vertical ? pointer.y : pointer.x;
        // Outside the area the pull weakens with distance over three quarters of the area's
        // length. For an area from 0 to 400 the range is 300, and a pointer at 550 gives d = 150
        // and a factor of 0.24. A pointer that left only sideways has d = 0 and keeps 0.4.
        const float range = (hi - lo) * 0.75f;
        float factor = 0.4f;
        if (range > 0.0f) {
            const float d = a < lo ? lo - a : (a > hi ? a - hi : 0.0f);
            factor = d > range ? 0.1f : ScrollLerp(0.4f, 0.08f, d / range);
        }
        *along *= factor;
    }
    // Subtracted so that the content follows the pointer.
    Offset -= *along;
    // Keeps the last ten moves for Release; memmove is needed because source and target overlap.
    if (SampleCount == 10) {
        memmove(Samples, Samples + 1, 9 * sizeof(float));
        SampleCount = 9;
    }
    Samples[SampleCount++] = *along;
}

// Turns the mean of the last moves into a fling: 10, 12 and 14 give 12 and a Fling of 16.8, while
// a mean of 20 gives 28 and is held at 20. Without a drag, a running fling is left alone.
void KineticScroll::Release()
{
    if (!Dragging) {
        return;
    }
    Dragging = false;
    float mean = 0.0f;
    for (int i = 0; i < SampleCount; i++) {
        mean += Samples[i];
    }
    mean = SampleCount > 0 ? mean / (float)SampleCount : 0.0f;
    Fling = 1.4f * mean;
    if (Fling > 20.0f) Fling = 20.0f;
    if (Fling < -20.0f) Fling = -20.0f;
}

// Each call is one step whose size ignores the frame time, so the speed depends on how often it is
// called. A drag comes first, then the fling, and the pull back into range starts only once the
// fling has ended.
void KineticScroll::Update()
{
    const float limit = ContentLength - ViewLength;
    if (Dragging) {
        // Dropping the samples of a resting pointer makes a release at that point give no fling.
        if (Offset == PreviousOffset && QEngine->RealFrameDelta > 1.0f) {
            SampleCount = 0;
        }
        PreviousOffset = Offset;
        return;
    }
    if (Fling != 0.0f) {
        Offset -= Fling;
        // Within the range a fling of 20 goes on as 18, 16.2 and so on until it falls below 2;
        // beyond either end it dies faster.
        Fling *= (Offset < 0.0f || Offset > limit) ? 0.68f : 0.9f;
        if (fabsf(Fling) < 2.0f) {
            Fling = 0.0f;
        }
        return;
    }
    // Each call removes a fifth of the overshoot, from -10 to -8 to -6.4. The snap ends an
    // approach that would otherwise creep towards 0.
    if (Offset < 0.0f) {
        Offset *= 0.8f;
        if (Offset > -1.2f) {
            Offset = 0.0f;
        }
    }
    if (Offset > limit) {
        // The same pull at the far end: with a limit of 500, 510 becomes 508, then 506.4.
        const float excess = (Offset - limit) * 0.8f;
        Offset = limit + excess;
        if (excess < 1.2f) {
            Offset = limit;
        }
    }
}

// Clears the motion only; ContentLength, ViewLength, DragArea and Vertical keep their values.
void ResetTextLayout(KineticScroll* scroll)
{
    scroll->Dragging = false;
    scroll->Offset = 0.0f;
    scroll->PreviousOffset = 0.0f;
    scroll->LastPointer = qeFloat2(0.0f, 0.0f);
    scroll->Velocity = qeFloat2(0.0f, 0.0f);
    scroll->Fling = 0.0f;
    memset(scroll->Samples, 0, sizeof(scroll->Samples));
    scroll->SampleCount = 0;
}

// With a ViewLength of 300 the scroll limit is 700 until ContentLength is set again.
void ResetTextLayoutAndContent(KineticScroll* scroll)
{
    ResetTextLayout(scroll);
    scroll->ContentLength = 1000.0f;
}
