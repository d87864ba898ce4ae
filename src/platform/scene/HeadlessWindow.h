#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/scene/Node.h"

namespace moonvale {

/// A window on a virtual clock: the real scene and real input events. Without a display it is drawn in software and
/// only on request; on the display it is a player's window, which the system's graphics draw whenever it changed.
/// Points are on the canvas.
class HeadlessWindow {
public:
    static constexpr double FrameTime = 1.0 / 60;

    enum class Output { Picture, Display };

    explicit HeadlessWindow(int width = 750, int height = 1334, Output output = Output::Picture);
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

    /// Something has changed since the last picture, so a real window would draw a frame. On the display, the window
    /// draws such frames by itself while it steps, and this stays false.
    bool needsDrawing() const;
    void Draw();
    /// The frames drawn so far, on request or by the display's window.
    int drawnFrames() const;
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
