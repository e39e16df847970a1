// The texts of the boot and loading screens, per language (index order of LanguageCodes; English the fallback).
#pragma once

#include <string>
#include <string_view>

class BootTexts {
public:
    BootTexts() = delete;

    // Keys: "notifiPermission", "notifiButNext", "menuWaitMoment", "topLoading", "loadingOffline". An unknown key
    // reads as itself, so a missing text shows where it is missing.
    static std::string Get(std::string_view key, int language);
};
