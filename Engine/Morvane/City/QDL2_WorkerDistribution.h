#pragma once
// The city's worker distribution on the player's counts: the profession headcounts (the
// targets every window with worker buttons moves), the job places of each profession, each
// workplace's share, and the profession operations the automatic balancing calls. The city's
// lists come from the city services (Morvane_CityServices.h); without them nothing is
// distributed, no headcount is found and no profession has places.
#include <cstdint>

class CMVPlayer;
class CMVOrvaneHuman;
struct ProfessionCity;

// The distribution's view of the game's city, refreshed on each call.
ProfessionCity& GameProfessionCity(CMVPlayer* player);
void DistributeWorkers(CMVPlayer* player);
void ReconcileProfessions(CMVPlayer* player);
// The headcount of a profession (entry 0: the adults without a profession); null outside
// the table. The windows' buttons move it.
int32_t* ProfessionTarget(int32_t profession);
// The worker places of a profession in the last distribution.
int32_t ProfessionJobPlaces(int32_t profession);
// The first adult without a profession (the distribution's own order) takes this one; false
// when there is none.
bool GiveProfessionToAFreeAdult(int32_t profession);
// The first adult of the profession (the distribution's own order) loses his work: a
// field's, orchard's or pen's worker leaves it, keeping the profession; anyone else loses
// the profession. Nothing without the city's villagers or such an adult.
void TakeProfessionWorkerOffHisWork(int32_t profession);
// A removed adult leaves its profession: its headcount drops by one and it keeps none.
// Children change no count.
void CountVillagerOutOfProfession(CMVOrvaneHuman* villager, bool wasWorker);
