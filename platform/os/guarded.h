#pragma once

#include <mutex>
#include <utility>

// A value that several threads share, and the lock that goes with it.
template <class T>
class Guarded {
public:
    Guarded() = default;
    explicit Guarded(T value) : m_value(std::move(value)) {}

    T Load() const {
        const std::lock_guard guard(m_mutex);
        return m_value;
    }

    void Store(T value) {
        const std::lock_guard guard(m_mutex);
        m_value = std::move(value);
    }

    // Calls `use(value)` under the lock, and returns what it does.
    auto With(auto use) {
        const std::lock_guard guard(m_mutex);
        return use(m_value);
    }
    auto With(auto use) const {
        const std::lock_guard guard(m_mutex);
        return use(m_value);
    }

private:
    mutable std::mutex m_mutex;
    T m_value{};
};
