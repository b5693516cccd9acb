#pragma once
// The game's side of the city rules' services (Morvane_CityServices.h): the game-global
// lists and records they read and write, and the game calls they make.

// Fills CityServicesTable from the game-global object; once, when that object is made.
void InstallCityServices();
