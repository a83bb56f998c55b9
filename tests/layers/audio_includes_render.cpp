// Audio sits beside render, not on it.
#include "engine/audio/AudioEngine.h"

// Refused: not a module this one links.
#include "engine/render/Sprite.h"
