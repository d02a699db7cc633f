#pragma once

#include <span>

#include <string>
#include <vector>

#include "classify/structural/rules/DiffFeaturesVector.h"
#include "classify/structural/rules/FirstLevelDecision.h"
#include "classify/structural/rules/RuleContext.h"
#include "rules/a/ModuleA.h"
#include "rules/b/ModuleB.h"
#include "support/RenderedLine.h"
#include "support/TextArt.h"

// The characters on which rules are tried.

namespace Draveth::Testing {

inline constexpr std::u16string_view FontTypes[Rules::FontCount] = {u"Normal",     u"Bold",      u"Italic", u"Printer",
                                                                    u"Typewriter", u"Underline", u"OCR_B"};

struct CRuleSample {
    std::string name;
    CRLEImage pixels;
    int baseLine = 0;
    int letterHeight = 20;
    std::u16string_view fontType = u"Normal";

    /// A fresh context without classifiers, with the top left of the pixels at a place on the line.
    CCalligraphAnalyzerContext Context(int left = 0, int top = 0) const;
};

CRuleSample SampleFromArt(const CTextArt& rows, int factor = 1);
/// `text` is UTF-8.
CRuleSample RenderSample(const std::string& text, const CTypeStyle& style = {});
/// Each of the texts, which spaces divide.
std::vector<CRuleSample> RenderSamples(const std::string& texts, const CTypeStyle& style);
/// With a white row and a white column through it, at fractions of its size.
CRuleSample Broken(const CRuleSample& sample, double column, double row);

/// Empty images, dots, lines, noise, and tiny and broken characters, each in every font type.
std::vector<CRuleSample> HostileSamples();

/// Both modules of compiled rules, with the letter that names their slots.
struct CNamedModule {
    Rules::CRuleModule& rules;
    char letter;
};
inline std::vector<CNamedModule> Modules() {
    return {{Rules::ModuleA(), 'A'}, {Rules::ModuleB(), 'B'}};
}

/// What a differential rule makes of an image.
struct CDiffAnswer {
    Rules::RuleEnd end;
    DiffVerdict verdict;
    std::vector<int> features;  ///< raw

    bool operator==(const CDiffAnswer&) const = default;
};
CDiffAnswer Ask(const Rules::CDiffSlot& row, CCalligraphAnalyzerContext& context);
/// What the differential rule of a slot makes of a drawn image read in a font type.
CDiffAnswer AskSlot(int slot, const CTextArt& art, std::u16string_view fontType = u"Normal",
                    const Rules::CRuleModule& module = Rules::ModuleA());

/// A drawn image put to a slot, and how its run must end: completed, with this verdict and this many features.
struct CEndCase {
    const char* name;
    int slot;
    CTextArt art;
    std::u16string_view font;
    DiffVerdict verdict;
    size_t featureCount;
};
void ExpectEnds(std::span<const CEndCase> cases, const Rules::CRuleModule& module = Rules::ModuleA());

// Drawing and degrading glyphs.

CRuleSample Drawn(std::string name, const CRLEImage& pixels, int letterHeight);
/// Wear: pixels on the edge of the ink flip now and then, and a few specks fall near it. Seeded by the glyph's number.
CRuleSample Worn(const CRuleSample& sample, uint64_t seed);
/// Stretched across or along by num/den, each pixel taken from the nearest one of the sample.
CRuleSample Stretched(const CRuleSample& sample, int num, int den, bool across);
/// Leaning right by num/den: each row moved right by that much of its height above the bottom row.
CRuleSample Leaning(const CRuleSample& sample, int num, int den);
/// With a pen one pixel broader: ink spreads right and down.
CRuleSample Thickened(const CRuleSample& sample);
/// Each shape twice: in the normal font type and in one of the others.
std::vector<CRuleSample> InTwoFontTypes(const std::vector<CRuleSample>& shapes);

/// How a rendering is spoilt as print and scanning spoil it: the grey of the ink (0 paper, 255 ink) blurred by a
/// Gaussian of `blur` pixels, given noise of up to `noise` either way (seeded by `seed`), and cut at `threshold`: a
/// lower cut makes a heavier letter, a higher one a lighter, broken one.
struct CDegradation {
    double blur = 0;
    int threshold = 128;
    int noise = 0;
    uint64_t seed = 0;
};
/// `text` is UTF-8. A `turn` (tenths of a degree clockwise) turns the grey about the middle of the base line before
/// the blur and the cut, as a page laid askew is scanned; the image grows where the turned ink would leave it.
CRuleSample RenderDegraded(const std::string& text, const CTypeStyle& style, const CDegradation& degradation,
                           int turn = 0);

/// Shapes drawn from rectangles, each named by its family and step, with its line at seven tenths of its height.
struct CShapeList {
    std::vector<CRuleSample> shapes;
    void operator()(const std::string& family, int step, int width, int height, const std::vector<Cvx::CRect>& rects) {
        shapes.push_back(
            Drawn(family + " " + std::to_string(step), ImageFromRects(width, height, rects), height * 7 / 10));
    }
    /// As large as the rectangles reach, with them moved to the top left.
    void operator()(const std::string& family, int step, std::vector<Cvx::CRect> rects) {
        Cvx::CRect all = rects.front();
        for (const Cvx::CRect& rect : rects)
            all = {std::min(all.left, rect.left), std::min(all.top, rect.top), std::max(all.right, rect.right),
                   std::max(all.bottom, rect.bottom)};
        for (Cvx::CRect& rect : rects)
            rect = {rect.left - all.left, rect.top - all.top, rect.right - all.left, rect.bottom - all.top};
        (*this)(family, step, all.right - all.left, all.bottom - all.top, rects);
    }
};

/// Stretched across, then along, by fortieths, and leaning right by fortieths: 40, 40 and 0 leave it as it is.
CRuleSample Reshaped(CRuleSample sample, int across, int along, int lean);

}  // namespace Draveth::Testing
