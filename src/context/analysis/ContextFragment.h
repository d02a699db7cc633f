#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "context/analysis/ContextVariant.h"
#include "context/analysis/LeftContext.h"
#include "context/analysis/WordGraph.h"
#include "fragment/FragmentFlags.h"
#include "line/LineType.h"

namespace Draveth {

class CLineFragment;
struct CRecognitionState;

enum class WordArcFlag : uint16_t {
    Recognized = 0x01,
    Glued = 0x02,                 ///< No space follows.
    MayBeWordPart = 0x04,         ///< It may be half of a word broken over two lines: dictionaries do not judge it.
    HasOverwidePiece = 0x08,      ///< A merged piece is wider than a character can be.
    AllConfident = 0x10,          ///< Every step is the best reading of a confident piece.
    AllConfidentOrStrong = 0x20,  ///< Every step is the best reading of a confident or a heavy piece.
    HasWeakStep = 0x40,           ///< A step is unknown or weighs next to nothing.
    StartsAlone = 0x80,           ///< The word starts at a vertex that no other vertex of its graph stands in for.

    Reliable = 0x01 << 8,
    HasDoubtfulPunctuation = 0x02 << 8,  ///< A bracket or an index is cut out of other ink, or a word holds a slash.
    HasWeakCutPiece = 0x04 << 8,         ///< A weak piece spans a gap and yet is cut through ink.
    DoubtfulSpace = 0x08 << 8,           ///< The gap after the word is tight for a space.
    HasCroppedPiece = 0x10 << 8,         ///< Clipping took much of the ink of a piece.
    Separated = 0x20 << 8,               ///< A space follows.
    DashWord = 0x40 << 8,                ///< The word is part of a leader.
    BeforeDashWord = 0x80 << 8,
};

/// How the letters of a word look to the patterns that tell italic from upright.
enum class SlantVote { Upright, Italic, Undecided };

struct CSlantVotes {
    int upright = 0;
    int italic = 0;
    int undecided = 0;

    CSlantVotes& operator+=(const CSlantVotes& other) {
        upright += other.upright;
        italic += other.italic;
        undecided += other.undecided;
        return *this;
    }
};

/// The steps of a word by what the structural rules said of them, from the most firmly rejected to the approved.
using CPathStepCounts = std::array<int, 6>;

/// The pieces of a word's best variant in figures. Punctuation and symbols count only in `allStepsGood` and
/// `minStepWeight`.
struct CStepStatistics {
    int steps = 0;
    int weightSum = 0;
    int confidentSteps = 0;
    int italicDistanceSum = 0;
    int italicDistanceCount = 0;
    bool allStepsGood = false;
    int minStepWeight = 0;
    int untranslatedSteps = 0;
};

/// An arc of the word graph: one candidate word with its ranked readings. The queries need a best variant.
class CContextFragment : public CGLDArc {
public:
    /// Best first.
    CVariantList variants;
    /// What the line's agreement settled on.
    CLeftContext context;
    /// The letter height of the line when it is known for sure, else 0.
    int height = 0;
    /// The same, but the line's own estimate stands in for an unknown height; at least 1 after `Recognize`.
    int mainHeight = 0;
    /// The places of its ends among the graph's cuts.
    const int startPosition;
    const int endPosition;
    CPathStepCounts pathStepCounts{};
    CSlantVotes slantVotes;
    /// The comparator's score of the best variant.
    int bestScore = UndefinedWeight;
    int generatedPaths = 0;
    CStepStatistics statistics;
    /// Two further words that the word keeps for the passes over its line: 0xFF and -1 from construction on.
    int32_t firstFurtherWord = 0xFF;
    int32_t secondFurtherWord = -1;
    Cvx::CFlags<WordArcFlag> flags;

    /// The states are those of the hypothesis before and after it read its fragments, and must outlive the word.
    /// `storedContext` is what a first reading of the line found out, or null.
    CContextFragment(const CRecognitionState& initialState, const CRecognitionState& liveState,
                     const CLeftContext* storedContext, int startPosition, int endPosition);

    bool IsWorseThan(const CGLDArc& other) const override;
    std::unique_ptr<CGLDArc> Clone() const override;

    CWordVertex& Start() const;
    CWordVertex& End() const;
    CWordGraph& WordGraph() const { return Start().WordGraph(); }
    int Pass() const { return WordGraph().processorPass; }
    const CRecognitionState& InitialState() const { return initialState; }
    const CRecognitionState& LiveState() const { return liveState; }
    /// The fragment in which the word starts, and the one in which it ends.
    CLineFragment& Fragment() const;
    CLineFragment& LastFragment() const;
    CLineTypeFlags LineFlags() const;
    FragmentFlags ReadingMode() const;
    bool ReachesLastCut() const { return endPosition == WordGraph().cuts.size() - 1; }
    CLeftContextTranslationsTable& GetLeftContextTable() const;

    bool HasVariants() const { return !variants.IsEmpty(); }
    CContextVariant& Best() const {
        CVX_ASSERT(HasVariants());
        return *variants.First();
    }

    /// Finds and ranks the variants with the current analyser, and sums up the best one.
    void Recognize();
    /// Keeps nothing but this variant, which may stand in any list.
    void SetAgreedVariant(CContextVariant& variant, const CLeftContext& agreedContext);
    /// Deletes the penalized variants if there are others, but for words with fewer unknown letters than those.
    static void PruneFlaggedVariants(CVariantList& list);

    /// True when nothing about the variant calls for a further search.
    bool IsConfidentVariant(CContextVariant& variant) const;
    SlantVote CheckItalicLetter(int index) const;

    bool IsNumberWord() const;
    /// Worth reading again under other assumptions about the print.
    bool IsDoubtfulWord() const;
    bool IsWeakWord() const;
    /// May be a scrap of a word that was split at a false space.
    bool IsShortDoubtfulWord() const;
    /// Neither a dictionary nor the pieces themselves vouch for it.
    bool IsUnsupportedWord() const;
    /// Shows the confusions that a stylised machine-readable font gives.
    bool IsDoubtfulShape() const;
    /// Draft print, typewriter, Gothic and the machine-readable fonts.
    bool IsSpecialLineType() const;
    /// Some variant is a proper name in its regular case.
    bool HasFinalVariant() const;
    /// True when a sentence may start after this word.
    bool HasSpecialLetters() const;
    /// True when a sentence may start with this word.
    bool FollowsSpecialWord() const;
    /// True when no space follows the word.
    bool TestGlueFlags() const;
    /// The word after this one on the same graph, or null.
    const CContextFragment* FollowingWord() const;
    /// True when the space after the word is in doubt.
    bool TestSeparationFlags() const;
    void SetGlued(bool isGlued) {
        flags.Set(WordArcFlag::Glued, isGlued);
        flags.Set(WordArcFlag::Separated, !isGlued);
    }
    /// The number of letters raised without the lowering mark beside it.
    int CountPlusMarkedLetters() const;
    /// The one standard shape that stands for the letter on this line; 0 when there is none or more than one.
    Grapheme FindSingleLetterGrapheme(Letter letter, bool smallCapitals) const;

    // These three are defined beside the comparator.

    /// 0 for a word that may well be wrong, 2 for one that is all but certain.
    int GetReliabilityClass() const;
    /// Tells the pieces of the best variant which graphemes the word confirms.
    void MarkLetters() const;
    /// Computes the variant's `geometryPenalty`, once.
    void GetGeometryPenalty(CContextVariant& variant) const;

private:
    const CRecognitionState& initialState;
    const CRecognitionState& liveState;

    bool MayBeWordPart() const;
    void BuildVariants();
    void ComputeWordStatistics();
    void NoteStepQuality(int index, int stepWeight);
    void NoteStepDoubts(int index);
    void CountStep(int index, int stepWeight);
    void CountSlantVotes();
    bool DecideReliability();
    bool IsSplitByGaps();
    bool FindSpaceInPunctuation(int from, int to);
    bool StartsAndEndsBelowLineLimit() const;
    bool HasWeakPunctuation() const;
    int SortClass() const;
};

/// True when the value after `index` exists and is the larger one. No pass of the engine asks it.
inline bool IsRisingPair(std::span<const int> values, int index) {
    return index + 1 < std::ssize(values) && values[index + 1] > values[index];
}

}  // namespace Draveth
