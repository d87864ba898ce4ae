#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/scene/Node.h"

namespace moonvale {

/// A window without a display, on a virtual clock: the real scene and real input events, drawn in software and only
/// on request. Points are on the canvas.
class HeadlessWindow {
public:
    static constexpr double FrameTime = 1.0 / 60;

    explicit HeadlessWindow(int width = 750, int height = 1334);
    ~HeadlessWindow();

    /// Waits for outside work, then runs one frame.
    void Step();
    /// Runs one frame of that length at once, whatever is going on outside.
    void Step(double seconds);
    void Resize(int width, int height);

    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    /// A tap with a finger on a touch screen, which reaches the items as a tap with the mouse would.
    void Touch(Vec2 point);
    void Type(std::string_view text);
    void PressEnter();
    void PressBack();

    /// Something has changed since the last picture, so a real window would draw a frame.
    bool needsDrawing() const;
    void Draw();
    void SavePicture(const std::filesystem::path& file);
    Color PixelAt(Vec2 point);

    /// The real seconds spent handling pointer events since the last call.
    double TakeInputTime();

    /// Whether the node is a label or a text field, and what it shows.
    static std::optional<std::string> TextOf(const Node& node);
    static bool IsLabel(const Node& node);
    static bool CatchesTaps(const Node& node);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace moonvale
