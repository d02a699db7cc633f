// The part of COmnifontCharRecognizer that consults the structural rules.

#include <algorithm>
#include <optional>

#include "classify/character/DigitOneShape.h"
#include "classify/character/OmnifontCharRecognizer.h"
#include "classify/omnifont/OmnifontPatterns.h"
#include "classify/patterns/LineType.h"
#include "classify/structural/StructDiffSorter.h"
#include "classify/structural/patterns/StructPatternsSelection.h"
#include "classify/structural/rules/RuleContext.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/Settings.h"

namespace Draveth {

namespace {

constinit Cvx::CSetup<bool> UseStructApprovalBonus{"Draveth\\Structural", "UseStructApprovalBonus2", false};
constinit Cvx::CSetup<bool> UseStructRejectPenalty{"Draveth\\Structural", "UseStructRejectPenalty", true};
constinit Cvx::CSetup<bool> UseStructOnlyForFirst{"Draveth\\Structural", "UseStructBonusOnlyForFirstVar2", true};

constexpr int RejectPenalty = 10;

const CStructPatternsSelection& StructuralOf(const CCharPatternSets& sets) {
    CVX_ASSERT(sets.structural != nullptr);
    return *sets.structural;
}

CClassifierSets ClassifiersOf(const CCharPatternSets& sets) {
    return {sets.raster, sets.omnifont, sets.contour};
}

CCalligraphAnalyzerContext MakeContext(const Cvx::CPtr<CRecognizerImage>& image, const CCharPatternSets& sets) {
    return {image, StructuralOf(sets).FontType(), ClassifiersOf(sets)};
}

/// The answer of a rule; nothing when the rule is missing or fails.
template <class Result>
std::optional<Result> RunRule(const CRuleFunction& rule,
                              Result (CRuleFunction::*run)(CCalligraphAnalyzerContext&) const,
                              const Cvx::CPtr<CRecognizerImage>& image, const CCharPatternSets& sets) {
    if (!rule)
        return std::nullopt;
    CCalligraphAnalyzerContext context = MakeContext(image, sets);
    try {
        return (rule.*run)(context);
    } catch (const Cvx::CException&) {
        return std::nullopt;
    }
}

/// Whether the user patterns and the omnifont classifier both stand behind a reading.
bool IsSure(const CRecVariant& reading, const CRecVariant& best) {
    return best.grapheme == reading.grapheme && best.weight >= 45 && reading.Has(RVF_Omnifont) &&
           reading.omnifont.distance < MaxOmnifontDistance;
}

void Lower(CRecVariant& reading, int amount) {
    reading.weight = static_cast<int16_t>(reading.weight - amount);
}

/// Pushes the readings after the first below it, as far as they are in the way.
void PushFollowersDown(CRecVariantList& list) {
    for (int i = 1; i < list.Count() && list[i].weight >= list[i - 1].weight; ++i)
        Lower(list[i], list[i].weight - list[i - 1].weight + 1);
}

}  // namespace

bool COmnifontCharRecognizer::IsFirstDoubtful() const {
    const CRecVariant& first = list.front();
    return !IsSure(first, best) || !first.Has(RVF_Raster) || first.raster.distance >= 400 ||
           cutContext.Has(CutContext::SpansGaps);
}

void COmnifontCharRecognizer::SortByStructDiff() {
    if (!Has(CharOption::StructDiffSort) || list.Count() < 2 ||
        !CStructDiffSorter::IsWithinReach(list[0], list[1], lineType.Has(LineType::Italic)))
        return;

    CStructDiffSorter sorter(list, StructuralOf(patterns).PatternSet(), image, ClassifiersOf(patterns));
    if (Has(CharOption::StructOnlyIfDoubtful))
        sorter.SetOptions({patternSetIndex, cutContext, best.weight >= 30 ? best.grapheme : Grapheme{0}});
    sorter.Sort(list.front().weight);
}

/// Only one reading is put to its rule: the first that has one.
void COmnifontCharRecognizer::ApplyStructPatterns() {
    if (!Has(CharOption::StructPatterns) || list.empty() || (!UseStructApprovalBonus && !UseStructRejectPenalty))
        return;
    const bool onlyFirst = UseStructOnlyForFirst;
    if (IsFirstDoubtful() ? onlyFirst && list.front().grapheme == skipGrapheme : Has(CharOption::StructOnlyIfDoubtful))
        return;

    const CStructCode& code = StructuralOf(patterns).Code();
    for (int i = 0; i < (onlyFirst ? 1 : list.Count()); ++i) {
        const int index = code.FindPatternIndex({list[i].grapheme});
        if (index < 0)
            continue;
        const CStructPattern& pattern = code.Patterns()[index];
        if (!pattern.runsByDefault && !UseStructApprovalBonus)
            continue;
        if (onlyFirst || !list[i].Has(RVF_Structural))
            JudgeReading(pattern, i);
        break;
    }
    if (!onlyFirst)
        list.MakeWeightsDecreasing();
}

void COmnifontCharRecognizer::JudgeReading(const CStructPattern& pattern, int position) {
    CRecVariant& reading = list[position];
    // Evaluated afresh each time: a memo of the decisions for pieces that the hypotheses come back to read the 184
    // pages of the books to the same text and saved 0.8 s of their 21.7 s, too little for a key that must hold all
    // that a rule can see of a piece.
    CCalligraphAnalyzerContext context = MakeContext(image, patterns);
    pattern.Evaluate(context, reading);

    if (reading.structDecision == StructDecision::Rejected && UseStructRejectPenalty) {
        Lower(reading, RejectPenalty);
        if (UseStructOnlyForFirst)
            PushFollowersDown(list);
    } else if (reading.structDecision == StructDecision::Approved && UseStructApprovalBonus && !UseStructOnlyForFirst) {
        // The cost of an approval falls on each later reading once, as the walk over the readings comes to it; a walk
        // that stops after the first reading comes to none, so there an approval changes no weight.
        for (int i = position + 1; i < list.Count(); ++i)
            Lower(list[i], 1);
    }
}

bool COmnifontCharRecognizer::CheckMerge() {
    if (!Has(CharOption::MergeCheck) || list.empty())
        return false;
    const Grapheme grapheme = list.front().grapheme;
    const bool isSure = grapheme != "m"_grapheme && IsSure(list.front(), best);
    if (isSure ? Has(CharOption::StructOnlyIfDoubtful) : grapheme == skipGrapheme)
        return false;

    const CRuleFunction isOneLetter = StructuralOf(patterns).Code().FindMergeCheck(grapheme);
    return !RunRule(isOneLetter, &CRuleFunction::Test, image, patterns).value_or(true);
}

void COmnifontCharRecognizer::CheckComma() {
    const auto* reading =
        std::ranges::find_if(list, [](const CRecVariant& variant) { return !variant.Has(RVF_Subscript); });
    if (reading == list.end() || reading->grapheme != GraphemeComma ||
        (reading == list.begin() && skipGrapheme == GraphemeComma))
        return;
    if (Metric().Rows() <= 4)
        return;

    if (3 * Metric().Width() < 2 * Metric().Rows()) {
        commaConfirmed = true;
    } else if (Has(CharOption::CommaRule)) {
        if (const CRuleFunction isComma = StructuralOf(patterns).Code().FindRule(u"check_comma", u"красивая_запятая"))
            commaConfirmed = RunRule(isComma, &CRuleFunction::Test, image, patterns).value_or(false);
    }
}

void COmnifontCharRecognizer::CheckOne() {
    if (list.empty() || list.front().grapheme != GraphemeOne || skipGrapheme == GraphemeOne ||
        cutContext.Has(CutContext::LeftCrossesInk))
        return;

    if (Has(CharOption::OneRule)) {
        const CRuleFunction isOne = StructuralOf(patterns).Code().FindRule(u"HelveticOne", u"красивая_единица");
        if (const std::optional<bool> answer = RunRule(isOne, &CRuleFunction::Test, image, patterns)) {
            oneConfirmed = *answer;
            return;
        }
    }
    const bool mayBeStrokedT = std::ranges::any_of(
        list, [](const CRecVariant& variant) { return variant.grapheme == GraphemeTStroke && variant.weight > 30; });
    oneConfirmed = !mayBeStrokedT && LooksLikeDigitOne(Metric().image);
}

/// In OCR-B the letter O and the zero are different shapes, which the classifiers take for one.
void COmnifontCharRecognizer::CheckLetterOrDigit() {
    if (!lineType.Has(LineType::OcrB) || !Has(CharOption::LetterOrDigitRule))
        return;
    auto* reading = std::ranges::find(list, GraphemeO, &CRecVariant::grapheme);
    if (reading == list.end())
        return;
    const CRuleFunction choose = StructuralOf(patterns).Code().FindRule(u"letter_or_digit", u"буква_или_цифра");
    if (!choose)
        return;

    constexpr Grapheme Choices[] = {GraphemeO, "ocra_0"_grapheme, "ocrb_OU"_grapheme};
    const int choice = FixedRound(RunRule(choose, &CRuleFunction::Measure, image, patterns).value_or(0_fx));
    CVX_ASSERT(choice >= 0 && choice < std::ssize(Choices));
    reading->grapheme = Choices[choice];
    list.Normalize(LowestWeight);
}

}  // namespace Draveth
