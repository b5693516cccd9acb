/*
 * Defines the storage behind the shared new-game choices.
 */
#include "GameStart.h"

// Starts as campaign, with an empty town name.
NewGameChoices NewGame;
