#pragma once
// The game's gameplay rules file, read once during the core game initialisation.

// Reads "<data folder>\DefaultConfig\Gameplay.cfg" into the player's rules block, the
// calendar's day length and the game's own rule values.
void LoadGameplayConfigFile();
