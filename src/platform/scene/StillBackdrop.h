#pragma once

#include <memory>

#include "platform/scene/Node.h"

class QRectF;

namespace moonvale {

/// Keeps what lies beneath a part that moves on its own, as a hint that bobs until the player acts, from being drawn
/// again every frame. In software a frame draws the moving part's rectangle with every item beneath it; while this is
/// held, the pixels that a frame drew beneath the part's travel are kept, and from then on copied there as one opaque
/// picture, which the frame draws instead of every item beneath it. Whenever anything beneath changes, moves, comes or
/// fades, the copy is let go, and taken again from a frame once that has stayed still. Nothing is kept while an item
/// beneath is of a kind whose changes cannot be seen, or in a window that other graphics draw.
class StillBackdrop {
public:
    StillBackdrop();
    /// `travel` is how far the part moves from where it is now.
    StillBackdrop(const Node& moving, Vec2 travel);
    /// For a part that changes within `area`, in its own units, as a hole that pulses within its reach.
    StillBackdrop(const Node& changing, const QRectF& area);
    ~StillBackdrop();
    StillBackdrop(StillBackdrop&&) noexcept;
    StillBackdrop& operator=(StillBackdrop&&) noexcept;

    /// Whether the frame copies what lies beneath the moving part rather than drawing it.
    bool isCopied() const;
    /// How many copies the screen shows, whoever holds them.
    static int shownCopies();
    /// Whether the item is one that shows such a copy: the game's own code does not see these.
    static bool IsCopy(const QQuickItem& item);

private:
    class Copy;
    struct Held;
    std::unique_ptr<Held> held_;
};

}  // namespace moonvale
