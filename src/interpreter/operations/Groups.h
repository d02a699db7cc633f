#pragma once

#include "interpreter/OperationTable.h"

// The groups of rows that make up the tables, one file of rows for each family of types. The rows that every table has
// (conditional, variable read, call, literals) are added by the table assembly and appear in no group.

namespace Draveth::Interp {

// Short names of operand values, for the rows.
using Fixed = CFixedNumber;
using ContextPtr = CCalligraphAnalyzerContext*;
using ImageRef = Cvx::CPtr<CRecognizerImage>;
using Part = Cvx::CPtr<CImageContourPart>;
using Stretch = Cvx::CPtr<CSingleContourPart>;
using Whole = Cvx::CPtr<CConnectedContour>;
using Set = Cvx::CPtr<CMultipleContourParts>;

// Statements, strings, integers, truth values, rule results and the host's records.
extern const CRowGroup<Statement> StatementRows;
extern const CRowGroup<Qel::Type::String> StringRows;
extern const CRowGroup<Qel::Type::Integer> IntegerRows;
extern const CRowGroup<Qel::Type::Boolean> BooleanRows;
extern const CRowGroup<Qel::Type::RuleResult> RuleResultRows;
extern const CRowGroup<Qel::Type::Variant> VariantRows;
extern const CRowGroup<Qel::Type::Image> ImageRows;
extern const CRowGroup<Qel::Type::ProbableGraphemes> ProbableGraphemesRows;

// Numbers and lengths.
extern const CRowGroup<Qel::Type::Number> NumberRows;
extern const CRowGroup<Qel::Type::Length> LengthRows;

// Angles, coordinates and directions.
extern const CRowGroup<Qel::Type::Angle> AngleRows;
extern const CRowGroup<Qel::Type::XCoordinate> XCoordinateRows;
extern const CRowGroup<Qel::Type::YCoordinate> YCoordinateRows;
extern const CRowGroup<Qel::Type::Direction> DirectionRows;

// Points, lines, segments, vectors and rectangles.
extern const CRowGroup<Qel::Type::Point> PointRows;
extern const CRowGroup<Qel::Type::Line> LineRows;
extern const CRowGroup<Qel::Type::Segment> SegmentRows;
extern const CRowGroup<Qel::Type::Vector> VectorRows;
extern const CRowGroup<Qel::Type::Rectangle> RectangleRows;

// Contour pixels and contour parts.
extern const CRowGroup<Qel::Type::ContourPixel> ContourPixelRows;
extern const CRowGroup<Qel::Type::ContourPart> ContourPartRows;
extern const CRowGroup<Qel::Type::SingleContourPart> SingleContourPartRows;
extern const CRowGroup<Qel::Type::ConnectedContour> ConnectedContourRows;
extern const CRowGroup<Qel::Type::MultipleContourParts> MultipleContourPartsRows;

// Arcs, sticks and the parameters of a stick search.
extern const CRowGroup<Qel::Type::Arc> ArcRows;
extern const CRowGroup<Qel::Type::Stick> StickRows;
extern const CRowGroup<Qel::Type::StickParameters> StickParametersRows;

}  // namespace Draveth::Interp
