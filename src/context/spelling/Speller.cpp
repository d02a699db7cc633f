#include "context/spelling/Speller.h"

#include <algorithm>
#include <optional>

#include "context/analysis/ContextAnalizer.h"
#include "context/analysis/ContextFragment.h"
#include "context/models/Model.h"
#include "context/spelling/MorphologyHolder.h"
#include "context/spelling/OneLetterWordDictionary.h"
#include "fragment/splitters/ImageSplitter.h"
#include "grapheme/letters/StandardLetters.h"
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
        // The piece must read as the hyphen by the recogniser's own test of a hyphen, which asks more than a reading of
        // it: the best reading, or a usable one close behind a best that is no full stop or comma.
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

/// A separator between the parts lies at a space when it is one of the marks that may stand for a space and its piece
/// starts or ends at a space mark; parts that meet with nothing between them, when the second starts at one.
bool IsJointAtSpace(const CContextLetter& letter, const Morphology::CJoint& joint) {
    static constexpr CGridSet Separators = "\\ / - --"_graphemes;
    const bool isSeparator = joint.kind == Morphology::CJoint::Separated;
    if (isSeparator ? joint.length != 1 || !Separators.Has(letter.grapheme) : joint.length != 0)
        return false;
    return letter.arc->From().HasAnySpaceMark() || (joint.length == 1 && letter.arc->To().HasAnySpaceMark());
}

void MarkJoints(std::span<const Morphology::CJoint> joints, std::span<const int> positions, CContextVariant& variant) {
    variant.flags.Set(VariantFlag::Compound);
    int partStart = 0;
    for (const Morphology::CJoint& joint : joints) {
        variant.shortestPiece = std::min(variant.shortestPiece, joint.position - partStart);
        partStart = joint.position + joint.length;
        CVX_ASSERT(joint.position >= 0 && joint.position < static_cast<int>(positions.size()));
        // A joint at the end of a body that runs to the word's end has no letter there to mark.
        const int index = positions[joint.position];
        if (index >= variant.LetterCount())
            continue;
        CContextLetter& letter = variant[index];
        if (joint.length == 0)
            letter.flags.Set(ContextLetterFlag::AfterJoint);
        if (IsJointAtSpace(letter, joint)) {
            variant.flags.Set(VariantFlag::JointAtSpace);
            break;
        }
    }
    variant.shortestPiece = std::min(variant.shortestPiece, static_cast<int>(positions.size()) - partStart);
}

/// Looks one spelling up in one dictionary, as a word of its own in the given form.
class CSpellingLookup final : public Morphology::CContextPattern {
public:
    CSpellingLookup(const Morphology::IContextLanguage& language, LetterView spelling, WordForm form) : form(form) {
        languages.push_back(&language);
        for (size_t i = 0; i < spelling.size(); i++)
            AddPosition(spelling.substr(i, 1));
        EndWord();
    }

    bool IsFound() const { return isFound; }

private:
    const WordForm form;
    bool isFound = false;

    bool OnMatch(const CMatch& match) override {
        isFound = match.value > 0 && match.form == form && match.joints.empty();
        return !isFound;
    }
};

}  // namespace

CSpeller::CSpeller(const CModel* model, const CContextFragment& word, CVariantList& list)
    : model(model), word(word), list(list) {
    CVX_ASSERT(model == nullptr || model->CurrentFragment() == &word);
}

int CSpeller::Check() {
    CVX_ASSERT(model != nullptr);
    if (!CollectModelWords())
        return 0;
    return CParlexMorphologyHolder::GetChecker().Check(*this);
}

void CSpeller::Suggest() {
    CVX_ASSERT(model != nullptr);
    if (CollectModelWords())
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
    CollectWords();
    // Without a model there is no dictionary to take, nor a text's memory to consult.
    dictionary = Morphology::DictionaryMode::Plain;
    analyzer = nullptr;
    if (WordCount() > 0)
        CParlexMorphologyHolder::GetChecker().Suggest(*this);
}

// The model's languages and the dictionary they make, the words, and the checker's memory of the text.
bool CSpeller::CollectModelWords() {
    CVX_ASSERT(WordCount() == 0);
    model->CollectLanguageObjects(languages, dictionary);
    CollectWords();
    analyzer = &model->Analizer().GetMorphologyChecker();
    return WordCount() > 0;
}

void CSpeller::CollectWords() {
    for (CContextVariant& variant : list) {
        if (model ? variant.flags.Has(VariantFlag::NotForDictionary)
                  : variant.FindCandidate(0, variant.LetterCount(), LetterUnknown) >= 0)
            continue;
        for (int i : SpelledPositions(variant))
            AddPosition(variant.GetLetters(i));
        EndWord();
        sources.push_back(&variant);
    }
}

bool CSpeller::OnMatch(const CMatch& match) {
    CContextVariant& variant = *sources[match.wordIndex];
    // The value is weighed last, so that a match whose word is empty fails its assertion whatever its value.
    if (!IsBelievable(match, variant) || match.value <= 0)
        return true;
    if (model)
        AddConfirmedCopy(match, variant);
    else if (variant.HasOneCandidateEach())
        matchedVariants->Take(variant);
    else
        variant.flags.Set(VariantFlag::MayBeProhibited);
    return true;
}

bool CSpeller::IsBelievable(const CMatch& match, const CContextVariant& variant) const {
    if (model && !model->GetLetterSet(ScriptPosition::Normal, WordPart::Body).HasAll(match.word))
        return false;
    if (!HasSignOf(match.form, variant))
        return false;
    CVX_ASSERT(!match.word.empty());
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

void CSpeller::AddConfirmedCopy(const CMatch& match, CContextVariant& variant) {
    variant.flags.Set(VariantFlag::HasDictionaryMatch);
    auto copy = std::make_unique<CContextVariant>(variant);
    copy->flags.Set({VariantFlag::Confirmed, VariantFlag::TrigramsChecked});
    copy->flags.Set(VariantFlag::IrregularCase, match.hasIrregularCase);
    copy->flags.Set(VariantFlag::IncludesDot, match.form == WordForm::BeforeFullStop);
    copy->flags.Set(VariantFlag::ProperName, match.isProperName);
    copy->trigramMisses = 0;
    copy->lengthAllowance = CopyAllowance(match);

    auto positions = SpelledPositions(variant);
    ApplyMatch(match, positions, *copy);
    // The end of the body is a position too: a joint may stand there, and the last part runs up to it.
    positions.push_back(variant.bodyEnd);
    if (!match.joints.empty())
        MarkJoints(match.joints, positions, *copy);
    else if (dictionary == DictionaryMode::AllLanguagesOfPass)
        copy->wordDictionaries = DictionariesHaving(match);
    list.AddFirst(copy.release());
}

/// Which of the model's dictionaries have the word of the match whole: a word of one language that a model of all of
/// them confirms stays a word of that language. None when there are too many to tell. Without it, the language bonus
/// cannot charge such a word for leaving the line's language, and English read among several languages takes its own
/// words for foreign ones ("value" as "vaine", "petition" as "pétition"): the English books read with five other
/// languages went from 0.60% to 0.64% of their characters wrong.
uint32_t CSpeller::DictionariesHaving(const CMatch& match) const {
    const auto dictionaries = model->ContextLanguages();
    if (dictionaries.size() == 1)
        return 1;
    uint32_t having = 0;
    for (size_t i = 0; i < dictionaries.size() && dictionaries.size() <= 32; i++) {
        CSpellingLookup lookup(*dictionaries[i], match.word, match.form);
        CParlexMorphologyHolder::GetChecker().Check(lookup);
        if (lookup.IsFound())
            having |= 1U << i;
    }
    return having;
}

/// A line without spaces between words matches any run of its letters, so a match there says less.
int CSpeller::CopyAllowance(const CMatch& match) const {
    // The allowance is the low half of the value; the checker may keep more of its verdict above it.
    const int allowance = match.value & 0xFFFF;
    return word.LineFlags().Has(LineType::NoWordSpacing) ? allowance / 5 : allowance;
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
    if (const auto sign = SignOf(match.form, variant)) {
        // Only a match whose sign the word holds is believed.
        CVX_ASSERT(variant.HasCandidate(sign->index, sign->letter));
        variant.SetLetterChar(sign->index, sign->letter);
    }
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
