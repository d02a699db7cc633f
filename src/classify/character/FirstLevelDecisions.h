#pragma once

#include <vector>

#include "classify/character/OmnifontCharRecognizer.h"
#include "shape/MetricImage.h"

namespace Draveth {

class CCalligraphAnalyzerContext;

/// The latest first-level decisions taken while the pattern sets stay as they are.
///
/// The hypotheses of a fragment cut it in many ways and come back to the same pieces, and a first-level rule is by far
/// the dearest step of a piece. Its decision depends only on the piece as it lies on the line, on its comparison image
/// and on the pattern sets, so a piece that comes back is given the decision that it had.
class CFirstLevelDecisions {
public:
    /// Gives the reading its decision, as `CStructPattern::Evaluate` does. The context is of the piece and its
    /// comparison image, and of the sets.
    void Evaluate(const CStructPattern& pattern, const CCharPatternSets& sets, CCalligraphAnalyzerContext& context,
                  CRecVariant& reading);
    void Clear();

private:
    /// Far more than the pieces of a line, whose hypotheses are all that come back to a piece.
    static constexpr size_t Capacity = 1024;

    struct CEntry {
        uint32_t hash;
        const CStructPattern* pattern;
        CCharPatternSets sets;
        CMetricImage piece;
        CRLEImage companion;
        int baseRow;
        int letterHeight;
        StructDecision decision;
        uint8_t probableClasses;
    };

    std::vector<CEntry> entries;
    size_t next = 0;  ///< the entry that a new one replaces once all are taken

    const CEntry* Find(const CEntry& wanted) const;
};

}  // namespace Draveth
