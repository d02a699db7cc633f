#pragma once

#include "classify/omnifont/OmnifontFile.h"
#include "training/Readings.h"

namespace Draveth::Patterns {

/// For each grapheme, by code, the distances up to which a first reading is nearly always right, junk included.
std::vector<CDistanceLimits> FindDistanceLimits(const CSamples& samples, std::span<const CReading> readings,
                                                const CPlans& plans);

/// The text of the weight-class table: for each prototype, the distances at which its readings stop being sure,
/// are as often wrong as right, and are nearly always wrong; and one row of no opinion for each shape whose omnifont
/// distance means nothing, in place of its prototypes' rows.
std::string DescribeWeightClasses(const CSamples& samples, std::span<const CReading> readings, const CPlans& plans);

}  // namespace Draveth::Patterns
