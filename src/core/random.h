#pragma once

#include <chrono>
#include <cstdint>
#include <random>

namespace kairo {

// The one pseudo-random generator, seeded once: the same seed poses the same sequence of problems
// for the same sequence of presses. The program seeds it from the clock (or --seed); a test's
// program keeps the fixed seed.
class Random {
 public:
  static constexpr std::uint32_t kSeed = 20261209u;
  explicit Random(std::uint32_t seed = kSeed) : engine_(seed) {}

  // A seed from the clock's nanoseconds, mixed so that launches close in time differ in every bit.
  static std::uint32_t clockSeed() {
    auto z = std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count()) +
             std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) +
             0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return std::uint32_t(z ^ (z >> 31));
  }

  // Uniform in [0, 1), never 1.0: 53 random bits scaled by 2^-53.
  double next() {
    const std::uint64_t bits = (std::uint64_t{engine_()} << 32 | engine_()) >> 11;
    return static_cast<double>(bits) * 0x1.0p-53;
  }
  // Int(n × r + 1): 1 .. n, each equally likely.
  int pick(int n) { return static_cast<int>(n * next() + 1.0); }

 private:
  std::mt19937 engine_;
};

}  // namespace kairo
