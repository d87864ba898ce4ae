/*
 * Keeps a pool of `Picture` children for short-lived decoration. `Emit` refills a slot whose
 * particle has outlived its time, or adds one, and the frame signal drives `Advance`, which emits
 * what the rate calls for, then moves, turns and fades the living.
 */
#include "platform/scene/items/Particles.h"

#include <numbers>

#include "platform/async/FrameLoop.h"
#include "platform/scene/items/Picture.h"

namespace moonvale {

Particles::Particles(QQuickItem* parent) : QQuickItem(parent), random_(FrameLoop::frameCount() + 1) {
    // The step is capped, so a stall of 2 seconds counts as 0.1 and does not release a flood of
    // particles.
    frames_ = FrameLoop::updated().Connect([this] { Advance(std::min(FrameLoop::unscaledDeltaTime(), 0.1f)); });
}

void Particles::Play() {
    isPlaying_ = true;
    Emit(burst_);
}

void Particles::Emit(int count) {
    for (; count > 0; --count) {
        auto particle = std::ranges::find_if_not(particles_, &Particle::isAlive);
        if (particle == particles_.end())
            particle = particles_.insert(particle, {new Picture(this)});
        const float angle = (direction_ + Between(-spread_, spread_) / 2) * std::numbers::pi_v<float> / 180;
        // The sine is negated because y grows downwards in an item, so a direction of 90 moves up.
        particle->velocity = QPointF(std::cos(angle), -std::sin(angle)) * speed_ * Between(0.4f, 1.2f);
        particle->velocity += QPointF(windX_, -windY_);
        particle->age = 0;
        particle->lifetime = lifetime_ * Between(0.7f, 1.2f);
        particle->spin = Between(-spin_, spin_);

        auto& picture = *particle->picture;
        sprite_ ? picture.SetSprite(sprite_) : picture.SetSource(source_);
        picture.setProperty("tint", tint_);
        picture.setSize({particleSize_, particleSize_});
        picture.setScale(Between(smallestScale_, 1));
        picture.setPosition(QPointF(width() * Between(0, 1), height() * Between(0, 1)) -
                            picture.boundingRect().center());
        picture.setOpacity(0);
    }
}

void Particles::Advance(float seconds) {
    if (isVisible() && isPlaying_) {
        due_ += rate_ * seconds;
        Emit(static_cast<int>(due_));
        // Keeps the fraction for later frames: a rate of 8 at 60 frames a second adds only 0.13 a
        // frame.
        due_ -= std::floor(due_);
    }
    for (auto& particle : particles_) {
        if (!particle.isAlive())
            continue;
        // Hiding the item ends its particles at the next frame, which frees their slots.
        particle.age = isVisible() ? particle.age + seconds : particle.lifetime;
        particle.velocity.ry() += gravity_ * seconds;
        const float life = particle.age / particle.lifetime;
        auto& picture = *particle.picture;
        picture.setPosition(picture.position() + particle.velocity * seconds);
        picture.setRotation(picture.rotation() + particle.spin * seconds);
        // Fully opaque from 15% to 50% of the life; at 75% it is (1 - 0.75) / 0.5 = 0.5.
        picture.setOpacity(std::clamp(std::min(life / 0.15f, (1 - life) / 0.5f), 0.f, 1.f));
    }
}

float Particles::Between(float low, float high) { return Lerp(low, high, std::generate_canonical<float, 24>(random_)); }

}  // namespace moonvale
