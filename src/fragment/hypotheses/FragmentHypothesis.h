#pragma once

#include "context/analysis/ContextFragment.h"
#include "line/QueuedInterval.h"
#include "line/RecognitionState.h"
#include "platform/corvix/Assert.h"

#include <memory>
#include <span>
#include <vector>

namespace Draveth {

class CNormalHypothesis;

/// The assumptions about the print under which a fragment can be read.
enum class HypothesisKind : uint32_t {
    Normal = 0x1,
    Careful = 0x2,  ///< A normal reading with more cuts. It is a try of its own, but its hypothesis is of kind Normal.
    Italic = 0x4,
    SuperBold = 0x8,
    SuperThin = 0x10,
    MultiFragment = 0x20,
    Matrix = 0x40,
    Mirror = 0x80,
    OcrA = 0x100,
    Lighter = 0x200,
    Darker = 0x400,
    Underline = 0x800,
    Condensed = 0x1000,
    Expanded = 0x2000,
};
using CHypothesisKinds = Cvx::CFlags<HypothesisKind>;

/// What the words of a reading say about the need to search on.
enum class ContextFlag : uint8_t {
    Doubtful = 0x01,
    MayBeMisdivided = 0x02,  ///< A short doubtful word, or upright and italic words side by side.
    DoubtfulBold = 0x04,
    MayBeSuperThin = 0x08,
    Unsupported = 0x10,  ///< Neither a dictionary nor the pieces vouch for a word: one to ask the user about.
    MayBeOcrA = 0x20,
    AllConfirmed = 0x40,
    AllNumbers = 0x80,
};

/// Flaws and traits that some part of a reading has.
enum class DefectFlag : uint16_t {
    Truncated = 0x01,  ///< A fragment's graph was given up before its end, or the fragment is marked defective.
    EmergencyWord = 0x02,
    UnmodelledWord = 0x04,
    DoubtfulPunctuation = 0x08,
    CroppedPiece = 0x10,
    AddedPieceAtWordStart = 0x20,  ///< A word past the first starts on a piece offered in this graph.
    SpaceAfterWord = 0x40,
    MonospaceText = 0x80,
    ProportionalText = 0x100,
    /// A word of the right-to-left pass that holds figures or signs, as the letters of a left-to-right script read
    /// mirrored do.
    FiguresAgainstDirection = 0x200,
    /// A word of the left-to-right pass that holds a figure, or no letter of the Latin script.
    NotLatinWord = 0x400,
    /// A word of the right-to-left pass that reads as letters of that script, a hyphen or maqaf and a number, as a
    /// prefix hyphened to a number does.
    PrefixedNumber = 0x800,
    /// A word of the right-to-left pass that reads as letters of that script alone.
    LettersOfDirection = 0x1000,
    /// A word of the right-to-left pass that reads as a number.
    NumberOfDirection = 0x2000,
};

enum class SlantKind : uint8_t { Upright = 0x1, Slanted = 0x2 };

/// The figures by which readings are compared.
struct CReadingSummary {
    /// Of the lines that were read.
    Cvx::CFlags<SlantKind> slantKinds;
    /// The mean reliability class of the letters' words, 0 to 2; -1 for a reading that was never summed up.
    int wordClass = -1;
    /// The mean and the least weight of the pieces.
    int quality = 0;
    int minWordQuality = 0;
    int wordScore = 0;
    int letterCount = 0;
    /// The pieces that count in `quality`, and those of them that the user patterns vouch for.
    int ratedLetters = 0;
    int goodLetters = 0;
    /// The mean omnifont weight, and the number of pieces that have one.
    int secondScore = 0;
    int secondWeight = 0;
    /// Superscripts.
    int plusMarkedLetters = 0;
    CPathStepCounts wordCounters{};
    CSlantVotes slantVotes;
    Cvx::CFlags<ContextFlag> contextFlags;
    /// A reading is made with `SpaceAfterWord` set, and summing up its words only adds to it (each word that is not
    /// glued to the next sets it again, the last word too), so a reading always has it, a one-word reading whose word
    /// goes on in the next line included. Nothing decides by it.
    Cvx::CFlags<DefectFlag> defectFlags = DefectFlag::SpaceAfterWord;

    /// Whether at least this percentage of the rated letters are good ones.
    bool HasGoodShare(int percent) const { return ratedLetters > 0 && 100 * goodLetters / ratedLetters >= percent; }
};

/// Adds up the summaries of words, or of readings, that follow each other.
class CSummaryBuilder {
public:
    CSummaryBuilder();

    void Add(const CReadingSummary& part) {
        Add(part, part.quality * part.ratedLetters, part.secondScore * part.secondWeight);
    }
    /// For a part whose means are known as exact sums.
    void Add(const CReadingSummary& part, int partQualitySum, int partSecondSum);
    CReadingSummary Build() const;

private:
    CReadingSummary total;
    int classSum = 0;
    int qualitySum = 0;
    int secondSum = 0;
};

/// The one to three queue entries of which a fragment consists. They lie on consecutive lines.
using CParts = std::span<const CQueuedInterval>;
using CNormalHypotheses = std::vector<std::unique_ptr<CNormalHypothesis>>;

/// One complete reading of a fragment, under one assumption about how it was printed.
class CFragmentHypothesis {
public:
    CFragmentHypothesis(const CFragmentHypothesis&) = delete;
    CFragmentHypothesis& operator=(const CFragmentHypothesis&) = delete;
    virtual ~CFragmentHypothesis() = default;

    /// Reads the parts; called once. The context is what a first reading found out about them, or null.
    void Recognize(const CLeftContext* context);
    /// Notes in the live state that this reading has won among those that were tried.
    virtual void CountAccepted(bool retried, CHypothesisKinds tried);
    /// The slant that the hypothesis assumes.
    virtual Cvx::rational GetPenalty() const { return 0; }
    /// Whether some word mixes letters that the user patterns know as italic with letters they know as upright.
    virtual bool HasResult() const = 0;
    /// Asks for another reading once the page's font is better known.
    virtual void Finish() = 0;

    HypothesisKind Kind() const { return kind; }
    bool IsNormal() const { return kind == HypothesisKind::Normal; }
    bool IsItalic() const { return kind == HypothesisKind::Italic; }
    /// How many of the parts, from the first on, the reading covers. One that covers none is of no use.
    int RecognizedParts() const { return recognizedParts; }
    int PartCount() const { return static_cast<int>(parts.size()); }
    const CQueuedInterval& Part(int index) const {
        CVX_ASSERT(index >= 0 && index < PartCount());
        return parts[index];
    }
    int Pass() const { return pass; }
    Cvx::rational LineSlant() const { return lineSlant; }
    /// Whether a part was read against the strict base line.
    bool HasMarkedPart() const { return hasMarkedPart; }
    const CRecognitionState& InitialState() const { return initialState; }
    const CRecognitionState& LiveState() const { return liveState; }
    const CReadingSummary& Summary() const { return summary; }
    bool Has(ContextFlag flag) const { return summary.contextFlags.Has(flag); }
    bool HasAny(Cvx::CFlags<ContextFlag> flags) const { return summary.contextFlags.HasAny(flags); }
    bool Has(DefectFlag flag) const { return summary.defectFlags.Has(flag); }

protected:
    /// Valid until the fragment recogniser has chosen its reading.
    const CParts parts;
    const CRecognitionState initialState;
    CRecognitionState liveState;
    const CLeftContext* comparisonContext = nullptr;
    int recognizedParts = 0;
    int pass;
    CReadingSummary summary;

    CFragmentHypothesis(HypothesisKind kind, const CRecognitionState& state, CParts parts);

    virtual void RecognizeParts() = 0;

private:
    const HypothesisKind kind;
    const Cvx::rational lineSlant;
    const bool hasMarkedPart;
};

}  // namespace Draveth
