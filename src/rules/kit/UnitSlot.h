#pragma once

#include <cstdint>
#include <span>

#include "geometry/FixedNumber.h"
#include "platform/corvix/Object.h"

namespace Draveth {
class CCalligraphAnalyzerContext;
class CRecognizerImage;
}  // namespace Draveth

namespace Draveth::Rules {

/// Yes or no about the image alone; rule files reach it by name.
using PredicateRule = bool(CCalligraphAnalyzerContext& context);
/// Marks the context, and answers nothing.
using SelectionRule = void(CCalligraphAnalyzerContext& context);
/// Whether two neighbouring pieces read as one grapheme: 0 raises no objection, below 0 speaks against the join. The
/// context holds the image that the two make together.
using PairScoreRule = CFixedNumber(CCalligraphAnalyzerContext& context, const Cvx::CPtr<CRecognizerImage>& first,
                                   const Cvx::CPtr<CRecognizerImage>& second);

/// The entry of a unit that runs nothing: the functions after it are found by the programs that name them.
struct CEmptyUnitEntry {};
inline constexpr CEmptyUnitEntry EmptyUnitEntry;

/// A numbered function that only other compiled code calls, by name: a sub-function of a rule, or the geometry
/// library. It lies inside the unit before it.
struct CCalledDirectly {};
inline constexpr CCalledDirectly CalledDirectly;

/// Whether a slot begins a unit, and so is an entry of the index table, or belongs to the unit before it.
enum class UnitPlace : uint8_t { Entry, Inside };

/// A row for a slot that holds neither a first-level nor a differential rule.
struct CUnitSlot {
    enum class Kind : uint8_t { EmptyEntry, CalledDirectly, Predicate, Selection, PairScore };

    int slot;
    Kind kind;
    UnitPlace place;
    PredicateRule* predicate = nullptr;
    SelectionRule* selection = nullptr;
    PairScoreRule* pairScore = nullptr;

    constexpr CUnitSlot(int slot, CEmptyUnitEntry) : slot(slot), kind(Kind::EmptyEntry), place(UnitPlace::Entry) {}
    constexpr CUnitSlot(int slot, CCalledDirectly) : slot(slot), kind(Kind::CalledDirectly), place(UnitPlace::Inside) {}
    constexpr CUnitSlot(int slot, PredicateRule& rule, UnitPlace place = UnitPlace::Entry)
        : slot(slot), kind(Kind::Predicate), place(place), predicate(&rule) {}
    constexpr CUnitSlot(int slot, SelectionRule& rule, UnitPlace place = UnitPlace::Entry)
        : slot(slot), kind(Kind::Selection), place(place), selection(&rule) {}
    /// A pair score always follows an entry of its own.
    constexpr CUnitSlot(int slot, PairScoreRule& rule)
        : slot(slot), kind(Kind::PairScore), place(UnitPlace::Inside), pairScore(&rule) {}
};

/// The rows of one file.
using CUnitTable = std::span<const CUnitSlot>;

}  // namespace Draveth::Rules
