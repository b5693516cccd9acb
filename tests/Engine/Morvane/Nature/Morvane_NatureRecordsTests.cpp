// Nature, level-object and effect records: defaults, the cut scene's own visibility, the
// character's command caches, lairs and the game's wild-animal list deleting each animal
// once whatever goes first, and the effect lists' reports.
#include <gtest/gtest.h>
#include "Morvane_NatureRecords.h"
#include "Morvane_NatureSeeding.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"

#include <map>
#include <memory>
#include <vector>

namespace {
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

std::map<int32_t, int> Deletions;              // by actor id

class CountedAnimal : public CMVOrvaneWildAnimal {
public:
    ~CountedAnimal() override { Deletions[ActorId]++; }
};
}   // namespace

TEST(NatureRecords, AUniversalFieldAndALairStartWithTheirDefaults)
{
    auto field = std::make_unique<CZQRUniversalField>();
    EXPECT_EQ(3, field->GetActorType());
    EXPECT_EQ(10.0f, field->StrenghtFactor);
    EXPECT_EQ(1.0f, field->SpecialFieldFactor);
    EXPECT_FLOAT_EQ(0.1f, field->EditorColor.y);
    EXPECT_EQ(1.0f, field->EditorColor.z);
    ASSERT_NE(nullptr, field->KeyName);
    EXPECT_EQ(0, field->KeyName[0]);
    EXPECT_EQ(24000u, field->PlacedObjects.Capacity);
    EXPECT_EQ(6000u, field->PlacedObjects.GrowStep);
    EXPECT_EQ(32u, field->LooseObjects.Capacity);
    EXPECT_EQ(-1, field->ModelRow);
    EXPECT_EQ(1, field->ModelsPending);

    CMVOrvaneLair lair;
    EXPECT_EQ(26, lair.GetActorType());
    EXPECT_EQ(2.0f, lair.SpacingRadius);
    EXPECT_EQ(1, lair.SideFileAnimalCount);
    EXPECT_EQ(0, lair.AnimalLimit);
    EXPECT_FALSE(lair.WaypointsReady);
    EXPECT_EQ(-1, lair.ChunkCell[1]);

    struct Kind { QEActor* Actor; int Code; };
    CMVOrvaneTree tree; CMVOrvaneStone stone; CMVOrvaneResourceInWorld pile; CMVOrvaneForestPlant plant;
    CMVOrvaneShip ship; CMVCharacter character; CMVReflectionProbe probe; CMVInfluence influence;
    CMVPointGroup group; CZQRUniversalFieldObject object; CMVOrvaneWildAnimal animal; CMVOrvaneSceneryAnimal scenery;
    Kind kinds[] = { { &tree, 21 }, { &stone, 24 }, { &pile, 22 }, { &plant, 23 }, { &ship, 35 }, { &character, 12 },
                     { &probe, 13 }, { &influence, 16 }, { &group, 15 }, { &object, 4 }, { &animal, 27 },
                     { &scenery, KIND_SCENERY_ANIMAL } };
    for (const Kind& k : kinds) {
        EXPECT_EQ(k.Code, k.Actor->GetActorType());
    }
}

TEST(NatureRecords, OnlyTheBuildingCutSceneAnswersVisibilityWithItsOwnFlag)
{
    CMVOrvaneBuildingCutScene scene;
    CMVOrvaneTree tree;
    struct Case { QEActor* Actor; uint8_t Visible; uint8_t Own; uint8_t Answer; } cases[] = {
        { &scene, 1, 0, 0 }, { &scene, 0, 1, 1 }, { &tree, 1, 0, 1 }, { &tree, 0, 1, 0 },
    };
    for (const Case& c : cases) {
        c.Actor->Visible = c.Visible;
        scene.SceneVisible = c.Own;
        EXPECT_EQ(c.Answer, c.Actor->IsVisible());
    }
    // A new cutscene runs and is shown until its building decides otherwise.
    EXPECT_EQ(1, CMVOrvaneBuildingCutScene().Running);
    EXPECT_EQ(1, CMVOrvaneBuildingCutScene().SceneVisible);
}

// Showing and hiding a building's cut scene switches the scene's own visibility and the
// cut-scene presence of every villager it lists, from either state; the villagers stay
// the world's.
TEST(NatureRecords, ABuildingCutSceneIsShownAndHiddenWithItsVillagers)
{
    CMVOrvaneHuman actor, helper;
    struct Case {
        const char* Name;
        uint8_t     Before;
        bool        Show;
    } cases[] = { { "hide a shown scene", 1, false }, { "show a hidden scene", 0, true },
                  { "show a shown scene", 1, true }, { "hide a hidden scene", 0, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CMVOrvaneBuildingCutScene scene;
        scene.Humans.Add(&actor);
        scene.Humans.Add(nullptr);
        scene.Humans.Add(&helper);
        scene.SceneVisible = c.Before;
        actor.CutsceneShown = c.Before;
        helper.CutsceneShown = c.Before;
        if (c.Show) {
            ShowBuildingCutScene(&scene);
        } else {
            HideBuildingCutScene(&scene);
        }
        const uint8_t expected = c.Show ? 1 : 0;
        EXPECT_EQ(expected, scene.IsVisible());
        EXPECT_EQ(expected, actor.CutsceneShown);
        EXPECT_EQ(expected, helper.CutsceneShown);
    }
    ShowBuildingCutScene(nullptr);
    HideBuildingCutScene(nullptr);
}

TEST(NatureRecords, ReleasingACharactersCachesLeavesThemEmpty)
{
    CMVCharacter character;
    character.IntCommands.SetSize(3);
    character.FloatCommands.SetSize(1);
    character.TextCommands.SetSize(2);
    character.BoolCommands.SetSize(5);
    character.ReleaseCommandCaches();
    EXPECT_EQ(0, character.IntCommands.Size + character.IntCommands.Capacity);
    EXPECT_EQ(0, character.FloatCommands.Size + character.FloatCommands.Capacity);
    EXPECT_EQ(0, character.TextCommands.Size + character.TextCommands.Capacity);
    EXPECT_EQ(0, character.BoolCommands.Size + character.BoolCommands.Capacity);
    EXPECT_EQ(nullptr, character.BoolCommands.Data);
}

// The game's list owns the animals; a lair only points at them, also at an animal it
// freed (a disturbed lair keeps its list).
TEST(NatureRecords, EachWildAnimalIsDeletedOnceWhetherTheLairOrTheGameListGoesFirst)
{
    for (bool lairFirst : { true, false }) {
        Deletions.clear();
        auto lair = std::make_unique<CMVOrvaneLair>();
        auto list = std::make_unique<CWildAnimalList>();
        WildAnimalRegistry = list.get();
        CContainer<CMVOrvaneLair> lairs(2, 2);   // the game's lair list, borrowed here
        lairs.Add(lair.get());
        NatureLists.Lairs = &lairs;
        std::vector<int32_t> ids;
        std::vector<CMVOrvaneWildAnimal*> animals;
        for (int i = 0; i < 3; i++) {
            CountedAnimal* animal = new CountedAnimal;
            ids.push_back(animal->ActorId);
            animals.push_back(animal);
            list->Add(animal);
            if (i < 2) {
                lair->AddWildAnimal(animal);   // the third roams free
            }
        }
        animals[1]->Lair = nullptr;            // freed by its lair, still on the lair's list
        if (lairFirst) {
            lairs.ClearPointers();
            lair.reset();
            EXPECT_EQ(nullptr, animals[0]->Lair);
            EXPECT_EQ(3u, list->ElementNum());
            EXPECT_EQ(0u, Deletions.size());
            list.reset();
        } else {
            list.reset();
            EXPECT_EQ(nullptr, WildAnimalRegistry);
            EXPECT_EQ(0u, lair->WildAnimals.ElementNum());   // also the freed animal that no lair names
            lairs.ClearPointers();
            lair.reset();
        }
        for (int32_t id : ids) {
            EXPECT_EQ(1, Deletions[id]) << (lairFirst ? "lair first" : "list first");
        }
        WildAnimalRegistry = nullptr;
        NatureLists = NatureListRegistry();
    }
}

TEST(NatureRecords, EffectListsReportWhatTheirElementsStillHold)
{
    CMVOrvaneTree tree;
    LogCapture log;
    {
        CParticleBridgeList bridges;
        CQDL2ParticleBridge* bridge = bridges.Add(new CQDL2ParticleBridge);
        bridge->Forces.Add(new ParticleForce);
        bridge->Forces.Add(new ParticleForce);
        bridges.Add(new CQDL2ParticleBridge);
        CShockWaveList waves;
        waves.Add(new QDL2WeaponShockWave)->ActiveGameObjects.Add(&tree);
        CZQRUniversalFieldObject object;       // a group only borrows its objects
        CContainer<FieldGroup> groups;
        groups.Add(new FieldGroup)->Objects.Add(&object);
        CFiveScriptRecordList scripts;
        scripts.Add(new FiveScriptRecord);
    }
    EXPECT_EQ(1, log.Count("Error! CQDL2ParticleBridge Forces.ElementNum() 2 > 0"));
    EXPECT_EQ(0, log.Count("Forces.ElementNum() 0"));
    EXPECT_EQ(1, log.Count("Error! QDL2WeaponShockWave ActiveGameObjects.ElementNum() 1 > 0"));
    EXPECT_EQ(1, log.Count("Error! AsteroidList.ElementNum() 1"));
    EXPECT_EQ(21, tree.GetActorType());        // a shock wave lets go of the objects it touched
}
