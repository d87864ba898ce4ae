#include "platform/scene/Sprite.h"

#include <QImage>
#include <mutex>

#include "platform/Checked.h"
#include "platform/Log.h"
#include "platform/async/FrameLoop.h"

namespace moonvale {

struct Sprite::Data {
    QImage image;
    std::string name;
    /// The picture's file, until it is decoded.
    std::string encoded;
    std::once_flag decoding;
    /// What `DecodeAsync` gave last, while somebody holds it.
    std::weak_ptr<Data> decodedCopy;
};

Sprite::Sprite(QImage image, std::string name) : data_(std::make_shared<Data>()) {
    data_->image = std::move(image);
    data_->name = std::move(name);
}

Sprite Sprite::Decode(std::string_view bytes, std::string name) {
    QImage image = QImage::fromData(QByteArrayView(bytes.data(), std::ssize(bytes)));
    if (image.isNull())
        throw std::runtime_error("Cannot decode the picture " + name);
    // These are the formats both drawing backends take without converting again. Opacity maps stay one byte a pixel.
    if (image.format() != QImage::Format_Grayscale8)
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return Sprite(std::move(image), std::move(name));
}

Sprite Sprite::DecodeWhenNeeded(std::string bytes, std::string name) {
    Sprite sprite(QImage(), std::move(name));
    sprite.data_->encoded = std::move(bytes);
    return sprite;
}

Task<Sprite> Sprite::DecodeAsync() const { return Decoded(*this); }

Task<Sprite> Sprite::Decoded(Sprite sprite) {
    if (!sprite.isEncoded())
        co_return sprite;
    const std::shared_ptr<Data> source = sprite.data_;
    // While some copy is alive, it is what is given.
    Sprite copy;
    copy.data_ = source->decodedCopy.lock();
    if (copy)
        co_return copy;
    try {
        copy = co_await RunInBackground([bytes = source->encoded, name = source->name] { return Decode(bytes, name); });
    } catch (const std::exception& failure) {
        EngineLog::Error(failure.what());
        co_return Sprite();
    }
    source->decodedCopy = copy.data_;
    co_return copy;
}

Sprite Sprite::WithAlpha(const Sprite& alpha) const {
    if (!data_ || !alpha || alpha == *this)
        return *this;
    QImage joined = image();
    joined.setAlphaChannel(alpha.image().convertToFormat(QImage::Format_Grayscale8).scaled(joined.size()));
    return Sprite(joined.convertToFormat(QImage::Format_ARGB32_Premultiplied), name());
}

int Sprite::width() const { return image().width(); }
int Sprite::height() const { return image().height(); }
const std::string& Sprite::name() const { return data().name; }

const QImage& Sprite::image() const {
    const Data& shared = data();
    std::call_once(data_->decoding, [&] {
        if (!shared.encoded.empty())
            RunGuarded([&] { data_->image = Decode(std::exchange(data_->encoded, {}), shared.name).image(); });
    });
    return shared.image;
}

bool Sprite::isEncoded() const { return data_ && data_->image.isNull() && !data_->encoded.empty(); }

const Sprite::Data& Sprite::data() const {
    if (!data_)
        throw MissingObject("Sprite");
    return *data_;
}

}  // namespace moonvale
