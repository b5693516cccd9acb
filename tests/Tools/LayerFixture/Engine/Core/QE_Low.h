#pragma once
// Planted for the layer check's own test: a Core header that reaches up into Render.
#include "QE_High.h"
#include <cstdint>
