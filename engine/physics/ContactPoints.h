// The world points of one touching region, held in place: a contact manifold has at most four, so contact events
// never allocate.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

#include <glm/glm.hpp>

namespace engine {

class ContactPoints {
public:
    // More than a manifold can hold; points past it are dropped.
    static constexpr size_t kCapacity = 8;

    ContactPoints() = default;
    ContactPoints(std::initializer_list<glm::vec3> points) {
        for (const glm::vec3& p : points) push_back(p);
    }

    void push_back(const glm::vec3& p) {
        if (size_ < kCapacity) points_[size_++] = p;
    }
    void clear() { size_ = 0; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const glm::vec3& operator[](size_t i) const { return points_[i]; }
    const glm::vec3* begin() const { return points_.data(); }
    const glm::vec3* end() const { return points_.data() + size_; }

private:
    std::array<glm::vec3, kCapacity> points_{};
    size_t size_ = 0;
};

}  // namespace engine
