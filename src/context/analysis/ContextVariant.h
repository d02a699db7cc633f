#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "context/analysis/IndexRange.h"
#include "context/analysis/WordPart.h"
#include "context/search/PathStep.h"
#include "platform/corvix/FastArray.h"
#include "platform/corvix/Flags.h"
#include "platform/corvix/List.h"
#include "platform/corvix/Rect.h"
#include "platform/tongara/CaseMapping.h"
#include "platform/tongara/LetterSet.h"
#include "platform/tongara/LetterString.h"

namespace Draveth {

class CGridMap;
class CLeftContextTranslationsTable;
class CModel;
struct CLetterPiece;
struct CRecVariant;

/// One byte for each of: how the path was found, what the dictionary said, the models' marks, the line's marks.
enum class VariantFlag : uint32_t {
    MachineWalk = 0x01,             ///< The path was found by walking a language machine.
    TrigramWalk = 0x02,             ///< The path was found under the guidance of trigrams.
    FirstChoice = 0x04,             ///< Every piece is read by its best reading.
    LeadingUnconfirmed = 0x08,      ///< The leading part is no known punctuation sequence.
    TrailingUnconfirmed = 0x10,     ///< The trailing part is none.
    TrigramsChecked = 0x20,         ///< `trigramMisses` is valid.
    HasCapitalOnlyGrapheme = 0x40,  ///< Some shape can be nothing but a capital.
    SmallCapitals = 0x80,           ///< Alternative translation: capital shapes stand for small letters.

    DigitAlternative = 0x01 << 8,    ///< A copy kept in case the digits are as low as small letters.
    HasDictionaryMatch = 0x02 << 8,  ///< The speller made a confirmed copy of this variant.
    Confirmed = 0x04 << 8,           ///< A dictionary word, or a known string of punctuation.
    IrregularCase = 0x08 << 8,       ///< The dictionary has the word only in another case.
    Compound = 0x10 << 8,            ///< The match joins several dictionary words.
    JointAtSpace = 0x20 << 8,        ///< One of its joints lies at a cut marked as a space.
    IncludesDot = 0x40 << 8,         ///< The match takes in the full stop after the body.
    ProperName = 0x80 << 8,

    HasStickGroup = 0x01 << 16,     ///< A letter is still just two or three sticks.
    NeedsDictionary = 0x02 << 16,   ///< It survives only when the dictionary confirms it.
    NotForDictionary = 0x04 << 16,  ///< The speller passes it over.
    MayBeProhibited = 0x08 << 16,   ///< One of its readings is prohibited, so it must not raise the bound.
    Penalized = 0x10 << 16,         ///< It is kept only when there is nothing else.
    HasDoubtfulPiece = 0x20 << 16,  ///< A piece is clipped, skips ink, or is a figure cut out of other ink.
    BonusKnown = 0x40 << 16,        ///< `bonusWeight` has been computed.
    GeometryPenaltyKnown = 0x80 << 16,

    CutToFirstCandidates = 0x01 << 24,  ///< Case adjustment left a choice, and the first candidates were taken.
    LineEndFullStop = 0x02 << 24,
    LineEndComma = 0x04 << 24,
    TookPartInAgreement = 0x08 << 24,
};

enum class ContextLetterFlag : uint16_t {
    Carry = 0x01,                   ///< The dictionary took the letter for the hyphen of a broken word.
    AfterSpaceMark = 0x02,          ///< The piece begins at a cut marked as a space.
    AfterJoint = 0x04,              ///< The second word of a compound starts here.
    SpaceBefore = 0x08,             ///< A space is to be written before the letter.
    DictionaryDisagreement = 0x10,  ///< The two best readings, both words, part here although there is a dictionary.
    Disagreement = 0x20,            ///< The two best readings part here.
    // Two steps share one bit as their working mark, each clearing it on every letter before it marks any. The mark
    // stays once its step is done, and variants that differ only by it compare unequal.
    AmbiguousE = 0x40,     ///< The letter may be a "c" or an "e".
    MeasuredRound = 0x40,  ///< A round shape measured to tell a letter O from a zero, which may still be either.
};

/// The shape of a "c", which may also be an "e" that has lost its bar.
inline constexpr Grapheme GraphemeOpenRound = "C"_grapheme;
inline constexpr CLetterSet SmallELetters = "_е e"_letters;

constexpr bool IsStickGroup(Grapheme grapheme) {
    return grapheme == GraphemeDoubleStick || grapheme == GraphemeTripleStick;
}

/// One letter position of a word. The letters of a ligature share their arc and piece.
struct CContextLetter {
    CImageRecognizer* arc = nullptr;
    const CLetterPiece* piece = nullptr;
    Grapheme grapheme = 0;
    int8_t variantIndex = 0;
    ScriptPosition position = ScriptPosition::Normal;
    LanguageId language = 0;
    Cvx::CFlags<ContextLetterFlag> flags;

    /// The reading of the piece that the path took.
    const CRecVariant& Reading() const;
    /// The omnifont distance of that reading, 0 when it carries no omnifont block.
    int ItalicDistance() const;

private:
    friend class CContextVariant;
    uint16_t firstCandidate = 0;
    uint16_t candidateCount = 0;
};

/// All of a variant but its letters.
struct CVariantAttributes {
    CModel* model = nullptr;    ///< The model that accepted it.
    int recognitionWeight = 0;  ///< The sum of the steps' weights.
    int modelWeight = 0;        ///< What the model allows for errors in a word of this length.
    int bonusWeight = 0;        ///< The sum of the comparator's bonus rules, never positive.
    int geometryPenalty = 0;    ///< Never positive.
    int pathWeight = 0;         ///< The weight of its processor's best path.
    int errorCount = 0;         ///< The rank of the path in its walk; 0 for the best path.
    int bodyStart = 0;
    int bodyEnd = 0;
    int trigramMisses = 0;
    int lengthAllowance = 0;  ///< How far a dictionary vouches for the word, in percent.
    int shortestPiece = 0;    ///< The length of the shortest run of the body between separators.
    int unknownCount = 0;     ///< The steps that read no grapheme at all.
    /// Of a single word that a model of all the pass's languages found in its dictionaries: bit i for each of the
    /// model's dictionaries (`CModel::ContextLanguages`) that has it. 0 for every other variant.
    uint32_t wordDictionaries = 0;
    Cvx::CFlags<VariantFlag> flags = VariantFlag::FirstChoice;
};

/// One reading of a word: a chain of pieces, and for each letter position the letters that it may still be. Candidates
/// only ever shrink. Variants are made with `new` and owned by the `CVariantList` they stand in.
class CContextVariant : public Cvx::CListNode<CContextVariant>, public CVariantAttributes {
public:
    CContextVariant(CPath path, const CGridMap& letterMap);
    /// The copy stands in no list.
    CContextVariant(const CContextVariant& other) : CContextVariant(other, nextSerial++) {}
    CContextVariant& operator=(const CContextVariant&) = delete;
    /// A copy that keeps this variant's serial. It is made where every variant is, on the ordinary heap, so there is no
    /// memory manager to name.
    std::unique_ptr<CContextVariant> CloneOn() const;

    /// Drawn afresh by every variant that is made or copied, in the order of their making.
    const uint32_t serial = nextSerial++;

    int TotalWeight() const { return recognitionWeight + modelWeight + bonusWeight; }
    bool IsConfirmed() const { return flags.Has(VariantFlag::Confirmed); }
    bool IsSmallCapitals() const { return flags.Has(VariantFlag::SmallCapitals); }
    int LetterCount() const { return letters.size(); }
    int BodyLength() const { return bodyEnd - bodyStart; }
    bool IsInBody(int index) const { return bodyStart <= index && index < bodyEnd; }

    CContextLetter& operator[](int index) { return letters[index]; }
    const CContextLetter& operator[](int index) const { return letters[index]; }
    std::span<CContextLetter> Letters() { return {letters.begin(), letters.end()}; }
    std::span<const CContextLetter> Letters() const { return {letters.begin(), letters.end()}; }

    /// The first letter after `index` that lies on another piece, or -1.
    int NextPathLetter(int index) const;
    /// False for a word of the other direction than the line's, whose letters the line meets from last to first.
    bool IsReadForward() const;
    /// The letters that the line meets first and last.
    int FirstReadLetter() const { return IsReadForward() ? 0 : LetterCount() - 1; }
    int LastReadLetter() const { return IsReadForward() ? LetterCount() - 1 : 0; }
    /// A letter's piece as the line is read: its page columns, turned around on a right-to-left line. The pieces of
    /// every line that a hypothesis cut out, mirrored or stretched stand in one order so, from the line's start.
    Cvx::CRect ReadingRect(int index) const;
    /// The first letter of each piece.
    Cvx::CFastArray<int, 40> StepStarts() const;
    /// True while some position is still undecided.
    bool HasSeveralCandidates() const;
    /// True when every position is decided: one candidate each, none left empty.
    bool HasOneCandidateEach() const;
    /// The first candidates, for messages and tests.
    std::u16string Text() const;

    // One position.

    /// The letters that the position may hold. A 0 follows the last one.
    LetterView GetLetters(int index) const {
        return {text.data() + letters[index].firstCandidate, letters[index].candidateCount};
    }
    Letter FirstCandidate(int index) const { return text[letters[index].firstCandidate]; }
    int CandidateCount(int index) const { return letters[index].candidateCount; }
    bool HasCandidate(int index, Letter letter) const { return GetLetters(index).find(letter) != LetterView::npos; }
    bool HasCandidateInSet(int index, const CLetterSet& set) const { return set.HasOne(GetLetters(index)); }
    bool HasLetterOutsideSet(int index, const CLetterSet& set) const { return !set.HasAll(GetLetters(index)); }
    LanguageId GetLetterLanguage(int index) const { return letters[index].language; }
    /// Whether the letter is the first or the last of the body, which some languages' case rules need.
    Tongara::WordPosition GetLetterPositionFlags(int index) const {
        return Tongara::PositionInWord(index, bodyStart, bodyEnd);
    }
    /// True when the candidates differ in more than case, and none is the hyphen of a broken word.
    bool IsAmbiguousLetter(int index) const;
    /// True when a candidate is not among the usual translations of the letter's grapheme.
    bool HasUntranslatedLetter(int index) const;

    // A range of positions, `to` excluded.

    /// The first position that may be the letter, or -1.
    int FindCandidate(int from, int to, Letter letter) const;
    bool HasUntranslatedLetters(int from, int to) const;
    bool HasUntranslatedLetters() const { return HasUntranslatedLetters(0, LetterCount()); }
    bool HasLetterInSet(int from, int to, const CLetterSet& set) const;
    bool EachLetterHasCandidateIn(int from, int to, const CLetterSet& set) const;
    /// True when some position may be of the first set, and a later one of the second.
    bool HasLettersInOrder(const CLetterSet& first, const CLetterSet& second) const;
    bool HasScriptPosition(int from, int to, ScriptPosition position) const;
    /// The first letter of the set that every position of the range may be, or 0.
    Letter FindRepeatedLetter(int from, int to, const CLetterSet& set) const;
    /// True when the positions from `first` on can read the string.
    bool CanRead(int first, LetterView string) const;
    /// True when the whole body can read the string.
    bool MatchesLetterString(LetterView string) const {
        return std::ssize(string) == BodyLength() && CanRead(bodyStart, string);
    }
    /// True when this variant can read whatever the other can.
    bool HasSameLetters(const CContextVariant& other) const;

    // Editing. Those that answer say whether the position still has a candidate.

    template <class Predicate>
    bool KeepLettersIf(int index, Predicate keep) {
        CContextLetter& letter = letters[index];
        Letter* first = text.data() + letter.firstCandidate;
        Letter* end = first;
        for (Letter candidate : std::span(first, letter.candidateCount))
            if (keep(candidate))
                *end++ = candidate;
        *end = 0;
        letter.candidateCount = static_cast<uint16_t>(end - first);
        return end != first;
    }
    bool RemoveLetter(int index, Letter removed) {
        return KeepLettersIf(index, [=](Letter letter) { return letter != removed; });
    }
    bool KeepLettersInSet(int index, const CLetterSet& set) {
        return KeepLettersIf(index, [&](Letter letter) { return set.Has(letter); });
    }
    bool RemoveLettersInSet(int index, const CLetterSet& set) {
        return KeepLettersIf(index, [&](Letter letter) { return !set.Has(letter); });
    }
    /// Every position of the range must have a candidate in the set.
    void NarrowRange(int from, int to, const CLetterSet& set);
    /// The list must be neither empty nor longer than the one it replaces.
    void SetLetterText(int index, LetterView candidates);
    void SetLetterChar(int index, Letter letter) { SetLetterText(index, {&letter, 1}); }
    /// Gives the positions from `first` on one letter each.
    void SetLettersText(int first, LetterView string);
    /// Reads the letters at `first` and the position after it, which lie on two pieces or share one, as a single
    /// letter of the step's piece: a letter that fell apart in print. Charges nothing for the new step.
    void JoinLetters(int first, const CPathStep& step, Letter letter);
    /// Reads the letter as two that share its piece, as the letters of a ligature do: two letters that ran together.
    void SplitLetter(int index, Letter first, Letter second);
    void SetLanguage(LanguageId language);

    /// Drops the candidates that are only secondary translations of the grapheme, unless that leaves none. Without
    /// `force`, sticks are left alone and a candidate also stays for the sake of its other case.
    void NarrowLetterByTranslation(int index, bool force, bool keepSmallE);
    /// The same for the candidates that the text so far has printed in another shape.
    void NarrowLetterByLeftContext(int index, CLeftContextTranslationsTable& table, bool force, bool keepSmallE);

    /// A total order, negative when `a` comes first: the heavier one, then by model, lengths and marks.
    static int CompareAttributes(const CContextVariant& a, const CContextVariant& b);
    /// The same, and then letter by letter.
    static int Compare(const CContextVariant& a, const CContextVariant& b);

private:
    static inline uint32_t nextSerial = 0;

    // With this much room an ordinary word is a single small allocation.
    Cvx::CFastArray<CContextLetter, 16> letters;
    Cvx::CFastArray<Letter, 96> text;

    /// Draws no serial of its own, and takes the one given.
    CContextVariant(const CContextVariant& other, uint32_t keptSerial);

    /// Answers the cells of text that the step's grapheme takes: a letter of each string and a zero, for each letter
    /// position of its strings.
    int AddStep(const CPathStep& step, const CGridMap& letterMap);
    void ChargeContextStack() const;
    template <class Test>
    void Narrow(int index, bool isForced, bool keepSmallE, Test passes);
};

/// A list that owns its variants. `delete` takes one out.
class CVariantList : public Cvx::CList<CContextVariant> {
public:
    CVariantList() = default;
    ~CVariantList() { DeleteAll(); }

    /// Moves the variant, or all of the other list, to the end of this one.
    void Take(CContextVariant& variant) {
        variant.Detach();
        AddLast(&variant);
    }
    void TakeAll(CVariantList& other) {
        while (CContextVariant* variant = other.First())
            Take(*variant);
    }
    /// Moves all of this list in front of a variant of another.
    void MoveAllBefore(CContextVariant& place) {
        while (CContextVariant* variant = First()) {
            variant->Detach();
            place.List()->InsertBefore(variant, &place);
        }
    }

    /// Calls `visit` for each variant. It may delete or move that variant, and insert others in front of it.
    template <class Visitor>
    void ForEach(Visitor visit) {
        for (CContextVariant *variant = First(), *following; variant; variant = following) {
            following = variant->Next();
            visit(*variant);
        }
    }
    template <class Predicate>
    void DeleteIf(Predicate isUnwanted) {
        ForEach([&](CContextVariant& variant) {
            if (isUnwanted(variant))
                delete &variant;
        });
    }
};

/// Makes a copy that stands just in front of the original in its list.
inline CContextVariant& InsertCopyBefore(CContextVariant& original) {
    CVX_ASSERT(original.List() != nullptr);
    auto* copy = new CContextVariant(original);
    original.List()->InsertBefore(copy, &original);
    return *copy;
}

}  // namespace Draveth
