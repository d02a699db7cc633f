#pragma once

#include <cstdint>
#include <source_location>
#include <span>

namespace Draveth::Rules {

class CFirstLevelRun;

/// How a first-level rule ends, and where in its source. A stage of a rule may also answer GoOn, which tests false:
/// `if (const CDecision end = TestSides(run)) return end;`
struct [[nodiscard]] CDecision {
    enum class Kind : uint8_t { GoOn, DontKnow, Approved, Rejected };

    Kind kind = Kind::GoOn;
    std::source_location place;

    explicit constexpr operator bool() const { return kind != Kind::GoOn; }
};

inline constexpr CDecision GoOn;

constexpr CDecision DontKnow(std::source_location place = std::source_location::current()) {
    return {CDecision::Kind::DontKnow, place};
}
constexpr CDecision Approved(std::source_location place = std::source_location::current()) {
    return {CDecision::Kind::Approved, place};
}
constexpr CDecision Rejected(std::source_location place = std::source_location::current()) {
    return {CDecision::Kind::Rejected, place};
}

using FirstLevelRule = CDecision(CFirstLevelRun& run);

/// A row in a table of first-level rules. The slots up to the next row are those of the rule's own functions, which
/// it calls directly.
struct CFirstLevelSlot {
    int slot;
    FirstLevelRule* rule;  ///< null for a slot without a compiled rule
};

using CFirstLevelTable = std::span<const CFirstLevelSlot>;

}  // namespace Draveth::Rules
