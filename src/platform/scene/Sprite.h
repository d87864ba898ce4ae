#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/async/Task.h"

class QImage;

namespace moonvale {

/// A decoded picture. Copies share the pixels, which never change; an empty sprite stands for "none".
/// Making one is safe on any thread.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(QImage image, std::string name = {});

    /// Decodes PNG, JPEG or WebP; throws when the bytes are no picture.
    static Sprite Decode(std::string_view bytes, std::string name = {});

    /// For a large picture that may never be shown: it stays encoded until its size or pixels are asked for, on the
    /// main thread. Bytes that are no picture are logged then, and show nothing.
    static Sprite DecodeWhenNeeded(std::string bytes, std::string name = {});
    /// A picture that stays in its package, which `owner` keeps in memory, and is decoded only for as long as something
    /// needs its pixels. With `alphaBytes`, the brightness of that picture becomes its opacity. Its size is read at
    /// once.
    static Sprite DecodeWhenNeeded(std::shared_ptr<const void> owner, std::string_view bytes,
                                   std::string_view alphaBytes, std::string name);

    /// The pixels of such a picture, decoded off the main thread into a sprite of their own, which gives them back
    /// when its last copy goes: one of a long list can be let go of while it is out of sight. While some copy that is
    /// large enough is alive, it is what this gives at once. Any other sprite is itself. Main thread only.
    /// A picture that is shown smaller than it is is decoded just large enough to cover `width` x `height` pixels,
    /// keeping its shape; 0 x 0 is its own size.
    Task<Sprite> DecodeAsync(int width = 0, int height = 0) const;

    /// A drawing that is built into the game, by the name of its .svg file: `Sprite::BuiltIn("diamond")`, at twice its
    /// own size. Like a picture from a package, it is drawn off the main thread, and only while it is needed.
    /// Main thread only.
    static Sprite BuiltIn(std::string_view name);

    /// This picture with the brightness of `alpha` as its opacity. A pair that has been joined already is the same
    /// sprite twice, and costs nothing.
    Sprite WithAlpha(const Sprite& alpha) const;

    explicit operator bool() const { return data_ != nullptr; }
    /// Whether it is still encoded, so that asking for its pixels would decode them on the spot.
    bool isEncoded() const;
    bool operator==(const Sprite&) const = default;

    int width() const;
    int height() const;
    const std::string& name() const;
    const QImage& image() const;

private:
    struct Data;
    const Data& data() const;
    static Task<Sprite> Decoded(Sprite sprite, int width, int height);

    std::shared_ptr<Data> data_;
};

}  // namespace moonvale
