#pragma once
// The game update: advances a running city by one frame and hands work to the update
// threads while it goes on.

void GameUpdate();
