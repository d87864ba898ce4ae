#pragma once

#include <memory>

#include "platform/Signal.h"
#include "platform/scene/Node.h"

class QQuickWindow;

namespace moonvale {

/// The canvas and what happens to it. It is always 750 units wide and at least 1334 high: a tall screen gets a taller
/// canvas, a wide one gets borders. The borders are not left black: the story's world reaches into them, and behind it
/// lies a backdrop. A `GameWindow` or a `HeadlessWindow` owns it.
class Scene {
public:
    static constexpr Vec2 ReferenceSize{750, 1334};
    static constexpr float MaximumHeight = 1760;
    /// A press this soon after the last one, and this near it in canvas units, is the second tap of a double tap: it
    /// belongs to the first, and so to whatever the first was aimed at.
    static constexpr double DoubleTapInterval = 0.4;
    static constexpr float DoubleTapReach = 60;

    explicit Scene(QQuickWindow& window);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static bool exists();
    static Node canvas();
    /// The canvas's three layers, back to front: the story's backgrounds, the game's windows, and what the system or an
    /// outside service shows above the game. The world alone fills the whole screen, borders and all, around the
    /// canvas's centre; the other two are cut off at the canvas's edges.
    static Node world();
    /// Between the world and the windows, over the borders alone: a window that covers the whole canvas, such as a
    /// loading screen or a dimming, puts its colour here, so that the borders do not show what it hides.
    static Node borders();
    static Node interface();
    static Node overlay();

    /// Destroys everything on the three layers at once, without any component hearing of it.
    static void Clear();
    /// Shows a template behind the canvas, over the whole screen, where the borders of a wide or tall screen show it.
    static void SetBackdrop(std::string_view resource);

    /// How many screen pixels a canvas unit covers.
    static float pixelsPerUnit();
    /// How far a notch or a status bar reaches into the canvas from its top, in canvas units.
    static float safeAreaTopInset();
    static void SetSafeAreaTopInset(float units);
    /// Hands a number of the game's settings to the templates, which read it from their theme under `name`.
    static void SetThemeValue(std::string_view name, double value);

    /// The topmost item that a tap at `point` reaches, leaving out everything within `ignored`. Empty when none.
    static Node Raycast(Vec2 point, const Node& ignored = {});
    static int nodeCount();
    /// The bytes of built-in drawings that stay rendered for the next item that shows one at the same size.
    static std::size_t keptDrawingBytes();
    /// How many times a built-in drawing has been rendered rather than found.
    static int drawingRenderings();
    /// How many times a built-in drawing has been read whole, on the main thread.
    static int drawingsRead();

    /// Escape or the device's back key.
    static Signal<>& backPressed();
    /// Any other key of a hardware keyboard; true for the return key.
    static Signal<bool>& keyPressed();
    static Signal<bool>& focusChanged();
    static Signal<bool>& pauseChanged();

    /// For a new game on the same screen, whose clock starts again: its first press begins a tap of its own.
    static void ForgetTheLastTap();

    /// Asks the application to end after this frame.
    static void Quit();
    static bool isQuitting();

private:
    void Fit();
    void ShowBackdropIfSeen() const;

    class KeyFilter;

    QQuickWindow& window_;
    std::unique_ptr<KeyFilter> keyFilter_;
    Node backdrop_;
    Node canvas_;
    Node world_;
    Node borders_;
    Node interface_;
    Node overlay_;
    float pixelsPerUnit_ = 1;
    float safeAreaTopInset_ = 0;
    bool isQuitting_ = false;
};

}  // namespace moonvale
