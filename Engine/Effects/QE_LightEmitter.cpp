/*
 * Drives one animated light: its curves come from a text file, and every update samples them at
 * the emitter's age and writes the result into a slot of the dynamic light list.
 * UpdateLightEmitter stops early until each of the three curves has a point, so a load or a copy
 * comes first. The setters and the update change the four switches, and UpdateLightSlot turns
 * their state into taking or returning a slot. LightSlot is the link to the list: -1, or a slot
 * this emitter has to return. ReleaseLightEmitter must run before destruction, because it returns
 * the light.
 */
#include "QE_LightEmitter.h"
#include "QE_DynamicLightList.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_TokenReader.h"

#include <cmath>
#include <cwchar>

namespace {

// The index of a name is the value stored in Type, so the order must match LightEmitterType:
// "DiesAfterTimeout" is found at 2, which is LIGHT_DIES_AFTER_TIMEOUT.
const wChar* const TYPE_NAMES[] = { L"PermanentLooping", L"PermanentNotLooping", L"DiesAfterTimeout" };

// The points of one curve: a count, then the count's points of (time, width floats). A
// point that cannot be read (or is not a finite number) ends the curve there with a line;
// the points before it stay.
template <typename Curve, typename Value>
void ReadCurvePoints(QE_TokenReader& reader, Curve& curve, int width, const wChar* key, const wChar* path)
{
    int32_t count = 0;
    if (!reader.ReadInt(&count) || count < 0) {
        LogMessage(L"Error! CLightEmitter::LoadLightEmitterFromFile <%s>: %s without a point count", path, key);
        return;
    }
    for (int32_t i = 0; i < count; i++) {
        // Room for the time and up to four lanes; a width above 4 would run past the array.
        float values[5] = {};
        bool finite = reader.ReadFloats(values, width + 1);
        for (int k = 0; finite && k <= width; k++) {
            finite = std::isfinite(values[k]);
        }
        if (!finite) {
            LogMessage(L"Error! CLightEmitter::LoadLightEmitterFromFile <%s>: %s point %d of %d unreadable", path, key,
                       i + 1, count);
            // Numbers left over from a damaged curve do no harm to the later keys, since the load
            // loop passes over tokens it does not know.
            return;
        }
        Value value;
        // Value is filled as a plain run of floats, so it must hold at least width of them. With
        // width 3 the numbers 0.5 1 2 3 become time 0.5 and value (1, 2, 3).
        float* lanes = reinterpret_cast<float*>(&value);
        for (int k = 0; k < width; k++) {
            lanes[k] = values[k + 1];
        }
        curve.AddPoint(values[0], value);
    }
}

// The target is emptied before the source is read, so the two must be different curves.
template <typename Curve>
void CopyCurvePoints(Curve& to, const Curve& from)
{
    to.ReleasePoints();
    for (uint32_t i = 0; i < from.Nodes.ElementNum(); i++) {
        to.AddPoint(from.Nodes[i]->time, from.Nodes[i]->value);
    }
}

} // namespace

CLightEmitter::~CLightEmitter()
{
    if (RadiusGraph.GetPointNum() > 0) {
        LogMessage(L"Error! CLightEmitter Destructor RadiusGraph.GetPointNum() == %d", RadiusGraph.GetPointNum());
    }
    if (PositionGraph.GetPointNum() > 0) {
        LogMessage(L"Error! CLightEmitter Destructor PositionGraph.GetPointNum() == %d", PositionGraph.GetPointNum());
    }
    if (ColorGraph.GetPointNum() > 0) {
        LogMessage(L"Error! CLightEmitter Destructor ColorGraph.GetPointNum() == %d", ColorGraph.GetPointNum());
    }
    // The colour curve's points go here; the other two curves report and free theirs
    // as they are destroyed.
    ColorGraph.ReleasePoints();
}

// Path and the curves are reset before the file is tried, so a failed load leaves empty curves and
// the update then writes no light. Lifetime and Type keep their earlier values when the file does
// not set them.
int32_t CLightEmitter::LoadLightEmitterFromFile(const wChar* path)
{
    const wChar* name = path ? path : L"";
    wcsncpy(Path, name, LIGHT_EMITTER_NAME_CAPACITY - 1);
    // wcsncpy writes no terminator when the name fills the whole range. Only the stored copy is
    // cut; the file is opened by the full name.
    Path[LIGHT_EMITTER_NAME_CAPACITY - 1] = 0;
    RadiusGraph.ReleasePoints();
    PositionGraph.ReleasePoints();
    ColorGraph.ReleasePoints();
    ElapsedTime = 0.0f;
    // Curves filled again are checked again on the first update.
    MissingCurvesReported = 0;
    QE_TokenReader reader;
    if (!name[0] || !FileExists(name) || !reader.Open(name, L"r")) {
        LogMessage(L"Error,void CLightEmitter::LoadLightEmitterFromFile(wChar * FilePath), file path does not exist <%s>",
                   name);
        return 0;
    }
    while (reader.Next()) {
        if (reader.Is(L"}")) {
            break;
        }
        if (reader.Is(L"Lifetime:")) {
            float lifetime = 0.0f;
            if (reader.ReadFloat(&lifetime)) {
                Lifetime = lifetime;
            } else {
                LogMessage(L"Error! CLightEmitter::LoadLightEmitterFromFile <%s>: Lifetime: without a number", name);
            }
        } else if (reader.Is(L"Type:")) {
            if (!reader.Next()) {
                break;
            }
            if (reader.IsKey() || reader.Is(L"}")) {
                // No name: the key is the next command, not the type's value.
                reader.Unread();
                // The token put back is what the next Next() returns, so a "Radius:" or "}" after
                // an empty "Type:" is still handled.
                continue;
            }
            for (int32_t t = 0; t < 3; t++) {
                // A word that matches no name leaves Type as it was.
                if (reader.Is(TYPE_NAMES[t])) {
                    Type = t;
                }
            }
        } else if (reader.Is(L"Radius:")) {
            ReadCurvePoints<CGraph, float>(reader, RadiusGraph, 1, L"Radius:", name);
        } else if (reader.Is(L"Position:")) {
            ReadCurvePoints<CGraph3, qeFloat3>(reader, PositionGraph, 3, L"Position:", name);
        } else if (reader.Is(L"Color:")) {
            ReadCurvePoints<CGraph4, qeFloat4>(reader, ColorGraph, 4, L"Color:", name);
        }
        // Any other token is passed over.
    }
    reader.Close();
    return 1;
}

// Safe to call repeatedly with unchanged switches: a held slot is kept, and an emitter without one
// has nothing to return.
void CLightEmitter::UpdateLightSlot()
{
    CDynamicLightList* list = GetDynamicLightList();
    const bool on = ShownEnabled == 1 && SwitchedOn == 1 && InViewEnabled == 1 && InRange == 1;
    if (!on) {
        if (LightSlot >= 0 && LightSlot < DYNAMIC_LIGHT_COUNT && list) {
            list->RemoveLight(LightSlot);
        }
        LightSlot = -1;
        return;
    }
    if (LightSlot == -1 && list) {
        // The new light starts with default values; the update that took it writes the real ones
        // right after. While LightSlot stays -1, every further call tries again.
        LightSlot = list->AddLight(DynamicLight());
    }
}

void CLightEmitter::UpdateLightEmitter(float step, float cameraDistance)
{
    if (QEngine) {
        QEngine->LightEmitterUpdates++;
    }
    if (RadiusGraph.GetPointNum() == 0 || PositionGraph.GetPointNum() == 0 || ColorGraph.GetPointNum() == 0) {
        // Logged once per load, copy or release, not on every frame.
        if (!MissingCurvesReported) {
            LogMessage(L"Error! CLightEmitter::UpdateLightEmitter missing graphs.");
            if (RadiusGraph.GetPointNum() == 0) {
                LogMessage(L"--- RadiusGraph has no values!");
            }
            if (PositionGraph.GetPointNum() == 0) {
                LogMessage(L"--- PositionGraph has no values!");
            }
            if (ColorGraph.GetPointNum() == 0) {
                LogMessage(L"--- ColorGraph has no values!");
            }
            MissingCurvesReported = 1;
        }
        return;
    }
    // Must be set before UpdateLightSlot, which reads it to decide whether the light is held this
    // frame.
    InRange = cameraDistance <= DrawDistance ? 1 : 0;
    UpdateLightSlot();
    if (LightSlot == -1) {
        return;
    }
    // GetLight logs a slot outside the table and writes nothing.
    DynamicLight* light = GetDynamicLightList()->GetLight(LightSlot);
    if (!light) {
        return;
    }
    qeFloat4 position(0.0f, 0.0f, 0.0f, 1.0f);
    const bool hasLife = Lifetime > 0.0f;
    // Curve times are fractions of the life: 1.5 seconds into a life of 3 samples at 0.5. Without
    // a lifetime the start of the curves is used, which also avoids a division by zero.
    const float t = hasLife ? ElapsedTime / Lifetime : 0.0f;
    if (Type == LIGHT_DIES_AFTER_TIMEOUT && !hasLife) {
        SwitchedOn = 0;                        // the light goes at the next slot update
    } else {
        light->Radius = RadiusGraph.GetValue(t);
        const qeFloat3 p = PositionGraph.GetValue(t);
        position = qeFloat4(p.x, p.y, p.z, 1.0f);
        light->Colour = ColorGraph.GetValue(t);
        if (Type == LIGHT_DIES_AFTER_TIMEOUT && t >= 1.0f) {
            // The end values are still written in this update; the slot goes back when
            // UpdateLightSlot next runs.
            SwitchedOn = 0;
        }
    }
    // The offset is added before the parent matrix is applied, so it turns and scales with the
    // owner.
    position.x += Position.x;
    position.y += Position.y;
    position.z += Position.z;
    if (ParentMatrix) {
        position = Vector4Transform(position, *ParentMatrix);
    }
    light->Position = position;
    // Age advances after the light is written, so the first update after a load shows the curves
    // at 0.
    ElapsedTime += step;
    if (ElapsedTime > Lifetime) {
        if (Type == LIGHT_PERMANENT_LOOPING && hasLife) {
            const float cycles = ElapsedTime / Lifetime;
            // Keeps the part of the step that ran past the end, so loops do not drift: age 2.5
            // with lifetime 2 is 1.25 cycles and continues at 0.5.
            ElapsedTime = (cycles - truncf(cycles)) * Lifetime;
        } else {
            // Holding the age at the end makes t exactly 1 in the next update, which keeps a
            // non-looping light on its last values and switches a dying one off.
            ElapsedTime = Lifetime;
        }
    }
}

// Like the two setters below, this takes or returns the light at once, without waiting for an
// update.
void CLightEmitter::SetShown(uint8_t shown)
{
    ShownEnabled = shown;
    UpdateLightSlot();
}

void CLightEmitter::SetSwitchedOn(uint8_t on)
{
    SwitchedOn = on;
    UpdateLightSlot();
}

void CLightEmitter::SetInView(uint8_t inView)
{
    InViewEnabled = inView;
    UpdateLightSlot();
}

void CLightEmitter::SetVisibleDistance(float distance)
{
    DrawDistance = distance < 1.0f ? 1.0f : distance;
}

void CLightEmitter::CopyLightEmitter(const CLightEmitter& source)
{
    if (LightSlot >= 0 && LightSlot < DYNAMIC_LIGHT_COUNT) {
        GetDynamicLightList()->RemoveLight(LightSlot);
    }
    // The slot belongs to this emitter's old state and is never taken from the source; two
    // emitters holding one slot would overwrite each other's light.
    LightSlot = -1;
    ParentMatrix = nullptr;
    wmemcpy(Path, source.Path, LIGHT_EMITTER_NAME_CAPACITY);
    Path[LIGHT_EMITTER_NAME_CAPACITY - 1] = 0;
    Type = source.Type;
    Lifetime = source.Lifetime;
    SwitchedOn = source.SwitchedOn;
    CopyCurvePoints(RadiusGraph, source.RadiusGraph);
    CopyCurvePoints(PositionGraph, source.PositionGraph);
    CopyCurvePoints(ColorGraph, source.ColorGraph);
    Position = source.Position;
    DrawDistance = source.DrawDistance;
    MissingCurvesReported = 0;
}

void CLightEmitter::ReleaseLightEmitter()
{
    ParentMatrix = nullptr;
    RadiusGraph.ReleasePoints();
    PositionGraph.ReleasePoints();
    ColorGraph.ReleasePoints();
    MissingCurvesReported = 0;
    if (LightSlot > 999) {
        LogMessage(L"Error! CDynamicLightList::GetLight Slot %d is out of bounds", LightSlot);
    } else if (LightSlot >= 0) {
        GetDynamicLightList()->RemoveLight(LightSlot);
    }
    // With -1 stored, a second release finds no light to return.
    LightSlot = -1;
}
