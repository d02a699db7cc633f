#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "context/analysis/PassAlphabet.h"
#include "context/correction/PunctSequences.h"
#include "context/models/ModelClass.h"
#include "fragment/AnalyserView.h"
#include "grapheme/letters/GraphicsType.h"
#include "grapheme/translation/UserGraphemes.h"
#include "platform/corvix/Flags.h"
#include "platform/corvix/Object.h"
#include "platform/corvix/Rational.h"
#include "platform/tongara/LetterSet.h"

#include <draveth/RecognizerParams.h>
#include <draveth/TextLanguage.h>

namespace Morphology {
class IAnalyzer;
}

namespace Draveth {

class CDiffComparator;
class CGLDGenerator;
class CGridMap;
class CLanguageProcessor;
class CTranslationTable;
class CUserLanguageContext;

/// What the current block's parameters switch off.
enum class AnalizerFlag : uint32_t {
    NoDictionary = 0x01,
    BestPathOnly = 0x02,
    NoHeightContext = 0x04,  ///< The line's letter height is not worked out, and there are no small capitals.
    BestVariantOnly = 0x08,
    NoWordSplitting = 0x10,  ///< A fragment is one word.
    NoSuggestions = 0x20,
    NoSubscripts = 0x40,
    NoSuperscripts = 0x80,
    UserPatternsOnly = 0x100,  ///< The shapes are the user's own, so nothing is assumed about them.
    FastOrGothic = 0x200,
    FewPaths = 0x400,
    NoMixedUnmodelledWords = 0x1000,
    NoTrigrams = 0x2000,
};

/// All that context analysis knows about one language set and that does not change from line to line. Left-to-right
/// languages are read by the processors of pass 0, right-to-left ones by those of pass 1.
class CContextAnalizer final : public CUserGraphemesCallback, public IAnalyserView {
public:
    static constexpr int PassCount = 2;

    /// The analyser of the parameter set that is being read with. The session sets it.
    static CContextAnalizer& Current() {
        CVX_ASSERT(current != nullptr);
        return *current;
    }
    /// Returns the analyser that was current before, for a caller that must put it back.
    static CContextAnalizer* SetCurrent(CContextAnalizer* analizer) { return std::exchange(current, analizer); }

    /// `CreateProcessors` must follow.
    explicit CContextAnalizer(Cvx::CPtr<ITextLanguage> languageSet, int translationIndex = 0);
    ~CContextAnalizer() override;

    void CreateProcessors();
    void OnUserGraphemesChanged() override;

    void SetRecognitionFlags(const IRecognizerParams& params, BlockKind blockKind);
    Cvx::CFlags<AnalizerFlag> RecognitionFlags() const { return flags; }
    bool HasFlag(AnalizerFlag flag) const { return flags.Has(flag); }
    /// The text type of the parameter set, as the last `SetRecognitionFlags` was given it.
    TextType ParamsTextType() const { return textType; }

    bool HasLanguageSet() const { return languageSet != nullptr; }
    const ITextLanguage& LanguageSet() const { return *languageSet; }
    std::span<const ITextLanguageItem* const> Items() const { return items; }
    /// The language of words that have none of their own, such as numbers.
    LanguageId MainLanguage() const { return mainLanguage; }
    /// These three look at the active items; a dialect counts as its primary language too.
    bool HasLanguage(LanguageId language) const;
    bool HasOldLanguage() const;
    /// The pass that reads in the direction of the lines.
    int MainPass() const;
    bool HasLanguageOfPass(int pass) const { return hasLanguageOfPass[pass]; }
    /// True when the text may hold numbers.
    bool QueryLanguageSetMode() const;
    GraphicsType GetAlphabetClass(int itemIndex) const;
    GraphicsType GetLanguageAlphabetClass(const ITextLanguageItem& item) const;
    /// Whether a slant is worth trying on a line whose strokes lean by `measuredSlant`.
    bool AcceptsItalicProportion(Cvx::rational slant, Cvx::rational measuredSlant) const;

    int TranslationIndex() const { return translationIndex; }
    const CTranslationTable& GetTranslationTable(int pass) const;
    /// The usual translations of the graphemes, and those with the secondary ones.
    const CGridMap& GetLetterMap(int pass) const override;
    const CGridMap& GetLetterMapAll(int pass) const override;
    const CPassAlphabet& Alphabet(int pass) const { return alphabets[pass]; }
    const CLetterSet& GetPassLetters(int pass) const override { return alphabets[pass].letters; }
    /// The alphabets of the items in that language; the language's own alphabet when no item is in it.
    CLetterSet GetLanguageLetters(LanguageId language) const override;
    CPassGraphemes GetPassGraphemes(int pass) const override;
    bool AllowsSubscripts() const override { return hasSubscriptLetters && !HasFlag(AnalizerFlag::NoSubscripts); }
    bool AllowsSuperscripts() const override { return hasSuperscriptLetters && !HasFlag(AnalizerFlag::NoSuperscripts); }
    bool UsesOnlyUserPatterns() const override { return HasFlag(AnalizerFlag::UserPatternsOnly); }
    const CPunctSequences& LeadingSequences() const { return leadingSequences; }
    const CPunctSequences& TrailingSequences() const { return trailingSequences; }

    /// In the order of their making.
    std::span<const std::unique_ptr<CLanguageProcessor>> GetProcessors(int pass) const;
    bool HasProcessors(int pass) const { return !processors[pass].empty(); }
    /// True when a processor of the pass fills in weak letters from its dictionary.
    bool HasEnabledProcessor(int pass) const override;
    bool HasDictionaryProcessor(int pass) const override;
    bool HasModelOfClass(ModelClass modelClass) const;

    CDiffComparator& Comparator() const;
    const CUserLanguageContext& UserLanguageContext() const;
    /// One generator serves all processors in turn, so that its tables are allocated once.
    CGLDGenerator& Generator() const { return *generator; }
    Morphology::IAnalyzer& GetMorphologyChecker();
    /// Null until `GetMorphologyChecker` has made it.
    Morphology::IAnalyzer* FindMorphologyChecker() const { return morphologyChecker.Ptr(); }

private:
    static inline CContextAnalizer* current = nullptr;

    const Cvx::CPtr<ITextLanguage> languageSet;
    std::vector<const ITextLanguageItem*> items;
    const int translationIndex;
    LanguageId mainLanguage = 0;
    Cvx::CFlags<AnalizerFlag> flags;
    TextType textType = TextType::Typeset;
    std::array<bool, PassCount> hasLanguageOfPass{};
    bool hasSubscriptLetters = false;
    bool hasSuperscriptLetters = false;
    std::array<CPassAlphabet, PassCount> alphabets;
    CPunctSequences leadingSequences;
    CPunctSequences trailingSequences;
    mutable std::vector<std::optional<GraphicsType>> alphabetClasses;
    Cvx::CPtr<Morphology::IAnalyzer> morphologyChecker;
    std::unique_ptr<CUserLanguageContext> userLanguageContext;
    std::unique_ptr<CDiffComparator> comparator;
    std::unique_ptr<CGLDGenerator> generator;
    std::array<std::vector<std::unique_ptr<CLanguageProcessor>>, PassCount> processors;

    void AddItemProcessors(const ITextLanguageItem& item);
    void AddProcessor(std::unique_ptr<CLanguageProcessor> processor);
    void BuildProcessorLetterSets(int pass);
    void BuildGraphemeSets(int pass);
};

/// The pass whose processors read the item's words.
int PassOf(const ITextLanguageItem& item);
/// True for a real language, as against a list of words or an expression that only supplements one.
bool IsActive(const ITextLanguageItem& item);

}  // namespace Draveth
