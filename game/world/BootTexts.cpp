// Boot and loading texts; languages without their own line yet show the English one.
#include "game/world/BootTexts.h"

#include <array>

#include "game/core/LanguageCodes.h"

namespace {

// Looks up a boot text by key in a small fixed table and picks the column of the wanted language.
// Get falls back twice: to the English column when the language has no text of its own, and to the
// key itself when no row matches. The position of a text in its row is its language index, so a
// new row must keep the column order.
struct Entry {
    std::string_view key;
    std::array<std::string_view, LanguageCodes::kCount> texts;
};

// Columns: English, Russian, French, German, Spanish, Portuguese, Arabic, Japanese, Korean, Chinese, Vietnamese.
const Entry kTexts[] = {
    {"notifiPermission",
     {"Welcome! To keep your progress and show the boards of your country, the game asks for storage, location and "
      "phone permissions. You can play even if you refuse them.",
      "", "Bienvenue ! Pour garder vos progr\xC3\xA8s et afficher les classements de votre pays, le jeu demande "
          "l'acc\xC3\xA8s au stockage, \xC3\xA0 la position et au t\xC3\xA9l\xC3\xA9phone. Vous pouvez jouer m\xC3\xAA"
          "me en refusant.",
      "Willkommen! Damit dein Fortschritt erhalten bleibt und die Bestenlisten deines Landes erscheinen, fragt das "
      "Spiel nach Speicher, Standort und Telefon. Du kannst auch ohne sie spielen.",
      "", "", "", "", "", "", ""}},
    {"notifiButNext", {"NEXT", "", "SUIVANT", "WEITER", "SIGUIENTE", "PR\xC3\x93XIMO", "", "", "", "", "TI\xE1\xBA\xBEP"}},
    {"menuWaitMoment",
     {"Just a moment...", "", "Un instant...", "Einen Moment...", "Un momento...", "Um momento...", "", "", "", "", ""}},
    {"topLoading", {"Loading", "", "Chargement", "Laden", "Cargando", "Carregando", "", "", "", "", ""}},
    {"loadingOffline",
     {"offline track", "", "piste hors ligne", "Offline-Strecke", "pista sin conexi\xC3\xB3n", "pista offline", "",
      "", "", "", ""}},
};

}  // namespace

// Language 3 with "topLoading" gives "Laden", while language 99 or -1 gives "Loading".
std::string BootTexts::Get(std::string_view key, int language) {
    for (const Entry& entry : kTexts) {
        if (entry.key != key) continue;
        // The range is checked before the array is indexed; an index out of range becomes an empty
        // view and so takes the same English path as a missing translation.
        const bool known = language >= 0 && language < LanguageCodes::kCount;
        const std::string_view text = known ? entry.texts[static_cast<size_t>(language)] : std::string_view();
        return std::string(text.empty() ? entry.texts[0] : text);
    }
    return std::string(key);
}
