// The graph holder's panel (editor panel 48): its layout at start-up, the opening of a
// curve, the redraw of the labels, boxes, point list and plot, and the per-frame input.

#include "PanelGraphHolder.h"
#include "PanelColourPicker.h"
#include "PanelParamSlider.h"
#include "ShadewrightState.h"
#include "QE_EditorPanelFrame.h"
#include "QE_EngineGlobal.h"
#include "QE_Graph.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_Sprite.h"
#include "QE_String.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cstdlib>

namespace {

// Indices into Input.keyStates, used for the two panel keys and the three wheel modifiers.
const int32_t KEY_R = 0x13, KEY_F = 0x21, KEY_LCTRL = 0x1D, KEY_LALT = 0x38, KEY_LSHIFT = 0x2A;
// The distance between two vertical grid lines and between two time labels, about 99.57 panel
// units.
const float   GRID_STEP_X = 697.0f / 7.0f;
// Half the side of the square drawn around a plotted point.
const float   MARKER_HALF = 7.07f;
const float   PANEL_WIDTH = 800.0f, PANEL_HEIGHT = 370.0f;
// Indexed by component number, the same number as the component's row in the name list. Four
// entries are enough because the plot skips numbers at or above the curve's component count.
const qeFloat4 COMPONENT_COLOURS[4] = { qeFloat4(0.5f, 0.0f, 0.0f, 1.0f), qeFloat4(0.66f, 0.43f, 0.15f, 1.0f),
                                        qeFloat4(0.23f, 0.7f, 0.29f, 1.0f), qeFloat4(0.94f, 0.19f, 0.9f, 1.0f) };
// The holder's EditValue as last written into the value box. It starts at zeros while EditValue
// starts at ones, so the first update sees a difference and fills the box.
qeFloat4      LastEditValue(0.0f, 0.0f, 0.0f, 0.0f);
// The panel's own first line, borrowed from it. CreateGraphLine copies its sprite and makes
// nothing while this is null.
CSpriteLine*  TemplateLine = nullptr;

CGuiPanel* Panel()
{
    return EditorPanel(EP_GRAPH_HOLDER);
}

// Text that doesn't start with a number reads as 0, and anything after the number is ignored.
float Number(const CEditBox* box)
{
    return (float)wcstod(box->EditText, nullptr);
}

// An exact comparison, and true when either side is not a number. Boxes hold four decimals, so a
// spread of 1/3 is shown as 0.3333 and differs from the holder's value once; the holder then takes
// 0.3333, the box is rewritten with the same text, and the next comparison finds them equal.
bool Differs(float a, float b)
{
    return !(a == b);
}

void SetBox(CGuiPanel* p, const wChar* key, float value)
{
    wChar text[64];
    FormatString(text, L"%0.4f", value);
    p->GetEditBox(key)->SetText(text, true);
}

void Place(CGuiBaseObject* control, float x, float y)
{
    // The type code alone picks the cast, so it has to match the object's real class. A control of
    // another type gets its Position set directly.
    if (control->TypeCode == GTC_ListBox) {
        static_cast<CListBox*>(control)->SetPosition(qeFloat2(x, y));
    } else if (control->TypeCode == GTC_EditBox) {
        static_cast<CEditBox*>(control)->SetPosition(qeFloat2(x, y));
    } else if (control->TypeCode == GTC_Button) {
        static_cast<CButton*>(control)->SetPosition(qeFloat2(x, y));
    } else {
        control->Position = qeFloat2(x, y);
    }
}

// The active components: for each row of the shown list, in order, the rows of the name
// list with the same name.
int32_t ActiveComponents(CGuiPanel* p, int32_t out[16])
{
    // Matching goes by text, not by row number. With the names X, Y, Z and the shown rows Z, X the
    // result is 2, 0. Two components with equal names are both switched on by one shown row.
    CListBox* names = p->GetListBox(L"LSB_GRAPHELEMENT");
    CListBox* active = p->GetListBox(L"LSB_GRAPHELEMENTACTIVE");
    int32_t n = 0;
    for (int32_t a = 0; a < active->RowCount; a++) {
        const ListCell* ac = active->GetFirstCell(a);
        // The limit of 16 is the size of the callers' arrays. The result holds rows of the name
        // list, which can lie beyond the curve's component count, so the plot and the drag check
        // each number against it.
        for (int32_t r = 0; r < names->RowCount && n < 16; r++) {
            const ListCell* nc = names->GetFirstCell(r);
            if (ac && nc && CompareWchar(ac->Text, nc->Text)) {
                out[n++] = r;
            }
        }
    }
    return n;
}

bool RowClicked(const CListBox* list)
{
    // The index is checked as well as the click, because the caller goes on to read the cell of
    // the selected row.
    return (list->Clicked || list->RightClicked) && list->SelectedIndex >= 0 && list->SelectedIndex < list->RowCount;
}

bool RowNameShown(CListBox* active, const wChar* name)
{
    for (int32_t a = 0; a < active->RowCount; a++) {
        const ListCell* c = active->GetFirstCell(a);
        if (c && CompareWchar(c->Text, name)) {
            return true;
        }
    }
    return false;
}

void ShowPointOfRow(CGuiPanel* p, CGraphHolder& h)
{
    CListBox* list = p->GetListBox(L"LSB_GRAPHHOLDER");
    // Rows are added in point order, so the row index is the point index. An index outside the
    // curve gives zeros and time 0, and the boxes then show those.
    const int32_t i = list->SelectedIndex;
    float v[4];
    GraphPointValues(h.Curve, i, v);
    const float t = GraphPointTime(h.Curve, i);
    wChar text[20];
    switch (GraphComponentCount(h.Curve)) {
    case 1: FormatString(text, 20, L"%.2f", v[0]); break;
    case 2: FormatString(text, 20, L"%.2f,%.2f", v[0], v[1]); break;
    case 3: FormatString(text, 20, L"%.2f,%.2f,%.2f", v[0], v[1], v[2]); break;
    case 4: FormatString(text, 20, L"%.2f,%.2f,%.2f,%.2f", v[0], v[1], v[2], v[3]); break;
    default: FormatString(text, 20, L"%.2f", 0.0f); break;
    }
    p->GetEditBox(L"EDB_GRAPHVALUE")->SetText(text, true);
    FormatString(text, 20, L"%.2f", t);
    p->GetEditBox(L"EDB_GRAPHTIME")->SetText(text, true);
    const int32_t count = list->RowCount;
    // A selection outside the list falls back to row 0.
    list->SetSelectedIndex(i < 0 || i >= count ? 0 : (count > 0 ? std::min(i, count - 1) : 0));
}

void AddPointFromBoxes(CGuiPanel* p, CGraphHolder& h)
{
    const int32_t kind = GraphComponentCount(h.Curve);
    if (kind == 0) {
        return;
    }
    // The time and the value come from the two boxes as they stand, whether typed or filled from a
    // selected row. A time that equals a point's time changes that point and adds none.
    const float t = Number(p->GetEditBox(L"EDB_GRAPHTIME"));
    const wChar* text = p->GetEditBox(L"EDB_GRAPHVALUE")->EditText;
    float v[4] = {};
    if (kind == 1) {
        v[0] = (float)wcstod(text, nullptr);
    } else {
        // Wider curves read all their components from the one text. Components the curve doesn't
        // have stay 0, so the four-value array is filled whatever the kind.
        qeFloat4 w(0.0f, 0.0f, 0.0f, 0.0f);
        if (kind == 2) {
            qeFloat2 two = StringToFloat2(text);
            w.x = two.x;
            w.y = two.y;
        } else if (kind == 3) {
            const qeFloat3 three = StringToFloat3(text);
            w = qeFloat4(three.x, three.y, three.z, 0.0f);
        } else {
            w = StringToFloat4(text);
        }
        v[0] = w.x;
        v[1] = w.y;
        v[2] = w.z;
        v[3] = w.w;
    }
    GraphAddPoint(h.Curve, t, v);
}

// Picks the points under the mouse for dragging while the hold is young, then moves every
// picked point to the mouse's value.
void DragPoints(CGraphHolder& h, float mx, float my, const int32_t* comps, int32_t count)
{
    // HoldTime is measured against the current frame's length. At a steady 0.016 s per frame,
    // dragging starts once the button has been down for more than 0.32 s, and points can be picked
    // until 0.40 s. A short click therefore moves nothing. Without an engine the frame is 0 and no
    // point is picked.
    const float frame = QEngine ? QEngine->FrameDelta : 0.0f;
    const int32_t kind = GraphComponentCount(h.Curve);
    if (kind > 0 && CGraphHolder::InsidePlot(mx, my) && h.HoldTime > 20.0f * frame) {
        // The pick runs in several frames in a row, so the same point is normally found again and
        // again. The search below merges these hits into one entry. After this window the set
        // stays fixed, and a dragged point passing near others doesn't collect them.
        if (h.HoldTime < 25.0f * frame) {
            for (int32_t c = 0; c < count; c++) {
                const int32_t j = comps[c];
                if (j >= kind) {
                    continue;
                }
                // The mask is stored in a float, which holds the largest value, 15, exactly. A
                // point picked in components 0 and 2 ends with 1 + 4 = 5.
                const int32_t bit = 1 << j;
                for (int32_t i = 0; i < GraphPointCount(h.Curve); i++) {
                    float v[4];
                    GraphPointValues(h.Curve, i, v);
                    const float t = GraphPointTime(h.Curve, i);
                    const float dx = h.TimeToX(t) - mx, dy = h.ValueToY(v[j]) - my;
                    if (!(std::sqrt(dx * dx + dy * dy) < GRAPH_PICK_DISTANCE)) {
                        continue;
                    }
                    GraphDragPoint* found = nullptr;
                    for (uint32_t d = 0; d < h.DragPoints.ElementNum(); d++) {
                        // An exact comparison works here because both times come from the same
                        // curve and a drag changes values, not times. The time is what identifies
                        // a point for the length of the drag.
                        if (h.DragPoints[d]->time == t) {
                            found = h.DragPoints[d];
                        }
                    }
                    if (found) {
                        const int32_t bits = (int32_t)found->componentBits;
                        if (!(bits & bit)) {
                            found->componentBits = (float)(bits | bit);
                        }
                    } else {
                        h.DragPoints.AddValue(GraphDragPoint{ t, (float)bit });
                    }
                }
            }
        }
        // The mouse's height sets one value for all picked points, so two points picked together
        // end at the same value. Sideways movement has no effect.
        const float v = h.YToValue(my);
        for (uint32_t d = 0; d < h.DragPoints.ElementNum(); d++) {
            const GraphDragPoint* e = h.DragPoints[d];
            float values[4];
            // Reading the curve at the point's own time gives its present values, so components
            // that were not picked are written back unchanged. The write uses the same time and so
            // replaces the point.
            GraphValueAt(h.Curve, e->time, values);
            const int32_t bits = (int32_t)e->componentBits;
            for (int32_t k = 0; k < kind; k++) {
                if (bits & (1 << k)) {
                    values[k] = v;
                }
            }
            GraphAddPoint(h.Curve, e->time, values);
        }
        RefreshGraphHolderPanel();
    }
    // The time also runs while the mouse is outside the plot. A hold that enters the plot after
    // the pick window picks nothing until the button is released and pressed again. A negative
    // frame length can't take it below 0.
    h.HoldTime = std::max(0.0f, h.HoldTime + frame);
}

void SliderBelow(CGuiPanel* p, const wChar* key)
{
    // Moves the slider panel to 19 units below the top of the named box. Opening it is a separate
    // call.
    CGuiPanel* slider = EditorPanel(EP_PARAM_SLIDER);
    CEditBox* anchor = p->GetEditBox(key);
    if (slider) {
        slider->UpdateControlPositions(qeFloat2(anchor->ScreenPosition.x, anchor->ScreenPosition.y + 19.0f));
    }
}

} // namespace

CSpriteLine* CreateGraphLine()
{
    CGuiPanel* p = Panel();
    if (!p || !TemplateLine) {
        return nullptr;
    }
    // The panel owns the new line from here on; callers keep at most a borrowed pointer.
    CSpriteLine* line = p->SpriteLine.Add(new CSpriteLine);
    line->Sprite = CreateSprite();
    CSprite* sprite = GetSprite(line->Sprite);
    if (sprite) {
        sprite->Init();
        CSprite::CopyTo(GetSprite(TemplateLine->Sprite), sprite);
        // Set after the copy, so the sprite is a line whatever kind the template's sprite had.
        sprite->Kind = SpriteKindLine;
    }
    line->DrawOrder = p->TakeCreationId();
    line->ScreenPosition = p->Position;
    line->SetScale(qeFloat2(1.0f, 1.0f));
    line->SetColor(qeFloat4(0.0f, 0.0f, 0.0f, 1.0f));
    // A new line has no end points yet, so it stays hidden until the caller has called SetLine.
    line->SetVisible(false);
    return line;
}

void InitGraphHolderPanel()
{
    // The holder is made before the panel is looked up, so it exists even when there is no panel.
    CGraphHolder* h = CreateGraphHolder();
    CGuiPanel* p = Panel();
    if (!p) {
        return;
    }
    h->Curve = nullptr;
    // Has to come before the first CreateGraphLine call, which needs the template and adds its
    // lines to this same container.
    TemplateLine = p->SpriteLine.ElementNum() > 0 ? p->SpriteLine[0] : nullptr;
    if (!TemplateLine) {
        LogMessage(L"Error! InitGraphHolderPanel: panel 48 holds no sprite line to copy; the plot stays empty");
    }
    struct At {
        const wChar* key;
        float x, y;
    };
    const At places[] = {
        { L"EDB_TITLE", 3, 24 }, { L"EDB_DELTATIME", 3, 222 }, { L"EDB_DELTATIMEVALUE", 100, 222 },
        { L"BTN_DELTATIME", 200, 222 }, { L"EDB_GRAPHELEMENT", 219, 222 }, { L"LSB_GRAPHELEMENT", 219, 240 },
        { L"EDB_GRAPHELEMENTACTIVE", 340.5f, 222 }, { L"LSB_GRAPHELEMENTACTIVE", 340.25f, 240 },
        { L"EDB_GRAPHVALUETITLE", 461.714f, 222 }, { L"EDB_GRAPHTIMETITLE", 661.286f, 222 },
        { L"EDB_GRAPHVALUE", 461.714f, 240 }, { L"BTN_GRAPHVALUE", 642.286f, 240 }, { L"EDB_GRAPHTIME", 661.286f, 240 },
        { L"BTN_GRAPHTIME", 741.857f, 240 }, { L"BTN_GRAPHADD", 760.857f, 240 }, { L"LSB_GRAPHHOLDER", 461.714f, 258 },
        { L"EDB_TIMESPREAD", 3, 240 }, { L"EDB_TIMESPREADVALUE", 100, 240 }, { L"BTN_TIMESPREAD", 200, 240 },
        { L"EDB_VALUESPREAD", 3, 258 }, { L"EDB_VALUESPREADVALUE", 100, 258 }, { L"BTN_VALUESPREAD", 200, 258 },
        { L"EDB_DELTASPREAD", 3, 276 }, { L"EDB_DELTASPREADVALUE", 100, 276 }, { L"BTN_DELTASPREAD", 200, 276 },
        { L"EDB_MAXTIMECAPTION", 3, 312 }, { L"EDB_MAXTIME", 100, 312 }, { L"BTN_MAXTIME", 200, 312 },
        { L"EDB_MAXTIMEMAXIMUMCAPTION", 3, 330 }, { L"EDB_MAXVALUEMAXIMUM", 100, 330 }, { L"BTN_MAXVALUEMAXIMUM", 200, 330 },
        { L"EDB_MAXVALUECAPTION", 3, 348 }, { L"EDB_MAXVALUEMINIMUM", 100, 348 }, { L"BTN_MAXVALUEMINIMUM", 200, 348 },
    };
    // The key's prefix decides how the control is looked up: EDB_ is an edit box, LSB_ a list box,
    // and any other prefix is taken as a button. A new entry in the table has to follow this
    // naming.
    for (const At& a : places) {
        if (wcsncmp(a.key, L"EDB_", 4) == 0) {
            Place(p->GetEditBox(a.key), a.x, a.y);
        } else if (wcsncmp(a.key, L"LSB_", 4) == 0) {
            Place(p->GetListBox(a.key), a.x, a.y);
        } else {
            Place(p->GetButton(a.key), a.x, a.y);
        }
    }
    p->GetListBox(L"LSB_GRAPHELEMENT")->SetSize(qeFloat2(106, 111));
    p->GetListBox(L"LSB_GRAPHELEMENTACTIVE")->SetSize(qeFloat2(106, 111));
    p->GetListBox(L"LSB_GRAPHHOLDER")->SetSize(qeFloat2(320, 92));
    wChar key[32];
    for (int32_t k = 1; k <= 5; k++) {
        FormatString(key, L"EDB_VALUE%d", k);
        Place(p->GetEditBox(key), 3, 42.0f + 36.0f * (float)(k - 1));
        CSpriteLine* line = CreateGraphLine();
        if (line) {
            const float y = 51.5f + 36.0f * (float)(k - 1);
            line->SetLine(qeFloat2(100, y), qeFloat2(797, y));
            line->SetVisible(true);
        }
    }
    // Each label starts 50 units left of its grid line: the first at 100 with its line at 150, the
    // second at about 199.6 with its line at about 249.6.
    for (int32_t k = 1; k <= 7; k++) {
        FormatString(key, L"EDB_TIME%d", k);
        Place(p->GetEditBox(key), 100.0f + (float)(k - 1) * GRID_STEP_X, 204);
        CSpriteLine* line = CreateGraphLine();
        if (line) {
            const float x = 150.0f + (float)(k - 1) * GRID_STEP_X;
            line->SetLine(qeFloat2(x, 204), qeFloat2(x, 42));
            line->SetVisible(true);
        }
    }
    // The control keys don't match what the rows show. The caption with MAXTIMEMAXIMUM in its key
    // belongs to the largest value, and the one with MAXVALUE to the smallest.
    p->GetEditBox(L"EDB_MAXTIMECAPTION")->SetText(L"MaxTime", true);
    p->GetEditBox(L"EDB_MAXTIMEMAXIMUMCAPTION")->SetText(L"MaxValue", true);
    p->GetEditBox(L"EDB_MAXVALUECAPTION")->SetText(L"MinValue", true);
    PlaceEditorPanel(p, PANEL_WIDTH, PANEL_HEIGHT);
    p->UpdateControlPositions(p->Position);
    p->RebuildDrawList();
}

void ResetGraphHolderView()
{
    CGraphHolder* h = GetGraphHolder();
    CGuiPanel* p = Panel();
    if (!h) {
        return;
    }
    // The holder's view is reset even when there is no panel to show it.
    h->ResetView();
    if (!p) {
        return;
    }
    // Only these four boxes are written here; labels, point list and plot stay as they were. The
    // callers in this file therefore follow with RefreshGraphHolderPanel.
    p->GetEditBox(L"EDB_DELTATIMEVALUE")->SetText(L"0", true);
    SetBox(p, L"EDB_DELTASPREADVALUE", h->MaxValueMinimum);
    // Seven time lines enclose six steps and five value lines enclose four. With a left edge of 0
    // and a MaxTime of 12 the time step is 2; from 0 to a maximum of 1 the value step is 0.25.
    SetBox(p, L"EDB_TIMESPREADVALUE", (h->MaxTime - h->DeltaTime) / 6.0f);
    SetBox(p, L"EDB_VALUESPREADVALUE", (h->MaxValueMaximum - h->DeltaSpread) / 4.0f);
}

void RefreshGraphHolderPanel()
{
    CGraphHolder* h = GetGraphHolder();
    CGuiPanel* p = Panel();
    if (!h || !p) {
        return;
    }
    p->GetEditBox(L"EDB_TITLE")->SetText(h->Title, true);
    wChar key[32];
    for (int32_t k = 1; k <= 5; k++) {
        FormatString(key, L"EDB_VALUE%d", k);
        // Label 1 is the top one and so the highest value. With DeltaSpread 0 and ValueSpread 0.25
        // the labels read 1, 0.75, 0.5, 0.25 and 0 downwards.
        SetBox(p, key, h->DeltaSpread + (float)(5 - k) * h->ValueSpread);
    }
    for (int32_t k = 1; k <= 7; k++) {
        FormatString(key, L"EDB_TIME%d", k);
        SetBox(p, key, h->DeltaTime + (float)(k - 1) * h->TimeSpread);
    }
    SetBox(p, L"EDB_TIMESPREADVALUE", h->TimeSpread);
    SetBox(p, L"EDB_VALUESPREADVALUE", h->ValueSpread);
    SetBox(p, L"EDB_DELTASPREADVALUE", h->DeltaSpread);
    SetBox(p, L"EDB_DELTATIMEVALUE", h->DeltaTime);
    SetBox(p, L"EDB_MAXTIME", h->MaxTime);
    SetBox(p, L"EDB_MAXVALUEMINIMUM", h->MaxValueMinimum);
    SetBox(p, L"EDB_MAXVALUEMAXIMUM", h->MaxValueMaximum);

    CListBox* list = p->GetListBox(L"LSB_GRAPHHOLDER");
    // Remembered before the list is emptied and set again at the end, so that a redraw in the
    // middle of an edit keeps the user's row.
    const int32_t selected = list->SelectedIndex;
    list->Clear();
    // The whole pool is hidden first and only the lines needed are shown again, so lines left over
    // from a longer curve or a component switched off disappear.
    for (uint32_t i = 0; i < h->Lines.ElementNum(); i++) {
        h->Lines[i]->SetVisible(false);
    }
    const int32_t kind = GraphComponentCount(h->Curve);
    const int32_t n = GraphPointCount(h->Curve);
    for (int32_t i = 0; i < n; i++) {
        float v[4];
        GraphPointValues(h->Curve, i, v);
        const float t = GraphPointTime(h->Curve, i);
        wChar row[100];
        switch (kind) {
        case 1: FormatString(row, 100, L"%.2f                       %.2f", v[0], t); break;
        case 2: FormatString(row, 100, L"%.2f %.2f                  %.2f", v[0], v[1], t); break;
        case 3: FormatString(row, 100, L"%.2f %.2f %.2f             %.2f", v[0], v[1], v[2], t); break;
        default: FormatString(row, 100, L"%.2f %.2f %.2f %.2f        %.2f", v[0], v[1], v[2], v[3], t); break;
        }
        list->AddRow(row);
    }
    // One segment and four marker sides are reserved per point and component: 10 points of a
    // three-wide curve reserve 150 lines. The pool grows when needed and is not shrunk by a
    // redraw. Without the break, a failing CreateGraphLine would keep this loop running for ever.
    while ((int32_t)h->Lines.ElementNum() < 5 * kind * n) {
        CSpriteLine* line = CreateGraphLine();
        if (!line) {
            break;
        }
        h->Lines.Add(line);
    }
    int32_t comps[16];
    const int32_t active = ActiveComponents(p, comps);
    uint32_t next = 0;
    for (int32_t c = 0; c < active; c++) {
        const int32_t j = comps[c];
        // The name list box is refilled at the end of this method, so just after a change of curve
        // it still holds the previous curve's rows. A row 3 left from a four-wide curve must not
        // be used on a scalar one, and a larger number would read past a[] and b[].
        if (j >= kind) {
            continue;
        }
        // Segment i joins points i - 1 and i, so a curve with a single point draws no segment.
        for (int32_t i = 1; i < n; i++) {
            float a[4], b[4];
            GraphPointValues(h->Curve, i - 1, a);
            GraphPointValues(h->Curve, i, b);
            float t0 = GraphPointTime(h->Curve, i - 1), v0 = a[j], t1 = GraphPointTime(h->Curve, i), v1 = b[j];
            bool moved = false;
            // The end points are local copies that the clipping may move; the curve itself is not
            // changed.
            if (!ClipGraphSegment(*h, t0, v0, t1, v1, &moved)) {
                continue;
            }
            if (next >= h->Lines.ElementNum()) {
                break;
            }
            CSpriteLine* line = h->Lines[next++];
            const qeFloat2 from(h->TimeToX(t0), h->ValueToY(v0));
            line->SetLine(from, qeFloat2(h->TimeToX(t1), h->ValueToY(v1)));
            line->SetScale(qeFloat2(2.5f, 2.5f));
            line->SetColor(COMPONENT_COLOURS[j]);
            line->SetVisible(true);
            // A start that was moved onto the border is not a point of the curve and gets no
            // marker. The four sides are drawn only when the pool still has all four lines, so no
            // marker is left half finished.
            if (!moved && CGraphHolder::InsidePlot(from.x, from.y) && next + 4 <= h->Lines.ElementNum()) {
                const qeFloat2 tl(from.x - MARKER_HALF, from.y - MARKER_HALF), tr(from.x + MARKER_HALF, from.y - MARKER_HALF);
                const qeFloat2 br(from.x + MARKER_HALF, from.y + MARKER_HALF), bl(from.x - MARKER_HALF, from.y + MARKER_HALF);
                const qeFloat2 sides[4][2] = { { tl, tr }, { tr, br }, { br, bl }, { bl, tl } };
                for (const auto& side : sides) {
                    CSpriteLine* m = h->Lines[next++];
                    m->SetLine(side[0], side[1]);
                    m->SetScale(qeFloat2(1.0f, 1.0f));
                    m->SetColor(qeFloat4(0.0f, 0.0f, 0.0f, 1.0f));
                    m->SetVisible(true);
                }
            }
        }
    }
    p->UpdateControlPositions(p->Position);
    p->RebuildDrawList();
    // Rows may have gone since the selection was read; an index that no longer fits falls back to
    // row 0.
    list->SetSelectedIndex(selected >= 0 && selected < list->RowCount ? selected : 0);
    CListBox* names = p->GetListBox(L"LSB_GRAPHELEMENT");
    names->Clear();
    for (uint32_t i = 0; i < h->ElementNames.ElementNum(); i++) {
        names->AddRow(h->ElementNames[i]);
    }
}

void ShowGraphHolderPanel()
{
    CGuiPanel* p = Panel();
    if (!p || !GetGraphHolder()) {
        return;
    }
    PlaceEditorPanel(p, PANEL_WIDTH, PANEL_HEIGHT);
    // The reset computes the view from the range and length the opener has stored, and the refresh
    // then draws with that view, so the order matters.
    ResetGraphHolderView();
    RefreshGraphHolderPanel();
    p->GetListBox(L"LSB_GRAPHELEMENTACTIVE")->Clear();
    ShowPanelFade(EP_GRAPH_HOLDER, 0.0f, 0.0f);
    // Has to follow the fade call, because the update returns at once for a panel that isn't
    // visible. The forced flag fills the value and time boxes from the selected row although no
    // selection change was reported.
    UpdateGraphHolderPanel(1);
}

namespace {

// The opening protocol on one holder: mode, names emptied, curve, panel 48 moved, time span
// (0 for one not above 0), value range, the names, then the panel shown and filled.
void OpenOnHolder(CGraphHolder* h, CGraphUniversal* curve, const wChar* const* names, int32_t nameCount, float length,
                  float minimum, float maximum, float x, float y, uint8_t mode)
{
    h->Mode = mode;
    h->IsColorValue = mode == 1;
    // The names belong to the opener, so the list is emptied with ClearPointers. DeleteAllPointers
    // is used for the drag points, which the holder owns.
    h->ElementNames.ClearPointers();
    h->Curve = curve;
    if (CGuiPanel* p = Panel()) {
        // The opener's place, moved left and up as far as needed for the whole panel to stay
        // inside the window (an opener at the right edge of a small window would push its
        // buttons out of reach); never past the window's left or top edge.
        const qeFloat2 screen = GetGuiScreenSize();
        // In a window 1024 wide, an x of 600 becomes 1024 - 800 = 224. In one 640 wide the limit
        // would be -160, and the outer max makes it 0.
        x = std::max(0.0f, std::min(x, screen.x - PANEL_WIDTH));
        y = std::max(0.0f, std::min(y, screen.y - PANEL_HEIGHT));
        p->UpdateControlPositions(qeFloat2(x, y));
    }
    // The comparison also turns a length that is not a number into 0.
    h->MaxTime = length > 0.0f ? length : 0.0f;
    h->MaxValueMinimum = minimum;
    h->MaxValueMaximum = maximum;
    const int32_t components = GraphComponentCount(curve);
    // A wrong number of names is logged but doesn't stop the opening: the smaller of the two
    // counts is used, so four names for a scalar curve give one row.
    if (nameCount != components) {
        LogMessage(L"Error! OpenGraphHolderCurve: %d names for a curve of %d components", nameCount, components);
    }
    for (int32_t i = 0; i < nameCount && i < components; i++) {
        h->ElementNames.Add(names[i]);
    }
    // Comes last because showing the panel reads the curve, range and names stored above. Another
    // holder only receives the state, although panel 48 has already been moved.
    if (h == GetGraphHolder()) {
        ShowGraphHolderPanel();
    }
}

} // namespace

void OpenGraphHolderCurve(CGraphUniversal* curve, const wChar* const* names, int32_t nameCount, float length,
                          float minimum, float maximum, float x, float y, bool colourValue)
{
    if (CGraphHolder* h = GetGraphHolder()) {
        OpenOnHolder(h, curve, names, nameCount, length, minimum, maximum, x, y, colourValue ? 1 : 0);
    }
}

void OpenCurveEditor(CGraphHolder* state, CGraph4* curve, float x, float y, float timeSpan, float minimum, float maximum,
                     const wChar* name0, const wChar* name1, const wChar* name2, const wChar* name3, uint8_t mode)
{
    // A missing state is logged here, while OpenGraphHolderCurve passes over a missing holder
    // silently.
    if (!state) {
        LogMessage(L"Error! OpenCurveEditor: no curve editor state");
        return;
    }
    const wChar* const names[4] = { name0, name1, name2, name3 };
    OpenOnHolder(state, curve, names, 4, timeSpan, minimum, maximum, x, y, mode);
}

void OpenGraph2Editor(CGraph2* curve, float x, float y, float timeSpan, float minimum, float maximum,
                      const wChar* nameX, const wChar* nameY)
{
    // The array may be local because the holder stores the name pointers themselves. The strings
    // they point to must live on.
    const wChar* const names[2] = { nameX, nameY };
    OpenGraphHolderCurve(curve, names, 2, timeSpan, minimum, maximum, x, y, false);
}

void OpenGraph4Editor(CGraph4* curve, float x, float y, float timeSpan, float minimum, float maximum,
                      const wChar* const names[4], int32_t fourComponents)
{
    // Any value of fourComponents other than 1 opens in mode 0.
    OpenCurveEditor(GetGraphHolder(), curve, x, y, timeSpan, minimum, maximum, names[0], names[1], names[2], names[3],
                    fourComponents == 1 ? 1 : 0);
}

void ForgetGraphHolderCurve(const CGraphUniversal* curve)
{
    CGraphHolder* h = GetGraphHolder();
    // Owners can call this for any curve they free; one that isn't being edited changes nothing.
    if (!h || !curve || h->Curve != curve) {
        return;
    }
    // Cleared before the refresh below, so the redraw doesn't read the curve that is about to go.
    // The refresh runs even when the panel was already hidden, which removes the old rows and
    // lines.
    h->Curve = nullptr;
    h->DragPoints.DeleteAllPointers();
    h->ElementNames.ClearPointers();
    if (IsEditorPanelVisible(EP_GRAPH_HOLDER)) {
        HidePanel(EP_GRAPH_HOLDER);
    }
    RefreshGraphHolderPanel();
}

void UpdateGraphHolderPanel(int forced)
{
    CGraphHolder* h = GetGraphHolder();
    CGuiPanel* p = Panel();
    if (!h || !p || !IsEditorPanelVisible(EP_GRAPH_HOLDER)) {
        return;
    }
    // The frame's close button hides the panel (the curve stays the holder's): shifted into a
    // small window, the panel lies over its opener's panel until it is closed.
    if (p->GetButton(L"BTN_WINEXIT")->Clicked) {
        HidePanel(EP_GRAPH_HOLDER);
        return;
    }
    // Read before the buttons are handled, so a slider opened in this frame starts to act on the
    // four view values in the next one.
    const bool sliderShown = IsEditorPanelVisible(EP_PARAM_SLIDER);
    CEditBox* deltaTime = p->GetEditBox(L"EDB_DELTATIMEVALUE");
    CEditBox* timeSpread = p->GetEditBox(L"EDB_TIMESPREADVALUE");
    CEditBox* valueSpread = p->GetEditBox(L"EDB_VALUESPREADVALUE");
    CEditBox* deltaSpread = p->GetEditBox(L"EDB_DELTASPREADVALUE");
    CButton* anchor = p->GetButton(L"BTN_DELTASPREAD");
    if (p->GetButton(L"BTN_DELTATIME")->Clicked) {
        // One slider panel serves all the boxes, and it works by changing a box's text. The target
        // says which of the four view boxes is to be read while the slider is shown.
        h->SliderTarget = 1;
        ParamSliderPlaceBelow(anchor);
        Shadewright::ShowParamSliderPanel(deltaTime, 0.0f, h->MaxTime, 100.0f, 'f');
    }
    if (deltaTime->TextChanged || (sliderShown && h->SliderTarget == 1)) {
        const float x = Number(deltaTime);
        if (Differs(x, h->DeltaTime)) {
            h->DeltaTime = x < 0.0f ? 0.0f : std::min(x, h->MaxTime);
            // The step is refitted as soon as less than one spare step is left before MaxTime.
            // With MaxTime 12 and step 2, a left edge of 3 gives (12 - 3) / 6 = 1.5 and a window
            // from 3 to 12. The step can also grow: at edge 0 a step of 1.8 needs 12.6 and becomes
            // 2.
            if (h->MaxTime < h->DeltaTime + 7.0f * h->TimeSpread) {
                h->SetTimeSpread((h->MaxTime - h->DeltaTime) / 6.0f);
            }
            RefreshGraphHolderPanel();
        }
    }
    if (p->GetButton(L"BTN_TIMESPREAD")->Clicked) {
        h->SliderTarget = 2;
        ParamSliderPlaceBelow(anchor);
        // The upper limit is the step at which the window ends exactly at MaxTime.
        Shadewright::ShowParamSliderPanel(timeSpread, 0.01f, (h->MaxTime - h->DeltaTime) / 6.0f, 100.0f, 'f');
    }
    if (timeSpread->TextChanged || (sliderShown && h->SliderTarget == 2)) {
        if (Differs(Number(timeSpread), h->TimeSpread)) {
            h->SetTimeSpread(Number(timeSpread));
            RefreshGraphHolderPanel();
        }
    }
    if (p->GetButton(L"BTN_VALUESPREAD")->Clicked) {
        h->SliderTarget = 3;
        ParamSliderPlaceBelow(anchor);
        Shadewright::ShowParamSliderPanel(valueSpread, 0.01f, (h->MaxValueMaximum - h->DeltaSpread) / 4.0f, 100.0f, 'f');
    }
    if (valueSpread->TextChanged || (sliderShown && h->SliderTarget == 3)) {
        if (Differs(Number(valueSpread), h->ValueSpread)) {
            h->SetValueSpread(Number(valueSpread));
            RefreshGraphHolderPanel();
        }
    }
    if (p->GetButton(L"BTN_DELTASPREAD")->Clicked) {
        h->SliderTarget = 4;
        ParamSliderPlaceBelow(anchor);
        Shadewright::ShowParamSliderPanel(deltaSpread, h->MaxValueMinimum, h->MaxValueMaximum, 100.0f, 'f');
    }
    if (deltaSpread->TextChanged || (sliderShown && h->SliderTarget == 4)) {
        const float x = Number(deltaSpread);
        if (Differs(x, h->DeltaSpread)) {
            h->SetDeltaSpread(x);
            // The same refit for the value axis. With a maximum of 1 and a step of 0.25, a bottom
            // of 0.2 gives 1 < 1.45, so the step becomes (1 - 0.2) / 4 = 0.2.
            if (h->MaxValueMaximum < h->DeltaSpread + 5.0f * h->ValueSpread) {
                h->SetValueSpread((h->MaxValueMaximum - h->DeltaSpread) / 4.0f);
            }
            RefreshGraphHolderPanel();
        }
    }
    if (p->GetButton(L"BTN_GRAPHVALUE")->Clicked && h->IsColorValue) {
        Shadewright::ShowColorPickerPanel(h->EditValue);
    }
    const qeFloat4 edit(h->EditValue[0], h->EditValue[1], h->EditValue[2], h->EditValue[3]);
    // EditValue is not written in this function, so a change made elsewhere is noticed by
    // comparing it with the last value shown. Writing the box only on a change keeps text the user
    // is typing there.
    if (Differs(edit.x, LastEditValue.x) || Differs(edit.y, LastEditValue.y) || Differs(edit.z, LastEditValue.z) ||
        Differs(edit.w, LastEditValue.w)) {
        wChar text[80];
        FormatString(text, L"%0.3f, %0.3f, %0.3f, %0.3f", edit.x, edit.y, edit.z, edit.w);
        p->GetEditBox(L"EDB_GRAPHVALUE")->SetText(text, true);
        LastEditValue = edit;
    }
    CListBox* names = p->GetListBox(L"LSB_GRAPHELEMENT");
    CListBox* active = p->GetListBox(L"LSB_GRAPHELEMENTACTIVE");
    if (RowClicked(names)) {
        const ListCell* c = names->GetFirstCell(names->SelectedIndex);
        if (c && !RowNameShown(active, c->Text)) {
            // The row is added before the refresh because c points into the name list, which the
            // refresh empties and fills again.
            active->AddRow(c->Text);
            RefreshGraphHolderPanel();
        }
    }
    if (active->RightClicked && active->SelectedIndex >= 0 && active->SelectedIndex < active->RowCount) {
        active->RemoveRow(active->SelectedIndex);
        RefreshGraphHolderPanel();
    }
    CListBox* points = p->GetListBox(L"LSB_GRAPHHOLDER");
    // Runs before the add button is handled, so a row selected in this frame is in the boxes by
    // then.
    if (points->SelectionChanged || forced) {
        ShowPointOfRow(p, *h);
    }
    if (p->GetButton(L"BTN_GRAPHADD")->Clicked) {
        AddPointFromBoxes(p, *h);
        RefreshGraphHolderPanel();
    }
    CEditBox* minimum = p->GetEditBox(L"EDB_MAXVALUEMINIMUM");
    CEditBox* maximum = p->GetEditBox(L"EDB_MAXVALUEMAXIMUM");
    CEditBox* maxTime = p->GetEditBox(L"EDB_MAXTIME");
    // The sliders for the two value limits reach half the present range to either side. With
    // limits 0 and 1 the minimum can go from -0.5 to 0.5 and the maximum from 0.5 to 1.5.
    const float half = std::fabs(h->MaxValueMinimum - h->MaxValueMaximum) / 2.0f;
    if (p->GetButton(L"BTN_MAXVALUEMINIMUM")->Clicked) {
        SliderBelow(p, L"EDB_MAXVALUECAPTION");
        Shadewright::ShowParamSliderPanel(minimum, h->MaxValueMinimum - half, h->MaxValueMinimum + half, 100.0f, 'f');
    }
    if (p->GetButton(L"BTN_MAXVALUEMAXIMUM")->Clicked) {
        SliderBelow(p, L"EDB_MAXVALUECAPTION");
        Shadewright::ShowParamSliderPanel(maximum, h->MaxValueMaximum - half, h->MaxValueMaximum + half, 100.0f, 'f');
    }
    if (p->GetButton(L"BTN_MAXTIME")->Clicked) {
        SliderBelow(p, L"EDB_MAXVALUECAPTION");
        Shadewright::ShowParamSliderPanel(maxTime, h->MaxTime / 2.0f, 1.5f * h->MaxTime, 100.0f, 'f');
    }
    // Asked afresh, unlike sliderShown, so a slider opened just above counts at once. These three
    // boxes have no SliderTarget of their own, so all three are read while any slider is shown.
    if (IsEditorPanelVisible(EP_PARAM_SLIDER)) {
        h->MaxValueMinimum = Number(minimum);
        h->MaxValueMaximum = Number(maximum);
        h->MaxTime = Number(maxTime) > 0.0f ? Number(maxTime) : 0.0f;
        RefreshGraphHolderPanel();
    }
    // Without a slider, typed limits are taken when the box loses focus or Enter is pressed, not
    // at each character. The new limit doesn't move the window by itself.
    if (minimum->FocusLost || minimum->EnterPressed) {
        h->MaxValueMinimum = Number(minimum);
        RefreshGraphHolderPanel();
    }
    if (maximum->FocusLost || maximum->EnterPressed) {
        h->MaxValueMaximum = Number(maximum);
        RefreshGraphHolderPanel();
    }
    if (maxTime->FocusLost || maxTime->EnterPressed) {
        h->MaxTime = Number(maxTime) > 0.0f ? Number(maxTime) : 0.0f;
        RefreshGraphHolderPanel();
    }

    const qeFloat2 mouse = GetGuiMousePosition();
    // The plot's mapping works in panel coordinates, so the panel's position is taken off first.
    const float mx = mouse.x - p->Position.x, my = mouse.y - p->Position.y;
    int32_t comps[16];
    // Read after the list clicks above, so a component switched on or off in this frame already
    // counts for the mouse edits.
    const int32_t count = ActiveComponents(p, comps);
    if (Input.Cursor.rightDoubleClick && CGraphHolder::InsidePlot(mx, my)) {
        if (GraphRemovePointsNear(*h, comps, count, mx, my)) {
            RefreshGraphHolderPanel();
        }
    }
    if (Input.Cursor.leftDoubleClick && CGraphHolder::InsidePlot(mx, my) && GraphComponentCount(h->Curve) > 0) {
        GraphCreatePointAt(*h, comps, count, mx, my);
        RefreshGraphHolderPanel();
    }
    if (Input.Cursor.leftDown) {
        DragPoints(*h, mx, my, comps, count);
    } else {
        // Releasing the button ends the drag. Emptying the list here makes the next hold pick its
        // points anew.
        h->HoldTime = 0.0f;
        h->DragPoints.DeleteAllPointers();
    }
    const bool insidePanel = mouse.x > p->Position.x && mouse.x < p->Position.x + p->Size.x && mouse.y > p->Position.y &&
                             mouse.y < p->Position.y + p->Size.y;
    // Over the point list the wheel is left to the list and doesn't change the view.
    if ((Input.Cursor.wheelUp || Input.Cursor.wheelDown) && insidePanel && !points->MouseOver) {
        h->WheelStep(Input.Cursor.wheelUp != 0, Input.keyStates[KEY_LCTRL].down != 0, Input.keyStates[KEY_LALT].down != 0,
                     Input.keyStates[KEY_LSHIFT].down != 0);
        RefreshGraphHolderPanel();
    }
    if (points->RightClicked && points->SelectedIndex >= 0 && points->SelectedIndex < points->RowCount) {
        GraphDeletePoint(h->Curve, points->SelectedIndex);
        RefreshGraphHolderPanel();
    }
    if (Input.keyStates[KEY_R].pressed) {
        // The reset writes the state and four boxes; the refresh after it redraws the labels and
        // the plot.
        ResetGraphHolderView();
        RefreshGraphHolderPanel();
    }
    if (Input.keyStates[KEY_F].pressed) {
        CleanGraphHolderCurve();
        RefreshGraphHolderPanel();
    }
}

void ReleaseGraphHolderPanel()
{
    CGraphHolder* h = GetGraphHolder();
    CGuiPanel* p = Panel();
    if (h) {
        // The drag entries are deleted because the holder owns them. The pool's pointers are only
        // dropped, since the lines belong to the panel and are deleted with it below.
        h->DragPoints.DeleteAllPointers();
        h->ElementNames.ClearPointers();
        h->Lines.ClearPointers();
        h->Curve = nullptr;
    }
    if (p) {
        p->GetListBox(L"LSB_GRAPHELEMENTACTIVE")->Clear();
        p->GetListBox(L"LSB_GRAPHELEMENT")->Clear();
        // This covers the pool lines, the grid lines and the template alike. The draw list is
        // rebuilt afterwards so that it no longer refers to the deleted lines.
        for (uint32_t i = 0; i < p->SpriteLine.ElementNum(); i++) {
            p->SpriteLine[i]->Release();
        }
        p->SpriteLine.DeleteAllPointers();
        p->RebuildDrawList();
    }
    // The template was among the lines just deleted; with the pointer null, CreateGraphLine
    // returns null instead of copying from it.
    TemplateLine = nullptr;
    // Comes last because the holder is still used above; h must not be used after this call.
    ReleaseGraphHolderState();
}
