#include "classify/structural/rules/FirstLevelDecision.h"

#include <algorithm>
#include <cmath>

#include "platform/corvix/Assert.h"
#include "platform/corvix/Text.h"

namespace Draveth {

void CStructPatternsProbableGraphemes::Add(Grapheme grapheme, double weight) {
    graphemes.Add(grapheme);
    const auto item = std::ranges::find(weights, grapheme, &CWeightedGrapheme::grapheme);
    if (weight == 0.0 || std::isnan(weight)) {
        if (item != weights.end())
            weights.erase(item);
    } else if (item != weights.end()) {
        item->weight = weight;
    } else {
        weights.push_back({grapheme, weight});
    }
}

namespace {

// The name comes from a rule program, which a rule file brings: a name that is no grapheme is that file's fault, not
// ours, so it is refused by name where an assertion would stand.
Grapheme NamedGrapheme(std::u16string_view name) {
    if (!IsGraphemeName(name))
        Cvx::GenCheck(ERR_DV_RULE_UNKNOWN_GRAPHEME, Cvx::ToUtf8(name));
    return GraphemeByName(name);
}

}  // namespace

void CStructPatternsProbableGraphemes::Add(std::u16string_view graphemeName, double weight) {
    Add(NamedGrapheme(graphemeName), weight);
}

double CStructPatternsProbableGraphemes::Weight(std::u16string_view graphemeName) const {
    return Weight(NamedGrapheme(graphemeName));
}

double CStructPatternsProbableGraphemes::Weight(Grapheme grapheme) const {
    const auto item = std::ranges::find(weights, grapheme, &CWeightedGrapheme::grapheme);
    return item == weights.end() ? 0.0 : item->weight;
}

bool CStructPatternsProbableGraphemes::HasName(std::u16string_view name) const {
    return std::ranges::find(names, name) != names.end();
}

void CStructFirstLevelDecision::Decide(StructDecision decision) {
    CVX_ASSERT(state == StructDecision::DontKnow);
    state = decision;
}

}  // namespace Draveth
