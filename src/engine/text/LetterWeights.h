#pragma once

#include <draveth/LetterRecord.h>

namespace Draveth {

struct CRecVariant;
struct CWeightClass;

/// How far a match at this distance can be trusted, from -100 to 100. Without a class, which may be null, it is 0.
int WeightOfDistance(const CWeightClass* weightClass, int distance);
/// Fills in what the omnifont and the raster classifier think of the reading; gives the raster one, computed last.
int16_t LetterWeightInfoCalculator(CTextLetterRecord& record, const CRecVariant& reading);

}  // namespace Draveth
