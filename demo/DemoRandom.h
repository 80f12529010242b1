#pragma once
#include <QtGlobal>

namespace demo {

// A small generator with the same sequence on every platform and standard library
// (std::uniform_int_distribution is not), so a seed always gives the same demo data.
class DemoRandom {
public:
    explicit DemoRandom(quint64 seed) : state_(seed) {}

    quint64 next()
    {
        // splitmix64
        quint64 z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // 0 <= result < n; 0 when n <= 0.
    int below(int n) { return n <= 0 ? 0 : int(next() % quint64(n)); }

    // lo <= result <= hi.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }

    // A real number in [0, 1).
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

    bool chance(double probability) { return unit() < probability; }

    template <class List>
    const auto& pick(const List& list)
    {
        return list[below(int(list.size()))];
    }

private:
    quint64 state_;
};

}  // namespace demo
