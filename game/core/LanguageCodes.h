// The eleven languages in their fixed index order: names, short codes, support, device names, the no-name text.
#pragma once

#include <array>
#include <string>
#include <string_view>

// Every text list of the game is indexed in this order; index 0 (English) is the fallback.
class LanguageCodes {
public:
    LanguageCodes() = delete;

    static constexpr int kCount = 11;
    using Column = std::array<std::string_view, kCount>;

    // Each language's name in its own language, as the language list shows it.
    static const Column listLanguage;
    // The short code saved under "SaveSetLanguage".
    static const Column listLangShort;
    // Only supported languages are offered and chosen.
    static const std::array<bool, kCount> listSupport;
    // The device's name for each language, as the device services report it.
    static const Column deviceLanguageNames;
    // The name shown for a player who has not signed in.
    static const Column topNoName;

    // Index of a short code ("EN" is 0), or -1.
    static int IndexOfShort(std::string_view code);
    // Index of a device language name ("French" is 2), or -1.
    static int IndexOfDeviceName(std::string_view name);
    static bool IsSupported(int index) { return index >= 0 && index < kCount && listSupport[index]; }
    // The short code of an index; English for an index outside the list.
    static std::string ShortOf(int index);
};
