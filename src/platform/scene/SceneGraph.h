#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace moonvale {

/// What draws the game's window.
enum class SceneGraph {
    /// The toolkit's OpenGL backend, which draws the whole window every frame: cheap on a graphics card.
    OpenGL,
    /// The toolkit's software backend, which draws only what changed: far cheaper where OpenGL is itself drawn by the
    /// processor.
    Software,
};

/// The rule: the setting "GRAPHICS" when it is "opengl" or "software"; otherwise software where the OpenGL renderer
/// draws on the processor (llvmpipe, softpipe, swrast) or there is none, and OpenGL on any other renderer. `renderer`
/// is asked only when the setting leaves the choice open.
SceneGraph ChooseSceneGraph(std::string_view setting, const std::function<std::optional<std::string>()>& renderer);

/// Chooses the scene graph for the game's windows by that rule, and has every window opened from now on drawn with it;
/// a scene graph named in QT_QUICK_BACKEND is left to the toolkit. Call before the toolkit starts.
///
/// The renderer is learnt in a short-lived process of its own, since loading OpenGL to read its name would cost the
/// game tens of megabytes and a fifth of a second that a software window never gives back. Its answer is kept in
/// `known`, where the next launch reads it at once and has it learnt again beside its start, so that a new graphics
/// driver is seen on the launch after it was installed.
SceneGraph UseSceneGraph(std::string_view setting, const std::filesystem::path& known);

/// "OpenGL" or "software".
std::string_view NameOf(SceneGraph graph);

}  // namespace moonvale
