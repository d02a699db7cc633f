/*
 * Turns a path of recognised pieces into one hypothesis of a word and lets later steps narrow it.
 * Construction lays the candidates of every letter position into one shared text buffer as
 * zero-ended runs, and each letter keeps an offset and a count into it. The editing methods shrink
 * a run in place, or append a new run when letters are joined or split, and move the body bounds
 * along with the letters. Construction leaves the model unset, yet the comparisons, the reading
 * direction and the narrowing by translation or left context go through it, so it must be assigned
 * before they are called.
 */
#include "context/analysis/ContextVariant.h"

#include <algorithm>
#include <tuple>

#include "context/analysis/ContextAnalizer.h"
#include "context/models/Model.h"
#include "context/search/ContextStack.h"
#include "context/trigram/LeftContextTranslationsTable.h"
#include "fragment/splitters/ImageSplitter.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/letters/StandardLetters.h"
#include "grapheme/translation/GridMap.h"
#include "line/Line.h"

namespace Draveth {
namespace {

// Fixed sizes for the charge to the context stack, used in place of sizeof, so the amount charged
// does not follow changes in the layout of the classes.
constexpr size_t NominalVariantBytes = 72;
constexpr size_t NominalLetterBytes = 20;

/// A group of sticks takes the name of the best letter shape that it stands in for.
Grapheme ShapeOfStep(const CPathStep& step, const CGridMap& letterMap) {
    // Readings are tried in the order of the arc's result, and the first that sticks can cover and
    // the map knows wins. If none qualifies, the group keeps its own name, which later sets
    // HasStickGroup.
    if (IsStickGroup(step.grapheme))
        for (const CRecVariantEntry& reading : step.arc->result)
            if (IsCoveredBySticks(reading) && letterMap.HasGrapheme(reading.grapheme))
                return reading.grapheme;
    return step.grapheme;
}

// Clipping, or a merged cut at either end, makes a piece doubtful whatever it reads. A cut through
// ink counts only when the shape is a figure.
bool IsDoubtfulPiece(const CImageRecognizer& arc, Grapheme grapheme) {
    return arc.flags.Has(PieceFlag::Clipped) || arc.From().flags.Has(SplitterFlag::MergedWider) ||
           arc.To().flags.Has(SplitterFlag::MergedWider) ||
           (IsCutThroughInk(arc.Summary()) && FigureGraphemes.Has(grapheme));
}

int Sign(std::weak_ordering order) {
    return order < 0 ? -1 : order > 0;
}

}  // namespace

// The reading is looked up in the arc each time, so the arc must outlive the letter and its result
// list must keep its order and length.
const CRecVariant& CContextLetter::Reading() const {
    return arc->result[variantIndex];
}

// The omnifont classifier's distance is the reading's italic distance: on an italic line it is measured on the piece
// read at the line's slant. The piece keeps no copy of it beside the reading.
int CContextLetter::ItalicDistance() const {
    const CRecVariant& reading = Reading();
    return reading.Has(RVF_Omnifont) ? reading.omnifont.distance : 0;
}

// The cells promised by each step are summed and checked against the cells really written, so a
// grapheme whose strings went missing is noticed here and not when its letters are used.
CContextVariant::CContextVariant(CPath path, const CGridMap& letterMap) {
    int textLength = 0;
    for (const CPathStep& step : path)
        textLength += AddStep(step, letterMap);
    // A grapheme whose last string was taken out of the map keeps its length and has no string to write.
    CVX_ASSERT(text.size() == textLength);
    // Letters find their candidates by 16-bit offsets.
    CVX_ASSERT(text.size() <= UINT16_MAX);
    // Until someone separates the punctuation, the whole word is body: bodyStart stays 0 and the
    // single run between separators is as long as the word.
    bodyEnd = shortestPiece = LetterCount();
    ChargeContextStack();
}

// Letters refer to their candidates by offset and not by pointer, so the copied letters fit the
// copied text without adjustment. The list node starts fresh, which leaves the copy outside the
// original's list.
CContextVariant::CContextVariant(const CContextVariant& other, uint32_t keptSerial)
    : CListNode(), CVariantAttributes(other), serial(keptSerial), letters(other.letters), text(other.text) {
    ChargeContextStack();
}

std::unique_ptr<CContextVariant> CContextVariant::CloneOn() const {
    // The serial that a copy would draw is spent all the same, so later variants number as they would after a copy.
    nextSerial++;
    // The constructor that takes a serial is private, so std::make_unique could not call it.
    return std::unique_ptr<CContextVariant>(new CContextVariant(*this, serial));
}

// Five letters with two candidates each take 5 * (2 + 1) = 15 cells of text, so the charge is 72 +
// 20 * 5 = 172 plus 15 times the size of a Letter.
void CContextVariant::ChargeContextStack() const {
    CContextStack::Charge(NominalVariantBytes + NominalLetterBytes * letters.size() + sizeof(Letter) * text.size());
}

int CContextVariant::AddStep(const CPathStep& step, const CGridMap& letterMap) {
    const CImageRecognizer& arc = *step.arc;
    CContextLetter letter;
    letter.arc = step.arc;
    letter.piece = &arc.Summary();
    letter.grapheme = ShapeOfStep(step, letterMap);
    letter.variantIndex = step.variantIndex;
    letter.position = ScriptPositionOf(letter.Reading());
    letter.flags.Set(ContextLetterFlag::AfterSpaceMark, arc.From().flags.Has(SplitterFlag::SpaceMark));

    recognitionWeight += StepWeight(arc, step.variantIndex);
    // This tests the grapheme of the step itself, not the shape that ShapeOfStep may have put in
    // its place.
    unknownCount += step.grapheme == GraphemeUnknown;
    if (step.variantIndex > 0)
        flags.Clear(VariantFlag::FirstChoice);
    // The renamed shape is tested, so a stick group that found a better letter shape does not set
    // the flag.
    if (IsStickGroup(letter.grapheme))
        flags.Set(VariantFlag::HasStickGroup);
    if (IsDoubtfulPiece(arc, letter.grapheme))
        flags.Set(VariantFlag::HasDoubtfulPiece);

    // The strings come from the step's own grapheme even when the letter shows another shape, so a
    // renamed stick group still offers the candidates of the group.
    const CGridMap::CStrings strings = letterMap.Strings(step.grapheme);
    letter.candidateCount = static_cast<uint16_t>(strings.Count());
    // Strings are stored by position, not one after another. For "ab" and "cd" the first letter
    // gets the run a, c, 0 and the second b, d, 0, which makes (2 + 1) * 2 = 6 cells. Both letters
    // share the arc and the piece.
    for (int i = 0; i < strings.Length() && strings.Count() > 0; i++) {
        letter.firstCandidate = static_cast<uint16_t>(text.size());
        letters.push_back(letter);
        for (const CGridMap::CString string : strings)
            text.push_back(string.letters[i]);
        text.push_back(0);
    }
    return (strings.Count() + 1) * strings.Length();
}

// Pieces are compared by address, so the remaining letters of a ligature are skipped. Letters on
// the last piece get -1.
int CContextVariant::NextPathLetter(int index) const {
    for (int next = index + 1; next < LetterCount(); next++)
        if (letters[next].piece != letters[index].piece)
            return next;
    return -1;
}

bool CContextVariant::IsReadForward() const {
    return model->Pass() == model->Analizer().MainPass();
}

Cvx::CRect CContextVariant::ReadingRect(int index) const {
    // Every line that a hypothesis cuts out or mirrors counts columns its own way, so pieces meet only on the page.
    // Page columns fit in 16 bits, so those counted from the right stay positive too.
    constexpr int RightToLeftStart = INT16_MAX;
    const CContextLetter& letter = letters[index];
    const Cvx::CRect page = letter.arc->Line().UnmirroredColumns(letter.piece->rect);
    if (model->Analizer().MainPass() == 0)
        return page;
    // Left and right trade places so that the rectangle stays in order. Page columns 100 to 130
    // become 32767 - 130 = 32637 to 32767 - 100 = 32667.
    return {RightToLeftStart - page.right, page.top, RightToLeftStart - page.left, page.bottom};
}

// Letters on pieces A, A, B give the starts 0 and 2. This relies on letters of one piece standing
// side by side, which AddStep and SplitLetter maintain.
Cvx::CFastArray<int, 40> CContextVariant::StepStarts() const {
    Cvx::CFastArray<int, 40> starts;
    for (int i = 0; i < LetterCount(); i++)
        if (i == 0 || letters[i].piece != letters[i - 1].piece)
            starts.push_back(i);
    return starts;
}

bool CContextVariant::HasSeveralCandidates() const {
    return std::ranges::any_of(letters, [](const CContextLetter& letter) { return letter.candidateCount > 1; });
}

// This is not the opposite of HasSeveralCandidates: a position whose candidates were all removed
// makes both answer false. A variant with no letters answers true here.
bool CContextVariant::HasOneCandidateEach() const {
    return std::ranges::all_of(letters, [](const CContextLetter& letter) { return letter.candidateCount == 1; });
}

std::u16string CContextVariant::Text() const {
    std::u16string result;
    for (int i = 0; i < LetterCount(); i++)
        result += Tongara::GetUnicodeFromLetter(FirstCandidate(i));
    return result;
}

bool CContextVariant::IsAmbiguousLetter(int index) const {
    const LetterView candidates = GetLetters(index);
    // With fewer than two candidates there is nothing to choose between. A possible hyphen of a
    // broken word also ends the question, however many other candidates there are.
    if (candidates.size() < 2 || HasCandidate(index, LetterCarry))
        return false;
    // Three or more candidates count as ambiguous without a look at their case. Exactly two are
    // compared under the letter's language, so SetLanguage and the body bounds should be settled
    // first.
    return candidates.size() > 2 ||
           !Tongara::LinguisticCaseDifferenceOnly(candidates[0], candidates[1], letters[index].language,
                                                  GetLetterPositionFlags(index));
}

bool CContextVariant::HasUntranslatedLetter(int index) const {
    const CGridMap& map = model->Analizer().GetLetterMap(model->Pass());
    return std::ranges::any_of(GetLetters(index), [&](Letter letter) {
        return !map.HasLetter(letters[index].grapheme, letter, IsSmallCapitals());
    });
}

bool CContextVariant::HasUntranslatedLetters(int from, int to) const {
    return AnyIndex(from, to, [&](int i) { return HasUntranslatedLetter(i); });
}

int CContextVariant::FindCandidate(int from, int to, Letter letter) const {
    for (int i = from; i < to; i++)
        if (HasCandidate(i, letter))
            return i;
    return -1;
}

bool CContextVariant::HasLetterInSet(int from, int to, const CLetterSet& set) const {
    return AnyIndex(from, to, [&](int i) { return HasCandidateInSet(i, set); });
}

bool CContextVariant::EachLetterHasCandidateIn(int from, int to, const CLetterSet& set) const {
    return EveryIndex(from, to, [&](int i) { return HasCandidateInSet(i, set); });
}

// Looking only at the earliest position of the first set is enough, since whatever follows a later
// one follows it too. A single position that fits both sets does not count as a pair.
bool CContextVariant::HasLettersInOrder(const CLetterSet& first, const CLetterSet& second) const {
    for (int i = 0; i < LetterCount(); i++)
        if (HasCandidateInSet(i, first))
            return HasLetterInSet(i + 1, LetterCount(), second);
    return false;
}

bool CContextVariant::HasScriptPosition(int from, int to, ScriptPosition position) const {
    return EveryIndex(from, to, [&](int i) { return letters[i].position == position; });
}

// Only candidates of the position at `from` can be the answer, tried in the order of its list, so
// `from` must be a valid position even when the range is short.
Letter CContextVariant::FindRepeatedLetter(int from, int to, const CLetterSet& set) const {
    for (Letter letter : GetLetters(from))
        if (set.Has(letter) && EveryIndex(from + 1, to, [&](int i) { return HasCandidate(i, letter); }))
            return letter;
    return 0;
}

bool CContextVariant::CanRead(int first, LetterView string) const {
    const int end = first + static_cast<int>(string.size());
    // The length test comes first, so a string that runs past the last letter is refused before
    // any position beyond the end is touched.
    return end <= LetterCount() && EveryIndex(first, end, [&](int i) { return HasCandidate(i, string[i - first]); });
}

// The test runs one way only. If this variant holds {a, o} where the other holds {a}, it answers
// true, and with the two exchanged it answers false.
bool CContextVariant::HasSameLetters(const CContextVariant& other) const {
    return LetterCount() == other.LetterCount() && EveryIndex(0, LetterCount(), [&](int i) {
               return other.GetLetters(i).find_first_not_of(GetLetters(i)) == LetterView::npos;
           });
}

void CContextVariant::NarrowRange(int from, int to, const CLetterSet& set) {
    for (int i = from; i < to; i++) {
        const bool isLeft = KeepLettersInSet(i, set);
        CVX_ASSERT(isLeft);
    }
}

// The new list overwrites the old run from its start, so it must fit there. Setting "b" over the
// cells a, b, c, 0 leaves b, 0, c, 0 with a count of 1, and the cells after the first 0 are no
// longer read.
void CContextVariant::SetLetterText(int index, LetterView candidates) {
    CContextLetter& letter = letters[index];
    CVX_ASSERT(!candidates.empty() && candidates.size() <= letter.candidateCount);
    Letter* place = &text[letter.firstCandidate];
    for (Letter candidate : candidates)
        *place++ = candidate;
    *place = 0;
    letter.candidateCount = static_cast<uint16_t>(candidates.size());
}

// Each position must still have a candidate, because SetLetterText refuses a list longer than the
// present one.
void CContextVariant::SetLettersText(int first, LetterView string) {
    CVX_ASSERT(first + std::ssize(string) <= LetterCount());
    for (Letter letter : string)
        SetLetterChar(first++, letter);
}

// The joined letter keeps the language and flags of the first letter, while its arc, shape and
// reading come from the step. Its candidate goes into new cells at the end of the text, and the
// old runs stay there unused.
void CContextVariant::JoinLetters(int first, const CPathStep& step, Letter letter) {
    CVX_ASSERT(first + 1 < LetterCount());
    CContextLetter& joined = letters[first];
    joined.arc = step.arc;
    joined.piece = &step.arc->Summary();
    joined.grapheme = step.grapheme;
    joined.variantIndex = step.variantIndex;
    joined.position = ScriptPositionOf(joined.Reading());
    joined.firstCandidate = static_cast<uint16_t>(text.size());
    joined.candidateCount = 1;
    text.push_back(letter);
    text.push_back(0);
    CVX_ASSERT(text.size() <= UINT16_MAX);
    if (step.variantIndex > 0)
        flags.Clear(VariantFlag::FirstChoice);
    letters.erase(letters.begin() + first + 1);
    // The letter at first + 1 has gone, so a bound that lay beyond it moves down by one. With a
    // body of 1 to 5, joining at 2 removes letter 3 and leaves 1 to 4.
    if (first + 1 < bodyEnd)
        bodyEnd--;
    if (first + 1 < bodyStart)
        bodyStart--;
}

void CContextVariant::SplitLetter(int index, Letter first, Letter second) {
    CContextLetter next = letters[index];
    // The second half begins inside the piece, not at the cut marked as a space, so only the first
    // half keeps that mark.
    next.flags.Clear(ContextLetterFlag::AfterSpaceMark);
    // The second half needs a run of its own, since a decided letter may have room for just one
    // candidate and its 0.
    next.firstCandidate = static_cast<uint16_t>(text.size());
    next.candidateCount = 1;
    text.push_back(second);
    text.push_back(0);
    CVX_ASSERT(text.size() <= UINT16_MAX);
    SetLetterChar(index, first);
    letters.insert(letters.begin() + index + 1, next);
    // With a body of 1 to 4, splitting letter 2 gives 1 to 5, and splitting letter 0, in front of
    // the body, gives 2 to 5.
    if (index < bodyEnd)
        bodyEnd++;
    if (index < bodyStart)
        bodyStart++;
}

void CContextVariant::SetLanguage(LanguageId language) {
    for (CContextLetter& letter : letters)
        letter.language = language;
}

// Keeps the candidates that pass. Unforced, a failing candidate also stays if another case form of
// it is in the list and passes: where only "S" passes, "S" and "s" both stay, but forced only "S"
// does.
template <class Test>
void CContextVariant::Narrow(int index, bool isForced, bool keepSmallE, Test passes) {
    const LanguageId language = letters[index].language;
    const Tongara::WordPosition position = GetLetterPositionFlags(index);
    const auto passesInOtherCase = [&](Letter letter) {
        for (Letter form : {Tongara::LinguisticLowerCase(letter, language, position),
                            Tongara::LinguisticUpperCase(letter, language, position),
                            Tongara::LinguisticTitleCase(letter, language, position)})
            if (form != letter && HasCandidate(index, form) && passes(form))
                return true;
        return false;
    };
    const bool keepsE = keepSmallE && letters[index].grapheme == GraphemeOpenRound;

    // Survivors are gathered aside because the other-case test still searches the full list while
    // the loop runs. If none survive, the list stays as it was, so narrowing never empties a
    // position.
    Cvx::CFastArray<Letter, 64> survivors;
    for (Letter letter : GetLetters(index))
        if (passes(letter) || (keepsE && SmallELetters.Has(letter)) || (!isForced && passesInOtherCase(letter)))
            survivors.push_back(letter);
    if (!survivors.empty())
        SetLetterText(index, {survivors.begin(), survivors.end()});
}

void CContextVariant::NarrowLetterByTranslation(int index, bool force, bool keepSmallE) {
    const Grapheme grapheme = letters[index].grapheme;
    // User patterns count as force, so they also lift the exemption of sticks and the allowance
    // for the other case.
    const bool isForced = force || model->Analizer().UsesOnlyUserPatterns();
    if (CandidateCount(index) < 2 || (!isForced && StickGraphemes.Has(grapheme)))
        return;
    const CGridMap& map = model->Analizer().GetLetterMap(model->Pass());
    Narrow(index, isForced, keepSmallE,
           [&](Letter letter) { return map.HasLetter(grapheme, letter, IsSmallCapitals()); });
}

void CContextVariant::NarrowLetterByLeftContext(int index, CLeftContextTranslationsTable& table, bool force,
                                                bool keepSmallE) {
    const bool isUserShape = model->Analizer().UsesOnlyUserPatterns();
    // Unlike in NarrowLetterByTranslation, `force` does not open stick shapes to narrowing here;
    // only user patterns do.
    if (CandidateCount(index) < 2 || (!isUserShape && StickGraphemes.Has(letters[index].grapheme)))
        return;
    // The left-context translation answers true where the text so far has printed the letter in another shape than
    // this one: evidence against the letter, which the fragment comparator charges as such. So a letter is kept where
    // it answers false. On a line that has shown the letter x in shape A, a later shape B that reads x or y answers
    // true for x and false for y; kept on true, the record would keep x, the letter the page prints otherwise.
    Narrow(index, force || isUserShape, keepSmallE,
           [&](Letter letter) { return !TranslateLeftContext(table, *this, index, letter); });
}

// The higher total weight comes first. After that the key sorts upward, so of two equal totals the
// one with the lower recognition weight leads. A negated flag puts variants that have it in front,
// and a plain one puts them behind.
int CContextVariant::CompareAttributes(const CContextVariant& a, const CContextVariant& b) {
    if (a.TotalWeight() != b.TotalWeight())
        return a.TotalWeight() > b.TotalWeight() ? -1 : 1;
    const auto key = [](const CContextVariant& v) {
        using enum VariantFlag;
        return std::tuple(v.recognitionWeight, v.bonusWeight, v.geometryPenalty, v.model->Serial(),
                          v.flags.Has(FirstChoice), v.LetterCount(), v.bodyStart, v.bodyEnd, !v.flags.Has(Confirmed),
                          v.flags.Has(IrregularCase), v.flags.Has(JointAtSpace), v.flags.Has(SmallCapitals),
                          v.flags.Has(DigitAlternative), !v.flags.Has(IncludesDot), !v.flags.Has(ProperName));
    };
    return Sign(key(a) <=> key(b));
}

namespace {

/// A letter's candidate list as the cells that hold it, its closing 0 among them: lists compare cell by cell as
/// signed codes, so a list that the other one goes on from comes first unless the other one goes on with a negative
/// code.
struct CandidateCells {
    LetterView letters;

    std::strong_ordering operator<=>(const CandidateCells& other) const {
        for (size_t i = 0;; i++) {
            const Letter mine = i < letters.size() ? letters[i] : Letter{0};
            const Letter theirs = i < other.letters.size() ? other.letters[i] : Letter{0};
            // Stopping when both cells are 0 ends the loop for equal lists; otherwise the first
            // differing cell decides.
            if (mine != theirs || mine == 0)
                return mine <=> theirs;
        }
    }
    // A hand-written <=> brings no == with it, so this one is derived from it and the two cannot
    // disagree.
    bool operator==(const CandidateCells& other) const { return (*this <=> other) == 0; }
};

}  // namespace

// Serials take no part, so an unchanged copy compares equal to its original. The order of the
// candidates does matter: the same letters listed differently give different variants.
int CContextVariant::Compare(const CContextVariant& a, const CContextVariant& b) {
    int order = CompareAttributes(a, b);
    const auto key = [](const CContextVariant& v, int i) {
        return std::tuple(v[i].arc->Serial(), v[i].grapheme, v[i].variantIndex, CandidateCells{v.GetLetters(i)},
                          v[i].language, v[i].flags.Bits());
    };
    // The letter count is part of the attribute key, so a tie there means equal lengths, and the
    // loop can index both variants by the length of one.
    CVX_ASSERT(order != 0 || a.LetterCount() == b.LetterCount());
    for (int i = 0; order == 0 && i < a.LetterCount(); i++)
        order = Sign(key(a, i) <=> key(b, i));
    return order;
}

}  // namespace Draveth
