#pragma once

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "BoundaryFonts.h"
#include "RuleSamples.h"

// Glyphs that lie on either side of the lines the rules draw: each found by walking a rendering parameter (size in
// half pixels, weight, slant, blur, wear) to the step where a rule's verdict or feature changes, and kept on both sides
// of that step. They are added to the digest after all the others, so that the older glyphs keep their numbers.

namespace Draveth::Testing {

struct CGlyphBatch {
    std::vector<CRuleSample> toEveryRule;
    /// Letters that go to every rule but the differential ones.
    std::vector<CRuleSample> toAllButDifferential;
};

/// A character or two rendered at a size, blurred and cut at a grey, and the rule whose line it lies beside.
struct CBoundaryGlyph {
    const char* text;  ///< UTF-8
    const char* font;
    double size;
    double blur;
    int threshold;
    std::u16string_view fontType;
    int tracking;
    const char* why;
};
/// The glyphs of such rows, in their order, each named by its size, tracking and rule.
std::vector<CRuleSample> DrawBoundaryGlyphs(std::span<const CBoundaryGlyph> rows);

/// How a rendered letter is reshaped, in fortieths: 40 across and along leave it as it is, and a lean of 0 upright.
struct CReshaping {
    int across = 40;
    int along = 40;
    int lean = 0;
    int turn = 0;  ///< tenths of a degree clockwise, as a page laid askew on the scanner turns it
};

/// A character or two rendered at a size, spoilt as a page spoils it, then stretched or leant, and why it is there.
struct CBoundaryRow {
    const char* text;  ///< UTF-8
    const char* font;
    double size;
    CDegradation degradation;
    CReshaping reshaping;
    std::u16string_view fontType;
    const char* why;
};
/// A row rendered at a tracking, spoilt, turned and reshaped, named by how it was drawn but not yet by its size or why.
CRuleSample DrawnRow(const CBoundaryRow& row, int tracking = 0);
/// The glyphs of such rows, in their order, each named by its size and why.
std::vector<CRuleSample> DrawBoundaryRows(std::span<const CBoundaryRow> rows);

/// Rows kept as a file of text, one a line, their fields parted by tabs in the order its first line names: text, face
/// (a path under the fonts folder), size, the degradation's blur, cut, noise and seed, the reshaping's across, along,
/// lean and turn, font type, why. A line that does not read as a row throws, naming the file and the line.
class CBoundaryFile {
public:
    explicit CBoundaryFile(const std::filesystem::path& path);
    CBoundaryFile(const CBoundaryFile&) = delete;
    CBoundaryFile& operator=(const CBoundaryFile&) = delete;

    /// They point into the file's text, so they last as long as it.
    std::span<const CBoundaryRow> Rows() const { return rows; }

private:
    std::vector<char> text;
    std::vector<CBoundaryRow> rows;
};
/// The glyphs of the rows of tests/rules/thresholds/`table`.txt, drawn as `DrawBoundaryRows` draws them.
std::vector<CRuleSample> DrawBoundaryFile(std::string_view table);

/// For the first-level rules of both modules and the tail of module A.
CGlyphBatch FirstLevelBoundaryGlyphs();
/// For the differential rules of module A, from the lower slots and from the higher ones.
CGlyphBatch LowerDifferentialBoundaryGlyphs();
CGlyphBatch HigherDifferentialBoundaryGlyphs();
/// For the differential rules of module B.
CGlyphBatch ModuleBBoundaryGlyphs();

/// Glyphs that take outcomes the batches above leave untaken, each for a range of rules.
CGlyphBatch OutcomeGlyphsA0000To0058();
CGlyphBatch OutcomeGlyphsA0071To0219();
CGlyphBatch OutcomeGlyphsA0220To0358();
CGlyphBatch OutcomeGlyphsA0359To0451();
CGlyphBatch OutcomeGlyphsTailAndKit();
CGlyphBatch OutcomeGlyphsA0453To2384();
CGlyphBatch OutcomeGlyphsA2385To4045AndModuleB();

/// Glyphs that come closer to the thresholds of the rules' comparisons than the batches above, each for a range.
CGlyphBatch ThresholdGlyphsA0000To0058();
CGlyphBatch ThresholdGlyphsA0071To0219();
CGlyphBatch ThresholdGlyphsA0220To0358();
CGlyphBatch ThresholdGlyphsA0359To0451AndModuleB();
CGlyphBatch ThresholdGlyphsTail();
CGlyphBatch ThresholdGlyphsA0453To2384();
CGlyphBatch ThresholdGlyphsA2385To4045AndModuleB();
/// Glyphs that the rules answer otherwise when one of their thresholds is moved a step.
CGlyphBatch ThresholdGlyphsCloseCalls();
/// Glyphs on which a pixel search of the rules, turned a little, finds another pixel.
CGlyphBatch DirectionGlyphs();

}  // namespace Draveth::Testing
