#include "samples/Press.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "samples/Scanner.h"

namespace Draveth::Patterns {

namespace {

/// White kept around a glyph, for its blur.
constexpr int Margin = 5;

float Uniform(Cvx::CRandom& random, float low, float high) {
    return static_cast<float>(random.Uniform(low, high));
}

/// From `-reach` to `reach`, most often near zero.
float Around(Cvx::CRandom& random, float reach) {
    const float first = Uniform(random, -0.5f, 0.5f);
    return reach * (first + Uniform(random, -0.5f, 0.5f));
}

/// How far right the second outline must move to just touch the first.
float TouchingShift(const COutline& first, const COutline& second) {
    constexpr float Scale = 40;
    constexpr int Rows = 160;
    const auto draw = [](COutline outline) {
        const CBoxF box = outline.Box();
        outline.Transform([&](CPointF p) { return CPointF{(p.x - box.left) * Scale, (p.y + 1.5f) * Scale}; });
        return outline.Rasterize(static_cast<int>(box.Width() * Scale) + 1, Rows);
    };
    const CCoverage left = draw(first), right = draw(second);
    // Letters that share no row, such as an f and a comma, are only set close.
    int shift = left.width * 2 / 3;
    for (int y = 0; y < Rows; y++) {
        int end = left.width, start = 0;
        while (end > 0 && left.At(end - 1, y) < 0.5f)
            end--;
        while (start < right.width && right.At(start, y) < 0.5f)
            start++;
        if (end > 0 && start < right.width)
            shift = std::max(shift, end - start);
    }
    return first.Box().left - second.Box().left + (shift - 1) / Scale;
}

/// The engine tries a few fixed slants on the line as printed, mostly settling on the nearest.
Cvx::rational ChooseSlantToRemove(float slant, Cvx::CRandom& random) {
    return {std::clamp(std::lround(10 * (slant + Around(random, 0.08f))), 2L, 4L), 10};
}

/// The share of typed letters printed through a tired ribbon or struck twice.
constexpr double TypedWearShare = 0.15;

/// A whole plain letter of Latin text. The accented ones are left as they are, so that a typed i whose dot a second
/// strike or the ribbon's weave has drawn out is learnt as an i, not as an î or an ï.
bool IsTypedLetter(const CShapeEntry& shape) {
    return !shape.isJunk && !shape.isMark && shape.keepFrom == 0 && shape.keepTo == 1 &&
           shape.scripts.Has(Script::Latin) && !shape.scripts.HasAny({Script::Accented, Script::Hebrew});
}

/// The share of a cheque's figures printed crossed by a pen.
constexpr double CrossedFigureShare = 0.25;

bool IsFigure(const CShapeEntry& shape) {
    return shape.text.size() == 1 && shape.text[0] >= '0' && shape.text[0] <= '9';
}

}  // namespace

struct CPress::CConditions {
    /// The height of small letters, in pixels.
    float size;
    /// Added to the stroke width, in small-letter heights.
    float inkSpread;
    CScanner scanner;
    bool isClean;
    /// How far the printed letters lean, as the engine measures it on their line.
    float slant = 0;
};

std::optional<CPress> CPress::For(const CShapeEntry& shape, const CTypeface& typeface, PrintEffect effect,
                                  float extraInk) {
    CPress press(shape, typeface, effect, extraInk);
    for (const std::string& glyph : shape.glyphs) {
        const COutline* next = typeface.Find(glyph);
        if (!next)
            return std::nullopt;
        press.outline.Append(*next, press.outline.IsEmpty() ? 0 : TouchingShift(press.outline, *next) + shape.spacing);
    }
    return press;
}

CPress::CConditions CPress::ChooseConditions(Cvx::CRandom& random) const {
    CConditions conditions;
    conditions.size = random.Chance(0.1) ? Uniform(random, 32, 52) : 11 * std::pow(2.9f, Uniform(random, 0, 1));
    const bool isWorn = random.Chance(effect == PrintEffect::Ribbon ? 0.8 : 0.6);
    conditions.isClean = !isWorn && conditions.size >= 17;
    const float optics = std::sqrt(conditions.size / 22);
    if (isWorn && random.Chance(0.25)) {
        // A light impression, whose hairlines fail.
        conditions.inkSpread = extraInk + Uniform(random, -0.025f, 0.02f);
        conditions.scanner.blur = optics * Uniform(random, 0.75f, 1.2f);
        conditions.scanner.threshold = Uniform(random, 0.52f, 0.66f);
        conditions.scanner.grain = Uniform(random, 0.02f, 0.08f);
        conditions.scanner.blotches = Uniform(random, 0, 0.12f);
    } else if (isWorn) {
        conditions.inkSpread = extraInk + 0.015f + Around(random, 0.05f);
        conditions.scanner.blur = optics * Uniform(random, 0.55f, 1.15f);
        conditions.scanner.threshold = 0.46f + Around(random, 0.16f);
        conditions.scanner.grain = Uniform(random, 0.02f, 0.11f);
        conditions.scanner.blotches = Uniform(random, 0, effect == PrintEffect::Ribbon ? 0.3f : 0.2f);
    } else {
        conditions.inkSpread = extraInk + 0.008f + Around(random, 0.025f);
        conditions.scanner.blur = optics * Uniform(random, 0.2f, 0.7f);
        conditions.scanner.threshold = 0.47f + Around(random, 0.1f);
        conditions.scanner.grain = Uniform(random, 0, 0.04f);
    }
    if (effect == PrintEffect::MagneticInk) {
        // Cheques are mostly scanned in grey at 200 dpi, where the figures stand some 24 pixels tall, and cut to black
        // and white at whatever level the scanner chose; the banks' printers lay their toner on light or heavy.
        if (random.Chance(0.6)) {
            conditions.size = Uniform(random, 20, 28);
            conditions.scanner.blur = std::sqrt(conditions.size / 22) * Uniform(random, 0.5f, 1.3f);
            conditions.scanner.threshold = Uniform(random, 0.35f, 0.65f);
            conditions.isClean = false;
        }
        conditions.inkSpread += Uniform(random, -0.03f, 0.06f);
    }
    return conditions;
}

// A few dozen fonts stand for thousands, so each impression is of a slightly different cut: other widths, longer or
// shorter ascenders and descenders, a higher or lower waist.
COutline CPress::Recut(CConditions& conditions, Cvx::CRandom& random) const {
    COutline cut = outline;
    cut.Embolden(conditions.inkSpread + Around(random, 0.025f), conditions.inkSpread);
    const CBoxF box = cut.Box();
    const float width = 1.01f + Around(random, 0.16f);
    const float ascent = 1 + Around(random, 0.2f);
    const float descent = 1 + Around(random, 0.25f);
    const float waist = Around(random, 0.16f);
    const float flank = Around(random, 0.14f);
    const float tilt = Around(random, 0.03f);
    const float lean = tilt + Around(random, typeface.Slant() > 0 ? 0.07f : 0.025f);
    const bool isTall = box.bottom < 0.5f;
    conditions.slant = typeface.Slant() * width + lean;
    cut.Transform([&](CPointF p) {
        const float across = (p.x - box.left) / box.Width();
        const float up = (p.y - box.bottom) / box.Height();
        const float x = (across + flank * across * (1 - across)) * box.Width() * width;
        float y = p.y + waist * up * (1 - up) * box.Height();
        if (!isTall)
            y += (ascent - 1) * std::max(box.top - 1, 0.f);
        else if (box.Height() > 0.9f)
            y += (ascent - 1) * std::max(box.top - 1, 0.f) * up + (descent - 1) * std::min(box.bottom, 0.f) * (1 - up);
        return CPointF{(shape.isMirrored ? -1 : 1) * (x + lean * y) * conditions.size,
                       (y - tilt * x) * conditions.size};
    });
    return cut;
}

// Where letters touch, the cut between them takes a little off one of them.
void CPress::CutSides(CCoverage& ink, const CBoxF& box, float size, Cvx::CRandom& random) const {
    const auto edge = [&](float share) { return box.left + (share + Around(random, 0.08f)) * box.Width(); };
    const auto nibble = [&] {
        return box.Width() > 0.6f * size && random.Chance(0.08) ? Uniform(random, 0, 0.08f * size) : -Margin;
    };
    const float left = shape.keepFrom > 0 ? edge(shape.keepFrom) : box.left + nibble();
    const float right = shape.keepTo < 1 ? edge(shape.keepTo) : box.right - nibble();
    for (int y = 0; y < ink.height; y++) {
        for (int x = 0; x < ink.width; x++) {
            if (x + 0.5f < left || x + 0.5f > right)
                ink.At(x, y) = 0;
        }
    }
}

// On a line without small letters, the engine measures the capitals instead.
float CPress::ReferenceHeight(const CConditions& conditions, Cvx::CRandom& random) const {
    const bool onLineOfCapitals = !shape.isSmallLetter && random.Chance(0.22);
    const float height = onLineOfCapitals ? typeface.CapitalHeight() : 1;
    return (height + conditions.inkSpread) * conditions.size * (1.02f + Around(random, 0.11f));
}

// The engine's base line follows the bottoms of figures, so old-style ones drag it down for whatever comes next.
float CPress::BaseLineError(Cvx::CRandom& random) const {
    return shape.followsFigures && random.Chance(0.12) ? Uniform(random, 0.1f, 0.45f) : Around(random, 0.09f);
}

std::optional<CImpression> CPress::Print(Cvx::CRandom& random, Wear wear) const {
    CConditions conditions = ChooseConditions(random);
    if (effect == PrintEffect::MagneticInk && wear == Wear::None) {
        // Toner spreads into a stroke or leaves voids in it, a coarse scan blocks the edges, and a signature or a
        // written amount crosses the figures. The symbols are left uncrossed: their thin bars are as thin as a pen,
        // and a crossed one taught the patterns to read pen strokes between figures as symbols.
        constexpr std::array ChequeWear = {Wear::None, Wear::None, Wear::Thickened, Wear::Broken, Wear::Coarse};
        if (IsFigure(shape) && random.Chance(CrossedFigureShare))
            wear = Wear::Crossed;
        else
            wear = ChequeWear[static_cast<size_t>(random.Uniform(0, ChequeWear.size())) % ChequeWear.size()];
    }
    if (effect == PrintEffect::Ribbon && wear == Wear::None && IsTypedLetter(shape) && random.Chance(TypedWearShare)) {
        // Ribbons and type wear in ways of their own, which the ordinary samples of typed letters show.
        wear = TypedWornKinds[static_cast<size_t>(random.Uniform(0, TypedWornKinds.size())) % TypedWornKinds.size()];
    }
    if (wear == Wear::Blurred) {
        conditions.scanner.blur *= Uniform(random, 1.8f, 2.6f);
        conditions.scanner.threshold = Uniform(random, 0.38f, 0.62f);
    }
    conditions.isClean = conditions.isClean && wear == Wear::None;
    COutline cut = Recut(conditions, random);
    if (wear == Wear::Rotated) {
        const float angle =
            (random.Chance(0.5) ? -1.f : 1.f) * Uniform(random, 1, 2.5f) * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(angle), sine = std::sin(angle);
        cut.Transform([&](CPointF p) { return CPointF{p.x * cosine - p.y * sine, p.x * sine + p.y * cosine}; });
    }
    const CBoxF unplaced = cut.Box();
    const CPointF origin{Margin + Uniform(random, 0, 1) - unplaced.left,
                         Margin + Uniform(random, 0, 1) - unplaced.bottom};
    cut.Transform([&](CPointF p) { return CPointF{p.x + origin.x, p.y + origin.y}; });
    const CBoxF box = cut.Box();

    CCoverage ink = cut.Rasterize(static_cast<int>(box.right) + Margin, static_cast<int>(box.top) + Margin);
    const float baseRow = ink.height - origin.y + conditions.inkSpread * conditions.size / 2;
    if (effect == PrintEffect::DotMatrix)
        ink = PrintWithPins(ink, conditions.size / (random.Chance(0.5) ? 5 : 10), baseRow);
    WearInk(wear, ink, conditions.size, random);
    conditions.scanner.Scan(ink, random);
    WearScanned(wear, ink, conditions.size, random);
    if (effect == PrintEffect::UnderlineErased)
        DrawAndEraseUnderline(ink, baseRow, conditions.size, random);
    CutSides(ink, box, conditions.size, random);

    // The engine doubles the lines of small print, and all those of a coarse scan.
    const int scale = random.Chance(conditions.size < 13.5f ? 0.9 : conditions.size < 19 ? 0.35 : 0) ? 2 : 1;
    CRLEImage image = ToRuns(ink).ScaleByPowerOfTwo(scale - 1);
    if (effect == PrintEffect::Straightened) {
        const Cvx::rational slant = ChooseSlantToRemove(conditions.slant, random);
        image = Straighten(image, shape.isMirrored ? -slant : slant);
    }
    const Cvx::CRect rect{0, 0, image.Width(), image.Height()};
    const int height = static_cast<int>(std::lround(ReferenceHeight(conditions, random)));
    const int baseLine = static_cast<int>(std::lround(baseRow + BaseLineError(random) * conditions.size));
    // Worn, scanned faintly or cut at its sides, a letter may keep no ink, and gives no sample.
    if (!image.HasInk())
        return std::nullopt;
    // The engine hands each piece its line's enlargement, which here is the doubling or none.
    CMetricImage piece(image, rect, scale * baseLine, scale * height, scale);

    const float keptWidth = (shape.keepTo - shape.keepFrom) * box.Width() - typeface.Slant() * box.Height();
    const bool mayLoseFoot = effect == PrintEffect::UnderlineErased || shape.keepTo - shape.keepFrom < 1;
    // Whole pixels of the line as scanned.
    const int rows = piece.Rows() / scale, width = piece.Width() / scale;
    if (rows < (mayLoseFoot ? 0.5f : 0.85f) * box.Height() - 1.5f || width < 0.6f * keptWidth - 1)
        return std::nullopt;
    if (shape.isMark)
        piece.baseLine = piece.Rows();
    return CImpression{std::move(piece), conditions.isClean};
}

}  // namespace Draveth::Patterns
