#pragma once

#include <cstdint>

namespace Qel {

/// The types of the rule language. Stored programs use these numbers.
enum class Type : uint8_t {
    String = 1,
    Integer,
    Boolean,
    Number,
    Length,
    Angle,
    XCoordinate,
    YCoordinate,
    Direction,
    Point,
    Line,
    Segment,
    Vector,
    Rectangle,
    ContourPixel,
    Decision,
    RejectDecision,
    Variant,
    ContourPart,
    SingleContourPart,
    ConnectedContour,
    MultipleContourParts,
    FeaturePair,
    FeatureOutput,
    RuleResult,
    Context,
    Image,
    Arc,
    Stick,
    StickParameters,
    ProbableGraphemes,
};

inline constexpr int TypeSlotCount = static_cast<int>(Type::ProbableGraphemes) + 1;

/// What a function takes and gives, as far as its host cares.
enum class FunctionShape : uint8_t {
    FirstLevel,    ///< approves or rejects one reading of an image
    Differential,  ///< measures what tells two readings apart
    PairScore,     ///< gives a number for two pieces and the image that they make together
    Predicate,     ///< answers yes or no about an image
    Measure,       ///< gives a number for an image
    Helper,        ///< anything else; only other rule code calls it
};

}  // namespace Qel
