#pragma once
// In-game checks of the world's light for the play-through: the sky and the sun's shadows
// over the terrain, read from the state dump and from the pixels of a screenshot.
#include "PlayThrough.h"

#include <string>

// Runs while a map is being played (the world drawn in every frame); the picture is kept
// under the given file name in the working folder.
void CheckWorldLight(PlayThrough& play, const std::wstring& picture);
