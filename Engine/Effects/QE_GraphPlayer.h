#pragma once
// Playable graphs: a curve of one to four components played over time, each step handing
// its value to a bound setter of the actor that owns the playlist (its position, rotation
// or scale). Entries start one sound without position and one at the actor each time they
// (re)start from 0. The playlist is what an actor's "AnimationGraphs:" block holds; the
// block's entries are read and written here, the block's frame by the actor.

#include "QE_Types.h"
#include "QE_Math.h"
#include "QE_Container.h"
#include "QE_Graph.h"

#include <cstdint>

class QEActor;
class QE_FileIO;
class QE_TokenReader;

typedef void (*GraphSetter1)(QEActor* target, float value);
typedef void (*GraphSetter2)(QEActor* target, qeFloat2 value);
typedef void (*GraphSetter3)(QEActor* target, const qeFloat3& value);
typedef void (*GraphSetter4)(QEActor* target, const qeFloat4& value);

const int32_t GRAPH_NAME_SIZE      = 64;       // entry key names, 63 characters
const int32_t GRAPH_BIND_NAME_SIZE = 16;       // "BindTo:" and "Type:" values, 15 characters

// One row of a binding table: a property name and its setter for each curve width.
struct GraphBinding {
    int32_t      Kind;                         // 2: a three-float property
    wChar        Name[GRAPH_NAME_SIZE];
    GraphSetter1 Set1;
    GraphSetter2 Set2;
    GraphSetter3 Set3;
    GraphSetter4 Set4;
};
// The actor's table, built on first use: "Position", "Rotation" (Euler angles), "Scale".
const GraphBinding* GetActorGraphProperties();
const int32_t ACTOR_GRAPH_PROPERTY_COUNT = 3;

// Deletes a curve through its own class (its points first, so that nothing is reported
// as left behind). Null is harmless.
void DeleteGraph(CGraphUniversal* graph);

struct SPlayableGraph {
    wChar            name[GRAPH_NAME_SIZE];
    CGraphUniversal* graph;                    // owned; its kind code picks the value type
    int32_t          state;                    // 1 playing, 0 stopped
    float            time;
    float            duration;                 // time of the curve's last point
    QEActor*         target;
    uint8_t          loop;
    int32_t          soundId;                  // played without position at each start, -1 none
    int32_t          sound3DId;                // played at the target at each start, -1 none
    uint8_t          startPending;             // the next playing step starts the sounds
    wChar            bindName[GRAPH_BIND_NAME_SIZE];
    wChar            typeName[GRAPH_BIND_NAME_SIZE];
    GraphSetter1     set1;
    GraphSetter2     set2;
    GraphSetter3     set3;
    GraphSetter4     set4;

    SPlayableGraph(CGraphUniversal* curve, const wChar* entryName, QEActor* owner);
    ~SPlayableGraph() { Release(); }
    SPlayableGraph(const SPlayableGraph&) = delete;
    SPlayableGraph& operator=(const SPlayableGraph&) = delete;

    void    Release();                         // the curve deleted; curve and target cleared
    void    Apply();                           // the value at the current time to the setter
    void    Update(float dt);                  // one playing step
    void    SetSoundId(int32_t id) { soundId = id; }
    void    SetSound3DId(int32_t id) { sound3DId = id; }
    void    SetLoop(uint8_t on) { loop = on; }
    void    SetState(int32_t s) { state = s; }
    int32_t GetGraphType() const { return graph ? graph->graphType : 0; }
    float   GetDuration() const { return duration; }
    void    SetName(const wChar* entryName);
    void    SetTime(float t);                  // a time of (about) 0 starts the sounds again
    void    Finish();                          // stopped at the end, that value applied
    void    Rewind();                          // stopped at 0, that value applied
};

class QEGraphPlayer {
public:
    CContainer<SPlayableGraph> GraphPlaylist{ 0, 5, CONTAINER_ALLOCATE_ON_FIRST_USE };   // most actors play no curve
    QEActor*                   actor = nullptr;

    explicit QEGraphPlayer(QEActor* owner) : actor(owner) {}
    QEGraphPlayer(const QEGraphPlayer&) = delete;
    QEGraphPlayer& operator=(const QEGraphPlayer&) = delete;

    // Takes the curve; an entry of the same name is released and removed first.
    SPlayableGraph* AddGraphToPlaylist(CGraphUniversal* graph, const wChar* name);
    // A text curve file of the named type ("Float".."Float4"); null when it cannot be
    // opened, is a binary curve or the type is unknown.
    SPlayableGraph* LoadGraphForPlaylist(const wChar* fileName, const wChar* typeName, const wChar* name);
    // Searches the first three rows of table for bindName and takes its setter of the
    // entry's curve width.
    static void SetGraphToFunctionBinding(SPlayableGraph* entry, const wChar* bindName, const GraphBinding* table);

    SPlayableGraph* FindGraph(const wChar* name);
    void SetGraphLoop(const wChar* name, uint8_t loop);
    void SetGraphTime(const wChar* name, float t);
    void StartGraph(const wChar* name);
    void StopGraph(const wChar* name);
    void RewindGraph(const wChar* name);
    void FinishGraph(const wChar* name);
    void StartAll();
    void StopAll();
    void FinishAll();
    void ResetAll();                           // stopped, sounds pending, value at 0 applied; time kept

    void Update(float dt);                     // entries without a curve go, the others play
    void Release();
};

// One "Graph:" entry body: token holds the entry's opening brace; returns after its
// closing brace. The entry, when one was built, is bound through table.
void ReadAnimationGraph(QEGraphPlayer& player, QE_TokenReader& reader, const GraphBinding* table);
// One entry body, curves as inline points; nothing to a packaged stream.
void WriteAnimationGraph(const SPlayableGraph& entry, QE_FileIO& file);
