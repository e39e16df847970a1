// Role: the delivery bag's own logic, as the hero hands the bag in at the end of its route.
#pragma once

#include <string_view>

class DeliveryBag {
public:
    static constexpr std::string_view kRoleName = "delivery bag";
    virtual ~DeliveryBag() = default;

    // The route is over: the bag's state and cool-down start again.
    virtual void ResetBag() = 0;
};
