/*
 * Checks recognition variants for consistency and merges two variants of the same grapheme. The
 * flags of a variant tell which of its blocks of data are filled in, so both functions go by the
 * flags before they rely on a block. Merging keeps the stronger variant and fills its gaps from
 * the weaker one.
 */
#include "classify/patterns/RecVariant.h"

#include "platform/corvix/Assert.h"

namespace Draveth {

namespace {

bool IsValidMatch(const CClassifierMatch& match) {
    return match.distance >= 0 && match.pattern >= 0;
}

bool HasValidCaseAndStyle(const CRecVariant& variant) {
    constexpr int BoldAndNot = RVS_Bold | RVS_NotBold;
    // Bold and not bold exclude each other, but a style may have neither.
    return variant.letterCase <= VariantCase::Title && variant.style <= (BoldAndNot | RVS_Italic) &&
           (variant.style & BoldAndNot) != BoldAndNot;
}

}  // namespace

bool IsValidRecVariant(const CRecVariant& variant) {
    const auto holds = [&](RecVariantFlags blocks, bool condition) {
        // A condition counts only if at least one of the given flags is set, so leftover values in
        // an unused block do not make a variant invalid.
        return !variant.flags.HasAny(blocks) || condition;
    };
    return IsValidGrapheme(variant.grapheme) && holds(RVF_Cache, variant.cache.distance >= 0) &&
           holds({RVF_Cache, RVF_Taught}, HasValidCaseAndStyle(variant)) &&
           holds(RVF_Omnifont, IsValidMatch(variant.omnifont)) && holds(RVF_Raster, IsValidMatch(variant.raster)) &&
           holds(RVF_Contour, IsValidMatch(variant.contour)) &&
           holds(RVF_Structural, variant.structDecision <= StructDecision::Approved) &&
           holds(RVF_Position,
                 variant.position.distance >= 0 && variant.position.pattern >= CPositionMatch::FromPartner) &&
           holds(RVF_Percentage, variant.percentage <= 100 || variant.percentage == CRecVariant::NoPercentage);
}

void MergeRecVariant(CRecVariant& stronger, const CRecVariant& weaker) {
    // Equal weights are allowed, but the caller has to pass the heavier variant first.
    CVX_ASSERT(stronger.weight >= weaker.weight && stronger.grapheme == weaker.grapheme);
    if (!stronger.HasSameMarks(weaker))
        return;
    // Sets the flag when the stronger variant is to take the block.
    const auto takes = [&](RecVariantFlag block, RecVariantFlags unless = {}) {
        // A block that the stronger variant already has is never overwritten, and a flag in
        // `unless` also bars the transfer.
        if (!weaker.Has(block) || stronger.flags.HasAny(unless | block))
            return false;
        stronger.flags.Set(block);
        return true;
    };

    if (takes(RVF_Omnifont, {RVF_Position, RVF_Merge}))
        stronger.omnifont = weaker.omnifont;
    // The percentage belongs to a raster pattern, so it goes with the raster block.
    if (weaker.Has(RVF_Percentage) && (takes(RVF_Percentage) || stronger.percentage == CRecVariant::NoPercentage ||
                                       (!stronger.Has(RVF_Raster) && weaker.Has(RVF_Raster))))
        stronger.percentage = weaker.percentage;
    // Has to follow the percentage step, which asks whether the stronger variant still lacks a
    // raster block; taking the block sets that flag.
    if (takes(RVF_Raster, RVF_Merge))
        stronger.raster = weaker.raster;
    if (takes(RVF_Contour, RVF_Merge))
        stronger.contour = weaker.contour;
    // Only a weaker variant at most 5 behind passes on its accent flag: against a weight of 50, 45
    // is enough and 44 is not.
    if (weaker.Has(RVF_Accent) && weaker.weight >= stronger.weight - 5)
        stronger.flags.Set(RVF_Accent);
    // Both fields move together under one flag, so the decision and its classes come from the same
    // variant.
    if (takes(RVF_Structural)) {
        stronger.structDecision = weaker.structDecision;
        stronger.probableClasses = weaker.probableClasses;
    }
}

}  // namespace Draveth
