#pragma once
// The developer console's statistics lines (LAB_DESC1 .. LAB_DESC14): per tab, each line's
// text from the figures it shows. The figures are gathered from the engine and the game
// into plain records, and the lines are formatted from those records alone, so that the
// formats can be shown with made-up figures.

#include "QE_Types.h"

#include <cstdint>

class CMVOrvaneHuman;
class CMVTrigger;
struct qeAmbient;

const int CONSOLE_LINE_COUNT    = 14;
const int CONSOLE_LINE_CAPACITY = 256;

struct ConsoleLines {
    wChar Text[CONSOLE_LINE_COUNT][CONSOLE_LINE_CAPACITY];
    bool  Set[CONSOLE_LINE_COUNT];             // false: the label keeps its text

    ConsoleLines();
    void Put(int line, const wChar* format, ...);   // line 1..14
};

// The frame-rate averager of the General tab: frames are summed until a second has passed.
struct FrameRateAverager {
    float   TimeSum = 0.0f;
    int32_t FrameCount = 0;
    float   AverageFrameTime = 0.0f;
    float   FramesPerSecond = 0.0f;

    void AddFrame(float frameTime);
};
extern FrameRateAverager ConsoleFrameRate;

// The figures of the General tab, in the order the lines print them.
struct GeneralFigures {
    float   Fps = 0, GameDelta = 0, SecondDelta = 0;
    int32_t GameStatus = 0;
    float   FrameTime = 0, DrawTime = 0, PresentTime = 0;   // seconds
    int32_t Frame = 0;
    int32_t DrawDistance = 0, DrawNormal = 0, DrawTransparent = 0;
    float   SkinnedTimes[3] = {}, FoliageDrawTime = 0, WorldUpdateTime = 0, ThreadTime = 0, AmbientTime = 0;
    int32_t Hud = 0;
    int32_t AllDraws = 0, GuiDraws = 0, MeshCounterA = 0, DiffuseDraws = 0, SpriteDraws = 0, MeshCounterB = 0;
    int32_t Particles = 0, MeshKinds = 0, ShadowMeshDraws = 0, SubMeshDraws = 0, WildAnimals = 0, AnimalsUpdated = 0;
    int32_t Textures = 0, TexturesLoading = 0, VertexBuffersCreated = 0, Meshes = 0, MeshesLoading = 0;
    int32_t MeshesCreated = 0, MeshInstances = 0;
    int32_t VisibleChunks = 0;
    wChar   ChunkList[CONSOLE_LINE_CAPACITY] = {};
    int32_t Trees = 0, TreeUpdateList = 0, TreesUpdated = 0, Foliage = 0, FoliageMasterDraws = 0, FoliageInstances = 0;
    float   Zoom = 0, Rotation = 0;
    float   CameraPosition[3] = {}, PanPosition[2] = {}, Eye[3] = {}, Look[3] = {};
    int32_t ForestPlants = 0, ForestPlantPlaces = 0, Scenery = 0, VisibleScenery = 0;
    int32_t NavNodes = 0, NavLinks = 0, OnPath = 0, OnPathYouths = 0, OnPathChildren = 0;
    int32_t InPathList = 0, Processing = 0, ForceHidden = 0, Drawn = 0;
    float   GameUpdateTimes[13] = {};
    float   FarmTime = 0, OrchardTime = 0, RanchTime = 0;
    int32_t FarmsUpdated = 0, Farms = 0, Crops = 0, OrchardsUpdated = 0, Orchards = 0, PensUpdated = 0, Pens = 0;
    int32_t DomesticAnimalsUpdated = 0, DomesticAnimals = 0;
    int32_t GameMode = 0, CampaignStatus = 0;
};

// The cursor's pick: its screen position, the ground-plane point, the chunk under it and,
// when there is one, the terrain point and the chunk's origin and cell flags.
struct CursorFigures {
    float   Cursor[2] = {};
    float   Plane[3] = {};
    int32_t Column = -1, Row = -1;
    bool    HasChunk = false;
    float   Terrain[3] = {};
    float   ChunkOrigin[2] = {};
    float   Distance = 0;
    int32_t CellFlags = 0;                     // of the cell under the terrain point
};

// The General tab's fourteen lines (line 8 and 9 from the cursor).
void FormatGeneralLines(const GeneralFigures& g, const CursorFigures& c, ConsoleLines* lines);
// Lines 8 and 9: the three cursor lines, and the cell line when the cell lies in the chunk's
// 130 x 130 grid of flag words (cell coordinates -1 .. 128; the grid index is the cell + 1).
void FormatCursorLines(const CursorFigures& c, ConsoleLines* lines);
// The cell coordinate of an offset into a chunk is inside the flag grid.
bool IsCellInChunkGrid(int32_t cellX, int32_t cellZ);

// The Graphics tab, lines 1 to 7; without an ambient lines 2 to 7 are empty.
struct GraphicsFigures {
    int32_t VertexLists[6] = {};
    float   NearPlane = 0, FarPlane = 0;
    int32_t Lights = 0;
    float   Fade[4] = {}, FadeWithAlpha[4] = {};
    float   FadeTime = 0, FadeTimeMax = 0;
    int32_t FadeOff = 0, CameraState = 0;
    float   CutsceneValue = 0;
};
void FormatGraphicsLines(const GraphicsFigures& g, const qeAmbient* ambient, const wChar* ambientName,
                         ConsoleLines* lines);

// The weather tab: the name of the weather index (0..10); above 10 "Unknown(%d)".
const wChar* WeatherStateName(int32_t index);
void         FormatWeatherLines(int32_t weather, ConsoleLines* lines);

// The villager tab: lines 1 to 7 of the villager (kept when null), then the fixed lines.
struct VillagerRuleFigures {
    int32_t HungerBase = 0;                    // the gameplay rule added to lifetime age / 48
    float   MarkTime = 0;                      // the second rule times the difficulty's factor
};
void FormatVillagerLines(CMVOrvaneHuman* villager, const VillagerRuleFigures& rules, ConsoleLines* lines);

// The trigger tab: the inspected trigger's two lines, "_" elsewhere.
void FormatTriggerLines(const CMVTrigger* trigger, ConsoleLines* lines);

// Gathering from the running game (main thread).
void GatherGeneralFigures(GeneralFigures* g);
void GatherCursorFigures(CursorFigures* c);
void GatherGraphicsFigures(GraphicsFigures* g);
