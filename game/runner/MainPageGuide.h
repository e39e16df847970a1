// Role: the main page's side of the tutorial run: its text, the mission panels and the start text.
#pragma once

#include <string>
#include <string_view>

class MainPageGuide {
public:
    static constexpr std::string_view kRoleName = "main page guide";
    virtual ~MainPageGuide() = default;

    // The guide panel's text, by text key.
    virtual void SetGuideText(const std::string& textKey) = 0;
    virtual void ShowMissionsChallenge() = 0;
    virtual void ShowTextBegin() = 0;
};
