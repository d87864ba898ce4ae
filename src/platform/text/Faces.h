#pragma once

#include <QString>
#include <QStringView>

namespace moonvale {

/// The typefaces that the toolkit knows. For every font it loads, at each size and weight, the toolkit compares the
/// request with every font it knows, which on a desktop with hundreds of fonts made up a third of a launch. So it is
/// shown only the game's own faces, and a family or a letter beyond them is brought in from the system's fonts when a
/// text first asks for it, which draws it in the same face as before.
class Faces {
public:
    /// Before the toolkit starts. Without the system's font configuration the toolkit keeps it whole.
    static void UseOwn();

    /// Makes `family`, and a face for every character of `text` that the known faces lack, known to the toolkit.
    /// Returns whether it learnt of a new face, which texts laid out before do not use yet.
    static bool Provide(const QString& family, QStringView text);
};

}  // namespace moonvale
