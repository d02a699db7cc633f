// Words a look-alike letter or two away from the reading: whether the classifiers leave room for them, what they
// cost, which of two is the clearer, and the copy that spells one.

#include "context/spelling/Speller.h"

#include <algorithm>
#include <cstdlib>
#include <ranges>

#include "context/analysis/ContextAnalizer.h"
#include "context/analysis/ContextFragment.h"
#include "context/models/Model.h"
#include "context/spelling/SpellingPlaces.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "grapheme/letters/StandardLetters.h"
#include "line/RecognitionState.h"
#include "platform/tongara/CaseMapping.h"

namespace Draveth {
namespace {

using Morphology::CMatch;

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

}  // namespace Draveth
