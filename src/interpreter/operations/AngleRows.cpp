#include "interpreter/operations/Groups.h"

// Rows of the angle table. The rows that combine two angles bring the result into (-180, 180]; the undefined direction
// takes part in them as the number it is, and only the differences of two directions check for it.

namespace Draveth::Interp {

namespace {

using enum Qel::Type;

constexpr auto Sum = [](int32_t a, int32_t b) { return NormalizeAngle(WrapAdd(a, b)); };
constexpr auto Difference = [](int32_t a, int32_t b) { return NormalizeAngle(WrapSub(a, b)); };

constexpr CRow<Angle> Rows[] = {
    {0, Op<Integer>([](int32_t i) { return i; })},
    {1, Op<Angle>([](int32_t a) { return Abs(a); })},
    {2, Op<Angle, Angle>(Sum)},
    {3, Op<Angle, Direction>(Sum)},
    {4, Op<Direction, Angle>(Sum)},
    {5, Op<Angle, Angle>(Difference)},
    {6, Op<Angle, Direction>(Difference)},
    {7, Op<Direction, Angle>(Difference)},
    {8, Op<Direction, Direction>(Difference)},
    {9, Op<Angle>([](int32_t a) { return WrapNegate(a); })},
    {10, Op<Angle, Number>([](int32_t a, CFixedNumber f) { return ScaleAngle(f, a); })},
    {11, Op<Number, Angle>([](CFixedNumber f, int32_t a) { return ScaleAngle(f, a); })},
    {12, Op<Angle, Number>([](int32_t a, CFixedNumber f) { return NormalizeAngle(FixedRound(FixedFromInt(a) / f)); })},
    {13, Op<Direction, Direction>([](int32_t a, int32_t b) { return AngleDifference(a, b); })},
    {14, Op<Direction, Direction>([](int32_t a, int32_t b) { return AngleDifference(b, a); })},
    {15, Op<>([] { return int32_t{1}; })},
    // The one angle that an image holds is its slant: 0 when it is made, the sum of the slants applied to it, and kept
    // by a copy. The image's own account gives it no other; the angle that a short account of it, made for the rules,
    // says it holds, 0 when made and carried over by a copy, is that one.
    {19, Op<Image>([](const Cvx::CPtr<CRecognizerImage>& i) { return i->SlantAngle(); })},
    {20, Op<Arc>([](const CImageArc& a) { return a.turn; })},
    {21, Op<Arc>([](const CImageArc& a) { return a.side2.turn; })},
    {22, Op<Arc>([](const CImageArc& a) { return a.side1.turn; })},
};

}  // namespace

constinit const CRowGroup<Angle> AngleRows{Rows};

}  // namespace Draveth::Interp
