#include "fragment/passes/MergePass.h"

#include "fragment/LineFragment.h"
#include "fragment/passes/MergeRules.h"
#include "fragment/pieces/StickReadings.h"
#include "fragment/pieces/StructuralChecks.h"
#include "grapheme/substitution/CompoundGraphemeTable.h"

namespace Draveth {
namespace {

using enum MergeCondition;

constinit const Cvx::CSetup<bool> UseStructMergeEstimations2{"Draveth\\Structural", "UseStructMergeEstimations2",
                                                             false};

/// Readings further below the best one take no part.
constexpr int ReadingSpread = 15;
/// A character is put together from at most this many merges.
constexpr int MaxDepth = 2;
/// A structural estimate below this ends a chain of merges.
constexpr int HopelessEstimate = -15;

/// One reading of a piece, as the half of a character.
struct CHalf {
    CImageRecognizer* piece;
    Grapheme shape;  ///< the reading's class
    int weight;
    RecVariantFlags flags;
};

/// The conditions that a rule must have, and must not have, to fit a pair of halves.
struct CDemands {
    MergeConditions required;
    MergeConditions forbidden;

    void Match(MergeCondition condition, bool holds) { (holds ? required : forbidden).Set(condition); }
    bool AreMetBy(const FragmentMergeRule& rule) const {
        return rule.conditions.HasAll(required) && !rule.conditions.HasAny(forbidden);
    }
};

CDemands DemandsOf(const CHalf& left, const CHalf& right) {
    const CImageSplitter& middle = left.piece->To();
    const auto [topsDiffer, bottomsDiffer] = left.piece->CompareExtents(*right.piece);
    CDemands demands;
    demands.forbidden.Set(Italic, !left.piece->LineKinds().Has(LineType::Italic));
    demands.forbidden.Set(NarrowGap, middle.WhiteWidth() > middle.Line().Height() / 4);
    demands.forbidden.Set(ThroughInk, !middle.CrossesInk());
    demands.forbidden.Set(CleanStart, left.piece->From().CrossesInk());
    demands.forbidden.Set(CleanEnd, right.piece->To().CrossesInk());
    demands.required.Set(TopsDiffer, topsDiffer);
    demands.required.Set(BottomsDiffer, bottomsDiffer);
    demands.required.Set(RightMerged, right.flags.Has(RVF_Merge));
    demands.Match(LeftRaised, left.flags.Has(RVF_Superscript));
    demands.Match(LeftLowered, left.flags.Has(RVF_Subscript));
    demands.Match(RightRaised, right.flags.Has(RVF_Superscript));
    demands.Match(RightLowered, right.flags.Has(RVF_Subscript));
    return demands;
}

bool IsTaught(const CImageRecognizer& piece) {
    return piece.HasReadings() && piece.result[0].Has(RVF_Taught);
}

bool IsConfirmed(const CHalf& left, const CHalf& right, Grapheme whole) {
    return left.piece->From().Pieces().Find([&](const CImageRecognizer& piece) {
        return piece.Target() == right.piece->Target() && piece.SecondGrapheme() == whole &&
               piece.SecondConfidence() >= WeakWeight;
    });
}

CImageRecognizer* FindSpanningPiece(const CImageSplitter& from, const CImageSplitter& to, const Cvx::CRect& rows) {
    return from.Pieces().Find([&](const CImageRecognizer& piece) {
        return piece.Target() == &to && piece.Rect().top == rows.top && piece.Rect().bottom == rows.bottom;
    });
}

/// Works from right to left, so that the right halves behind a splitter are known, merged ones among them.
class CMergePass {
public:
    explicit CMergePass(CLineFragment& fragment)
        : fragment(fragment), allowed(*fragment.Graphemes().allowed), candidatesAt(fragment.NumberVertices(0)) {}

    void MergeVertexPieces(CImageSplitter& splitter);
    void RegisterMergeCandidates(const CImageSplitter& splitter);

private:
    CLineFragment& fragment;
    const CGridSet& allowed;
    const CFragmentMergeRules& rules = CFragmentMergeRules::Get();
    /// The right halves; those of one splitter lie together.
    Cvx::CFastArray<CHalf, 64> candidates;
    struct CSlice {
        int first = 0;
        int count = 0;
    };
    Cvx::CFastArray<CSlice, 64> candidatesAt;
    /// The pieces of the current splitter that have been given a reading.
    Cvx::CFastArray<CImageRecognizer*, 16> changed;

    std::span<const CHalf> CandidatesAt(const CImageSplitter& splitter) const {
        const CSlice slice = candidatesAt[splitter.index];
        return {candidates.data() + slice.first, static_cast<size_t>(slice.count)};
    }
    template <class Visitor>
    void ForEachHalf(CImageRecognizer& piece, Visitor visit) const;
    void ProposeMerges(CImageRecognizer& piece);
    void ApplyMergeRules(const CHalf& left, int depth);
    void ApplyRule(const FragmentMergeRule& rule, const CHalf& left, const CHalf& right, int depth);
    CImageRecognizer* AddMergedArc(const CHalf& left, const CHalf& right, const CRecVariant* reading);
    void AddMergedVariant(CImageRecognizer& whole, CRecVariant reading, const CImageSplitter& middle);
};

template <class Visitor>
void CMergePass::ForEachHalf(CImageRecognizer& piece, Visitor visit) const {
    if (piece.IsSettled() || piece.flags.Has(PieceFlag::Clipped))
        return;
    // Only a small blob passes for a broken-off bit of a letter.
    const bool isTall = piece.Height() > fragment.Line().Height() / 2;
    for (const CRecVariant& reading : piece.result)
        if (piece.BestWeight() - reading.weight <= ReadingSpread && !(isTall && FigureGraphemes.Has(reading.grapheme)))
            visit(CHalf{&piece, rules.ClassOf(reading.grapheme), reading.weight, reading.flags});
}

void CMergePass::RegisterMergeCandidates(const CImageSplitter& splitter) {
    if (splitter.GetCutKind() == DivisionKind::Fixed)
        return;
    const int first = candidates.size();
    for (CImageRecognizer& piece : splitter.Pieces()) {
        ForEachHalf(piece, [&](const CHalf& half) {
            if (rules.IsRightHalf(half.shape))
                candidates.push_back(half);
        });
    }
    candidatesAt[splitter.index] = {first, candidates.size() - first};
}

void CMergePass::MergeVertexPieces(CImageSplitter& splitter) {
    for (CImageRecognizer& piece : splitter.Pieces())
        ProposeMerges(piece);
    while (!changed.empty()) {
        CImageRecognizer* piece = changed.back();
        changed.erase(std::remove(changed.begin(), changed.end(), piece), changed.end());
        if (piece->IsOpen())
            piece->UpdateAfterMerge();
    }
    splitter.SortArcs();
}

void CMergePass::ProposeMerges(CImageRecognizer& piece) {
    if (CandidatesAt(piece.To()).empty())
        return;
    ForEachHalf(piece, [&](const CHalf& half) {
        if (!half.flags.Has(RVF_Merge))
            ApplyMergeRules(half, 1);
    });
}

void CMergePass::ApplyMergeRules(const CHalf& left, int depth) {
    const CImageSplitter& middle = left.piece->To();
    if (depth > MaxDepth || !rules.IsLeftHalf(left.shape) || fragment.IsOverMemoryLimit() ||
        middle.WhiteWidth() > 2 * fragment.Line().Height() / 3)
        return;
    for (const CHalf& right : CandidatesAt(middle)) {
        const auto fitting = rules.Find(left.shape, right.shape);
        if (fitting.empty() || right.piece->flags.Has(PieceFlag::GraphicsJoined))
            continue;
        // The demands are made afresh for each right half: they describe this pair, and a raised right half would
        // otherwise leave the next one both required and forbidden to be raised.
        const CDemands demands = DemandsOf(left, right);
        // What the user has taught apart stays apart, unless the whole is by its nature made of the two.
        const bool isTaught = IsTaught(*left.piece) || IsTaught(*right.piece);
        for (const FragmentMergeRule& rule : fitting)
            if (demands.AreMetBy(rule) && allowed.Has(rule.result) &&
                (!isTaught || CCompoundGraphemeTable::IsMadeOf(rule.result, left.shape, right.shape)) &&
                (!rule.conditions.Has(Confirmed) || IsConfirmed(left, right, rule.result)))
                ApplyRule(rule, left, right, depth);
    }
}

void CMergePass::ApplyRule(const FragmentMergeRule& rule, const CHalf& left, const CHalf& right, int depth) {
    const int ruleWeight = left.piece->To().CrossesInk() ? rule.inkWeight : rule.cleanWeight;
    const int estimate = rule.conditions.Has(Estimated) && UseStructMergeEstimations2
                             ? StructuralMergeEstimate(*left.piece, *right.piece, left.shape, right.shape, rule.result)
                             : 0;
    // A good estimate can at best cancel the rule's penalty.
    const int bonus = ruleWeight + std::min(estimate, std::max(-ruleWeight, 0));
    const int weight = std::max(left.weight + right.weight + bonus - MaxVariantWeight, 0);
    // A hopeless estimate still gets the spanning piece made and read by the classifiers, but not the merged reading,
    // and the chain stops. One flag ends the chain and tells the piece whether to take the merged reading, so such a
    // merge gets neither; and a structural verdict that bad is the program's veto, which the reading would override.
    // Reading taken where the merge's steps and its summary of this case disagree: the steps, with no merged reading.
    if (estimate < HopelessEstimate) {
        AddMergedArc(left, right, nullptr);
        return;
    }
    const CRecVariant reading = MakeReading(rule.result, weight, RVF_Merge);
    CImageRecognizer* const whole = AddMergedArc(left, right, &reading);
    // Only a result that starts rules itself goes on, and then by its class: a "1" made of two pieces stops here.
    if (whole && rules.IsLeftHalf(rule.result))
        ApplyMergeRules({whole, rules.ClassOf(rule.result), weight, {}}, depth + 1);
}

// Null when the splitter makes no piece for the span: the merge then adds nothing.
CImageRecognizer* CMergePass::AddMergedArc(const CHalf& left, const CHalf& right, const CRecVariant* reading) {
    CImageSplitter& from = left.piece->From();
    CImageSplitter& to = right.piece->To();
    CImageRecognizer* whole = FindSpanningPiece(from, to, left.piece->Rect().Union(right.piece->Rect()));
    if (!whole) {
        auto made = from.MakeMergedArc(*left.piece, *right.piece);
        if (!made)
            return nullptr;
        whole = FindSpanningPiece(from, to, made->Rect());
        if (!whole) {
            whole = &from.AddArc(std::move(made), to);
            whole->QuickRecognize();
            if (!reading && !whole->HasReadings())
                whole->Reject();
        }
    }
    if (reading) {
        whole->Reopen();
        AddMergedVariant(*whole, *reading, left.piece->To());
    }
    changed.push_back(whole);
    // An arc that is not open is rejected already; an open one stays so only while it can compete.
    if (!from.IsCompetitive(*whole))
        whole->Reject();
    return whole;
}

void CMergePass::AddMergedVariant(CImageRecognizer& whole, CRecVariant reading, const CImageSplitter& middle) {
    // The shortfall was summed over the halves; the path will multiply it by the width again.
    int weight = MaxVariantWeight - Cvx::CeilDiv((MaxVariantWeight - reading.weight) * 256, whole.WidthFactor());
    const int ownWeight = whole.BestWeight();
    const Grapheme own = whole.BestGrapheme();
    if (weight == ownWeight)
        --weight;

    // What the classifiers saw in the whole piece stays ahead of what its halves suggest, and profits from them.
    const bool contradicts = ownWeight >= UsableWeight && weight >= ownWeight && reading.grapheme != own &&
                             reading.grapheme != MapPairGrapheme(own);
    if (contradicts && (middle.GetCutKind() == DivisionKind::ThroughInk || SideBySideGraphemes.Has(own))) {
        if (const int gain = std::min(GoodWeight, weight) - ownWeight; gain > 0) {
            whole.result.AddToWeights(gain);
            ProposeMerges(whole);
        }
        weight = whole.BestWeight() - 1;
    }
    reading.weight = static_cast<int16_t>(weight);
    whole.result.Add(reading);
}

}  // namespace

void MergePieces(CLineFragment& fragment) {
    CMergePass pass(fragment);
    for (CImageSplitter* splitter = fragment.LastSplitter(); splitter; splitter = splitter->PrevSplitter()) {
        pass.MergeVertexPieces(*splitter);
        pass.RegisterMergeCandidates(*splitter);
    }
}

}  // namespace Draveth
