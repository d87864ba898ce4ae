/*
 * Runs the choice between software and OpenGL drawing over a table of settings and renderer names,
 * and checks when the renderer is asked for at all.
 */
#include <gtest/gtest.h>

#include "platform/scene/SceneGraph.h"

namespace moonvale::test {
namespace {

TEST(SceneGraph, DrawsInSoftwareWhereOpenGLIsDrawnOnTheProcessor) {
    using enum SceneGraph;
    const std::optional<std::string> none;
    // An unknown setting such as "vulkan" counts as no setting, so the renderer decides. A missing
    // or empty renderer name means software. The Radeon row names LLVM though it is a real
    // graphics card, so a match on "LLVM" alone would choose wrongly.
    const struct {
        std::string_view setting;
        std::optional<std::string> renderer;
        SceneGraph graph;
    } cases[] = {
        {"", "llvmpipe (LLVM 15.0.6, 256 bits)", Software},
        {"", "softpipe", Software},
        {"", "Mesa DRI swrast", Software},
        {"", none, Software},
        {"", "", Software},
        {"", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", OpenGL},
        {"", "NVIDIA GeForce GTX 1060/PCIe/SSE2", OpenGL},
        {"", "AMD Radeon RX 580 (radeonsi, polaris10, LLVM 15.0.6, DRM 3.49)", OpenGL},
        {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", OpenGL},
        {"opengl", none, OpenGL},
        {"software", "NVIDIA GeForce GTX 1060/PCIe/SSE2", Software},
        {"vulkan", "NVIDIA GeForce GTX 1060/PCIe/SSE2", OpenGL},
        {"vulkan", "llvmpipe (LLVM 15.0.6, 256 bits)", Software},
    };
    for (const auto& [setting, renderer, graph] : cases) {
        bool asked = false;
        // The callback is the only source of the renderer name, so the flag shows whether the
        // choice needed it.
        const auto chosen = ChooseSceneGraph(setting, [&] {
            asked = true;
            return renderer;
        });
        EXPECT_EQ(NameOf(chosen), NameOf(graph)) << "setting \"" << setting << "\", " << renderer.value_or("none");
        // Learning the renderer costs a process of its own, which a forced choice does without.
        EXPECT_EQ(asked, setting != "opengl" && setting != "software") << setting;
    }
}

}  // namespace
}  // namespace moonvale::test
