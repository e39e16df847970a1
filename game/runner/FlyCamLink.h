// Role: the fly-cam as the hero meets it: caught or missed at a jump, the catch at the top, the guide's fly-cam.
#pragma once

#include <string_view>

class HeroController;
namespace engine {
class GameObject;
}

class FlyCamLink {
public:
    static constexpr std::string_view kRoleName = "fly-cam";
    virtual ~FlyCamLink() = default;

    enum class AtJump { none, caught, missed };
    // Asked at a jump while a fly-cam is on its way (Modules::flyCamNow).
    virtual AtJump CheckFlyCamAtJump() = 0;
    // At the top of a rise timed to catch the fly-cam (Modules::flyCamCatch).
    virtual void RunFlyCamCatch() = 0;
    // The guide's last step calls a fly-cam at once.
    virtual void CallGuideFlyCam() = 0;
    // The clip chain of the fly-cam ride, while statusGame is flyScene.
    virtual void ReturnRunFlyScene(HeroController& hero) = 0;
    // The hero has landed from its ride under the fly-cam: the fly-cam lets go and the sky clears.
    virtual void DropHero() = 0;
    // A flight or ride power-up starts while a fly-cam is on its way: the fly-cam leaves.
    virtual void HideFlyCam() = 0;
    // The hero's trigger met an object that is no item: when it is the fly-cam, the hero is caught.
    virtual void CatchFlyCam(engine::GameObject& touched) = 0;
};
