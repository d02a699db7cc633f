#include "engine/text/LetterDoubts.h"

#include "context/analysis/ContextAnalizer.h"
#include "context/models/Model.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/accents/AccentTables.h"
#include "grapheme/letters/StandardLetters.h"
#include "grapheme/substitution/StandardSubstitutions.h"
#include "grapheme/translation/GridMap.h"
#include "line/RecognitionState.h"
#include "platform/corvix/Settings.h"
#include "platform/tongara/Language.h"

#include <algorithm>

namespace Draveth {
namespace {

constinit Cvx::CCachedSetup<bool> HiliteAdditionalTranslations{"Draveth\\Hilite", "HiliteAdditionalTranslations",
                                                               false};

constexpr int Wrong = 1;
constexpr int Doubtful = 2;
constexpr int Likely = 3;
constexpr int Certain = 4;

/// Whether the piece's best reading says no more against the chosen one than that it looks the same.
bool IsSameShape(Grapheme chosen, Grapheme best) {
    return (best == GraphemeDoubleStick && TwoStemGraphemes.Has(chosen)) ||
           (best == GraphemeTripleStick && ThreeStemGraphemes.Has(chosen)) ||
           std::ranges::count(LookAlikeSubstitutions().Rows(chosen), best, &CSubstitution::to) > 0;
}

}  // namespace

CLetterDoubts::CLetterDoubts(const CContextFragment& word) : word(word), best(word.Best()), model(*best.model) {}

int CLetterDoubts::Level(int index) const {
    if (model.DoubtsOnlyUnreadLetters())
        return best[index].grapheme == GraphemeUnknown ? Doubtful : Certain;
    if (model.DoubtsEveryLetter())
        return Doubtful;
    // The kind of word gives the start: the level of a wrong letter for the last-resort reading, which says nothing of
    // its letters, and its own judgement of the letter in its place for any other. The translation and variant levels
    // then bound either start alike, the last-resort reading's too: they are no judgement of the kind of word but
    // what the shape and the classifiers say, and a letter that the classifiers gave no class at all is no surer for
    // being read by the last resort.
    const int byModel = model.IsOfModelClass(ModelClass::Emergency) ? Wrong : ModelLevel(index);
    return std::min({byModel, TranslationLevel(index), VariantLevel(index)});
}

/// What the kind of word says of a letter in its place.
int CLetterDoubts::ModelLevel(int index) const {
    const bool isOddLead = index < best.bodyStart && best.flags.Has(VariantFlag::LeadingUnconfirmed);
    if (isOddLead && model.IsOfModelClass(ModelClass::Word) &&
        best.HasLetterInSet(0, best.bodyStart, ". , : ;"_letters))
        return Doubtful;
    if (best.IsInBody(index) && best[index].Reading().IsShifted() && !model.IsOfModelClass(ModelClass::RomeNumbers) &&
        !model.IsOfModelClass(ModelClass::NumberPlusSuffix))
        return Doubtful;
    if (!best.IsConfirmed() && model.DoubtsStrokeLetters() && best.shortestPiece <= 5 &&
        StickGraphemes.Has(best[index].grapheme))
        return Doubtful;

    const bool isOddTail = index >= best.bodyEnd && best.flags.Has(VariantFlag::TrailingUnconfirmed);
    const bool isOddPunctuation =
        !best.IsConfirmed() && !model.DoubtsStrokeLetters() && model.IsOfModelClass(ModelClass::PunctString);
    return isOddLead || isOddTail || isOddPunctuation ? Likely : Certain;
}

/// How far the letter is from what the classifiers saw.
int CLetterDoubts::TranslationLevel(int index) const {
    static constexpr CLetterSet MayCarryAccent = "a _а e _е o _о u _и y _у c _с A _А E _Е O _О"_letters;
    const Letter letter = best.FirstCandidate(index);
    if (letter == LetterUnknown)
        return Wrong;

    int level = SecondChoiceLevel(index);
    // The word's own analyser is asked, not the one selected: improved lines are written again only after the last
    // stored line was read, under the last block's analyser, so that on a page of a Hebrew block and then a Latin one
    // the Hebrew words would be asked of the Latin analyser's dictionaries, which read no right-to-left pass.
    if (!best.IsConfirmed() && MayCarryAccent.Has(letter) && best[index].piece->flags.Has(LetterPieceFlag::Clipped) &&
        model.Analizer().HasDictionaryProcessor(word.Pass()))
        level = std::min(level, Likely);
    switch (FitOfTranslation(index)) {
        case TranslationFit::Settled:
            return level;
        case TranslationFit::Odd:
            return std::min(level, Doubtful);
        case TranslationFit::Open:
            break;
    }
    return IsLookAlikeInDoubt(index) ? std::min(level, Doubtful) : level;
}

int CLetterDoubts::SecondChoiceLevel(int index) const {
    static constexpr CGridSet SmallMarks = "* - ' \" \"1 ! ? ar_! ar_?"_graphemes;
    const CContextLetter& letter = best[index];
    if (letter.variantIndex == 0 || IsSameShape(letter.grapheme, letter.piece->bestGrapheme))
        return Certain;
    const bool isAtEdge = index == 0 || index == best.LetterCount() - 1;
    if ((isAtEdge && (SmallMarks.Has(letter.grapheme) || FigureGraphemes.Has(letter.grapheme))) ||
        letter.Reading().IsShifted())
        return Doubtful;
    if (best.IsConfirmed())
        return IsCloseSecondChoice(index) ? Certain : Likely;
    return model.IsNumberLike() ? Doubtful : Wrong;
}

/// Whether a dictionary's choice of the reading may be taken on trust.
bool CLetterDoubts::IsCloseSecondChoice(int index) const {
    const CContextLetter& letter = best[index];
    const CRecognitionState& state = word.LiveState();
    const CGridAccentTable& accents = GetGridAccentTable();
    const LanguageId latestLanguage = state.recentLanguages.empty() ? 0 : state.recentLanguages.front();
    return !state.flags.Has(StateFlag::Slanted) && letter.Reading().weight >= letter.piece->bestWeight - 6 &&
           !letter.Reading().flags.HasAny({RVF_Synthetic, RVF_Merge, RVF_Accent}) &&
           accents.GetBase(letter.grapheme) != accents.GetBase(letter.piece->bestGrapheme) &&
           latestLanguage == state.language;
}

/// Whether the shape does not usually stand for the letter, and nothing makes up for that; where the shape's usual
/// letters settle the matter, the look-alike rules are not asked either.
CLetterDoubts::TranslationFit CLetterDoubts::FitOfTranslation(int index) const {
    const Letter letter = best.FirstCandidate(index);
    const Grapheme grapheme = best[index].grapheme;
    const bool smallCaps = best.IsSmallCapitals();
    // The maps of the word's language are those of the language set it was read with, in the model's direction: a
    // set's languages share one translation table, chosen by the set's translation index.
    const CGridMap& usual = model.Analizer().GetLetterMap(model.Pass());
    if (usual.HasLetter(grapheme, letter, smallCaps))
        return TranslationFit::Settled;
    if (!model.Analizer().GetLetterMapAll(model.Pass()).HasLetter(grapheme, letter, smallCaps))
        return TranslationFit::Odd;
    const bool differsInAccentOnly =
        usual.HasLetter(GetGridAccentTable().GetBase(grapheme), GetLetterAccentTable().GetBase(letter), smallCaps);
    if (differsInAccentOnly && letter != "i"_letter)
        return TranslationFit::Odd;

    // The word's language: its model writes that into every letter. A word of two languages joined holds two, and is
    // judged, as any word, by the language it begins in.
    const CLetterSet& alphabet = Tongara::GetLanguageAlphabet(best[0].language);
    bool hasUsualLetter = false;
    for (const CGridMap::CString string : usual.Strings(grapheme))
        for (Letter other : string.letters)
            hasUsualLetter |= alphabet.Has(other) && usual.HasLetter(grapheme, other, smallCaps);
    if (!hasUsualLetter)
        return TranslationFit::Settled;
    if (!best.IsConfirmed() || best.BodyLength() < 5 || HiliteAdditionalTranslations)
        return TranslationFit::Odd;
    // An "e" without its bar is believed only where the print has shown some before.
    const CLetterShapeStatistics& shapes = word.LiveState().shapes;
    return grapheme == "C"_grapheme && (shapes.cAsECount < 3 || 50 * shapes.cAsECount < shapes.cAsCCount)
               ? TranslationFit::Odd
               : TranslationFit::Open;
}

/// An "O" may be a zero, and a stick read as "I" a small "l".
bool CLetterDoubts::IsLookAlikeInDoubt(int index) const {
    if (!best.flags.Has(VariantFlag::TookPartInAgreement))
        return false;
    const Letter letter = best.FirstCandidate(index);
    if (letter == "O"_letter)
        return best.shortestPiece < 2 || model.IsOfModelClass(ModelClass::UnmodelWord) ||
               model.IsOfModelClass(ModelClass::Abbreviations) || model.IsOfModelClass(ModelClass::LangDigitWord);
    return index == 0 && letter == LetterCapitalI && best[index].grapheme == GraphemeStick && best.shortestPiece <= 5 &&
           model.IsOfModelClass(ModelClass::Word);
}

/// How sure the classifiers were.
int CLetterDoubts::VariantLevel(int index) const {
    const CContextLetter& letter = best[index];
    const CRecVariant& reading = letter.Reading();
    // A taught reading starts as certain in place of the classifiers' classes, and the lowerings below then apply to
    // it as to any other: a taught shape settles what the classifiers say, not what the word and the piece do.
    int level = Certain;
    if (!reading.Has(RVF_Taught)) {
        level = reading.firstConfidence;
        if (!best.IsConfirmed() && !model.IsNumberLike())
            level = std::min<int>(level, reading.secondConfidence);
    }

    const bool mayBeTwoLetters =
        reading.Has(RVF_Merge) && reading.weight < ExcellentWeight && best.HasCandidateInSet(index, "m n"_letters);
    const bool isPoorWord = (best.recognitionWeight + best.bonusWeight) / best.LetterCount() < -10;
    if (mayBeTwoLetters || isPoorWord || IsWeightInflated(index) || IsLoneLetterInDoubt(index) ||
        IsContradictedByUserPatterns(index))
        return std::min(level, Doubtful);

    if (!best.flags.Has(VariantFlag::TookPartInAgreement))
        return level;
    // The case rules are said to test a grapheme set of their own, but nothing gives its members. Of the shared lists
    // two are meant for the page driver and the text writer and no rule of theirs names them otherwise: the narrow
    // letters and marks, and the same with brackets. The first stands in, as it holds the bare strokes that this rule
    // takes out again, so the rule asks of it what is left: figures, strokes, dots and low quotes. So a "," or a "-"
    // whose cut crosses ink becomes doubtful, and a "(" or an "o" cut from ink does not. The list is built from the
    // bare strokes without their accented forms, so taking out the bare list leaves no stroke in it.
    const bool isMarkCutFromInk =
        letter.piece->flags.HasAny({LetterPieceFlag::InkCutLeft, LetterPieceFlag::InkCutRight}) &&
        NarrowOrMarkGraphemes.Has(letter.grapheme) && !BareNarrowGraphemes.Has(letter.grapheme);
    if (isMarkCutFromInk || letter.flags.Has(ContextLetterFlag::DictionaryDisagreement))
        return std::min(level, Doubtful);
    return letter.flags.Has(ContextLetterFlag::Disagreement) ? std::min(level, Likely) : level;
}

/// Whether the reading owes its weight to something other than a classifier's match.
bool CLetterDoubts::IsWeightInflated(int index) const {
    const CContextLetter& letter = best[index];
    const CRecVariant& reading = letter.Reading();
    if (letter.variantIndex != 0 || !IsLetterOrDigit(best.FirstCandidate(index)) ||
        reading.flags.HasAny({RVF_Cache, RVF_Accent}))
        return false;
    const auto weightOf = [&](RecVariantFlag block, const CClassifierMatch& match) {
        return reading.Has(block) ? int{match.weight} : 0;
    };
    const int measured = std::max({0, weightOf(RVF_Omnifont, reading.omnifont), weightOf(RVF_Raster, reading.raster),
                                   weightOf(RVF_Contour, reading.contour)});
    if (measured > 0 && measured < UsableWeight && reading.weight > ExcellentWeight && !best.IsConfirmed() &&
        !model.IsNumberLike())
        return true;
    return measured < reading.weight - 5 && letter.arc->flags.Has(PieceFlag::LiftedByPart);
}

/// A dictionary says little for a word of one letter that is broken, or alone in its slant.
bool CLetterDoubts::IsLoneLetterInDoubt(int index) const {
    if (!best.IsConfirmed() || best.shortestPiece >= 2 || !model.IsOfModelClass(ModelClass::Word))
        return false;
    const Cvx::CFlags<LetterPieceFlag> piece = best[index].piece->flags;
    const bool isSlanted = word.LiveState().flags.Has(StateFlag::Slanted);
    return (isSlanted && piece.Has(LetterPieceFlag::SpansGap)) ||
           (isSlanted != word.InitialState().flags.Has(StateFlag::Slanted) && !piece.Has(LetterPieceFlag::Strong));
}

bool CLetterDoubts::IsContradictedByUserPatterns(int index) const {
    const Grapheme grapheme = best[index].grapheme, learnt = best[index].piece->secondGrapheme;
    if (!model.IsOfModelClass(ModelClass::Abbreviations) && !model.IsNumberLike())
        return false;
    const bool isPlainStroke = StickGraphemes.Has(grapheme) || grapheme == GraphemeSmallI || grapheme == GraphemeDash;
    return !isPlainStroke && IsValidGrapheme(learnt) && learnt != grapheme;
}

}  // namespace Draveth
