// Where pieces consult structural rules outside a run of the classifiers.

#include "fragment/pieces/StructuralChecks.h"

#include "classify/raster/RasterPatterns.h"
#include "classify/structural/patterns/StructPatternsSelection.h"
#include "classify/structural/rules/DiffFeaturesVector.h"
#include "classify/structural/rules/InterpreterError.h"
#include "classify/structural/rules/RuleContext.h"
#include "fragment/LineFragment.h"
#include "platform/corvix/Text.h"

namespace Draveth {
namespace {

constexpr Cvx::CError ERR_DV_RULE_FAILED{"ERR_DV_RULE_FAILED"};

const CStructCode& RulesOf(const CCharPatternSets& sets) {
    CVX_ASSERT(sets.structural != nullptr);
    return sets.structural->Code();
}

Cvx::CPtr<CRecognizerImage> RuleImageOf(const CMetricImage& image, const CCharPatternSets& sets) {
    return Cvx::MakeObject<CRecognizerImage>(image, sets.raster->MakeComparisonImage(image));
}

CCalligraphAnalyzerContext RuleContextOf(const CMetricImage& image, const CCharPatternSets& sets) {
    return {RuleImageOf(image, sets), sets.structural->FontType(), {sets.raster, sets.omnifont, sets.contour}};
}

}  // namespace

StructDecision CImageRecognizer::GetStructuralDecision(CRecVariant& reading) const {
    if (reading.Has(RVF_Structural))
        return reading.structDecision;
    const CCharPatternSets& sets = fragment->PatternSets();
    const int index = RulesOf(sets).FindPatternIndex({reading.grapheme});
    if (index < 0)
        return StructDecision::DontKnow;
    CCalligraphAnalyzerContext context = RuleContextOf(piece, sets);
    RulesOf(sets).Patterns()[index].Evaluate(context, reading);
    return reading.structDecision;
}

int StructuralMergeEstimate(const CImageRecognizer& left, const CImageRecognizer& right, Grapheme leftShape,
                            Grapheme rightShape, Grapheme merged) {
    const CCharPatternSets& sets = left.Fragment().PatternSets();
    const std::string program = "estimate_substitution_" + GraphemeName(leftShape) + "_" + GraphemeName(rightShape) +
                                "_for_" + GraphemeName(merged);
    const CRuleFunction rule = RulesOf(sets).FindFunction(Cvx::ToUtf16(program), u"оценить_подстановку");
    if (!rule)
        return 0;
    const CImageSplitter& start = left.From();
    CCalligraphAnalyzerContext context =
        RuleContextOf(start.Bound().MakePieceImage(right.To().Bound(), start.Baseline(), false), sets);
    // The program comes from the structural patterns file that the parameter set loads, so a check that fails in it
    // is a fault of that file, not of ours: it stops the reading as a failed rule that names the program and the two
    // pieces, for the file's author to mend.
    const auto failed = [&](const Cvx::CException& cause) {
        const Cvx::CRect first = left.Rect(), second = right.Rect();
        const std::string pieces =
            Cvx::Format("the pieces of columns %d-%d and %d-%d", first.left, first.right, second.left, second.right);
        return Cvx::CCheckException(ERR_DV_RULE_FAILED, ERR_DV_RULE_FAILED.Text(program, pieces, cause.what()));
    };
    try {
        return FixedRound(rule.ScorePair(context, RuleImageOf(left.Piece(), sets), RuleImageOf(right.Piece(), sets)));
    } catch (const Cvx::CAssertionFailure& cause) {
        throw failed(cause);
    } catch (const CInterpreterError& cause) {
        throw failed(cause);
    }
}

std::optional<int> StructuralPairScore(const CCharPatternSets& sets, const CMetricImage& image, Grapheme first,
                                       Grapheme second) {
    // Without structural patterns there is no pattern to find, and no set to name the context after.
    if (!sets.structural)
        return std::nullopt;
    CRecVariant lower = MakeReading(std::min(first, second), 0, {}),
                higher = MakeReading(std::max(first, second), 0, {});
    // An empty stretch is judged too: the rule may decide without ink, and one that needs ink fails and so has no
    // opinion.
    CCalligraphAnalyzerContext context = RuleContextOf(image, sets);
    const CStructDiffPattern* pattern =
        sets.structural->PatternSet().FindPattern({{lower.grapheme}, {higher.grapheme}});
    if (!pattern)
        return std::nullopt;
    CDiffFeaturesVector features(lower, higher, context);
    const int score = pattern->Score(features);
    if (score == NoScore)
        return std::nullopt;
    return first < second ? score : -score;
}

}  // namespace Draveth
