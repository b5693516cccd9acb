#pragma once
// Sound and Input share a rank: an include between them is allowed.
#include "QE_Keys.h"
