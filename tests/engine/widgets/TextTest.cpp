// Text: colour spans, shaping of Arabic and Vietnamese, line breaking, shrinking and drawing to the atlas.
#include <gtest/gtest.h>

#include <set>

#include "engine/widgets/Text.h"
#include "engine/widgets/TextLayout.h"
#include "tests/engine/widgets/WidgetFixture.h"

using namespace engine;

namespace {

// GoogleTest builds a new fixture for each TEST_F, so every test gets its own library and faces
// set with SetFaces in one test do not reach the next.
struct Fonts : ::testing::Test {
    FontLibrary library;
    const FontList* List(int language, FontRole role = FontRole::Body) {
        const FontList* list = library.List(language, role);
        // A missing list is recorded as a failure with the library's own error text, but null is
        // still returned, so callers check the pointer before using it.
        EXPECT_NE(list, nullptr) << library.error();
        return list;
    }
    // Parses the tags with white as the base colour, then shapes with the language's Body list.
    // Without a list it returns an empty text instead of null, so the result can be dereferenced;
    // List has already recorded the failure.
    std::shared_ptr<const ShapedText> Shape(const std::string& s, int language) {
        const FontList* list = List(language);
        if (!list) return std::make_shared<ShapedText>();
        return ShapedText::Shape(RichText::Parse(s, glm::vec4(1.0f)), *list);
    }
    // Flattens paragraphs, runs and glyphs in stored order and keeps just the ids. Comparing two
    // results therefore says nothing about advances or offsets.
    static std::vector<uint32_t> GlyphIds(const ShapedText& t) {
        std::vector<uint32_t> ids;
        for (const auto& p : t.paragraphs)
            for (const auto& r : p.runs)
                for (const auto& g : r.glyphs) ids.push_back(g.glyph);
        return ids;
    }
};

}  // namespace

TEST(RichText, ColourTagsColourTheirSpansAndNest) {
    const glm::vec4 white(1.0f);
    // One colour is kept per character of the stripped text: a white, b green, c cyan, d green
    // again once the inner tag closes, e white, and the three characters of the literal <b> white,
    // eight in all.
    const RichText t = RichText::Parse("a<color=green>b<color=#00F4FFFF>c</color>d</color>e<b>", white);
    EXPECT_EQ(t.text, U"abcde<b>");  // tags other than colour are shown as written
    // The name green means 128 of 255, not full green, which is lime further down. In the hex form
    // F4 is 244 and the last pair is alpha.
    const glm::vec4 green(0, 128 / 255.0f, 0, 1), cyan(0, 244 / 255.0f, 1, 1);
    const std::vector<glm::vec4> expected{white, green, cyan, green, white, white, white, white};
    ASSERT_EQ(t.colors.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(t.colors[i][k], expected[i][k], 1e-6) << i;

    // An opening tag with an unknown name or a hex value of the wrong length stays in the text,
    // while the closing tag after x is still removed.
    const RichText unknown = RichText::Parse("<color=nope>x</color> <color=#12>y", white);
    EXPECT_EQ(unknown.text, U"<color=nope>x <color=#12>y");
    const RichText lines = RichText::Parse("Double tap to\nuse <color=lime>HOVERBOARD</color>", white);
    // "Double tap to" has 13 characters, so the line break sits at index 13 and survives parsing.
    EXPECT_EQ(lines.text.find(U'\n'), 13u);
    EXPECT_EQ(lines.colors[lines.text.find(U'H')], glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(RichText::DecodeUtf8("\xC3\x28"), U"\uFFFD(");  // a broken sequence never swallows the next byte
}

TEST_F(Fonts, EveryLanguageHasBothListsAndEveryDisplayNameHasItsGlyphs) {
    // The position in this table is the language number that other tests pass directly: 6 is
    // Arabic, 9 Chinese and 10 Vietnamese.
    const char* names[FontLibrary::kLanguages] = {"English", "Русский", "Français", "Deutsche", "Español", "Português",
                                                  "عربى", "日本語", "한국어", "中文", "Tiếng Việt"};
    for (int lang = 0; lang < FontLibrary::kLanguages; ++lang)
        for (FontRole role : {FontRole::Title, FontRole::Body}) {
            const FontList* list = List(lang, role);
            ASSERT_NE(list, nullptr);
            for (char32_t c : RichText::DecodeUtf8(names[lang])) {
                bool found = false;
                // One face that has the character is enough, since later faces in the list serve
                // as fallbacks for the first.
                for (const FontFace* f : list->faces) found = found || f->HasGlyph(c);
                EXPECT_TRUE(found) << FontLibrary::LanguageCode(lang) << " lacks U+" << std::hex << uint32_t(c);
            }
        }
}

TEST_F(Fonts, FacesChosenForALanguageReplaceItsBuiltInList) {
    const FontList* before = List(9, FontRole::Title);
    ASSERT_NE(before, nullptr);
    // Guards the test itself: if the built-in list already began with this file, the checks after
    // SetFaces would pass without any replacement.
    ASSERT_NE(before->faces.front()->file, "NotoSansCJK-Bold.ttc");
    // A .ttc file is a collection of several faces, so the number beside the name selects one of
    // them; a plain .ttf uses 0.
    library.SetFaces(9, FontRole::Title, {{"NotoSansCJK-Bold.ttc", 2}, {"NotoSans-Bold.ttf", 0}});
    const FontList* after = List(9, FontRole::Title);
    ASSERT_NE(after, nullptr);
    ASSERT_EQ(after->faces.size(), 2u);
    EXPECT_EQ(after->faces.front()->file, "NotoSansCJK-Bold.ttc");
    EXPECT_EQ(after->faces.front()->index, 2);
    EXPECT_TRUE(after->faces.front()->HasGlyph(U'中'));
    // the other role of the language keeps its own faces
    EXPECT_EQ(List(9, FontRole::Body)->faces.front()->file, "NotoSans-Regular.ttf");
}

TEST_F(Fonts, ArabicLettersJoinAndRunRightToLeft) {
    const std::string word = "\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x89";  // the four letters of the display name
    const auto joined = Shape(word, 6);
    ASSERT_EQ(joined->paragraphs.size(), 1u);
    const auto& run = joined->paragraphs[0].runs.at(0);
    // In the Unicode bidirectional algorithm an odd level means right to left.
    EXPECT_EQ(run.level % 2, 1);
    // in visual order the last letter comes first
    ASSERT_EQ(run.glyphs.size(), 4u);
    // A cluster is the index of the source character, so the leftmost glyph of the four-letter
    // word carries 3 and the rightmost carries 0.
    EXPECT_EQ(run.glyphs.front().cluster, 3u);
    EXPECT_EQ(run.glyphs.back().cluster, 0u);
    // each letter takes a joined form, unlike the same letter alone
    const std::string letters[] = {"\xD8\xB9", "\xD8\xB1", "\xD8\xA8", "\xD9\x89"};
    int differs = 0;
    for (int i = 0; i < 4; ++i) {
        const uint32_t alone = GlyphIds(*Shape(letters[i], 6)).at(0);
        // Glyphs are in visual order, so letter i of the word is found at 3 - i: the first letter
        // is glyph 3.
        const uint32_t inWord = run.glyphs[size_t(3 - i)].glyph;
        differs += alone != inWord;
    }
    EXPECT_GE(differs, 3);  // the second letter does not join forward, so only its right side changes

    // placed in a box, the first letter sits rightmost; Latin inside keeps its own order
    TextBox box;
    box.size = {400, 40};
    box.fontSize = 20;
    const auto mixed = Shape(word + " ABC", 6);
    const TextLayoutResult laid = TextLayout::Arrange(*mixed, box);
    float xFirst = 0, xA = 0, xC = 0;
    // Clusters count through the whole string: the word takes 0 to 3, the space 4, then A, B and C
    // are 5, 6 and 7.
    for (const PlacedGlyph& g : laid.glyphs) {
        if (g.cluster == 0) xFirst = g.origin.x;
        if (g.cluster == 5) xA = g.origin.x;
        if (g.cluster == 7) xC = g.origin.x;
    }
    EXPECT_GT(xFirst, xC);
    EXPECT_LT(xA, xC);
}

TEST_F(Fonts, VietnameseStackedMarksComposeOrStackOverTheirBase) {
    // decomposed marks give the same glyphs as the precomposed letters
    const auto precomposed = Shape("Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t", 10);
    // Here e is followed by circumflex and acute, and later by dot below and circumflex. Each
    // group has to become one glyph, which leaves 10 for the ten visible characters, space
    // included.
    const auto decomposed = Shape("Tie\xCC\x82\xCC\x81ng Vie\xCC\xA3\xCC\x82t", 10);
    EXPECT_EQ(GlyphIds(*precomposed), GlyphIds(*decomposed));
    EXPECT_EQ(GlyphIds(*precomposed).size(), 10u);
    // a base with no precomposed form keeps its marks as zero-width glyphs placed over it
    const auto stacked = Shape("q\xCC\x82\xCC\x81", 10);
    const auto& glyphs = stacked->paragraphs[0].runs.at(0).glyphs;
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_GT(glyphs[0].advance, 0);
    EXPECT_EQ(glyphs[1].advance, 0);
    EXPECT_EQ(glyphs[2].advance, 0);
    // the acute sits higher than the circumflex it stacks on
    EXPECT_GT(glyphs[2].offset.y, glyphs[1].offset.y);
}

TEST_F(Fonts, LinesBreakAtSpacesOrBetweenCjkCharactersAndShrinkToFit) {
    TextBox box;
    box.size = {200, 300};
    box.fontSize = 20;
    const auto english = Shape("Send out invitations to your friends and get more diamonds", 0);
    const TextLayoutResult en = TextLayout::Arrange(*english, box);
    EXPECT_GE(en.lineCount, 3);
    EXPECT_LE(en.extent.x, 200.01f);
    // no line starts with the space it broke at
    std::set<uint32_t> firstClusters;
    // Starts at a value meant to differ from the first baseline, so that the first glyph also
    // counts as a line start.
    float lastY = 1;
    for (const PlacedGlyph& g : en.glyphs)
        if (g.origin.y != lastY) {
            // The cluster indexes the paragraph's text directly, which works because this string
            // has no line break and so forms a single paragraph.
            EXPECT_NE(english->paragraphs[0].text[g.cluster], U' ');
            lastY = g.origin.y;
        }

    // There are no spaces to break at. Eighteen full-width characters at size 20 need about 360
    // units, so a 200-unit box forces a break between characters.
    const auto chinese = Shape("获得钻石、钥匙、滑板等更多奖励的机会", 9);
    const TextLayoutResult cn = TextLayout::Arrange(*chinese, box);
    EXPECT_GE(cn.lineCount, 2);
    EXPECT_LE(cn.extent.x, 200.01f);

    const auto twoLines = Shape("COMPETITOR\n(Need to reset)", 0);
    EXPECT_EQ(TextLayout::Arrange(*twoLines, box).lineCount, 2);

    // At size 20 the sentence took at least three lines, too many for a height of 30, so the size
    // has to drop.
    box.size = {200, 30};
    box.shrinkToFit = true;
    box.minSize = 8;
    const TextLayoutResult shrunk = TextLayout::Arrange(*english, box);
    EXPECT_LT(shrunk.fontSize, 20);
    EXPECT_GE(shrunk.fontSize, 8);
    // minSize wins over fitting: text that is still too large at 8 stays at 8 and reports that it
    // does not fit.
    EXPECT_TRUE(shrunk.fits || shrunk.fontSize == 8);

    box.size = {400, 100};
    box.shrinkToFit = false;
    box.horizontal = TextAlign::Center;
    const TextLayoutResult centred = TextLayout::Arrange(*Shape("HIGH SCORE", 0), box);
    const float left = centred.glyphs.front().origin.x;
    // Half of the free width lies on each side: an extent of 120 in a 400-unit box would start at
    // 140.
    EXPECT_NEAR(left, (400 - centred.extent.x) / 2, 0.5f);
}

TEST(TextWidget, DrawsGlyphQuadsInTheirSpanColoursAndRelayoutsOnlyOnChange) {
    widgettest::WidgetScene scene({960, 1600});
    GameObject* label = scene.Widget("Label", {0.5f, 0.5f}, {300, 60});
    auto* text = label->AddComponent<Text>();
    text->text = "ab<color=red>c</color>";
    text->color = {1, 1, 1, 1};
    text->fontSize = 20;
    UiDrawList list;
    scene.ui.Build(list);
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].kind, UiBatchKind::Glyphs);
    // Each glyph is a quad of four vertices, so three glyphs make 12 and vertex 8 is the first one
    // of the red c.
    ASSERT_EQ(list.vertices.size(), 12u);
    EXPECT_EQ(list.vertices[0].color, PackColor({1, 1, 1, 1}));
    EXPECT_EQ(list.vertices[8].color, PackColor({1, 0, 0, 1}));
    // glyphs are drawn at the screen's pixel size: the canvas is scaled by 2 here
    const float height = list.vertices[2].position.y - list.vertices[0].position.y;
    EXPECT_GT(height, 20);
    EXPECT_GT(scene.ui.atlas().glyphCount(), 2u);
    const TextLayoutResult* first = text->Layout({300, 60});
    // Layout returns a pointer, and getting the same one for an unchanged size is the sign that
    // the earlier result was reused.
    EXPECT_EQ(text->Layout({300, 60}), first);
    EXPECT_GT(text->PreferredSize(-1).x, 10);
}
