#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

#include "context/analysis/ContextVariant.h"
#include "context/models/ModelClass.h"
#include "platform/corvix/Flags.h"
#include "platform/corvix/Object.h"
#include "platform/corvix/Settings.h"
#include "platform/morphology/ContextPattern.h"

namespace Draveth {

class CContextAnalizer;
enum class AnalizerFlag : uint32_t;
class CContextFragment;
class CPunctSequences;
class CTrigrammChecker;
class ITextLanguage;
class ITextLanguageItem;

/// Lets a language that wants dictionary words only fill in letters that were not read.
/// Read on first use and kept for the rest of the process.
extern const Cvx::CCachedSetup<bool> EnableContextSuggest;

/// What a dictionary word of this length is worth.
int WordLengthPenalty(int length);
/// What an unconfirmed word of this length is worth, and a number.
int WordAllowedErrors(int length);
int NumberAllowedErrors(int length);

/// Which compounds the dictionaries of a model are asked for.
using DictionaryMode = Morphology::DictionaryMode;

/// A kind of word: a dictionary word, a number, an address. A model splits a variant into its leading part, body and
/// trailing part, narrows its letters to those that the kind allows, and weighs what is left.
///
/// For each word its processor calls `BeginWord`; then `CanMatch` and `GenerateVariants` for each path, with
/// `FinishVariants` after each batch; then `EndWord`.
class CModel {
public:
    /// In place of a pass: the one that the item belongs to.
    static constexpr int PassOfItem = 2;

    CModel(const CModel&) = delete;
    CModel& operator=(const CModel&) = delete;
    virtual ~CModel();

    CContextAnalizer& Analizer() const { return analizer; }
    /// The flags that context analysis keeps for the model. A model holds no flags word of its own: what it knows of
    /// the recognition it serves, it reaches through its analyser, and these are that analyser's recognition flags.
    Cvx::CFlags<AnalizerFlag> Flags() const;
    int Pass() const { return pass; }
    /// 1 when its processor is in the analyser's group of right-to-left processors; the text written for the client
    /// marks its words by it.
    int GroupFlag() const { return groupFlag; }
    /// Null for a model that serves the whole language set.
    const ITextLanguageItem* Item() const { return item; }
    LanguageId Language() const { return language; }
    /// Models are numbered as they are made; the earlier one wins a tie.
    int Serial() const { return serial; }
    CTrigrammChecker* TrigrammChecker() const { return trigrammChecker; }
    /// Null between words.
    CContextFragment* CurrentFragment() const { return fragment; }
    bool IsOfModelClass(ModelClass modelClass) const { return classes[0] == modelClass || classes[1] == modelClass; }
    /// Its words tell the language of the line.
    bool SetsLanguage() const { return setsLanguage; }
    /// Its words gain from being in the language of their neighbours.
    bool HasLanguageBonus() const { return hasLanguageBonus; }
    /// The client is to be shown only the letters of its words that were not read as ones to check.
    bool DoubtsOnlyUnreadLetters() const { return doubtsOnlyUnreadLetters; }
    /// The client is to be shown every letter of its words as one to check.
    bool DoubtsEveryLetter() const { return doubtsEveryLetter; }
    /// Whether the stroke letters of its short unsure words are to be checked: when the switch is set or the count
    /// is above 0. A string of punctuation with neither is to be checked as a whole.
    bool DoubtsStrokeLetters() const { return strokeDoubtSwitch != 0 || strokeDoubtCount > 0; }
    /// Handed on to the client with each letter of the words it reads.
    int MarkerWord() const { return markerWord; }

    const CWordSets<CLetterSet>& LetterSets() const { return letterSets; }
    const CLetterSet& GetLetterSet(ScriptPosition position, WordPart part) const { return letterSets(position, part); }
    const CLetterSet& NeutralLetters() const { return neutralLetters; }
    const CLetterSet& SeparatorLetters() const { return separatorLetters; }

    bool HasDictionaries() const { return dictionaryMode != DictionaryMode::Plain || !contextLanguages.empty(); }
    std::span<const Cvx::CPtr<Morphology::IContextLanguage>> ContextLanguages() const;
    DictionaryMode GetDictionaryMode() const { return dictionaryMode; }
    /// Appends its languages to those that a pattern is to be matched against, and reports the dictionary they make.
    void CollectLanguageObjects(Morphology::CContextLanguages& languages, DictionaryMode& dictionary) const;
    /// Whether one of the dictionaries that the bits name (bit i for the i-th) serves the language.
    bool HasDictionaryOf(uint32_t dictionaries, LanguageId language) const;
    /// True when its dictionaries are to judge the current word.
    bool UsesDictionaryHere() const;

    /// Prepares the model once; false when it can match nothing and should be dropped.
    bool VerifyAndPrepare();

    void BeginWord(CContextFragment& word);
    /// A quick test that rules out most variants without copying them.
    virtual bool CanMatch(const CContextVariant& variant) const;
    /// Keeps the readings of the variant that are words of this kind, and returns their number.
    virtual int GenerateVariants(std::unique_ptr<CContextVariant> variant);
    /// Checks the kept variants against dictionaries and trigrams, weighs them and hands them over.
    virtual void FinishVariants(CVariantList& finished);
    void EndWord();

    /// The weight that a body of this length earns without a dictionary.
    virtual int AllowedErrors(int length) const = 0;
    /// How far, at best, a dictionary may vouch for it.
    virtual int GetLengthAllowancePercent(int length, bool withoutDictionary) const;
    /// The weight of a body for which a dictionary vouches so far.
    int Allowance(int length, int percent) const;
    virtual bool IsNumberLike() const { return false; }
    /// Settles confusions of letters by the rules of the language.
    virtual void AdjustVariants(CVariantList&) const {}
    /// True when it serves a real language, not just a list of words or an expression.
    virtual bool IsBaseLanguage() const;
    /// Whether a letter that fits both the punctuation and the body may be tried in the body.
    virtual bool IsVariantAcceptable(const CContextVariant& variant) const;

    /// Counts the trigrams of an unconfirmed variant that the language lacks; `repair` also narrows its letters.
    void CheckTrigramsOfVariant(CContextVariant& variant, bool repair) const;
    /// Narrows the variant to the usual translations of its graphemes. When a "c" in it may be an "e", returns a copy
    /// that keeps this choice.
    std::unique_ptr<CContextVariant> MakeAlternativeVariant(CContextVariant& variant) const;
    /// Lets the trigrams choose between "c" and "e"; true when they chose an "e".
    bool ResolveAmbiguousE(CContextVariant& variant, bool repair) const;

protected:
    CContextAnalizer& analizer;
    const ITextLanguageItem* const item;
    /// 0 or 1, that of its processor.
    const int pass;
    /// Which of the analyser's two groups of processors holds its processor, one group for each pass.
    const int groupFlag;
    LanguageId language = 0;
    CContextFragment* fragment = nullptr;
    /// What it has accepted of the current word.
    CVariantList variants;

    CWordSets<CLetterSet> letterSets;
    /// Letters that the rules on separators and the dictionary's counts skip.
    CLetterSet neutralLetters;
    /// Letters that split the body: they stand neither at its ends nor twice in a row.
    CLetterSet separatorLetters;
    bool requiresSeparator = false;
    bool allowsEdgeSeparators = false;
    bool allowsRepeatedSeparators = false;
    bool ignoresMiddleDotRule = false;
    bool setsLanguage = false;
    bool hasLanguageBonus = false;
    /// None of the engine's own kinds of word sets these: each says of a letter how sure it is.
    bool doubtsOnlyUnreadLetters = false;
    bool doubtsEveryLetter = false;
    int strokeDoubtSwitch = 0;
    int strokeDoubtCount = 0;
    /// Nothing in the engine reads it but the text it writes for the client.
    int markerWord = 0;
    /// Null when any punctuation will do.
    const CPunctSequences* leadingPunctuation = nullptr;
    const CPunctSequences* trailingPunctuation = nullptr;

    CModel(CContextAnalizer& analizer, const ITextLanguageItem* item, int pass,
           CTrigrammChecker* trigrammChecker = nullptr);

    /// Every concrete model's constructor names its class.
    void RegisterModelClass(ModelClass modelClass);
    const ITextLanguage& LanguageSet() const;
    /// True when an active language of its pass is written in Latin letters.
    bool HasLatinLanguage() const;

    /// Gives the model the dictionaries of these items, provided that each has one.
    void AddBaseLanguages(std::span<const ITextLanguageItem* const> items, bool makeDictionary);
    /// Gives it the built-in dictionaries of all languages of its pass.
    void AddPassBaseLanguages();
    /// Adds the punctuation of the language set and of its items.
    void AddClientPunctuation();
    /// The same, with their sequences and the marks of footnotes.
    void FillBaseLetterSets();
    /// A model fills in its own letters and then ends with this, which removes the forbidden ones.
    virtual bool PrepareLetterSets();

    /// The test that all words share. A model runs it before its own.
    virtual void MatchWord(CVariantList& list);
    /// The last step before the variants are weighed.
    virtual void MarkApostropheVariants();
    /// Penalizes the variants with a full stop that all but touches its neighbours in the body.
    void MarkDotVariants(CVariantList& list) const;
    void SetAllowances();

private:
    const int serial;
    CTrigrammChecker* const trigrammChecker;
    std::vector<Cvx::CPtr<Morphology::IContextLanguage>> contextLanguages;
    DictionaryMode dictionaryMode = DictionaryMode::Plain;
    bool isDictionaryOnlyItem = false;
    /// Its variants survive only when the dictionary confirms them.
    bool needsConfirmation = false;
    /// Bullets that may only lead the first word of a line.
    CLetterSet bulletLetters;
    std::array<ModelClass, 2> classes{};
    /// The class whose constructor registered each.
    std::array<const std::type_info*, 2> registeredTypes{};

    void AddToUsedBodySets(const CLetterSet& letters);
    void RemoveForbiddenLetters();
    void PrepareLineBreakLetters();
    void PrepareIndexLetters();

    bool FitsPart(const CContextVariant& variant, int index, WordPart part) const {
        return variant.HasCandidateInSet(index, letterSets(variant[index].position, part));
    }
    bool KeepPartLetters(CContextVariant& variant, int from, int to, WordPart part) const;
    CContextVariant* CopyForBorderLetter(CContextVariant& variant, int index, WordPart part) const;
    void SplitLeadingPart(CContextVariant& variant) const;
    void SplitTrailingPart(CContextVariant& variant) const;
    bool CheckBody(CContextVariant& variant) const;
    bool CheckSurroundings(CContextVariant& variant) const;
    bool CheckLineBreaks(CContextVariant& variant) const;
    bool CanBreakLineAt(const CContextVariant& variant, int index) const;
    bool CheckSeparatorRepeats(const CContextVariant& variant) const;
    void CheckBullets(CContextVariant& variant) const;

    void SpellCheckVariants();
    void TakeBackFromSpeller(CVariantList& list);
    bool IsSpellEligible(const CContextVariant& variant) const;
    bool IsSegmentEligible(const CContextVariant& variant, int from, int to, int lettersPerUnknown) const;
    void PrepareForSpelling(CContextVariant& variant) const;
    void ExpandLetterL(CContextVariant& variant) const;
    CContextVariant* InsertReadingWithE(CContextVariant& variant, bool repair) const;
    void CheckTrigrams();

    void SplitTranslationModes();
    void CheckPunctuationParts(CContextVariant& variant) const;
    void AddDigitAlternatives();
};

}  // namespace Draveth
