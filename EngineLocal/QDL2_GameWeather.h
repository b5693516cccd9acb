#pragma once
// The game's side of the weather: the services table the weather manager works with,
// and the weather steps of starting a game.

#include <cstdint>

void InstallGameWeatherServices();             // fills GameWeatherServices from the game
// The weather's volume by camera height: starts the slot's voices when it should be heard
// and is not playing, then sets its volume at once to factor times its base volume.
void SetSlotDistanceVolume(int32_t slot, float factor);
// After a new or saved game is loaded: a new game draws its timeline for the map's
// climate; both then set the season state of the calendar's day at once.
void StartGameWeather(bool newGame);
