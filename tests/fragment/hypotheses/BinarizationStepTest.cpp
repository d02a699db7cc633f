#include <gtest/gtest.h>

#include <vector>

#include "fragment/hypotheses/transforms/BinarHypothesis.h"
#include "image/measure/FloodingAnalyzer.h"
#include "line/LineFactory.h"
#include "support/FragmentReading.h"
#include "support/LineSource.h"

namespace Draveth::Testing {
namespace {

/// Keeps the filter's options that it was asked for, and filters nothing.
class CFilterWatch : public CFakeFragmentServices {
public:
    using CFakeFragmentServices::CFakeFragmentServices;
    std::vector<bool> options;

    CRLEImage FilterLineImage(const CRLEImage& band, const CImageWithThresholds&, CLineTypeFlags,
                              bool option) override {
        options.push_back(option);
        return band;
    }
};

// A binarisation one step away that looks just like the normal one must give every part back as the line has it, in
// its own columns. It is cleaned with the filter's option that the line keeps in its flags. A flooded line's image
// has grown past its set's, which the filter leaves as they are: its parts are read as they stand.
TEST(BinarizationStep, AnEqualImageGivesThePartsBackAsTheLineHasThem) {
    CFilterWatch services{ValidGraphemes()};
    const CRenderedLine rendered = RenderLine("three hundred barrels");
    for (const bool flooded : {false, true}) {
        SCOPED_TRACE(flooded);
        services.options.clear();
        CLineSource source = LineSourceOf(rendered);
        const CLineRecord record(rendered.baseLine, rendered.baseLine - rendered.xHeight, rendered.image.Height(), 0);
        source.binarizations = Cvx::MakeObject<CImageWithThresholds>(rendered.gray, record, 0);
        source.binarizations->lightImage = source.binarizations->darkImage = rendered.image;
        if (flooded) {
            CFloodingAnalyzer flood(rendered.image, source.description.height, source.description.scale, false);
            source.image = flood.Run();
            source.description.baseLine += flood.RunCount();
            source.description.flags.Set(LineFlag::Flooded);
        }
        const auto line = CreateLine(source);
        ASSERT_GT(line->IntervalCount(), 1);
        for (int index = 0; index < line->IntervalCount(); ++index) {
            const CQueuedInterval part(line, index);
            for (const int step : {CBinarHypothesis::StepSize, -CBinarHypothesis::StepSize})
                EXPECT_TRUE(CBinarHypothesis::MakeImage(part, step).IsEqual(part.image)) << index << " " << step;
        }
        EXPECT_EQ(services.options, std::vector<bool>(2 * line->IntervalCount(), flooded));
    }
}

// A part that the lighter binarisation does not reach is read as it stands, and not cut down to what the binarisation
// holds of it. Where the binarisation does reach it, the part is read from it.
TEST(BinarizationStep, APartOutsideTheOtherBinarisationKeepsItsOwnImage) {
    const CFakeFragmentServices services{ValidGraphemes()};
    const CRenderedLine rendered = RenderLine("three hundred barrels");
    CLineSource source = LineSourceOf(rendered);
    const CLineRecord record(rendered.baseLine, rendered.baseLine - rendered.xHeight, rendered.image.Height(), 0);
    source.binarizations = Cvx::MakeObject<CImageWithThresholds>(rendered.gray, record, 0);
    const auto line = CreateLine(source);
    ASSERT_GT(line->IntervalCount(), 1);
    const CQueuedInterval first(line, 0), last(line, line->IntervalCount() - 1);
    source.binarizations->lightImage =
        rendered.image.CutRect({0, 0, last.Interval().right - 1, rendered.image.Height()});
    source.binarizations->darkImage = rendered.image;
    ASSERT_GT(last.image.GetInkArea(), 5 * last.image.Height());

    EXPECT_TRUE(CBinarHypothesis::MakeImage(last, CBinarHypothesis::StepSize).IsEqual(last.image));
    EXPECT_TRUE(CBinarHypothesis::MakeImage(last, -CBinarHypothesis::StepSize).IsEqual(last.image));
    EXPECT_TRUE(CBinarHypothesis::MakeImage(first, CBinarHypothesis::StepSize).IsEqual(first.image));
}

}  // namespace
}  // namespace Draveth::Testing
