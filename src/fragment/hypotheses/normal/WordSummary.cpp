// What the words of a normal hypothesis add up to.

#include "fragment/hypotheses/normal/WordSummary.h"

#include "context/models/Model.h"
#include "fragment/hypotheses/SlantVotes.h"
#include "fragment/hypotheses/normal/NormalHypothesis.h"
#include "fragment/hypotheses/normal/WordSplitter.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/letters/StandardLetters.h"
#include "line/measure/BoldAnalyzer.h"

#include <algorithm>
#include <functional>

namespace Draveth {
namespace {

Cvx::CFlags<ContextFlag> ContextFlagsOf(const CContextFragment& word) {
    Cvx::CFlags<ContextFlag> flags;
    flags.Set({ContextFlag::Doubtful, ContextFlag::DoubtfulBold}, word.IsDoubtfulWord());
    flags.Set(ContextFlag::MayBeMisdivided, word.IsShortDoubtfulWord());
    flags.Set(ContextFlag::Unsupported, word.IsUnsupportedWord());
    flags.Set(ContextFlag::MayBeOcrA, word.IsDoubtfulShape());
    flags.Set(ContextFlag::AllConfirmed, word.Best().IsConfirmed());
    flags.Set(ContextFlag::AllNumbers, word.IsNumberWord());
    return flags;
}

/// Whether some letter of the word is a figure or a sign other than the stops, brackets, quotation marks and dashes
/// that Hebrew words are printed with.
bool HoldsFiguresOrSigns(const CContextVariant& word) {
    static constexpr CLetterSet Punctuation = ". , : ; ! ? ( ) \" ' - maqaf geresh gershayim"_letters;
    return std::ranges::any_of(word.StepStarts(), [&](int i) {
        return !word.HasCandidateInSet(i, HebrewLetters) && word.HasLetterOutsideSet(i, Punctuation);
    });
}

/// Whether the word reads first as Hebrew letters, a hyphen or maqaf and a number after it, as "ו-300" does. A Latin
/// word read mirrored, such as "MP3", may come out as Hebrew letters beside figures too, but not in this order.
bool IsPrefixedNumber(const CContextVariant& word) {
    static constexpr CLetterSet Hyphens = "- maqaf"_letters;
    static constexpr CLetterSet NumberSigns = ". , :"_letters;
    const auto starts = word.StepStarts();
    const auto letter = [&](int i) { return word.FirstCandidate(i); };
    const auto hyphen = std::ranges::find_if(starts, [&](int i) { return !HebrewLetters.Has(letter(i)); });
    if (hyphen == starts.begin() || hyphen == starts.end() || !Hyphens.Has(letter(*hyphen)))
        return false;
    const auto number = std::ranges::subrange(hyphen + 1, starts.end());
    return !number.empty() && AllDigitsLetters.Has(letter(*number.begin())) && std::ranges::all_of(number, [&](int i) {
        return AllDigitsLetters.Has(letter(i)) || NumberSigns.Has(letter(i));
    });
}

/// Whether the first candidates hold a figure, or no Latin letter.
bool IsNotLatinWord(const CContextVariant& word) {
    const auto starts = word.StepStarts();
    const auto isFigure = [&](int i) { return AllDigitsLetters.Has(word.FirstCandidate(i)); };
    const auto isLatin = [&](int i) { return LatinLetters.Has(word.FirstCandidate(i)); };
    return std::ranges::any_of(starts, isFigure) || std::ranges::none_of(starts, isLatin);
}

Cvx::CFlags<DefectFlag> DefectFlagsOf(const CContextFragment& word) {
    const CModel& model = *word.Best().model;
    Cvx::CFlags<DefectFlag> flags;
    flags.Set(DefectFlag::EmergencyWord, model.IsOfModelClass(ModelClass::Emergency));
    flags.Set(DefectFlag::UnmodelledWord,
              model.IsOfModelClass(ModelClass::UnmodelWord) ||
                  (model.IsOfModelClass(ModelClass::PunctString) && !word.Best().IsConfirmed()));
    flags.Set(DefectFlag::DoubtfulPunctuation, word.flags.Has(WordArcFlag::HasDoubtfulPunctuation));
    flags.Set(DefectFlag::CroppedPiece, word.flags.Has(WordArcFlag::HasCroppedPiece));
    // The piece at a word's start, past the first, is the reading's own piece there, that of the chosen path; its own
    // "added" flag tells that it was offered to this graph, not taken over from an earlier reading.
    const CImageRecognizer* startPiece = word.startPosition > 0 ? PathPieceAt(word.Start().Cut()) : nullptr;
    flags.Set(DefectFlag::AddedPieceAtWordStart, startPiece && startPiece->flags.Has(PieceFlag::Added));
    flags.Set(DefectFlag::SpaceAfterWord, !word.TestGlueFlags());
    // The five flags below are more than a word's summary holds elsewhere. The fragment recogniser reads them to
    // choose whether to try the mirror image of a fragment of a right-to-left line. Read from right to left, the
    // Latin words among Hebrew ones come out as figures and signs ("Google" as "600616", "Berlin" as "1111י661"), and
    // as a settled reading they were never read the other way. With these flags a reading of figures or signs is
    // weighed against its mirror image, kept only where that reads Latin letters and no figure, while a Hebrew
    // prefix hyphened to a number ("ו-300", whose vav also reads as a figure one) and a word of Hebrew letters alone
    // keep the reading they have. Without these flags, Google, Berlin and Yellow among Hebrew words read as figures
    // and signs in both fonts of the command-line test ("16;;600", "1111ז66", "6110%ץ": six of its eight Latin
    // words), and both of its lines with two Latin words come out wrong ("הוא N'm Linux מ11ז66 שם"); with them every
    // word reads as typed, and the numbers keep their order.
    flags.Set(DefectFlag::FiguresAgainstDirection,
              word.Pass() == 1 && !word.IsNumberWord() && HoldsFiguresOrSigns(word.Best()));
    flags.Set(DefectFlag::LettersOfDirection,
              word.Pass() == 1 && !word.IsNumberWord() && !HoldsFiguresOrSigns(word.Best()));
    flags.Set(DefectFlag::NumberOfDirection, word.Pass() == 1 && word.IsNumberWord());
    flags.Set(DefectFlag::PrefixedNumber,
              flags.Has(DefectFlag::FiguresAgainstDirection) && IsPrefixedNumber(word.Best()));
    flags.Set(DefectFlag::NotLatinWord, word.Pass() == 0 && IsNotLatinWord(word.Best()));
    return flags;
}

/// All but the means of the weights.
CReadingSummary SummaryOf(const CContextFragment& word) {
    return {.wordClass = word.GetReliabilityClass(),
            .minWordQuality = word.statistics.minStepWeight,
            .wordScore = word.bestScore,
            .letterCount = word.Best().LetterCount(),
            .ratedLetters = word.statistics.steps,
            .goodLetters = word.statistics.confidentSteps,
            .secondWeight = word.statistics.italicDistanceCount,
            .plusMarkedLetters = word.CountPlusMarkedLetters(),
            .wordCounters = word.pathStepCounts,
            .slantVotes = word.slantVotes,
            .contextFlags = ContextFlagsOf(word),
            .defectFlags = DefectFlagsOf(word)};
}

bool HasFragmentWithAny(const auto& fragments, FragmentStateFlags marks) {
    return std::ranges::any_of(fragments, [=](const auto& fragment) { return fragment->StateFlags().HasAny(marks); });
}

/// Whether some fragment was read for training or with the careful cuts: the mode the caller gave it, not what its
/// stroke analysis found.
bool HasFragmentReadWith(const auto& fragments, FragmentFlags mode) {
    return std::ranges::any_of(fragments, [=](const auto& fragment) { return fragment->Flags().HasAny(mode); });
}

}  // namespace

void CBreakCounts::Add(const CContextVariant& word, bool isFirstWord) {
    static constexpr CGridSet StemShapes = "t ( ) |1 \\ / f"_graphemes;
    // The plain strokes, not their accented forms: "fi." counts no break.
    static constexpr CGridSet StrokeShapes = "| 1 l I l1 [ ] ! !1 l2 i, vav nunf ar_l"_graphemes;
    const int count = word.LetterCount();
    for (int i : word.StepStarts()) {
        const CContextLetter& letter = word[i];
        if (SideBySideGraphemes.Has(letter.grapheme) || StackedPartGraphemes.Has(letter.grapheme))
            continue;
        letters++;
        breaks += letter.piece->flags.Has(LetterPieceFlag::StartsAfterOwner) && !(isFirstWord && i == 0);
        breaks +=
            letter.piece->flags.Has(LetterPieceFlag::SpansGap) && (i + 1 == count || word[i + 1].piece != letter.piece);
        if (StemShapes.Has(letter.grapheme) || NarrowOrMarkGraphemes.Has(letter.grapheme)) {
            scraps++;
            breaks += i + 2 < count && StrokeShapes.Has(word[i + 1].grapheme) &&
                      FigureOrDotGraphemes.Has(word[i + 2].grapheme);
        }
    }
}

void CNormalHypothesis::SummarizeWords() {
    CSummaryBuilder builder;
    CSlantMixture slants;
    // The doubt at the start is the status byte's second bit: the pass has a dictionary processor and the path, kept
    // for its slant conflicts or found by the chain of clear spaces, was cut at a later part.
    isWeak = passHasDictionary;
    for (const CContextFragment* word : words) {
        builder.Add(SummaryOf(*word), word->statistics.weightSum, word->statistics.italicDistanceSum);
        slants.Add(word->slantVotes);
        isWeak = isWeak || word->IsWeakWord();
    }
    // The path-step and vote totals go on from what the reading holds, and of the defects only those that each word
    // decides afresh start clear; the rest of the summary is the words' alone.
    const CReadingSummary before = summary;
    summary = builder.Build();
    summary.slantKinds = before.slantKinds;
    std::ranges::transform(summary.wordCounters, before.wordCounters, summary.wordCounters.begin(), std::plus());
    summary.slantVotes += before.slantVotes;
    summary.defectFlags |= before.defectFlags.Without({DefectFlag::EmergencyWord, DefectFlag::UnmodelledWord,
                                                       DefectFlag::DoubtfulPunctuation, DefectFlag::Truncated});

    using enum ContextFlag;
    Cvx::CFlags<ContextFlag>& flags = summary.contextFlags;
    if (passHasDictionary)
        flags.Set({Doubtful, DoubtfulBold, Unsupported});
    flags.Set(MayBeMisdivided, words.size() > 1 && (flags.Has(MayBeMisdivided) || slants.IsMixed()));
    // The doubt that asks for a bolder reading is kept where the flags word whose 0x02 the very-thin test also reads
    // has that bit. That test stops on the live state's mode word with 0x02, the word whose 0x20 the comparison reads
    // as matrix print: the kinds of the line, where 0x02 is Bold. Read as the careful bit of the reading mode, a plain
    // reading never keeps the doubt, so the very bold and the lighter readings are never tried on it. Then the rendered
    // Armenian at 150 dpi reads every "հ" as "ճ" ("հացթուխ" as "ճացթուխ"), from 0.00% to 2.19% of its characters
    // wrong; a smeared "everyevening..." reads "eveiyevening..."; the Hebrew "רצה" in Shofar at 14 points reads "רעה";
    // the books go from 0.47% to 0.48% of their characters wrong (1.51% to 1.53% of their words) and all the books'
    // pages from 1.99% to 2.00% of their words, the text of 41 of the 184 changing. Only the degraded rendered page
    // (0.57% to 0.42%) and the Armenian italic (0.73% to 0.36%) read better.
    flags.Set(DoubtfulBold, flags.Has(DoubtfulBold) && liveState.position.lineType.Has(LineType::Bold));
    flags.Set(MayBeSuperThin, CheckSuperThin());

    summary.defectFlags.Set(readingFlags.Has(ReadingFlag::FixedPitch) ? DefectFlag::MonospaceText
                                                                      : DefectFlag::ProportionalText);
    // This defect is a fragment given up before its end, or otherwise marked defective, told by the fragments' own
    // state as the comparison of readings has it, and not by the path's pieces merge-rejected (0x40) or taken over
    // (0x80). The careful repeat of a doubtful reading takes over the pieces of the reading it repeats, so read from
    // the pieces the defect marks every such repeat, and the comparison, for which the defect decides, never keeps one.
    // So the Fraktur line "ihrem Fenster hinter der Gardine stand und versteckt" (Eichendorff) stays "... stand lind
    // versteckt", though the repeat reads "und". Read from the pieces, all the Fraktur lines went from 4,257 errors to
    // 15,352, the typewriter lines from 8,020 to 8,851, and the books from 0.48% to 0.55% of their characters wrong
    // (1.54% to 1.80% of their words).
    summary.defectFlags.Set(DefectFlag::Truncated, HasFragmentWithAny(fragments, {FragmentStateFlag::TruncatedEarly,
                                                                                  FragmentStateFlag::Defective}));
}

/// Whether enough letters are broken for a reading with thicker strokes to be worth a try.
bool CNormalHypothesis::CheckSuperThin() const {
    if (!UseSuperThin || liveState.position.lineType.Has(LineType::Bold) ||
        std::ranges::all_of(parts, [](const CQueuedInterval& part) { return part.Interval().isLeader; }))
        return false;

    CBreakCounts counts;
    for (const CContextFragment* word : words)
        counts.Add(word->Best(), word == words.front());
    const int breaks = counts.breaks, wholeLetters = counts.letters - counts.scraps;

    // Reading taken: the cases are tried in order and the first whose condition holds answers, whichever way its
    // count comes out. The last case is "otherwise", what is left when none of the others applies, and that only reads
    // as a case if each earlier one decides once its condition holds; read as rules that add up, a reading would fall
    // through to it from every other case.
    if (!Has(ContextFlag::Doubtful))
        return !liveState.IsSuperThinMajority() && wholeLetters < 3 && breaks >= std::max(wholeLetters, 1);
    if (summary.plusMarkedLetters == 0 &&
        HasFragmentReadWith(fragments, {FragmentFlag::Training, FragmentFlag::Careful}))
        return breaks > 0 || counts.scraps >= counts.letters / 2;
    if (liveState.IsSuperThinMajority())
        return breaks >= std::max(3 * wholeLetters / 4, 1);
    // The two counters of the first part's pass record, which its raster fragment keeps, are the first and the last gap
    // of the line that the part spans: they are out of order only for a part that spans no gap.
    if (!liveState.IsSuperThinMinority() && parts.front().Interval().firstGap <= parts.front().Interval().lastGap)
        return 2 * breaks > wholeLetters || breaks >= std::max(3 * wholeLetters / 8, 2);
    return breaks >= std::max(wholeLetters / 4, 1);
}

}  // namespace Draveth
