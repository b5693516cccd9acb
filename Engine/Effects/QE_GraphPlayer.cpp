/*
 * Plays curves of one to four components over time and hands each sampled value to a setter bound
 * to the actor's position, rotation or scale. A curve enters the playlist from a curve file or
 * from inline points of a text entry; the playlist entry then owns it, and a binding step picks
 * the setter that fits the curve's width. Each frame the player drops entries without a curve and
 * advances the playing ones, which start their sounds, move their clock and apply the value. The
 * kind code stored in the curve drives the casts and setter choices, so it must match the class
 * the curve was created as. Curves have to be filled before they join the playlist, because the
 * duration is read once at that moment.
 */
#include "QE_GraphPlayer.h"
#include "QE_Actor.h"
#include "QE_FileIO.h"
#include "QE_TokenReader.h"
#include "QE_String.h"
#include "QE_Log.h"
#include "QE_Sound.h"
#include "QE_Sound3D.h"

#include <cstring>
#include <cwchar>
#include <cwctype>

namespace {

// The target may be null: a player can be built without an actor, and a released entry has its
// target cleared. The setters therefore test it themselves, since Apply passes it on unchecked.
void SetActorPosition(QEActor* actor, const qeFloat3& v)
{
    if (actor) {
        actor->SetPosition(v);
    }
}

void SetActorRotation(QEActor* actor, const qeFloat3& v)
{
    if (actor) {
        actor->SetRotation(v);
    }
}

// Scale is written straight to the field, while position and rotation go through the actor's own
// methods.
void SetActorScale(QEActor* actor, const qeFloat3& v)
{
    if (actor) {
        actor->Scale = v;
    }
}

// "Float" 1 .. "Float4" 4, 0 for any other name.
int32_t GraphKindOfType(const wChar* typeName)
{
    static const wChar* const names[] = { L"Float", L"Float2", L"Float3", L"Float4" };
    for (int32_t i = 0; i < 4; i++) {
        if (typeName && wcscmp(typeName, names[i]) == 0) {
            return i + 1;
        }
    }
    // 0 is also what a null name gives; NewGraphOfKind answers it with null, so an unknown type
    // builds no curve.
    return 0;
}

// The caller owns the result until AddGraphToPlaylist takes it.
CGraphUniversal* NewGraphOfKind(int32_t kind)
{
    switch (kind) {
    case GRAPH_TYPE_FLOAT:  return new CGraph();
    case GRAPH_TYPE_FLOAT2: return new CGraph2();
    case GRAPH_TYPE_FLOAT3: return new CGraph3();
    case GRAPH_TYPE_FLOAT4: return new CGraph4();
    default:                return nullptr;
    }
}

bool ParseNumber(const wChar* token, float* value)
{
    if (!token || !token[0]) {
        return false;
    }
    wChar* end = nullptr;
    *value = (float)wcstod(token, &end);
    // The whole token has to be a number: for "1.5x" the parse stops at the x, end does not reach
    // the terminator and the token is refused. The value may have been written even then, so
    // callers must go by the result.
    return end && end != token && *end == 0;
}

// One point of an inline list: the current token is its time, the values follow.
// False when a token is not a number (the point is dropped) or the data ended.
bool ReadInlinePoint(QE_TokenReader& reader, CGraphUniversal* graph, const wChar* entryName)
{
    float numbers[5] = {};
    // The kind code doubles as the number of values per point. A Float3 curve (3) needs 4 numbers,
    // the time in numbers[0] and x, y, z in numbers[1] to numbers[3]; Float4 fills all five.
    const int32_t count = 1 + graph->graphType;
    if (!ParseNumber(reader.Token(), &numbers[0])) {
        LogMessage(L"Error! ReadAnimationGraph <%s> point time <%s> is not a number in file %s",
                   entryName, reader.Token(), reader.Path());
        return false;
    }
    // The point is added only after all its numbers have parsed, so a short or malformed one
    // leaves the curve unchanged. If a Float3 point breaks off at i = 3, the message reports 2 of
    // 3 values.
    for (int32_t i = 1; i < count; i++) {
        if (!reader.Next() || reader.Is(L"}")) {
            LogMessage(L"Error! ReadAnimationGraph <%s> point at %f has %d of %d values in file %s",
                       entryName, numbers[0], i - 1, count - 1, reader.Path());
            if (reader.Is(L"}")) {
                reader.Unread();               // the list's end is still the list's
            }
            return false;
        }
        if (!ParseNumber(reader.Token(), &numbers[i])) {
            LogMessage(L"Error! ReadAnimationGraph <%s> point value <%s> is not a number in file %s",
                       entryName, reader.Token(), reader.Path());
            return false;
        }
    }
    switch (graph->graphType) {
    case GRAPH_TYPE_FLOAT:
        static_cast<CGraph*>(graph)->AddPoint(numbers[0], numbers[1]);
        break;
    case GRAPH_TYPE_FLOAT2:
        static_cast<CGraph2*>(graph)->AddPoint(numbers[0], qeFloat2(numbers[1], numbers[2]));
        break;
    case GRAPH_TYPE_FLOAT3:
        static_cast<CGraph3*>(graph)->AddPoint(numbers[0], qeFloat3(numbers[1], numbers[2], numbers[3]));
        break;
    case GRAPH_TYPE_FLOAT4:
        static_cast<CGraph4*>(graph)->AddPoint(numbers[0], qeFloat4(numbers[1], numbers[2], numbers[3], numbers[4]));
        break;
    default:
        break;
    }
    return true;
}

} // namespace

const GraphBinding* GetActorGraphProperties()
{
    // Only the three-component slot is filled, so these properties respond to Float3 curves. A
    // curve of another width bound to one of these names gets a null setter and plays without
    // moving the actor.
    static const GraphBinding table[ACTOR_GRAPH_PROPERTY_COUNT] = {
        { 2, L"Position", nullptr, nullptr, SetActorPosition, nullptr },
        { 2, L"Rotation", nullptr, nullptr, SetActorRotation, nullptr },
        { 2, L"Scale", nullptr, nullptr, SetActorScale, nullptr },
    };
    return table;
}

void DeleteGraph(CGraphUniversal* graph)
{
    if (!graph) {
        return;
    }
    // The static_casts are unchecked and rely on the kind code naming the curve's real class.
    switch (graph->graphType) {
    case GRAPH_TYPE_FLOAT:
        static_cast<CGraph*>(graph)->ReleasePoints();
        delete static_cast<CGraph*>(graph);
        return;
    case GRAPH_TYPE_FLOAT2:
        static_cast<CGraph2*>(graph)->ReleasePoints();
        delete static_cast<CGraph2*>(graph);
        return;
    case GRAPH_TYPE_FLOAT3:
        static_cast<CGraph3*>(graph)->ReleasePoints();
        delete static_cast<CGraph3*>(graph);
        return;
    case GRAPH_TYPE_FLOAT4:
        static_cast<CGraph4*>(graph)->ReleasePoints();
        delete static_cast<CGraph4*>(graph);
        return;
    default:
        delete graph;
        return;
    }
}

// Entries ----------------------------------------------------------------------------------------

SPlayableGraph::SPlayableGraph(CGraphUniversal* curve, const wChar* entryName, QEActor* owner)
    : name{}, graph(curve), state(0), time(0.0f), duration(0.0f), target(owner), loop(0), soundId(-1),
      sound3DId(-1), startPending(1), bindName{}, typeName{}, set1(nullptr), set2(nullptr), set3(nullptr),
      set4(nullptr)
{
    // A new entry is stopped at time 0 with its sounds pending, so nothing is heard or applied
    // until it is started.
    SetName(entryName);
    if (!graph) {
        return;
    }
    const int32_t kind = graph->graphType;
    if (kind >= GRAPH_TYPE_FLOAT && kind <= GRAPH_TYPE_FLOAT4) {
        // Read once: points added to the curve later do not lengthen the entry.
        duration = graph->GetLastPointTime();
    } else {
        LogMessage(L"Error! SPlayableGraph graphType not recognized CODE 002");
    }
}

void SPlayableGraph::SetName(const wChar* entryName)
{
    wcsncpy(name, entryName ? entryName : L"", GRAPH_NAME_SIZE - 1);
    // wcsncpy writes no terminator when the source fills the count. A 70-character name keeps its
    // first 63 characters, and a lookup must use that shortened form.
    name[GRAPH_NAME_SIZE - 1] = 0;
}

// Can be called more than once, since the pointer is cleared and DeleteGraph accepts null. An
// entry released by hand stays in the playlist until the player's next Update removes it.
void SPlayableGraph::Release()
{
    DeleteGraph(graph);
    graph = nullptr;
    target = nullptr;
}

// Does not look at the state, so Finish, Rewind and ResetAll can use it on stopped entries.
// Without a setter of the curve's width nothing happens.
void SPlayableGraph::Apply()
{
    if (!graph) {
        return;
    }
    switch (graph->graphType) {
    case GRAPH_TYPE_FLOAT:
        if (set1) {
            set1(target, static_cast<CGraph*>(graph)->GetValue(time));
        }
        break;
    case GRAPH_TYPE_FLOAT2:
        if (set2) {
            set2(target, static_cast<CGraph2*>(graph)->GetValue(time));
        }
        break;
    case GRAPH_TYPE_FLOAT3:
        if (set3) {
            const qeFloat3 v = static_cast<CGraph3*>(graph)->GetValue(time);
            set3(target, v);
        }
        break;
    case GRAPH_TYPE_FLOAT4:
        if (set4) {
            const qeFloat4 v = static_cast<CGraph4*>(graph)->GetValue(time);
            set4(target, v);
        }
        break;
    default:
        break;
    }
}

void SPlayableGraph::Update(float dt)
{
    if (!graph || state != 1) {
        return;
    }
    // The flag is cleared before playing, so the sounds start once per run and not on each step.
    // The positional sound gets the actor's position as it was before this step's value is
    // applied.
    if (startPending) {
        startPending = 0;
        if (soundId != -1) {
            PlayMusic(L"-", soundId, 1.0f, 0.016f);
        }
        if (sound3DId != -1 && target) {
            PlaySound3DReal(target->Position, L"-", sound3DId, 1.0f, 0.032f, -1.0f);
        }
    }
    time += dt;
    // With a duration of 1.0, a time of 0.98 and a dt of 0.05 the clock reaches 1.03: a loop goes
    // back to 0, any other entry is set to 1.0 and stopped. Landing exactly on 1.0 does not end
    // the run yet; the next step with a positive dt does.
    if (time > duration) {
        if (loop) {
            // The overshoot is dropped: a loop always comes round at exactly 0.
            time = 0.0f;
            // The sounds of the new round start with the next step, not with this one.
            startPending = 1;
        } else {
            time = duration;
            state = 0;
        }
    }
    // Runs after the clock has been clamped, so a finished entry leaves the actor at the curve's
    // exact end value. A loop that just came round applies the value at 0 instead.
    Apply();
}

// Only moves the clock: neither the state nor the actor changes until a playing step or another
// call applies the value.
void SPlayableGraph::SetTime(float t)
{
    time = t;
    if (t < 0.00001f) {
        startPending = 1;
    }
}

void SPlayableGraph::Finish()
{
    state = 0;
    time = duration;
    // For a curve with no length the end is also the start, so the next run has to sound again.
    if (duration < 0.00001f) {
        startPending = 1;
    }
    Apply();
}

void SPlayableGraph::Rewind()
{
    state = 0;
    time = 0.0f;
    startPending = 1;
    Apply();
}

// Player -----------------------------------------------------------------------------------------

SPlayableGraph* QEGraphPlayer::AddGraphToPlaylist(CGraphUniversal* graph, const wChar* name)
{
    if (!graph) {
        LogMessage(L"Error! AddGraphToPlaylist graph is NULL");
        return nullptr;
    }
    for (uint32_t i = 0; i < GraphPlaylist.ElementNum(); i++) {
        SPlayableGraph* old = GraphPlaylist[i];
        if (old && name && wcscmp(old->name, name) == 0) {
            GraphPlaylist.DeleteElementOrder(i);   // its destructor releases the curve
            break;
        }
    }
    return GraphPlaylist.Add(new SPlayableGraph(graph, name, actor));
}

SPlayableGraph* QEGraphPlayer::LoadGraphForPlaylist(const wChar* fileName, const wChar* typeName, const wChar* name)
{
    if (!fileName || !fileName[0]) {
        return nullptr;
    }
    {
        // This first opening only inspects the three leading bytes. The file is closed again
        // before the curve's own Load opens it by name.
        QE_FileIO file;
        if (file.OpenFile(fileName, L"rb") != 0) {
            return nullptr;
        }
        char head[3] = {};
        const bool headRead = file.ReadBytes(head, 3);
        file.CloseFile();
        if (headRead && memcmp(head, "bin", 3) == 0) {
            LogMessage(L"Error! Reading binary graphs is not supported yet!");
            return nullptr;
        }
    }
    CGraphUniversal* curve = NewGraphOfKind(GraphKindOfType(typeName));
    if (!curve) {
        return nullptr;
    }
    switch (curve->graphType) {
    case GRAPH_TYPE_FLOAT:  static_cast<CGraph*>(curve)->Load(fileName); break;
    case GRAPH_TYPE_FLOAT2: static_cast<CGraph2*>(curve)->Load(fileName); break;
    case GRAPH_TYPE_FLOAT3: static_cast<CGraph3*>(curve)->Load(fileName); break;
    case GRAPH_TYPE_FLOAT4: static_cast<CGraph4*>(curve)->Load(fileName); break;
    default: break;
    }
    // Added only after loading, so that the entry's duration comes from the loaded points.
    return AddGraphToPlaylist(curve, name);
}

void QEGraphPlayer::SetGraphToFunctionBinding(SPlayableGraph* entry, const wChar* bindName, const GraphBinding* table)
{
    if (!entry) {
        LogMessage(L"Error! SetGraphToFunctionBinding Graph is NULL");
        return;
    }
    if (table && bindName) {
        // The table must have at least ACTOR_GRAPH_PROPERTY_COUNT rows. Names are compared
        // exactly, including case, and the first match ends the search.
        for (int32_t i = 0; i < ACTOR_GRAPH_PROPERTY_COUNT; i++) {
            if (wcscmp(table[i].Name, bindName) != 0) {
                continue;
            }
            switch (entry->GetGraphType()) {
            case GRAPH_TYPE_FLOAT:  entry->set1 = table[i].Set1; break;
            case GRAPH_TYPE_FLOAT2: entry->set2 = table[i].Set2; break;
            case GRAPH_TYPE_FLOAT3: entry->set3 = table[i].Set3; break;
            case GRAPH_TYPE_FLOAT4: entry->set4 = table[i].Set4; break;
            default: break;
            }
            return;
        }
    }
    LogMessage(L"Error! SetGraphToFunctionBinding Binding is NULL");
}

SPlayableGraph* QEGraphPlayer::FindGraph(const wChar* name)
{
    if (!name) {
        return nullptr;
    }
    for (uint32_t i = 0; i < GraphPlaylist.ElementNum(); i++) {
        SPlayableGraph* g = GraphPlaylist[i];
        if (g && wcscmp(g->name, name) == 0) {
            return g;
        }
    }
    return nullptr;
}

// Like the other controls by name, does nothing when no entry matches. The flag is looked at when
// the clock passes the duration, so an entry that has already stopped at its end must also be
// started again.
void QEGraphPlayer::SetGraphLoop(const wChar* name, uint8_t loop)
{
    if (SPlayableGraph* g = FindGraph(name)) {
        g->SetLoop(loop);
    }
}

void QEGraphPlayer::SetGraphTime(const wChar* name, float t)
{
    if (SPlayableGraph* g = FindGraph(name)) {
        g->SetTime(t);
    }
}

// Continues from the current time. An entry that ran to its end still stands there, so without
// looping it would stop again on its first step with a positive dt; rewind it or set its time to 0
// first.
void QEGraphPlayer::StartGraph(const wChar* name)
{
    if (SPlayableGraph* g = FindGraph(name)) {
        g->SetState(1);
    }
}

// Keeps the time, so a later start resumes at the same point without repeating the sounds. Sounds
// already started are not stopped here.
void QEGraphPlayer::StopGraph(const wChar* name)
{
    if (SPlayableGraph* g = FindGraph(name)) {
        g->SetState(0);
    }
}

void QEGraphPlayer::RewindGraph(const wChar* name)
{
    if (SPlayableGraph* g = FindGraph(name)) {
        g->Rewind();
    }
}

void QEGraphPlayer::FinishGraph(const wChar* name)
{
    if (SPlayableGraph* g = FindGraph(name)) {
        g->Finish();
    }
}

void QEGraphPlayer::StartAll()
{
    for (uint32_t i = 0; i < GraphPlaylist.ElementNum(); i++) {
        GraphPlaylist[i]->SetState(1);
    }
}

void QEGraphPlayer::StopAll()
{
    for (uint32_t i = 0; i < GraphPlaylist.ElementNum(); i++) {
        GraphPlaylist[i]->SetState(0);
    }
}

void QEGraphPlayer::FinishAll()
{
    for (uint32_t i = 0; i < GraphPlaylist.ElementNum(); i++) {
        GraphPlaylist[i]->Finish();
    }
}

void QEGraphPlayer::ResetAll()
{
    for (uint32_t i = 0; i < GraphPlaylist.ElementNum(); i++) {
        SPlayableGraph* g = GraphPlaylist[i];
        g->SetState(0);
        g->startPending = 1;
        // The clock is set to 0 just long enough for Apply to sample the start value. An entry at
        // 2.5 seconds leaves the actor at the value for 0, yet StartAll continues it from 2.5,
        // with its sounds played again.
        const float kept = g->time;
        g->time = 0.0f;
        g->Apply();
        g->time = kept;
    }
}

void QEGraphPlayer::Update(float dt)
{
    // Runs backwards so that a removal does not shift entries still to be visited.
    for (int32_t i = (int32_t)GraphPlaylist.ElementNum() - 1; i >= 0; i--) {
        if (!GraphPlaylist[(uint32_t)i]->graph) {
            GraphPlaylist.DeleteElementOrder((uint32_t)i);
        }
    }
    // Entries apply in list order, so when two playing ones drive the same property the later
    // one's value stays.
    for (uint32_t i = 0; i < GraphPlaylist.ElementNum(); i++) {
        GraphPlaylist[i]->Update(dt);
    }
}

void QEGraphPlayer::Release()
{
    GraphPlaylist.DeleteAllPointers();
}

// Text entries -----------------------------------------------------------------------------------

void ReadAnimationGraph(QEGraphPlayer& player, QE_TokenReader& reader, const GraphBinding* table)
{
    wChar   entryName[GRAPH_NAME_SIZE] = {};
    wChar   bindName[GRAPH_BIND_NAME_SIZE] = {};
    wChar   typeName[GRAPH_BIND_NAME_SIZE] = {};
    int32_t sound = -1;
    int32_t sound3D = -1;
    int32_t kind = 0;
    SPlayableGraph* entry = nullptr;

    // The tests follow one another on the current token: a keyword that reads its value
    // leaves that value as the token the later tests see.
    while (reader.Next()) {
        if (reader.Is(L"}")) {
            break;
        }
        if (reader.Is(L"KeyName:")) {
            // The name has to come before FilePath: or Point:, because the playlist entry is
            // created with the name read so far.
            reader.ReadString(entryName, GRAPH_NAME_SIZE);
        }
        if (reader.Is(L"Sound:") && reader.Next()) {
            sound = GetSoundByKeyName(reader.Token(), false);
        }
        if (reader.Is(L"Sound3D:") && reader.Next()) {
            sound3D = GetSoundByKeyName(reader.Token(), false);
        }
        if (reader.Is(L"BindTo:")) {
            reader.ReadString(bindName, GRAPH_BIND_NAME_SIZE);
        }
        if (reader.Is(L"Type:") && reader.Next()) {
            kind = GraphKindOfType(reader.Token());
            copywchar(reader.Token(), typeName);
        }
        // Needs a known Type: earlier in the entry. Once a curve has been built a further path is
        // not loaded, while a refused or failed one leaves room for inline points.
        if (reader.Is(L"FilePath:") && !entry && kind != 0) {
            wChar path[FILEIO_TOKEN_CAPACITY];
            if (reader.ReadPath(path, FILEIO_TOKEN_CAPACITY)) {
                entry = player.LoadGraphForPlaylist(path, typeName, entryName);
            } else {
                LogMessage(L"Error! ReadAnimationGraph <%s> FilePath: <%s> refused in file %s", entryName,
                           reader.Token(), reader.Path());
            }
        }
        if (reader.Is(L"Point:") && !entry && kind != 0) {
            reader.Next();                     // the list's opening brace, whatever it reads
            CGraphUniversal* curve = NewGraphOfKind(kind);
            while (reader.Next() && !reader.Is(L"}")) {
                // The result is not needed: a bad point has been logged and the list goes on. When
                // a point was cut short by the closing brace, that brace was put back and ends
                // this loop.
                ReadInlinePoint(reader, curve, entryName);
            }
            entry = player.AddGraphToPlaylist(curve, entryName);
        }
    }

    // Sounds and binding are applied after the loop, so their keywords may stand before or after
    // the curve.
    if (entry) {
        entry->SetSoundId(sound);
        entry->SetSound3DId(sound3D);
        memcpy(entry->bindName, bindName, sizeof(bindName));
        memcpy(entry->typeName, typeName, sizeof(typeName));
    }
    // The local names of a free-standing actor are its world ones.
    const wChar* binding = bindName;
    // Only the lookup uses the replaced name. The entry keeps "LocalPosition" or "LocalRotation"
    // as read, so writing it out gives the same text back.
    if (wcscmp(bindName, L"LocalPosition") == 0) {
        binding = L"Position";
    } else if (wcscmp(bindName, L"LocalRotation") == 0) {
        binding = L"Rotation";
    }
    // When no curve was built the entry is null, and this call logs that.
    QEGraphPlayer::SetGraphToFunctionBinding(entry, binding, table);
}

namespace {

// Curve must be the class that the graph's kind code stands for; the cast gives print the typed
// points, and each caller supplies the format for its width.
template <typename Curve, typename Print>
void WritePoints(CGraphUniversal* graph, Print print)
{
    Curve* curve = static_cast<Curve*>(graph);
    for (int32_t i = 0; i < curve->GetPointNum(); i++) {
        print(*curve->GetPointPtWithId(i));
    }
}

} // namespace

// Writes the name and type ahead of the points, the order ReadAnimationGraph depends on. Loop
// flag, state and time are not written, so an entry read back is stopped at 0 and does not loop.
void WriteAnimationGraph(const SPlayableGraph& entry, QE_FileIO& file)
{
    if (file.IsPackaged()) {
        return;
    }
    wChar soundName[64];
    file.Print(L"\t\t\t%s\t%s\n", L"KeyName:", entry.name);
    // Sounds are stored by name because the reader looks them up by key name; an id of -1 writes
    // no line.
    if (entry.soundId != -1) {
        GetSoundNameById(entry.soundId, soundName);
        file.Print(L"\t\t\t%s\t%s\n", L"Sound:", soundName);
    }
    if (entry.sound3DId != -1) {
        GetSoundNameById(entry.sound3DId, soundName);
        file.Print(L"\t\t\t%s\t%s\n", L"Sound3D:", soundName);
    }
    file.Print(L"\t\t\t%s\t%s\n", L"BindTo:", entry.bindName);
    file.Print(L"\t\t\t%s\t%s\n", L"Type:", entry.typeName);
    if (!entry.graph) {
        return;
    }
    // Points are written inline even for a curve that came from a file, as the entry does not keep
    // the path.
    file.Print(L"\t\t\t%s\t%s\n", L"Point:", L"");
    file.Print(L"\t\t\t%s\t%s\n", L"{", L"");
    switch (entry.graph->graphType) {
    case GRAPH_TYPE_FLOAT:
        WritePoints<CGraph>(entry.graph, [&](const SGraphPoint& p) {
            // Six decimals are kept, so a time of 0.0000004 is written as 0.000000.
            file.Print(L"\t\t\t\t%0.6f\t%0.6f\n", p.time, p.value);
        });
        break;
    case GRAPH_TYPE_FLOAT2:
        WritePoints<CGraph2>(entry.graph, [&](const SGraphPoint2& p) {
            file.Print(L"\t\t\t\t%0.6f\t%0.6f\t%0.6f\n", p.time, p.value.x, p.value.y);
        });
        break;
    case GRAPH_TYPE_FLOAT3:
        WritePoints<CGraph3>(entry.graph, [&](const SGraphPoint3& p) {
            file.Print(L"\t\t\t\t%0.6f\t%0.6f\t%0.6f\t%0.6f\n", p.time, p.value.x, p.value.y, p.value.z);
        });
        break;
    case GRAPH_TYPE_FLOAT4:
        WritePoints<CGraph4>(entry.graph, [&](const SGraphPoint4& p) {
            file.Print(L"\t\t\t\t%0.6f\t%0.6f\t%0.6f\t%0.6f\t%0.6f\n", p.time, p.value.x, p.value.y, p.value.z,
                       p.value.w);
        });
        break;
    default:
        break;
    }
    file.Print(L"\t\t\t%s\t%s\n", L"}", L"");
}
