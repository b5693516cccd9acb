#pragma once
// The game's side of the city stock and its piles: what the stock reads of the game (the
// game mode, the storage capacity, the calendar, the HUD notices and achievements) and
// the starting stock of a new city.
#include <cstdint>

class CMVPlayer;

void InstallStockServices();                   // fills the stock's and the piles' service tables

// True while the game over (35) or the campaign quest panel (37) is open: an event then
// keeps its turn, and its panel opens once they close.
bool EventWaitsForModalPanel();

// The starting stock of a new city by the starting-resources level (0..3) and the number
// of settlers; creative games get 100000 of every kind. Runs after InitCityResources, with
// the first history year.
void FillStartingStock(CMVPlayer* player, int32_t level, int32_t people, int32_t gameMode);

class QEActor;

// The game's villagers of a social class that are not leaving the game.
int32_t CountVillagersOfClass(int32_t socialClass);
// Hands a world object to the world's removal, at once.
void QueueObjectRemoval(QEActor* object);
