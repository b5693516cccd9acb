#pragma once
// The city's daily and weekly household steps as the game runs them: the running city's
// villagers, calendar, weather and difficulty (from the city services, Morvane_CityServices.h)
// handed to the steps of Morvane_NewDay.h and Morvane_SocialImpact.h. Without the city's
// lists a step does nothing.
#include <cstdint>

class CMVPlayer;

// Every new day with 0; once with 1 when a new game starts (statistics and births only).
void UpdateNewDay(CMVPlayer* player, int32_t firstDay);
// The buildings' social impact on the villagers around them and their weekly service
// income; noPayment 1 recounts without paying (after a load, after an upgrade).
void UpdateSocialImpact(CMVPlayer* player, int32_t noPayment);
