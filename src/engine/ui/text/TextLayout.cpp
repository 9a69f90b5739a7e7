/*
 * Turns text settings into placed characters and then into indexed quads for drawing. Arrange
 * parses the text, finds its break positions, lays it out at one or more sizes and lets Place
 * compute positions; BuildQuads then fetches the glyphs from the shared atlas and writes vertices,
 * indices and batches. Update keeps the last result and repeats only the quads when nothing but
 * the visible count has changed. Positions are in canvas units from the rectangle's lower left
 * corner, with y upwards.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/RichText.h"

#include <linebreak.h>

#include <climits>
#include <map>

namespace engine {
namespace {

// Slack for float error when asking whether a width or height fits.
constexpr float FitTolerance = 0.01f;
// Best fit searches sizes in steps of this many canvas units.
constexpr float FitStep = 0.5f;
constexpr int TabSpaces = 4;
constexpr char32_t IdeographicSpace = 0x3000;

// Bold text inside a Bold style becomes Black, so the tag still shows; Black has nothing heavier
// and stays.
FontStyle Bolder(FontStyle style)
{
    return style == FontStyle::Regular ? FontStyle::Bold : FontStyle::Black;
}

// Newline is not a space here; SpanWidth drops it through IsInvisible.
bool IsSpace(char32_t c)
{
    return c == U' ' || c == U'\t' || c == IdeographicSpace;
}

// Selects the line break tailoring in LineBreaks. The ranges include Hangul syllables and
// full-width forms, so Korean text gets that tailoring as well.
bool IsCjk(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool IsHangul(char32_t c)
{
    return (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}

// One character measured at a size: the kerning against the one before it, then its own advance.
struct Metric {
    // The face stays null for sprites and invisible characters, which tells Place to draw no
    // glyph. The distances below are already multiplied by `size`.
    GlyphSource source;
    float kern = 0;
    float advance = 0;
    float size = 0;
};

struct Span {
    int first = 0, end = 0; // characters [first, end)
    float width = 0;        // without trailing spaces
};

// One attempt at laying out at a size and width.
struct Attempt {
    float size = 0;
    std::vector<Metric> metrics;
    std::vector<Span> spans;
    float width = 0, height = 0;
    bool brokeWord = false; // a word wider than the rectangle had to be split
};

// The descender counts as a positive distance below the baseline.
float EmBox(const FontFace& face)
{
    return face.Ascender() + face.Descender();
}

std::vector<Metric> Measure(const RichText& rich, FontStyle style, float size)
{
    std::vector<Metric> out(rich.chars.size());
    const FontFace& primary = Fonts::Primary(style);
    const FontFace* previousFace = nullptr;
    uint32_t previousGlyph = 0;
    for (size_t i = 0; i < rich.chars.size(); ++i) {
        const RichChar& c = rich.chars[i];
        Metric& m = out[i];
        m.size = size * c.sizeScale;
        if (c.code == SpriteCode) {
            // A sprite is a square with the line height of its own size as its side.
            m.advance = m.size * primary.LineHeight();
        } else if (c.code == U'\t') {
            m.source = Fonts::Find(style, U' ');
            // A tab is a fixed advance of four spaces and does not align to columns.
            m.advance = TabSpaces * m.source.face->Advance(m.source.glyph) * m.size;
        } else if (!Fonts::IsInvisible(c.code)) {
            m.source = Fonts::Find(c.bold ? Bolder(style) : style, c.code);
            m.advance = m.source.face->Advance(m.source.glyph) * m.size;
            // Kerning applies only between neighbours from the same face. A sprite or an invisible
            // character leaves a null face behind, so there is no kerning across it.
            if (previousFace == m.source.face)
                m.kern = m.source.face->Kerning(previousGlyph, m.source.glyph) * m.size;
        }
        previousFace = m.source.face;
        previousGlyph = m.source.glyph;
    }
    return out;
}

// Trailing spaces and invisible characters are left out so that they do not shift centred or
// right-aligned lines. The first character's kerning is skipped, because its partner stands on the
// line before.
float SpanWidth(const RichText& rich, const std::vector<Metric>& metrics, int first, int end)
{
    while (end > first && (IsSpace(rich.chars[end - 1].code) || Fonts::IsInvisible(rich.chars[end - 1].code)))
        --end;
    float width = 0;
    for (int i = first; i < end; ++i)
        width += (i > first ? metrics[i].kern : 0) + metrics[i].advance;
    return width;
}

// Greedy breaking: a line takes characters until the next would cross `maxWidth` (0: no limit), then goes back to
// the last place where Unicode allows a break; a word with no such place is split where it crosses.
std::vector<Span> BreakLines(const RichText& rich, const std::vector<Metric>& metrics, const std::vector<char>& breaks,
                             float maxWidth, bool& brokeWord)
{
    std::vector<Span> spans;
    const int n = int(rich.chars.size());
    for (int start = 0; start < n;) {
        float x = 0;
        int lastBreak = -1, next = n;
        for (int i = start; i < n; ++i) {
            // breaks[i] speaks of the place after character i, so a newline belongs to the line it
            // ends. The last character is exempt, as the text ends there anyway.
            if (breaks[i] == LINEBREAK_MUSTBREAK && i < n - 1) {
                next = i + 1;
                break;
            }
            const float right = x + (i > start ? metrics[i].kern : 0) + metrics[i].advance;
            // Requiring i > start gives each line at least one character, without which a very
            // narrow rectangle would loop forever. Spaces may hang over the edge, since the width
            // does not count them at the end of a line.
            if (maxWidth > 0 && i > start && !IsSpace(rich.chars[i].code) && right > maxWidth + FitTolerance) {
                brokeWord = brokeWord || lastBreak < start;
                // With a limit of 100 and advances of 30, "ab cd" reaches 120 at 'c'; the last
                // break is after the space at index 2, so the next line starts at 3 and this one
                // is 60 wide.
                next = lastBreak >= start ? lastBreak + 1 : i;
                break;
            }
            x = right;
            if (breaks[i] == LINEBREAK_ALLOWBREAK)
                lastBreak = i;
        }
        spans.push_back({start, next, SpanWidth(rich, metrics, start, next)});
        start = next;
    }
    // A newline at the very end opens one more, empty line.
    if (n > 0 && rich.chars.back().code == U'\n')
        spans.push_back({n, n, 0});
    return spans;
}

// The largest character sets the line's size. Starting from 0 lets a line made up of small text be
// lower; the fallback gives an empty line its height.
float SpanSize(const std::vector<Metric>& metrics, const Span& span, float fallback)
{
    float size = span.first == span.end ? fallback : 0;
    for (int i = span.first; i < span.end; ++i)
        size = std::max(size, metrics[i].size);
    return size;
}

// The height a line takes, and how far below its top the baseline sits.
struct LineMetrics {
    float height = 0, baselineDrop = 0;
};

LineMetrics MetricsOf(const FontFace& primary, float size)
{
    // Half of the gap goes above the glyphs and half below. With ascender 0.9, descender 0.3 and
    // line height 1.4, size 20 gives a height of 28 and a baseline 20 below the top.
    const float gap = primary.LineHeight() - EmBox(primary);
    return {size * primary.LineHeight(), size * (primary.Ascender() + gap / 2)};
}

// Holds what does not depend on the size, so that the attempts of a best fit share it. `settings`
// is a reference and must outlive this.
struct Source {
    const TextSettings& settings;
    RichText rich;
    std::vector<char> breaks;
};

// Measures and breaks the text but gives no positions, so sizes can be tried without touching the
// result.
Attempt LayOut(const Source& source, float size, float maxWidth)
{
    Attempt a;
    a.size = size;
    a.metrics = Measure(source.rich, source.settings.font, size);
    a.spans = BreakLines(source.rich, a.metrics, source.breaks, maxWidth, a.brokeWord);
    const FontFace& primary = Fonts::Primary(source.settings.font);
    for (size_t i = 0; i < a.spans.size(); ++i) {
        a.width = std::max(a.width, a.spans[i].width);
        // Three lines of height 28 with a spacing of 1.5 take 42 + 42 + 28 = 112. Place has to
        // step down by the same amounts for vertical alignment to hold.
        const float lineHeight = MetricsOf(primary, SpanSize(a.metrics, a.spans[i], size)).height;
        // The last line takes no spacing below it.
        a.height += i + 1 < a.spans.size() ? lineHeight * source.settings.lineSpacing : lineHeight;
    }
    return a;
}

std::vector<char> LineBreaks(const RichText& rich)
{
    // The library's tables need setting up once, before the first call that finds breaks.
    static const bool initialised = (init_linebreak(), true);
    (void)initialised;
    std::vector<utf32_t> codes;
    bool cjk = false;
    for (const RichChar& c : rich.chars) {
        // One code per character, sprites included, so that the result has the same indices as
        // `rich.chars`.
        codes.push_back(utf32_t(c.code));
        cjk = cjk || IsCjk(c.code);
    }
    std::vector<char> breaks(codes.size());
    // Chinese tailoring treats curly quotes as opening and closing marks, which is right for texts that hold CJK.
    if (!codes.empty())
        set_linebreaks_utf32(codes.data(), codes.size(), cjk ? "zh" : nullptr, breaks.data());
    // Korean is written with spaces between words and reads badly broken inside one, so its words are kept whole.
    for (size_t i = 0; i + 1 < codes.size(); ++i)
        if (breaks[i] == LINEBREAK_ALLOWBREAK && IsHangul(codes[i]) && IsHangul(codes[i + 1]))
            breaks[i] = LINEBREAK_NOBREAK;
    return breaks;
}

// For room 100 and used 60 the offsets are 0, 20 and 40. Text larger than its room gives a
// negative offset, so centred text spills over equally on both sides.
float AlignOffset(float room, float used, int third)
{
    return third == 0 ? 0 : third == 1 ? (room - used) / 2 : room - used;
}

void Place(const RichText& rich, const Attempt& a, const TextSettings& settings, TextResult& result)
{
    const FontFace& primary = Fonts::Primary(settings.font);
    const glm::vec2 room = glm::max(settings.rectSize, glm::vec2(0));
    // The alignment's value is row * 3 + column, counted from the top left: 5 is the middle row at
    // the right. TextSettings must keep its values in that order.
    const int column = int(settings.align) % 3, row = int(settings.align) / 3;
    // Rows count from the top while y grows upwards: in a room 100 high, text 60 high in the
    // middle row starts at 80.
    float top = room.y - AlignOffset(room.y, a.height, row);
    for (size_t l = 0; l < a.spans.size(); ++l) {
        const Span& span = a.spans[l];
        const LineMetrics line = MetricsOf(primary, SpanSize(a.metrics, span, a.size));
        const float baseline = top - line.baselineDrop;
        result.lines.push_back({span.first, span.end - span.first, span.width, baseline, top, line.height});
        float pen = AlignOffset(room.x, span.width, column);
        for (int i = span.first; i < span.end; ++i) {
            const RichChar& c = rich.chars[i];
            const Metric& m = a.metrics[i];
            pen += i > span.first ? m.kern : 0;
            const glm::vec2 min{pen, top - line.height}, max{pen + m.advance, top};
            // The spans cover the characters without gaps, so there is an entry for each one,
            // spaces and invisible ones too, and `i` is its index there.
            result.chars.push_back({c.code, min, max, int(l), c.color});
            if (c.code == SpriteCode) {
                // The sprite fills the box that a line of its own size would take around this
                // baseline, so it sits level with text of that size even on a taller line.
                const glm::vec2 low{pen, baseline + MetricsOf(primary, m.size).baselineDrop - m.advance};
                result.sprites.push_back({rich.sprites[c.sprite], low, low + glm::vec2(m.advance), i, true, c.color});
            } else if (m.source.face && !IsSpace(c.code)) {
                result.glyphs.push_back({m.source.face, m.source.glyph, {pen, baseline}, m.size, c.color, i});
            }
            pen += m.advance;
        }
        top -= line.height * settings.lineSpacing;
    }
}

} // namespace

TextResult TextLayout::Arrange(const TextSettings& settings)
{
    Source source{settings, RichText::Parse(settings.text, settings.color, settings.size, settings.richText), {}};
    source.breaks = LineBreaks(source.rich);
    const glm::vec2 rect = glm::max(settings.rectSize, glm::vec2(0));
    const float wrapWidth = settings.wrap ? rect.x : 0;

    // Preferred sizes are taken at the full size, whatever best fit chooses later: the width as if
    // nothing wrapped, the height with wrapping.
    const Attempt unwrapped = LayOut(source, settings.size, 0);
    const Attempt wrapped = wrapWidth > 0 ? LayOut(source, settings.size, wrapWidth) : unwrapped;
    Attempt chosen = wrapped;
    // A zero side of the rectangle sets no limit. Width is tested only without wrapping; with it,
    // a line that cannot be broken properly shows up as `brokeWord`, which `fits` also refuses.
    auto overflows = [&](const Attempt& a) {
        return (rect.y > 0 && a.height > rect.y + FitTolerance) ||
               (wrapWidth <= 0 && rect.x > 0 && a.width > rect.x + FitTolerance);
    };
    auto fits = [&](const Attempt& a) { return !overflows(a) && !a.brokeWord; };
    if (settings.bestFit && !fits(chosen) && settings.minSize < settings.size) {
        // The largest size on the step grid that fits, or the smallest size when none does.
        int lo = 0, hi = int((settings.size - settings.minSize) / FitStep);
        Attempt best = LayOut(source, settings.minSize, wrapWidth);
        while (lo < hi) {
            // Rounds up, because with lo = mid a rounded-down middle would stay at `lo` forever
            // once the two are neighbours.
            const int mid = (lo + hi + 1) / 2;
            Attempt a = LayOut(source, settings.minSize + mid * FitStep, wrapWidth);
            if (fits(a)) {
                lo = mid;
                best = std::move(a);
            } else {
                hi = mid - 1;
            }
        }
        chosen = std::move(best);
    }

    TextResult result;
    result.plainText = source.rich.plainText;
    result.size = chosen.size;
    result.preferredSize = {unwrapped.width, wrapped.height};
    // Judged on the chosen attempt, so it can still be true at the smallest size.
    result.overflowed = overflows(chosen);
    Place(source.rich, chosen, settings, result);
    return result;
}

namespace {

// Corners run top left, top right, bottom right, bottom left, which the index pattern in
// BuildQuads depends on. With pen (10, 20), bearing (1, 8), size (6, 10) and scale 0.5, the quad
// spans (10.5, 24) to (13.5, 19). The smaller v goes to the top, as bitmap rows run downwards.
void AddQuad(std::vector<UiVertex>& out, const AtlasGlyph& g, glm::vec2 pen, float scale, glm::u8vec4 color)
{
    const glm::vec2 topLeft = pen + glm::vec2(g.bearing.x, g.bearing.y) * scale;
    const glm::vec2 bottomRight = topLeft + glm::vec2(g.size.x, -g.size.y) * scale;
    out.push_back({{topLeft.x, topLeft.y, 0}, {g.uvMin.x, g.uvMin.y}, color});
    out.push_back({{bottomRight.x, topLeft.y, 0}, {g.uvMax.x, g.uvMin.y}, color});
    out.push_back({{bottomRight.x, bottomRight.y, 0}, {g.uvMax.x, g.uvMax.y}, color});
    out.push_back({{topLeft.x, bottomRight.y, 0}, {g.uvMin.x, g.uvMax.y}, color});
}

} // namespace

// Can run repeatedly on one arranged result, because it reads the placed glyphs and replaces just
// the quads and the sprites' visibility. It adds to the atlas, so it needs the GL context once a
// page has its texture.
void TextLayout::BuildQuads(const TextSettings& settings, TextResult& result)
{
    result.vertices.clear();
    result.indices.clear();
    result.batches.clear();
    // A negative count shows everything. The count runs over characters, so spaces and sprites use
    // it up too.
    const int visible = settings.visibleCount < 0 ? INT_MAX : settings.visibleCount;
    const float pixelsPerUnit = settings.pixelsPerUnit > 0 ? settings.pixelsPerUnit : 1;
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    // Quads by page, outlines in a pass of their own so that every outline lies beneath every fill.
    std::map<int, std::vector<UiVertex>> passes[2];
    for (const TextGlyph& g : result.glyphs) {
        if (g.charIndex >= visible)
            continue;
        const int pixels = GlyphAtlas::BucketPixelSize(g.size * pixelsPerUnit);
        // Brings the bucketed glyph back to its true size: 20 units at 1.05 pixels per unit make
        // 21 pixels, bucket 24, scale 20 / 24.
        const float scale = g.size / float(pixels);
        if (settings.outline.width > 0) {
            // The width is in canvas units and the atlas wants pixels of the rasterised glyph:
            // with size 20 drawn from 40 pixels, a width of 1 becomes 2.
            const AtlasGlyph& ring = atlas.Get(*g.face, g.glyph, pixels, settings.outline.width / scale);
            glm::u8vec4 color = settings.outline.color;
            // The outline fades with the character: 128 on 128 gives 64.
            color.a = uint8_t(color.a * g.color.a / 255);
            if (ring.page >= 0)
                AddQuad(passes[0][ring.page], ring, g.pen, scale, color);
        }
        const AtlasGlyph& fill = atlas.Get(*g.face, g.glyph, pixels);
        if (fill.page >= 0)
            AddQuad(passes[1][fill.page], fill, g.pen, scale, g.color);
    }
    for (auto& pass : passes)
        for (auto& [page, vertices] : pass) {
            // Four vertices make six indices. Batches must be drawn in this order for the outlines
            // to stay beneath.
            result.batches.push_back({page, uint32_t(result.indices.size()), uint32_t(vertices.size() / 4 * 6)});
            for (uint32_t q = 0; q < vertices.size() / 4; ++q) {
                // The base is counted from the vertices already in the result, so this batch's own
                // vertices may be appended only after its indices are written.
                const uint32_t base = uint32_t(result.vertices.size()) + q * 4;
                for (uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
                    result.indices.push_back(base + corner);
            }
            result.vertices.insert(result.vertices.end(), vertices.begin(), vertices.end());
        }
    for (TextSprite& sprite : result.sprites)
        sprite.visible = sprite.charIndex < visible;
}

TextResult TextLayout::Build(const TextSettings& settings)
{
    TextResult result = Arrange(settings);
    BuildQuads(settings, result);
    return result;
}

// Does the whole arrangement but builds no quads, so the atlas stays untouched.
glm::vec2 TextLayout::PreferredSize(const TextSettings& settings)
{
    return Arrange(settings).preferredSize;
}

// Returns whether the result was rebuilt, so a caller can skip its upload on false.
bool TextLayout::Update(const TextSettings& settings)
{
    if (built_ && settings == last_)
        return false;
    TextSettings was = last_, now = settings;
    // The visible count is made equal in both copies, so that the comparison covers everything
    // else. A text revealed bit by bit is then measured and broken into lines only once.
    was.visibleCount = now.visibleCount = 0;
    if (!built_ || !(was == now))
        result_ = Arrange(settings);
    BuildQuads(settings, result_);
    last_ = settings;
    built_ = true;
    return true;
}

} // namespace engine
