#pragma once

#include <QImage>

#include "Sources.h"

namespace moonvale::pack {

/// Renders an SVG at its own size, or reads a PNG or JPEG. Throws `ContentError`.
QImage LoadPicture(const Path& file);

/// `file` and the files that it refers to.
std::vector<Path> PictureSources(const Path& file);

/// JPEG when the picture is opaque, else PNG.
std::string EncodeWhole(const QImage& picture);
std::string EncodeColour(const QImage& picture);
std::string EncodeOpacity(const QImage& picture);

QImage Blur(const QImage& picture);

}  // namespace moonvale::pack
