#pragma once

#include <optional>
#include <string>

#include "fragment/RasterLineFragment.h"
#include "fragment/passes/MergeRules.h"
#include "fragment/splitters/RasterImageSplitter.h"
#include "grapheme/translation/GridMap.h"
#include "support/SmallPatternSets.h"

namespace Draveth::Testing {

/// Stands in for the session and the context analyser while it lives.
class CFakeFragmentServices : public IFragmentServices, public IAnalyserView {
public:
    CGridSet readable, allowed, accentsAbove, accentsBelow, bases;
    CGridSet onBaseline = "a e m n r u x"_graphemes;
    CCharPatternSets patterns;
    CCache* userPatterns = nullptr;
    /// The letters of the languages read on a line.
    CLetterSet passLetters = Tongara::ValidLetters;
    /// The letters of the current language; its own alphabet when unset.
    std::optional<CLetterSet> languageLetters;
    /// Given to the first fragment of every line, unless empty.
    CMetricImage dropCapital;
    CRecResult dropCapitalReadings;

    explicit CFakeFragmentServices(const CGridSet& graphemes)
        : readable(graphemes), allowed(graphemes), previous(SetCurrent(this)) {
        AddMergeRuleGraphemes(allowed);
    }
    virtual ~CFakeFragmentServices() { SetCurrent(previous); }

    const IAnalyserView& Analyser() override { return *this; }
    const IAnalyserView& ParamsContext() override { return *this; }
    CCharPatternSets GetPatternSets(CLineTypeFlags) override {
        CCharPatternSets sets = patterns;
        if (sets.structural == nullptr)
            sets.structural = &NoStructuralRules();
        return sets;
    }
    CCache* GetUserPatternCache(bool) override { return userPatterns; }
    bool FindDropCapital(const CLine&, CMetricImage& image, CRecResult& result) override {
        image = dropCapital;
        result = dropCapitalReadings;
        return !image.IsEmpty();
    }
    std::unique_ptr<CRasterImageSplitter> CreateTeachSplitter(const CGraphicBounds&, int, CLineFragment&) override {
        CVX_FAIL();
    }
    bool IsTraining() const override { return false; }
    void TrainFragment(CTrainingResult&, std::span<CImageRecognizer* const>, int, bool) override { CVX_FAIL(); }

    CPassGraphemes GetPassGraphemes(int) const override {
        return {&allowed, &accentsAbove, &accentsBelow, &bases, &bases, &readable, &onBaseline, &readable};
    }
    const CGridMap& GetLetterMap(int pass) const override { return PrimaryGridMaps(pass); }
    const CGridMap& GetLetterMapAll(int pass) const override { return SecondaryGridMaps(pass); }
    const CLetterSet& GetPassLetters(int) const override { return passLetters; }
    CLetterSet GetLanguageLetters(LanguageId language) const override {
        return languageLetters.value_or(Tongara::GetLanguageAlphabet(language));
    }
    bool HasDictionaryProcessor(int) const override { return true; }
    bool HasEnabledProcessor(int) const override { return false; }
    bool AllowsSuperscripts() const override { return false; }
    bool AllowsSubscripts() const override { return false; }
    bool UsesOnlyUserPatterns() const override { return false; }

private:
    IFragmentServices* previous;
};

/// The names of the best readable graphemes along the best path, with a blank for every space mark.
inline std::string TextOf(const CLineFragment& fragment) {
    std::string text;
    for (const CImageRecognizer* piece : fragment.BestPath()) {
        const auto reading = std::ranges::find_if(piece->result, [&](const CRecVariant& variant) {
            return fragment.Graphemes().readable->Has(variant.grapheme);
        });
        text += reading == piece->result.end() ? "^" : GraphemeName(reading->grapheme);
        if (piece->To().HasAnySpaceMark())
            text += ' ';
    }
    return text;
}

/// Whether some path from the splitter to an end has fair readings that spell the word, as context analysis needs.
/// Every letter must be the name of its grapheme.
inline bool CanSpell(const CImageSplitter& from, std::string_view word) {
    if (word.empty())
        return from.IsEnd();
    return from.Pieces().Find([&](const CImageRecognizer& piece) {
        const CRecVariant* reading = piece.FindReadingOf(GraphemeByNameA(word.substr(0, 1)));
        return reading && reading->weight >= UsableWeight && CanSpell(piece.To(), word.substr(1));
    });
}

}  // namespace Draveth::Testing
