// The text tables as shipped: every key in every language, tags and line breaks kept by each translation, the
// built-in texts, the item tables' sizes, fonts that hold every character; and broken files refused by file and line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "engine/widgets/FontLibrary.h"
#include "engine/widgets/RichText.h"
#include "game/core/AllLanguages.h"
#include "game/core/LanguageTask.h"
#include "tests/support/BuildContent.h"

namespace {

namespace fs = std::filesystem;

// Loads the shipped tables, with bonus as the amount written into the invitation. It returns void
// because ASSERT_TRUE leaves the function it stands in: a failed load is recorded with its message
// and ends this helper, not the calling test.
void LoadShipped(int bonus = 300) {
    std::string error;
    ASSERT_TRUE(AllLanguages::Load(BuildContent().Texts(), bonus, error)) << error;
}

// Every text of a language, each with a name to report it by.
std::vector<std::pair<std::string, std::string>> TextsOf(int language) {
    // The tables are walked in one fixed order whatever the language, so entry i of one language's
    // list and entry i of the English list are the same text. The tag comparison below pairs them
    // by that index.
    std::vector<std::pair<std::string, std::string>> all;
    for (const auto& named : AllLanguages::Texts()) all.emplace_back(named.key, (*named.text)[language]);
    for (const auto& named : AllLanguages::BuiltInTexts()) all.emplace_back(named.key, (*named.text)[language]);
    const std::pair<const char*, const LanguageTextTable*> tables[] = {
        {"heroInfoHero", &AllLanguages::heroInfoHero},           {"heroInfoHoverboard", &AllLanguages::heroInfoHoverboard},
        {"heroInfoJetpack", &AllLanguages::heroInfoJetpack},     {"heroInfoBoat", &AllLanguages::heroInfoBoat},
        {"otherNameItemBonus", &AllLanguages::otherNameItemBonus}, {"otherInfoItemBonus", &AllLanguages::otherInfoItemBonus},
        {"taskContent", &LanguageTask::taskContent}};
    // Each item is reported under its table and number, so the fourth hoverboard appears as
    // "heroInfoHoverboard 3".
    for (const auto& [key, table] : tables)
        for (int item = 0; item < table->size(); ++item)
            all.emplace_back(std::string(key) + " " + std::to_string(item), (*table)[item][language]);
    const std::pair<const char*, const LanguageText*> tasks[] = {
        {"taskTitle", &LanguageTask::taskTitle},       {"taskNote", &LanguageTask::taskNote},
        {"taskMessage", &LanguageTask::taskMessage},   {"taskSkipNote", &LanguageTask::taskSkipNote},
        {"taskCantSkip", &LanguageTask::taskCantSkip}, {"taskNotEnough", &LanguageTask::taskNotEnough},
        {"taskTitleBonus", &LanguageTask::taskTitleBonus}, {"taskButSkip", &LanguageTask::taskButSkip}};
    for (const auto& [key, text] : tasks) all.emplace_back(key, (*text)[language]);
    // listLanguage holds one string for each language, not a text in every language, so it is
    // indexed once.
    all.emplace_back("listLanguage", std::string(AllLanguages::listLanguage[static_cast<size_t>(language)]));
    return all;
}

// Counts matches that don't overlap, since the search goes on behind each match: "a\nb\nc" holds
// two line breaks. The text looked for must not be empty, or the search would stay in place and
// never end.
size_t Count(const std::string& text, std::string_view what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// A copy of the shipped texts folder to break one file of.
struct TextsCopy {
    // The name is made of the seed and the running test's name, so different tests work in
    // different folders. Two copies in one test would share a folder, so the first must be gone
    // before the second is made.
    fs::path folder = fs::temp_directory_path() / ("i20-texts-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                    "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TextsCopy() {
        // A folder left by a run that was cut short is cleared first, because fs::copy fails on
        // files that already exist. The copy takes the files directly in the folder and doesn't
        // descend into subfolders.
        fs::remove_all(folder);
        fs::copy(BuildContent().Texts(), folder);
    }
    ~TextsCopy() { fs::remove_all(folder); }
    // Reads the whole file into memory, lets the callback change it and writes it back over the
    // old content. The method is const because only the file on disk changes.
    void Edit(const std::string& file, const std::function<void(std::string&)>& edit) const {
        std::ifstream in(folder / file);
        std::stringstream text;
        text << in.rdbuf();
        std::string content = text.str();
        edit(content);
        std::ofstream(folder / file, std::ios::trunc) << content;
    }
    // The line of the first place `what` is written in a file.
    int LineOf(const std::string& file, const std::string& what) const {
        // The file is read as it stands now, so after an edit the text sought must be the edited
        // one. Lines count from 1, and 0 means the text isn't there.
        std::ifstream in(folder / file);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n)
            if (line.find(what) != std::string::npos) return n;
        return 0;
    }
};

void Replace(std::string& text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    // Only the first match is replaced. The check makes a case fail when the shipped file no
    // longer holds its text; otherwise an unbroken file would be loaded and the case would test
    // nothing.
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

}  // namespace

TEST(AllLanguages, EveryShippedLanguageWritesEveryText) {
    LoadShipped();
    // Each missing text is a failure of its own, so one run lists them all.
    for (const std::string& missing : AllLanguages::MissingTexts()) ADD_FAILURE() << "falls back to English: " << missing;
    // each language file is its own: no language shows the English text for most of its keys
    for (int language = 1; language < LanguageCodes::kCount; ++language) {
        int same = 0;
        // Index 0 is English, and each equal pair adds one. Up to 19 equal texts pass, which
        // leaves room for words that two languages share.
        for (const auto& named : AllLanguages::Texts()) same += (*named.text)[language] == (*named.text)[0];
        EXPECT_LT(same, 20) << LanguageCodes::listLangShort[static_cast<size_t>(language)] << " is mostly English";
    }
    // the save store names a player without a name before the tables are read: the same words
    for (int language = 0; language < LanguageCodes::kCount; ++language)
        EXPECT_EQ(AllLanguages::topNoName[language], LanguageCodes::topNoName[static_cast<size_t>(language)]);
}

TEST(AllLanguages, TranslationsKeepTheColourTagsLineBreaksAndPlaceholders) {
    LoadShipped();
    const auto english = TextsOf(0);
    for (int language = 1; language < LanguageCodes::kCount; ++language) {
        const auto texts = TextsOf(language);
        const auto code = LanguageCodes::listLangShort[static_cast<size_t>(language)];
        for (size_t i = 0; i < texts.size(); ++i) {
            const std::string& theirs = texts[i].second;
            const std::string& ours = english[i].second;
            EXPECT_FALSE(theirs.empty()) << code << " " << texts[i].first;
            // Only the numbers of tags are compared, not their places, because word order differs
            // between languages. Opening and closing tags are counted apart, so a translation that
            // loses just one of them is caught.
            EXPECT_EQ(Count(theirs, "<color="), Count(ours, "<color=")) << code << " " << texts[i].first << ": " << theirs;
            EXPECT_EQ(Count(theirs, "</color>"), Count(ours, "</color>")) << code << " " << texts[i].first;
            EXPECT_EQ(Count(theirs, "\n"), Count(ours, "\n")) << code << " " << texts[i].first << ": " << theirs;
        }
        // the reward amount goes where the "?" is
        EXPECT_EQ(Count(AllLanguages::menuDetailWeekReward[language], "?"), 1u) << code;
        // Exactly one mark is required: with none the amount would have no place, and with two the
        // place would be unclear.
        EXPECT_EQ(Count(AllLanguages::playWinXTimes[language], "?"), 1u) << code;
    }
}

TEST(AllLanguages, BuildsTheGameNameAndTheInvitationBonusIn) {
    // 250 differs from the helper's default of 300, so finding it in the texts shows that the
    // argument itself was used.
    LoadShipped(250);
    EXPECT_EQ(AllLanguages::gameName, "Lantern Dash");
    EXPECT_EQ(AllLanguages::menuNoteInvite[0],
              "Send out invitations to your friends <color=green>(250 diamonds/ friend)</color>. The more friends you "
              "invite, the more diamonds you will get.");
    for (int language = 0; language < LanguageCodes::kCount; ++language) {
        EXPECT_NE(AllLanguages::menuNoteInvite[language].find("250"), std::string::npos) << language;
        // The number alone would not be enough: a text could hold it and still show a second,
        // unfilled placeholder.
        EXPECT_EQ(AllLanguages::menuNoteInvite[language].find("{bonus}"), std::string::npos) << language;
        EXPECT_EQ(AllLanguages::notifiTitle[language], "Lantern Dash");
    }
    EXPECT_EQ(AllLanguages::menuInforDetail[0], "Lantern Dash is a fun, addicting, endless running game.");
    // Index 10 is the last language, so the checks cover both ends of the table.
    EXPECT_EQ(AllLanguages::menuInforDetail[10], "Lantern Dash rat vui. hap dan, mot the loai tro choi chay vo han.");
    EXPECT_EQ(AllLanguages::menuInforStart[3], "I scored");
    EXPECT_EQ(AllLanguages::menuInforStart[10], "Toi dat duoc");
    EXPECT_EQ(AllLanguages::menuInforEnd[0], "points, in Lantern Dash, what about you?");
    EXPECT_EQ(AllLanguages::menuInforEnd[10], "diem, trong tro choi Lantern Dash, con ban thi sao?");
    // the bonus of the moment the table is built stays
    LoadShipped(900);
    // A second load builds the text anew with its own bonus: 900 now stands where 250 stood.
    EXPECT_NE(AllLanguages::menuNoteInvite[4].find("900"), std::string::npos);
}

TEST(AllLanguages, ItemTablesHoldEveryItemOfTheirCatalogue) {
    LoadShipped();
    // The sizes are written out here, so adding an item to a catalogue or removing one means
    // changing its number here too.
    EXPECT_EQ(AllLanguages::heroInfoHero.size(), 7);
    EXPECT_EQ(AllLanguages::heroInfoHoverboard.size(), 20);
    EXPECT_EQ(AllLanguages::heroInfoJetpack.size(), 8);
    EXPECT_EQ(AllLanguages::heroInfoBoat.size(), 16);
    EXPECT_EQ(AllLanguages::otherNameItemBonus.size(), 6);
    EXPECT_EQ(AllLanguages::otherInfoItemBonus.size(), 6);
    EXPECT_EQ(LanguageTask::taskContent.size(), 160);
    // The four values are those of the gear.json row "Speedster", "80", "26", "2.2": the name,
    // then length, width and weight with their units.
    EXPECT_EQ(AllLanguages::heroInfoHoverboard[3][0], "Speedster\nLength: 80 cm\nWidth: 26 cm\nWeight: 2.2 kg");
    // rfind with start position 0 can match only at the beginning, so a result of 0 means the text
    // starts with these words.
    EXPECT_EQ(AllLanguages::heroInfoHero[0][0].rfind("Name: Blaze\n", 0), 0u);
    // Item 159 is the last of the 160 tasks.
    EXPECT_EQ(LanguageTask::taskContent[159][0], "Stay in same lane for 30 seconds");
    EXPECT_EQ(LanguageTask::taskButSkip[0], "SKIP");
    // German writes the decimal comma
    EXPECT_NE(AllLanguages::heroInfoHoverboard[3][3].find("2,2"), std::string::npos);
    // an item outside its catalogue reads empty rather than past the end
    EXPECT_EQ(AllLanguages::heroInfoBoat[16][0], "");
    // With 16 boats the valid items are 0 to 15, so 16 is the first past the end and -1 the last
    // before the start.
    EXPECT_EQ(AllLanguages::heroInfoBoat[-1][0], "");
}

TEST(AllLanguages, AnIndexOutsideTheLanguagesReadsEnglish) {
    LoadShipped();
    // The languages run from 0 to 10: -1 lies just below them, 11 just above and 99 far outside.
    for (int index : {-1, 11, 99}) {
        EXPECT_EQ(AllLanguages::menuOn[index], "On");
        // The item is valid and only the language is not, so the English task is read and not the
        // empty text of an unknown item.
        EXPECT_EQ(LanguageTask::taskContent[0][index], "Collect 100 diamonds");
        EXPECT_EQ(AllLanguages::listFontLangA[index].faces.front().file, AllLanguages::listFontLangA[0].faces.front().file);
    }
    // An unknown code gives -1, which as an index reads English by the rule checked above.
    EXPECT_EQ(LanguageCodes::IndexOfShort("XX"), -1);
}

TEST(AllLanguages, EachLanguagesFontsHoldEveryCharacterOfItsTexts) {
    LoadShipped();
    engine::FontLibrary fonts;
    AllLanguages::RegisterFonts(fonts);
    for (int language = 0; language < LanguageCodes::kCount; ++language) {
        const auto code = LanguageCodes::listLangShort[static_cast<size_t>(language)];
        for (engine::FontRole role : {engine::FontRole::Title, engine::FontRole::Body}) {
            const engine::FontList* list = fonts.List(language, role);
            ASSERT_NE(list, nullptr) << code << ": " << fonts.error();
            const auto& chosen = role == engine::FontRole::Title ? AllLanguages::listFontLangA : AllLanguages::listFontLangB;
            // The first face must come from the file the language table names. Without this check,
            // a fallback font holding the same characters could hide a list that was never
            // registered.
            ASSERT_EQ(list->faces.front()->file, chosen[language].faces.front().file) << code << " fonts not handed over";
            // A set, so a character lacking in many texts is reported once for each font list.
            std::set<char32_t> lacking;
            for (const auto& [key, text] : TextsOf(language))
                for (char32_t c : engine::RichText::Parse(text, glm::vec4(1.0f)).text) {
                    // Control characters such as the line break are laid out, not drawn, and need
                    // no glyph. The colour tags have already been taken out by the parser.
                    if (c < 0x20) continue;
                    // One face of the list is enough: a character counts as lacking only when no
                    // face holds it.
                    if (std::none_of(list->faces.begin(), list->faces.end(),
                                     [&](const engine::FontFace* f) { return f->HasGlyph(c); }))
                        lacking.insert(c);
                }
            for (char32_t c : lacking)
                ADD_FAILURE() << code << (role == engine::FontRole::Title ? " A" : " B") << " lacks U+" << std::hex
                              << static_cast<uint32_t>(c);
        }
    }
}

TEST(AllLanguages, AKeyALanguageLacksTakesTheEnglishTextAndIsReported) {
    TextsCopy copy;
    copy.Edit("de.json", [](std::string& t) {
        const size_t at = t.find("\"menuOn\"");
        ASSERT_NE(at, std::string::npos);
        // Erases from the key up to and including the line's end, hence the + 1: a key at 100 with
        // its line break at 120 takes 21 characters. The comma goes with the entry, so the file
        // stays valid JSON.
        t.erase(at, t.find('\n', at) - at + 1);
    });
    std::string error;
    ASSERT_TRUE(AllLanguages::Load(copy.folder, 300, error)) << error;
    EXPECT_EQ(AllLanguages::menuOn[3], "On");
    // Exactly one entry, made of the language code and the key: the untouched files report
    // nothing.
    EXPECT_EQ(AllLanguages::MissingTexts(), std::vector<std::string>{"DE: menuOn"});
}

TEST(AllLanguages, ABrokenFileIsRefusedNamingTheFileAndLineAndTheTablesStay) {
    LoadShipped();
    // A copy, not a reference: a reference would follow the table and compare it with itself after
    // a refused load.
    const std::string russianOn = AllLanguages::menuOn[1];
    struct Case {
        const char* file;
        std::string find, replace;
        // where the fault is written, to find its line; and a word of the message
        std::string at, says;
    };
    // Each row breaks one file in one way: a lost colon, a number for a text, an unknown key, a
    // key the game fills itself, another language's code, a font path leaving its folder, a
    // seventh text in a list of six, task 160 where 159 is the last, and a gear row cut to two
    // values.
    const Case cases[] = {
        {"ru.json", "\"menuOn\": ", "\"menuOn\" ", "\"menuOn\"", "column"},
        {"fr.json", "\"menuOff\": \"", "\"menuOff\": 7, \"x\": \"", "\"menuOff\"", "must be a text"},
        {"es.json", "\"menuLow\"", "\"menuLowe\"", "\"menuLowe\"", "not a key of texts"},
        {"pt.json", "\"menuHigh\"", "\"notifiTitle\"", "\"notifiTitle\"", "built into the game"},
        {"vn.json", "\"code\": \"VN\"", "\"code\": \"EN\"", "\"code\"", "\"VN\""},
        {"jp.json", "\"fontA\": [{\"file\": \"", "\"fontA\": [{\"file\": \"../", "\"fontA\"", "not a font file name"},
        {"kr.json", "\"otherNameItemBonus\": [", "\"otherNameItemBonus\": [\"x\", ", "\"otherNameItemBonus\"",
         "list of 6 texts"},
        {"cn.json", "\"taskContent\": {", "\"taskContent\": {\"160\": \"x\", ", "\"160\"", "not a key of taskContent"},
        {"gear.json", "[\"Speedster\", \"80\", \"26\", \"2.2\"]", "[\"Speedster\", 80]", "Speedster", "[name, length"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps the faults apart. It is removed at the end of the pass,
        // which frees the folder name for the next one.
        TextsCopy copy;
        copy.Edit(c.file, [&](std::string& t) { Replace(t, c.find, c.replace); });
        std::string error;
        EXPECT_FALSE(AllLanguages::Load(copy.folder, 300, error)) << c.file;
        // The line is looked up after the edit, so it is the one the loader saw.
        const std::string line = "line " + std::to_string(copy.LineOf(c.file, c.at));
        EXPECT_NE(error.find(c.file), std::string::npos) << error;
        EXPECT_NE(error.find(line), std::string::npos) << error << " (expected " << line << ")";
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        // The Russian text must be unchanged after each refusal, so a failed load leaves the
        // tables as they were.
        EXPECT_EQ(AllLanguages::menuOn[1], russianOn) << c.file;
    }
    // English is the fallback, so it must hold every key
    TextsCopy copy;
    // The comma is removed along with the entry, so the JSON stays valid and the refusal is about
    // the missing key. The same gap in German only falls back to English.
    copy.Edit("en.json", [](std::string& t) { Replace(t, "\"menuOn\": \"On\",", ""); });
    std::string error;
    EXPECT_FALSE(AllLanguages::Load(copy.folder, 300, error));
    EXPECT_NE(error.find("en.json"), std::string::npos) << error;
    EXPECT_NE(error.find("menuOn"), std::string::npos) << error;
}
