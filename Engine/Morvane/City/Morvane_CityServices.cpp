/*
 * Defines the shared service table, its entries null until filled.
 */
#include "Morvane_CityServices.h"

CityServices CityServicesTable;
