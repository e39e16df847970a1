// Reading the language files (one per language, English the fallback) and the gear sizes into the text tables.
#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/platform/ContentFile.h"
#include "game/core/AllLanguages.h"
#include "game/core/LanguageTask.h"

namespace {

using json = nlohmann::json;
constexpr int kLanguages = LanguageCodes::kCount;

// A per-item table with the number of items of its catalogue.
struct ItemTable {
    const char* key;
    LanguageTextTable* table;
    // The exact length a list must have: ReadItems and ReadGear refuse a shorter or longer one, so
    // this number and the content files have to change together.
    int items;
};
// The tables that the language files write out in full.
const ItemTable kItemTables[] = {
    {"heroInfoHero", &AllLanguages::heroInfoHero, 7},
    {"otherNameItemBonus", &AllLanguages::otherNameItemBonus, 6},
    {"otherInfoItemBonus", &AllLanguages::otherInfoItemBonus, 6},
};
// The gear tables: an item's name and sizes from gear.json, set out by each language's gearInfo line.
const ItemTable kGearTables[] = {
    {"heroInfoHoverboard", &AllLanguages::heroInfoHoverboard, 20},
    {"heroInfoJetpack", &AllLanguages::heroInfoJetpack, 8},
    {"heroInfoBoat", &AllLanguages::heroInfoBoat, 16},
};
// An entry's position here is its slot in Tables::tasks, from the lookup in SlotOf to the copy at
// the end of Load. taskContent is absent because it is keyed by task number.
const AllLanguages::NamedText kTaskTexts[] = {
    {"taskTitle", &LanguageTask::taskTitle},         {"taskNote", &LanguageTask::taskNote},
    {"taskMessage", &LanguageTask::taskMessage},     {"taskSkipNote", &LanguageTask::taskSkipNote},
    {"taskCantSkip", &LanguageTask::taskCantSkip},   {"taskNotEnough", &LanguageTask::taskNotEnough},
    {"taskTitleBonus", &LanguageTask::taskTitleBonus}, {"taskButSkip", &LanguageTask::taskButSkip},
};
// ReadLanguage refuses any other top-level key, so a misspelt part is reported instead of quietly
// falling back to English. "note" is accepted but not read.
const char* const kFileKeys[] = {"note", "code", "fontA", "fontB", "decimalMark", "gearInfo", "texts", "items", "tasks"};
const char* const kGearFields[] = {"{name}", "{length}", "{width}", "{weight}"};

// A text as read: a value per language, and which languages wrote it.
struct Staged {
    LanguageText text;
    // Kept apart from the text because an empty string is a valid entry: a key written as "" sets
    // its flag and stays empty, while a key left out takes the English text.
    std::array<bool, kLanguages> present{};
};

// Everything one Load builds before it replaces the tables.
struct Tables {
    // Sized from the key tables up front, since ReadTexts writes by slot number and does not grow
    // these lists.
    std::vector<Staged> texts = std::vector<Staged>(AllLanguages::Texts().size());
    std::vector<Staged> tasks = std::vector<Staged>(std::size(kTaskTexts));
    std::vector<Staged> content = std::vector<Staged>(LanguageTask::kTasks);
    // The outer index follows kItemTables. Load makes the rows before it reads a file, because
    // ReadItems writes into them by index.
    std::vector<std::vector<Staged>> items;
    ByLanguage<std::string> gearInfo, decimalMark;
    // The parts outside Staged need their own flags: they tell Load whether to use the language's
    // value or the one at index 0, English.
    std::array<bool, kLanguages> hasGearInfo{}, hasDecimal{};
    ByLanguage<LanguageFont> fontA, fontB;
    std::array<bool, kLanguages> hasFontA{}, hasFontB{};
    // name, length, width, weight of each item of each gear table
    std::vector<std::vector<std::array<std::string, 4>>> gear;
};

// One file being read: its path and text, so that a refusal can name the line of a key.
class FileReader {
public:
    FileReader(std::filesystem::path path, std::string text) : path_(std::move(path)), text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    std::string name() const { return path_.filename().string(); }

    // "<path>: line N: what", N being the line of the first "key" written after `from`.
    bool Refuse(std::string& error, const std::string& what, std::string_view key = {}, size_t from = 0) const {
        return RefuseAt(error, what, OffsetOf(key, from));
    }
    bool RefuseAt(std::string& error, const std::string& what, size_t offset) const {
        offset = std::min(offset, text_.size());
        const auto line = 1 + std::count(text_.begin(), text_.begin() + static_cast<long>(offset), '\n');
        error = path_.string() + ": line " + std::to_string(line) + ": " + what;
        return false;
    }
    // Where the n-th (from 0) character c stands after `from`, or `from`.
    size_t OffsetOfNth(size_t from, char c, int n) const {
        // n goes down only on a match, so n = 0 stops at the first c and n = 2 at the third.
        for (size_t at = from; at < text_.size(); ++at)
            if (text_[at] == c && n-- == 0) return at;
        return from;
    }
    size_t OffsetOf(std::string_view key, size_t from = 0) const {
        if (key.empty()) return 0;
        const size_t at = text_.find("\"" + std::string(key) + "\"", from);
        return at == std::string::npos ? 0 : at;
    }

private:
    std::filesystem::path path_;
    std::string text_;
};

// On success doc holds the parsed object and reader the same text for naming lines. A failed read
// or parse leaves reader empty, so callers may dereference it only after a true result.
bool ReadFile(const std::filesystem::path& path, std::optional<FileReader>& reader, json& doc, std::string& error) {
    std::string text;
    if (!engine::ContentFile::Read(path, engine::ContentFile::kMaxJsonBytes, text, error) ||
        !engine::ContentFile::ParseJson(text, path.string(), doc, error))
        return false;
    // The text is moved only now because ParseJson above still reads it, and the object check
    // below already needs the reader to word its refusal.
    reader.emplace(path, std::move(text));
    if (!doc.is_object()) return reader->Refuse(error, "the file must be a JSON object");
    return true;
}

bool ReadFonts(const FileReader& file, const json& value, const char* key, int language, engine::FontRole role,
               LanguageFont& out, std::string& error) {
    const std::string shape = std::string(key) + " must be a list of {\"file\": a font file name, \"index\": its face}";
    // An empty list is refused as well, so a language whose font flag is set has at least one
    // face.
    if (!value.is_array() || value.empty()) return file.Refuse(error, shape, key);
    out = LanguageFont{language, role, {}};
    for (const json& face : value) {
        if (!face.is_object() || !face.contains("file") || !face["file"].is_string()) return file.Refuse(error, shape, key);
        const std::string name = face["file"].get<std::string>();
        // a plain name looked up in the font folders, never a path
        if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
            name.front() == '.')
            return file.Refuse(error, std::string(key) + ": \"" + name + "\" is not a font file name", key);
        // A face written without "index" is face 0 of its file.
        int index = 0;
        if (face.contains("index")) {
            // The type is tested first, so 1.5 or "1" is refused rather than converted. The range
            // is checked in 64 bits before narrowing to int; otherwise 4294967296 could wrap to 0
            // and pass.
            if (!face["index"].is_number_integer() || face["index"].get<int64_t>() < 0 || face["index"].get<int64_t>() > 63)
                return file.Refuse(error, std::string(key) + ": a face index is a whole number from 0 to 63", key);
            index = face["index"].get<int>();
        }
        // Ignoring an unknown field would let a misspelt "index" quietly select face 0.
        for (const auto& [field, unused] : face.items())
            if (field != "file" && field != "index")
                return file.Refuse(error, std::string(key) + ": a face has only \"file\" and \"index\"", key);
        out.faces.push_back(engine::FontFile{name, index});
    }
    return true;
}

// The position found doubles as the index into the matching staged list. The comparison is exact,
// including case.
int SlotOf(std::span<const AllLanguages::NamedText> named, const std::string& key) {
    for (size_t i = 0; i < named.size(); ++i)
        if (key == named[i].key) return static_cast<int>(i);
    return -1;
}

// Texts of a keyed object into their staged slots; `find` gives a key's slot or -1.
template <class Find>
bool ReadTexts(const FileReader& file, const json& object, const char* what, int language, std::vector<Staged>& slots,
               Find find, std::string& error, size_t from = 0) {
    // `what` serves both as the object's name in messages and as the key whose line is reported.
    if (!object.is_object()) return file.Refuse(error, std::string(what) + " must be an object of key to text", what);
    for (const auto& [key, value] : object.items()) {
        const int slot = find(key);
        if (slot < 0) {
            // Find covers both text tables and Texts() only the file keys, so a key known to the
            // first alone is built in. "notifiTitle" gets that wording, while a general key placed
            // under tasks is reported as not a key of tasks.
            const bool builtIn = AllLanguages::Find(key) && SlotOf(AllLanguages::Texts(), key) < 0;
            return file.Refuse(error,
                               "\"" + key + (builtIn ? "\" is built into the game, not read from the files"
                                                     : "\" is not a key of " + std::string(what)),
                               key, from);
        }
        if (!value.is_string()) return file.Refuse(error, "\"" + key + "\" must be a text", key, from);
        // A file writes only its own language's column of a slot, so the files read before it keep
        // their values.
        slots[static_cast<size_t>(slot)].text[language] = value.template get<std::string>();
        slots[static_cast<size_t>(slot)].present[static_cast<size_t>(language)] = true;
    }
    return true;
}

bool ReadTasks(const FileReader& file, const json& tasks, int language, Tables& tables, std::string& error) {
    if (!tasks.is_object()) return file.Refuse(error, "tasks must be an object", "tasks");
    // taskContent holds an object rather than a text and has no slot in kTaskTexts, so ReadTexts
    // would refuse it as an unknown key. The other entries are copied without it and it is read
    // separately below.
    json named = json::object();
    for (const auto& [key, value] : tasks.items())
        if (key != "taskContent") named[key] = value;
    // Offsets narrow the search for a line: task keys are looked for after "tasks", and task
    // numbers after "taskContent", since a short key such as "12" could also stand earlier in the
    // file.
    const size_t from = file.OffsetOf("tasks");
    if (!ReadTexts(file, named, "tasks", language, tables.tasks,
                   [](const std::string& key) { return SlotOf(kTaskTexts, key); }, error, from))
        return false;
    if (!tasks.contains("taskContent")) return true;
    const size_t contentAt = file.OffsetOf("taskContent", from);
    return ReadTexts(file, tasks["taskContent"], "taskContent", language, tables.content,
                     [](const std::string& key) {
                         // "0" to "159", written without leading zeros
                         if (key.empty() || key.size() > 3 || (key.size() > 1 && key[0] == '0') ||
                             !std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; }))
                             return -1;
                         // One to three digits reach this point, so stoi can neither throw nor
                         // overflow. Refusing "007" above leaves one spelling per task, so two
                         // keys cannot write the same slot.
                         const int task = std::stoi(key);
                         return task < LanguageTask::kTasks ? task : -1;
                     },
                     error, contentAt);
}

bool ReadItems(const FileReader& file, const json& items, int language, Tables& tables, std::string& error) {
    if (!items.is_object()) return file.Refuse(error, "items must be an object of table to list of texts", "items");
    for (const auto& [key, value] : items.items()) {
        // t ends as the index into both kItemTables and tables.items, or as the table count when
        // the key matches none.
        size_t t = 0;
        while (t < std::size(kItemTables) && key != kItemTables[t].key) ++t;
        if (t == std::size(kItemTables)) return file.Refuse(error, "\"" + key + "\" is not a table of items", key);
        const int count = kItemTables[t].items;
        // A list comes whole or not at all. Unlike a keyed text, a single item cannot be left to
        // English; leaving out the whole table makes each of its items fall back.
        if (!value.is_array() || value.size() != static_cast<size_t>(count) ||
            !std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_string(); }))
            return file.Refuse(error, "\"" + key + "\" must be a list of " + std::to_string(count) + " texts", key);
        for (int item = 0; item < count; ++item) {
            Staged& staged = tables.items[t][static_cast<size_t>(item)];
            staged.text[language] = value[static_cast<size_t>(item)].get<std::string>();
            staged.present[static_cast<size_t>(language)] = true;
        }
    }
    return true;
}

// Unknown parts are refused first, then the code is checked, then each part is read if present.
// Only "code" is required here; Load checks afterwards that English has the parts the other
// languages fall back on.
bool ReadLanguage(const FileReader& file, const json& doc, int language, Tables& tables, std::string& error) {
    for (const auto& [key, unused] : doc.items())
        if (std::find_if(std::begin(kFileKeys), std::end(kFileKeys), [&](const char* k) { return key == k; }) ==
            std::end(kFileKeys))
            return file.Refuse(error, "\"" + key + "\" is not a part of a language file", key);
    const std::string code(LanguageCodes::listLangShort[static_cast<size_t>(language)]);
    // contains has to come first, because [] on a const json object is undefined for a missing
    // key. The comparison catches a file saved under another language's name, and also fails for a
    // code that is not a string.
    if (!doc.contains("code") || doc["code"] != code)
        return file.Refuse(error, "the file's \"code\" must be \"" + code + "\"", "code");
    const size_t lang = static_cast<size_t>(language);
    if (doc.contains("fontA")) {
        if (!ReadFonts(file, doc["fontA"], "fontA", language, engine::FontRole::Title, tables.fontA[language], error))
            return false;
        tables.hasFontA[lang] = true;
    }
    if (doc.contains("fontB")) {
        if (!ReadFonts(file, doc["fontB"], "fontB", language, engine::FontRole::Body, tables.fontB[language], error))
            return false;
        tables.hasFontB[lang] = true;
    }
    if (doc.contains("gearInfo")) {
        const json& info = doc["gearInfo"];
        if (!info.is_string()) return file.Refuse(error, "gearInfo must be a text", "gearInfo");
        // Load fills the line by replacing these four fields, so a line without one of them would
        // drop that value from each gear text of the language.
        for (const char* field : kGearFields)
            if (info.get<std::string>().find(field) == std::string::npos)
                return file.Refuse(error, std::string("gearInfo must show ") + field, "gearInfo");
        tables.gearInfo[language] = info.get<std::string>();
        tables.hasGearInfo[lang] = true;
    }
    if (doc.contains("decimalMark")) {
        // An empty mark would turn the weight "2.5" into "25", so it is refused rather than
        // applied.
        if (!doc["decimalMark"].is_string() || doc["decimalMark"].get<std::string>().empty())
            return file.Refuse(error, "decimalMark must be a text such as \".\" or \",\"", "decimalMark");
        tables.decimalMark[language] = doc["decimalMark"].get<std::string>();
        tables.hasDecimal[lang] = true;
    }
    if (doc.contains("texts") &&
        !ReadTexts(file, doc["texts"], "texts", language, tables.texts,
                   [](const std::string& key) { return SlotOf(AllLanguages::Texts(), key); }, error))
        return false;
    if (doc.contains("items") && !ReadItems(file, doc["items"], language, tables, error)) return false;
    // A file without tasks is accepted; its task texts then come from English.
    return !doc.contains("tasks") || ReadTasks(file, doc["tasks"], language, tables, error);
}

bool ReadGear(const std::filesystem::path& folder, Tables& tables, std::string& error) {
    std::optional<FileReader> file;
    json doc;
    if (!ReadFile(folder / "gear.json", file, doc, error)) return false;
    for (const auto& [key, unused] : doc.items())
        if (key != "note" && std::none_of(std::begin(kGearTables), std::end(kGearTables),
                                          [&](const ItemTable& g) { return key == g.key; }))
            return file->Refuse(error, "\"" + key + "\" is not a gear table", key);
    for (const ItemTable& gear : kGearTables) {
        const std::string shape = std::string(gear.key) + " must be a list of " + std::to_string(gear.items) +
                                  " items, each [name, length, width, weight] as texts";
        if (!doc.contains(gear.key) || !doc[gear.key].is_array() ||
            doc[gear.key].size() != static_cast<size_t>(gear.items))
            return file->Refuse(error, shape, doc.contains(gear.key) ? gear.key : std::string_view{});
        // Rows are added in the order of kGearTables, whatever the order in the file, so that Load
        // can pair tables.gear[g] with kGearTables[g].
        auto& rows = tables.gear.emplace_back();
        const size_t tableAt = file->OffsetOf(gear.key);
        int n = 0;
        for (const json& item : doc[gear.key]) {
            // an item is the n-th list inside the table's own
            ++n;
            // Sizes must be quoted: Load inserts them as written and swaps the decimal mark of a
            // weight by editing its text, so a bare 2.5 is refused.
            if (!item.is_array() || item.size() != 4 ||
                !std::all_of(item.begin(), item.end(), [](const json& v) { return v.is_string(); }))
                return file->RefuseAt(error, shape, file->OffsetOfNth(tableAt, '[', n));
            rows.push_back({item[0].get<std::string>(), item[1].get<std::string>(), item[2].get<std::string>(),
                            item[3].get<std::string>()});
        }
    }
    return true;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on after the inserted text. Without that step, replacing "." by "." for a
    // language that uses the point would find the same character forever. `from` must not be
    // empty.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// English for every text a language did not write, each one noted; English itself must be whole.
bool FillFromEnglish(std::vector<Staged>& slots, const std::function<std::string(size_t)>& nameOf,
                     const std::filesystem::path& english, std::vector<std::string>& missing, std::string& error) {
    for (size_t s = 0; s < slots.size(); ++s) {
        Staged& staged = slots[s];
        // Index 0 is English. It is checked before the copy below, so a gap in English stops the
        // load instead of spreading empty texts to the other languages.
        if (!staged.present[0]) {
            error = english.string() + ": no English text for \"" + nameOf(s) + "\"; English is every language's fallback";
            return false;
        }
        for (int language = 1; language < kLanguages; ++language)
            if (!staged.present[static_cast<size_t>(language)]) {
                staged.text[language] = staged.text[0];
                missing.push_back(std::string(LanguageCodes::listLangShort[static_cast<size_t>(language)]) + ": " +
                                  nameOf(s));
            }
    }
    return true;
}

void BuildInTexts() {
    const std::string game(AllLanguages::gameName);
    // An index in the order of the LanguageCodes lists; if that order changes, this has to change
    // too, or another language gets the Vietnamese wording.
    constexpr int kVietnamese = 10;
    for (int language = 0; language < kLanguages; ++language) {
        const bool vietnamese = language == kVietnamese;
        AllLanguages::menuInforDetail[language] =
            game + (vietnamese ? " rat vui. hap dan, mot the loai tro choi chay vo han."
                               : " is a fun, addicting, endless running game.");
        // The start and end pieces have no space at their inner ends, so code that joins them
        // around a number has to add the spaces.
        AllLanguages::menuInforStart[language] = vietnamese ? "Toi dat duoc" : "I scored";
        AllLanguages::menuInforEnd[language] = vietnamese ? "diem, trong tro choi " + game + ", con ban thi sao?"
                                                          : "points, in " + game + ", what about you?";
        AllLanguages::notifiTitle[language] = game;
    }
}

}  // namespace

std::string AllLanguages::FileName(int language) {
    std::string name(LanguageCodes::listLangShort[static_cast<size_t>(language)]);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name + ".json";
}

bool AllLanguages::Load(const std::filesystem::path& folder, int coinBonusInvite, std::string& error) {
    // Everything is read and checked in this local first, and the public tables are touched only
    // after the last check. An early return therefore drops the partly filled staging and leaves
    // the texts in use as they were.
    Tables tables;
    for (const ItemTable& t : kItemTables) tables.items.emplace_back(static_cast<size_t>(t.items));
    // Each language needs its file, even one with little more than its code: the English fallback
    // covers entries missing from a file, not a missing file.
    for (int language = 0; language < kLanguages; ++language) {
        std::optional<FileReader> file;
        json doc;
        if (!ReadFile(folder / FileName(language), file, doc, error) ||
            !ReadLanguage(*file, doc, language, tables, error))
            return false;
    }
    if (!ReadGear(folder, tables, error)) return false;

    const std::filesystem::path english = folder / FileName(0);
    std::vector<std::string> missing;
    // nameOf turns a slot back into a readable name, so a gap is listed as "RU: menuOn" or "RU:
    // taskContent 12". The calls share one list, which becomes missing_ only if the load succeeds.
    if (!FillFromEnglish(tables.texts, [](size_t s) { return std::string(Texts()[s].key); }, english, missing, error) ||
        !FillFromEnglish(tables.tasks, [](size_t s) { return std::string(kTaskTexts[s].key); }, english, missing,
                         error) ||
        !FillFromEnglish(tables.content, [](size_t s) { return "taskContent " + std::to_string(s); }, english, missing,
                         error))
        return false;
    for (size_t t = 0; t < std::size(kItemTables); ++t)
        if (!FillFromEnglish(tables.items[t], [&](size_t s) { return std::string(kItemTables[t].key) + " " + std::to_string(s); },
                             english, missing, error))
            return false;
    // These parts fall back as a whole. The loop only insists on English and notes the gaps; the
    // English value itself is picked further down, where the tables are filled.
    const std::pair<const char*, std::array<bool, kLanguages>*> parts[] = {
        {"fontA", &tables.hasFontA}, {"fontB", &tables.hasFontB}, {"gearInfo", &tables.hasGearInfo},
        {"decimalMark", &tables.hasDecimal}};
    for (const auto& [part, present] : parts) {
        if (!(*present)[0]) {
            error = english.string() + ": no \"" + part + "\"; English is every language's fallback";
            return false;
        }
        for (int language = 1; language < kLanguages; ++language)
            if (!(*present)[static_cast<size_t>(language)])
                missing.push_back(std::string(LanguageCodes::listLangShort[static_cast<size_t>(language)]) + ": " + part);
    }

    // every check passed: the tables take the new texts
    const std::string bonus = std::to_string(coinBonusInvite);
    // {bonus} is replaced in the general texts only. With coinBonusInvite at 500, "{bonus} coins"
    // becomes "500 coins"; the same mark in a task or item text would stay as written.
    for (size_t s = 0; s < tables.texts.size(); ++s) {
        LanguageText& text = *Texts()[s].text;
        text = tables.texts[s].text;
        for (std::string& value : text.values) ReplaceAll(value, "{bonus}", bonus);
    }
    for (size_t s = 0; s < tables.tasks.size(); ++s) *kTaskTexts[s].text = tables.tasks[s].text;
    auto& content = LanguageTask::taskContent.items();
    // Cleared before filling, so a second Load replaces the tasks instead of adding another set
    // after them. The item and gear tables below do the same.
    content.clear();
    for (const Staged& staged : tables.content) content.push_back(staged.text);
    for (size_t t = 0; t < std::size(kItemTables); ++t) {
        auto& items = kItemTables[t].table->items();
        items.clear();
        for (const Staged& staged : tables.items[t]) items.push_back(staged.text);
    }
    for (int language = 0; language < kLanguages; ++language) {
        const size_t lang = static_cast<size_t>(language);
        // A language without its own list gets a copy of English's, whose language field says 0.
        // That is why the field is set again on the next line.
        listFontLangA[language] = tables.fontA[tables.hasFontA[lang] ? language : 0];
        listFontLangA[language].language = language;
        listFontLangB[language] = tables.fontB[tables.hasFontB[lang] ? language : 0];
        listFontLangB[language].language = language;
    }
    for (size_t g = 0; g < std::size(kGearTables); ++g) {
        auto& items = kGearTables[g].table->items();
        items.clear();
        for (const auto& [name, length, width, weight] : tables.gear[g]) {
            LanguageText& text = items.emplace_back();
            for (int language = 0; language < kLanguages; ++language) {
                const size_t lang = static_cast<size_t>(language);
                // The line and the decimal mark fall back separately, so a language may use its
                // own gearInfo with the English mark, or the reverse.
                std::string value = tables.gearInfo[tables.hasGearInfo[lang] ? language : 0];
                std::string shownWeight = weight;
                // The mark is swapped in the weight alone, before it is inserted: "2.5" with the
                // mark "," becomes "2,5", while points in the gearInfo line, the name, the length
                // and the width stay as written.
                ReplaceAll(shownWeight, ".", tables.decimalMark[tables.hasDecimal[lang] ? language : 0]);
                ReplaceAll(value, "{name}", name);
                ReplaceAll(value, "{length}", length);
                ReplaceAll(value, "{width}", width);
                ReplaceAll(value, "{weight}", shownWeight);
                text[language] = std::move(value);
            }
        }
    }
    // Called only once the files have passed, so a refused load leaves the built-in texts alone
    // too.
    BuildInTexts();
    // Replaced only on success, so after a refusal MissingTexts still describes the texts in use.
    missing_ = std::move(missing);
    return true;
}
