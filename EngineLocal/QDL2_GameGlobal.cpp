/*
 * Defines the one object that the header declares as extern.
 */
#include "QDL2_GameGlobal.h"

QDL2_GameGlobalClass GameGlobal;
