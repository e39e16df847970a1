// One flight path of an ambient plane: where it appears, where it goes, and whether it keeps pace with the run.
#pragma once

#include <glm/vec3.hpp>

struct PointStartEnd {
    glm::vec3 pointStart{0.0f};
    glm::vec3 pointEnd{0.0f};
    bool speedFollow = false;

    PointStartEnd() = default;
    PointStartEnd(const glm::vec3& start, const glm::vec3& end, bool follow)
        : pointStart(start), pointEnd(end), speedFollow(follow) {}
};
