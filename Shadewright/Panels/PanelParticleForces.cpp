// The particle emitter panel's forces: listed as "Force%d", shown with the rows of other
// kinds greyed, replaced by another kind, added through the command menu, deleted after
// the confirmation and drawn every frame into the view.
#include "PanelParticleForces.h"
#include "PanelParamSlider.h"
#include "PanelPopups.h"
#include "PanelStandIns.h"
#include "ShadewrightState.h"
#include "QE_DebugLines.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_ParticleEmiter.h"
#include "QE_ParticleForces.h"
#include "QE_String.h"

#include <cmath>
#include <cwchar>

namespace {

// Half a turn in radians, used for the dash angles of the electromagnetic rings.
const float PI = 3.14159265358979f;
bool DeleteAsked = false;                      // the confirmation panel was opened by this section

CGuiPanel* Panel() { return EditorPanel(EP_PARTICLE); }

// Null when the editor state holds no emitter. The entry points that go through the panel test
// this before they touch a force.
CParticleEmiter* Emitter()
{
    return static_cast<CParticleEmiter*>(GetEditorState().CurrentParticleEmitter);
}

CEditBox* Box(const wChar* key) { return Panel()->GetEditBox(key); }

// The largest float printed with two decimals takes 39 digits, a point, two decimals and perhaps a
// sign, 43 characters in all, so the 64 character buffer holds it.
void Show(const wChar* key, const wChar* format, double value)
{
    wChar text[64];
    FormatString(text, format, value);
    Box(key)->SetText(text, true);
}

void Show3(const wChar* key, const wChar* format, const qeFloat3& v)
{
    wChar text[128];
    FormatString(text, format, (double)v.x, (double)v.y, (double)v.z);
    Box(key)->SetText(text, true);
}

// Changes the text colour and nothing else, with 1.0 for a row in use and 0.4 for a dimmed one.
// Whether the box takes input is a separate matter, set through Editable.
void Grey(const wChar* key, float level)
{
    Box(key)->SetTextColor(qeFloat4(level, level, level, 1.0f));
}

void Editable(const wChar* key, bool editable)
{
    Box(key)->ReadOnly = !editable;
}

// wcstod reads the leading number and ignores what follows, so "2.5abc" gives 2.5, while an empty
// box or plain text gives 0.
float NumberOf(const wChar* key) { return (float)wcstod(Box(key)->EditText, nullptr); }

// A zero vector comes back as zero instead of being divided by its length, so an unset direction
// stays recognisable by a length of 0.
qeFloat3 Normalised(const qeFloat3& v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length > 0.0f ? qeFloat3(v.x / length, v.y / length, v.z / length) : qeFloat3(0.0f, 0.0f, 0.0f);
}

float Length(const qeFloat3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Gives the force of the highlighted row, or null when there is no emitter or the row lies outside
// the force container. The row is written in both cases. The container keeps ownership, so the
// pointer must not be held across a replace or a delete.
CQDL2Force* SelectedForce(int32_t* row)
{
    CParticleEmiter* e = Emitter();
    *row = Panel()->GetListBox(L"LSB_FORCELIST")->SelectedIndex;
    // The test for a negative row has to come before the cast, since -1 as an unsigned number
    // would be a huge index.
    if (!e || *row < 0 || (uint32_t)*row >= e->Forces.ElementNum()) {
        return nullptr;
    }
    return e->Forces[(uint32_t)*row];
}

// Ties a slide button to the edit box it drives and to the range offered by the shared slider
// panel.
struct ForceSlide {
    const wChar* Button;
    const wChar* Box;
    float        Minimum, Maximum;
};
// The limits go to the slider panel and nowhere else. A number typed into the box is stored by the
// update without being held to this range.
const ForceSlide SLIDES[] = {
    { L"BTN_GRAVITYSTRENGHTSLIDE", L"EDB_GRAVITYSTRENGHT", 1.0f, 10000.0f },
    { L"BTN_GRAVITYEVENTRADIUSSLIDE", L"EDB_GRAVITYEVENTRADIUS", 0.1f, 200.0f },
    { L"BTN_FORCE_FREQUENCY_SLIDE", L"EDB_FORCE_FREQUENCY_SCALAR", 1.0f, 10000.0f },
    { L"BTN_GRAVITYRADIUSSLIDE", L"EDB_GRAVITYRADIUS", 1.0f, 1000.0f },
};


}   // namespace

// Rebuilds the rows from the container and selects row 0, so a caller that wants another row
// selected must set it afterwards. It fills in just the fields below for the first force;
// ShowSelectedForceValues has to follow for the vectors, the frequency and the greying.
void RefreshForceList()
{
    CGuiPanel* panel = Panel();
    CParticleEmiter* e = Emitter();
    if (!panel || !e) {
        return;
    }
    CListBox* list = panel->GetListBox(L"LSB_FORCELIST");
    list->Clear();
    for (uint32_t i = 0; i < e->Forces.ElementNum(); i++) {
        wChar row[32];
        FormatString(row, L"Force%d", (int)i);
        list->AddRow(row);
    }
    CComboBox* kind = panel->GetComboBox(L"COM_FORCETYPE");
    // The order matters, as the code below picks the strength, radius and event radius buttons by
    // index 0, 1 and 2.
    const wChar* const slides[3] = { L"BTN_GRAVITYSTRENGHTSLIDE", L"BTN_GRAVITYRADIUSSLIDE",
                                     L"BTN_GRAVITYEVENTRADIUSSLIDE" };
    if (e->Forces.ElementNum() > 0) {
        list->SelectedIndex = 0;
        const CQDL2Force* first = e->Forces[0];
        kind->SetSelectedIndex(first->Kind);
        kind->EditBox.ReadOnly = false;
        kind->Button.Disabled = false;
        Show(L"EDB_GRAVITYSTRENGHT", L"%0.2f", first->Strength);
        Editable(L"EDB_GRAVITYSTRENGHT", true);
        panel->GetButton(slides[0])->Disabled = false;
        Show(L"EDB_GRAVITYRADIUS", L"%0.2f", first->Radius);
        Editable(L"EDB_GRAVITYRADIUS", true);
        panel->GetButton(slides[1])->Disabled = false;
        if (first->Kind == FORCE_GRAVITY) {
            Show(L"EDB_GRAVITYEVENTRADIUS", L"%0.2f", static_cast<const CQDL2Gravity*>(first)->EventHorizonRadius);
            Editable(L"EDB_GRAVITYEVENTRADIUS", true);
            panel->GetButton(slides[2])->Disabled = false;
        }
    } else {
        // With no force left there is nothing to edit, so the texts are emptied and the inputs
        // locked until a force is added and the list refreshed.
        kind->EditBox.SetText(L"", true);
        kind->EditBox.ReadOnly = true;
        kind->Button.Disabled = true;
        for (const wChar* key : { L"EDB_GRAVITYSTRENGHT", L"EDB_GRAVITYEVENTRADIUS", L"EDB_GRAVITYRADIUS" }) {
            Box(key)->SetText(L"", true);
            Editable(key, false);
        }
        for (const wChar* key : slides) {
            panel->GetButton(key)->Disabled = true;
        }
    }
}

// Both steps are needed in this order: the first selects row 0, the second reads that selection to
// show all values of the force and grey the rows of other kinds.
void RefillParticleForceList()
{
    RefreshForceList();
    ShowSelectedForceValues();
}

// Copies the selected force into the boxes. The update stores the number boxes back every frame,
// so this must run whenever the selection changes, before that store; otherwise the numbers of the
// previous force would be written into the new one.
void ShowSelectedForceValues()
{
    CGuiPanel* panel = Panel();
    CParticleEmiter* e = Emitter();
    if (!panel || !e || e->Forces.ElementNum() == 0) {
        return;
    }
    int32_t row = 0;
    CQDL2Force* f = SelectedForce(&row);
    if (!f) {
        return;
    }
    Show3(L"EDB_FORCE_POSITION", L"%0.2f, %0.2f, %0.2f", f->Position);
    Show(L"EDB_GRAVITYSTRENGHT", L"%0.2f", f->Strength);
    Show(L"EDB_GRAVITYRADIUS", L"%0.2f", f->Radius);
    // The event radius starts out locked and the rows of every special kind dimmed; the switch
    // then brings back those of the force's own kind. A dimmed box may still show the text of an
    // earlier force, which does no harm to this one because the update reads such a box only for
    // the matching kind.
    Editable(L"EDB_GRAVITYEVENTRADIUS", false);
    panel->GetButton(L"BTN_GRAVITYEVENTRADIUSSLIDE")->Disabled = true;
    for (const wChar* key : { L"EDB_GRAVITYEVENTRADIUS", L"EDB_FORCE_DIRECTION_VECTOR", L"EDB_FORCE_MARGIN_VECTOR",
                              L"EDB_FORCE_UPVECTOR_VECTOR", L"EDB_FORCE_FREQUENCY_SCALAR", L"EDB_EVENTRADIUS",
                              L"EDB_FORCE_DIRECTION", L"EDB_FORCE_MARGIN", L"EDB_FORCE_UPVECTOR",
                              L"EDB_FORCE_FREQUENCY" }) {
        Grey(key, 0.4f);
    }
    switch (f->Kind) {
    case FORCE_GRAVITY:
        Show(L"EDB_GRAVITYEVENTRADIUS", L"%0.2f", static_cast<CQDL2Gravity*>(f)->EventHorizonRadius);
        Grey(L"EDB_GRAVITYEVENTRADIUS", 1.0f);
        Grey(L"EDB_EVENTRADIUS", 1.0f);
        Editable(L"EDB_GRAVITYEVENTRADIUS", true);
        panel->GetButton(L"BTN_GRAVITYEVENTRADIUSSLIDE")->Disabled = false;
        break;
    case FORCE_DIRECT_TO: {
        const CQDL2DirectTo* d = static_cast<CQDL2DirectTo*>(f);
        for (const wChar* key : { L"EDB_FORCE_DIRECTION_VECTOR", L"EDB_FORCE_MARGIN_VECTOR", L"EDB_FORCE_DIRECTION",
                                  L"EDB_FORCE_MARGIN" }) {
            Grey(key, 1.0f);
        }
        Show3(L"EDB_FORCE_DIRECTION_VECTOR", L"%0.4f, %0.4f, %0.4f", d->Direction);
        Show3(L"EDB_FORCE_MARGIN_VECTOR", L"%0.4f, %0.4f, %0.4f", d->Margin);
        break;
    }
    case FORCE_ELECTROMAGNETIC: {
        const CQDL2Electromagnetic* m = static_cast<CQDL2Electromagnetic*>(f);
        for (const wChar* key : { L"EDB_FORCE_UPVECTOR_VECTOR", L"EDB_FORCE_FREQUENCY_SCALAR", L"EDB_FORCE_UPVECTOR",
                                  L"EDB_FORCE_FREQUENCY" }) {
            Grey(key, 1.0f);
        }
        Show3(L"EDB_FORCE_UPVECTOR_VECTOR", L"%0.4f, %0.4f, %0.4f", m->Axis);
        Show(L"EDB_FORCE_FREQUENCY_SCALAR", L"%0.2f", m->Frequency);
        break;
    }
    default:
        break;
    }
}

// Swaps the force at the index for a new object of another kind, keeping its place in the list and
// the values all kinds share. A bad index, the same kind or a kind that cannot be created leaves
// the container as it was. Pointers to the old force are invalid afterwards.
void ReplaceForceKind(CContainer<CQDL2Force>& forces, int32_t index, int32_t kind)
{
    if (index < 0 || (uint32_t)index >= forces.ElementNum() || forces[(uint32_t)index]->Kind == kind) {
        return;
    }
    CQDL2Force* next = CreateForceOfKind(kind);
    if (!next) {
        return;
    }
    // These fields have no counterpart in the old force, so they get starting values: an event
    // radius of 1 with its square, zero vectors, or an up axis along Y with frequency 0.
    switch (kind) {
    case FORCE_GRAVITY:
        static_cast<CQDL2Gravity*>(next)->EventHorizonRadius = 1.0f;
        static_cast<CQDL2Gravity*>(next)->EventHorizonRadiusSquared = 1.0f;
        break;
    case FORCE_DIRECT_TO:
        static_cast<CQDL2DirectTo*>(next)->Margin = qeFloat3(0.0f, 0.0f, 0.0f);
        static_cast<CQDL2DirectTo*>(next)->Direction = qeFloat3(0.0f, 0.0f, 0.0f);
        break;
    case FORCE_ELECTROMAGNETIC:
        static_cast<CQDL2Electromagnetic*>(next)->Frequency = 0.0f;
        static_cast<CQDL2Electromagnetic*>(next)->Axis = qeFloat3(0.0f, 1.0f, 0.0f);
        break;
    default:
        break;
    }
    const CQDL2Force* old = forces[(uint32_t)index];
    next->Strength = old->Strength;
    next->Position = old->Position;
    next->Radius = old->Radius;
    // The square is stored beside the radius and must change with it, here and in the update: a
    // radius of 5 needs 25.
    next->RadiusSquared = old->Radius * old->Radius;
    next->HasDelay = old->HasDelay;
    next->Delay = old->Delay;
    // The countdowns start again from the full delay and duration and the clock is cleared, so the
    // new force begins its timing afresh however far the old one had run.
    next->DelayCountdown = old->Delay;
    next->HasDuration = old->HasDuration;
    next->Duration = old->Duration;
    next->DurationCountdown = old->Duration;
    next->HasClock = 0;
    next->ClockOnTime = 0.0f;
    // The old force may be freed only now that its values are copied. Its slot is then removed and
    // the new pointer inserted at the same index, so later forces keep their row numbers.
    delete forces[(uint32_t)index];
    forces.DeleteElementOrder((uint32_t)index);
    forces.InsertElement(next, (uint32_t)index);
}

// Splits a circle into 24 parts of 15 degrees and returns the start and end angle of every second
// one, giving 12 dashes with equal gaps. Each ring is turned back by a further 4.5 degrees: the
// first dash runs from 0 to 15 degrees on ring 0 and from -9 to 6 on ring 2.
void ElectromagneticRingDashes(int32_t ring, float (&angles)[12][2])
{
    const float phi = (float)ring / 10.0f * PI / 4.0f;
    for (int k = 0; k < 24; k += 2) {
        angles[k / 2][0] = (float)k / 24.0f * 2.0f * PI - phi;
        angles[k / 2][1] = (float)(k + 1) / 24.0f * 2.0f * PI - phi;
    }
}

// Draws all forces, the selected one in green and the others in magenta. A selection of -1 matches
// no index, so then none is green.
void DrawParticleForces(const CContainer<CQDL2Force>& forces, const qeFloat3& origin, int32_t selected)
{
    for (uint32_t i = 0; i < forces.ElementNum(); i++) {
        const CQDL2Force* f = forces[i];
        const qeFloat4 colour = (int32_t)i == selected ? qeFloat4(0.0f, 1.0f, 0.0f, 1.0f) : qeFloat4(1.0f, 0.0f, 1.0f, 1.0f);
        // A force's position is relative to the emitter, so the origin is added to get the place
        // in the world.
        const qeFloat3 c(origin.x + f->Position.x, origin.y + f->Position.y, origin.z + f->Position.z);
        AddDebugBox(c, qeFloat3(0.5f, 0.5f, 0.5f), colour, 0.0f);
        if (f->Kind == FORCE_GRAVITY && f->Radius > 0.5f) {
            AddDebugIcosahedron(c, f->Radius, colour, 0.0f, 1);
        } else if (f->Kind == FORCE_DIRECT_TO) {
            const qeFloat3& d = static_cast<const CQDL2DirectTo*>(f)->Direction;
            // The line is 100 times the direction, so a unit vector gives 100 units. A length of
            // 0.1 or less counts as no direction and draws no line.
            if (Length(d) > 0.1f) {
                AddDebugLine(c, qeFloat3(c.x + d.x * 100.0f, c.y + d.y * 100.0f, c.z + d.z * 100.0f), colour, 0.0f, true);
            }
            if (f->Radius > 0.5f) {
                AddDebugIcosahedron(c, f->Radius, colour, 0.0f, 1);
            }
        } else if (f->Kind == FORCE_ELECTROMAGNETIC) {
            const qeFloat3 up = static_cast<const CQDL2Electromagnetic*>(f)->Axis;
            if (Length(up) > 0.1f) {
                AddDebugLine(c, qeFloat3(c.x + up.x * 50.0f, c.y + up.y * 50.0f, c.z + up.z * 50.0f), colour, 0.0f, true);
            }
            // The up vector needs some length here, because a zero one would give no plane to lay
            // the rings in.
            if (f->Radius > 0.5f && Length(up) > 0.0f) {
                // The ring plane's axes: a look-to frame along the up direction.
                const qeFloat3 w = Normalised(up);
                // With an up vector this close to +Y, the usual Y helper would be nearly parallel
                // to it and the cross product would almost vanish, so X takes its place. For up
                // (0, 1, 0) this gives u = (0, 0, 1) and v = (1, 0, 0).
                const bool nearY = std::fabs(w.x) < 0.01f && std::fabs(w.y - 1.0f) < 0.01f && std::fabs(w.z) < 0.01f;
                const qeFloat3 aux = nearY ? qeFloat3(1.0f, 0.0f, 0.0f) : qeFloat3(0.0f, 1.0f, 0.0f);
                const qeFloat3 u = Normalised(qeFloat3(aux.y * w.z - aux.z * w.y, aux.z * w.x - aux.x * w.z,
                                                       aux.x * w.y - aux.y * w.x));
                const qeFloat3 v(w.y * u.z - w.z * u.y, w.z * u.x - w.x * u.z, w.x * u.y - w.y * u.x);
                for (int j = 0; j < 10; j++) {
                    // Ring j lies at j tenths of the radius: a radius of 20 gives rings at 0, 2, 4
                    // and so on up to 18.
                    const float r = (float)j / 10.0f * f->Radius;
                    float dashes[12][2];
                    ElectromagneticRingDashes(j, dashes);
                    for (const auto& dash : dashes) {
                        const float a0 = dash[0], a1 = dash[1];
                        // u and v are perpendicular unit vectors, so cosine and sine along them
                        // trace a circle about the centre, scaled by r.
                        const qeFloat3 p0(c.x + (u.x * std::cos(a0) + v.x * std::sin(a0)) * r,
                                          c.y + (u.y * std::cos(a0) + v.y * std::sin(a0)) * r,
                                          c.z + (u.z * std::cos(a0) + v.z * std::sin(a0)) * r);
                        const qeFloat3 p1(c.x + (u.x * std::cos(a1) + v.x * std::sin(a1)) * r,
                                          c.y + (u.y * std::cos(a1) + v.y * std::sin(a1)) * r,
                                          c.z + (u.z * std::cos(a1) + v.z * std::sin(a1)) * r);
                        AddDebugLine(p0, p1, colour, 0.0f, true);
                    }
                }
            }
        }
    }
}

// Runs once per frame and works in a fixed order: changes of row or kind first, then the boxes
// stored into the force, and adding and deleting last, so that no force pointer is used after the
// list has changed.
void UpdateParticleForceSection()
{
    CGuiPanel* panel = Panel();
    CParticleEmiter* e = Emitter();
    if (!panel || !e) {
        return;
    }
    CListBox* list = panel->GetListBox(L"LSB_FORCELIST");
    CComboBox* kind = panel->GetComboBox(L"COM_FORCETYPE");
    for (const ForceSlide& s : SLIDES) {
        CButton* button = panel->GetButton(s.Button);
        if (!button->Pressed || button->Disabled) {
            continue;
        }
        if (CGuiPanel* slider = EditorPanel(EP_PARAM_SLIDER)) {
            // Places the slider just below the button, measured from the button's right edge.
            slider->Position = qeFloat2(button->ScreenPosition.x + button->Size.x - PARAM_SLIDER_LEFT_OF_BUTTON,
                                        button->ScreenPosition.y + button->Size.y);
            slider->UpdateControlPositions(slider->Position);
        }
        Shadewright::ShowParamSliderPanel(Box(s.Box), s.Minimum, s.Maximum, 1.0f, 'f');
    }
    if (e->Forces.ElementNum() > 0) {
        // 1. Every force drawn about the emitter's world position.
        DrawParticleForces(e->Forces, e->Origin, list->SelectedIndex);
        // 2, 3. A new row shows its force; a new kind replaces the selected force.
        if (list->SelectionChanged) {
            ShowSelectedForceValues();
        }
        // The values are shown again after the replacement, so the store below reads texts that
        // belong to the new force and not those of the old kind.
        if (kind->SelectionChanged) {
            ReplaceForceKind(e->Forces, list->SelectedIndex, kind->ListBox.SelectedIndex);
            ShowSelectedForceValues();
        }
        // 4. The selected force's fields.
        int32_t row = 0;
        if (CQDL2Force* f = SelectedForce(&row)) {
            // Choosing another row can leave the box on the previous force's kind, so it is
            // matched to the force here. The flag is cleared after that, so a change made by this
            // code or already handled does not replace the force on the next update.
            if (kind->ListBox.SelectedIndex != f->Kind) {
                kind->SetSelectedIndex(f->Kind);
            }
            kind->SelectionChanged = false;
            // Vectors are parsed when Enter is pressed, so a half typed one never reaches the
            // force. The plain numbers are read every frame instead, which lets the slider and
            // typing act at once.
            if (Box(L"EDB_FORCE_POSITION")->EnterPressed) {
                f->Position = StringToFloat3(Box(L"EDB_FORCE_POSITION")->EditText);
            }
            f->Strength = NumberOf(L"EDB_GRAVITYSTRENGHT");
            if (f->Kind == FORCE_GRAVITY) {
                CQDL2Gravity* g = static_cast<CQDL2Gravity*>(f);
                g->EventHorizonRadius = NumberOf(L"EDB_GRAVITYEVENTRADIUS");
                g->EventHorizonRadiusSquared = g->EventHorizonRadius * g->EventHorizonRadius;
            } else if (f->Kind == FORCE_DIRECT_TO) {
                CQDL2DirectTo* d = static_cast<CQDL2DirectTo*>(f);
                if (Box(L"EDB_FORCE_DIRECTION_VECTOR")->EnterPressed) {
                    // Stored at unit length: typing 0, 3, 4 gives (0, 0.6, 0.8). A typed zero
                    // vector stays zero.
                    d->Direction = Normalised(StringToFloat3(Box(L"EDB_FORCE_DIRECTION_VECTOR")->EditText));
                }
                if (Box(L"EDB_FORCE_MARGIN_VECTOR")->EnterPressed) {
                    d->Margin = Normalised(StringToFloat3(Box(L"EDB_FORCE_MARGIN_VECTOR")->EditText));
                }
            } else if (f->Kind == FORCE_ELECTROMAGNETIC) {
                CQDL2Electromagnetic* m = static_cast<CQDL2Electromagnetic*>(f);
                if (Box(L"EDB_FORCE_UPVECTOR_VECTOR")->EnterPressed) {
                    m->Axis = Normalised(StringToFloat3(Box(L"EDB_FORCE_UPVECTOR_VECTOR")->EditText));
                }
                m->Frequency = NumberOf(L"EDB_FORCE_FREQUENCY_SCALAR");
            }
            f->Radius = NumberOf(L"EDB_GRAVITYRADIUS");
            f->RadiusSquared = f->Radius * f->Radius;
        }
    }
    // 5, 6. Delete and add requests.
    if ((list->RightClicked && list->SelectedIndex >= 0) || panel->GetButton(L"BTN_DELETE_FORCE")->Clicked) {
        ShowDeleteMenu();
        // The delete confirmation is shared state, so this flag records that the question came
        // from the force list. Without it, a confirmation meant for something else could delete a
        // force.
        DeleteAsked = true;
    }
    if (list->RightClickedOutsideRows || panel->GetButton(L"BTN_ADD_FORCE")->Clicked) {
        ShowPopupMenu(panel, nullptr, nullptr, L"AddForce");
    }
    // 7.
    if (list->SelectionChanged) {
        ShowSelectedForceValues();
    }
    // 8. The menu's "AddForce" (its only, first shown entry) chosen.
    EditorPopupState& popup = GetEditorPopup();
    // The popup state is shared too, so the caller is compared with this panel before entry 0 is
    // taken as "AddForce". Clearing the flag keeps one choice from adding a force every frame.
    if (popup.ChosenFlag && popup.Caller == panel && popup.Chosen == 0) {
        popup.ChosenFlag = false;
        e->Forces.Add(new CQDL2Gravity());
        RefreshForceList();
        // The refresh has just selected row 0, so the new force is selected after it: with three
        // forces before, the count is now 4 and the new row is 3. Its values must then be shown
        // before the next update stores the boxes.
        list->SelectedIndex = (int32_t)e->Forces.ElementNum() - 1;
        ShowSelectedForceValues();
    }
    // 9. A confirmed delete.
    if (DeleteAsked && popup.DeleteChosen) {
        popup.DeleteChosen = false;
        DeleteAsked = false;
        // The row is read before the selection goes back to 0, since it names the force to delete.
        // The refresh and the new values follow the deletion, so the boxes no longer hold the
        // deleted force's numbers when the next update stores them.
        const int32_t row = list->SelectedIndex;
        list->SelectedIndex = 0;
        e->Forces.DeletePointer(row);
        RefreshForceList();
        ShowSelectedForceValues();
    }
}
