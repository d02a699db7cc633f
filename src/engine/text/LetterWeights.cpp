/*
 * Turns the distance of a classifier's match into a weight from -100 to 100.
 * LetterWeightInfoCalculator has WeightOfMatch find the class for the grapheme and the matched
 * pattern, once per classifier, and WeightOfDistance grades the distance by that class. Nothing is
 * kept between calls; the results go into the record.
 */
#include "engine/text/LetterWeights.h"

#include "classify/patterns/RecVariant.h"
#include "grapheme/WeightClassTable.h"

namespace Draveth {
namespace {

constexpr int Certain = 100;

int16_t WeightOfMatch(const CRecVariant& reading, RecVariantFlag block, const CClassifierMatch& match,
                      WeightClassifier classifier) {
    // Tested before the block flag, so an unknown grapheme gets -100 even from a classifier whose
    // flag is not set.
    if (reading.grapheme == GraphemeUnknown)
        return -Certain;
    if (!reading.Has(block))
        return 0;
    return static_cast<int16_t>(WeightOfDistance(
        FindGraphemesWeightClass(reading.grapheme, match.pattern, classifier, WeightClassSelector), match.distance));
}

}  // namespace

int WeightOfDistance(const CWeightClass* weightClass, int distance) {
    if (weightClass == nullptr || weightClass->type == CWeightClass::NoOpinion)
        return 0;
    if (weightClass->type == CWeightClass::AlwaysRight)
        return Certain;
    // The weight falls linearly on each side of `even`: thresholds 10, 30, 70 give 50 at distance
    // 20, 0 at 30 and -50 at 50.
    const auto [surelyRight, even, surelyWrong] = weightClass->thresholds;
    CVX_ASSERT(0 <= surelyRight && surelyRight <= even && even <= surelyWrong);
    // Settled first, so equal thresholds cannot divide by zero: each quotient below is reached
    // only when its gap is positive.
    if (distance >= surelyWrong)
        return -Certain;
    // Worked in double precision and cut toward zero: the thresholds come from the trainer's data file, and in 32 bits
    // a gap of some 21 million overflows the product (0, 40000000, 40000001 at distance 1 would give -7 for 99).
    if (distance > even)
        return static_cast<int>(-Certain * (static_cast<double>(distance) - even) /
                                (static_cast<double>(surelyWrong) - even));
    if (distance > surelyRight)
        return static_cast<int>(Certain * (static_cast<double>(even) - distance) /
                                (static_cast<double>(even) - surelyRight));
    return Certain;
}

int16_t LetterWeightInfoCalculator(CTextLetterRecord& record, const CRecVariant& reading) {
    record.omnifontWeight = WeightOfMatch(reading, RVF_Omnifont, reading.omnifont, WeightClassifier::Omnifont);
    record.rasterWeight = WeightOfMatch(reading, RVF_Raster, reading.raster, WeightClassifier::Raster);
    return record.rasterWeight;
}

}  // namespace Draveth
