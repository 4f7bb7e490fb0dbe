#pragma once
// One seedable generator for the whole game, with its own distributions, so a
// seed gives the same sequence on every build and every machine.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 1) { set_seed(seed); }
    void set_seed(std::uint32_t seed);
    std::uint32_t seed() const { return seed_; }
    void randomize();  // a fresh seed from the clock

    std::uint64_t next_u64();
    double next_unit();  // [0, 1)

    double random(double n);                      // [0, n)
    double random_range(double a, double b);      // [a, b)
    long long irandom(double n);                  // whole number 0..n, both ends included
    long long irandom_range(double a, double b);  // whole number between a and b, both included

    template <class T>
    const T& choose(std::initializer_list<T> items) {
        return *(items.begin() + static_cast<size_t>(next_unit() * items.size()));
    }
    template <class T>
    void shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[static_cast<size_t>(next_unit() * i)]);
    }

private:
    std::uint32_t seed_ = 1;
    std::uint64_t s_[4]{};
};

Random& rng();  // the game's generator

// The wall-clock hour, 0–23; tests fix it.
int current_hour();
void set_fixed_hour(int hour);  // -1 returns to the clock

}  // namespace engine
