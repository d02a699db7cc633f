#include "BoundaryGlyphs.h"

#include <cstdio>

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

CRuleSample DrawnRow(const CBoundaryRow& row, int tracking) {
    const CReshaping& shape = row.reshaping;
    return Reshaped(RenderDegraded(row.text, {.font = row.font, .size = row.size, .tracking = tracking},
                                   row.degradation, shape.turn),
                    shape.across, shape.along, shape.lean);
}

std::vector<CRuleSample> DrawBoundaryRows(std::span<const CBoundaryRow> rows) {
    std::vector<CRuleSample> samples;
    for (const CBoundaryRow& row : rows) {
        CRuleSample sample = DrawnRow(row);
        char size[16];
        std::snprintf(size, sizeof size, "%.1f", row.size);
        sample.name += std::string(", size ") + size + ", " + row.why;
        sample.fontType = row.fontType;
        samples.push_back(std::move(sample));
    }
    return samples;
}

}  // namespace Draveth::Testing
