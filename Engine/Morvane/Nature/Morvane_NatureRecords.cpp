#include "Morvane_NatureRecords.h"
#include "QE_Log.h"

void CMVCharacter::ReleaseCommandCaches()
{
    BoolCommands.Clear();
    TextCommands.Clear();
    FloatCommands.Clear();
    IntCommands.Clear();
}

/*
================
CMVOrvaneLair::~CMVOrvaneLair

The lair owns its animals. Each is taken out of the game's list of wild animals before
it is deleted, so that the list never holds a deleted animal and never deletes one of
the lair's animals a second time.
================
*/
CMVOrvaneLair::~CMVOrvaneLair()
{
    for (uint32_t i = 0; i < WildAnimals.ElementNum(); i++) {
        CMVOrvaneWildAnimal* animal = WildAnimals[i];
        if (animal && WildAnimalRegistry) {
            WildAnimalRegistry->FindAndDeleteElement(animal);
        }
    }
    WildAnimals.DeleteAllPointers();
}

void CMVOrvaneLair::AddWildAnimal(CMVOrvaneWildAnimal* animal)
{
    if (!animal) {
        return;
    }
    animal->Lair = this;
    WildAnimals.Add(animal);
}

CZQRUniversalField::CZQRUniversalField()
{
    Kind = KIND_UNIVERSAL_FIELD;
    if (!KeyName) {
        KeyName = new wChar[ACTOR_KEY_NAME_LENGTH]();
    }
}

CZQRUniversalFieldObject* CZQRUniversalField::FindAsteroid(int32_t x, int32_t y, int32_t id) const
{
    if (CellColumns <= 0 || x < 0 || x >= CellColumns || y < 0) {
        return nullptr;
    }
    const int64_t index = (int64_t)y * CellColumns + x;
    if (index >= (int64_t)Cells.ElementNum()) {
        return nullptr;
    }
    const FieldCell* cell = Cells[(uint32_t)index];
    for (uint32_t l = 0; cell && l < cell->ElementNum(); l++) {
        const CRefContainer<QEActor>* objects = (*cell)[l];
        for (uint32_t i = 0; objects && i < objects->ElementNum(); i++) {
            QEActor* object = (*objects)[i];
            if (object && object->Kind == KIND_UNIVERSAL_FIELD_OBJECT &&
                static_cast<CZQRUniversalFieldObject*>(object)->AsteroidId == id) {
                return static_cast<CZQRUniversalFieldObject*>(object);
            }
        }
    }
    return nullptr;
}

CFieldSectorList::~CFieldSectorList()
{
    for (uint32_t i = 0; i < ElementNum(); i++) {
        CZQRUniversalFieldSector* sector = Items[i];
        if (sector && sector->AsteroidList.ElementNum() > 0) {
            LogMessage(L"Error! AsteroidList.ElementNum() %d", (int)sector->AsteroidList.ElementNum());
        }
    }
}

CParticleBridgeList::~CParticleBridgeList()
{
    for (uint32_t i = 0; i < ElementNum(); i++) {
        CQDL2ParticleBridge* bridge = Items[i];
        if (bridge && bridge->Forces.ElementNum() > 0) {
            LogMessage(L"Error! CQDL2ParticleBridge Forces.ElementNum() %d > 0", (int)bridge->Forces.ElementNum());
        }
    }
}

CShockWaveList::~CShockWaveList()
{
    for (uint32_t i = 0; i < ElementNum(); i++) {
        QDL2WeaponShockWave* wave = Items[i];
        if (wave && wave->ActiveGameObjects.ElementNum() > 0) {
            LogMessage(L"Error! QDL2WeaponShockWave ActiveGameObjects.ElementNum() %d > 0",
                       (int)wave->ActiveGameObjects.ElementNum());
        }
    }
}

// Each record's holders are released last declared first before the record goes.
CFiveScriptRecordList::~CFiveScriptRecordList()
{
    for (uint32_t i = 0; i < ElementNum(); i++) {
        FiveScriptRecord* record = Items[i];
        for (int k = 4; record && k >= 0; k--) {
            record->Scripts[k].ReleaseScriptAct();
        }
    }
}
