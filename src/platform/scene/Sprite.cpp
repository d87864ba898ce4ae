#include "platform/scene/Sprite.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QSvgRenderer>
#include <mutex>

#include "platform/Checked.h"
#include "platform/Log.h"
#include "platform/async/FrameLoop.h"
#include "platform/scene/NodeState.h"
#include "platform/scene/Templates.h"

namespace moonvale {

namespace {

QImage JoinAlpha(QImage colour, const QImage& alpha) {
    colour.setAlphaChannel(alpha.convertToFormat(QImage::Format_Grayscale8).scaled(colour.size()));
    return colour.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

/// A built-in drawing, as `Templates::RenderDrawing` draws it, with a renderer of its own: safe on any thread.
QImage Draw(std::string_view drawing, QSize pixels) {
    QSvgRenderer renderer(QByteArray::fromRawData(drawing.data(), std::ssize(drawing)));
    return Templates::Render(renderer, pixels);
}

/// Reads a package's picture, whose format its first bytes tell. Told it, the toolkit loads that format's plugin
/// alone: left to guess, it loads every plugin it has, with their libraries, to ask each of them.
class PictureReader {
public:
    explicit PictureReader(std::string_view bytes)
        : file_(QByteArray::fromRawData(bytes.data(), std::ssize(bytes))), buffer_(&file_) {
        if (const char* format = FormatOf(bytes)) {
            reader_.setFormat(format);
            reader_.setAutoDetectImageFormat(false);
        }
        reader_.setDevice(&buffer_);
    }

    QSize size() { return reader_.size(); }
    QImage Read() { return reader_.read(); }

private:
    static const char* FormatOf(std::string_view bytes) {
        if (bytes.starts_with("\x89PNG"))
            return "png";
        if (bytes.starts_with("\xff\xd8\xff"))
            return "jpeg";
        if (bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP")
            return "webp";
        return nullptr;
    }

    QByteArray file_;
    QBuffer buffer_;
    QImageReader reader_;
};

QSize SizeOf(std::string_view bytes) {
    const QSize size = PictureReader(bytes).size();
    return size.isValid() ? size : PictureReader(bytes).Read().size();
}

}  // namespace

struct Sprite::Data {
    QImage image;
    std::string name;
    /// The picture's file and that of its opacity, which `owner` keeps, until it is decoded.
    std::shared_ptr<const void> owner;
    std::string_view encoded;
    std::string_view encodedAlpha;
    /// The size of the encoded picture.
    QSize size;
    /// Whether `encoded` is a built-in drawing, to be drawn at `size`.
    bool isDrawing = false;
    std::once_flag decoding;
    /// What `DecodeAsync` gave last, while somebody holds it.
    std::weak_ptr<Data> decodedCopy;
    /// Whether `DecodeAsync` is decoding it now, at which size, and who else asked for it meanwhile.
    bool isDecoding = false;
    QSize decodingSize;
    std::vector<CompletionSource<Sprite>> joined;

    /// Safe on any thread, since the files never change. A valid `scaled` is the size to give it, scaled as the
    /// drawing would scale it, so that it looks the same.
    Sprite DecodeFiles(QSize scaled = {}) const {
        Sprite colour = isDrawing ? Sprite(Draw(encoded, size), name) : Decode(encoded, name);
        if (encodedAlpha.empty() && !scaled.isValid())
            return colour;
        // Taken rather than shared, so that joining the opacity converts it in place instead of copying it first.
        QImage image = std::move(colour.data_->image);
        if (!encodedAlpha.empty())
            image = JoinAlpha(std::move(image), Decode(encodedAlpha, name + "_alpha").data_->image);
        if (scaled.isValid())
            image = image.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return Sprite(std::move(image), name);
    }

    /// The size that covers `wanted` keeping the picture's shape, when that is smaller than the picture; else invalid.
    QSize ScaledSize(QSize wanted) const {
        if (wanted.isEmpty() || size.isEmpty())
            return {};
        QSize scaled = size.scaled(wanted, Qt::KeepAspectRatioByExpanding);
        // A pixel more for the rounding would be drawn scaled by a fraction, and so blurred.
        if (std::abs(scaled.width() - wanted.width()) <= 1 && std::abs(scaled.height() - wanted.height()) <= 1)
            scaled = wanted;
        return scaled.width() < size.width() && scaled.height() < size.height() ? scaled : QSize();
    }
};

Sprite::Sprite(QImage image, std::string name) : data_(std::make_shared<Data>()) {
    data_->image = std::move(image);
    data_->name = std::move(name);
}

Sprite Sprite::Decode(std::string_view bytes, std::string name) {
    QImage image = PictureReader(bytes).Read();
    if (image.isNull())
        throw std::runtime_error("Cannot decode the picture " + name);
    // These are the formats both drawing backends take without converting again. Opacity maps stay one byte a pixel.
    if (image.format() != QImage::Format_Grayscale8)
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return Sprite(std::move(image), std::move(name));
}

Sprite Sprite::DecodeWhenNeeded(std::string bytes, std::string name) {
    auto file = std::make_shared<const std::string>(std::move(bytes));
    const std::string_view view = *file;
    return DecodeWhenNeeded(std::move(file), view, {}, std::move(name));
}

Sprite Sprite::DecodeWhenNeeded(std::shared_ptr<const void> owner, std::string_view bytes, std::string_view alphaBytes,
                                std::string name) {
    Sprite sprite(QImage(), std::move(name));
    sprite.data_->owner = std::move(owner);
    sprite.data_->encoded = bytes;
    sprite.data_->encodedAlpha = alphaBytes;
    sprite.data_->size = SizeOf(bytes);
    return sprite;
}

Sprite Sprite::BuiltIn(std::string_view name) {
    const QString drawing = ToQString(name);
    const QSize pixels = (Templates::DrawingSize(drawing) * 2).toSize();
    auto file = std::make_shared<const QByteArray>(Templates::DrawingText(drawing));
    Sprite sprite{QImage(), std::string(name)};
    if (pixels.isEmpty() || file->isEmpty())
        return sprite;
    sprite.data_->encoded = std::string_view(file->constData(), file->size());
    sprite.data_->owner = std::move(file);
    sprite.data_->size = pixels;
    sprite.data_->isDrawing = true;
    return sprite;
}

Task<Sprite> Sprite::DecodeAsync(int width, int height) const { return Decoded(*this, width, height); }

Task<Sprite> Sprite::Decoded(Sprite sprite, int width, int height) {
    if (!sprite.isEncoded())
        co_return sprite;
    const std::shared_ptr<Data> source = sprite.data_;
    const QSize scaled = source->ScaledSize({width, height});
    const QSize needed = scaled.isValid() ? scaled : source->size;
    // While some copy is alive that is large enough, give or take the rounding of a pixel, it is what is given.
    Sprite copy;
    copy.data_ = source->decodedCopy.lock();
    if (copy && copy.width() + 1 >= needed.width() && copy.height() + 1 >= needed.height())
        co_return copy;
    // Pictures that ask at once, such as both sides of a cross-fade, share one decoding and one copy, when it is large
    // enough for each of them.
    if (source->isDecoding && source->decodingSize.width() + 1 >= needed.width() &&
        source->decodingSize.height() + 1 >= needed.height()) {
        const CompletionSource<Sprite> joining;
        source->joined.push_back(joining);
        co_return co_await joining.task();
    }
    const bool isShared = !source->isDecoding;
    if (isShared) {
        source->isDecoding = true;
        source->decodingSize = needed;
    }
    try {
        // A picture shows from the next tick on: a frame of its own for each would draw the screen again for each.
        copy = co_await RunInBackground([source, scaled] { return source->DecodeFiles(scaled); }, JobEnd::AwaitsTick);
    } catch (const std::exception& failure) {
        EngineLog::Error(failure.what());
    }
    source->decodedCopy = copy.data_;
    if (isShared) {
        source->isDecoding = false;
        for (const auto& joining : std::exchange(source->joined, {}))
            joining.TrySetResult(copy);
    }
    co_return copy;
}

Sprite Sprite::WithAlpha(const Sprite& alpha) const {
    if (!data_ || !alpha || alpha == *this)
        return *this;
    return Sprite(JoinAlpha(image(), alpha.image()), name());
}

int Sprite::width() const { return isEncoded() ? data_->size.width() : image().width(); }
int Sprite::height() const { return isEncoded() ? data_->size.height() : image().height(); }
const std::string& Sprite::name() const { return data().name; }

const QImage& Sprite::image() const {
    const Data& shared = data();
    std::call_once(data_->decoding, [&] {
        if (!shared.encoded.empty())
            RunGuarded([&] { data_->image = shared.DecodeFiles().image(); });
        data_->encoded = data_->encodedAlpha = {};
        data_->owner.reset();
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
