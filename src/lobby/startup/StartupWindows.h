#pragma once

#include "frame/hub/Facade.h"

namespace moonvale {

// The windows that start-up and the lobby load create, in their drawing order. One that exists already is kept.

/// Those that can report a failed start-up.
void CreateMessageWindows(Facade& facade);
void CreateUIMessages(Facade& facade);
void CreateCommonUI(Facade& facade);
void CreateLobbyWindows(Facade& facade);

/// Has the templates of all of them compiled off the main thread while the start-up waits for its answers.
void PreloadStartupWindows();
/// Has those of the first frame, the canvas and the splash, compiled off the main thread while the services start.
void PreloadFirstFrame();

}  // namespace moonvale
