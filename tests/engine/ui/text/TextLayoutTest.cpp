/*
 * Builds small texts on the CPU and checks the measurements that come back: which face serves a
 * character, where lines break, how alignment, best fit and outlines place things, how tags parse
 * and how glyphs pack into a page. Most tests make a TextSettings, pass it to TextLayout::Build
 * and read a TextResult, whose lines, indices and batches refer into its other arrays by position.
 * The record of missing glyphs in Fonts is shared by the whole process, so a test that compares it
 * exactly has to clear it first.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/core/Probe.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/RichText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A rectangle of {0, 0} sets no limit: the sentence that wraps at a width of 300 is expected on
// one line with it. Fields not set here keep the defaults of TextSettings, so wrapping is on and
// best fit is off unless a test changes them.
TextSettings Settings(std::string text, glm::vec2 rect, float size = 40)
{
    TextSettings s;
    s.text = std::move(text);
    s.rectSize = rect;
    s.size = size;
    return s;
}

// The shown text of each line, without trailing spaces and newlines.
std::vector<std::u32string> LineTexts(const TextResult& r)
{
    // A line stores no text, only a range of r.chars starting at firstChar, so its text is rebuilt
    // one code point at a time.
    std::vector<std::u32string> out;
    for (const TextLine& line : r.lines) {
        std::u32string text;
        for (int i = line.firstChar; i < line.firstChar + line.charCount; ++i)
            text += r.chars[i].code;
        // The space or newline at which a line broke still counts among its characters. The empty
        // check must come first, since a line holding nothing but a newline is trimmed to nothing
        // and back() on an empty string is undefined.
        while (!text.empty() && (text.back() == U' ' || text.back() == U'\n'))
            text.pop_back();
        out.push_back(text);
    }
    return out;
}

float LineHeight(float size)
{
    // The face gives its line height for a size of 1, hence the multiplication. The Bold face is
    // used, so the result only matches text laid out with the same metrics.
    return size * Fonts::Primary(FontStyle::Bold).LineHeight();
}

TEST(Fonts, EveryScriptFindsAFaceThroughTheChain)
{
    ASSERT_EQ(Fonts::Check(), std::nullopt);
    // fromPrimary tells whether the style's own face must supply the character or a fallback face
    // must.
    struct Case {
        char32_t c;
        bool fromPrimary;
    };
    for (FontStyle style : {FontStyle::Regular, FontStyle::Bold, FontStyle::Black})
        for (Case c : {Case{U'A', true}, {U'Ж', true}, {U'中', false}, {U'あ', false}, {U'한', false}}) {
            GlyphSource source = Fonts::Find(style, c.c);
            EXPECT_TRUE(source.found) << uint32_t(c.c);
            // Glyph 0 is the font format's slot for characters the face lacks, so a real hit has
            // another number.
            EXPECT_NE(source.glyph, 0u);
            // Faces are compared by address: a glyph number alone could be the same in two faces.
            EXPECT_EQ(source.face == &Fonts::Primary(style), c.fromPrimary) << uint32_t(c.c);
        }
}

TEST(Fonts, AGlyphNoFaceHasIsRememberedAndStillTakesRoom)
{
    // Both lists below are compared whole, so a glyph missed by an earlier test would make them
    // differ.
    Fonts::ClearMissingGlyphs();
    // Four code points: a, one that no face has, b and a zero-width space. The first three give
    // the three glyphs expected below, and the last is chars[3].
    TextResult r = TextLayout::Build(Settings("a\U0010FFFDb\u200B", {0, 0}));
    EXPECT_EQ(Fonts::MissingGlyphs(), std::vector<std::string>{"U+10FFFD"});
    // The probe is a hook that may be unset, so it is tested before the next line calls it.
    ASSERT_TRUE(Probe::missingGlyphs);
    EXPECT_EQ(Probe::missingGlyphs(), std::vector<std::string>{"U+10FFFD"});
    // The stand-in box is drawn, so the gap shows on screen; the zero-width space draws nothing.
    EXPECT_EQ(r.glyphs.size(), 3u);
    EXPECT_GT(r.chars[1].max.x - r.chars[1].min.x, 0);
    EXPECT_EQ(r.chars[3].max.x, r.chars[3].min.x);
}

TEST(TextLayout, WrapsAtSpacesWithinTheWidthAndReportsPreferredSize)
{
    const TextSettings s = Settings("Repair the blue coupe before noon", {300, 1000});
    TextResult r = TextLayout::Build(s);
    ASSERT_GT(r.lines.size(), 1u);
    for (const TextLine& line : r.lines)
        EXPECT_LE(line.width, 300.01f);
    std::u32string joined;
    // Lines are joined with a single space, so a word cut in two would gain a space and a lost
    // word would leave a gap; either makes the comparison below fail.
    for (auto& line : LineTexts(r))
        joined += (joined.empty() ? U"" : U" ") + line;
    EXPECT_EQ(joined, U"Repair the blue coupe before noon"); // no word split, none lost

    TextResult oneLine = TextLayout::Build(Settings(s.text, {0, 0}));
    ASSERT_EQ(oneLine.lines.size(), 1u);
    // The preferred width is that of the text on one line, so it may exceed the 300 available,
    // while the preferred height counts the lines after wrapping.
    EXPECT_FLOAT_EQ(r.preferredSize.x, oneLine.lines[0].width);
    EXPECT_NEAR(r.preferredSize.y, r.lines.size() * LineHeight(40), 0.01f);
    EXPECT_EQ(TextLayout::PreferredSize(s), r.preferredSize);
    EXPECT_FALSE(r.overflowed);
}

TEST(TextLayout, NewlinesBreakAndWrapOffKeepsLinesWhole)
{
    TextSettings s = Settings("Cash and gems\nSteel\n", {100, 1000});
    s.wrap = false;
    TextResult r = TextLayout::Build(s);
    // The newline at the end opens a third, empty line; two newlines make three lines.
    EXPECT_EQ(LineTexts(r), (std::vector<std::u32string>{U"Cash and gems", U"Steel", U""}));
    EXPECT_TRUE(r.overflowed); // wider than 100 with nowhere to go
}

TEST(TextLayout, ChineseBreaksBetweenIdeographsButNotBeforeClosingMarks)
{
    // Taking an ideograph as one em wide, 4.2 em holds four and leaves no room for a fifth. The
    // fourteen characters could then break as four, three, four and three: the second line gives
    // up its last ideograph so that the comma does not open the third.
    const float em = 40;
    // Four ideographs a line: the comma and full stop may not open a line, so they pull a character down with them.
    TextResult r = TextLayout::Build(Settings("二手车行今天开门，欢迎光临。", {em * 4.2f, 1000}, em));
    auto lines = LineTexts(r);
    ASSERT_GE(lines.size(), 3u);
    for (auto& line : lines) {
        // front() below is undefined on an empty string, so this has to stop the test and not
        // merely record a failure.
        ASSERT_FALSE(line.empty());
        EXPECT_NE(line.front(), U'，');
        EXPECT_NE(line.front(), U'。');
        EXPECT_LE(line.size(), 4u);
    }
    // Japanese and Korean too: kana break anywhere, Korean between words.
    EXPECT_GT(TextLayout::Build(Settings("くるまをなおしてください", {em * 3.2f, 1000}, em)).lines.size(), 3u);
    // The space is the only place to break here: both words together are wider than 4.5 em, and
    // the second moves down whole instead of filling up the first line.
    EXPECT_EQ(LineTexts(TextLayout::Build(Settings("중고차 판매점", {em * 4.5f, 1000}, em))),
              (std::vector<std::u32string>{U"중고차", U"판매점"}));
}

TEST(TextLayout, AWordWiderThanTheRectangleIsSplitRatherThanCut)
{
    // There is no space to break at, so the break has to fall inside the word. This is the last
    // resort, since a word that fits a line of its own is kept whole.
    TextResult r = TextLayout::Build(Settings("Supercalifragilistic", {150, 1000}));
    ASSERT_GT(r.lines.size(), 1u);
    for (const TextLine& line : r.lines)
        EXPECT_LE(line.width, 150.01f);
}

TEST(TextLayout, BestFitShrinksUntilItFitsAndReportsOverflowBelowTheMinimum)
{
    TextSettings s = Settings("Repair the blue coupe before noon", {260, 110}, 60);
    s.bestFit = true;
    // Best fit searches downwards from size, here 60, and goes no lower than minSize.
    s.minSize = 20;
    TextResult r = TextLayout::Build(s);
    EXPECT_LT(r.size, 60);
    EXPECT_GE(r.size, 20);
    EXPECT_FALSE(r.overflowed);
    // Layout coordinates grow upwards, so a line's bottom is its top minus its height. The block
    // runs from the top of the first line to the bottom of the last.
    float height = r.lines.front().top - (r.lines.back().top - r.lines.back().height);
    EXPECT_LE(height, 110.01f);
    // Half a step larger no longer fits: best fit takes the largest size, not just any.
    TextSettings bigger = s;
    bigger.bestFit = false;
    bigger.size = r.size + 0.5f;
    // Being too large can show in two ways: the text overflows, or it needs another line.
    EXPECT_TRUE(TextLayout::Build(bigger).overflowed || TextLayout::Build(bigger).lines.size() > r.lines.size());

    // It also shrinks to avoid splitting a long word.
    TextSettings word = Settings("Supercalifragilistic", {300, 1000}, 60);
    // The rectangle is 1000 high, so the split word would fit at 60 on several lines. Only the
    // wish to keep it whole can bring the size down.
    word.bestFit = true;
    TextResult w = TextLayout::Build(word);
    EXPECT_EQ(w.lines.size(), 1u);
    EXPECT_LT(w.size, 60);

    s.rectSize = {260, 20};
    TextResult tooSmall = TextLayout::Build(s);
    EXPECT_TRUE(tooSmall.overflowed);
    // The size stops exactly at the minimum even though the text still does not fit; overflowed is
    // what tells the caller.
    EXPECT_FLOAT_EQ(tooSmall.size, 20);
}

TEST(TextLayout, AlignmentPlacesTheBlockInTheRectangle)
{
    // For centerX, -1 stands for flush left and 2 for flush right; for centerY, 1 is the top edge
    // and 0 the bottom. A value of 0.5 is a real fraction, so Center expects the middle of the
    // word at 300, 200 in the 600 by 400 rectangle.
    struct Case {
        TextAlign align;
        float centerX, centerY; // of the text's box, as fractions of the rectangle
    };
    const glm::vec2 rect{600, 400};
    for (Case c : {Case{TextAlign::TopLeft, -1, 1},
                   {TextAlign::Center, 0.5f, 0.5f},
                   {TextAlign::BottomRight, 2, 0},
                   {TextAlign::Top, 0.5f, 1},
                   {TextAlign::Right, 2, 0.5f}}) {
        TextSettings s = Settings("Wash", rect);
        s.align = c.align;
        TextResult r = TextLayout::Build(s);
        const TextLine& line = r.lines[0];
        // The first and last characters bound the text only because it is a single line without
        // spaces at its ends.
        const float left = r.chars.front().min.x, right = r.chars.back().max.x;
        const float top = line.top, bottom = line.top - line.height;
        if (c.centerX < 0)
            EXPECT_FLOAT_EQ(left, 0);
        else if (c.centerX > 1)
            EXPECT_NEAR(right, rect.x, 0.01f);
        else
            EXPECT_NEAR((left + right) / 2, rect.x * c.centerX, 0.01f);
        if (c.centerY == 1)
            EXPECT_FLOAT_EQ(top, rect.y);
        else if (c.centerY == 0)
            EXPECT_NEAR(bottom, 0, 0.01f);
        else
            EXPECT_NEAR((top + bottom) / 2, rect.y / 2, 0.01f);
    }
}

TEST(RichText, TagsSetColourWeightAndSizeAndUnknownTagsStayAsText)
{
    const glm::u8vec4 ink{0x24, 0x32, 0x4A, 255};
    struct Case {
        const char* text;
        std::string plain;
        std::vector<glm::u8vec4> colors;
    };
    // A closing tag brings back the colour of the tag around it: in the third case a is red, b
    // blue, c red again and d the base ink. Eight hex digits carry alpha, so 80 becomes 128. An
    // empty colour list means that only the plain text is compared.
    const Case cases[] = {
        {"<color=#FF0000>a</color>b", "ab", {{255, 0, 0, 255}, ink}},
        {"<color=#00FF0080>a</color>", "a", {{0, 255, 0, 128}}},
        {"<color=red>a<color=#0000FF>b</color>c</color>d",
         "abcd",
         {{255, 0, 0, 255}, {0, 0, 255, 255}, {255, 0, 0, 255}, ink}},
        {"<colour=red>a", "<colour=red>a", {}},
        {"<color=#12>a", "<color=#12>a", {}},
        {"</color>a", "a", {ink}}, // a stray closing tag is dropped, not a crash
        {"1 < 2 > 0", "1 < 2 > 0", {}},
    };
    for (const Case& c : cases) {
        RichText r = RichText::Parse(c.text, ink, 40);
        EXPECT_EQ(r.plainText, c.plain) << c.text;
        // The expected list sets the count, and at() throws if the parser returned fewer
        // characters than that.
        for (size_t i = 0; i < c.colors.size(); ++i)
            EXPECT_EQ(r.chars.at(i).color, c.colors[i]) << c.text << " at " << i;
    }
    // Sizes are kept as a scale of the base size passed in: 60 over 40 is 1.5, and 50% is 0.5
    // whatever the base. The last character shows that closed tags leave nothing behind.
    RichText styled = RichText::Parse("<b>B</b><size=60>S</size><size=50%>h</size>n", ink, 40);
    EXPECT_TRUE(styled.chars[0].bold);
    EXPECT_FLOAT_EQ(styled.chars[1].sizeScale, 1.5f);
    EXPECT_FLOAT_EQ(styled.chars[2].sizeScale, 0.5f);
    EXPECT_FALSE(styled.chars[3].bold);
    EXPECT_FLOAT_EQ(styled.chars[3].sizeScale, 1);
    // With the last argument false no tags are read and the markup stays in the text.
    EXPECT_EQ(RichText::Parse("<color=red>a", ink, 40, false).plainText, "<color=red>a");
}

TEST(TextLayout, AnInlinePictureTakesALineHighSquareInTheFlow)
{
    TextResult r = TextLayout::Build(Settings("Pay <sprite name=\"Cash\"> 100", {0, 0}));
    ASSERT_EQ(r.sprites.size(), 1u);
    const TextSprite& cash = r.sprites[0];
    EXPECT_EQ(cash.name, "Cash");
    // The picture adds nothing to plainText, which keeps the spaces on both sides of it, but it
    // takes a place in chars: Pay and a space are 0 to 3, the picture is 4, the second space 5 and
    // the digit 1 is 6.
    EXPECT_EQ(r.plainText, "Pay  100");
    const glm::vec2 box = cash.max - cash.min;
    EXPECT_FLOAT_EQ(box.x, box.y);
    EXPECT_NEAR(box.y, LineHeight(40), 0.5f);
    EXPECT_GT(cash.min.x, r.chars[2].max.x); // after "Pay"
    EXPECT_LT(cash.max.x, r.chars[6].min.x); // before "100"
    EXPECT_EQ(RichText::Parse("<sprite=Gem>", {}, 40).sprites, std::vector<std::string>{"Gem"});
}

TEST(TextLayout, VisibleCountHidesTheTailWithoutMovingAnything)
{
    TextSettings s = Settings("Hello <sprite name=Star> there", {1000, 200});
    TextLayout layout;
    ASSERT_TRUE(layout.Update(s));
    // A copy, because the next Update changes the layout's result and the old positions are needed
    // for comparison.
    const TextResult all = layout.Result();
    EXPECT_FALSE(layout.Update(s)); // nothing changed, nothing done

    s.visibleCount = 4;
    ASSERT_TRUE(layout.Update(s));
    const TextResult& some = layout.Result();
    // Four visible letters, each a quad of four vertices.
    EXPECT_EQ(some.vertices.size(), 4u * 4);
    EXPECT_FALSE(some.sprites[0].visible);
    ASSERT_EQ(some.chars.size(), all.chars.size());
    for (size_t i = 0; i < all.chars.size(); ++i)
        EXPECT_EQ(some.chars[i].min, all.chars[i].min);
    // The visible vertices must be the first ones of the full list, in the same places.
    for (size_t v = 0; v < some.vertices.size(); ++v)
        EXPECT_EQ(some.vertices[v].position, all.vertices[v].position);

    // Hello and the space are six characters, so the picture is the seventh and appears at a count
    // of 7.
    s.visibleCount = 7;
    layout.Update(s);
    EXPECT_TRUE(layout.Result().sprites[0].visible);
}

TEST(TextLayout, OutlinesAreDrawnBeneathEveryFill)
{
    TextSettings s = Settings("Buy 中", {0, 0});
    s.outline = {{0x24, 0x32, 0x4A, 255}, 4};
    TextResult r = TextLayout::Build(s);
    ASSERT_FALSE(r.batches.empty());
    const size_t glyphs = r.glyphs.size();
    // Each glyph is drawn as two quads, ring and fill, of six indices each. Four glyphs would give
    // 48 indices, the first 24 for the rings.
    EXPECT_EQ(r.indices.size(), glyphs * 2 * 6);
    // The first half of the indices draws outline colour, the second the fill.
    for (size_t i = 0; i < r.indices.size(); ++i) {
        // Colours are looked up through the indices because these, not the order of the vertices,
        // decide what is drawn first.
        const UiVertex& v = r.vertices[r.indices[i]];
        EXPECT_EQ(v.color, i < glyphs * 6 ? s.outline.color : s.color) << i;
    }
    // The ring reaches beyond its glyph by about the outline's width.
    const float fillLeft = r.vertices[glyphs * 4].position.x, ringLeft = r.vertices[0].position.x;
    // All ring quads come first with four vertices each, so vertex 0 belongs to the first glyph's
    // ring and vertex glyphs * 4 to the same glyph's fill.
    EXPECT_NEAR(fillLeft - ringLeft, 4, 1.5f);
}

TEST(GlyphAtlas, GlyphsArePackedWithoutOverlapAndTheChangedAreaIsTracked)
{
    GlyphAtlas atlas;
    const FontFace& face = Fonts::Primary(FontStyle::Black);
    std::vector<AtlasGlyph> placed;
    for (char32_t c = U'!'; c <= U'~'; ++c)
        placed.push_back(atlas.Get(face, face.GlyphIndex(c), 96));
    // The overlap check compares positions without looking at the page, and Dirty is asked for
    // page 0 only, so all 94 glyphs must share one page.
    ASSERT_EQ(atlas.PageCount(), 1);
    for (size_t a = 0; a < placed.size(); ++a)
        for (size_t b = a + 1; b < placed.size(); ++b) {
            // Two rectangles are apart if one ends before the other begins on either axis.
            // Touching edges are allowed.
            const bool apart = placed[a].uvMax.x <= placed[b].uvMin.x || placed[b].uvMax.x <= placed[a].uvMin.x ||
                               placed[a].uvMax.y <= placed[b].uvMin.y || placed[b].uvMax.y <= placed[a].uvMin.y;
            EXPECT_TRUE(apart) << a << " " << b;
        }
    const AtlasRect dirty = atlas.Dirty(0);
    // Glyph corners are fractions of the page and the changed area is in pixels, hence the scaling
    // by PageSize.
    for (const AtlasGlyph& g : placed) {
        EXPECT_GE(g.uvMin.x * GlyphAtlas::PageSize, dirty.x);
        EXPECT_LE(g.uvMax.y * GlyphAtlas::PageSize, dirty.y + dirty.height);
    }
    // Asking again reuses the same place; a near size shares the bucket.
    EXPECT_EQ(atlas.Get(face, face.GlyphIndex(U'A'), 96).uvMin, placed[U'A' - U'!'].uvMin);
    EXPECT_EQ(GlyphAtlas::BucketPixelSize(93.5f), 96);
}

} // namespace
} // namespace engine
