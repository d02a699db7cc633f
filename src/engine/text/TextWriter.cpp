#include "engine/text/TextWriter.h"

#include "context/analysis/ContextAnalizer.h"
#include "context/models/Model.h"
#include "engine/page/BlockLayoutOptimizer.h"
#include "engine/text/LetterDoubts.h"
#include "engine/text/LetterRecords.h"
#include "fragment/hypotheses/normal/NormalHypothesis.h"
#include "grapheme/letters/StandardLetters.h"
#include "platform/corvix/Settings.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace Draveth {
namespace {

constinit Cvx::CCachedSetup<bool> HiliteOnlySpaces{"Draveth\\Hilite", "HiliteOnlySpaces", false};

/// Letter records handed to clients since the module was loaded, repeated leader dots included.
int64_t lettersWritten = 0;

/// The hilite levels from which a word boundary that may be wrong is pointed out: between letters, and beside a sign.
constexpr int LetterBoundaryLevel = 2;
constexpr int SignBoundaryLevel = 3;

int BoundaryLevel(const CContextVariant& word, int index, int neighbour) {
    const bool hasNeighbour = neighbour >= 0 && neighbour < word.LetterCount();
    const bool isAmongLetters = IsLetterOrDigit(word.FirstCandidate(index)) &&
                                (!hasNeighbour || IsLetterOrDigit(word.FirstCandidate(neighbour)));
    return isAmongLetters ? LetterBoundaryLevel : SignBoundaryLevel;
}

Cvx::CFlags<TextWordFlag> KindOfWord(const CModel& model) {
    using enum TextWordFlag;
    if (model.IsOfModelClass(ModelClass::Number))
        return Number;
    if (model.IsOfModelClass(ModelClass::Emergency) || model.IsOfModelClass(ModelClass::UnmodelWord))
        return {};
    if (model.IsOfModelClass(ModelClass::Word) || model.IsOfModelClass(ModelClass::RegExp))
        return Word;
    return model.IsNumberLike() ? Cvx::CFlags{Special, Number} : Special;
}

}  // namespace

// A reading's fragments lie one to a line, in order, and one whose graph kept no path gives no letter: so the fragment
// that the part's first letter was read from is the one reached by walking the fragments that hold paths, from the
// first, on to the next at each line change. Walking would hand a word the other line's fragment where the words are
// written from last to first; the letter's own fragment cannot.
const CLineFragment& CTextWriter::CWordPart::Fragment() const {
    const CImageRecognizer* arc = word.Best()[from].arc;
    CVX_ASSERT(arc != nullptr);
    return arc->Fragment();
}

int64_t LettersWritten() {
    return lettersWritten;
}

CTextWriter::CTextWriter(CBlockLayoutOptimizer& layout) : layout(layout), appender(layout) {}

void CTextWriter::ReplaceHypothesisText(const CNormalHypotheses& readings, CWordCoords& old) {
    // A line is stored only with the words its first reading wrote, so there is always a line to replace.
    CVX_ASSERT(!old.IsEmpty());
    CWordsToCoordsReplace replacer(layout, old);
    for (const auto& reading : readings)
        WriteHypothesis(*reading, replacer);
}

CWordCoords CTextWriter::WriteHypothesis(const CNormalHypothesis& reading, CWordsToCoordsInserter& inserter) {
    const std::span<CContextFragment* const> words = reading.Words();
    CWordCoords written;
    if (words.empty())
        return written;
    FindCutShortLetters(reading);
    // The direction of the language set is that of the analyser the words were read with, not the one selected now.
    // Improved lines are written again only after the last stored line was read again, when the selected analyser
    // is the last block's: on a page of a right-to-left block followed by a left-to-right one, both with lines
    // improved, the selected analyser would have the right-to-left lines written again with their words in the
    // reverse of the order in which they were first written.
    const bool isAgainstLine = reading.Pass() != words.front()->Best().model->Analizer().MainPass();
    for (size_t i = 0; i < words.size(); i++)
        WriteWord(*words[isAgainstLine ? words.size() - 1 - i : i], inserter, written);
    return written;
}

Cvx::CFastArray<CWordSpan, 4> PartsOfWord(const CContextVariant& best, std::span<const int> cutShort) {
    const int count = best.LetterCount();
    Cvx::CFastArray<CWordSpan, 4> parts;
    int start = 0;
    const auto endPart = [&](int to, int next, CWordSpan part) {
        CVX_ASSERT(start < to);
        part.from = start, part.to = to;
        parts.push_back(part);
        start = next;
    };
    const auto isSpaceBefore = [&](int i) { return best[i].flags.Has(ContextLetterFlag::SpaceBefore); };
    for (int i = 0; i < count; i++) {
        // A space ends a part before its letter, and a line change ends one at its own; so a line change after a
        // space would leave an empty part between the two. Space correction sets no space before a line change,
        // which ends its run of gaps, so that would be this program's own mistake, and it stops the word here.
        if (isSpaceBefore(i))
            endPart(i, i, {});
        if (best.FirstCandidate(i) == LetterNewLine)
            endPart(i, i + 1, {.endsWord = i == count - 1, .continuesOnNextLine = i < count - 1});
        // A word longer than a fragment's graph can hold (400 letters without a space, or 452 cheque figures) is read
        // only as far as the graph reached, 90 letters or 309 figures, and the rest of the fragment's ink is dropped.
        // Written whole, as one part, the word would tell the client nothing of that, and its letters would run on
        // over the unread ink; so it ends a part at the last letter read, glued to what follows and marked CutShort,
        // and the client names the ink after it as unread.
        if (std::ranges::find(cutShort, i) != cutShort.end() && i + 1 < count &&
            best.FirstCandidate(i + 1) != LetterNewLine && !isSpaceBefore(i + 1))
            endPart(i + 1, i + 1, {.isGluedToNext = true});
    }
    if (start < count)
        endPart(count, count, {.endsWord = true});
    return parts;
}

void CTextWriter::WriteWord(const CContextFragment& word, CWordsToCoordsInserter& inserter, CWordCoords& written) {
    const int block = word.Fragment().Line().Description().blockPosition;
    const int hiliteLevel = layout.Blocks()[block].params->GetHiliteLevel();
    Cvx::CFastArray<int, 3> cutShort;
    for (const auto& [cutWord, index] : cutShortLetters)
        if (cutWord == &word)
            cutShort.push_back(index);

    for (const CWordSpan& span : PartsOfWord(word.Best(), cutShort)) {
        const CWordPart part{word,
                             span.from,
                             span.to,
                             span.endsWord,
                             span.continuesOnNextLine,
                             hiliteLevel,
                             std::ranges::find(cutShort, span.to - 1) != cutShort.end(),
                             span.isGluedToNext};
        const int pageLine = part.Fragment().Line().LineNumber();
        const Cvx::CPtr<ILineText> text = inserter.GetLineText(pageLine);
        written.Add(pageLine, text);
        OpenWordPart(part, *text);
        const int letters = WriteLetters(part, *text);
        text->EndWord();
        lettersWritten += letters;
    }
}

// The ink that a given-up graph left unread begins after the last letter that the chosen words took from that
// fragment; that letter ends its part, so that the part reported as cut short ends where the unread ink begins.
void CTextWriter::FindCutShortLetters(const CNormalHypothesis& reading) {
    cutShortLetters.clear();
    for (const auto& fragment : reading.Fragments()) {
        if (!fragment->StateFlags().Has(FragmentStateFlag::TruncatedEarly))
            continue;
        // Words against the line's direction hold their letters from right to left, so the last is the rightmost; of
        // the letters of a ligature, which share a piece, the one written last.
        std::optional<std::pair<const CContextFragment*, int>> last;
        int lastRight = INT_MIN;
        for (const CContextFragment* word : reading.Words()) {
            const CContextVariant& best = word->Best();
            for (int i = 0; i < best.LetterCount(); i++) {
                const CContextLetter& letter = best[i];
                if (letter.arc && letter.piece && &letter.arc->Fragment() == fragment.get() &&
                    best.FirstCandidate(i) != LetterNewLine && letter.piece->rect.right >= lastRight) {
                    last = {word, i};
                    lastRight = letter.piece->rect.right;
                }
            }
        }
        if (last)
            cutShortLetters.push_back(*last);
    }
}

void CTextWriter::OpenWordPart(const CWordPart& part, ILineText& text) {
    const CContextVariant& best = part.word.Best();
    const CLineFragment& fragment = part.Fragment();
    const CLineDescription& line = fragment.Line().Description();
    const auto onPage = [&](int value) { return ScaleByPowerOfTwo(value, -line.scaleExponent); };

    text.SetBaseLine(onPage(line.origin.y + fragment.Position().baseRow));
    text.SetStrokeWidth(fragment.StrokeWidth() / line.scale, line.strokeMark / line.scale);
    text.SetHeight(std::max(onPage(part.word.mainHeight), 1), part.word.height != 0);
    if (const ITextLanguageItem* item = best.model->Item())
        text.SetLanguageName(item->GetName());
    text.SetWeights(best.recognitionWeight, best.modelWeight, best.bonusWeight);
    text.SetCoreLength(best.BodyLength());
    text.SetFlags({}, FlagsOf(part));
}

Cvx::CFlags<TextWordFlag> CTextWriter::FlagsOf(const CWordPart& part) {
    using enum TextWordFlag;
    const CContextFragment& word = part.word;
    const CContextVariant& best = word.Best();
    Cvx::CFlags<TextWordFlag> flags = KindOfWord(*best.model);
    flags.Set(ContinuesOnNextLine, part.continuesOnNextLine);
    flags.Set(Monospaced, part.Fragment().LineKinds().Has(LineType::Monospace));
    flags.Set(InDictionary, best.IsConfirmed() && !best.flags.Has(VariantFlag::IrregularCase));
    flags.Set(ProperName, part.from == 0 && best.IsConfirmed() && best.flags.Has(VariantFlag::ProperName));
    flags.Set(Leader, word.flags.Has(WordArcFlag::DashWord));
    // The client puts the letters of a word so marked back in typing order: unmarked, the numbers of a Hebrew line
    // would come out reversed ("12:15" as "51:21").
    flags.Set(RightToLeft, best.model->GroupFlag() == 1);
    flags.Set(CutShort, part.isCutShort);
    flags.Set(GluedToNext, part.isGluedToNext);
    if (part.endsWord) {
        if (word.TestGlueFlags())
            flags.Set(GluedToNext);
        else if (part.hiliteLevel >= LetterBoundaryLevel && word.TestSeparationFlags())
            flags.Set(DoubtfulSpace);
        flags.Set(LineEndFullStop, best.flags.Has(VariantFlag::LineEndFullStop));
        flags.Set(LineEndComma, best.flags.Has(VariantFlag::LineEndComma));
    }
    return flags;
}

int CTextWriter::WriteLetters(const CWordPart& part, ILineText& text) {
    const Cvx::CFlags<LineTextCapability> wanted = text.GetCapabilities();
    const bool isOpenEnded = wanted.Has(LineTextCapability::OpenWordEnds) &&
                             !part.word.flags.HasAny({WordArcFlag::DashWord, WordArcFlag::BeforeDashWord});
    const bool followsOpenEnd = std::exchange(hasOpenEnd, isOpenEnded);
    const int repeats =
        wanted.Has(LineTextCapability::RepeatLeaders) ? part.Fragment().Entry().Interval().leaderRun.pieces : 1;

    const auto levels = HiliteOnlySpaces ? Cvx::CFastArray<int, 32>() : LetterLevels(part, followsOpenEnd, isOpenEnded);
    int written = 0;
    for (int i = part.from; i < part.to; i++) {
        CTextLetterRecord record = MakeLetterRecord(part.word.Best(), i);
        record.flags.Set(TextLetterFlag::Doubtful, !levels.empty() && levels[i] <= part.hiliteLevel);
        for (int copy = 0; copy < repeats; copy++)
            text.AddLetter(written++, record);
    }
    return written;
}

int PartEndLevel(const CContextVariant& word, int index, int from, int to) {
    const auto isLetterOrNone = [&](int i) {
        return i < 0 || i >= word.LetterCount() || IsLetterOrDigit(word.FirstCandidate(i));
    };
    const bool isAmongLetters = IsLetterOrDigit(word.FirstCandidate(index)) &&
                                (index != from || isLetterOrNone(index - 1)) &&
                                (index != to - 1 || isLetterOrNone(index + 1));
    return isAmongLetters ? LetterBoundaryLevel : SignBoundaryLevel;
}

/// By index in the word. Letters beside a word boundary that may be false, or may be missing, are less sure.
Cvx::CFastArray<int, 32> CTextWriter::LetterLevels(const CWordPart& part, bool opensInDoubt, bool endsInDoubt) {
    const CContextVariant& best = part.word.Best();
    const CLetterDoubts doubts(part.word);
    Cvx::CFastArray<int, 32> levels(part.to, MaxHiliteLevel);
    const auto lower = [&](int index, int level) { levels[index] = std::min(levels[index], level); };

    for (int i = part.from; i < part.to; i++)
        lower(i, doubts.Level(i));
    if (opensInDoubt)
        lower(part.from, PartEndLevel(best, part.from, part.from, part.to));
    if (endsInDoubt)
        lower(part.to - 1, PartEndLevel(best, part.to - 1, part.from, part.to));

    for (int i = part.from; i + 1 < part.to; i++) {
        const int cut = part.Fragment().FindCutAfter(best[i].piece->rect.left);
        if (cut < 0 || cut > best[i + 1].piece->rect.left)
            continue;
        lower(i, BoundaryLevel(best, i, i + 1));
        if (cut >= best[i].piece->rect.right)
            lower(i + 1, BoundaryLevel(best, i, i + 1));
    }
    return levels;
}

}  // namespace Draveth
