/*
 * Turns live engine and game state into the numbered text lines of the console's tabs. For the
 * general and graphics tabs the work has two halves: the gathering functions fill a plain record
 * from the globals, then the formatting functions print that record through ConsoleLines::Put
 * without touching the engine. The villager and trigger formatters read their object directly, the
 * villager one under its path locks. Between calls the state kept here is the frame-rate averager
 * and the last navigation counts. Gathering adds to several counters, so it needs a freshly made
 * record each time.
 */
#include "ConsoleStatistics.h"
#include "DeveloperConsole.h"
#include "ConsoleCheats.h"
#include "QE_Ambient.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_NameTables.h"
#include "QE_Frustum.h"
#include "QE_Input.h"
#include "QE_RenderDevice.h"
#include "QE_VertexList.h"
#include "QE_TextureList.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "QE_DynamicLightList.h"
#include "QE_CameraController.h"
#include "Morvane_Cutscene.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_Terrain.h"
#include "Morvane_Trees.h"
#include "Morvane_ForestPlants.h"
#include "Morvane_World.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

// GatherGeneralFigures feeds this once per call, so calling that function twice in a frame would
// count the same frame time twice and distort the average.
FrameRateAverager ConsoleFrameRate;

ConsoleLines::ConsoleLines()
{
    // A line that is never Put stays unset, and its label keeps the text it had. Putting an empty
    // string is different: it sets the line and so blanks the label.
    for (int i = 0; i < CONSOLE_LINE_COUNT; i++) {
        Text[i][0] = 0;
        Set[i] = false;
    }
}

// Line numbers are those of the labels, from 1, while the arrays count from 0. The arguments are
// not checked against the format, so each must match its specifier in type and order.
void ConsoleLines::Put(int line, const wChar* format, ...)
{
    // A number outside 1 to 14 is dropped silently, before the arguments are touched.
    if (line < 1 || line > CONSOLE_LINE_COUNT) {
        return;
    }
    va_list args;
    va_start(args, format);
    FormatStringV(Text[line - 1], CONSOLE_LINE_CAPACITY, format, args);
    va_end(args);
    Set[line - 1] = true;
}

// The result changes about once a second, not every frame. Four frames of 0.25 s bring the sum to
// 1.0, giving an average of 0.25 s and 4 frames per second, and then the sum and count start
// again. Until the first second is full the rate reads 0.
void FrameRateAverager::AddFrame(float frameTime)
{
    TimeSum += frameTime;
    FrameCount++;
    if (TimeSum >= 1.0f) {
        AverageFrameTime = TimeSum / (float)FrameCount;
        if (AverageFrameTime != 0.0f) {
            FramesPerSecond = 1.0f / AverageFrameTime;
        }
        TimeSum = 0.0f;
        FrameCount = 0;
    }
}

// Guards the index [cellZ + 1][cellX + 1] into a chunk's flag words. Cell -1 maps to index 0 and
// cell 128 to index 129, the last one; cell 129 is refused.
bool IsCellInChunkGrid(int32_t cellX, int32_t cellZ)
{
    // The flag words are [cell z + 1][cell x + 1] of a 130 x 130 grid.
    return cellX >= -1 && cellX + 1 < TERRAIN_TILE_SIDE && cellZ >= -1 && cellZ + 1 < TERRAIN_TILE_SIDE;
}

// There are three cases: no chunk index, an index without a chunk, and a full pick. Each of them
// puts both lines, so nothing from an earlier pick stays on the labels.
void FormatCursorLines(const CursorFigures& c, ConsoleLines* lines)
{
    // A negative column or row means that no chunk index was found. The position on the ground is
    // then printed as zeros, since there is no chunk origin to measure from.
    if (c.Column < 0 || c.Row < 0) {
        lines->Put(8, L"CursorPos:%0.1f, %0.1f TerrainPos:%0.2f, %0.2f, %0.2f Ground:%d, %d PosOnGround:%0.1f, %0.1f "
                      L"Distance:%0.1f",
                   c.Cursor[0], c.Cursor[1], c.Plane[0], c.Plane[1], c.Plane[2], c.Column, c.Row, 0.0, 0.0, c.Distance);
        lines->Put(9, L"");
        return;
    }
    // The index is valid but no chunk was found for it, so the terrain point, origin and flags in
    // the record hold no pick and are left out.
    if (!c.HasChunk) {
        lines->Put(8, L"CursorPos:%0.1f, %0.1f TerrainPos:%0.2f, %0.2f, %0.2f Ground:%d, %d PosOnGround:%0.1f, %0.1f "
                      L"Distance:%0.1f ",
                   c.Cursor[0], c.Cursor[1], c.Plane[0], c.Plane[1], c.Plane[2], c.Column, c.Row, 0.0, 0.0, c.Distance);
        lines->Put(9, L"");
        return;
    }
    // ChunkOrigin holds x and z, so its element 1 pairs with element 2 of the terrain point.
    const float offsetX = c.Terrain[0] - c.ChunkOrigin[0];
    const float offsetZ = c.Terrain[2] - c.ChunkOrigin[1];
    lines->Put(8, L"CursorPos:%0.1f, %0.1f TerrainPos:%0.2f, %0.2f, %0.2f PlanePos:%0.2f, %0.2f, %0.2f Ground:%d, %d "
                  L"(%0.1f,%0.1f) PosOnGround:%0.1f, %0.1f Distance:%0.1f",
               c.Cursor[0], c.Cursor[1], c.Terrain[0], c.Terrain[1], c.Terrain[2], c.Plane[0], c.Plane[1], c.Plane[2],
               c.Column, c.Row, c.ChunkOrigin[0], c.ChunkOrigin[1], offsetX, offsetZ, c.Distance);
    const int32_t cellX = (int32_t)offsetX, cellZ = (int32_t)offsetZ;
    if (IsCellInChunkGrid(cellX, cellZ)) {
        // The three values are bits 0, 7 and 6 of the flag word. A word of 65 (64 + 1) prints
        // BelowWater 1, Hill 0, Building 1.
        lines->Put(9, L"Data:%d, %d BelowWater: %d Hill: %d Building: %d", cellX + 1, cellZ + 1, c.CellFlags & 1,
                   (c.CellFlags >> 7) & 1, (c.CellFlags >> 6) & 1);
    } else {
        lines->Put(9, L"");
    }
}

// Puts all fourteen lines on every call, with 8 and 9 left to FormatCursorLines.
void FormatGeneralLines(const GeneralFigures& g, const CursorFigures& c, ConsoleLines* lines)
{
    // Gameplay time is what remains of the frame after drawing and presenting. A frame of 0.020 s
    // with 0.005 s draw and 0.010 s present leaves 0.005 s, shown as 0.25 / 0.25 / 0.50 of the
    // frame and as 5 / 5 / 10 ms. A zero frame time makes the shares 0 instead of dividing by it.
    const float  ft = g.FrameTime;
    const float  gameplay = ft - g.DrawTime - g.PresentTime;
    const double share = ft != 0.0f ? 1.0 / ft : 0.0;
    lines->Put(1, L"FPS:%0.2f (dT:%0.6f dTa:%0.3f) GameStatus:%d Gameplay/Draw/Present:(%.2f / %.2f / %.2f)[of dt]  "
                  L"(%0.2f / %0.2f / %0.2f)[ms] Frame:%d",
               g.Fps, g.GameDelta, g.SecondDelta, g.GameStatus, gameplay * share, g.DrawTime * share,
               g.PresentTime * share, gameplay * 1000.0, g.DrawTime * 1000.0, g.PresentTime * 1000.0, g.Frame);
    lines->Put(2, L"DrawDist:%d Normal:%d Transp:%d SkinnMesh:%0.5f/%0.5f/%0.5f FoliageDraw:%0.5f UpdateWorld:%0.5f "
                  L"Thread:%0.5f UpdAmbient:%0.5f Hud:%d",
               g.DrawDistance, g.DrawNormal, g.DrawTransparent, g.SkinnedTimes[0], g.SkinnedTimes[1], g.SkinnedTimes[2],
               g.FoliageDrawTime, g.WorldUpdateTime, g.ThreadTime, g.AmbientTime, g.Hud);
    // The strings from dToCommaString are temporaries that live until the end of this statement,
    // so their c_str() pointers hold for the duration of Put. They must not be stored for a later
    // call.
    lines->Put(3, L"AllDraw: %d (NoGui: %d) (%s) DiffDraw: %d SpriteDraw: %d AllGUIDraw: %d (%s) Particles: %d (%s) "
                  L"ShadMeshDraw:%d DrawMeshSub:%d WildAnimal:%d AnimalUpd:%d",
               g.AllDraws, g.AllDraws - g.GuiDraws, dToCommaString(g.MeshCounterA).c_str(), g.DiffuseDraws,
               g.SpriteDraws, g.GuiDraws, dToCommaString(g.MeshCounterB).c_str(), g.Particles,
               dToCommaString(g.MeshKinds).c_str(), g.ShadowMeshDraws, g.SubMeshDraws, g.WildAnimals, g.AnimalsUpdated);
    lines->Put(4, L"Texture: %d Loading: %d  CreateVB: %d  Mesh: %d Loading: %d (cr:%d ins:%d)", g.Textures,
               g.TexturesLoading, g.VertexBuffersCreated, g.Meshes, g.MeshesLoading, g.MeshesCreated, g.MeshInstances);
    // The chunk list may by itself be as long as a whole line, so its end may not fit behind the
    // prefix. The count in front of it still covers all visible chunks.
    if (g.VisibleChunks > 0) {
        lines->Put(5, L"TerrainChunkVisible: %d %s", g.VisibleChunks, g.ChunkList);
    } else {
        lines->Put(5, L"TerrainChunkVisible: None");
    }
    lines->Put(6, L"Tree: %d UpdateList: %d Updated: %d Foliage: %d DrawMaster: %d Instance:%d", g.Trees,
               g.TreeUpdateList, g.TreesUpdated, g.Foliage, g.FoliageMasterDraws, g.FoliageInstances);
    lines->Put(7, L"CameraZoomFactor:%0.3f CRot:%0.3f Pos:%0.2f, %0.2f, %0.2f PanPos: %0.2f, %0.2f CamEye:%0.2f, %0.2f, "
                  L"%0.2f CamLook:%0.2f, %0.2f, %0.2f",
               g.Zoom, g.Rotation, g.CameraPosition[0], g.CameraPosition[1], g.CameraPosition[2], g.PanPosition[0],
               g.PanPosition[1], g.Eye[0], g.Eye[1], g.Eye[2], g.Look[0], g.Look[1], g.Look[2]);
    FormatCursorLines(c, lines);
    lines->Put(10, L"Tree:%d ForestPlants:%d ForestPlantPlace:%d Scenery:%d (Vis:%d)", g.Trees, g.ForestPlants,
               g.ForestPlantPlaces, g.Scenery, g.VisibleScenery);
    // Adults are not counted on their own but derived: 10 on a path with 3 youths and 2 children
    // prints A:5.
    lines->Put(11, L"NavMeshNode:%d NavMeshLink:%d HumanOnPath:%d (A:%d Y:%d, C:%d) HumanInPathList:%d "
                   L"HumanProcessing:%d HumanForceHide:%d HumanDrav:%d",
               g.NavNodes, g.NavLinks, g.OnPath, g.OnPath - g.OnPathYouths - g.OnPathChildren, g.OnPathYouths,
               g.OnPathChildren, g.InPathList, g.Processing, g.ForceHidden, g.Drawn);
    // The number in brackets is the profile slot minus 30: slot 31 prints as (1), slot 43 as (13).
    // The order here has to follow the slots array in GatherGeneralFigures, or times appear under
    // the wrong label.
    const float* t = g.GameUpdateTimes;
    lines->Put(12, L"GameUpdate:(1)%0.5f (7)%0.5f (13)%0.5f (2)%0.5f (3)%0.5f (4)%0.5f (9)%0.5f (14)%0.5f (21)%0.5f "
                   L"(22)%0.5f (23)%0.5f (24)%0.5f (25)%0.5f",
               t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10], t[11], t[12]);
    lines->Put(13, L"Farms:%0.5f No:%d(%d) CropNo:%d  Orchard:%0.5f No:%d(%d) Ranch:%0.5f No:%d(%d) AnimalNo:%d(%d)",
               g.FarmTime, g.FarmsUpdated, g.Farms, g.Crops, g.OrchardTime, g.OrchardsUpdated, g.Orchards, g.RanchTime,
               g.PensUpdated, g.Pens, g.DomesticAnimalsUpdated, g.DomesticAnimals);
    lines->Put(14, L"GameMode:%d CampaignStatus:%d", g.GameMode, g.CampaignStatus);
}

void FormatGraphicsLines(const GraphicsFigures& g, const qeAmbient* a, const wChar* ambientName, ConsoleLines* lines)
{
    lines->Put(1, L"VertexList XYZ: %d  XYZUV: %d  XYZRGBAUV: %d  XYZNRGBAUV: %d  XYZNTUV: %d  PARTICLE: %d",
               g.VertexLists[0], g.VertexLists[1], g.VertexLists[2], g.VertexLists[3], g.VertexLists[4],
               g.VertexLists[5]);
    if (!a) {
        for (int n = 2; n <= 7; n++) {
            lines->Put(n, L"");
        }
        return;
    }
    lines->Put(2, L"Ambient %s", ambientName ? ambientName : L"");
    lines->Put(3, L"CubeMap %s", ambientName ? ambientName : L"");
    lines->Put(4, L"NearPlane:%0.2f FarPlane:%0.2f LightNo:%d ", g.NearPlane, g.FarPlane, g.Lights);
    lines->Put(5, L"GetFade:%0.2f/%0.2f/%0.2f/%0.2f fadeColorWithAlpha:%0.2f/%0.2f/%0.2f/%0.2f fadeTime:%0.2f "
                  L"fadeTimeMax:%0.2f fadeOff:%d CS:%d (CSa:%2f)",
               g.Fade[0], g.Fade[1], g.Fade[2], g.Fade[3], g.FadeWithAlpha[0], g.FadeWithAlpha[1], g.FadeWithAlpha[2],
               g.FadeWithAlpha[3], g.FadeTime, g.FadeTimeMax, g.FadeOff, g.CameraState, g.CutsceneValue);
    // DofDistances is stored as near start, near end, far start, far end, but the line prints far
    // start first, hence the index order 2, 0, 1, 3.
    lines->Put(6, L"UseDoF:%d  NearStrength:%0.4f FarStrength:%0.4f FarStart:%0.4f NearStart:%0.4f NearEnd:%0.4f "
                  L"FarEnd:%0.4f",
               a->DofEnabled, a->DofNearStrength, a->DofFarStrength, a->DofDistances[2], a->DofDistances[0],
               a->DofDistances[1], a->DofDistances[3]);
    lines->Put(7, L"UseFog:%d  Fog_Density:%0.4f Fog_Power:%0.4f Fog_Color:%0.3f, %0.3f, %0.3f, %0.3f "
                  L"Fog_NearFarDistance:%0.3f, %0.3f",
               a->FogEnabled, a->FogDensity, a->FogPower, a->FogColour.x, a->FogColour.y, a->FogColour.z,
               a->FogColour.w, a->FogStartDistance, a->FogEndDistance);
}

// Returns a pointer to a string literal, so the caller never frees it and may keep it. Negative
// indexes count as unknown too.
const wChar* WeatherStateName(int32_t index)
{
    static const wChar* const names[11] = { L"Sunny", L"Cloudy",    L"Rain", L"Storm", L"Hail",       L"Snow",
                                            L"Snowstorm", L"Fog", L"Frost", L"WinterSunny", L"SpringSunny" };
    return index >= 0 && index < 11 ? names[index] : L"Unknown";
}

void FormatWeatherLines(int32_t weather, ConsoleLines* lines)
{
    // The range is tested here as well as in WeatherStateName so that the unknown case can show
    // its number: 11 prints "Unknown(11)". A weather added to the names needs this bound raised
    // too.
    if (weather >= 0 && weather <= 10) {
        lines->Put(1, L"CurrentWeather: %s", WeatherStateName(weather));
    } else {
        lines->Put(1, L"CurrentWeather: Unknown(%d)", weather);
    }
    // The remaining lines are put as empty text, because a line left unset would keep its label's
    // old text.
    for (int n = 2; n <= CONSOLE_LINE_COUNT; n++) {
        lines->Put(n, L"");
    }
}

// Looks the state up with find, which adds no entry for an unknown number, and gives "?" for a
// state without a name.
static const wChar* AIStateName(int32_t state)
{
    const auto it = AIStateNames.find(state);
    return it != AIStateNames.end() ? it->second : L"?";
}

void FormatVillagerLines(CMVOrvaneHuman* v, const VillagerRuleFigures& rules, ConsoleLines* lines)
{
    if (v) {
        lines->Put(1, L"Name:%s UniqueID:%d Gender:%d Age:%d LifetimeAge:%d Pos:%0.1f, %0.1f Aniamtion: <%s>", v->Name,
                   v->ActorId, v->Gender, v->Age, v->LifetimeAge, v->Position.x, v->Position.z, v->AnimationName);
        // The first bracket adds one to the base for each full 48 of lifetime age, by integer
        // division: base 3 and lifetime age 100 give 3 + 2 = 5. MarkTime loses its fraction in the
        // cast.
        lines->Put(2, L"HungerDuration:%d(%d)(MarkTime:%d) MonotonousDiet:%d Malnutrition:%d ColdDuration:%d "
                      L"HomelessWaitForLeave:%d HomelessDuration:%d",
                   v->HungerDuration, rules.HungerBase + v->LifetimeAge / 48, (int32_t)rules.MarkTime, v->MonotonousDiet,
                   v->Malnutrition, v->ColdDuration, v->HomelessWaitForLeave, v->HomelessDuration);
        // The ten satisfaction values are printed by position over two lines, 0 to 5 here and 6 to
        // 9 on the next, so the labels depend on the order of that array.
        const float* s = v->SatisfactionIndex;
        lines->Put(3, L"HEALTH:%0.1f SAFETY:%0.1f IMMIGRATION:%0.1f LOYALTY:%0.1f RELIGION:%0.1f EDUCATION:%0.1f", s[0],
                   s[1], s[2], s[3], s[4], s[5]);
        lines->Put(4, L"BASIC_GOODS:%0.1f LUXURY_GOODS:%0.1f TAXES:%0.1f HOUSING:%0.1f HAPPINESS:%d", s[6], s[7], s[8],
                   s[9], v->HAPPINESS);
        lines->Put(5, L"AIState:%s AILastState:%s AINextState:%s AITimer:%0.1f AIDuration:%0.1f AICounter:%d "
                      L"TimeInProcessing:%.2f ForceHide:%d ForcePathDisabled:%d",
                   AIStateName(v->AIState), AIStateName(v->AILastState), AIStateName(v->AINextState), v->AITimer,
                   v->AIDuration, v->AICounter, v->TimeInProcessing, v->ForceHide, v->ForcePathDisabled);
        {
            // The two path locks, in their order: status, then the force flags.
            EngineMutexGuard status(v->PathStatusLock);
            // Both guards end with this block, so neither lock is still held when the graph's
            // structure lock is tried below.
            EngineMutexGuard flags(v->ForceFlagsLock);
            // ProcessingPathConnection is the inverse of the stored member: it prints 1 while
            // NoPathConnection is zero.
            lines->Put(6, L"MovementPathStatus:%s ProcessingPathConnection:%d RefreshedSinceLoad:%d",
                       GetPathStatusName(v->MovementPathStatus), v->NoPathConnection == 0 ? 1 : 0,
                       v->RefreshedSinceLoad);
        }
        // Larger than a console line: a long path is built here in full, but Put keeps no more
        // than its 256 characters.
        wChar path[1024];
        // The graph's structure lock outside the path's own, the order of the path worker;
        // the structure lock is only tried (the path thread holds it across searches).
        if (TryLockFor(GameGlobal.NavMeshGraph.StructureLock, 5)) {
            {
                // The count and the ids are read under one hold of this lock, which keeps the
                // printed count in agreement with the list. The inner block releases it before the
                // structure lock, the reverse of the order in which they were taken.
                EngineMutexGuard points(v->PathPointsLock);
                const uint32_t count = v->PathPoints.ElementNum();
                int            used = FormatString(path, 1024, L"Path: (%d) ", (int32_t)count);
                // A negative result from the formatter would make a bad offset into the buffer, so
                // it counts as nothing written.
                used = used < 0 ? 0 : used;
                for (uint32_t i = 0; i < count && used < 1023; i++) {
                    const HumanPathPoint* point = v->PathPoints[i];
                    // A missing path point, or one without a navigation point, is shown as -1, so
                    // the list keeps one entry per point.
                    const int32_t id = point && point->NavPoint ? point->NavPoint->Id : -1;
                    // The last id gets no comma: ids 4, 9 and 12 give "Path: (3) 4, 9, 12".
                    const int n = FormatString(path + used, 1024 - used, i + 1 < count ? L"%d, " : L"%d", id);
                    // A negative result sets the position to 1023, which ends the loop through its
                    // own condition.
                    used = n < 0 ? 1023 : used + n;
                }
            }
            UnlockEngineMutex(GameGlobal.NavMeshGraph.StructureLock);
        } else {
            FormatString(path, 1024, L"Path: (busy)");
        }
        lines->Put(7, L"%s", path);
    }
    lines->Put(8, L"_");
    lines->Put(9, L"LCTRL + N = LogAllNavPoints");
    for (int n = 10; n <= CONSOLE_LINE_COUNT; n++) {
        lines->Put(n, L"_");
    }
}

// Without a trigger the first two lines become "_", unlike the villager tab, which leaves its
// lines unset.
void FormatTriggerLines(const CMVTrigger* t, ConsoleLines* lines)
{
    if (t) {
        lines->Put(1, L"KeyName:%s, Enabled:%d, PulseTime:%0.1f (%0.1f) Position:%0.1f, %0.1f, %0.1f", t->GetKeyName(),
                   t->Enabled, t->PulseTime, t->PulseTimeCurrent, t->Position.x, t->Position.y, t->Position.z);
        lines->Put(2, L"Condition:%d, TriggerSort:%d ShowOnHUD:%d", t->Condition, t->TriggerSort, t->ShowOnHUD);
    } else {
        lines->Put(1, L"_");
        lines->Put(2, L"_");
    }
    for (int n = 3; n <= CONSOLE_LINE_COUNT; n++) {
        lines->Put(n, L"_");
    }
}

// ---------------------------------------------------------------------------------
// Gathering

void GatherGeneralFigures(GeneralFigures* g)
{
    // Needs a running engine, as the pointer is used unchecked, and a freshly constructed record:
    // the villager, crop and animal counters below are added to without being zeroed first.
    QE_EngineGlobalClass* e = QEngine;
    ConsoleFrameRate.AddFrame(e->LastFrameTime);
    g->Fps = ConsoleFrameRate.FramesPerSecond;
    // The names cross over here: the record's GameDelta, printed as dT, is the engine's
    // FrameDelta, and SecondDelta, printed as dTa, is the engine's GameDelta.
    g->GameDelta = e->FrameDelta;
    g->SecondDelta = e->GameDelta;
    g->GameStatus = GameGlobal.GameStatus;
    g->FrameTime = e->LastFrameTime;
    g->DrawTime = (float)GetProfileTime(9);
    g->PresentTime = (float)GetProfileTime(10);
    g->Frame = e->FrameCounter;
    for (int i = 0; i < 3; i++) {
        g->SkinnedTimes[i] = (float)GetProfileTime(17 + i);
    }
    g->FoliageDrawTime = (float)GetProfileTime(66);
    g->WorldUpdateTime = (float)GetProfileTime(35);
    g->ThreadTime = (float)GetProfileTime(12);
    g->AmbientTime = (float)GetProfileTime(13);
    g->Hud = e->HudHidden;
    g->AllDraws = e->DrawCallCounter;
    g->GuiDraws = e->GuiDrawCounter;
    g->DiffuseDraws = e->DrawDiffCounter;
    g->SpriteDraws = e->SpriteDrawCounter;
    g->WildAnimals = (int32_t)GameGlobal.WildAnimals.ElementNum();
    g->VertexBuffersCreated = e->VertexBufferRecreations;

    CMorvane_Terrain* terrain = GetTerrain();
    g->VisibleChunks = 0;
    g->ChunkList[0] = 0;
    if (terrain) {
        int used = 0;
        for (uint32_t r = 0; r < terrain->Rows.ElementNum(); r++) {
            CContainer<TerrainChunk>* row = terrain->Rows[r];
            // A null row ends this loop at once through the condition, so the pointer is not used.
            for (uint32_t k = 0; row && k < row->ElementNum(); k++) {
                const TerrainChunk* chunk = (*row)[k];
                if (!chunk || !chunk->Visible) {
                    continue;
                }
                // Counted before the room check, so the number stays right when the list has no
                // space for more chunks.
                g->VisibleChunks++;
                const qeFloat3 d = chunk->Centre - e->Camera.Position;
                // Distance from the camera's eye to the chunk's centre, cut to a whole number: a
                // difference of (30, 0, 40) prints L:50.
                const int32_t  distance = (int32_t)sqrtf(d.x * d.x + d.y * d.y + d.z * d.z);
                if (used < CONSOLE_LINE_CAPACITY - 1) {
                    const int n = FormatString(g->ChunkList + used, CONSOLE_LINE_CAPACITY - used,
                                               L"(%d, %d, P:%d T:%d L:%d)", chunk->Column, chunk->Row,
                                               (int32_t)chunk->ForestPlants.ElementNum(),
                                               (int32_t)chunk->Trees.ElementNum(), distance);
                    // A negative result marks the list as full, so later chunks are counted but no
                    // longer written.
                    used = n < 0 ? CONSOLE_LINE_CAPACITY - 1 : used + n;
                }
            }
        }
    }
    g->Trees = (int32_t)GameGlobal.Trees.ElementNum();
    g->TreeUpdateList = (int32_t)GameGlobal.TreesVisible.ElementNum();
    g->Zoom = e->Camera.Zoom;
    g->Rotation = e->Camera.Yaw;
    g->CameraPosition[0] = e->Camera.FocusPoint.x;
    g->CameraPosition[1] = e->Camera.FocusPoint.y;
    g->CameraPosition[2] = e->Camera.FocusPoint.z;
    g->PanPosition[0] = e->Camera.PanInput.x;
    g->PanPosition[1] = e->Camera.PanInput.y;
    g->Eye[0] = e->Camera.Position.x;
    g->Eye[1] = e->Camera.Position.y;
    g->Eye[2] = e->Camera.Position.z;
    g->Look[0] = e->Camera.TargetPoint.x;
    g->Look[1] = e->Camera.TargetPoint.y;
    g->Look[2] = e->Camera.TargetPoint.z;
    g->ForestPlants = (int32_t)GameGlobal.ForestPlants.ElementNum();
    g->ForestPlantPlaces = (int32_t)GameGlobal.ForestPlantSpots.ElementNum();
    // The cast is not checked at run time, so the engine's world must be a CMorvane_World. With no
    // world the scenery count keeps its default.
    if (CMorvane_World* world = static_cast<CMorvane_World*>(e->World)) {
        g->Scenery = (int32_t)world->SceneryList.ElementNum();
    }
    // The sizes under the graph lock, which every change of the point and link lists
    // holds; the lock is only tried, as a line of every frame must not wait for the path
    // thread, and while it is busy the counts last read stand.
    static int32_t lastNavNodes = 0, lastNavLinks = 0;
    NavMeshGraph&  graph = GameGlobal.NavMeshGraph;
    // The mutex is taken directly, not through the engine's lock function, so the Locked flag is
    // set by hand to match before UnlockEngineMutex releases it. Until the first successful try
    // both counts show 0.
    if (graph.GraphLock.Mutex.try_lock()) {
        graph.GraphLock.Locked.store(true);
        lastNavNodes = (int32_t)graph.Points.ElementNum();
        lastNavLinks = (int32_t)graph.Edges.ElementNum();
        UnlockEngineMutex(graph.GraphLock);
    }
    g->NavNodes = lastNavNodes;
    g->NavLinks = lastNavLinks;
    const CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
    for (uint32_t i = 0; i < humans.ElementNum(); i++) {
        const CMVOrvaneHuman* v = humans[i];
        // Villagers marked for removal are still in the list but are left out of all the counts
        // below.
        if (!v || v->RemovalFlag) {
            continue;
        }
        if (v->ForceHide) {
            g->ForceHidden++;
        }
        if (v->Visible) {
            g->Drawn++;
        }
        if (v->PathPoints.ElementNum() > 0) {
            g->OnPath++;
            g->OnPathYouths += v->Age >= 72 && v->Age < 144;
            g->OnPathChildren += v->Age < 72;
        }
    }
    g->InPathList = (int32_t)GameGlobal.HumanPathQueue.Incoming.ElementNum();
    g->Processing = (int32_t)GameGlobal.HumanPathQueue.Processing.ElementNum();
    static const int slots[13] = { 31, 37, 43, 32, 33, 34, 39, 44, 51, 52, 53, 54, 55 };
    for (int i = 0; i < 13; i++) {
        g->GameUpdateTimes[i] = (float)GetProfileTime(slots[i]);
    }
    g->FarmTime = (float)GetProfileTime(42);
    g->OrchardTime = (float)GetProfileTime(50);
    g->RanchTime = (float)GetProfileTime(45);
    g->Farms = (int32_t)GameGlobal.FarmFields.ElementNum();
    g->Orchards = (int32_t)GameGlobal.Orchards.ElementNum();
    g->Pens = (int32_t)GameGlobal.AnimalPens.ElementNum();
    for (uint32_t i = 0; i < GameGlobal.FarmFields.ElementNum(); i++) {
        // A null entry adds no crops, though it is still part of the farm count, which is the size
        // of the list.
        g->Crops += GameGlobal.FarmFields[i] ? (int32_t)GameGlobal.FarmFields[i]->Crops.ElementNum() : 0;
    }
    for (uint32_t i = 0; i < GameGlobal.AnimalPens.ElementNum(); i++) {
        g->DomesticAnimals += GameGlobal.AnimalPens[i] ? (int32_t)GameGlobal.AnimalPens[i]->Animals.ElementNum() : 0;
    }
    // Needed just to make the call; the loading figure on the line comes from
    // GetLoadingTextureCount.
    int32_t texturesNotReady = 0;
    CountTextures(g->Textures, texturesNotReady);
    g->TexturesLoading = GetLoadingTextureCount();
    g->GameMode = GameGlobal.NewGameMode;
    g->CampaignStatus = GameGlobal.Quests.CampaignStarted;
}

void GatherCursorFigures(CursorFigures* c)
{
    QE_EngineGlobalClass* e = QEngine;
    const qeFloat2 cursor = Input.Cursor.renderPos;
    c->Cursor[0] = cursor.x;
    c->Cursor[1] = cursor.y;
    // The viewport covers the whole back buffer. Its corner and minimum depth stay 0 from the
    // initialiser, and the maximum depth has to be set or the depth range would be empty.
    D3D11_VIEWPORT viewport = {};
    viewport.Width = (float)e->BackBufferWidth;
    viewport.Height = (float)e->BackBufferHeight;
    viewport.MaxDepth = 1.0f;
    const qeFloat3 eye = e->Camera.Position;
    const qeFloat3 ray = GetPickRayDirection(cursor.x, cursor.y, viewport, e->Camera.Projection, e->Camera.View);
    // The ground plane y = 0.
    qeFloat3 plane = eye;
    // A level ray never meets the plane, so the point stays at the eye and the distance is 0.
    // Otherwise, an eye 50 high with ray.y -0.5 gives t = 100.
    if (ray.y != 0.0f) {
        const float t = -eye.y / ray.y;
        plane = qeFloat3(eye.x + ray.x * t, 0.0f, eye.z + ray.z * t);
    }
    for (int i = 0; i < 3; i++) {
        // Reads the point as an array, which relies on x, y and z lying one after another in
        // qeFloat3.
        c->Plane[i] = (&plane.x)[i];
    }
    const qeFloat3 d = plane - eye;
    c->Distance = sqrtf(d.x * d.x + d.y * d.y + d.z * d.z);
    CMorvane_Terrain* terrain = GetTerrain();
    c->HasChunk = false;
    if (!terrain || terrain->Rows.ElementNum() == 0) {
        // Negative indexes send FormatCursorLines into its first case.
        c->Column = c->Row = -1;
        return;
    }
    const TerrainChunkIndex index = terrain->GetChunkAtPosition(plane);
    c->Column = index.Column;
    c->Row = index.Row;
    const TerrainChunk* chunk = terrain->GetTerrainChunk(index, 2174);
    if (index.Column < 0 || index.Row < 0 || !chunk) {
        return;
    }
    // The ray's crossing with the ground, by halving the stretch from the eye (above the
    // ground) to the plane 40 units below it: a few height look-ups a frame.
    qeFloat3 hit = plane;
    // A ray that does not point down is not searched, and the hit stays the plane point.
    if (ray.y < 0.0f) {
        // With the eye at 60 and ray.y -0.5 this is (-40 - 60) / -0.5 = 200, the far end of the
        // search.
        const float farT = (-40.0f - eye.y) / ray.y;
        auto at = [&](float t) { return qeFloat3(eye.x + ray.x * t, eye.y + ray.y * t, eye.z + ray.z * t); };
        float lo = 0.0f, hi = farT;
        // While halving, lo stays on the part of the ray found above the ground and hi on the part
        // at or below it. After 24 steps a stretch of 200 has shrunk to about 0.00001. The fixed
        // count also bounds the height look-ups at 24 a frame, plus one for the result.
        for (int i = 0; i < 24; i++) {
            const float    mid = 0.5f * (lo + hi);
            const qeFloat3 p = at(mid);
            if (p.y > terrain->GetTerrainHeight(p.x, p.z)) {
                lo = mid;
            } else {
                hi = mid;
            }
        }
        const qeFloat3 p = at(hi);
        // The height is taken from the terrain once more, so the reported point lies on the
        // surface and not slightly under it.
        hit = qeFloat3(p.x, terrain->GetTerrainHeight(p.x, p.z), p.z);
    }
    c->HasChunk = true;
    c->Terrain[0] = hit.x;
    c->Terrain[1] = hit.y;
    c->Terrain[2] = hit.z;
    c->ChunkOrigin[0] = chunk->X0;
    c->ChunkOrigin[1] = chunk->Z0;
    const int32_t cellX = (int32_t)(hit.x - chunk->X0), cellZ = (int32_t)(hit.z - chunk->Z0);
    // Rows are z and columns x, each shifted by 1 for the border cell at -1. An offset of 12.7 in
    // z reads row 13. Outside the grid the flags are 0, and FormatCursorLines prints no cell line.
    c->CellFlags = IsCellInChunkGrid(cellX, cellZ) ? chunk->TileFlags[cellZ + 1][cellX + 1] : 0;
}

void GatherGraphicsFigures(GraphicsFigures* g)
{
    QE_EngineGlobalClass* e = QEngine;
    g->NearPlane = e->Camera.NearPlane;
    g->FarPlane = e->Camera.FarPlane;
    const int32_t lists[6] = { GetVertexListCountXYZ(),       GetVertexListCountXYZUV(),
                               GetVertexListCountXYZRGBAUV(), GetVertexListCountXYZNRGBAUV(),
                               GetVertexListCountXYZNTUV(),   GetVertexListCountPARTICLE() };
    for (int i = 0; i < 6; i++) {
        g->VertexLists[i] = lists[i];
    }
    // The engine's lights: those taken from the dynamic light list.
    const CDynamicLightList* lights = GetDynamicLightList();
    g->Lights = lights ? lights->CountLightsInUse() : 0;
    const float* fade = GetScreenFadeColour(&GameGlobal);
    // A null fade colour ends the loop before the first read and leaves the record's values as
    // they were.
    for (int i = 0; i < 4 && fade; i++) {
        g->Fade[i] = fade[i];
    }
    // The fade the cutscenes' colour track writes, the camera controller's playing byte and
    // the running cutscene's clock.
    const CutsceneScreenFade& cutsceneFade = GetCutsceneScreenFade();
    const float withAlpha[4] = { cutsceneFade.fadeColorWithAlpha.x, cutsceneFade.fadeColorWithAlpha.y,
                                 cutsceneFade.fadeColorWithAlpha.z, cutsceneFade.fadeColorWithAlpha.w };
    for (int i = 0; i < 4; i++) {
        g->FadeWithAlpha[i] = withAlpha[i];
    }
    g->FadeTime = cutsceneFade.fadeTime;
    g->FadeTimeMax = cutsceneFade.fadeTimeMax;
    g->FadeOff = cutsceneFade.fadeOff;
    g->CameraState = CameraController.CutscenePlaying;
    g->CutsceneValue = CameraController.Cutscene.GetTime();
}
