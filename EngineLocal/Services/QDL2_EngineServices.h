#pragma once
// The engine's lower layers reach the higher ones only through tables that the program
// fills: the data load (the game's files of an add-on folder), the device record (the
// static mesh manager, the cube capture and the mesh draw's bindings) and the applying of
// the options (the post chain's copy of them). The game and the launcher fill them first
// at start-up, before any of those runs.

void InstallEngineServices();                  // fills DataLoadServicesTable, RenderDeviceServicesTable and ApplySettingsServicesTable
