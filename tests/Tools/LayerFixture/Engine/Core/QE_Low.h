#pragma once
// Planted for the layer check's own test: a Core header that reaches up into Render,
// in quotes and in angle brackets.
#include "QE_High.h"
#include <QE_High.h>
#include <cstdint>
