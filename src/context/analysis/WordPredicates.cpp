#include <algorithm>

#include "classify/omnifont/OmnifontPatterns.h"
#include "context/analysis/ContextAnalizer.h"
#include "context/analysis/ContextFragment.h"
#include "context/models/Model.h"
#include "fragment/FragmentServices.h"
#include "fragment/LineFragment.h"
#include "fragment/splitters/ImageSplitter.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/letters/StandardLetters.h"
#include "grapheme/translation/TranslationTable.h"
#include "line/Line.h"

// The questions that the search, the hypotheses and the line's corrections ask about a word.
namespace Draveth {
namespace {

bool IsUnmodelled(const CContextVariant& variant) {
    return variant.model->IsOfModelClass(ModelClass::Emergency) ||
           variant.model->IsOfModelClass(ModelClass::UnmodelWord);
}

bool IsDoubtfulPunctuation(const CContextLetter& letter) {
    return letter.variantIndex > 0 || letter.piece->flags.Has(LetterPieceFlag::Clipped) ||
           (IsCutThroughInk(*letter.piece) && FigureOrDotGraphemes.Has(letter.grapheme));
}

/// What the angular shapes of a machine-readable font are taken for when they are read as ordinary print.
struct CShapeConfusion {
    Grapheme grapheme;
    std::array<Grapheme, 3> rivals;
    int weight;
};

constexpr CShapeConfusion ShapeConfusions[] = {
    {"-"_grapheme, {"."_grapheme}, 10},
    {"blt"_grapheme, {"."_grapheme}, 10},
    {"D"_grapheme, {"O"_grapheme, "Q"_grapheme}, 16},
    {"Q"_grapheme, {"O"_grapheme, "D"_grapheme}, 10},
    {"Ц"_grapheme, {"M"_grapheme, "N"_grapheme, "П"_grapheme}, 10},
    {"b"_grapheme, {"6"_grapheme, "L"_grapheme}, 10},
    {"S"_grapheme, {"3"_grapheme, "5"_grapheme}, 10},
    {"E"_grapheme, {"2"_grapheme}, 10},
    {"a"_grapheme, {"2"_grapheme}, 10},
    {"г1"_grapheme, {"2"_grapheme}, 10},
};

/// Enough by itself to make the shapes of even a reliable word doubtful.
constexpr int DecisiveShapeDoubt = 31;

int ConfusionDoubt(const CImageRecognizer& arc) {
    const Grapheme shape = FigureGraphemes.Has(arc.BestGrapheme()) ? GraphemeBullet : arc.BestGrapheme();
    const auto* row = std::ranges::find(ShapeConfusions, shape, &CShapeConfusion::grapheme);
    if (row == std::end(ShapeConfusions))
        return 0;
    const auto present = std::count_if(arc.result.begin() + 1, arc.result.end(), [&](const CRecVariant& reading) {
        return std::ranges::count(row->rivals, reading.grapheme) > 0;
    });
    const auto possible = std::ranges::count_if(row->rivals, [](Grapheme rival) { return rival != 0; });
    return static_cast<int>(Cvx::RoundDiv(row->weight * present, possible));
}

// A piece between cuts through ink is most often a fragment cut off a letter: the cut's record counts one part where
// it crosses or touches ink.
int CutDotDoubt(const CImageRecognizer& arc) {
    if (arc.From().Cut().PartCount() != 1 && arc.To().Cut().PartCount() != 1)
        return 0;
    return DecisiveShapeDoubt * static_cast<int>(std::ranges::count_if(arc.result, [](const CRecVariant& reading) {
               return reading.grapheme == GraphemePeriod || reading.grapheme == GraphemeComma ||
                      FigureGraphemes.Has(reading.grapheme);
           }));
}

/// The piece of its fragment's best path that leaves the cut, as the word splitter finds it. Words start at a
/// fragment's first cut or at a space, which is marked on that path; null only where no path was found.
const CImageRecognizer* PathPieceFrom(const CImageSplitter& cut) {
    const std::vector<CImageRecognizer*>& path = cut.Fragment().BestPath();
    const auto piece = std::ranges::find(path, &cut, [](const CImageRecognizer* arc) { return &arc->From(); });
    return piece == path.end() ? nullptr : *piece;
}

bool MixesDigitsWithLetters(const CContextVariant& variant) {
    static constexpr CGridSet Digits = "1 2 4 5 6 7 8 9"_graphemes;
    static constexpr CGridSet AtHomeInNumbers = Digits | "O O1 3 % . , - /"_graphemes;
    const auto letters = variant.Letters();
    return std::ranges::any_of(letters, [](const auto& letter) { return Digits.Has(letter.arc->BestGrapheme()); }) &&
           std::ranges::any_of(letters,
                               [](const auto& letter) { return !AtHomeInNumbers.Has(letter.arc->BestGrapheme()); });
}

}  // namespace

bool CContextFragment::IsConfidentVariant(CContextVariant& variant) const {
    using enum VariantFlag;
    if (variant.unknownCount > 0 ||
        variant.flags.HasAny({Penalized, MayBeProhibited, HasStickGroup, JointAtSpace, Compound, DigitAlternative,
                              SmallCapitals, TrailingUnconfirmed, LeadingUnconfirmed}))
        return false;

    constexpr int LowestPenalty[] = {0, 0, 0, -2, -3, -4, -6, -7, -8, -9, -10};
    const int lowest = LowestPenalty[std::min(variant.BodyLength(), 10)];
    if (variant.bonusWeight < lowest)
        return false;
    GetGeometryPenalty(variant);
    return variant.geometryPenalty >= lowest && !AnyIndex(0, variant.LetterCount(), [&](int i) {
               return !variant.IsInBody(i) && IsDoubtfulPunctuation(variant[i]);
           });
}

bool CContextFragment::IsNumberWord() const {
    return Best().model->IsNumberLike();
}

bool CContextFragment::IsDoubtfulWord() const {
    using enum WordArcFlag;
    const CContextVariant& best = Best();
    if (best.unknownCount > 0)
        return true;
    // A long word that is poor throughout is past help: its mean step weight, truncated, is at most 35.
    const int steps = statistics.steps;
    if (steps > 5 && statistics.weightSum / steps <= 35 && statistics.confidentSteps < steps / 3)
        return false;
    if (IsUnmodelled(best) || flags.HasAny({HasWeakStep, HasOverwidePiece, HasWeakCutPiece}) || HasWeakPunctuation())
        return true;

    const int length = best.BodyLength();
    const int tolerableLoss = length == 0 ? 0 : 8 + 2 * length;
    if (best.pathWeight - best.recognitionWeight >= tolerableLoss ||
        (best.shortestPiece <= 2 && best.flags.Has(VariantFlag::HasDoubtfulPiece)))
        return true;
    if (best.IsConfirmed() || IsNumberWord())
        return false;
    if (best.bonusWeight < 0 || statistics.untranslatedSteps >= 2)
        return true;
    const bool hasNoDictionaryToAsk = !best.model->HasDictionaries() && best.model->IsOfModelClass(ModelClass::Word);
    return !flags.Has(hasNoDictionaryToAsk ? AllConfidentOrStrong : AllConfident);
}

bool CContextFragment::IsWeakWord() const {
    const CContextVariant& best = Best();
    if ((best.unknownCount > 0 && best.LetterCount() < 4) || flags.Has(WordArcFlag::HasWeakStep))
        return true;
    return (!statistics.allStepsGood || best.flags.Has(VariantFlag::HasDoubtfulPiece)) && !best.IsConfirmed() &&
           !IsNumberWord();
}

bool CContextFragment::IsShortDoubtfulWord() const {
    const CContextVariant& best = Best();
    if (best.LetterCount() < 4 && (best.unknownCount > 0 || statistics.weightSum / std::max(statistics.steps, 1) < 30))
        return true;
    if (IsUnmodelled(best) || flags.Has(WordArcFlag::HasWeakStep))
        return true;
    if (best.IsConfirmed() && best.FindCandidate(0, best.LetterCount(), LetterSlash) < 0)
        return false;
    return !IsNumberWord() || !flags.Has(WordArcFlag::AllConfident);
}

bool CContextFragment::IsUnsupportedWord() const {
    const CContextVariant& best = Best();
    return best.unknownCount > 0 || (best.model->HasDictionaries() && !best.IsConfirmed()) || IsUnmodelled(best) ||
           !flags.Has(WordArcFlag::AllConfident);
}

/// Whether the shapes of a word are doubtful enough to read it again as a machine-readable font. Only a word whose
/// line's reading lost much of its ink to clipping in the piece at the word's start cut is asked: that piece, not
/// the word's first letter, which for a word read the other way than its line lies at the word's end. The doubt is
/// summed and the word is doubtful above nothing, or above 30 for a word of the most reliable class; a sign worth 31
/// settles it for any word, so a stick group and a mixture of digits and letters answer at once, and the sum may go on
/// past the threshold without changing the answer. A dot or a figure read in a piece beside a cut through ink is such a
/// sign: most often it is a fragment cut off a letter.
bool CContextFragment::IsDoubtfulShape() const {
    static constexpr CGridSet DoubtfulAlone = "O O1 1 2 3 4 5 6 7 8 9 T T- S B E b г1"_graphemes;
    const CContextVariant& best = Best();
    const CImageRecognizer* first = PathPieceFrom(Start().Cut());
    if (!first || !first->flags.Has(PieceFlag::MuchInkCropped))
        return false;
    const auto hasSticks = [](const CContextVariant& variant) { return variant.flags.Has(VariantFlag::HasStickGroup); };
    if (std::any_of(variants.begin(), variants.end(), hasSticks) || MixesDigitsWithLetters(best))
        return true;

    int doubt = best.LetterCount() == 1 && DoubtfulAlone.Has(best[0].piece->bestGrapheme) ? 5 : 0;
    for (const CContextLetter& letter : best.Letters())
        doubt += ConfusionDoubt(*letter.arc) + CutDotDoubt(*letter.arc);
    return doubt > 0 && (doubt >= DecisiveShapeDoubt || GetReliabilityClass() < 2);
}

bool CContextFragment::IsSpecialLineType() const {
    return LineFlags().HasAny(SpecialPrintTypes);
}

bool CContextFragment::HasFinalVariant() const {
    return std::any_of(variants.begin(), variants.end(), [](const CContextVariant& variant) {
        return variant.flags.HasAll({VariantFlag::Confirmed, VariantFlag::ProperName}) &&
               !variant.flags.Has(VariantFlag::IrregularCase);
    });
}

bool CContextFragment::HasSpecialLetters() const {
    static constexpr CLetterSet SentenceEnds = ". ! ?"_letters;
    const CContextVariant& best = Best();
    const auto endsSentence = [&](int i) {
        const bool isGreek = Tongara::GetPrimaryLanguage(best[i].language) == LanguageGreek;
        return best.HasCandidateInSet(i, SentenceEnds) || (best.HasCandidate(i, ";"_letter) && isGreek);
    };
    if (!best.model->IsOfModelClass(ModelClass::PunctString))
        return AnyIndex(best.bodyEnd, best.LetterCount(), endsSentence);
    const bool opensDialogue = flags.Has(WordArcFlag::StartsAlone) && best.LetterCount() == 1 &&
                               (best.HasCandidate(0, LetterHyphen) || best.HasCandidate(0, LetterDash));
    return opensDialogue || AnyIndex(0, best.LetterCount(), endsSentence);
}

bool CContextFragment::FollowsSpecialWord() const {
    const CWordVertex* previous = Start().PrevVertex();
    return previous ? previous->ChosenWord().HasSpecialLetters() : initialState.flags.Has(StateFlag::SpecialLetters);
}

/// The word that follows on the same graph, or null while the vertex after this word has no arcs yet.
const CContextFragment* CContextFragment::FollowingWord() const {
    const CWordVertex& end = End();
    // A walked vertex may still have no arcs: the end of the graph has none, and the text writer asks for the spaces
    // after every line's last word, where reading the first arc would read past the vertex's arcs.
    if (end.State() == VertexState::Created || !end.HasArcs())
        return nullptr;
    return &static_cast<const CContextFragment&>(end.Arc(0));
}

// Where the word ends its graph, no word follows it there: the next word is the first of the next fragment's graph,
// and the line's interval knows whether the word goes on into it. Without that, every dash that print sets solid
// between two words, and so a fragment of its own, would be written apart: "brows — sometimes" for "brows—sometimes".
bool CContextFragment::TestGlueFlags() const {
    if (flags.Has(WordArcFlag::Separated))
        return false;
    if (flags.Has(WordArcFlag::Glued))
        return true;
    if (End().IsEnd())
        return LastFragment().StateFlags().Has(FragmentStateFlag::WordGoesOn);
    const CContextFragment* next = FollowingWord();
    return next && next->flags.HasAny({WordArcFlag::MayBeWordPart, WordArcFlag::HasOverwidePiece});
}

bool CContextFragment::TestSeparationFlags() const {
    if (flags.Has(WordArcFlag::DoubtfulSpace))
        return true;
    const CContextFragment* next = FollowingWord();
    return next && next->flags.HasAny({WordArcFlag::HasWeakCutPiece, WordArcFlag::DoubtfulSpace,
                                       WordArcFlag::MayBeWordPart, WordArcFlag::HasOverwidePiece});
}

int CContextFragment::CountPlusMarkedLetters() const {
    return static_cast<int>(std::ranges::count_if(
        Best().Letters(), [](const CContextLetter& letter) { return IsRaisedOnly(letter.Reading()); }));
}

Grapheme CContextFragment::FindSingleLetterGrapheme(Letter letter, bool smallCapitals) const {
    // The patterns of the line's print as such: the fragment's own sets also follow the boldness that its strokes
    // were measured to have.
    const COmnifontPatterns* patterns = IFragmentServices::Current().GetPatternSets(Fragment().Line().Type()).omnifont;
    // Every session serves an omnifont set for each kind of line, an empty one where it loaded no patterns.
    CVX_ASSERT(patterns != nullptr);
    CGridSet known;
    patterns->GetGraphemes(known);
    const CTranslationTable& table = CContextAnalizer::Current().GetTranslationTable(Pass());
    Grapheme found = 0;
    for (Grapheme grapheme : known)
        for (const CTranslationRow& row : table.Rows(grapheme))
            if (row.IsSingleLetter(letter) && IsPrimaryReading(row.flags) && HoldsInMode(row.flags, smallCapitals) &&
                std::exchange(found, grapheme) != 0)
                return 0;
    return found;
}

}  // namespace Draveth
