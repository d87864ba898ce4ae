/*
 * Loads pictures from SVG or bitmap files and encodes them as the bytes of JPEG or PNG files.
 * LoadPicture yields unpremultiplied 32-bit ARGB, which BleedColours relies on. A picture can be
 * stored in one piece by EncodeWhole, or as a pair of equal size: an EncodeColour JPEG and an
 * EncodeOpacity PNG that holds the alpha. PictureSources finds the files that a picture depends on
 * without rendering it.
 */
#include "Pictures.h"

#include <librsvg/rsvg.h>

#include <QBuffer>
#include <QImageReader>
#include <cmath>
#include <memory>
#include <span>

namespace moonvale::pack {
namespace {

constexpr int MaxSide = 8192;
/// Above 90 Qt keeps the colour at full resolution, which drawn outlines need.
constexpr int JpegQuality = 92;

QImage RenderSvg(const Path& file) {
    GError* error = nullptr;
    // Takes over the GError and frees it once its message is copied into the exception. Call it
    // only after a librsvg call that failed and set error.
    const auto refuse = [&] {
        const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
        throw ContentError(file, std::string("unreadable picture: ") + g_strstrip(error->message));
    };

    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_file(canonical(file).c_str(), &error), g_object_unref);
    if (!svg)
        refuse();
    // Lengths in physical units depend on this: at 96 dpi, 1in becomes 96 pixels. It has to come
    // before the size is asked for.
    rsvg_handle_set_dpi(svg.get(), 96);
    RsvgRectangle viewport{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &viewport.width, &viewport.height) ||
        std::min(viewport.width, viewport.height) < 1 || std::max(viewport.width, viewport.height) > MaxSide)
        throw ContentError(file, "needs a width and a height of 1 to " + std::to_string(MaxSide) + " pixels");

    QImage image(qRound(viewport.width), qRound(viewport.height), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The surface draws straight into the memory of image without owning it, so image must outlive
    // it. Cairo's ARGB32 is premultiplied, hence the format of image.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(image.bits(), CAIRO_FORMAT_ARGB32, image.width(), image.height(),
                                            static_cast<int>(image.bytesPerLine())),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> painter(cairo_create(surface.get()), cairo_destroy);
    if (!rsvg_handle_render_document(svg.get(), painter.get(), &viewport, &error))
        refuse();
    cairo_surface_flush(surface.get());
    return image;
}

std::string Encode(const QImage& picture, const char* format, int quality = -1) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, format, quality))
        throw std::runtime_error(std::string("Qt cannot write ") + format + " pictures");
    return buffer.data().toStdString();
}

std::span<QRgb> Pixels(QImage& image) {
    // Treats the rows as one block, which holds for 32-bit formats, whose rows have no padding.
    return {reinterpret_cast<QRgb*>(image.bits()), static_cast<std::size_t>(image.width()) * image.height()};
}

/// Gives transparent pixels the colour of their nearest visible neighbour; otherwise JPEG would smear their black
/// into the outline.
void BleedColours(QImage& image) {
    constexpr int Reach = 12;
    const std::span<QRgb> pixels = Pixels(image);
    const int width = image.width(), count = static_cast<int>(pixels.size());

    std::vector<int> edge;
    for (int i = 0; i < count; ++i)
        if (qAlpha(pixels[i]) != 0)
            edge.push_back(i);
    // Grows the visible area ring by ring: edge holds the pixels reached last, and they pass their
    // colour to transparent neighbours. The copy brings a nonzero alpha along, which marks the
    // neighbour as done. At the sides a pixel stands in for its missing neighbour: with a width of
    // 4, index 3 + 1 would lie in the next row.
    for (int step = 0; step < Reach; ++step)
        for (const int i : std::exchange(edge, {}))
            for (const int next : {i % width > 0 ? i - 1 : i, i % width < width - 1 ? i + 1 : i, i - width, i + width})
                if (next >= 0 && next < count && qAlpha(pixels[next]) == 0) {
                    pixels[next] = pixels[i];
                    edge.push_back(next);
                }
    for (QRgb& pixel : pixels)
        pixel |= 0xff000000;
}

}  // namespace

QImage LoadPicture(const Path& file) {
    if (file.extension() == ".svg")
        return RenderSvg(file).convertToFormat(QImage::Format_ARGB32);
    QImageReader reader(QString::fromStdString(file));
    const QImage image = reader.read();
    if (image.isNull())
        throw ContentError(file, "unreadable picture: " + reader.errorString().toStdString());
    return image.convertToFormat(QImage::Format_ARGB32);
}

std::vector<Path> PictureSources(const Path& file) {
    std::vector<Path> sources{file};
    // The list grows during the loop, so SVGs that refer to further SVGs are followed too.
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (sources[i].extension() != ".svg")
            continue;
        const std::string text = ReadFile(sources[i]);
        constexpr std::string_view Attribute = "href=";
        for (auto at = text.find(Attribute); at != std::string::npos; at = text.find(Attribute, at)) {
            // Skips the opening quote as well. In href="a.svg#x" the target is a.svg; "#x" leaves
            // it empty, which gives the folder, and that is no regular file.
            at += Attribute.size() + 1;
            const std::string target = text.substr(std::min(at, text.size()), text.find_first_of("\"'#:", at) - at);
            const Path other = (sources[i].parent_path() / target).lexically_normal();
            if (std::error_code ignored; is_regular_file(other, ignored) && std::ranges::count(sources, other) == 0)
                sources.push_back(other);
        }
    }
    return sources;
}

std::string EncodeWhole(const QImage& picture) {
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const bool isOpaque = std::ranges::all_of(Pixels(image), [](QRgb pixel) { return qAlpha(pixel) >= 250; });
    return isOpaque ? Encode(image, "JPEG", JpegQuality) : Encode(image, "PNG");
}

std::string EncodeColour(const QImage& picture) {
    QImage image = picture.copy();
    BleedColours(image);
    return Encode(image, "JPEG", JpegQuality);
}

std::string EncodeOpacity(const QImage& picture) {
    QImage opacity = picture.convertToFormat(QImage::Format_Alpha8);
    // Both formats use one byte per pixel, so an alpha of 128 becomes grey 128 without a
    // conversion.
    opacity.reinterpretAsFormat(QImage::Format_Grayscale8);
    return Encode(opacity, "PNG");
}

QImage Blur(const QImage& picture) {
    const auto scaled = [&](const QImage& image, int divisor) {
        // Sizes derive from the original: 800 by 400 shrinks to 20 by 10 and ends at 800 by 400
        // again. A side of 10 pixels would round to 0, hence the minimum of 1.
        return image.scaled((picture.size() / divisor).expandedTo({1, 1}), Qt::IgnoreAspectRatio,
                            Qt::SmoothTransformation);
    };
    // Growing in steps rounds off the blocks that one step would leave.
    QImage image = scaled(picture, 40);
    for (const int divisor : {24, 12, 6, 3, 1})
        image = scaled(image, divisor);
    return image;
}

}  // namespace moonvale::pack
