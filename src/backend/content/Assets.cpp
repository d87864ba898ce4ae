/*
 * Finds a character's face picture, or its alpha counterpart, by searching the sprite names for
 * the expression.
 */
#include "backend/content/Assets.h"

#include <fmt/format.h>

#include "frame/common/Tolva.h"

namespace moonvale {
namespace {

Sprite FindExpression(const std::vector<Sprite>& sprites, std::string_view expression, const std::string& character) {
    // The match is by substring and the list order decides: "sad" also fits a sprite named
    // "sad_cry" if that comes first. Empty sprites are skipped.
    for (const Sprite& sprite : sprites)
        if (sprite && sprite.name().find(expression) != std::string::npos)
            return sprite;
    Tolva::LogError(fmt::format("No facial expression {} found for character {}", expression, character));
    return {};
}

}  // namespace

Sprite CommonCharacterAsset::GetSpriteForFacialExpression(std::string_view expression) const {
    return FindExpression(facialExpressionSprites, expression, name);
}

Sprite CommonCharacterAsset::GetAlphaSpriteForFacialExpression(std::string_view expression) const {
    return FindExpression(facialExpressionAlphaSprites, expression, name);
}

}  // namespace moonvale
