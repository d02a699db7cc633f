#include "classify/raster/RasterPatterns.h"
#include "classify/structural/RuleFixture.h"
#include "fragment/ScriptedFragment.h"
#include "geometry/RuleCheck.h"
#include "line/RasterLine.h"
#include "line/gaps/GapKinds.h"
#include "platform/corvix/Settings.h"
#include "support/RaisedError.h"

namespace Draveth::Testing {
namespace {

/// A line that is one interval, with its gaps open to every decision.
class CUndividedLine : public CRasterLine {
public:
    explicit CUndividedLine(CLineSource source) : CRasterLine(std::move(source)) {}
    bool CanSplitIntoWords() const override { return false; }
    bool FindSpaces() override {
        ClassifyGaps(gaps, INT_MAX, 0);
        return true;
    }
};

/// An "r" and a stick beside it, which a rule may join into "П" as the structural program of the pair judges.
class MergeEstimate : public CRuleFixture, protected CScriptedSession {
protected:
    static constexpr Cvx::CRect Left{20, 26, 30, 50}, Right{32, 26, 37, 50};
    CRasterPatterns raster{u"Test"};
    const Script script = [](const Cvx::CRect& piece) {
        if (piece == Left)
            return std::vector{Reading("r", 54)};
        return piece == Right ? std::vector{Reading("|", 54)} : std::vector<CRecVariant>{};
    };

    MergeEstimate() {
        Cvx::SetSetting("Draveth\\Structural", "UseStructMergeEstimations2", "1");
        services.patterns.raster = &raster;
        services.patterns.structural = &Load();
    }

    std::unique_ptr<CLineFragment> ReadPair() const {
        CRenderedLine drawn;
        drawn.image = ImageFromRects(57, 70, {Left, Right});
        drawn.baseLine = 50;
        drawn.xHeight = 24;
        CLineSource source = LineSourceOf(drawn, {});
        source.options.findLeaders = false;
        const auto line = Cvx::MakeObject<CUndividedLine>(source);
        line->Prepare();
        return Read(line, script);
    }

    /// The weight of the merged reading, or -1 without one.
    int MergedWeight() const {
        const auto fragment = ReadPair();
        for (const CImageRecognizer& piece : fragment->FirstSplitter()->Pieces())
            if (const CRecVariant* reading = piece.FindReadingOf("П"_grapheme); reading && reading->Has(RVF_Merge))
                return reading->weight;
        return -1;
    }
};

TEST_F(MergeEstimate, TheProgramCancelsAPenaltyAtMostAndStopsAHopelessMerge) {
    // Across a clean cut the rule costs 1: a good estimate cancels that and no more, a poor one adds to it, and a
    // hopeless one leaves no merged reading.
    for (const auto& [estimate, weight] : {std::pair(10, 54 + 54 - 55), {-10, 54 + 54 - 1 - 10 - 55}, {-16, -1}}) {
        SCOPED_TRACE(estimate);
        pairScore.scorePair = [estimate = estimate] { return FixedFromInt(estimate); };
        EXPECT_EQ(MergedWeight(), weight);
    }
}

// The program comes from a file: a check that fails in it stops the reading with an error that names the program
// and the pieces.
TEST_F(MergeEstimate, AFailedCheckInTheProgramIsNamed) {
    pairScore.scorePair = [] {
        Check(false);
        return CFixedNumber();
    };
    std::string text;
    EXPECT_EQ(RaisedError([&] {
                  try {
                      ReadPair();
                  } catch (const Cvx::CException& error) {
                      text = error.what();
                      throw;
                  }
              }),
              "ERR_DV_RULE_FAILED");
    EXPECT_NE(text.find("estimate_substitution_r_|_for_П"), std::string::npos) << text;
    EXPECT_NE(text.find("columns 20-30 and 32-37"), std::string::npos) << text;
}

}  // namespace
}  // namespace Draveth::Testing
