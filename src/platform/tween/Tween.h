#pragma once

#include <functional>
#include <memory>

#include "platform/async/Task.h"
#include "platform/scene/Node.h"
#include "platform/tween/Ease.h"

namespace moonvale {

/// What a tween belongs to, or is grouped under: a node, or a view, mediator or command (`this`).
class TweenOwner {
public:
    TweenOwner(const Node& node) : lifetime(node.lifetime()) {}
    TweenOwner(const Owner* owner) : lifetime(owner->lifetime()) {}
    explicit TweenOwner(std::weak_ptr<void> lifetime) : lifetime(std::move(lifetime)) {}

    std::weak_ptr<void> lifetime;
};

enum class LoopType { Restart, Yoyo };

/// A handle to an animation; Tweens.h makes them. It runs from the frame it is made in, on game time, with an
/// out-quad easing, and reads its start value when its delay is over. It is killed when its owner ends.
/// A handle to a tween that is over does nothing.
class Tween {
public:
    /// Called when the tween starts; returns what applies each eased step, from 0 to 1.
    using Starter = std::function<std::function<void(float)>()>;
    using Callback = std::function<void()>;
    static constexpr int Forever = -1;

    Tween() = default;
    Tween(TweenOwner owner, float duration, Starter starter);

    Tween SetEase(Ease ease, float overshoot = DefaultOvershoot) const { return SetEase(CurveOf(ease, overshoot)); }
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    /// Runs on real time, whatever the time scale.
    Tween Unscaled() const;
    /// `KillAll(id)` reaches it too, besides `KillAll(owner)`.
    Tween SetId(TweenOwner id) const;
    Tween OnStart(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    bool active() const;
    /// Stops it where it is; its callbacks never run.
    void Kill() const;
    /// Jumps to its end and runs its callbacks.
    void Complete() const;
    /// Done when it has completed or was killed.
    Task<> Ended() const;

    static void KillAll(TweenOwner ownerOrId);
    static void CompleteAll(TweenOwner ownerOrId);
    static void KillAll();
    /// Spares the unscaled ones: a window that is fading out would stay on the screen for good.
    static void KillAllOnGameTime();
    static size_t activeCount();

    struct State;

private:
    friend class Sequence;

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<State> state_;
};

/// Tweens one after another and side by side. It takes over the tweens it is given, which then follow its clock.
class Sequence : public Tween {
public:
    explicit Sequence(TweenOwner owner);

    Sequence Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float at, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    Sequence InsertCallback(float at, Callback callback) const;
};

}  // namespace moonvale
