/*
 * Produces the game's random numbers from a 32-bit seed, and the hour of the day. The seed is
 * expanded into four state words that each draw advances. The distributions all scale one
 * next_unit() value, so the order of calls decides who gets which number.
 */
#include "engine/runtime/random.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

int g_fixed_hour = -1;

}  // namespace

void Random::set_seed(std::uint32_t seed) {
    seed_ = seed;
    std::uint64_t x = seed;
    // splitmix advances x on each call and maps distinct inputs to distinct outputs, so at most
    // one word is zero; an all-zero state would return 0 forever.
    for (auto& s : s_) s = splitmix(x);
}

void Random::randomize() {
    auto t = std::chrono::steady_clock::now().time_since_epoch().count();
    set_seed(static_cast<std::uint32_t>(t ^ (t >> 32)));
}

// xoshiro256**
std::uint64_t Random::next_u64() {
    std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double Random::next_unit() {
    // Keeps 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(next_u64() >> 11) * 0x1.0p-53;
}

double Random::random(double n) {
    return next_unit() * n;
}

double Random::random_range(double a, double b) {
    return a + next_unit() * (b - a);
}

long long Random::irandom(double n) {
    // irandom(-2.5) has whole = 2, picks from 0, 1, 2 and negates the pick.
    long long whole = static_cast<long long>(std::floor(std::fabs(n)));
    long long r = static_cast<long long>(next_unit() * static_cast<double>(whole + 1));
    return n < 0 ? -r : r;
}

long long Random::irandom_range(double a, double b) {
    // Swapped bounds work, and both are rounded: (5.2, 2.4) gives lo 2, hi 5 and four possible
    // values.
    long long lo = static_cast<long long>(std::llround(std::fmin(a, b)));
    long long hi = static_cast<long long>(std::llround(std::fmax(a, b)));
    return lo + static_cast<long long>(next_unit() * static_cast<double>(hi - lo + 1));
}

Random& rng() {
    static Random r;
    return r;
}

int current_hour() {
    if (g_fixed_hour >= 0) return g_fixed_hour;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour;
}

void set_fixed_hour(int hour) {
    g_fixed_hour = hour;
}

}  // namespace engine
