#pragma once

#include "geometry/FixedNumber.h"

// Angles are whole degrees. Directions turn from the x axis towards the y axis, and y grows downwards:
// 0 is right, 90 down, 180 left and -90 up.

namespace Draveth {

constexpr int UndefinedDirection = -32768;

/// The same angle in [0, 360).
constexpr int NormalizeAngle360(int angle) {
    const int rest = angle % 360;
    return rest < 0 ? rest + 360 : rest;
}

/// The same angle in (-180, 180].
constexpr int NormalizeAngle(int angle) {
    const int turn = NormalizeAngle360(angle);
    return turn > 180 ? turn - 360 : turn;
}

/// The shortest turn that leads from one direction to the other. Both must be defined.
constexpr int AngleDifference(int from, int to) {
    Check(from != UndefinedDirection && to != UndefinedDirection);
    return NormalizeAngle(WrapSub(to, from));
}

constexpr bool AngleLess(int a, int b) {
    return NormalizeAngle(a) < NormalizeAngle(b);
}
constexpr bool AngleGreater(int a, int b) {
    return NormalizeAngle(a) > NormalizeAngle(b);
}

constexpr int ScaleAngle(CFixedNumber factor, int angle) {
    return NormalizeAngle(FixedRound(factor * angle));
}

/// Whether a direction is met on the way through increasing angles from `from` to `to`, both included.
/// False when any of the three is undefined.
constexpr bool AngleInSector(int direction, int from, int to) {
    if (direction == UndefinedDirection || from == UndefinedDirection || to == UndefinedDirection)
        return false;
    return NormalizeAngle360(WrapSub(direction, from)) <= NormalizeAngle360(WrapSub(to, from));
}

/// Whether a direction lies within 89 degrees of the wanted one.
constexpr bool RunsAlong(int direction, int wanted) {
    return Abs(NormalizeAngle(WrapSub(direction, wanted))) < 90;
}

/// 1024 times the sine of each degree from -180 to 180.
struct CSineTable {
    int16_t entries[361];
};
extern const CSineTable SineTable;

/// 1024 times the sine of any angle.
inline int SineByDegree(int angle) {
    return SineTable.entries[NormalizeAngle(angle) + 180];
}

/// 1024 times the cosine of any angle.
inline int CosineByDegree(int angle) {
    return SineByDegree(NormalizeAngle360(angle) + 90);
}

/// length * sin(angle), halves rounded away from zero.
inline int ProjectBySine(int length, int angle) {
    const int32_t product = WrapMul(length, SineByDegree(angle));
    return WrapAdd(product, product > 0 ? 512 : -512) / 1024;
}

/// length * cos(angle), halves rounded away from zero.
inline int ProjectByCosine(int length, int angle) {
    return ProjectBySine(length, NormalizeAngle360(angle) + 90);
}

}  // namespace Draveth
