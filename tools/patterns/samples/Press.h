#pragma once

#include <optional>

#include "fonts/Typeface.h"
#include "platform/corvix/Random.h"
#include "samples/FontType.h"
#include "samples/Manifest.h"
#include "samples/Wear.h"
#include "shape/MetricImage.h"

namespace Draveth::Patterns {

/// A shape after printing, scanning and cutting out.
struct CImpression {
    CMetricImage image;
    /// Of a good size and hardly worn.
    bool isClean = false;
};

/// Prints one shape of one typeface, a little differently each time: in another size and cut of the letter, with
/// spreading ink or failing hairlines, through the blur and noise of a scanner.
class CPress {
public:
    /// Nothing when the typeface lacks a glyph of the shape.
    static std::optional<CPress> For(const CShapeEntry& shape, const CTypeface& typeface, PrintEffect effect,
                                     float extraInk);

    /// Nothing when so much of the shape was lost that nobody could read it. Without wear the generator is drawn on
    /// as it always was, so that the ordinary samples stay the same.
    std::optional<CImpression> Print(Cvx::CRandom& random, Wear wear = Wear::None) const;

private:
    struct CConditions;

    const CShapeEntry& shape;
    const CTypeface& typeface;
    PrintEffect effect;
    float extraInk;
    COutline outline;

    CPress(const CShapeEntry& shape, const CTypeface& typeface, PrintEffect effect, float extraInk)
        : shape(shape), typeface(typeface), effect(effect), extraInk(extraInk) {}

    CConditions ChooseConditions(Cvx::CRandom& random) const;
    COutline Recut(CConditions& conditions, Cvx::CRandom& random) const;
    void CutSides(CCoverage& ink, const CBoxF& box, float size, Cvx::CRandom& random) const;
    float BaseLineError(Cvx::CRandom& random) const;
    float ReferenceHeight(const CConditions& conditions, Cvx::CRandom& random) const;
};

}  // namespace Draveth::Patterns
