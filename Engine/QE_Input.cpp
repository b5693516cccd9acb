#include "QE_Input.h"

InputRecord Input;
