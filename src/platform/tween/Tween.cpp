/*
 * Runs animations to which callers hold only weak handles. A shared list owns the top-level states
 * and moves their clocks on once a frame; `Seek` turns a clock into a loop and a position, and
 * `Show` eases that position, applies it and passes it on to a sequence's children. Killing only
 * sets a flag: the next pass drops what is over and resolves its `Ended` task. A nested state
 * leaves the list and lives on in its sequence, whose clock it follows.
 */
#include "platform/tween/Tween.h"

#include "platform/Log.h"
#include "platform/async/FrameLoop.h"

namespace moonvale {
namespace {

/// Sums of frame times miss a round duration by a hair; that must not cost a frame.
constexpr double Tolerance = 1e-5;

// Equal when both share one control block. Without the expired check, an id that was never set
// would match an empty key.
bool Same(const std::weak_ptr<void>& a, const std::weak_ptr<void>& b) {
    return !a.expired() && !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

struct Tween::State {
    struct Child {
        double at;
        std::shared_ptr<State> tween;
    };

    std::weak_ptr<void> owner;
    std::weak_ptr<void> id;
    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool isUnscaled = false;
    Curve curve;
    Starter starter;
    std::function<void(float)> apply;
    Callback onStart;
    Callback onComplete;
    std::optional<CompletionSource<>> ended;

    /// Of a sequence, in the order they start.
    std::vector<Child> children;
    double lastAppendedAt = 0;

    double elapsed = 0;
    int loop = 0;
    int shownLoop = 0;
    bool hasStarted = false;
    bool hasCompleted = false;
    bool isKilled = false;
    bool isNested = false;

    bool isAlive() const { return !isKilled && !owner.expired(); }
    bool isOver() const { return hasCompleted || !isAlive(); }
    double totalDuration() const { return delay + duration * std::max(loops, 1); }

    /// Shows the tween as it is `time` after it was made.
    void Seek(double time) {
        time -= delay;
        if (isOver() || time < -Tolerance)
            return;
        // Set before the callback, so a call back into `Seek` cannot start it twice. The starter
        // runs only now, after the delay, and its `apply` survives `Rewind`, so later rounds of a
        // sequence begin from the same value.
        if (!std::exchange(hasStarted, true)) {
            Call(onStart);
            if (starter && !apply && isAlive())
                apply = starter();
        }
        // With a duration of 0.5 and three loops, a time of 1.2 gives loop 2, shown at 0.2. A zero
        // duration is at its end at once, even when looping forever, which also keeps it out of
        // the division.
        const bool isAtEnd = duration <= 0 || (loops != Forever && time + Tolerance >= duration * loops);
        const int lastLoop = isAtEnd ? std::max(loops, 1) - 1 : static_cast<int>(std::max(time, 0.0) / duration);
        // A long frame can pass several loops. Each is shown at its end, so the children's last
        // steps and callbacks are not skipped.
        for (; loop < lastLoop; ++loop)
            Show(duration);
        Show(isAtEnd ? duration : std::clamp(time - duration * loop, 0.0, duration));
        if (isAtEnd && !isOver()) {
            hasCompleted = true;
            Call(onComplete);
        }
    }

    void Show(double time) {
        const bool isBackwards = loopType == LoopType::Yoyo && loop % 2 == 1;
        const double position = isBackwards ? duration - time : time;
        if (apply && !isOver())
            apply(curve(duration > 0 ? static_cast<float>(position / duration) : 1));
        // A new forward round lets the children start afresh, callbacks included; a backward one
        // needs them as they are, to scrub them.
        if (std::exchange(shownLoop, loop) != loop && !isBackwards)
            for (const auto& child : children)
                child.tween->Rewind();
        // A callback may add to the sequence or kill it.
        for (size_t index = 0; index < children.size() && !isOver(); ++index) {
            // The copy keeps the child alive if a callback changes the vector. On the way back the
            // last child comes first, so where two animate one property, the earlier has the last
            // word.
            const auto child = children[isBackwards ? children.size() - 1 - index : index];
            isBackwards ? child.tween->Scrub(position - child.at) : child.tween->Seek(position - child.at);
        }
    }

    /// Takes a tween that has run back to an earlier time, without callbacks.
    void Scrub(double time) const {
        time -= delay;
        // Asks `isAlive`, not `isOver`, since a completed child must still run back. For a child
        // at 1 that lasts 0.5, position 2 changes nothing, 1.2 gives the curve 0.2 / 0.5 = 0.4,
        // and 0.4 puts back the start value.
        if (apply && isAlive() && time <= duration)
            apply(curve(duration > 0 ? static_cast<float>(std::max(time, 0.0) / duration) : 0));
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            child->tween->Scrub(time - child->at);
    }

    void Rewind() {
        hasStarted = hasCompleted = false;
        loop = shownLoop = 0;
        for (const auto& child : children)
            child.tween->Rewind();
    }

    void Advance(double time) {
        try {
            Seek(elapsed = time);
        } catch (...) {
            isKilled = true;
            EngineLog::Uncaught(std::current_exception());
        }
    }

    static void Call(const Callback& callback) {
        if (callback)
            RunGuarded(Callback(callback));
    }
};

namespace {

using Running = std::vector<std::shared_ptr<Tween::State>>;

void AdvanceAll(Running& running) {
    // Goes through a copy, since callbacks may make tweens; those first advance in the next frame.
    for (const auto tweens = running; const auto& tween : tweens)
        if (!tween->isNested)
            tween->Advance(tween->elapsed +
                           (tween->isUnscaled ? FrameLoop::unscaledDeltaTime() : FrameLoop::deltaTime()));

    Running over;
    std::erase_if(running, [&](const auto& tween) {
        if (tween->isOver())
            over.push_back(tween);
        return tween->isOver() || tween->isNested;
    });
    // Resolved only now, as code that waits on a tween may make new ones, which must not change
    // the list during `erase_if`.
    for (const auto& tween : over)
        if (tween->ended)
            tween->ended->TrySetResult();
}

Running& RunningTweens() {
    static auto* running = new Running;
    static const auto frames = FrameLoop::lateUpdated().Connect([] { AdvanceAll(*running); });
    return *running;
}

// A nested tween answers to its sequence, so its own owner or id does not find it here.
bool BelongsTo(const Tween::State& tween, const TweenOwner& key) {
    return !tween.isNested && (Same(tween.owner, key.lifetime) || Same(tween.id, key.lifetime));
}

void CompleteNow(Tween::State& tween) {
    if (tween.loops != Tween::Forever)
        tween.Advance(tween.totalDuration());
}

}  // namespace

Tween::Tween(TweenOwner owner, float duration, Starter starter) {
    const auto state = std::make_shared<State>();
    state->owner = std::move(owner.lifetime);
    state->duration = std::max(duration, 0.f);
    state->starter = std::move(starter);
    state->curve = [](float t) { return t * (2 - t); };
    RunningTweens().push_back(state);
    state_ = state;
}

// Does nothing once the state is gone. It returns a plain Tween, so in a chain on a Sequence the
// appending must come before these setters.
template <class Change>
Tween Tween::With(Change change) const {
    if (const auto state = state_.lock())
        change(*state);
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    return With([&](State& state) { state.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](State& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    return With([&](State& state) { std::tie(state.loops, state.loopType) = std::pair(loops, type); });
}

Tween Tween::Unscaled() const {
    return With([](State& state) { state.isUnscaled = true; });
}

Tween Tween::SetId(TweenOwner id) const {
    return With([&](State& state) { state.id = id.lifetime; });
}

Tween Tween::OnStart(Callback callback) const {
    return With([&](State& state) { state.onStart = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return With([&](State& state) { state.onComplete = std::move(callback); });
}

bool Tween::active() const {
    const auto state = state_.lock();
    return state && !state->isOver();
}

void Tween::Kill() const {
    With([](State& state) { state.isKilled = true; });
}

void Tween::Complete() const { With(CompleteNow); }

Task<> Tween::Ended() const {
    if (!active())
        return {};
    auto& ended = state_.lock()->ended;
    return (ended ? *ended : ended.emplace()).task();
}

void Tween::KillAll(TweenOwner ownerOrId) {
    for (const auto& tween : RunningTweens())
        tween->isKilled |= BelongsTo(*tween, ownerOrId);
}

void Tween::CompleteAll(TweenOwner ownerOrId) {
    for (const auto tweens = RunningTweens(); const auto& tween : tweens)
        if (BelongsTo(*tween, ownerOrId))
            CompleteNow(*tween);
}

void Tween::KillAll() {
    for (const auto& tween : RunningTweens())
        tween->isKilled = true;
}

void Tween::KillAllOnGameTime() {
    // A nested tween runs on its sequence's clock, so the sequence's own setting decides.
    for (const auto& tween : RunningTweens())
        tween->isKilled |= !tween->isUnscaled && !tween->isNested;
}

size_t Tween::activeCount() {
    return std::ranges::count_if(RunningTweens(), [](const auto& tween) { return !tween->isOver(); });
}

// Has no length until something is inserted; if still empty at its first advance, it completes
// there.
Sequence::Sequence(TweenOwner owner) : Tween(std::move(owner), 0, nullptr) {}

Sequence Sequence::Insert(float at, const Tween& tween) const {
    const auto child = tween.state_.lock();
    With([&](State& state) {
        if (!child)
            return;
        child->isNested = true;
        // Goes behind those that start at the same time, within the tolerance, so they run in the
        // order they were added.
        const auto later = std::ranges::upper_bound(state.children, at + Tolerance, {}, &State::Child::at);
        state.children.insert(later, {at, child});
        // The child's length is read once, so its delay and loops must be set before it is
        // inserted. At 0.8, with a delay of 0.1 and two loops of 0.3, it ends at 1.5.
        state.duration = std::max(state.duration, at + child->totalDuration());
    });
    return *this;
}

Sequence Sequence::Append(const Tween& tween) const {
    AppendInterval(0);
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    With([&](State& state) { Insert(static_cast<float>(state.lastAppendedAt), tween); });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // The old end becomes the start for the next `Join`: at a length of 1, an interval of 2 leaves
    // the mark at 1 and the length at 3. An interval of 0, as in `Append`, only moves the mark to
    // the end.
    With([&](State& state) { state.lastAppendedAt = std::exchange(state.duration, state.duration + seconds); });
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    AppendInterval(0);
    With([&](State& state) { InsertCallback(static_cast<float>(state.duration), std::move(callback)); });
    return *this;
}

Sequence Sequence::InsertCallback(float at, Callback callback) const {
    // A tween without length completes as soon as the sequence reaches it. The callback so runs
    // again in each forward round, but not on the way back.
    With([&](State& state) { Insert(at, Tween(TweenOwner(state.owner), 0, nullptr).OnComplete(std::move(callback))); });
    return *this;
}

}  // namespace moonvale
