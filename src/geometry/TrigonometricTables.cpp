#include "geometry/Angle.h"
#include "geometry/ImageVector.h"

// The tables are computed by the compiler, so they cost nothing at start and owe nothing to a maths library.

namespace Draveth {

namespace {

/// The sine of an angle within half a turn of zero, by its power series.
constexpr double Sine(double degrees) {
    const double x = degrees * 3.14159265358979323846 / 180;
    double term = x;
    double sum = x;
    for (int power = 3; power < 40; power += 2) {
        term *= -x * x / (power * (power - 1));
        sum += term;
    }
    return sum;
}

constexpr CSineTable MakeSineTable() {
    CSineTable table{};
    for (int angle = -180; angle <= 180; ++angle)
        table.entries[angle + 180] = static_cast<int16_t>(RoundDouble(CFixedNumber::RawOne * Sine(angle)));
    return table;
}

constexpr CVectorTable MakeLengthTable() {
    CVectorTable table{};
    for (int x = 0; x < CVectorTable::Size; ++x) {
        int length = x;
        for (int y = 0; y < CVectorTable::Size; ++y) {
            while (x * x + y * y > length * length + length)
                ++length;
            table.entries[x][y] = static_cast<uint8_t>(length);
        }
    }
    return table;
}

constexpr CVectorTable MakeAngleTable() {
    // The slope from which a direction rounds to the next degree.
    double roundsUpFrom[90] = {};
    for (int angle = 0; angle < 90; ++angle)
        roundsUpFrom[angle] = Sine(angle + 0.5) / Sine(89.5 - angle);

    CVectorTable table{};
    for (int x = 0; x < CVectorTable::Size; ++x) {
        int angle = 0;
        for (int y = 0; y < CVectorTable::Size; ++y) {
            while (angle < 90 && y > x * roundsUpFrom[angle])
                ++angle;
            table.entries[x][y] = static_cast<uint8_t>(angle);
        }
    }
    return table;
}

}  // namespace

constinit const CSineTable SineTable = MakeSineTable();
constinit const CVectorTable LengthTable = MakeLengthTable();
constinit const CVectorTable AngleTable = MakeAngleTable();

}  // namespace Draveth
