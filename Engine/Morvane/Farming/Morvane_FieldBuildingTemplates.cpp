/*
 * Reads the text files that describe field buildings into FieldBuildingTemplate records, finds a
 * pen animal's record by name, and releases the records again. The loaders go through LoadList,
 * which appends one template per table row and runs a FieldTemplateReader on that row's file. Read
 * handles the top level and hands each known keyword to a section method; all of them pull words
 * from the same token reader, and each consumes its section up to the closing brace before it
 * returns. Unknown words are logged and reading goes on. Templates own their stage models, so
 * lists must be emptied through ReleaseFieldBuildingTemplates.
 */
#include "Morvane_FieldBuildingTemplates.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TokenReader.h"

#include <cwchar>

namespace {

const int32_t RESOURCE_TABLE   = 34;
const int32_t PROFESSION_TABLE = 31;
const int32_t WORD_CAPACITY    = 256;

// One reader for the three kinds: they differ in the name their lines carry and in the
// pen's animal keywords.
class FieldTemplateReader {
public:
    FieldTemplateReader(FieldBuildingTemplate* t, const wChar* name, bool pen) : T(t), Name(name), Pen(pen) {}
    void Read(const wChar* path);

private:
    void Report(const wChar* where);
    void Sound();
    void Requirements();
    void Stats();
    void BuildCost();
    void Items(CContainer<FloatResourceAmount>* list, const wChar* where);
    void ProductionLine();
    void UpkeepOrProduction(bool upkeep, FieldProductionLine* field, PenProductionLine* pen);
    void BuildingStage();
    void BuildStage(FieldBuildingStage* stage);
    void Word(wChar* destination, int capacity);

    // Borrowed, not owned: the reader is a temporary that lives for one Read, while the template
    // stays with the caller.
    FieldBuildingTemplate* T;
    const wChar*           Name;
    // Decides which list a ProductionLine block fills: PenProductionLines when set,
    // ProductionLines otherwise.
    bool                   Pen;
    QE_TokenReader         R;
};

// "Error! <reader><where> <%s> in file <%s>" with the token.
void FieldTemplateReader::Report(const wChar* where)
{
    wChar line[512];
    FormatString(line, 512, L"Error! %s%s <%s> in file <%s>", Name, where, R.Token(), R.Path());
    // The text goes in as an argument and not as the format, because a token from the file may
    // hold a percent sign.
    LogMessage(L"%s", line);
}

// One word into a field: a longer one is cut to the field and reported.
void FieldTemplateReader::Word(wChar* destination, int capacity)
{
    wChar word[4096] = {};
    R.ReadString(word, 4096);
    // The capacity counts the terminator, so a word of exactly 32 characters for a 32-unit field
    // is already too long and is cut to 31.
    if ((int)wcslen(word) >= capacity) {
        LogMessage(L"Warning! %s: <%s> cut to %d characters in file <%s>", Name, word, capacity - 1, R.Path());
    }
    FormatString(destination, capacity, L"%s", word);
}

void FieldTemplateReader::Sound()
{
    R.Next();                                  // the opening brace, not looked at
    // Stops at the first closing brace or at the end of the file, so a section left open cannot
    // loop for ever. The other section methods use the same loop, and nested blocks work because
    // the inner method consumes its own braces first.
    while (R.Next() && !R.Is(L"}")) {
        if (R.Is(L"EmitterKn:")) {
            Word(T->EmitterKn, 32);
        } else {
            Report(L" Sound wrong command");
        }
    }
}

void FieldTemplateReader::Requirements()
{
    R.Next();
    while (R.Next() && !R.Is(L"}")) {
        if (R.Is(L"Requirement:")) {
            Word(T->Requirements.AddNew()->Name, 64);
        } else {
            Report(L" Requirements wrong command");
        }
    }
}

void FieldTemplateReader::Stats()
{
    R.Next();
    while (R.Next() && !R.Is(L"}")) {
        if (!R.Is(L"Slots:")) {
            Report(L" Stats wrong command");
            continue;
        }
        wChar profession[WORD_CAPACITY] = {};
        R.ReadString(profession, WORD_CAPACITY);
        const int32_t row = GetFieldId(PROFESSION_TABLE, profession);
        // An unknown profession is logged, yet its negative row is stored and the slot count still
        // read. Users of SlotProfession must expect a negative value, and the reader stays in step
        // with the file.
        if (row < 0) {
            LogMessage(L"Error! %s Stats Slots wrong Profession <%s> in file <%s>", Name, profession, R.Path());
        }
        T->SlotProfession = row;
        R.ReadInt(&T->Slots);
    }
}

// "Item:" name amount entries; an unknown name skips its amount.
void FieldTemplateReader::Items(CContainer<FloatResourceAmount>* list, const wChar* where)
{
    R.Next();
    while (R.Next() && !R.Is(L"}")) {
        if (!R.Is(L"Item:")) {
            wChar at[128];
            FormatString(at, 128, L" %s wrong command", where);
            Report(at);
            continue;
        }
        wChar item[WORD_CAPACITY] = {};
        R.ReadString(item, WORD_CAPACITY);
        const int32_t row = GetFieldId(RESOURCE_TABLE, item);
        if (row < 0) {
            LogMessage(L"Error! %s %s Item <%s> not exist in base in file <%s>", Name, where, item, R.Path());
            // Steps over the amount. In "Item: Foo 2.5" with Foo unknown, 2.5 would otherwise come
            // up as the next command and be reported as a second error.
            R.Next();
            continue;
        }
        // Added only once the name has resolved, so the list holds no pair without a valid
        // resource row.
        FloatResourceAmount* pair = list->AddNew();
        pair->ResourceId = row;
        R.ReadFloat(&pair->Amount);
    }
}

void FieldTemplateReader::BuildCost()
{
    R.Next();
    while (R.Next() && !R.Is(L"}")) {
        if (R.Is(L"FlatFee:")) {
            // FlatFee and PerTile carry braces of their own. Items reads both of them, so the next
            // closing brace seen by this loop is the one that ends BuildCost.
            Items(&T->BuildCostFlatFee, L"BuildCost FlatFee");
        } else if (R.Is(L"PerTile:")) {
            Items(&T->BuildCostPerTile, L"BuildCost PerTile");
        } else {
            Report(L" BuildCost wrong command");
        }
    }
}

// Exactly one of f and p is set: f for orchards and farms, p for pens. The keyword tests below
// double as null guards, so a new keyword needs a test for the kind of line that has its list.
void FieldTemplateReader::UpkeepOrProduction(bool upkeep, FieldProductionLine* f, PenProductionLine* p)
{
    R.Next();
    const wChar* section = upkeep ? L"ProductionLine Upkeep" : L"ProductionLine Production";
    while (R.Next() && !R.Is(L"}")) {
        // Staying null marks a word that is unknown or does not fit this kind of line, and it is
        // reported at the bottom of the loop.
        CContainer<FloatResourceAmount>* list = nullptr;
        const wChar* block = nullptr;
        if (R.Is(L"FlatFee:")) {
            list = upkeep ? (f ? &f->UpkeepFlatFee : &p->UpkeepFlatFee) : (f ? &f->ProductionFlatFee : &p->ProductionFlatFee);
            block = upkeep ? L"ProductionLine Upkeep FlatFee" : L"ProductionLine Production FlatFee";
        } else if (R.Is(L"PerTile:") && (f || upkeep)) {
            // When upkeep is false the test above has already required f, so the last branch
            // cannot go through a null pointer. A pen's PerTile under Production fails that test
            // and is reported.
            list = upkeep ? (f ? &f->UpkeepPerTile : &p->UpkeepPerTile) : &f->ProductionPerTile;
            block = upkeep ? L"ProductionLine Upkeep PerTile" : L"ProductionLine Production PerTile";
        } else if (R.Is(L"PerWorker:") && (f || upkeep)) {
            list = upkeep ? (f ? &f->UpkeepPerWorker : &p->UpkeepPerWorker) : &f->ProductionPerWorker;
            block = upkeep ? L"ProductionLine Upkeep PerWorker" : L"ProductionLine Production PerWorker";
        } else if (R.Is(L"PerAnimal:") && p) {
            list = upkeep ? &p->UpkeepPerAnimal : &p->ProductionPerAnimal;
            block = upkeep ? L"ProductionLine Upkeep PerAnimal" : L"ProductionLine Production PerAnimal";
        } else if (R.Is(L"OnKill:") && p && !upkeep) {
            // Only a pen's Production section takes this list; the same word under Upkeep is
            // reported as a wrong command.
            list = &p->ProductionOnKill;
            block = L"ProductionLine Production OnKill";
        }
        if (list) {
            Items(list, block);
            continue;
        }
        wChar at[128];
        FormatString(at, 128, L" %s wrong command", section);
        Report(at);
    }
}

void FieldTemplateReader::ProductionLine()
{
    // Each block adds a new line record, so a file with two ProductionLine blocks gives two
    // entries in file order.
    FieldProductionLine* f = Pen ? nullptr : T->ProductionLines.AddNew();
    PenProductionLine* p = Pen ? T->PenProductionLines.AddNew() : nullptr;
    // Points into the record just added, which lets the MonthFactor branch serve both kinds.
    // Without that keyword the twelve factors keep their default of 1.
    float* months = f ? f->MonthFactor : p->MonthFactor;
    R.Next();
    while (R.Next() && !R.Is(L"}")) {
        if (R.Is(L"MonthFactor:")) {
            // Takes the next twelve values without looking for a brace or a count, so the file
            // must list all twelve months.
            for (int m = 0; m < 12; m++) {
                R.ReadFloat(&months[m]);
            }
        } else if (R.Is(L"Upkeep:")) {
            UpkeepOrProduction(true, f, p);
        } else if (R.Is(L"Production:")) {
            UpkeepOrProduction(false, f, p);
        } else if (p && R.Is(L"FemaleAssembly:")) {
            Word(p->FemaleAssembly, 256);
        } else if (p && R.Is(L"MaleAssembly:")) {
            Word(p->MaleAssembly, 256);
        } else if (p && R.Is(L"BabyAssembly:")) {
            // The name still has to be consumed, or the loop would report it as a wrong command.
            R.Next();                          // the name is kept nowhere
        } else {
            Report(L" ProductionLine wrong command");
        }
    }
}

void FieldTemplateReader::BuildStage(FieldBuildingStage* stage)
{
    FieldBuildStage* build = stage->Stages.AddNew();
    R.Next();
    while (R.Next() && !R.Is(L"}")) {
        if (R.Is(L"Model:")) {
            wChar path[WORD_CAPACITY] = {};
            R.ReadString(path, WORD_CAPACITY);
            // The template owns this model from here on; ReleaseFieldBuildingTemplate frees it.
            QE_Assembly* model = build->Models.Add(new QE_Assembly);
            QE_Assembly::LoadModelEntity(model, path, true, 0);
            model->ShowAssembly(false, 2);
        } else if (R.Is(L"Duration:")) {
            R.ReadFloat(&build->Duration);
        } else {
            Report(L" BuildingStage BuildStage");
        }
    }
}

void FieldTemplateReader::BuildingStage()
{
    FieldBuildingStage* stage = T->BuildingStages.AddNew();
    R.Next();
    while (R.Next() && !R.Is(L"}")) {
        if (R.Is(L"Fence:")) {
            // The fence belongs to the template and not to the stage, so when several stages name
            // one, the last read wins.
            Word(T->Fence, 256);
        } else if (R.Is(L"BuildStage:")) {
            BuildStage(stage);
        } else if (R.Is(L"WorkerMax:")) {
            R.ReadInt(&stage->WorkerMax);
        } else {
            // The production reader's line with this reader's name set into its middle.
            LogMessage(L"Error! CreateCityProductionBui%sldingTemplate BuildingStage <%s> in file <%s>", Name, R.Token(),
                       R.Path());
        }
    }
}

void FieldTemplateReader::Read(const wChar* path)
{
    if (!R.Open(path)) {
        return;                                // the file layer has said why
    }
    R.Next();                                  // the first word is not examined
    // The top level runs to the end of the file and gives a closing brace no special meaning.
    // Sections may come in any order: repeated production lines and building stages add up, while
    // a repeated Stats overwrites the earlier values.
    while (R.Next()) {
        if (R.Is(L"Sound:")) {
            Sound();
        } else if (R.Is(L"Requirements:")) {
            Requirements();
        } else if (R.Is(L"Stats:")) {
            Stats();
        } else if (R.Is(L"BuildCost:")) {
            BuildCost();
        } else if (R.Is(L"ProductionLine:")) {
            ProductionLine();
        } else if (R.Is(L"BuildingStage:")) {
            BuildingStage();
        } else {
            Report(L"");                       // the words of an unknown section are read as sections
        }
    }
}

void LoadList(CContainer<FieldBuildingTemplate>* list, int32_t table, int32_t column,
              void (*read)(FieldBuildingTemplate*, const wChar*))
{
    const int32_t rows = GetBaseRowCount(table);
    for (int32_t row = 0; row < rows; row++) {
        // Added before the file is read, so a row whose file cannot be opened still takes its
        // place with default values. This keeps the index equal to the row, which
        // GetPenAnimalTemplate relies on.
        FieldBuildingTemplate* t = list->AddNew();
        wChar path[WORD_CAPACITY];
        FormatString(path, WORD_CAPACITY, L"%s", QueryFieldString(table, row, column));
        read(t, path);
    }
}

} // namespace

void CreateCityOrchardTemplate(FieldBuildingTemplate* t, const wChar* path)
{
    // Orchards and farms are read alike; only the name in the log lines differs.
    FieldTemplateReader(t, L"CreateCityOrchardTemplate", false).Read(path);
}

void CreateCityFarmTemplate(FieldBuildingTemplate* t, const wChar* path)
{
    FieldTemplateReader(t, L"CreateCityFarmTemplate", false).Read(path);
}

void CreateCityAnimalPenTemplate(FieldBuildingTemplate* t, const wChar* path)
{
    FieldTemplateReader(t, L"CreateCityAnimalPenTemplate", true).Read(path);
}

void LoadOrchardBuildingTemplates(CContainer<FieldBuildingTemplate>* list)
{
    LoadList(list, ORCHARD_BUILDING_TABLE, 7, CreateCityOrchardTemplate);
}

void LoadFarmBuildingTemplates(CContainer<FieldBuildingTemplate>* list)
{
    LoadList(list, FARM_BUILDING_TABLE, 7, CreateCityFarmTemplate);
}

void LoadAnimalPenBuildingTemplates(CContainer<FieldBuildingTemplate>* pens, CContainer<FieldBuildingTemplate>* animals)
{
    LoadList(pens, PEN_BUILDING_TABLE, 7, CreateCityAnimalPenTemplate);
    // Pen animals go through the pen reader too, so their lines also land in PenProductionLines.
    LoadList(animals, PEN_ANIMAL_TABLE, 4, CreateCityAnimalPenTemplate);
}

FieldBuildingTemplate* GetPenAnimalTemplate(CContainer<FieldBuildingTemplate>* animals, const wChar* name)
{
    const int32_t row = GetFieldId(PEN_ANIMAL_TABLE, name);
    // The table row serves directly as the list index. The sign is tested before the cast, which
    // would make a large index of -1, and the upper bound covers a list that holds fewer templates
    // than the table has rows.
    if (row < 0 || !animals || (uint32_t)row >= animals->ElementNum()) {
        return nullptr;
    }
    return (*animals)[(uint32_t)row];
}

void ReleaseFieldBuildingTemplate(FieldBuildingTemplate* t)
{
    // Works from the inside out: models first, then the build stages that hold them, then the
    // building stages. Deleting an outer list first would lose the way to the models.
    for (uint32_t s = 0; s < t->BuildingStages.ElementNum(); s++) {
        CContainer<FieldBuildStage>& stages = t->BuildingStages[s]->Stages;
        for (uint32_t b = 0; b < stages.ElementNum(); b++) {
            CContainer<QE_Assembly>& models = stages[b]->Models;
            for (uint32_t m = 0; m < models.ElementNum(); m++) {
                // Both calls need the live object, so they come before DeleteAllPointers deletes
                // it.
                models[m]->ReleaseAssemblyElements();
                models[m]->Release();
            }
            models.DeleteAllPointers();
        }
        stages.DeleteAllPointers();
    }
    t->BuildingStages.DeleteAllPointers();
    t->BuildCostFlatFee.DeleteAllPointers();
    t->ProductionLines.DeleteAllPointers();
    t->PenProductionLines.DeleteAllPointers();
}

void ReleaseFieldBuildingTemplates(CContainer<FieldBuildingTemplate>* list)
{
    // The contents are released while the templates still exist; only then are the templates
    // themselves deleted.
    for (uint32_t i = 0; i < list->ElementNum(); i++) {
        ReleaseFieldBuildingTemplate((*list)[i]);
    }
    list->DeleteAllPointers();
}
