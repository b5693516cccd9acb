#pragma once
// A scripted figure of a level or a script: a person or creature shown with a model of the
// character table (base table 8) and animated by its mesh's animation system. It streams
// its model in and out by camera distance like every actor, keeps the animation-variable
// commands that arrive before its mesh exists and applies them once the system is ready,
// moves by the root motion of its clips, and in the game leaves the world when a
// script-made one is left far behind. Its "Character:" level block and the nested
// "Interaction:" block are read and written here.
//
// Flags of the actor it uses: Visible is the enabled flag (what IsVisible answers), Shown
// the visible flag; Activated and Deactivated are the load and release requests, and the
// activation, deactivation, near and removal distances its four streaming distances.

#include "QE_Actor.h"
#include "QE_Animation.h"
#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_ScriptSystem.h"
#include "QE_Types.h"

#include <cstdint>

class AnimationSystem;
class CMorvane_Level;
class CMorvane_World;
class CMVPath;
class QE_FileIO;
class QE_Mesh;
class QE_TokenReader;
struct MeshInstance;

const uint8_t KIND_CHARACTER              = 12;
const int32_t CHARACTER_TABLE             = 8;     // base table of the character models
const int32_t CHARACTER_MODEL_PATH        = 256;
const int32_t CHARACTER_ALTERNATIVE_PATH  = 256;
const int32_t CHARACTER_PATH_KEY          = 32;    // "LinkToPath:" names up to 31 characters

// Commands for a character's animation system, kept until the system exists.
const int32_t CHARACTER_COMMAND_NAME  = 40;
const int32_t CHARACTER_COMMAND_VALUE = 20;
struct CharacterIntCommand {
    wChar   Name[CHARACTER_COMMAND_NAME];
    int32_t Value;
};
struct CharacterFloatCommand {
    wChar Name[CHARACTER_COMMAND_NAME];
    float Value;
};
struct CharacterTextCommand {
    wChar Name[CHARACTER_COMMAND_NAME];
    wChar Value[CHARACTER_COMMAND_VALUE];
};
struct CharacterBoolCommand {
    wChar   Name[CHARACTER_COMMAND_NAME];
    uint8_t Value;
};

// The interaction of a character: a radius and three scripts, read from "Interaction:".
// Nothing evaluates the radius or runs the scripts yet; they are loaded so that the
// scripts' own errors show when a level is read.
struct ActorInteraction {
    qeFloat3*      OwnerPosition = nullptr;
    uint8_t        InteractOnce = 0;
    uint8_t        BlockRead = 0;
    float          Radius = 0.0f;
    CScriptPointer OnRadiusEnter;
    CScriptPointer OnRadiusExit;
    CScriptPointer OnInteraction;

    ActorInteraction() = default;
    ~ActorInteraction();
    ActorInteraction(const ActorInteraction&) = delete;
    ActorInteraction& operator=(const ActorInteraction&) = delete;

    // Up to its closing brace or the end of the file (the opening brace is skipped like any
    // token that names no key).
    static void ReadInteractionBlock(ActorInteraction* record, QE_TokenReader& reader);
};

// The two animation-system paths a "Character:" block may name, kept by the world's first
// level under the character's key name and only written back.
struct AlternativeAnimationPath {
    wChar KeyName[64] = {};
    wChar SecondPath[CHARACTER_ALTERNATIVE_PATH] = {};   // empty: none
    wChar FirstPath[CHARACTER_ALTERNATIVE_PATH] = {};
};

class CMVCharacter : public QEActor {
public:
    CGrowableArray<CharacterIntCommand>   IntCommands;
    CGrowableArray<CharacterFloatCommand> FloatCommands;
    CGrowableArray<CharacterTextCommand>  TextCommands;
    CGrowableArray<CharacterBoolCommand>  BoolCommands;
    int32_t ModelRow = -1;                     // row of base table 8
    wChar   ModelPath[CHARACTER_MODEL_PATH] = {};
    uint8_t LoadedEnabled = 1;                 // "Enabled:" as read
    uint8_t SavedEnabled = 1;                  // "Enabled:" as written
    uint8_t StealthDetector = 0;               // kept and written back only
    uint8_t Ready = 0;                         // every mesh of the model has loaded; stays set
    ActorInteraction Interaction;
    // The level path the character rides: it stands where the path's current point is, so
    // it walks as whoever drives the path (a cutscene's path link) moves that point.
    wChar    PathKey[CHARACTER_PATH_KEY] = {};   // "LinkToPath:" as read; the level resolves it
    CMVPath* FollowedPath = nullptr;            // not owned; null: stands where it was placed
    // A clip asked for before the model and its animation system had streamed in: started
    // by the first update that finds them loaded (a later request replaces it).
    wChar    PendingClip[CLIP_NAME_LENGTH] = {};
    // The last clip asked for: a model streamed out and in again (its assembly released
    // and loaded anew, its system back at its first node) takes it up again.
    wChar    LastClip[CLIP_NAME_LENGTH] = {};
    float    PendingClipOffset = 0.0f;
    uint8_t  PendingClipKeepsState = 0;

    CMVCharacter();
    ~CMVCharacter() override;
    uint8_t IsVisible() const override { return Visible; }

    // The model's row and path by its key; 1 (logged) when base table 8 has no such key.
    int32_t LoadCharacter(const wChar* name);
    // After a level block: a bad row falls back to 0, the render position, the streaming
    // distances of the row.
    void    SetParamAfterCreate();
    int32_t LoadCharacterAssembly();           // 0 loaded, 1 otherwise
    // The frame step; 1 when a pending load did not load a new model.
    int32_t UpdateCharacter();
    QE_Mesh*      GetCharacterMesh() const;
    MeshInstance* GetCharacterMeshInstance() const;
    bool    GetIsCharacterReadyToUse() const;
    int32_t LoadCharacterAnimationSystem(const wChar* path);
    int32_t PlayAnimation(const wChar* clipName, float startOffset);
    // The same without setting the player running: a paused or held character stays so.
    // Before the model has streamed in, the clip waits for it (false until it starts).
    bool    PlayAnimationKeepState(const wChar* clipName, float startOffset);
    bool    StartClip(const wChar* clipName, float startOffset, bool keepState);
    bool    PlayLoadedClip(QE_Mesh* mesh, AnimationSystem* system, const wChar* clipName, float startOffset);
    void    SetPause(bool pause);
    void    SetReset();
    void    SetVisible(bool visible);
    void    SetEnabled(bool value, bool force);
    void    ShowAssebly(const wChar* name, bool show);
    void    CacheAnimationSystemCommand(const wChar* name, bool value);
    void    CacheAnimationSystemCommandWChar(const wChar* name, const wChar* value);
    void    CacheAnimationSystemCommandFloat(const wChar* name, float value);
    void    CacheAnimationSystemCommandInt(const wChar* name, int32_t value);
    void    ApplyCachedCommands(MeshInstance* instance);
    void    SetAssemblyModelPath(const wChar* path);
    void    UpdateCharacterAssembly();
    void    ReleaseCommandCaches();            // bool, text, float and int, in that order
    // Rides path from its start (the point of parameter 0) and faces along it; the path is
    // left for its driver to move (it is not set moving by its level).
    void    FollowPath(CMVPath* path);

    // Every character of an enabled level of the world whose first mesh instance runs this
    // system moves by the translation of its root bone (x and z).
    static void ApplyRootMotion(AnimationSystem* system);

    // The block after its "Character:" keyword: 0 read, 1 when its model is not in base
    // table 8 (the caller drops the character). firstLevel keeps the alternative paths.
    // A "LinkToPath:" name is only kept in PathKey: the level, which knows its paths, links it.
    static int32_t ReadLevelBlock(CMVCharacter* character, QE_TokenReader& reader, const qeFloat3& levelOffset,
                                  CMorvane_Level* firstLevel);
    // Appends the block; nothing into a packaged file. The followed path is written by its
    // key name ("LinkToPath:"), last, only when there is one. The position is written less origin
    // (the level's offset, which the reader adds back), so a level saved and read again
    // keeps its characters where they stood.
    static void    WriteLevelBlock(const CMVCharacter* character, QE_FileIO& file, const CMorvane_Level* firstLevel,
                                   const qeFloat3& origin = qeFloat3(0.0f, 0.0f, 0.0f));
};

// The world whose levels the root-motion step searches (null: the engine root's world).
extern CMorvane_World* (*CharacterWorldHook)();
