// The language table; the order here is the order of every text list and must not change.
#include "game/core/LanguageCodes.h"

namespace {

// Keeps five parallel columns that describe one language per position, so an index found in one
// column reads the same language in the others. The two lookups share this linear search, which
// compares exactly, capitals included. ShortOf goes the other way and turns an index back into a
// code.
int IndexIn(const LanguageCodes::Column& column, std::string_view value) {
    for (int i = 0; i < LanguageCodes::kCount; ++i)
        if (column[i] == value) return i;
    // No entry has this index, so a caller can tell an unknown language from English, which is 0.
    return -1;
}

}

const LanguageCodes::Column LanguageCodes::listLanguage = {
    "English", "Русский", "Français", "Deutsche", "Español", "Português",
    "عربى",    "日本語",  "한국어",   "中文",     "Tiếng Việt",
};

const LanguageCodes::Column LanguageCodes::listLangShort = {
    "EN", "RU", "FR", "DE", "ES", "PT", "SA", "JP", "KR", "CN", "VN",
};

const std::array<bool, LanguageCodes::kCount> LanguageCodes::listSupport = {
    true, true, true, true, true, true, true, true, true, true, true,
};

const LanguageCodes::Column LanguageCodes::deviceLanguageNames = {
    "English", "Russian", "French",   "German", "Spanish",    "Portuguese",
    "Arabic",  "Japanese", "Korean", "Chinese", "Vietnamese",
};

const LanguageCodes::Column LanguageCodes::topNoName = {
    "No name", "Без имени", "Sans nom",  "Kein Name", "Sin nombre", "Sem nome",
    "بلا اسم", "名前なし",  "이름 없음", "无名",      "Không tên",
};

int LanguageCodes::IndexOfShort(std::string_view code) {
    return IndexIn(listLangShort, code);
}

int LanguageCodes::IndexOfDeviceName(std::string_view name) {
    return IndexIn(deviceLanguageNames, name);
}

// The range test makes a failed lookup usable as it is: -1 gives "EN".
std::string LanguageCodes::ShortOf(int index) {
    return std::string(index >= 0 && index < kCount ? listLangShort[index] : listLangShort[0]);
}
