#pragma once
// The engine's lower layers reach the higher ones only through tables that the program
// fills: the data load (the game's files of an add-on folder), the device record (the
// static mesh manager, the cube capture and the mesh draw's bindings), the applying of
// the options (the post chain's copy of them), and the tables filled by their owners' own
// installers: the script core (actor event scripts, click scripts, free models' scripts),
// the post chain (the mesh draw's view mode) and the game (the mesh draw's terrain and
// plaza passes, the ambient's suns). The game and the launcher fill them first at
// start-up, before any of those runs; the tests' device set-up does the same.

void InstallEngineServices();
