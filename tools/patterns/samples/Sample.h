#pragma once

#include <array>
#include <span>
#include <vector>

#include "classify/omnifont/DiffFeature.h"
#include "classify/patterns/FeatureDistance.h"
#include "classify/patterns/GeometryPenalty.h"
#include "classify/raster/RasterPattern.h"
#include "samples/Manifest.h"
#include "samples/Press.h"

namespace Draveth::Patterns {

/// The grid of every raster pattern, scaled with the rules for very wide and very narrow pieces.
inline constexpr CRasterGeometry RasterGrid{.options = 4};
inline constexpr int RasterPixelCount = RasterGrid.rows * RasterGrid.width;

/// The label of a piece that is no character.
inline constexpr Grapheme Junk = 0;

/// The font of the samples that were cut from printed lines, which is no font of the manifest.
inline constexpr uint16_t PrintedLinesFont = 0xFFFF;

/// The name of the grapheme in UTF-8.
std::string NameOf(Grapheme grapheme);

/// The grapheme that stands for all that count as the same answer. Only the word can tell what a stick stands for, and
/// two forms of one letter are the same answer.
Grapheme AnswerOf(Grapheme grapheme);

using CFeatureVector = std::array<uint8_t, MaxFeatureCount>;

/// One labelled piece, with everything that the engine's own code measures on it.
struct CSample {
    Grapheme grapheme = Junk;
    /// The text among whose shapes it has to be told apart.
    Script script = Script::Latin;
    bool isClean = false;
    /// The manifest's index of the font it was printed in.
    uint16_t font = 0;
    /// The scripts that fonts.txt limits its font to, or none. Such a sample speaks only for the graphemes of those
    /// scripts alone: it leaves every grapheme, prototype and measure that another script shares as the fonts of all
    /// scripts make them.
    CScripts confinedTo;
    /// Counted, so only one thread at a time may work on a sample's image.
    CMetricImage image;

    CFeatureVector omnifont{};
    CFeatureVector contour{};
    /// 1 for black and 0 for white.
    std::array<uint8_t, RasterPixelCount> pixels{};
    /// Size and position as the omnifont and contour classifiers see them.
    CVerticalMeasures measures{1, 1, 1};
    /// The values of `CandidateTerms`. Rare shapes go without.
    std::vector<uint8_t> terms;

    CSample(Grapheme grapheme, Script script, CImpression impression, bool withTerms);
};

using CSamples = std::vector<CSample>;

/// The differential features from which each pair of look-alikes picks its few.
std::span<const CDiffFeature> CandidateTerms();

}  // namespace Draveth::Patterns
