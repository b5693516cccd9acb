#pragma once
// The game flow: starting a new or saved game requested by the front end, step by step.

void LoadNewGamePreUpdate();                   // once per frame: starts or continues a requested load
