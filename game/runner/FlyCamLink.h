// Role: the fly-cam's scene side as the hero meets it: the guide's fly-cam, the temple laid beneath the ride, and
// the sky and fog put back when the hero lands.
#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

class FlyCamLink {
public:
    static constexpr std::string_view kRoleName = "fly-cam";
    virtual ~FlyCamLink() = default;

    // The guide's fly-cam step calls a fly-cam at once (again, when none is on its way).
    virtual void CallGuideFlyCam() = 0;
    // The ride under a carrier has reached its height: the planes go, the temple is laid beneath, its music plays.
    virtual void ReachTempleHeight() = 0;
    // The hero has landed from its ride under the fly-cam: the sky and the fog clear.
    virtual void DropHero() = 0;
    // A flight or ride power-up starts while a fly-cam is on its way: the fly-cam leaves.
    virtual void HideFlyCam() = 0;
    // The hero's trigger met an object that is no item: when it is the fly-cam, the hero is caught.
    virtual void CatchFlyCam(engine::GameObject& touched) = 0;
};
