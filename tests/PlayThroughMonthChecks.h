#pragma once
// Play-through check of a game month of a running town: the state dump read before and
// after the developer's month skip (F8, cheats on), and the changes held against the
// gameplay rules file and the stock's own book.

class PlayThrough;

// Runs while a town with villagers is being played, with the developer keys on. The stock
// moved by what its book of the month took in and gave out; the food and the firewood the
// villagers used are the rules' daily rations over the days run; the population changed
// only by the births, departures and arrivals the game logged or its founding months bring.
void CheckAGameMonthOfTheTown(PlayThrough& play);

// Once a house stands complete: within a minute of play the town's dump shows villagers
// with a home, adults among them (a finished house seats the homeless and the families in
// the same update), so that the town has inmates who pay taxes.
void CheckTheHouseIsLivedIn(PlayThrough& play);
