/*
 * Defines NewGame, the one NewGameChoices object, shared as a global.
 */
#include "GamePanels/GameStart.h"

NewGameChoices NewGame;
