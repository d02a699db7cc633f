/*
 * Remembers what structural patterns decided about a piece, so that the same question is not
 * evaluated twice. Evaluate builds a key from all the inputs it compares, looks it up with Find,
 * and either replays the stored outcome or runs the pattern and stores the result. The store is a
 * bounded array that becomes a ring once full.
 */
#include "classify/character/FirstLevelDecisions.h"

#include "classify/structural/patterns/StructPattern.h"
#include "classify/structural/rules/RuleContext.h"

namespace Draveth {
namespace {

bool AreEqual(const CRLEImage& a, const CRLEImage& b) {
    return a.IsNull() || b.IsNull() ? a.IsNull() == b.IsNull() : a.IsEqual(b);
}

// Only a quick filter: an image equal to its companion cancels out to 0 under the XOR in Evaluate,
// but Find compares the full contents, so a collision costs time and not correctness.
uint32_t HashOf(const CRLEImage& image) {
    return image.IsNull() ? 0 : image.GetHash();
}

/// Everything of the piece that a rule can see.
bool IsSamePiece(const CMetricImage& a, const CMetricImage& b) {
    return a.rect == b.rect && a.baseLine == b.baseLine && a.height == b.height && a.scale == b.scale &&
           a.upperMark == b.upperMark && a.lowerMark == b.lowerMark && a.cutInk == b.cutInk && a.flags == b.flags &&
           AreEqual(a.image, b.image);
}

bool AreSame(const CCharPatternSets& a, const CCharPatternSets& b) {
    return a.raster == b.raster && a.omnifont == b.omnifont && a.contour == b.contour && a.structural == b.structural;
}

}  // namespace

void CFirstLevelDecisions::Evaluate(const CStructPattern& pattern, const CCharPatternSets& sets,
                                    CCalligraphAnalyzerContext& context, CRecVariant& reading) {
    const CRecognizerImage& image = context.Image();
    // A slanted image is no longer the piece as it lies on the line.
    if (reading.Has(RVF_Structural) || image.SlantAngle() != 0)
        return pattern.Evaluate(context, reading);

    const CRLEImage companion = image.HasCompanion() ? image.Companion() : CRLEImage();
    // The pattern is known by its address alone, so entries hold only while that object lives
    // unchanged.
    CEntry wanted{.hash = HashOf(image.Descriptor().image) ^ HashOf(companion),
                  .pattern = &pattern,
                  .sets = sets,
                  .piece = image.Descriptor(),
                  .companion = companion,
                  .baseRow = image.BaseRow(),
                  .letterHeight = image.LetterHeight(),
                  .decision = {},
                  .probableClasses = 0};
    if (const CEntry* entry = Find(wanted)) {
        // Only these two fields and the flag are replayed. Any other effect of a pattern's
        // evaluation would be missing on a hit.
        reading.structDecision = entry->decision;
        reading.probableClasses = entry->probableClasses;
        reading.flags.Set(RVF_Structural);
        return;
    }
    pattern.Evaluate(context, reading);
    wanted.decision = reading.structDecision;
    wanted.probableClasses = reading.probableClasses;
    if (entries.size() < Capacity) {
        entries.push_back(std::move(wanted));
    } else {
        // While the array fills up, next stays 0, so the first entry replaced is the oldest, then
        // the second oldest, and so on round the ring.
        entries[next] = std::move(wanted);
        next = (next + 1) % Capacity;
    }
}

void CFirstLevelDecisions::Clear() {
    entries.clear();
    next = 0;
}

// The pointer is good only until the next entry is stored or the store is cleared.
const CFirstLevelDecisions::CEntry* CFirstLevelDecisions::Find(const CEntry& wanted) const {
    for (const CEntry& entry : entries) {
        if (entry.hash == wanted.hash && entry.pattern == wanted.pattern && entry.baseRow == wanted.baseRow &&
            entry.letterHeight == wanted.letterHeight && AreSame(entry.sets, wanted.sets) &&
            IsSamePiece(entry.piece, wanted.piece) && AreEqual(entry.companion, wanted.companion))
            return &entry;
    }
    return nullptr;
}

}  // namespace Draveth
