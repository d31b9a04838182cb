// The condition on which a row of a form's tables counts: a set of editions for each kind of filer.
//
//     When{4, 5}   !When{0, 1, 2, 3}   Corporation({4})   !Individual({6})   When{4} | Corporation({6})
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

class When {
public:
    // Never.
    constexpr When() = default;
    constexpr When(std::initializer_list<int> editions) {
        for (const int edition : editions) corporation_ |= Bit(edition);
        individual_ = corporation_;
    }

    constexpr bool Holds(int edition, bool corporation) const {
        return ((corporation ? corporation_ : individual_) & Bit(edition)) != 0;
    }
    // For the filer of the current data set.
    bool Holds(int edition) const;

    constexpr When operator!() const { return Of(~corporation_, ~individual_); }
    constexpr When operator|(When other) const {
        return Of(corporation_ | other.corporation_, individual_ | other.individual_);
    }
    friend constexpr When Corporation(When when);
    friend constexpr When Individual(When when);

private:
    // The last bit stands for every value that no table names.
    static constexpr std::uint32_t Bit(int edition) {
        return 1u << (edition >= 0 && edition < 31 ? edition : 31);
    }
    static constexpr When Of(std::uint32_t corporation, std::uint32_t individual) {
        When when;
        when.corporation_ = corporation;
        when.individual_ = individual;
        return when;
    }

    std::uint32_t corporation_ = 0;
    std::uint32_t individual_ = 0;
};

inline constexpr When kAlways = !When();

constexpr When Corporation(When when) { return When::Of(when.corporation_, 0); }
constexpr When Individual(When when) { return When::Of(0, when.individual_); }

// The first row whose `when` holds, or null: for the filer of the current data set, or for the one given.
template <class Row>
const Row* FirstThatHolds(std::span<const Row> rows, int edition) {
    for (const Row& row : rows) {
        if (row.when.Holds(edition)) return &row;
    }
    return nullptr;
}

template <class Row>
const Row* FirstThatHolds(std::span<const Row> rows, int edition, bool corporation) {
    for (const Row& row : rows) {
        if (row.when.Holds(edition, corporation)) return &row;
    }
    return nullptr;
}
