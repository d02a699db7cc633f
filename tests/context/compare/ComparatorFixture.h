/*
 * Prints a hand-built word, reads variants from it and runs one comparison rule at a time, so that
 * a test can check a single score. Print has to come first, because the other helpers reach into
 * the current word, and each Print deletes the earlier variants, which ends the references that
 * Read returned. Rules are found by name in the comparator's tables, and an unknown name throws,
 * so a misspelt rule cannot pass as a zero.
 */
#pragma once

#include <gtest/gtest.h>

#include "context/compare/RasterFragmentComparator.h"
#include "context/models/NumberModel.h"
#include "context/models/UnmodelWord.h"
#include "context/models/WordModel.h"
#include "fragment/splitters/ImageSplitter.h"
#include "grapheme/translation/GridMap.h"
#include "line/RecognitionState.h"
#include "platform/corvix/Text.h"
#include "support/HandBuiltWord.h"
#include "support/TestLanguage.h"

namespace Draveth::Testing {

/// Makes variants of a hand-built word and runs single rules on them.
class CComparatorFixture : public ::testing::Test {
protected:
    // One step of a path, named by the cuts where its piece starts and ends and by the index of
    // the reading to take. In a word of three cells, {0, 2} and {2, 3} pick the piece over the
    // first two cells and then the last one.
    struct CStep {
        int from;
        int to;
        int8_t reading = 0;
    };

    Cvx::CPtr<CTestLanguage> language = Cvx::MakeObject<CTestLanguage>();
    CContextAnalizer analizer{language};
    CWordModel words{analizer, language->Item(), nullptr};
    CUnmodelWord unmodelled{analizer, language->Item()};
    CNumberModel numbers{analizer};
    std::optional<CHandBuiltWord> word;
    // Declared after the word and so destroyed before it, since the variants point at the word's
    // pieces.
    CVariantList variants;

    // Some tests change settings, which would otherwise carry over into the next test.
    ~CComparatorFixture() override { Cvx::ResetSettings(); }

    void Print(std::string_view printed, const std::vector<CHandPiece>& pieces, CLineTypeFlags lineType = {},
               FragmentFlags fragmentFlags = {}, CLineFlags lineFlags = {}) {
        // The old variants must go before emplace destroys the word whose pieces they point at.
        variants.DeleteAll();
        word.emplace(analizer, printed, pieces, lineType, CTypeStyle{.tracking = 2}, fragmentFlags, lineFlags);
        // Gives the word a sure main height. Tests of unsure heights overwrite it after printing.
        Word().mainHeight = Word().height;
    }
    void Print(std::string_view printed) { Print(printed, PiecesOf(printed)); }

    CContextFragment& Word() { return word->Word(); }
    CBoundWord Bound() { return {analizer, Word()}; }
    CRecognitionState& State() { return const_cast<CRecognitionState&>(Word().InitialState()); }
    static CLetterPiece& PieceOf(const CContextLetter& letter) { return const_cast<CLetterPiece&>(*letter.piece); }

    /// Without steps, it takes the first-choice path. The variant stands in `variants`. Table 1 translates the shapes
    /// of right-to-left lines.
    CContextVariant& Read(CModel& model, std::string_view text, const std::vector<CStep>& steps = {}, int table = 0) {
        std::vector<CPathStep> path = steps.empty() ? word->FirstChoicePath() : std::vector<CPathStep>();
        // A step that matches no piece adds nothing to the path, so the variant comes out shorter.
        for (const CStep& step : steps)
            for (CImageRecognizer& piece : Word().WordGraph().cuts[step.from]->Pieces())
                if (piece.To().index == step.to)
                    path.push_back({&piece, piece.result[step.reading].grapheme, step.reading});
        auto* variant = new CContextVariant(path, SecondaryGridMaps(table));
        // From here the list owns the variant, until the next Print or the end of the test.
        variants.AddLast(variant);
        variant->model = &model;
        int index = 0;
        // Characters are set by letter position, not by step, so a ligature takes two of them.
        // Text shorter than the variant leaves the remaining letters as the map translated them.
        for (const char16_t character : Cvx::ToUtf16(text))
            variant->SetLetterChar(index++, Tongara::GetLetterFromUnicode(character));
        return *variant;
    }

    // The table is a pointer to a member, so one search serves each kind of rule. It goes from the
    // comparator's own map up through its parents, and the nearest rule of that name wins.
    template <class Rule>
    static Rule* FindRule(CRuleTable<Rule> CDiffComparatorRuleMap::*table, std::string_view name) {
        for (auto* map = &CRasterFragmentComparator::Rules(); map; map = map->parent)
            for (const CNamedRule<Rule>& rule : map->*table)
                if (rule.name == name)
                    return rule.function;
        throw std::invalid_argument(std::string(name));
    }

    int Bonus(std::string_view rule, const CContextVariant& variant, const CLeftContext& context = {}) {
        for (auto* map = &CRasterFragmentComparator::Rules(); map; map = map->parent)
            for (const CBonusRule& entry : map->bonuses)
                if (entry.name == rule && entry.kind == RuleKind::Bonus)
                    return entry.plain(Bound(), variant, context);
        throw std::invalid_argument(std::string(rule));
    }
    // Both sides go in without a left context. A positive score speaks for the first variant.
    int Compare(std::string_view rule, CContextVariant& a, CContextVariant& b,
                CRuleTable<CompareRule> CDiffComparatorRuleMap::*table = &CDiffComparatorRuleMap::comparisons) {
        return FindRule(table, rule)(Bound(), {.variant = &a}, {.variant = &b});
    }
    int Decide(std::string_view rule, CContextVariant& a, CContextVariant& b) {
        // Only the comparator's own map is searched here, not its parents.
        for (const CPairRule& entry : CRasterFragmentComparator::Rules().decisive)
            if (entry.name == rule && entry.kind == RuleKind::Pair)
                return entry.pair(Bound(), {.variant = &a}, {.variant = &b});
        throw std::invalid_argument(std::string(rule));
    }
    /// For variants that differ from end to end.
    int CompareStretches(std::string_view rule, const CContextVariant& a, const CContextVariant& b,
                         CRuleTable<StretchRule> CDiffComparatorRuleMap::*table = &CDiffComparatorRuleMap::stretches) {
        const CLeftContext none;
        // The last index is the letter where the final step starts, and it is inclusive: "rn" on
        // two pieces runs from 0 to 1, a lone "m" from 0 to 0.
        return FindRule(table, rule)(Bound(), {a, none, 0, a.StepStarts().back()}, {b, none, 0, b.StepStarts().back()});
    }
    int CompareSplit(std::string_view rule, const CContextVariant& one, const CContextVariant& two) {
        return CompareStretches(rule, one, two, &CDiffComparatorRuleMap::splits);
    }
};

}  // namespace Draveth::Testing
