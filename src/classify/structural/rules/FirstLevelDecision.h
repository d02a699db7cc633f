#pragma once

#include <span>
#include <string>
#include <vector>

#include "classify/patterns/RecVariant.h"
#include "grapheme/GridSet.h"
#include "platform/corvix/Errors.h"

namespace Draveth {

inline constexpr Cvx::CError ERR_DV_RULE_UNKNOWN_GRAPHEME{"ERR_DV_RULE_UNKNOWN_GRAPHEME"};

/// The graphemes that a first-level rule thinks the image may show instead of the one it was asked about.
class CStructPatternsProbableGraphemes {
public:
    struct CWeightedGrapheme {
        Grapheme grapheme;
        double weight;
    };

    /// Names the grapheme and sets its weight. One of weight 0 (or NaN) stays named, without a weight.
    void Add(Grapheme grapheme, double weight);
    /// 0 for a grapheme without a weight.
    double Weight(Grapheme grapheme) const;
    /// The same by the grapheme's name, as a rule program gives it. A name that is no grapheme raises
    /// ERR_DV_RULE_UNKNOWN_GRAPHEME, and nothing is added.
    void Add(std::u16string_view graphemeName, double weight);
    double Weight(std::u16string_view graphemeName) const;
    /// Every grapheme that was ever added.
    const CGridSet& Graphemes() const { return graphemes; }

    /// Rules may also leave free notes.
    void AddName(std::u16string_view name) { names.emplace_back(name); }
    bool HasName(std::u16string_view name) const;
    int NameCount() const { return static_cast<int>(names.size()); }

    /// The graphemes that have a weight, in the order in which they got it.
    std::span<const CWeightedGrapheme> Weighted() const { return weights; }

private:
    std::vector<std::u16string> names;
    std::vector<CWeightedGrapheme> weights;
    CGridSet graphemes;
};

/// The answer of a first-level rule about one reading. A rule that has approved or rejected cannot decide again.
class CStructFirstLevelDecision {
public:
    CStructPatternsProbableGraphemes probableGraphemes;

    StructDecision State() const { return state; }
    void Approve() { Decide(StructDecision::Approved); }
    void Reject() { Decide(StructDecision::Rejected); }
    /// Also what the host says for a rule that failed before it decided.
    void Abstain() { Decide(StructDecision::DontKnow); }

private:
    StructDecision state = StructDecision::DontKnow;

    void Decide(StructDecision decision);
};

}  // namespace Draveth
