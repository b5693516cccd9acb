/*
 * Reads a building's template file word by word and fills one CProductionBuildingTemplate from it.
 * CreateCityProductionBuildingTemplate runs the first pass: Read hands each top-level word to
 * Section, which calls the method for that block, and blocks nest down to ItemBlock and
 * StageModel. LoadModelForProductionBuildingTemplate walks the same file again and puts the stage
 * models into the records of the first pass, matched by position, so it has to come second. The
 * methods share one token reader, so a keyword must consume the same words in both passes. The
 * destructors release the models and scripts that the passes created.
 */
#include "Morvane_BuildingTemplates.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TokenReader.h"
#include "Morvane_BuildingRequirements.h"
#include "Morvane_CityStock.h"

#include <cwchar>

// Not owned here. While it is null, IsRequirementFulfilled answers false, so a building with a
// requirement counts as unfulfilled, while one without requirements still passes.
const CContainer<SaveRequirement>* BuildingRequirementList = nullptr;

// Clears the amount alone and hands the same pointer back, so it can wrap AddNew in one
// expression; ResourceId is left for the caller to set.
ResourceAmount* InitResourceAmount(ResourceAmount* pair)
{
    pair->Amount = 0;
    return pair;
}

namespace {

void ReleaseModels(CContainer<QE_Assembly>& models)
{
    // The elements are released while the assemblies still exist, and the list lets go of the
    // objects afterwards. The other order would call into deleted objects.
    for (uint32_t i = 0; i < models.ElementNum(); i++) {
        if (models[i]) {
            models[i]->ReleaseAssemblyElements();
        }
    }
    models.DeleteAllPointers();
}

} // namespace

// A stage owns the assemblies in its three lists, which StageModel creates with new. A scratch
// stage passes through here too, with empty lists.
TemplateBuildStage::~TemplateBuildStage()
{
    ReleaseModels(Models);
    ReleaseModels(AfterBurnModels);
    ReleaseModels(FireModels);
}

// The body runs before the members are destroyed, so the script holders that Events filled are
// still intact when they are released.
CProductionBuildingTemplate::~CProductionBuildingTemplate()
{
    OnCreate.ReleaseScriptAct();
    OnDestroy.ReleaseScriptAct();
    OnUpgrade.ReleaseScriptAct();
}

namespace {

// These names serve as the prefix of log lines, so that a message shows which of the two passes
// met the problem.
const wChar* const FIRST_PASS = L"CreateCityProductionBuildingTemplate";
const wChar* const MODEL_PASS = L"LoadModelForProductionBuildingTemplate";

/*
================
TemplateFileReader

Both passes over a template file walk the same grammar with this one reader. The first
pass (ModelPass false) fills the template and looks names up; the model pass reads every
value as a word and drops it, except the stage models, which it loads into the stage
records that the first pass made from the same blocks (the n-th building stage block and
its m-th build stage block).
================
*/
class TemplateFileReader {
public:
    TemplateFileReader(CProductionBuildingTemplate* t, int32_t row, bool modelPass)
        : T(t), Row(row), ModelPass(modelPass), Prefix(modelPass ? MODEL_PASS : FIRST_PASS)
    {
    }

    bool Read(const wChar* path);             // false when the file cannot be opened
    int32_t Sections() const { return SectionCount; }   // top-level words after the first one

private:
    // Log lines: "Error! <pass> <where> <token> in file <path>".
    void Report(const wChar* where) const;
    void ReportName(const wChar* where, const wChar* name) const;   // "... <where> <name> not exist in base ..."

    // Values: the first pass converts them, the model pass drops the word.
    void Int(int32_t* value);
    void Float(float* value);
    void Text(wChar* destination, int capacity);
    // Moves on by that many words without looking at them.
    void Skip(int words);
    bool OpenBlock();                          // the one word after a block keyword, not examined

    void Section();
    void WaterBuilding();
    void BuildPosition();
    void Sound();
    void Requirements();
    void Stats();
    void SocialImpact();
    void SocialIssue();
    void BuildCost();
    void ItemBlock(CContainer<ResourceAmount>* list, const wChar* where);
    void ProductionLine();
    void UpkeepOrProduction(TemplateProductionLine* line, bool upkeep);
    void BuildingStage();
    void BuildStage(TemplateBuildingStage* stage);
    void StageModel(CContainer<QE_Assembly>* list, bool isModel);
    void Upgrades();
    void Upgrade(TemplateUpgrade* upgrade);
    void Level(TemplateUpgradeLevel* level);
    void LevelCost(TemplateUpgradeLevel* level);
    void Bonuses(TemplateUpgradeLevel* level);
    void ChangeIntoBuilding();
    void ChangeIntoCost();
    void SceneryAnimals();
    void Events();
    int32_t ProfessionOrIssueRow(int table, const wChar* name) const;
    bool LoadsModels();

    // Belongs to the caller and must outlive the reader.
    CProductionBuildingTemplate* T;
    // Needed by LoadsModels in the first pass; the model pass is given -1 and does not look at it.
    int32_t          Row;
    int32_t          SectionCount = 0;
    bool             ModelPass;
    const wChar*     Prefix;
    QE_TokenReader   R;
    int32_t          BuildingStageIndex = 0;   // model pass: building stage blocks met so far
    uint32_t         StageCounter = 0;         // model pass: build stage blocks of the current one
    int32_t          LoadAtStart = -1;         // first pass: column 15 of the row, read at the first model
    bool             ExtraStagesReported = false;
};

// Logs the current word and consumes nothing. After an unknown keyword the calling loop goes on
// with the next word, so the values of that keyword are reported as well: an unknown "Foo: 5"
// gives one line for "Foo:" and another for "5".
void TemplateFileReader::Report(const wChar* where) const
{
    if (where[0]) {
        LogMessage(L"Error! %s %s <%s> in file <%s>", Prefix, where, R.Token(), R.Path());
    } else {
        LogMessage(L"Error! %s <%s> in file <%s>", Prefix, R.Token(), R.Path());
    }
}

// Takes the name as an argument because the reader may already stand on a later word, as it does
// in ItemBlock after the amount is skipped.
void TemplateFileReader::ReportName(const wChar* where, const wChar* name) const
{
    LogMessage(L"Error! %s %s <%s> not exist in base in file <%s>", Prefix, where, name, R.Path());
}

void TemplateFileReader::Int(int32_t* value)
{
    // The model pass must still move past the word, or the value would be taken for the next
    // keyword. A failed read at the end of the data gets no "wrong number" line, since there is no
    // word to blame; Read asks about a cut block afterwards.
    if (ModelPass) {
        Skip(1);
    } else if (!R.ReadInt(value) && !R.IsEnd()) {
        LogMessage(L"Error! %s wrong number <%s> in file <%s>", Prefix, R.Token(), R.Path());
    }
}

void TemplateFileReader::Float(float* value)
{
    if (ModelPass) {
        Skip(1);
    } else if (!R.ReadFloat(value) && !R.IsEnd()) {
        LogMessage(L"Error! %s wrong number <%s> in file <%s>", Prefix, R.Token(), R.Path());
    }
}

void TemplateFileReader::Text(wChar* destination, int capacity)
{
    // In the model pass the destination stays untouched. Callers that look the text up in a table
    // therefore test ModelPass first, or they would search for the empty name they started with.
    if (ModelPass) {
        Skip(1);
    } else {
        R.ReadString(destination, capacity);
    }
}

void TemplateFileReader::Skip(int words)
{
    for (int i = 0; i < words; i++) {
        R.Next();
    }
}

bool TemplateFileReader::OpenBlock()
{
    return R.Next();
}

int32_t TemplateFileReader::ProfessionOrIssueRow(int table, const wChar* name) const
{
    return GetFieldId(table, name);            // writes the field database's line on a miss
}

bool TemplateFileReader::LoadsModels()
{
    if (ModelPass) {
        return true;
    }
    // -1 means not asked yet; the answer is then kept, so a file with many models costs one table
    // query. A column value of 1 loads the models during the first pass, while 0 or 2, for
    // instance, leaves them to the model pass.
    if (LoadAtStart < 0) {
        LoadAtStart = QueryFieldInt(BUILDING_KIND_TABLE, Row, 15) == 1 ? 1 : 0;
    }
    return LoadAtStart == 1;
}

/*
================
TemplateFileReader::Read

The first word is ignored; every further word at the top level is a section keyword. The
end of the data is tested only before a section keyword.
================
*/
bool TemplateFileReader::Read(const wChar* path)
{
    if (!R.Open(path)) {
        return false;                          // the file layer has said why
    }
    R.Next();
    // Section returns with the reader at the end of its block, so the next word here is again a
    // section keyword.
    while (R.Next()) {
        Section();
    }
    // A file that ends inside a block is logged by the reader and answered false; what was
    // read before the cut stays in the template.
    const bool whole = !R.EndedInsideBlock();
    R.Close();
    return whole;
}

void TemplateFileReader::Section()
{
    // Counted before the keyword is matched, so unknown words count too. Zero therefore means that
    // nothing followed the first word, which is what LoadProductionBuildingTemplates relies on to
    // skip a file it has already seen.
    SectionCount++;
    if (R.Is(L"WaterBuilding:")) {
        WaterBuilding();
    } else if (R.Is(L"BuildPosition:")) {
        BuildPosition();
    } else if (R.Is(L"Sound:")) {
        Sound();
    } else if (R.Is(L"Requirements:")) {
        Requirements();
    } else if (R.Is(L"SettingRequirement:")) {
        // A plain value without a block, so there is no opening word to pass; a repeated keyword
        // overwrites the earlier text.
        Text(T->SettingRequirement, 256);
    } else if (R.Is(L"BuildingCutScene:")) {
        // Each keyword appends a record, so the model pass must drop the word instead of adding
        // the same cut scene twice.
        if (ModelPass) {
            Skip(1);
        } else {
            TemplateText<256>* name = T->BuildingCutScenes.AddNew();
            R.ReadString(name->Text, 256);
        }
    } else if (R.Is(L"Stats:")) {
        Stats();
    } else if (R.Is(L"SocialImpact:")) {
        SocialImpact();
    } else if (R.Is(L"BuildCost:")) {
        BuildCost();
    } else if (R.Is(L"ProductionLine:")) {
        ProductionLine();
    } else if (R.Is(L"BuildingStage:")) {
        BuildingStage();
    } else if (R.Is(L"Upgrades:")) {
        Upgrades();
    } else if (R.Is(L"ChangeIntoBuilding:")) {
        ChangeIntoBuilding();
    } else if (R.Is(L"SceneryAnimals:")) {
        SceneryAnimals();
    } else if (R.Is(L"Events:")) {
        Events();
    } else {
        Report(L"");
    }
}

void TemplateFileReader::WaterBuilding()
{
    // The block's presence alone marks the building as a water building, even when neither part is
    // given in it.
    if (!ModelPass) {
        T->WaterBuilding = 1;
    }
    OpenBlock();
    while (R.NextInBlock()) {
        if (R.Is(L"GroundPart:")) {
            for (int k = 0; k < 4; k++) {
                Int(&T->GroundPart[k]);
            }
        } else if (R.Is(L"WaterPart:")) {
            for (int k = 0; k < 4; k++) {
                Int(&T->WaterPart[k]);
            }
        } else {
            Report(L"WaterBuilding wrong command");
        }
    }
}

void TemplateFileReader::BuildPosition()
{
    OpenBlock();
    while (R.NextInBlock()) {
        if (R.Is(L"Point:")) {
            qeFloat3 p;
            Float(&p.x);
            Float(&p.y);
            Float(&p.z);
            // The model pass skips the three words without filling p, so adding it there would
            // append a meaningless point.
            if (!ModelPass) {
                T->BuildPositions.AddValue(p);
            }
        } else {
            Report(L"BuildPosition wrong command");
        }
    }
}

void TemplateFileReader::Sound()
{
    OpenBlock();
    while (R.NextInBlock()) {
        if (R.Is(L"EmitterKn:")) {
            Text(T->EmitterKn, 32);
        } else {
            Report(L"Sound wrong command");
        }
    }
}

void TemplateFileReader::Requirements()
{
    OpenBlock();
    while (R.NextInBlock()) {
        if (R.Is(L"Requirement:")) {
            if (ModelPass) {
                Skip(1);
            } else {
                // The requirement is kept as text, not as a table row. IsRequirementFulfilled
                // later compares it with wcscmp, so upper and lower case matter.
                R.ReadString(T->Requirements.AddNew()->Text, 64);
            }
        } else {
            Report(L"Requirements wrong command");
        }
    }
}

void TemplateFileReader::Stats()
{
    // Maps a keyword to the int32_t member it fills. A further stat that is one plain integer
    // needs just a row in this table; Slots and TradeDealSlots are handled apart because they need
    // a look-up or a limit.
    struct StatField {
        const wChar* Key;
        int32_t CProductionBuildingTemplate::*Field;
    };
    static const StatField fields[] = {
        { L"InventorySpace:", &CProductionBuildingTemplate::InventorySpace },
        { L"TradeQuantity:", &CProductionBuildingTemplate::TradeQuantity },
        { L"TradeWaitingDays:", &CProductionBuildingTemplate::TradeWaitingDays },
        { L"Housing:", &CProductionBuildingTemplate::Housing },
        { L"HouseType:", &CProductionBuildingTemplate::HouseType },
        { L"InfluencePoint:", &CProductionBuildingTemplate::InfluencePoint },
        { L"TownHallLevel:", &CProductionBuildingTemplate::TownHallLevel },
        { L"TradeDealQuantity:", &CProductionBuildingTemplate::TradeDealQuantity },
    };
    OpenBlock();
    while (R.NextInBlock()) {
        // Two words follow: the profession, then the count. The count is stored before the
        // profession is looked up, so "Slots: Unknown 4" still sets Slots to 4 and leaves
        // SlotProfession as it was.
        if (R.Is(L"Slots:")) {
            wChar name[FILEIO_TOKEN_CAPACITY] = {};
            Text(name, FILEIO_TOKEN_CAPACITY);
            Int(&T->Slots);
            if (!ModelPass) {
                const int32_t row = ProfessionOrIssueRow(BUILDING_PROFESSION_TABLE, name);
                if (row >= 0) {
                    T->SlotProfession = row;
                } else {
                    LogMessage(L"Error! %s Stats Slots wrong Profession <%s> in file <%s>", Prefix, name, R.Path());
                }
            }
            continue;
        }
        if (R.Is(L"TradeDealSlots:")) {
            // One standing order per resource kind at most: the slots are made one by one
            // when a trading post is created or loaded, so a count past the stock's kinds
            // is refused and the template keeps what it had.
            int32_t slots = T->TradeDealSlots;
            // Starts from the present value because Int leaves it alone in the model pass, so the
            // assignment below then writes the same number back.
            Int(&slots);
            if (slots > RESOURCE_KIND_COUNT) {
                LogMessage(L"Error! %s Stats TradeDealSlots %d more than the %d resource kinds in file <%s>", Prefix, slots,
                           RESOURCE_KIND_COUNT, R.Path());
            } else {
                T->TradeDealSlots = slots;
            }
            continue;
        }
        bool known = false;
        for (const StatField& f : fields) {
            if (R.Is(f.Key)) {
                Int(&(T->*f.Field));
                known = true;
                break;
            }
        }
        if (!known) {
            Report(L"Stats wrong command");
        }
    }
}

void TemplateFileReader::SocialImpact()
{
    OpenBlock();
    while (R.NextInBlock()) {
        if (R.Is(L"SocialIssue:")) {
            SocialIssue();
        } else {
            Report(L"SocialImpact wrong command");
        }
    }
}

void TemplateFileReader::SocialIssue()
{
    // In the model pass the scratch record stands in for a new list entry, so the code below needs
    // no null test and the template gains no second copy of the issue.
    TemplateSocialIssue scratch;
    TemplateSocialIssue* issue = ModelPass ? &scratch : T->SocialIssues.AddNew();
    OpenBlock();
    while (R.NextInBlock()) {
        if (R.Is(L"Type:")) {
            wChar name[FILEIO_TOKEN_CAPACITY] = {};
            Text(name, FILEIO_TOKEN_CAPACITY);
            if (!ModelPass) {
                const int32_t row = ProfessionOrIssueRow(BUILDING_SOCIAL_ISSUE_TABLE, name);
                // Row 0 is a valid answer, hence the test against negative values; a miss leaves
                // Type at its default but keeps the record in the list.
                if (row >= 0) {
                    issue->Type = row;
                } else {
                    LogMessage(L"Error! %s SocialImpact SocialIssue wrong Type <%s> in file <%s>", Prefix, name, R.Path());
                }
            }
        } else if (R.Is(L"Radius:")) {
            Int(&issue->Radius);
        } else if (R.Is(L"OnBuild:")) {
            Float(&issue->OnBuild);
        } else if (R.Is(L"PerWeek:")) {
            Float(&issue->PerWeek);
        } else {
            Report(L"SocialImpact SocialIssue wrong command");
        }
    }
}

void TemplateFileReader::BuildCost()
{
    OpenBlock();
    while (R.NextInBlock()) {
        if (R.Is(L"FlatFee:")) {
            ItemBlock(&T->BuildCostFlatFee, L"BuildCost FlatFee");
        } else if (R.Is(L"PerTile:")) {
            ItemBlock(&T->BuildCostPerTile, L"BuildCost PerTile");
        } else {
            Report(L"BuildCost wrong command");
        }
    }
}

/*
================
TemplateFileReader::ItemBlock

"Item:" name amount. A known resource appends one pair in file order (the same resource
may come twice); an unknown name takes its amount word with it and adds nothing.
================
*/
void TemplateFileReader::ItemBlock(CContainer<ResourceAmount>* list, const wChar* where)
{
    // Both log texts are built from the caller's block name, for example "BuildCost FlatFee wrong
    // command" and "BuildCost FlatFee Item".
    wChar wrong[96];
    FormatString(wrong, 96, L"%s wrong command", where);
    wChar item[96];
    FormatString(item, 96, L"%s Item", where);
    OpenBlock();
    while (R.NextInBlock()) {
        if (!R.Is(L"Item:")) {
            Report(wrong);
            continue;
        }
        // BuildCost and ChangeIntoCost pass the template's own lists in both passes, so this guard
        // keeps their costs from doubling. The two words dropped are the name and the amount.
        if (ModelPass) {
            Skip(2);
            continue;
        }
        wChar name[FILEIO_TOKEN_CAPACITY] = {};
        R.ReadString(name, FILEIO_TOKEN_CAPACITY);
        const int32_t row = GetFieldId(BUILDING_RESOURCE_TABLE, name);
        // Row 0 counts as found: it is the coin entry that GetBuildCostCoins looks for.
        if (row >= 0) {
            ResourceAmount* pair = InitResourceAmount(list->AddNew());
            pair->ResourceId = row;
            Int(&pair->Amount);
        } else {
            // The amount has to be consumed even for an unknown resource, or the loop would report
            // it as a wrong command. By then the current token is the amount, so the saved name
            // goes into the log.
            Skip(1);
            ReportName(item, name);
        }
    }
}

void TemplateFileReader::ProductionLine()
{
    TemplateProductionLine scratch;
    TemplateProductionLine* line = ModelPass ? &scratch : T->ProductionLines.AddNew();
    OpenBlock();
    while (R.NextInBlock()) {
        if (R.Is(L"MonthFactor:")) {
            // Twelve words belong to this key. With fewer in the file, the model pass would
            // swallow the keywords that follow as if they were factors.
            for (int k = 0; k < 12; k++) {
                Float(&line->MonthFactor[k]);
            }
        } else if (R.Is(L"Upkeep:")) {
            UpkeepOrProduction(line, true);
        } else if (R.Is(L"Production:")) {
            UpkeepOrProduction(line, false);
        } else {
            Report(L"ProductionLine wrong command");
        }
    }
}

void TemplateFileReader::UpkeepOrProduction(TemplateProductionLine* line, bool upkeep)
{
    // Upkeep and production share one grammar and differ in the three lists they fill and in the
    // block name of their log lines.
    const wChar* block = upkeep ? L"ProductionLine Upkeep" : L"ProductionLine Production";
    wChar where[96];
    OpenBlock();
    while (R.NextInBlock()) {
        if (R.Is(L"FlatFee:")) {
            FormatString(where, 96, L"%s FlatFee", block);
            ItemBlock(upkeep ? &line->UpkeepFlatFee : &line->ProductionFlatFee, where);
        } else if (R.Is(L"PerTile:")) {
            FormatString(where, 96, L"%s PerTile", block);
            ItemBlock(upkeep ? &line->UpkeepPerTile : &line->ProductionPerTile, where);
        } else if (R.Is(L"PerWorker:")) {
            FormatString(where, 96, L"%s PerWorker", block);
            ItemBlock(upkeep ? &line->UpkeepPerWorker : &line->ProductionPerWorker, where);
        } else {
            FormatString(where, 96, L"%s wrong command", block);
            Report(where);
        }
    }
}

void TemplateFileReader::BuildingStage()
{
    // Stays null in the model pass when the file holds more building stage blocks than the first
    // pass recorded.
    TemplateBuildingStage* stage = nullptr;
    if (!ModelPass) {
        stage = T->BuildingStages.AddNew();
    } else if ((uint32_t)BuildingStageIndex < T->BuildingStages.ElementNum()) {
        stage = T->BuildingStages[(uint32_t)BuildingStageIndex];
    }
    BuildingStageIndex++;
    // Build stages are numbered afresh within each building stage. In the model pass the third
    // "BuildStage:" of the second "BuildingStage:" thus goes to BuildingStages[1]->Stages[2].
    StageCounter = 0;
    TemplateBuildingStage scratch;
    OpenBlock();
    while (R.NextInBlock()) {
        if (R.Is(L"Fence:")) {
            // Read in both passes, unlike the values that go through Text, so the model pass
            // writes the fence again.
            R.ReadString(T->Fence, 256);
        } else if (R.Is(L"BuildStage:")) {
            BuildStage(stage);
        } else if (R.Is(L"WorkerMax:")) {
            // Also read in both passes. The scratch stage takes the number when the model pass has
            // no matching record.
            if (R.ReadInt(&(stage ? stage : &scratch)->WorkerMax) == false && !R.IsEnd()) {
                LogMessage(L"Error! %s wrong number <%s> in file <%s>", Prefix, R.Token(), R.Path());
            }
        } else {
            Report(L"BuildingStage");
        }
    }
}

/*
================
TemplateFileReader::BuildStage

In the model pass a block beyond the records of the first pass (the file changed between
the passes) loads no model; it is reported once.
================
*/
void TemplateFileReader::BuildStage(TemplateBuildingStage* stage)
{
    TemplateBuildStage* step = nullptr;
    if (!ModelPass) {
        // The stage is non-null here, because BuildingStage has just added it in the first pass.
        step = stage->Stages.AddNew();
    } else {
        const uint32_t m = stage ? stage->Stages.ElementNum() : 0;
        if (stage && StageCounter < m) {
            step = stage->Stages[StageCounter];
        } else if (!ExtraStagesReported) {
            ExtraStagesReported = true;
            LogMessage(L"Error! %s more stage blocks than the template holds in file <%s>", Prefix, R.Path());
        }
        // Advances for a block without a record too, so the count keeps following the file.
        StageCounter++;
    }
    // Gives the values below a valid target when no record matches. Models are not put into it:
    // StageModel receives a null list in that case.
    TemplateBuildStage scratch;
    TemplateBuildStage* target = step ? step : &scratch;
    OpenBlock();
    while (R.NextInBlock()) {
        if (R.Is(L"Model:")) {
            StageModel(step ? &step->Models : nullptr, true);
        } else if (R.Is(L"Duration:")) {
            Float(&target->Duration);
        } else if (R.Is(L"Hole:")) {
            // The keyword itself sets the flag; the two size words follow and are consumed in both
            // passes.
            if (!ModelPass) {
                target->Hole = 1;
            }
            Int(&target->HoleSize[0]);
            Int(&target->HoleSize[1]);
        } else if (R.Is(L"AfterBurn:")) {
            StageModel(step ? &step->AfterBurnModels : nullptr, false);
        } else if (R.Is(L"Fire:")) {
            StageModel(step ? &step->FireModels : nullptr, false);
        } else {
            Report(L"BuildingStage BuildStage");
        }
    }
}

void TemplateFileReader::StageModel(CContainer<QE_Assembly>* list, bool isModel)
{
    wChar path[256] = {};
    // The order of the tests matters. The path is read first, so its word is consumed even when no
    // model is to be loaded, and the table is asked last, when there is a path and a list to fill.
    if (!R.ReadPath(path, 256) || !list || !LoadsModels()) {
        return;
    }
    // The list takes over the new assembly, and ReleaseModels frees it when the stage is
    // destroyed.
    QE_Assembly* model = list->Add(new QE_Assembly);
    QE_Assembly::LoadModelEntity(model, path, true, 0);
    model->ShowAssembly(false, 2);
    // Set for "Model:" entries alone; burnt and fire models by themselves leave the flag as it
    // was.
    if (isModel) {
        T->ModelsLoaded = 1;
    }
}

void TemplateFileReader::Upgrades()
{
    OpenBlock();
    while (R.NextInBlock()) {
        if (R.Is(L"Upgrade:")) {
            TemplateUpgrade scratch;
            // The model pass works on a scratch upgrade, made new for each block, so the levels
            // and costs below it do not reach the template again.
            Upgrade(ModelPass ? &scratch : T->Upgrades.AddNew());
        } else {
            Report(L"Upgrades wrong command");
        }
    }
}

void TemplateFileReader::Upgrade(TemplateUpgrade* upgrade)
{
    OpenBlock();
    while (R.NextInBlock()) {
        if (R.Is(L"Level:")) {
            TemplateUpgradeLevel scratch;
            // Levels are appended in file order, so a level's index is its position within the
            // upgrade block.
            Level(ModelPass ? &scratch : upgrade->Levels.AddNew());
        } else {
            Report(L"Upgrades Upgrade wrong command");
        }
    }
}

void TemplateFileReader::Level(TemplateUpgradeLevel* level)
{
    OpenBlock();
    while (R.NextInBlock()) {
        if (R.Is(L"UpgradeName:")) {
            Text(level->UpgradeName, 64);
        } else if (R.Is(L"Cost:")) {
            LevelCost(level);
        } else if (R.Is(L"Bonuses:")) {
            Bonuses(level);
        } else {
            Report(L"Upgrades Upgrade Level wrong command");
        }
    }
}

void TemplateFileReader::LevelCost(TemplateUpgradeLevel* level)
{
    OpenBlock();
    while (R.NextInBlock()) {
        if (R.Is(L"FlatFee:")) {
            ItemBlock(&level->CostFlatFee, L"Upgrades FlatFee");
        } else if (R.Is(L"PerTile:")) {
            ItemBlock(&level->CostPerTile, L"Upgrades PerTile");
        } else {
            // Upgrades() logs the same text for its own unknown words, so this line in the log may
            // also point to a word inside a level's Cost block.
            Report(L"Upgrades wrong command");
        }
    }
}

void TemplateFileReader::Bonuses(TemplateUpgradeLevel* level)
{
    OpenBlock();
    while (R.NextInBlock()) {
        if (R.Is(L"Bonus:")) {
            TemplateBonus scratch;
            TemplateBonus* bonus = ModelPass ? &scratch : level->Bonuses.AddNew();
            // The bonus name is kept as text and not looked up here, so an unknown name brings no
            // log line at this point.
            Text(bonus->Name, 64);
            Float(&bonus->Value);
        } else {
            Report(L"Upgrades Upgrade Level Bonuses wrong command");
        }
    }
}

void TemplateFileReader::ChangeIntoBuilding()
{
    OpenBlock();
    while (R.NextInBlock()) {
        if (R.Is(L"Building:")) {
            // A repeated key replaces the earlier name, whereas repeated cost blocks add their
            // items to the same list.
            Text(T->ChangeIntoBuilding, 64);
        } else if (R.Is(L"Hint:")) {
            Text(T->ChangeIntoHint, 64);
        } else if (R.Is(L"Cost:")) {
            ChangeIntoCost();
        } else {
            Report(L"ChangeIntoBuilding");
        }
    }
}

void TemplateFileReader::ChangeIntoCost()
{
    OpenBlock();
    while (R.NextInBlock()) {
        if (R.Is(L"FlatFee:")) {
            ItemBlock(&T->ChangeIntoCost, L"ChangeIntoBuilding Cost FlatFee");
        } else {
            Report(L"ChangeIntoBuilding Cost wrong command");
        }
    }
}

void TemplateFileReader::SceneryAnimals()
{
    OpenBlock();
    // This block has no keywords: each word in it is one entry. The model pass still runs the
    // loop, to get past the block.
    while (R.NextInBlock()) {
        if (!ModelPass) {
            copywchar(R.Token(), 1024, T->SceneryAnimals.AddNew()->Text);
        }
    }
}

// "Events:" takes no opening word: a "{" among its entries is passed over.
void TemplateFileReader::Events()
{
    while (R.NextInBlock()) {
        if (R.Is(L"{")) {
            continue;
        }
        // Picks the holder by keyword. An unknown word takes no value with it, so the word after
        // it comes round as a keyword and is logged too.
        CScriptPointer* holder = R.Is(L"OnCreate:")    ? &T->OnCreate
                                 : R.Is(L"OnDestroy:") ? &T->OnDestroy
                                 : R.Is(L"OnUpgrade:") ? &T->OnUpgrade
                                                       : nullptr;
        if (!holder) {
            LogMessage(L"Error! %s <%s> Events in file <%s>", Prefix, R.Token(), R.Path());
            continue;
        }
        wChar path[256] = {};
        // Scripts are created in the first pass alone; the model pass just moves past the path, so
        // an event script is not created twice.
        if (ModelPass) {
            Skip(1);
        } else if (R.ReadPath(path, 256)) {
            holder->CreateScriptAct(path, nullptr);
        }
    }
}

} // namespace

bool CreateCityProductionBuildingTemplate(CProductionBuildingTemplate* t, const wChar* path, int32_t row, int32_t* sections)
{
    // The path is stored first and the stored copy is what gets opened, so the later model pass
    // opens the same name. A null path becomes an empty one.
    FormatString(t->FilePath, 256, L"%s", path ? path : L"");
    TemplateFileReader reader(t, row, false);
    const bool read = reader.Read(t->FilePath);
    // Written even when the read failed. A file that did not open also gives 0, so a caller must
    // check the return value before taking 0 for an empty file.
    if (sections) {
        *sections = reader.Sections();
    }
    // False covers two cases: the file did not open, leaving the rest of the template at its
    // defaults, or it ended inside a block, leaving it partly filled.
    return read;
}

// Expects a template that the first pass has already filled, as FilePath and the stage records
// come from there. It appends to the model lists without emptying them or testing ModelsLoaded, so
// it is meant for a template whose models are not loaded yet.
void LoadModelForProductionBuildingTemplate(CProductionBuildingTemplate* t)
{
    if (!t) {
        return;
    }
    // The row can be -1 because LoadsModels answers true in the model pass before it would query
    // the table.
    TemplateFileReader reader(t, -1, true);
    reader.Read(t->FilePath);
}
