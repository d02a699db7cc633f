#pragma once

#include "classify/omnifont/ItalicDiffPatterns.h"
#include "classify/omnifont/OmnifontFile.h"
#include "training/Readings.h"

namespace Draveth::Patterns {

/// A differential pattern for each pair of graphemes that the classifiers often leave close together. A score is a
/// hundred times the log-odds of the first grapheme.
std::vector<COmnifontDifPattern> TrainDiffPatterns(const CSamples& samples, std::span<const CReading> readings);

/// How to weigh the omnifont and raster verdicts for all other pairs.
CPairModel TrainPairModel(const CSamples& samples, std::span<const CReading> readings);

/// For each grapheme whose two forms can be told apart well, a test that is negative for the italic one.
CItalicDiffFile TrainItalicPatterns(const CSamples& upright, const CSamples& italic);

/// The share of the verdicts on these samples that are right.
double ItalicAccuracy(const CItalicDiffFile& tests, const CSamples& upright, const CSamples& italic);

}  // namespace Draveth::Patterns
