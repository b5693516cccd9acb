// The game program may include every engine layer.
#include "QE_High.h"
#include "QE_Tone.h"
