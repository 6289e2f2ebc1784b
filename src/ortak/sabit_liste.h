// SPDX-License-Identifier: GPL-3.0-or-later
// A list of at most N entries kept in place: for the short lists a frame builds and throws
// away (the level's targets, the buttons of the end screen), which should not cost an
// allocation each time.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <vector>

template <class T, std::size_t N>
class SabitListe {
public:
    SabitListe() = default;
    SabitListe(std::initializer_list<T> l) {
        for (const T& t : l) push_back(t);
    }
    explicit SabitListe(const std::vector<T>& v) {
        for (const T& t : v) push_back(t);
    }

    void push_back(const T& t) {
        if (n_ == N) throw std::length_error("SabitListe dolu");
        ogeler_[n_++] = t;
    }
    std::size_t size() const { return n_; }
    bool empty() const { return n_ == 0; }
    const T& operator[](std::size_t i) const { return ogeler_[i]; }
    const T& front() const { return ogeler_[0]; }
    const T& back() const { return ogeler_[n_ - 1]; }
    const T* begin() const { return ogeler_.data(); }
    const T* end() const { return ogeler_.data() + n_; }

private:
    std::array<T, N> ogeler_{};
    std::size_t n_ = 0;
};
