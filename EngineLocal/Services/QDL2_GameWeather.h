#pragma once
// The game's side of the weather: the services table the weather manager works with,
// and the weather steps of starting a game.

#include <cstdint>

void InstallGameWeatherServices();             // fills GameWeatherServices from the game
// After a new or saved game is loaded: a new game draws its timeline for the map's
// climate; both then set the season state of the calendar's day at once.
void StartGameWeather(bool newGame);
