// Run-time state a copy of its owner must not take: a copy starts from T{}.
#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

// A component's default copy then carries every setting and none of what the original was doing, so a setting
// added later is in every clone without anyone listing it.
template <class T>
class NotCopied {
public:
    NotCopied() = default;
    NotCopied(const NotCopied&) {}
    // Deleted so that `a = b` between two of these cannot silently do nothing.
    NotCopied& operator=(const NotCopied&) = delete;

    template <class U>
        requires(!std::same_as<std::remove_cvref_t<U>, NotCopied> && std::assignable_from<T&, U &&>)
    NotCopied& operator=(U&& value) {
        value_ = std::forward<U>(value);
        return *this;
    }

    // Reads and writes like the value it holds.
    operator T&() { return value_; }
    operator const T&() const { return value_; }
    T& get() { return value_; }
    const T& get() const { return value_; }

    // A pointer is followed; any other value is reached by its members.
    auto operator->() {
        if constexpr (std::is_pointer_v<T>) return value_;
        else return &value_;
    }
    auto operator->() const {
        if constexpr (std::is_pointer_v<T>) return value_;
        else return &value_;
    }

    // A held callback tests and calls like itself.
    explicit operator bool() const
        requires std::is_class_v<T> && std::constructible_from<bool, const T&>
    {
        return static_cast<bool>(value_);
    }
    template <class... Args>
        requires std::invocable<T&, Args...>
    decltype(auto) operator()(Args&&... args) {
        return std::invoke(value_, std::forward<Args>(args)...);
    }

private:
    T value_{};
};

}  // namespace engine
