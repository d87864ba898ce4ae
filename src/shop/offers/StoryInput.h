#pragma once

#include "frame/hub/Facade.h"

namespace moonvale {

// A premium item that the player cannot pay for stops taking taps while an offer lies over it.

/// False when the closet is not open.
bool ReturnInputToCloset(const Facade& facade);
/// To the closet when it is open, else to the story's choices. Does nothing outside a chapter.
void ReturnInputToStory(const Facade& facade);

}  // namespace moonvale
