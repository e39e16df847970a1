// Role: the chaser behind the hero as the run asks for it: its restart, its place and its models shown or hidden.
#pragma once

#include <string_view>

class RunChaser {
public:
    static constexpr std::string_view kRoleName = "chaser";
    virtual ~RunChaser() = default;

    // A run starts (firstStart: the menu shows it, so no run clip yet) or the hero is revived.
    virtual void ReStart(bool firstStart) = 0;
    // At the near place while the distance is 0 or 1, else far and hidden; newPointX puts it back at its own x.
    virtual void SetNearFarPoint(bool newPointX) = 0;
    // Every model of the chaser; showing waits while the bonus road or the temple runs.
    virtual void ShowMesh() = 0;
    virtual void HideMesh() = 0;
};
