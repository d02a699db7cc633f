#pragma once

#include "grapheme/GridSet.h"

// Graphemes by the kind of their shape. Sets marked (+) also hold the accented forms of their members; a union of
// such sets holds them only where it is marked (+) itself.
namespace Draveth {

// Sticks and other narrow shapes.
extern const CGridSet StickGraphemes;
extern const CGridSet StickLikeGraphemes;
extern const CGridSet CapitalIStickGraphemes;
/// Sticks with an accent above.
extern const CGridSet DottedStickGraphemes;
/// The narrow shapes without their accented forms, as the unions built from them hold them.
extern const CGridSet BareNarrowGraphemes;
extern const CGridSet NarrowGraphemes;  // (+)
extern const CGridSet NarrowOrMarkGraphemes;
extern const CGridSet NarrowMarkOrBracketGraphemes;
extern const CGridSet NarrowMarkBracketOrStemGraphemes;  // (+)
extern const CGridSet RasterNarrowGraphemes1;
extern const CGridSet RasterNarrowGraphemes2;
extern const CGridSet UnderlineStickGraphemes;   // (+)
extern const CGridSet UnderlineNarrowGraphemes;  // (+)
extern const CGridSet MonospaceNarrowGraphemes;

// What the splitters may find on either side of a cut; each Split set joins the four before it.
extern const CGridSet RoundedGraphemes1;  // (+)
extern const CGridSet OpenGraphemes1;     // (+)
extern const CGridSet MergedGraphemes1;   // (+)
extern const CGridSet StemGraphemes1;     // (+)
extern const CGridSet SplitGraphemes1;
extern const CGridSet RoundedGraphemes2;  // (+)
extern const CGridSet OpenGraphemes2;     // (+)
extern const CGridSet MergedGraphemes2;   // (+)
extern const CGridSet StemGraphemes2;     // (+)
extern const CGridSet SplitGraphemes2;
/// The round shapes of the first set whose user patterns a false cut does not give, without their accented forms.
extern const CGridSet UserPatternRoundGraphemes;

// Shapes made of upright stems.
extern const CGridSet MultiStickGraphemes;
extern const CGridSet TwoStemGraphemes;
extern const CGridSet ThreeStemGraphemes;
extern const CGridSet RightStemGraphemes;
extern const CGridSet WideStemGraphemes;
extern const CGridSet ArchStemGraphemes;  // (+)

// Other letters and digits.
extern const CGridSet BodyGraphemes;           // (+)
extern const CGridSet MonospaceWideGraphemes;  // (+)
extern const CGridSet SmallBowlGraphemes;      // (+)
extern const CGridSet SmallRoundGraphemes;
extern const CGridSet SmallNGraphemes;
extern const CGridSet SmallRGraphemes;
extern const CGridSet SmallCVGraphemes;
extern const CGridSet SmallHMGraphemes;
extern const CGridSet SmallMNDGraphemes;
extern const CGridSet TailGraphemes;
extern const CGridSet LigatureGraphemes;
extern const CGridSet OpenDigitGraphemes;
/// The shapes with a closed body, without their accented forms.
extern const CGridSet BareBodyGraphemes;

// Shapes in several parts, next to one another or one above the other.
extern const CGridSet SideBySideGraphemes;
extern const CGridSet StackedPartGraphemes;

// Punctuation and marks. The figures are bullets of every shape.
extern const CGridSet FigureGraphemes;
extern const CGridSet FigureOrStrokeGraphemes;
extern const CGridSet FigureOrDotGraphemes;
extern const CGridSet DotPunctuationGraphemes;
extern const CGridSet PeriodCommaDashGraphemes;
extern const CGridSet LowQuoteGraphemes;
extern const CGridSet SlashGraphemes;
extern const CGridSet BracketGraphemes;
extern const CGridSet NonWordGraphemesBase;
extern const CGridSet NonWordGraphemes;
extern const CGridSet AccentMarkGraphemes;

// What particular classifiers treat specially.
extern const CGridSet OmnifontMarkGraphemes1;
extern const CGridSet OmnifontMarkGraphemes2;
extern const CGridSet OmnifontMarkGraphemes3;
extern const CGridSet RasterRecognizerGraphemes;
extern const CGridSet RasterPatternPunctuationGraphemes;
extern const CGridSet RasterHighMarkGraphemes;
extern const CGridSet RasterLowMarkGraphemes;
extern const CGridSet ContourCheckGraphemes;

// What the user may not teach.
/// The teach dialog offers none of these for the letters typed, nor takes one by its name.
extern const CGridSet TrainingExcludedGraphemes;

}  // namespace Draveth
