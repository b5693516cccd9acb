#pragma once
// A Render header that looks down only: allowed.
#include "QE_Low.h"
