#include "BoundaryGlyphs.h"

namespace Draveth::Testing {

std::vector<CRuleSample> DrawBoundaryGlyphs(std::span<const CBoundaryGlyph> rows) {
    std::vector<CRuleSample> samples;
    for (const auto& [text, font, size, blur, threshold, fontType, tracking, why] : rows) {
        CRuleSample sample = RenderDegraded(text, {.font = font, .size = size, .tracking = tracking},
                                            {.blur = blur, .threshold = threshold});
        sample.name += ", size " + std::to_string(size).substr(0, 4) + ", tracking " + std::to_string(tracking) +
                       ", beside " + why;
        sample.fontType = fontType;
        samples.push_back(std::move(sample));
    }
    return samples;
}

}  // namespace Draveth::Testing
