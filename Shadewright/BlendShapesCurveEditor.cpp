/*
 * Holds the source curves and the working curves in two file-level containers matched by index,
 * and runs the edits and panel layout that use them. A button click in
 * UpdateBlendShapesCurveEditPanel calls one of the edits, which reads the sources and writes only
 * the working curves, so a revert stays possible after any number of edits. Both containers must
 * be filled before an edit has an effect, and ReleaseBlendShapeSourceCurves empties them together.
 */
#include "BlendShapesCurveEditor.h"
#include "ShadewrightState.h"
#include "QE_EditorPanelFrame.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_StaticMeshList.h"

#include <cstdlib>

namespace {

CContainer<CGraph>       SourceCurves{ 150, 150 };
BlendShapeCurveSetRecord CurveSet;

// Bounds the edit loops so that one index is valid in both containers: with 5 shapes and 3 source
// curves the result is 3, and shapes 3 and 4 are left as they are.
uint32_t ShapeCount()
{
    const uint32_t n = CurveSet.Shapes.ElementNum();
    const uint32_t s = SourceCurves.ElementNum();
    return n < s ? n : s;                      // a shape without a source curve takes no part
}

void ClearWorking(CGraph& curve)
{
    curve.ReleasePoints();
}

void AppendPoint(CGraph& curve, float time, float weight)
{
    curve.AppendPoint(SGraphPoint{ time, weight });
}

} // namespace

CContainer<CGraph>& GetBlendShapeSourceCurves()
{
    return SourceCurves;
}

BlendShapeCurveSetRecord& GetBlendShapeCurveSet()
{
    return CurveSet;
}

void CreateBlendShapeSourceCurves()
{
    SourceCurves.CreateWithCapacity(150, 150, 0);
}

void ReleaseBlendShapeSourceCurves()
{
    // The source curves' points are released by hand before the curves are deleted; a working
    // curve's points are released by its own destructor.
    for (uint32_t i = 0; i < SourceCurves.ElementNum(); i++) {
        if (SourceCurves[i]) {
            SourceCurves[i]->ReleasePoints();
        }
    }
    SourceCurves.DeleteAllPointers();
    CurveSet.Shapes.DeleteAllPointers();
}

// Finds the cut in source curve 0 and applies the same point index to each shape. With times 0,
// 0.5 and 1 and a startTime of 0.4, b is 1 and s is 0.5, so the kept points move to 0 and 0.5. The
// shift is the found point's time, not startTime, so curve 0 starts at exactly 0.
void CropBlendShapeCurves(float startTime)
{
    const uint32_t n = ShapeCount();
    if (n == 0) {
        return;
    }
    const CGraph* first = SourceCurves[0];
    // These values stand when no point of curve 0 reaches startTime; the working curves then
    // receive all source points unshifted.
    int32_t b = 0;
    float s = 0.0f;
    for (int32_t j = 0; j < first->GetPointNum(); j++) {
        if (first->Nodes[(uint32_t)j]->time >= startTime) {
            b = j;
            s = first->Nodes[(uint32_t)j]->time;
            break;
        }
    }
    for (uint32_t i = 0; i < n; i++) {
        CGraph& working = CurveSet.Shapes[i]->Curve;
        const CGraph* source = SourceCurves[i];
        ClearWorking(working);
        // Starts at b whatever this curve's own times are, so a source with b points or fewer
        // leaves its working curve empty.
        for (int32_t j = b; j < source->GetPointNum(); j++) {
            AppendPoint(working, source->Nodes[(uint32_t)j]->time - s, source->Nodes[(uint32_t)j]->value);
        }
    }
}

void NormalizeBlendShapeCurves()
{
    for (uint32_t i = 0; i < ShapeCount(); i++) {
        const CGraph* source = SourceCurves[i];
        // The offset comes from the source, not the working curve, so a crop does not change it:
        // source weights 0.2, 0.5, 0.9 cropped to 0.5, 0.9 become 0.3, 0.7.
        const float w0 = source->GetPointNum() > 0 ? source->Nodes[0]->value : 0.0f;
        CGraph& working = CurveSet.Shapes[i]->Curve;
        for (uint32_t j = 0; j < working.Nodes.ElementNum(); j++) {
            working.Nodes[j]->value -= w0;
        }
    }
}

void RevertBlendShapeCurves()
{
    for (uint32_t i = 0; i < ShapeCount(); i++) {
        CGraph& working = CurveSet.Shapes[i]->Curve;
        const CGraph* source = SourceCurves[i];
        // Without this the source points would be added behind those already in the working curve.
        ClearWorking(working);
        for (uint32_t j = 0; j < source->Nodes.ElementNum(); j++) {
            AppendPoint(working, source->Nodes[j]->time, source->Nodes[j]->value);
        }
    }
}

void InitBlendShapesCurvePanel()
{
    CGuiPanel* p = EditorPanel(EP_BLEND_CURVES);
    if (!p) {
        return;
    }
    const float h1 = p->GetListBox(L"LSB_BLENDSHAPESCURVE")->Size.y;
    const float h2 = p->GetListBox(L"LSB_SHAPES")->Size.y;
    // Top of the first row under the shapes list, which starts at 78 + h1; later rows step by 18.
    // With h1 = 100 and h2 = 60 the list starts at 178 and the rows at 238, 256, 274 and 292.
    const float a = 78.0f + h1 + h2;
    auto box = [p](const wChar* key) { return p->GetEditBox(key); };
    auto width = [p](const wChar* key) { return p->GetEditBox(key)->Size.x; };
    box(L"EDB_BLENDSHAPECURVE")->SetPosition(qeFloat2(3, 24));
    p->GetListBox(L"LSB_BLENDSHAPESCURVE")->SetPosition(qeFloat2(3, 42));
    box(L"EDB_CURVENAMECAPTION")->SetPosition(qeFloat2(3, 42 + h1));
    box(L"EDB_CURVENAME")->SetPosition(qeFloat2(width(L"EDB_CURVENAMECAPTION") + 3, 42 + h1));
    box(L"EDB_TITLESHAPES")->SetPosition(qeFloat2(3, 60 + h1));
    box(L"EDB_TITLESHAPES")->SetText(L"Shapes", true);
    p->GetListBox(L"LSB_SHAPES")->SetPosition(qeFloat2(3, 78 + h1));
    box(L"EDB_TITLEANIMCURVES")->SetVisible(false);
    box(L"EDB_NAMECAPTION")->SetPosition(qeFloat2(3, a));
    box(L"EDB_NAME")->SetPosition(qeFloat2(width(L"EDB_NAMECAPTION") + 3, a));
    box(L"EDB_WEIGHTCAPTION")->SetPosition(qeFloat2(3, a + 18));
    box(L"EDB_WEIGHT")->SetPosition(qeFloat2(width(L"EDB_WEIGHTCAPTION") + 3, a + 18));
    p->GetButton(L"BTN_WEIGHT")->SetPosition(qeFloat2(width(L"EDB_WEIGHTCAPTION") + width(L"EDB_WEIGHT") + 3, a + 18));
    box(L"EDB_EDITCURVES")->SetPosition(qeFloat2(3, a + 36));
    box(L"EDB_EDITCURVES")->SetText(L"Edit curve", true);
    p->GetButton(L"BTN_EDITCURVES")->SetPosition(qeFloat2(width(L"EDB_EDITCURVES") + 3, a + 36));
    box(L"EDB_CLEANCURVES")->SetPosition(qeFloat2(3, a + 54));
    box(L"EDB_CLEANCURVES")->SetText(L"Clean curves", true);
    p->GetButton(L"BTN_CLEANCURVES")->SetPosition(qeFloat2(width(L"EDB_CLEANCURVES") + 3, a + 54));
    PlaceEditorPanel(p, 246.0f, a + 76.0f);
    p->UpdateControlPositions(p->Position);
}

void UpdateBlendShapesCurveEditPanel()
{
    CGuiPanel* p = EditorPanel(EP_BLEND_CURVE_EDIT);
    if (!p || !IsEditorPanelVisible(EP_BLEND_CURVE_EDIT)) {
        return;
    }
    if (p->GetButton(L"BTN_CROP_LEFT")->Clicked) {
        // Text with no leading number makes wcstod return 0, so the crop then starts at the first
        // point whose time is not negative.
        CropBlendShapeCurves((float)wcstod(p->GetEditBox(L"EDB_CROP_LEFT")->EditText, nullptr));
    }
    (void)p->GetButton(L"BTN_CROP_RIGHT");     // laid out; no action of its own
    if (p->GetButton(L"BTN_NORMALIZE")->Clicked) {
        NormalizeBlendShapeCurves();
    }
    if (p->GetButton(L"BTN_REVERT")->Clicked) {
        RevertBlendShapeCurves();
    }
    if (p->GetButton(L"BTN_PLAY")->Clicked) {
        const uint32_t id = GetEditorState().SelectedMeshInstance;
        (void)GetMesh(id);                     // logs a bad id or a mesh not ready; nothing else
    }
}
