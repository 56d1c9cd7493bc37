// Random numbers for generated recordings. The engine is std::mt19937_64, whose sequence the
// C++ standard fixes; the distributions are our own, because those of the standard library
// (std::normal_distribution and the others) may differ from one library to the next and a
// seed must always give the same values.
#pragma once

#include <cstdint>
#include <random>

namespace joltscope::gen {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed)
        : engine_(seed) {}

    std::uint64_t Bits() { return engine_(); }

    // Uniform in [0, 1) from 53 random bits.
    double Uniform() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    double Uniform(double low, double high) { return low + (high - low) * Uniform(); }

    // Uniform in [low, high]; the modulo bias is far below anything a recording shows.
    std::uint64_t Integer(std::uint64_t low, std::uint64_t high) {
        return low + engine_() % (high - low + 1);
    }

    bool Chance(double probability) { return Uniform() < probability; }

    // Close to a standard normal value: the sum of four 16-bit uniform values taken from one
    // draw (Irwin-Hall), centred and scaled to unit variance. Cheap enough for the noise of
    // millions of samples, and exactly reproducible.
    double Gaussian() {
        const std::uint64_t bits = engine_();
        const auto sum = static_cast<double>((bits & 0xFFFF) + ((bits >> 16) & 0xFFFF) +
                                             ((bits >> 32) & 0xFFFF) + (bits >> 48));
        constexpr double kMean = 4 * 65535 / 2.0;
        constexpr double kDeviation = 65536 * 0.57735026918962576; // 65536 * sqrt(4 / 12)
        return (sum - kMean) / kDeviation;
    }

private:
    std::mt19937_64 engine_;
};

} // namespace joltscope::gen
