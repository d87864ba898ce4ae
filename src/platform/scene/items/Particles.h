#pragma once

#include <QQuickItem>
#include <random>

#include "platform/Signal.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/Sprite.h"

namespace moonvale {

class Picture;

/// Emits small pictures from anywhere in its rectangle. They drift, spin, and fade in and out, on unscaled time.
/// Speeds are units a second; angles are degrees, counter-clockwise from the right.
class Particles : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString source MEMBER source_)
    Q_PROPERTY(QColor tint MEMBER tint_)
    Q_PROPERTY(bool playing MEMBER isPlaying_)
    /// Particles a second while playing.
    Q_PROPERTY(float rate MEMBER rate_)
    /// Particles at once when the game starts it.
    Q_PROPERTY(int burst MEMBER burst_)
    Q_PROPERTY(float lifetime MEMBER lifetime_)
    Q_PROPERTY(float particleSize MEMBER particleSize_)
    Q_PROPERTY(float speed MEMBER speed_)
    Q_PROPERTY(float direction MEMBER direction_)
    Q_PROPERTY(float spread MEMBER spread_)
    Q_PROPERTY(float gravity MEMBER gravity_)
    Q_PROPERTY(float spin MEMBER spin_)
    /// Added to every particle's velocity; y points up.
    Q_PROPERTY(float windX MEMBER windX_)
    Q_PROPERTY(float windY MEMBER windY_)
    /// The smallest particle, as a share of `particleSize`.
    Q_PROPERTY(float smallestScale MEMBER smallestScale_)

public:
    explicit Particles(QQuickItem* parent = nullptr);

    /// Takes the place of `source`.
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    void Play();
    void Emit(int count);

private:
    struct Particle {
        Picture* picture = nullptr;
        QPointF velocity;
        float age = 0;
        float lifetime = 0;
        float spin = 0;

        bool isAlive() const { return age < lifetime; }
    };

    void Advance(float seconds);
    float Between(float low, float high);

    QString source_ = "sparkle";
    QColor tint_ = Qt::white;
    bool isPlaying_ = true;
    float rate_ = 8;
    int burst_ = 0;
    float lifetime_ = 1.5f;
    float particleSize_ = 28;
    float speed_ = 30;
    float direction_ = 90;
    float spread_ = 360;
    float gravity_ = 0;
    float spin_ = 0;
    float windX_ = 0;
    float windY_ = 0;
    float smallestScale_ = 0.45f;
    Sprite sprite_;

    float due_ = 0;
    std::vector<Particle> particles_;
    /// Its own numbers, so that decoration never changes what the game draws.
    std::minstd_rand random_;
    Subscription frames_;
};

}  // namespace moonvale
