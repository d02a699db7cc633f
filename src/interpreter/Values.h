/*
 * Maps each type of the rule language to the C++ type that holds its values, at compile time. Code
 * that is generic over a rule type names it through Value<T>, which looks up a TValue
 * specialization made by the macro below. The statements and raw code words have entries too, so
 * the same templates serve for them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "geometry/FixedNumber.h"
#include "geometry/ImageLine.h"
#include "geometry/ImageRect.h"
#include "geometry/ImageSegment.h"
#include "geometry/ImageVector.h"
#include "platform/qel/ProgramState.h"
#include "platform/qel/QelType.h"
#include "shape/arcs/ImageArc.h"
#include "shape/parts/ConnectedContour.h"
#include "shape/parts/MultipleContourParts.h"
#include "shape/sticks/StickExtractor.h"

// What a value of each type of the rule language is in C++.

namespace Draveth {

// Declared only, because the values below are pointers to them; code that uses their members needs
// their own headers.
class CCalligraphAnalyzerContext;
class CDiffFeaturesVector;
class CStructFirstLevelDecision;
class CStructPatternsProbableGraphemes;
struct CRecVariant;

namespace Interp {

using Qel::CQelProgramState;

/// The statements are the table before the first type.
inline constexpr Qel::Type Statement = Qel::Type{0};
/// An operand that is one raw code word, not an expression: a variable index, a literal, a count.
inline constexpr Qel::Type CodeWord = Qel::Type{255};

// Has no general definition, so a rule type without an entry below fails to compile when its Value
// is used.
template <Qel::Type T>
struct TValue;

template <Qel::Type T>
using Value = typename TValue<T>::Type;

// The type is taken as variadic arguments so that one with commas in its template arguments would
// still pass whole. Each use supplies the closing semicolon.
#define DRAVETH_VALUE_OF(type, ...) \
    template <>                     \
    struct TValue<type> {           \
        using Type = __VA_ARGS__;   \
    }

DRAVETH_VALUE_OF(Statement, void);
DRAVETH_VALUE_OF(CodeWord, int32_t);
DRAVETH_VALUE_OF(Qel::Type::String, std::u16string);
// Angles, both coordinates and directions are also int32_t, so overloads and variables chosen by
// the C++ type cannot tell them apart.
DRAVETH_VALUE_OF(Qel::Type::Integer, int32_t);
DRAVETH_VALUE_OF(Qel::Type::Boolean, bool);
DRAVETH_VALUE_OF(Qel::Type::Number, CFixedNumber);
DRAVETH_VALUE_OF(Qel::Type::Length, CFixedNumber);
DRAVETH_VALUE_OF(Qel::Type::Angle, int32_t);  ///< whole degrees
DRAVETH_VALUE_OF(Qel::Type::XCoordinate, int32_t);
DRAVETH_VALUE_OF(Qel::Type::YCoordinate, int32_t);
DRAVETH_VALUE_OF(Qel::Type::Direction, int32_t);  ///< whole degrees, or UndefinedDirection
DRAVETH_VALUE_OF(Qel::Type::Point, CImagePoint);
DRAVETH_VALUE_OF(Qel::Type::Line, CImageLine);
DRAVETH_VALUE_OF(Qel::Type::Segment, CImageSegment);
DRAVETH_VALUE_OF(Qel::Type::Vector, CImageVector);
DRAVETH_VALUE_OF(Qel::Type::Rectangle, CImageRect);
DRAVETH_VALUE_OF(Qel::Type::ContourPixel, CContourPixel);
// Plain pointers do not own their record, which must outlive the values that point to it; the CPtr
// and shared_ptr entries share ownership.
DRAVETH_VALUE_OF(Qel::Type::Decision, CStructFirstLevelDecision*);
DRAVETH_VALUE_OF(Qel::Type::RejectDecision, CStructFirstLevelDecision*);
DRAVETH_VALUE_OF(Qel::Type::Variant, CRecVariant*);
DRAVETH_VALUE_OF(Qel::Type::ContourPart, Cvx::CPtr<CImageContourPart>);
DRAVETH_VALUE_OF(Qel::Type::SingleContourPart, Cvx::CPtr<CSingleContourPart>);
DRAVETH_VALUE_OF(Qel::Type::ConnectedContour, Cvx::CPtr<CConnectedContour>);
DRAVETH_VALUE_OF(Qel::Type::MultipleContourParts, Cvx::CPtr<CMultipleContourParts>);
DRAVETH_VALUE_OF(Qel::Type::FeaturePair, CDiffFeaturesVector*);
DRAVETH_VALUE_OF(Qel::Type::FeatureOutput, CDiffFeaturesVector*);
// The same C++ type as a truth value, yet a rule type of its own with its own table.
DRAVETH_VALUE_OF(Qel::Type::RuleResult, bool);
DRAVETH_VALUE_OF(Qel::Type::Context, CCalligraphAnalyzerContext*);
DRAVETH_VALUE_OF(Qel::Type::Image, Cvx::CPtr<CRecognizerImage>);
DRAVETH_VALUE_OF(Qel::Type::Arc, CImageArc);
DRAVETH_VALUE_OF(Qel::Type::Stick, CImageStick);
DRAVETH_VALUE_OF(Qel::Type::StickParameters, std::shared_ptr<CStickExtractionParams>);
DRAVETH_VALUE_OF(Qel::Type::ProbableGraphemes, CStructPatternsProbableGraphemes*);

#undef DRAVETH_VALUE_OF

}  // namespace Interp
}  // namespace Draveth
