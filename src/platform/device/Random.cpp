/*
 * Draws the game's numbers from one shared generator, so an added or removed draw shifts those
 * that follow. It runs on a random seed until Seed replaces it; GUIDs come from Qt instead.
 */
#include "platform/device/Random.h"

#include <QUuid>
#include <random>

namespace moonvale {
namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator{std::random_device()()};
    return generator;
}

}  // namespace

void Random::Seed(std::uint64_t seed) { Generator().seed(seed); }

int Random::Range(int min, int max) {
    // The distribution includes both ends, hence max - 1: Range(1, 7) gives 1 to 6.
    return min < max ? std::uniform_int_distribution(min, max - 1)(Generator()) : min;
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

float Random::Value() { return std::uniform_real_distribution<float>()(Generator()); }

std::string NewGuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(); }

}  // namespace moonvale
