// Fixed-size array indexed over [Lo, Hi], as the data set and the engine count their elements.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace lix {

// Arrays of the data set keep the index ranges used throughout the program
// (loading-point parameters 1..42, bearing slots 1..16, tables 0..73, ...),
// so the index arithmetic of the calculation reads as written. Access is
// always range-checked: a bad index is a programming fault and throws.
template <class T, int Lo, int Hi>
class IndexedArray {
public:
    static constexpr int first = Lo;
    static constexpr int last = Hi;
    static constexpr std::size_t size = static_cast<std::size_t>(Hi - Lo + 1);

    T& operator[](int i) { return items_[offset(i)]; }
    const T& operator[](int i) const { return items_[offset(i)]; }

    void fill(const T& v) { items_.fill(v); }
    bool operator==(const IndexedArray& o) const { return items_ == o.items_; }
    bool operator!=(const IndexedArray& o) const { return items_ != o.items_; }

private:
    static std::size_t offset(int i)
    {
        if (i < Lo || i > Hi)
            throw std::out_of_range("index " + std::to_string(i) + " outside " +
                                    std::to_string(Lo) + ".." + std::to_string(Hi));
        return static_cast<std::size_t>(i - Lo);
    }
    std::array<T, size> items_{};
};

} // namespace lix
