// The readers of this folder's new files in the mutation harness: the level's "Character:"
// block, the scenery animals' cutscene files and the buildings' cutscene files. A damaged
// copy is either refused with "Error!" (a character whose model is not in the table, an
// animal cutscene without a playlist) and leaves nothing behind, or read: then its texts
// end inside their fields, its playlist points into its own actions, and playing it keeps
// its place inside the playlist.
#include "Morvane_Character.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneAnimalCutScene.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_World.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_TokenReader.h"
#include "MutationHarness.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <memory>
#include <string>

namespace {

// UTF-16 with its mark, as the game's text files are written.
std::string Utf16(const std::wstring& text)
{
    // The bytes FF FE mark little-endian order, so each character follows low byte first: 'G'
    // (0x0047) becomes 47 00. Two bytes are kept for each character, which covers the plain seeds
    // below.
    std::string bytes = "\xFF\xFE";
    for (wchar_t c : text) {
        bytes += (char)(c & 0xFF);
        bytes += (char)((c >> 8) & 0xFF);
    }
    return bytes;
}

// wcsnlen looks at no more than capacity characters, so a text without its terminator is found
// without reading past the field. In a field of 64, 63 characters and a terminator pass; 64
// characters without one give 64 and fail.
bool Ends(const wChar* text, size_t capacity)
{
    return wcsnlen(text, capacity) < capacity;
}

// Tells whether a text holds a character above 0xFF, which one byte cannot store: 0xE9 still fits,
// 0x0447 does not. The loop runs to the terminator, so the text must have passed Ends first.
bool HoldsWideCharacter(const wChar* text)
{
    for (const wChar* p = text; *p; p++) {
        if ((uint32_t)*p > 0xFF) {
            return true;
        }
    }
    return false;
}

void AddGuardRow()
{
    // The seed block names "Guard" as its model, so the undamaged block needs this row. The lookup
    // gives -1 when the name is absent, and testing for it keeps a repeated call from adding a
    // second row.
    if (GetFieldIdByColumn(CHARACTER_TABLE, 1, L"Guard") == -1) {
        const wChar* guard[] = { L"0", L"Guard", L"-", L"Data\\Models\\Signpost\\SignpostScenery.asb", L"500", L"600", L"700" };
        AddBaseRow(CHARACTER_TABLE, guard, 7);
    }
}

// The harness callbacks share these two. World owns the world, while Level is a plain pointer to
// the level it created and must not be used after World is reset.
std::unique_ptr<CMorvane_World> World;
CMorvane_Level* Level = nullptr;

bool ReadCharacterBlock(const std::string& bytes)
{
    if (!WriteDataFile(L"Mutations\\Character.lev", bytes)) {
        return false;
    }
    QE_TokenReader reader;
    if (!reader.Open(L"Mutations\\Character.lev")) {
        return false;
    }
    // Until AddCharacter the character belongs to this function, so the refusal path has to
    // release and delete it. The level gets it only after a complete read, which keeps a refused
    // block out of the level's list.
    CMVCharacter* c = new CMVCharacter;
    c->LoadedFromLevel = 1;
    if (CMVCharacter::ReadLevelBlock(c, reader, qeFloat3(0.0f, 0.0f, 0.0f), Level) != 0) {
        c->Release();
        delete c;
        return false;
    }
    Level->AddCharacter(c);
    return true;
}

// A read character names a model row of the table, keeps its texts inside their fields
// and is read the same from what the writer gives back.
::testing::AssertionResult CharacterReadable()
{
    if (Level->Characters.ElementNum() != 1) {
        return ::testing::AssertionFailure() << Level->Characters.ElementNum() << " characters";
    }
    const CMVCharacter* c = Level->Characters[0];
    // These checks come before everything that walks the texts to their terminator, such as the
    // wide-character search and wcscmp below. A valid row lies between 0 and the row count less
    // one.
    if (c->ModelRow < 0 || c->ModelRow >= GetBaseRowCount(CHARACTER_TABLE) || !Ends(c->ModelPath, CHARACTER_MODEL_PATH) ||
        !Ends(c->GetKeyName(), 64)) {
        return ::testing::AssertionFailure() << "row " << c->ModelRow << " or a text past its field";
    }
    // The alternative animation paths are kept by the level, not by the character, so they are
    // checked here and the writer is given the level as well.
    for (uint32_t i = 0; i < Level->AlternativeAnimationPaths.ElementNum(); i++) {
        const AlternativeAnimationPath* p = Level->AlternativeAnimationPaths[i];
        if (!Ends(p->FirstPath, CHARACTER_ALTERNATIVE_PATH) || !Ends(p->SecondPath, CHARACTER_ALTERNATIVE_PATH)) {
            return ::testing::AssertionFailure() << "alternative path " << i;
        }
    }
    {
        // The inner scope ends the writer's file object on each way out, and the file is closed
        // before the same path is opened again for reading.
        QE_FileIO out;
        if (out.OpenFile(L"Mutations\\CharacterAgain.lev", L"w") != 0) {
            return ::testing::AssertionFailure() << "the block cannot be written";
        }
        CMVCharacter::WriteLevelBlock(c, out, Level);
        // The result of the flush is what tells a whole block from a failed one here, so it is
        // taken before the file is closed.
        const bool whole = out.FlushWrites();
        out.CloseFile();
        // 8-bit text cannot hold every name a wide file gives: such a block is refused
        // whole by the writer, never written cut short.
        if (!whole) {
            // A failed write is accepted only when the key name or an alternative path explains
            // it. Damage to a high byte can cause this: 47 00 ('G') changed to 47 04 reads as
            // 0x0447. With a plain name such as "CHR_Gate" and plain paths, the same failure fails
            // the check.
            bool wide = HoldsWideCharacter(c->GetKeyName());
            for (uint32_t i = 0; i < Level->AlternativeAnimationPaths.ElementNum(); i++) {
                const AlternativeAnimationPath* p = Level->AlternativeAnimationPaths[i];
                wide = wide || HoldsWideCharacter(p->FirstPath) || HoldsWideCharacter(p->SecondPath);
            }
            return wide ? ::testing::AssertionSuccess()
                       : ::testing::AssertionFailure() << "the writer failed on a block 8-bit text can hold";
        }
    }
    // The writer's block is read from after its "Character:" keyword.
    QE_TokenReader reader;
    if (!reader.Open(L"Mutations\\CharacterAgain.lev", L"r") || !reader.Next()) {
        return ::testing::AssertionFailure() << "the written block does not open";
    }
    CMVCharacter again;
    // The second reading gets no level. What is compared is the result, the model row, the key
    // name and the saved enabled flag; position, rotation and the alternative paths are not.
    const int32_t result = CMVCharacter::ReadLevelBlock(&again, reader, qeFloat3(0.0f, 0.0f, 0.0f), nullptr);
    const bool same = result == 0 && again.ModelRow == c->ModelRow && wcscmp(again.GetKeyName(), c->GetKeyName()) == 0 &&
                      again.SavedEnabled == c->SavedEnabled;
    // Both names are copied for the message before the second character is released. Characters
    // from 128 up become '?', so the message stays plain ASCII.
    std::string names;
    for (const wChar* p = c->GetKeyName(); *p; p++) {
        names += *p < 128 ? (char)*p : '?';
    }
    names += " / ";
    for (const wChar* p = again.GetKeyName(); *p; p++) {
        names += *p < 128 ? (char)*p : '?';
    }
    // Released before the verdict, so a match and a mismatch both leave it released.
    again.Release();
    if (!same) {
        return ::testing::AssertionFailure() << "written and read again it is another character: " << result << " rows "
                                             << c->ModelRow << " " << again.ModelRow << " names " << names;
    }
    return ::testing::AssertionSuccess();
}

}   // namespace

TEST(CharacterMutations, CharacterLevelBlock)
{
    EnsureEngineRoot();
    LoadBaseList(L"Data\\Base\\Base.mvdb");
    AddGuardRow();
    MakeFolders(L"Mutations");
    const int kind = QEngine->ApplicationKind;
    // The engine object outlives this test, so the previous kind is kept and put back after the
    // run.
    QEngine->ApplicationKind = 2;
    // The entries are, in order: the name, the seed bytes, the preparation, the reading, an unused
    // entry, the check after a refusal, the check after a successful read, and the clean-up.
    MutationReader reader{
        "character level block",
        [] {
            // The seed begins at the opening brace because ReadLevelBlock is called with the
            // "Character:" keyword already consumed.
            return Utf16(L"{\r\n\tModel:\tGuard\r\n\tPosition:\t1.5\t0\t-2\r\n\tRotation:\t0\t0.5\t0\r\n\tKeyName:\tCHR_Gate\r\n"
                         L"\tStealthDetector:\t1\r\n\tEnabled:\t0\r\n\tInteraction:\r\n\t{\r\n\t\tRadius:\t3\r\n"
                         L"\t\tInteractOnce:\t1\r\n\t}\r\n\tAlternativeAnimationSystemPath:\tNULL\tData\\Guard.anisys\r\n"
                         L"\tLinkToPath:\tGateRoad\r\n}\r\n");
        },
        [] {
            // A new world and level give the reading empty lists, so CharacterReadable can expect
            // exactly one character and the refusal check can expect none.
            World = std::make_unique<CMorvane_World>();
            Level = World->CreateLevel();
            Level->Enabled = 1;
        },
        ReadCharacterBlock,
        nullptr,
        [] {
            if (Level->Characters.ElementNum() != 0 || World->CharacterList.ElementNum() != 0) {
                return ::testing::AssertionFailure() << "a refused block left a character";
            }
            return ::testing::AssertionSuccess();
        },
        [](const std::string&) { return CharacterReadable(); },
        [] {
            Level = nullptr;
            World.reset();
        } };
    RunMutationReader(reader);
    QEngine->ApplicationKind = kind;
}

namespace {

// Graze is listed twice, so three playlist entries share two actions, and the playlist holds the
// same action pointer at places 0 and 2.
const wchar_t* const AnimalSeed =
    L"Animal:\tDeer\r\nAction:\r\n{\r\n\tKeyname:\tGraze\r\n\tPosition:\t1\t0\t2\r\n\tDirection:\t1\t0\t3\r\n"
    L"\tAnimation:\tEat\r\n\tDuration:\t0.5\r\n\tActionSort:\tStand\r\n}\r\nAction:\r\n{\r\n\tKeyname:\tStroll\r\n"
    L"\tPosition:\t-1\t0\t0\r\n\tAnimation:\tWalk\r\n\tActionSort:\tWalk\r\n}\r\nPlayList:\r\n{\r\n\tGraze\r\n\tStroll\r\n"
    L"\tGraze\r\n}\r\n}\r\n";

// Tools appear at the top level and inside both actions, including "None", so damage can reach
// each of these places.
const wchar_t* const BuildingSeed =
    L"Human:\tSmith\r\nAttachment:\tHammer\r\nAction:\r\n{\r\n\tKeyname:\tForge\r\n\tPosition:\t0\t0\t2\r\n"
    L"\tDirection:\t0\t0\t3\r\n\tAnimation:\tHit\r\n\tDuration:\t0.5\r\n\tActionSort:\tStand\r\n\tAttachment:\tNone\r\n}\r\n"
    L"Action:\r\n{\r\n\tKeyname:\tFetch\r\n\tPosition:\t0\t0\t-2\r\n\tAnimation:\tWalk\r\n\tActionSort:\tWalk\r\n"
    L"\tAdditionalAttachment:\tAxe\r\n}\r\nPlayList:\r\n{\r\n\tForge\r\n\tFetch\r\n}\r\n}\r\n";

qeMatrix Identity()
{
    qeMatrix m;
    MakeIdentityMatrix(m);
    return m;
}

// Every playlist entry is one of the actions, whose texts end inside their fields.
template <typename Scene>
::testing::AssertionResult PlaylistSound(const Scene& s)
{
    // A template, because the animal and building cutscenes are separate types with the same
    // Actions and Playlist members. Entries are compared as pointers: a repeated action passes, a
    // copy of an action would not. An empty playlist passes too.
    for (uint32_t i = 0; i < s.Actions.ElementNum(); i++) {
        if (!Ends(s.Actions[i]->KeyName, CUTSCENE_ACTION_NAME) || !Ends(s.Actions[i]->Animation, CUTSCENE_ACTION_NAME)) {
            return ::testing::AssertionFailure() << "action " << i;
        }
    }
    for (uint32_t i = 0; i < s.Playlist.ElementNum(); i++) {
        bool owned = false;
        for (uint32_t k = 0; k < s.Actions.ElementNum(); k++) {
            owned = owned || s.Actions[k] == s.Playlist[i];
        }
        if (!owned) {
            return ::testing::AssertionFailure() << "playlist entry " << i << " is no action";
        }
    }
    return ::testing::AssertionSuccess();
}

// The manager's list holds the animal, and this pointer only borrows it; ForgetAnimal deletes
// through the list and then clears both.
CMVOrvaneSceneryAnimal* Animal = nullptr;
std::unique_ptr<CMVOrvaneBuildingCutScene> Scene;
std::unique_ptr<CContainer<CMVOrvaneHuman>> Villagers;
// The container is looked up at each call, so a new one made for the next reading is used without
// setting the hook again. While the animal files run, it returns null.
CContainer<CMVOrvaneHuman>* VillagersHook() { return Villagers.get(); }
QEActor Building;

// Serves as both preparation and clean-up. ClearPointers only empties the list, so the animals
// have to be deleted first, and without the clearing the manager would step deleted animals.
void ForgetAnimal()
{
    CMVOrvaneSceneryAnimalManager& manager = GetSceneryAnimalManager();
    for (uint32_t i = 0; i < manager.Animals.ElementNum(); i++) {
        delete manager.Animals[i];
    }
    manager.Animals.ClearPointers();
    Animal = nullptr;
}

bool ReadAnimal(const std::string& bytes)
{
    if (!WriteDataFile(L"Mutations\\Animal.acs", bytes)) {
        return false;
    }
    Animal = GetSceneryAnimalManager().CreateSceneryAnimal(L"Mutations\\Animal.acs", Identity(), qeFloat3(4.0f, 0.0f, 4.0f),
                                                           nullptr);
    // A null animal is how creation refuses a file, for instance one whose playlist is empty.
    return Animal != nullptr;
}

::testing::AssertionResult AnimalPlays()
{
    const CMVOrvaneAnimalCutScene* c = Animal->CutScene;
    ::testing::AssertionResult sound = PlaylistSound(*c);
    if (!sound) {
        return sound;
    }
    // Forty steps of 0.25 make ten seconds. In the undamaged seed a Graze of 0.5 lasts two steps,
    // so the walk is reached early. The index needs no test for an empty playlist, since such a
    // file gives no animal.
    for (int step = 0; step < 40; step++) {
        GetSceneryAnimalManager().UpdateSceneryAnimals();
        if (c->CurrentIndex < 0 || (uint32_t)c->CurrentIndex >= c->Playlist.ElementNum() || !std::isfinite(Animal->Position.x)) {
            return ::testing::AssertionFailure() << "index " << c->CurrentIndex << " at step " << step;
        }
    }
    return ::testing::AssertionSuccess();
}

bool ReadBuildingScene(const std::string& bytes)
{
    if (!WriteDataFile(L"Mutations\\Building.bcs", bytes)) {
        return false;
    }
    CreateCityBuildingCutScene(Scene.get(), L"Mutations\\Building.bcs", &Building, Identity());
    // Whatever the file holds counts as read, so damaged content is judged by BuildingScenePlays
    // and this reader has no refusal check. The scene is filled in place and must be new for each
    // reading.
    return true;
}

::testing::AssertionResult BuildingScenePlays()
{
    ::testing::AssertionResult sound = PlaylistSound(*Scene);
    if (!sound) {
        return sound;
    }
    if (Scene->Humans.ElementNum() != 1) {
        return ::testing::AssertionFailure() << Scene->Humans.ElementNum() << " villagers";
    }
    for (int step = 0; step < 40; step++) {
        Scene->UpdatePlaylist();
        // A building file without a playlist is valid and its index stays 0. Without the first
        // condition, 0 >= 0 would report it as out of range.
        if (Scene->Playlist.ElementNum() > 0 &&
            (Scene->CurrentIndex < 0 || (uint32_t)Scene->CurrentIndex >= Scene->Playlist.ElementNum())) {
            return ::testing::AssertionFailure() << "index " << Scene->CurrentIndex;
        }
    }
    return ::testing::AssertionSuccess();
}

}   // namespace

TEST(CharacterMutations, AnimalAndBuildingCutsceneFiles)
{
    EnsureEngineRoot();
    LoadBaseList(L"Data\\Base\\Base.mvdb");
    MakeFolders(L"Mutations");
    const float frame = QEngine->FrameDelta;
    const float game = QEngine->GameDelta;
    // Fixed deltas make the number of steps an action takes independent of real time. The old
    // values are restored at the end.
    QEngine->FrameDelta = 0.25f;
    QEngine->GameDelta = 0.25f;
    SceneryAnimalServicesTable = SceneryAnimalServices{};
    SceneryAnimalServicesTable.CutsceneHumans = VillagersHook;
    MutationReader animals{ "animal cutscene",
                            [] { return Utf16(AnimalSeed); },
                            ForgetAnimal,
                            ReadAnimal,
                            nullptr,
                            [] {
                                if (GetSceneryAnimalManager().Animals.ElementNum() != 0) {
                                    return ::testing::AssertionFailure() << "a refused file left an animal";
                                }
                                return ::testing::AssertionSuccess();
                            },
                            [](const std::string&) { return AnimalPlays(); },
                            ForgetAnimal };
    RunMutationReader(animals);
    MutationReader buildings{ "building cutscene",
                              [] { return Utf16(BuildingSeed); },
                              [] {
                                  Scene = std::make_unique<CMVOrvaneBuildingCutScene>();
                                  Villagers = std::make_unique<CContainer<CMVOrvaneHuman>>(4, 4);
                              },
                              ReadBuildingScene,
                              nullptr,
                              nullptr,
                              [](const std::string&) { return BuildingScenePlays(); },
                              [] {
                                  // The scene goes first, while the hook can still return the
                                  // villagers' container; in the other order the hook would give
                                  // null during the scene's destruction.
                                  Scene.reset();
                                  Villagers.reset();
                              } };
    RunMutationReader(buildings);
    // The table is global, so it is cleared to keep later tests from reaching this test's hook.
    SceneryAnimalServicesTable = SceneryAnimalServices{};
    QEngine->FrameDelta = frame;
    QEngine->GameDelta = game;
}
