#pragma once

#include "fragment/FragmentFlags.h"
#include "fragment/hypotheses/FragmentHypothesis.h"
#include "fragment/hypotheses/RecognitionFlags.h"

namespace Draveth {

/// Searches for the best reading of the fragment at the head of a queue: it reads it plainly and at likely slants,
/// then under those other hypotheses that the best reading so far asks for.
class CFragmentRecognizer {
public:
    static constexpr int MaxParts = 3;

    /// `context` is what an earlier reading found out, or null. The base-line choices of the entries are changed.
    CFragmentRecognizer(const CRecognitionState& state, std::span<CQueuedInterval> queue, CRecognitionFlags flags,
                        const CLeftContext* context);

    /// The reading covers the first part at least.
    std::unique_ptr<CFragmentHypothesis> Run();
    /// How many choices of base lines the search went through.
    int PassCount() const { return passCount; }

private:
    using CHypothesisPtr = std::unique_ptr<CFragmentHypothesis>;

    /// What one search over the hypotheses has learnt so far.
    struct CSearch {
        CHypothesisKinds allowed;
        /// How the strokes of the image lean.
        Cvx::rational baseSlant;
        bool hasItalicEvidence = false;
        bool isUprightSeen = false;
        /// A reading is so good that the mirror image need not be tried.
        bool isSettled = false;
    };
    /// What a reading means for the search over the slants.
    struct CVerdict {
        bool isFinal = false;
        bool isItalicEvidence = false;
        /// The font is a known one, and yet the reading is poor.
        bool needsMoreTries = false;
    };
    enum class MirrorTurn { First, AfterFirstSlant, Last };

    const CRecognitionState& state;
    const CLeftContext* const comparisonContext;
    const std::span<CQueuedInterval> parts;
    const CLineTypeFlags lineType;
    const int expectedQuality;
    CRecognitionFlags flags;

    CHypothesisPtr best;
    CSearch search;
    CHypothesisKinds tried;
    /// What the last pass tried, once some pass has found a better reading.
    CHypothesisKinds triedAtBest;
    bool retried = false;
    /// Some reading became the best since the search began.
    bool replaced = false;
    int passCount = 0;

    const CLine& FirstLine() const { return *parts.front().line; }
    bool IsSpecialPrint() const { return lineType.HasAny(SpecialPrintTypes); }
    /// For a hypothesis within which no further line is to be derived but an italic or a redrawn one.
    CRecognitionFlags NestedFlags() const {
        return flags.Without({RecognitionFlag::AlternativesAllowed, RecognitionFlag::MirrorAllowed});
    }

    // The passes.
    void Prepare();
    void RunSearch(CHypothesisKinds allowed);
    void RunPass(CHypothesisKinds allowed);
    bool StartsFromLineBase(const CQueuedInterval& part) const;
    bool ChooseNextBaseLines();

    // Single hypotheses.
    CHypothesisPtr RunHypothesis(CHypothesisPtr hypothesis) const;
    void KeepIfBetter(CHypothesisPtr hypothesis);
    void Try(CHypothesisPtr hypothesis);
    CHypothesisPtr MakeNormalHypothesis(FragmentFlags mode, const CNormalHypothesis* previous = nullptr) const;

    // The search over the slants.
    void RecognizeFragment();
    void SearchSlants(MirrorTurn mirrorTurn);
    bool TryNormal(int index);
    bool TryItalic(Cvx::rational slant, int index);
    void RepeatItalic();
    CVerdict IsReadingFinal(const CFragmentHypothesis& reading, int index);
    CVerdict JudgeUprightReading(const CFragmentHypothesis& reading, int index);

    // The other hypotheses.
    bool TrySecondaryHypotheses(CHypothesisPtr& fresh, bool force);
    bool MayTry(HypothesisKind kind, Cvx::CFlags<ContextFlag> askedByBest) const;
    void AddRedrawnCandidates(const CFragmentHypothesis& reading, std::vector<CHypothesisPtr>& candidates) const;
    CHypothesisPtr MakeBinarization(HypothesisKind kind, const CFragmentHypothesis& reading) const;
    CHypothesisPtr MakeSuperBold(const CFragmentHypothesis& reading) const;
    CHypothesisPtr MakeSuperThin(const CFragmentHypothesis& reading) const;
    CHypothesisPtr MakeStretch(const CFragmentHypothesis& reading) const;
    CHypothesisPtr MakeOcrA(const CFragmentHypothesis& reading) const;
    CHypothesisPtr MakeMultiFragment(const CFragmentHypothesis& reading) const;
    void RepeatNormal();
    void TryMatrixPrint();
    bool MayBeUnderlined() const;
    bool TryUnderline();
    MirrorTurn MirrorState() const;
    void TryMirror();
    /// Mirrored, the letters of a left-to-right script read as figures and signs: an o as a zero, an l as a one, an
    /// e as a six. So a settled reading of figures on a right-to-left line is weighed against the mirror image, which
    /// is kept only where it reads a word of Latin letters; figures read the same either way, and stay as they are.
    void TryMirrorForLatinWord();
};

}  // namespace Draveth
