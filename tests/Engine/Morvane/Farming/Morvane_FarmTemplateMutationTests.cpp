// The farming template files in the mutation harness: the crop ".crp" and orchard ".orc"
// templates and the field, orchard and pen templates (".fld"). Their readers take what
// they can word by word and log the rest with their "Error!" lines, and have no failure
// value, so every input they can open is read; a file that ends inside a block keeps what
// was read (the crop and orchard readers say so with the token reader's "Error!" line; the
// field reader's files end their blocks at the end of the file). A read template is valid
// when its sowing months are months of the calendar (0 to 11) and it holds no more items,
// stages and models than its file has words; a second read gives the same template.
#include "Morvane_CropTemplates.h"
#include "Morvane_FieldBuildingTemplates.h"
#include "Morvane_OrchardTemplates.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"
#include "MutationHarness.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);
const auto Device = (AddTestDeviceEnvironment(L"Farm template mutations", true), 0);

// Words of a text in either of the token reader's encodings: at most one per two bytes.
size_t MostWords(const std::string& bytes)
{
    return bytes.size() / 2 + 1;
}

::testing::AssertionResult MonthsOfTheCalendar(const CContainer<int32_t>& months)
{
    for (uint32_t i = 0; i < months.ElementNum(); i++) {
        if (*months[i] < 0 || *months[i] > 11) {
            return ::testing::AssertionFailure() << "sowing month " << *months[i];
        }
    }
    return ::testing::AssertionSuccess();
}

std::string MonthsText(const CContainer<int32_t>& months)
{
    std::string text;
    for (uint32_t i = 0; i < months.ElementNum(); i++) {
        text += std::to_string(*months[i]) + ",";
    }
    return text;
}

// The crop template: one template of a list of one, as the game's list holds them.
CContainer<CropTemplate> Crops{ 1, 1 };

void ResetCrop()
{
    ReleaseCropTemplateModels(&Crops);
    Crops.DeleteAllPointers();
    Crops.AddNew();
}

size_t CropModels(const CropTemplate* t)
{
    size_t models = t->StaticModel ? 1 : 0;
    for (uint32_t s = 0; s < t->VisualStages.ElementNum(); s++) {
        models += t->VisualStages[s]->Models.ElementNum();
    }
    return models;
}

std::string CropState()
{
    const CropTemplate* t = Crops[0];
    return Counts({ t->UpkeepPerTile.ElementNum(), t->ProductionPerTile.ElementNum(), t->VisualStages.ElementNum(),
                    CropModels(t) }) + MonthsText(t->SeedtimeMonths);
}

::testing::AssertionResult CropIsSound(const std::string& bytes)
{
    const CropTemplate* t = Crops[0];
    const ::testing::AssertionResult months = MonthsOfTheCalendar(t->SeedtimeMonths);
    if (!months) {
        return months;
    }
    const size_t entries = t->UpkeepPerTile.ElementNum() + t->ProductionPerTile.ElementNum() + t->VisualStages.ElementNum() +
                           CropModels(t) + t->SeedtimeMonths.ElementNum();
    return entries <= MostWords(bytes) ? ::testing::AssertionSuccess()
                                       : ::testing::AssertionFailure() << entries << " entries from " << bytes.size() << " bytes";
}

// The orchard template.
CContainer<OrchardPlantTemplate> Orchards{ 1, 1 };

void ResetOrchard()
{
    ReleaseOrchardPlantTemplateModels(&Orchards);
    Orchards.DeleteAllPointers();
    Orchards.AddNew();
}

size_t StageModels(const CContainer<OrchardVisualStage>& stages)
{
    size_t models = 0;
    for (uint32_t s = 0; s < stages.ElementNum(); s++) {
        models += stages[s]->Models.ElementNum();
    }
    return models;
}

std::string OrchardState()
{
    const OrchardPlantTemplate* t = Orchards[0];
    return Counts({ t->Upkeep.ElementNum(), t->Production.ElementNum(), t->VisualStages.ElementNum(),
                    t->VisualFlowerStages.ElementNum(), t->VisualFruitStages.ElementNum(), StageModels(t->VisualStages),
                    StageModels(t->VisualFlowerStages), StageModels(t->VisualFruitStages) }) +
           MonthsText(t->Seedtime);
}

::testing::AssertionResult OrchardIsSound(const std::string& bytes)
{
    const OrchardPlantTemplate* t = Orchards[0];
    const ::testing::AssertionResult months = MonthsOfTheCalendar(t->Seedtime);
    if (!months) {
        return months;
    }
    const size_t entries = t->Upkeep.ElementNum() + t->Production.ElementNum() + t->VisualStages.ElementNum() +
                           t->VisualFlowerStages.ElementNum() + t->VisualFruitStages.ElementNum() +
                           StageModels(t->VisualStages) + StageModels(t->VisualFlowerStages) +
                           StageModels(t->VisualFruitStages) + t->Seedtime.ElementNum();
    return entries <= MostWords(bytes) ? ::testing::AssertionSuccess()
                                       : ::testing::AssertionFailure() << entries << " entries from " << bytes.size() << " bytes";
}

// The field, orchard and pen templates (".fld"), read by one reader under three names.
CContainer<FieldBuildingTemplate> Fields{ 1, 1 };

void ResetField()
{
    ReleaseFieldBuildingTemplates(&Fields);
    Fields.AddNew();
}

size_t FieldEntries(const FieldBuildingTemplate* t)
{
    size_t entries = t->BuildCostFlatFee.ElementNum() + t->BuildCostPerTile.ElementNum() + t->ProductionLines.ElementNum() +
                     t->PenProductionLines.ElementNum() + t->Requirements.ElementNum() + t->BuildingStages.ElementNum();
    for (uint32_t s = 0; s < t->BuildingStages.ElementNum(); s++) {
        const FieldBuildingStage* stage = t->BuildingStages[s];
        entries += stage->Stages.ElementNum();
        for (uint32_t b = 0; b < stage->Stages.ElementNum(); b++) {
            entries += stage->Stages[b]->Models.ElementNum();
        }
    }
    return entries;
}

std::string FieldState()
{
    const FieldBuildingTemplate* t = Fields[0];
    return Counts({ FieldEntries(t), (size_t)t->Slots, (size_t)t->SlotProfession, wcsnlen(t->Fence, 256),
                    wcsnlen(t->EmitterKn, 32) });
}

::testing::AssertionResult FieldIsSound(const std::string& bytes)
{
    const FieldBuildingTemplate* t = Fields[0];
    if (wcsnlen(t->Fence, 256) >= 256 || wcsnlen(t->EmitterKn, 32) >= 32) {
        return ::testing::AssertionFailure() << "a name fills its whole field";
    }
    const size_t entries = FieldEntries(t);
    return entries <= MostWords(bytes) ? ::testing::AssertionSuccess()
                                       : ::testing::AssertionFailure() << entries << " entries from " << bytes.size() << " bytes";
}

MutationReader FieldRow(const char* name, const wchar_t* seed, void (*read)(FieldBuildingTemplate*, const wChar*))
{
    const std::wstring seedPath = seed;
    return { name, [seedPath] { return ReadFileBytes(seedPath); }, ResetField,
             [read](const std::string& b) {
                 if (!WriteFileBytes(L"Mutations\\Field.fld", b)) {
                     return false;
                 }
                 read(Fields[0], L"Mutations\\Field.fld");
                 return true;
             },
             FieldState, nullptr, FieldIsSound, [] { ReleaseFieldBuildingTemplates(&Fields); } };
}

class FarmTemplateMutations : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
    }
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
        MakeFolders(L"Mutations");
    }
};

}   // namespace

TEST_F(FarmTemplateMutations, CropTemplateFiles)
{
    RunMutationReader({ "crop template (.crp)", [] { return ReadFileBytes(L"Data\\Farms\\Crops\\Wheat.crp"); }, ResetCrop,
                        [](const std::string& b) {
                            if (!WriteFileBytes(L"Mutations\\Crop.crp", b)) {
                                return false;
                            }
                            ReadCropTemplateFile(Crops[0], L"Mutations\\Crop.crp", 0);
                            return true;
                        },
                        CropState, nullptr, CropIsSound,
                        [] {
                            ReleaseCropTemplateModels(&Crops);
                            Crops.DeleteAllPointers();
                        } });
}

TEST_F(FarmTemplateMutations, OrchardTemplateFiles)
{
    RunMutationReader({ "orchard template (.orc)", [] { return ReadFileBytes(L"Data\\Farms\\Orchards\\Apple.orc"); },
                        ResetOrchard,
                        [](const std::string& b) {
                            if (!WriteFileBytes(L"Mutations\\Orchard.orc", b)) {
                                return false;
                            }
                            ReadOrchardTemplateFile(Orchards[0], L"Mutations\\Orchard.orc");
                            return true;
                        },
                        OrchardState, nullptr, OrchardIsSound,
                        [] {
                            ReleaseOrchardPlantTemplateModels(&Orchards);
                            Orchards.DeleteAllPointers();
                        } });
}

TEST_F(FarmTemplateMutations, FieldTemplateFiles)
{
    RunMutationReader(FieldRow("field template (.fld)", L"Data\\Farms\\CropField.fld", CreateCityFarmTemplate));
}

TEST_F(FarmTemplateMutations, OrchardFieldTemplateFiles)
{
    RunMutationReader(FieldRow("orchard field template (.fld)", L"Data\\Farms\\Orchard.fld", CreateCityOrchardTemplate));
}

TEST_F(FarmTemplateMutations, PenTemplateFiles)
{
    RunMutationReader(FieldRow("pen template (.fld)", L"Data\\Farms\\AnimalPen.fld", CreateCityAnimalPenTemplate));
}
