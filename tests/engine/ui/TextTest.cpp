/*
 * Follows text from markup to pixels: parsing into styled characters, placing glyphs in lines,
 * choosing a font face and painting. The parser and font tests need no game, while the others put
 * Text components in a Showroom and read CurrentLayout after changing the text or its rectangle.
 * Layout is read straight after such a change, with no frame in between.
 */
#include "Showroom.h"

#include "engine/core/Utf8.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Typeface.h"

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

// Drops the styles and keeps the characters, so the result is what a reader would see of the
// markup.
std::string Shown(std::string_view markup) {
    std::u32string characters;
    for (const StyledCharacter& styled : ParseRichText(markup, {}))
        characters += styled.character;
    return Utf8::Encode(characters);
}

TEST(UiText, ShowsWhatIsNotMarkup) {
    // Tag names ignore case and may stay unclosed. An unknown name, a colour word or a negative
    // size leaves the tag as plain text, while a closing tag without an opener vanishes. A known
    // tag cut off at the end is hidden, so text typed out letter by letter doesn't flash its
    // markup. Broken UTF-8 gives one replacement character for each bad byte.
    const std::pair<std::string, std::string> cases[] = {
        {"a <B>bold</b> <size=50%>move", "a bold move"},
        {"1 < 2 > <Player> <color=red>", "1 < 2 > <Player> <color=red>"},
        {"<size=-3>x</i></color>", "<size=-3>x"},
        {"being typed <color=#ef", "being typed "},
        {"<", "<"},
        {EscapeRichText("<b>Zoë 海🐚</b> <"), "<b>Zoë 海🐚</b> <"},
        {"\xff\xc0\xaf!\xe2\x82", "\ufffd\ufffd\ufffd!\ufffd\ufffd"},
    };
    for (const auto& [markup, shown] : cases)
        EXPECT_EQ(Shown(markup), shown);
}

TEST(UiText, TagsNest) {
    // The base style has size 20 and no colour. A percentage is taken of that size, so 200% gives
    // 40, and each closing tag brings back what was in force before: red and bold for the third
    // letter, neither for the last.
    const auto text = ParseRichText("<color=#ff0000>a<b><color=#0000ff><size=200%>b</size></color>c</b></color>d",
                                    {20, false, false, std::nullopt});
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[1].style.color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(text[1].style.size, 40);
    EXPECT_EQ(text[2].style.color, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(text[2].style.bold);
    EXPECT_FALSE(text[3].style.color || text[3].style.bold);
}

TEST(UiText, InCapitalsShowsEveryLetterAsACapitalAndKeepsTheTextAsWritten) {
    Showroom room(R"(
        {"name": "Label", "components": {"RectTransform": {"size": [900, 60]}, "Text": {"upperCase": true}}})");
    Text& label = room.Get<Text>("Label");
    // Accented letters have capitals too, but ÷ must stay although it sits among the small letters
    // of Latin-1, and so must ß. Tags don't become glyphs, yet GetText still returns them.
    const std::pair<std::string, std::string> cases[] = {
        {"Loading Cards 100%...", "LOADING CARDS 100%..."},
        {"Loading minigames", "LOADING MINIGAMES"},
        {"<b>Zoë</b> à þ ÷ ß 海", "ZOË À Þ ÷ ß 海"},
    };
    for (const auto& [written, shown] : cases) {
        label.SetText(written);
        std::u32string glyphs;
        for (const PlacedGlyph& glyph : label.CurrentLayout().glyphs)
            glyphs += glyph.character;
        EXPECT_EQ(Utf8::Encode(glyphs), shown);
        EXPECT_EQ(label.GetText(), written);
    }
}

TEST(UiText, WrapsAtWordsAndShrinksToFit) {
    Showroom room(R"(
        {"name": "Wraps", "components": {"RectTransform": {"size": [300, 60]}, "Text": {"text": "the lamp has gone dark"}}},
        {"name": "Shrinks", "components": {"RectTransform": {"size": [300, 60]},
            "Text": {"text": "Antidisestablishmentarian", "minFontSize": 10}}})");
    Text& wraps = room.Get<Text>("Wraps");
    ASSERT_EQ(wraps.CurrentLayout().lines.size(), 2u);
    // The space at a break stays at the end of the upper line, so the next line begins with a
    // letter.
    EXPECT_EQ(wraps.CurrentLayout().glyphs[wraps.CurrentLayout().lines[1].begin - 1].character, U' ');
    // A rectangle of exactly the preferred size must hold the text on one line, without a rounding
    // error causing a wrap.
    wraps.GetRectTransform().SetSize(wraps.PreferredSize());
    EXPECT_EQ(wraps.CurrentLayout().lines.size(), 1u);
    wraps.GetRectTransform().SetWidth(0);
    // With no width each line still takes one letter, so layout can't stall. The 18 letters get a
    // line each and the four spaces get none.
    EXPECT_EQ(wraps.CurrentLayout().lines.size(), 18u) << "a letter to a line";

    const Text& shrinks = room.Get<Text>("Shrinks");
    EXPECT_EQ(shrinks.CurrentLayout().lines.size(), 1u);
    // minFontSize lets the long word shrink until it fits, and it should shrink no further than
    // needed: between 280 and 300 of the 300 available.
    EXPECT_NEAR(shrinks.RenderedSize().x, 290, 10);
}

TEST(UiText, TextTooLongForItsRoomEndsWithAnEllipsis) {
    const std::string words = "the lamp has gone dark and the crabs have carried off everything that shines, the "
                              "brass, the spoons, the keeper's spectacles and even the buttons off his coat";
    Showroom room(R"(
        {"name": "Words", "components": {"RectTransform": {"size": [300, 100]},
            "Text": {"text": ")" +
                  words + R"(", "minFontSize": 20, "ellipsis": true}}},
        {"name": "Word", "components": {"RectTransform": {"size": [300, 100]},
            "Text": {"text": ")" +
                  std::string(500, 'o') + R"(", "ellipsis": true}}},
        {"name": "Line", "components": {"RectTransform": {"size": [300, 100]},
            "Text": {"text": ")" +
                  words + R"(", "wrap": false, "ellipsis": true}}},
        {"name": "Short", "components": {"RectTransform": {"size": [300, 100]},
            "Text": {"text": "the lamp", "ellipsis": true}}})");
    // Three ways to run out of room: wrapped words that may shrink only to 20, a single word with
    // no place to break, and a line that may not wrap.
    for (const char* name : {"Words", "Word", "Line"}) {
        const Text& text = room.Get<Text>(name);
        const TextLayout& shown = text.CurrentLayout();
        EXPECT_TRUE(glm::all(glm::lessThanEqual(shown.size, text.GetRectTransform().LocalRect().Size()))) << name;
        // Stops the test here on a short result, since the lines below index glyph 2 and the last
        // but one.
        ASSERT_GT(shown.glyphs.size(), 4u) << name;
        EXPECT_EQ(shown.glyphs.back().character, U'…') << name;
        EXPECT_NE(shown.glyphs[shown.glyphs.size() - 2].character, U' ') << name;
        // The start of the text must survive, so the cut is made at the end.
        EXPECT_EQ(shown.glyphs[2].character, static_cast<char32_t>(text.GetText()[2])) << name;
    }
    EXPECT_EQ(room.Get<Text>("Short").CurrentLayout().glyphs.size(), 8u);
}

TEST(UiText, FallsBackForCharactersThatAFontLacks) {
    FontLibrary fonts;
    // Latin, Cyrillic, Greek, Hebrew and a symbol. Whichever face comes back must hold the
    // character itself.
    for (const char32_t character : std::u32string(U"AЖΩא♥"))
        EXPECT_TRUE(fonts.FaceFor(character, Font::Title, false, false)->Has(character)) << int(character);
}

TEST(UiText, IsPaintedWhereItIsMeasuredAndSharplyOnAnyScreen) {
    Showroom room(R"({"name": "Paper", "components": {"Image": {}}},
                     {"name": "Word", "components": {"Text": {"text": "HHHH", "fontSize": 90, "color": "#000000"}}})");
    for (const int height : {720, 1440}) {
        room.game.Resize(height * 16 / 9, height);
        room.game.Step();
        const Bitmap picture = room.game.Capture();
        // left and right close in on the first and last dark pixel. If nothing dark is found,
        // right - left is negative and the check on the width fails.
        int left = picture.width, right = 0, blurred = 0;
        for (int x = 0; x < picture.width; ++x) {
            // The row lies 12 pixels above the middle at height 720 and 24 at 1440, so it crosses
            // the upright stems.
            const int shade = picture.At(x, height / 2 - height / 60).r;
            blurred += shade > 10 && shade < 245;
            left = shade < 128 ? std::min(left, x) : left;
            right = shade < 128 ? x : right;
        }
        // RenderedSize is in canvas units; at height 720 they are scaled by 720 / 1080. The ink
        // may be up to a tenth narrower, as letters have blank space at their sides.
        const float width = room.Get<Text>("Word").RenderedSize().x * height / 1080;
        EXPECT_NEAR(right - left, width * 0.95f, width * 0.05f);
        EXPECT_NEAR((left + right) / 2.0, picture.width / 2.0, 3);
        EXPECT_LE(blurred, 16) << "one pixel at each edge of eight stems";
    }
}

}
}
