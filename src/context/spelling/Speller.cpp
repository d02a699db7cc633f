#include "context/spelling/Speller.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ranges>

#include "context/analysis/ContextAnalizer.h"
#include "context/analysis/ContextFragment.h"
#include "context/models/Model.h"
#include "context/search/PathStep.h"
#include "context/spelling/MorphologyHolder.h"
#include "context/spelling/OneLetterWordDictionary.h"
#include "fragment/splitters/ImageSplitter.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/letters/StandardLetters.h"
#include "grapheme/translation/GridMap.h"
#include "line/RecognitionState.h"
#include "platform/corvix/ScopeExit.h"
#include "platform/morphology/Dictionary.h"
#include "platform/tongara/CaseMapping.h"

namespace Draveth {
namespace {

using Morphology::CMatch;
using Morphology::WordForm;

/// The positions of the body that take part in spelling.
Cvx::CFastArray<int, 100> SpelledPositions(const CContextVariant& variant) {
    Cvx::CFastArray<int, 100> positions;
    for (int i = variant.bodyStart; i < variant.bodyEnd; i++)
        if (variant.FirstCandidate(i) != LetterNewLine)
            positions.push_back(i);
    return positions;
}

/// The sign next to the body that a match takes in.
struct CAdjoiningSign {
    int index;
    Letter letter;
};

std::optional<CAdjoiningSign> SignOf(WordForm form, const CContextVariant& variant) {
    if (form == WordForm::Alone)
        return std::nullopt;
    return CAdjoiningSign{form == WordForm::AfterHyphen ? variant.bodyStart - 1 : variant.bodyEnd,
                          form == WordForm::BeforeFullStop ? LetterPeriod : LetterHyphen};
}

bool HasSignOf(WordForm form, const CContextVariant& variant) {
    const auto sign = SignOf(form, variant);
    return !sign ||
           (sign->index >= 0 && sign->index < variant.LetterCount() && variant.HasCandidate(sign->index, sign->letter));
}

bool IsConvincingSlash(const CRecVariant& reading) {
    const bool isRasterOnly = reading.Has(RVF_Raster) && !reading.flags.HasAny({RVF_Cache, RVF_Omnifont, RVF_Contour});
    return reading.weight >= (isRasterOnly ? ExcellentWeight : UsableWeight);
}

/// Any two words make a compound, so what stands between them must be beyond doubt.
bool HasConvincingSeparators(const CContextVariant& variant) {
    for (int i = variant.bodyStart; i < variant.bodyEnd; i++) {
        if (variant.HasCandidate(i, LetterHyphen) && !variant[i].arc->HasHyphenReading())
            return false;
        if (variant.HasCandidate(i, LetterSlash) && !IsConvincingSlash(variant[i].Reading()))
            return false;
    }
    return true;
}

/// Capitals but for the "i": the mark of a dotted capital that was not recognised as one.
bool IsCapitalsWithSmallI(LetterView word) {
    int capitals = 0;
    for (Letter letter : word) {
        const LetterCase letterCase = Tongara::LinguisticLetterCase(letter);
        if (letterCase == LetterCase::Capital)
            capitals++;
        else if (letterCase != LetterCase::None && letter != "i"_letter)
            return false;
    }
    return capitals >= 2 && word.find("i"_letter) != LetterView::npos;
}

bool IsJointAtSpace(const CContextLetter& letter, const Morphology::CJoint& joint) {
    static constexpr CGridSet Separators = "\\ / - --"_graphemes;
    if (joint.length == 0)
        return letter.arc->From().HasAnySpaceMark();
    return Separators.Has(letter.grapheme) &&
           (letter.arc->From().HasAnySpaceMark() || letter.arc->To().HasAnySpaceMark());
}

void MarkJoints(std::span<const Morphology::CJoint> joints, std::span<const int> positions, CContextVariant& variant) {
    variant.flags.Set(VariantFlag::Compound);
    int partStart = 0;
    for (const Morphology::CJoint& joint : joints) {
        variant.shortestPiece = std::min(variant.shortestPiece, joint.position - partStart);
        partStart = joint.position + joint.length;
        CContextLetter& letter = variant[positions[joint.position]];
        if (joint.length == 0)
            letter.flags.Set(ContextLetterFlag::AfterJoint);
        if (IsJointAtSpace(letter, joint)) {
            variant.flags.Set(VariantFlag::JointAtSpace);
            break;
        }
    }
    // The end of the body counts as one more position of the last part.
    const int positionCount = static_cast<int>(positions.size()) + 1;
    variant.shortestPiece = std::min(variant.shortestPiece, positionCount - partStart);
}

/// The place in the match's word of the position of an edit in the pattern word.
int PlaceInMatch(const CMatch& match, const Morphology::CLookAlikeEdit& edit) {
    int place = edit.position;
    for (const Morphology::CLookAlikeEdit& earlier : match.edits)
        if (earlier.position < edit.position)
            place += earlier.MeantCount() - earlier.ReadCount();
    return place;
}

/// A word that the dictionary has only with letters changed is never beyond doubt, and the runs of letters between
/// the changes are as short as the pieces of a compound.
void MarkLookAlikes(const CMatch& match, std::span<const int> positions, CContextVariant& variant) {
    variant.flags.Set(VariantFlag::LookAlike);
    int runStart = 0;
    for (const Morphology::CLookAlikeEdit& edit : match.edits) {
        const int place = PlaceInMatch(match, edit);
        variant.shortestPiece = std::min(variant.shortestPiece, place - runStart);
        runStart = place + edit.MeantCount();
    }
    // The end of the body counts as one more position of the last run.
    const int positionCount = static_cast<int>(positions.size()) + 1;
    variant.shortestPiece = std::min(variant.shortestPiece, positionCount - runStart);
}

/// A capital after a small letter: a name such as "McKay" or a code, which no dictionary word should replace. A
/// position that may be either case is no evidence.
bool HasCapitalInside(const CContextVariant& variant, std::span<const int> positions) {
    bool followsSmall = false;
    for (int i : positions) {
        const auto isOfCase = [](LetterCase letterCase) {
            return [=](Letter letter) { return Tongara::LinguisticLetterCase(letter) == letterCase; };
        };
        const LetterView letters = variant.GetLetters(i);
        if (followsSmall && std::ranges::all_of(letters, isOfCase(LetterCase::Capital)))
            return true;
        followsSmall = std::ranges::all_of(letters, isOfCase(LetterCase::Small));
    }
    return false;
}

bool IsSameWordButCase(LetterView a, LetterView b) {
    return a.size() == b.size() && std::ranges::equal(a, b, [](Letter x, Letter y) {
               return x == y || Tongara::LinguisticCaseDifferenceOnly(x, y, 0);
           });
}

}  // namespace

CSpeller::CSpeller(const CModel* model, const CContextFragment& word, CVariantList& list)
    : model(model), word(word), list(list) {
    CVX_ASSERT(model == nullptr || model->CurrentFragment() == &word);
}

void CSpeller::Check() {
    // Also when the look-up fails: the pieces it made must not outlive it.
    const Cvx::CScopeExit dropPieces([&] { DropUnusedPieces(); });
    TakeModelLanguages();
    // A worn letter is often read as its look-alike alone, so that none of its candidates is the printed letter and
    // no dictionary has the word: "thev" for "they", "tbe" for "the", "Avith" for "with". Matching the candidates only
    // leaves such a word as it was read. So a word that matches nothing may match a dictionary word a look-alike
    // letter or two away; the copy that spells it pays what the classifiers' own weights of the changed letters say,
    // and a letter that reads clean is never changed. Only the best path is worth mending: a poorer one a look-alike
    // away from a word is mostly a poorer cut.
    undoesLookAlikes = true;
    if (CollectWords())
        CParlexMorphologyHolder::GetChecker().Check(*this);
    // A cut that parts the dot of an "i" or "j" from its stem leaves the dot a mark of its own inside the word, and the
    // word no dictionary has: "si'de", "wi'th", "j'ust", "1't". Joining the two pieces, cut and read as one where the
    // line's graph has no such piece, and looking the joined reading up again gives the word back. A dot is taken back
    // only for a word that no reading of the pieces, nor a look-alike of one, makes.
    if (!hasMatch)
        list.ForEach([&](CContextVariant& variant) { JoinCutOffDots(variant); });
    if (!joinedDots.IsEmpty()) {
        ClearWords();
        sources.clear();
        if (CollectWords(joinedDots))
            CParlexMorphologyHolder::GetChecker().Check(*this);
    }
}

/// Takes the pieces made for the look-up, which no variant took, out of the graph again, so that nothing after the
/// look-up meets them.
void CSpeller::DropUnusedPieces() {
    joinedDots.DeleteAll();
    if (madePieces.empty())
        return;
    const auto isUsed = [&](const CImageRecognizer* piece) {
        return std::ranges::any_of(list, [&](const CContextVariant& variant) {
            for (int i = 0; i < variant.LetterCount(); i++)
                if (variant[i].arc == piece)
                    return true;
            return false;
        });
    };
    for (CImageRecognizer* piece : madePieces)
        if (!isUsed(piece))
            piece->From().DeleteArcsIf([&](const CGLDArc& arc) { return &arc == piece; });
    madePieces.clear();
}

/// A mark inside a word beside a letter may be the dot of an "i" or "j" that print or the cut set apart: "si'de". The
/// two pieces are read as one; where that reads as the dotted letter, a copy with it is looked up too, and is kept
/// only if a dictionary has it.
void CSpeller::JoinCutOffDots(const CContextVariant& variant) {
    if (variant.errorCount != 0 || variant.flags.Has(VariantFlag::NotForDictionary))
        return;
    const auto positions = SpelledPositions(variant);
    for (int k = 1; k + 1 < std::ssize(positions); k++) {
        const int mark = positions[k];
        if (!IsDotLikeMark(variant, mark) || !IsLetterInWord(variant, positions[k - 1]) ||
            !IsLetterInWord(variant, positions[k + 1]) || variant[mark].flags.Has(ContextLetterFlag::AfterSpaceMark) ||
            variant[positions[k + 1]].flags.Has(ContextLetterFlag::AfterSpaceMark))
            continue;
        // The letter before the mark, or the one after it.
        for (const int first : {positions[k - 1], mark}) {
            if (positions[first == mark ? k + 1 : k] != first + 1)
                continue;
            const auto joined = FindDottedPiece(variant, first);
            if (!joined)
                continue;
            auto copy = std::make_unique<CContextVariant>(variant);
            copy->recognitionWeight += StepWeight(*joined->arc, joined->variantIndex) -
                                       StepWeight(*variant[first].arc, variant[first].variantIndex) -
                                       StepWeight(*variant[first + 1].arc, variant[first + 1].variantIndex);
            copy->JoinLetters(first, *joined, joined->letter);
            joinedDots.AddLast(copy.release());
            break;
        }
    }
}

/// A letter of a word, not a digit or a sign: one that has a case.
bool CSpeller::IsLetterInWord(const CContextVariant& variant, int index) const {
    const LetterView letters = variant.GetLetters(index);
    return !letters.empty() && std::ranges::all_of(letters, [](Letter letter) {
        return Tongara::LinguisticLetterCase(letter) != LetterCase::None;
    });
}

bool CSpeller::IsDotLikeMark(const CContextVariant& variant, int index) const {
    const LetterView letters = variant.GetLetters(index);
    return !letters.empty() && std::ranges::all_of(letters, [](Letter letter) {
        return letter == LetterApostrophe || letter == LetterPeriod || letter == LetterComma;
    });
}

/// The piece over the letters at `first` and after it, read as a dotted small letter well enough to stand for both.
std::optional<CSpeller::CJoinedStep> CSpeller::FindDottedPiece(const CContextVariant& variant, int first) {
    const CContextLetter& left = variant[first];
    const CContextLetter& right = variant[first + 1];
    if (left.arc == right.arc || &left.arc->To() != &right.arc->From())
        return std::nullopt;
    const auto takesWholePiece = [&](int index) {
        return (index == 0 || variant[index - 1].arc != variant[index].arc) &&
               (index + 1 == variant.LetterCount() || variant[index + 1].arc != variant[index].arc);
    };
    if (!takesWholePiece(first) || !takesWholePiece(first + 1))
        return std::nullopt;
    // Only a stem can lose its dot: a wider letter beside the mark would be two letters read as one.
    const int stem = IsDotLikeMark(variant, first) ? first + 1 : first;
    const bool isStem = NarrowGraphemes.Has(variant[stem].grapheme) || variant.HasCandidate(stem, "t"_letter) ||
                        DottedStickGraphemes.Has(variant[stem].grapheme) || variant.HasCandidate(stem, "j"_letter) ||
                        variant.HasCandidate(stem, "J"_letter);
    if (!isStem)
        return std::nullopt;
    CImageRecognizer* whole = FindOrMakeWholePiece(*left.arc, *right.arc);
    if (whole == nullptr || whole->BestWeight() < ExcellentWeight)
        return std::nullopt;
    for (const Letter dotted : {"i"_letter, "j"_letter})
        if (FindReadingOf(whole->result, dotted) == 0)
            return CJoinedStep{{.arc = whole, .grapheme = whole->result[0].grapheme, .variantIndex = 0}, dotted};
    return std::nullopt;
}

void CSpeller::Suggest() {
    TakeModelLanguages();
    if (CollectWords())
        CParlexMorphologyHolder::GetChecker().Suggest(*this);
}

void CSpeller::SuggestWithLanguage(CVariantList& matched, Morphology::IContextLanguage& language) {
    CVX_ASSERT(model == nullptr);
    const CContextVariant* first = list.First();
    if (first == nullptr)
        return;
    // Only the dictionary that the client names to forbid words is looked up without a model.
    CVX_ASSERT(!first->model->Analizer().LanguageSet().GetProhibitingDictionary().empty());
    CVX_ASSERT(WordCount() == 0);
    matchedVariants = &matched;
    languages.push_back(&language);
    if (CollectWords())
        CParlexMorphologyHolder::GetChecker().Suggest(*this);
}

void CSpeller::TakeModelLanguages() {
    CVX_ASSERT(model != nullptr);
    for (const auto& language : model->ContextLanguages())
        languages.push_back(language.Ptr());
    if (model->GetDictionaryMode() != DictionaryMode::Plain)
        compounds = Morphology::Compounds::Mixed;
}

bool CSpeller::CollectWords() {
    return CollectWords(list);
}

bool CSpeller::CollectWords(CVariantList& variants) {
    CVX_ASSERT(WordCount() == 0);
    for (CContextVariant& variant : variants) {
        if (model ? variant.flags.Has(VariantFlag::NotForDictionary)
                  : variant.FindCandidate(0, variant.LetterCount(), LetterUnknown) >= 0)
            continue;
        for (int i : SpelledPositions(variant))
            AddPosition(variant.GetLetters(i));
        EndWord();
        sources.push_back(&variant);
    }
    return WordCount() > 0;
}

bool CSpeller::OnMatch(const CMatch& match) {
    CContextVariant& variant = *sources[match.wordIndex];
    if (match.value <= 0 || !IsBelievable(match, variant))
        return true;
    int lookAlikeCost = 0;
    if (!match.edits.empty() && !IsWorthUndoing(match, variant, lookAlikeCost))
        return true;
    if (!match.edits.empty() && !IsClearestLookAlike(match, variant, lookAlikeCost))
        return true;
    hasMatch = true;
    if (model) {
        AddConfirmedCopy(match, variant, lookAlikeCost);
        if (!match.edits.empty())
            lookAlikeCopies.push_back({&variant, list.First(), lookAlikeCost, Tongara::CLetterString(match.word)});
    } else if (variant.HasSeveralCandidates())
        variant.flags.Set(VariantFlag::MayBeProhibited);
    else
        matchedVariants->Take(variant);
    return true;
}

/// Of two words a look-alike away from one reading, neither is trusted unless the classifiers clearly prefer one; the
/// copy made for the other is taken back.
bool CSpeller::IsClearestLookAlike(const CMatch& match, const CContextVariant& variant, int cost) {
    if (std::ranges::find(ambiguousSources, &variant) != ambiguousSources.end())
        return false;
    const auto rival = std::ranges::find_if(lookAlikeCopies, [&](const CLookAlikeCopy& other) {
        return other.source == &variant && !IsSameWordButCase(other.word, match.word);
    });
    if (rival == lookAlikeCopies.end())
        return true;
    const bool isTie = std::abs(rival->cost - cost) <= LookAlikeTieMargin;
    if (!isTie && rival->cost < cost)
        return false;
    std::erase_if(lookAlikeCopies, [&](const CLookAlikeCopy& other) {
        if (other.source != &variant)
            return false;
        delete other.copy;
        return true;
    });
    if (isTie)
        ambiguousSources.push_back(&variant);
    return !isTie;
}

bool CSpeller::IsBelievable(const CMatch& match, const CContextVariant& variant) const {
    CVX_ASSERT(!match.word.empty());
    if (model && !model->GetLetterSet(ScriptPosition::Normal, WordPart::Body).HasAll(match.word))
        return false;
    if (!HasSignOf(match.form, variant))
        return false;
    if (match.word.size() == 1 && match.form == WordForm::Alone) {
        const Letter letter = match.word.front();
        if (letter == LetterSmallL ||
            !COneLetterWordDictionary::IsWord(variant.GetLetterLanguage(variant.bodyStart), letter))
            return false;
    }
    if (!match.joints.empty() && !HasConvincingSeparators(variant))
        return false;
    if (match.hasIrregularCase && !variant.flags.Has(VariantFlag::FirstChoice) && variant.errorCount != 0)
        return false;
    return !(IsTurkishOnly() && IsCapitalsWithSmallI(match.word));
}

bool CSpeller::IsTurkishOnly() const {
    const Morphology::CDictionary* dictionary = languages.size() == 1 ? languages.front()->GetDictionary() : nullptr;
    return dictionary && dictionary->GetLanguageId() == "Turkish"_language;
}

bool CSpeller::IsWorthUndoing(const CMatch& match, const CContextVariant& variant, int& cost) {
    CVX_ASSERT(model != nullptr);
    const auto positions = SpelledPositions(variant);
    // A name a look-alike away from the reading is another person, not a worn letter.
    if (match.isProperName || HasCapitalInside(variant, positions))
        return false;
    // A letter that this language does not write marks a word of another one, which the dictionary cannot judge.
    const CLetterSet& letters = model->GetLetterSet(ScriptPosition::Normal, WordPart::Body);
    if (!std::ranges::all_of(positions, [&](int i) { return variant.HasCandidateInSet(i, letters); }))
        return false;
    if (std::ranges::all_of(positions, [&](int i) { return Tongara::DigitLetters.Has(variant.FirstCandidate(i)); }))
        return false;
    cost = 0;
    const bool needsDoubt = HasSeveralLanguages() || IsForeignToLine();
    for (const Morphology::CLookAlikeEdit& edit : match.edits) {
        // A piece has no reading of two letters run together, so its reading as the first of them speaks for the pair.
        const int letterCost = edit.ReadCount() == 2
                                   ? JoinCost(variant, positions, edit, needsDoubt)
                                   : LookAlikeCost(variant[positions[edit.position]], edit, needsDoubt);
        if (letterCost == CleanLetter)
            return false;
        cost += letterCost;
    }
    // What the copy would get against what the reading has: a pair edit makes the copy a letter longer or shorter.
    const int length = variant.BodyLength();
    int copyLength = length;
    for (const Morphology::CLookAlikeEdit& edit : match.edits)
        copyLength += edit.MeantCount() - edit.ReadCount();
    const int gain =
        model->Allowance(copyLength, CopyAllowance(match)) - model->Allowance(length, variant.lengthAllowance);
    // The copy competes with other cuts of the word too, which read no worse; half the gain is their due.
    return 2 * cost < gain;
}

/// The words before this one have kept for a while to another language than the model's. Its dictionary's word a
/// look-alike away from the reading is then more likely a word that the line's own dictionary lacks than a worn letter.
bool CSpeller::IsForeignToLine() const {
    const CRecognitionState& state = word.InitialState();
    return model->Item() != nullptr && state.language != 0 && state.languageStability >= 2 &&
           Tongara::GetPrimaryLanguage(state.language) != Tongara::GetPrimaryLanguage(model->Language());
}

/// With several languages active, a word that one of their dictionaries lacks is as likely a word of another, or a word
/// that its own lacks, as a worn letter, whatever language the words before have kept to.
bool CSpeller::HasSeveralLanguages() const {
    LanguageId found = 0;
    for (const ITextLanguageItem& item : model->Analizer().LanguageSet().GetItems()) {
        if (!IsActive(item))
            continue;
        const LanguageId language = Tongara::GetPrimaryLanguage(item.GetLanguageId());
        if (found != 0 && language != found)
            return true;
        found = language;
    }
    return false;
}

/// The classifiers' own say: how much better the piece reads as what was read than as what the dictionary has, and
/// how rarely the classifiers make this confusion. A letter that reads clean as what it is stays; where `needsDoubt`,
/// so does one that reads excellently as itself and less well as the meant letter.
int CSpeller::LookAlikeCost(const CContextLetter& letter, const Morphology::CLookAlikeEdit& edit,
                            bool needsDoubt) const {
    const int meant = FindReadingOf(letter, edit.meant);
    const int meantWeight = meant >= 0 ? letter.arc->result[meant].weight : 0;
    const int readWeight = letter.Reading().weight;
    if (readWeight >= ExcellentWeight && meantWeight < (needsDoubt ? readWeight : GoodWeight))
        return CleanLetter;
    return edit.cost + std::max(0, readWeight - meantWeight);
}

/// Two letters that the dictionary takes for one are a letter that fell apart only where the line's graph has a piece
/// over both, and that piece may be read as the meant letter. Then the classifiers' weights of the halves against that
/// of the whole decide, as for a single letter.
int CSpeller::JoinCost(const CContextVariant& variant, std::span<const int> positions,
                       const Morphology::CLookAlikeEdit& edit, bool needsDoubt) {
    const int first = positions[edit.position];
    if (positions[edit.position + 1] != first + 1)
        return CleanLetter;
    const auto joined = FindJoinedPiece(variant, first, edit.meant);
    if (!joined)
        return CleanLetter;
    const int meantWeight = joined->arc->result[joined->variantIndex].weight;
    const int firstWeight = variant[first].Reading().weight, secondWeight = variant[first + 1].Reading().weight;
    const int halvesWeight = (firstWeight + secondWeight) / 2;
    if (std::min(firstWeight, secondWeight) >= ExcellentWeight &&
        meantWeight < (needsDoubt ? halvesWeight : GoodWeight))
        return CleanLetter;
    return edit.cost + std::max(0, halvesWeight - meantWeight);
}

/// The piece that the letters at `first` and after it make together, with its reading as the letter: their own piece
/// when they share one, else the line graph's piece from the start of the first to the end of the second.
std::optional<CPathStep> CSpeller::FindJoinedPiece(const CContextVariant& variant, int first, Letter meant) {
    const CContextLetter& left = variant[first];
    const CContextLetter& right = variant[first + 1];
    const auto takesWholePiece = [&](int index) {
        return (index == 0 || variant[index - 1].piece != variant[index].piece) &&
               (index + 1 == variant.LetterCount() || variant[index + 1].piece != variant[index].piece);
    };
    CImageRecognizer* whole = nullptr;
    if (left.piece == right.piece) {
        if ((first > 0 && variant[first - 1].piece == left.piece) ||
            (first + 2 < variant.LetterCount() && variant[first + 2].piece == left.piece))
            return std::nullopt;
        whole = left.arc;
    } else {
        if (!takesWholePiece(first) || !takesWholePiece(first + 1) || &left.arc->To() != &right.arc->From())
            return std::nullopt;
        whole = FindOrMakeWholePiece(*left.arc, *right.arc);
    }
    if (whole == nullptr)
        return std::nullopt;
    const int reading = FindReadingOf(whole->result, meant);
    if (reading < 0)
        return std::nullopt;
    return CPathStep{
        .arc = whole, .grapheme = whole->result[reading].grapheme, .variantIndex = static_cast<int8_t>(reading)};
}

/// The piece of the line from the start of one piece to the end of the next, which follows it: the graph's own where
/// it has one, else one cut and classified now, so that a letter which fell apart in print may be read whole.
CImageRecognizer* CSpeller::FindOrMakeWholePiece(CImageRecognizer& left, CImageRecognizer& right) {
    CVX_ASSERT(&left.To() == &right.From());
    CImageSplitter& from = left.From();
    CImageSplitter& end = right.To();
    if (CImageRecognizer* whole =
            from.Arcs<CImageRecognizer>().Find([&](const CImageRecognizer& arc) { return &arc.To() == &end; }))
        return whole->HasReadings() ? whole : nullptr;
    std::unique_ptr<CImageRecognizer> made = left.HasImage() && right.HasImage() ? from.GetArcTo(end, true) : nullptr;
    if (!made)
        return nullptr;
    CImageRecognizer& whole = from.AddArc(std::move(made), end);
    madePieces.push_back(&whole);
    whole.Prerecognize();
    whole.Recognize(RivalPieces::Forbidden);
    whole.FinishResult();
    // The walks of the graph are over; the piece is for the copies of this look-up alone, and later walks pass it by.
    whole.Reject();
    whole.flags.Set(PieceFlag::ForLookUp);
    return whole.HasReadings() ? &whole : nullptr;
}

int CSpeller::FindReadingOf(const CContextLetter& letter, Letter wanted) const {
    return FindReadingOf(letter.arc->result, wanted);
}

/// The index of the best reading that may stand for the letter, or -1.
int CSpeller::FindReadingOf(const CRecResult& readings, Letter wanted) const {
    const CGridMap& letterMap = model->Analizer().GetLetterMap(model->Pass());
    int best = -1;
    for (int i = 0; i < readings.Count(); i++)
        if (letterMap.HasLetter(readings[i].grapheme, wanted, false) &&
            (best < 0 || readings[i].weight > readings[best].weight))
            best = i;
    return best;
}

/// Gives the copy a letter for each letter of the match, where pairs of letters stand for one or one for two; the
/// positions are renumbered to the match's word.
void CSpeller::TakePairEdits(const CMatch& match, Cvx::CFastArray<int, 100>& positions, CContextVariant& copy) {
    if (std::ranges::all_of(match.edits, [](const auto& edit) { return edit.ReadCount() == edit.MeantCount(); }))
        return;
    // From the last so that the positions before an edit stay as they are.
    for (const Morphology::CLookAlikeEdit& edit : std::views::reverse(match.edits)) {
        const int first = positions[edit.position];
        if (edit.ReadCount() == 2) {
            const auto joined = FindJoinedPiece(copy, first, edit.meant);
            CVX_ASSERT(joined.has_value());
            copy.JoinLetters(first, *joined, edit.meant);
        } else if (edit.MeantCount() == 2) {
            copy.SplitLetter(first, edit.meant, edit.meantSecond);
        }
    }
    positions = SpelledPositions(copy);
}

/// The pieces whose letters the match changed are read as the classifiers read them for the new letters.
void CSpeller::TakeMeantReadings(const CMatch& match, std::span<const int> positions, CContextVariant& copy) const {
    for (const Morphology::CLookAlikeEdit& edit : match.edits) {
        if (edit.ReadCount() != 1 || edit.MeantCount() != 1)
            continue;
        CContextLetter& letter = copy[positions[PlaceInMatch(match, edit)]];
        if (const int meant = FindReadingOf(letter, edit.meant); meant >= 0 && meant != letter.variantIndex) {
            letter.grapheme = letter.arc->result[meant].grapheme;
            letter.variantIndex = static_cast<int8_t>(meant);
            if (meant > 0)
                copy.flags.Clear(VariantFlag::FirstChoice);
        }
    }
}

void CSpeller::AddConfirmedCopy(const CMatch& match, CContextVariant& variant, int lookAlikeCost) {
    // A word a look-alike away is the copy's, not the variant's: the variant stays open to a second comparison.
    if (match.edits.empty())
        variant.flags.Set(VariantFlag::HasDictionaryMatch);
    auto copy = std::make_unique<CContextVariant>(variant);
    copy->flags.Set({VariantFlag::Confirmed, VariantFlag::TrigramsChecked});
    copy->flags.Set(VariantFlag::IrregularCase, match.hasIrregularCase);
    copy->flags.Set(VariantFlag::IncludesDot, match.form == WordForm::BeforeFullStop);
    copy->flags.Set(VariantFlag::ProperName, match.isProperName);
    copy->trigramMisses = 0;
    copy->lengthAllowance = CopyAllowance(match);
    copy->recognitionWeight -= lookAlikeCost;

    auto positions = SpelledPositions(variant);
    TakePairEdits(match, positions, *copy);
    ApplyMatch(match, positions, *copy);
    if (!match.joints.empty())
        MarkJoints(match.joints, positions, *copy);
    if (!match.edits.empty())
        MarkLookAlikes(match, positions, *copy);
    TakeMeantReadings(match, positions, *copy);
    list.AddFirst(copy.release());
}

/// A line without spaces between words matches any run of its letters, so a match there says less.
int CSpeller::CopyAllowance(const CMatch& match) const {
    return word.LineFlags().Has(LineType::NoWordSpacing) ? match.value / 5 : match.value;
}

void CSpeller::ApplyMatch(const CMatch& match, std::span<const int> positions, CContextVariant& variant) const {
    CVX_ASSERT(match.word.size() == positions.size());
    const auto isNeutral = [this](Letter letter) { return IsNeutral(letter); };
    for (size_t k = 0; k < positions.size(); k++) {
        const int i = positions[k];
        const bool matchedNeutral = IsNeutral(match.word[k]);
        if (matchedNeutral && variant.HasCandidate(i, LetterCarry))
            variant.SetLetterChar(i, LetterCarry);
        else if (matchedNeutral && std::ranges::any_of(variant.GetLetters(i), isNeutral))
            variant.KeepLettersIf(i, isNeutral);
        else
            variant.SetLetterChar(i, match.word[k]);
        if (variant.HasCandidate(i, LetterCarry))
            variant[i].flags.Set(ContextLetterFlag::Carry);
    }
    if (const auto sign = SignOf(match.form, variant))
        variant.SetLetterChar(sign->index, sign->letter);
}

bool CSpeller::IsNeutral(Letter letter) const {
    return std::ranges::any_of(model->Analizer().Items(), [=](const ITextLanguageItem* item) {
        return item->GetLetterSet(LetterSetKind::Neutral).Has(letter);
    });
}

void AddWordToSpellerCache(const CContextVariant& variant) {
    const CModel& model = *variant.model;
    CLetterString word;
    for (int i = variant.bodyStart; i < variant.bodyEnd; i++) {
        CVX_ASSERT(variant.CandidateCount(i) == 1);
        if (const Letter letter = variant.FirstCandidate(i);
            letter != LetterNewLine && !model.NeutralLetters().Has(letter))
            word += letter;
    }
    if (word.empty())
        return;
    if (CaseMaskLetters[CaseMask::Capital | CaseMask::Title].Has(word.front()) &&
        CaseMaskLetters[CaseMask::Caseless | CaseMask::Small].HasAll(LetterView(word).substr(1)))
        word.front() = Tongara::LinguisticLowerCase(word.front(), model.Language(), Tongara::WordEdge::First);
    model.Analizer().GetMorphologyChecker().AddWord(word, Morphology::IAnalyzer::AllKinds, model.Language());
}

}  // namespace Draveth
