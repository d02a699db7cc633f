#include "samples/GlyphForms.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "platform/corvix/Text.h"

namespace Draveth::Patterns {

namespace {

using FormTest = bool (*)(const CGlyphPicture& picture, const CTypeface& typeface);

bool HasOneStoreyA(const CGlyphPicture& a, const CTypeface&) {
    return a.StrokesDown(0.4f) <= 2 && a.StrokesDown(0.5f) <= 2 && a.InkShare(0.35f, 0.35f, 0.55f, 0.6f) < 0.25f;
}

/// The bowl of a one-storey g fills the small letters' height, and its stem runs down the right side.
bool HasOneStoreyG(const CGlyphPicture& g, const CTypeface&) {
    return g.InkShare(0.38f, 0.2f, 0.55f, 0.52f) < 0.1f && g.StrokesDown(0.45f) <= 3;
}

bool HasStemmedU(const CGlyphPicture& u, const CTypeface& typeface) {
    return typeface.Slant() > 0 || u.InkShare(0.82f, 0.88f, 0.98f, 0.98f) > 0.25f;
}

bool IsBareStick(const CGlyphPicture& picture, const CTypeface& typeface) {
    float widest = 0;
    for (float row = 0.01f; row < 1; row += 0.02f)
        widest = std::max(widest, picture.Extent(row));
    return widest < picture.Extent(0.5f) + 0.3f * typeface.StemWidth() + 0.02f;
}

/// An italic l ends in a hook to the right, where a roman one has a foot on both sides.
bool IsHookedStick(const CGlyphPicture& l, const CTypeface& typeface) {
    const auto leftEdge = [&](float row) { return l.FirstStroke(row).second - l.FirstStroke(row).first / 2; };
    return !IsBareStick(l, typeface) && leftEdge(0.985f) > leftEdge(0.6f) - 0.06f;
}

bool HasMarkInside(const CGlyphPicture& zero, const CTypeface&) {
    return zero.InkShare(0.45f, 0.45f, 0.55f, 0.55f) > 0.5f;
}

/// Italic Cyrillic borrows other shapes for some small letters.
bool IsCursive(const CGlyphPicture&, const CTypeface& typeface) {
    const COutline* te = typeface.Find("т");
    return typeface.Slant() > 0 && te && CGlyphPicture(*te, typeface.Slant()).InkShare(0, 0.6f, 0.25f, 0.8f) > 0.15f;
}

bool ReachesAbove(const CGlyphPicture& picture, const CTypeface& typeface) {
    return IsCursive(picture, typeface) && typeface.Find("д")->Box().top > 1.2f;
}

struct COtherForm {
    /// The glyph that is looked at, and the test that it has the other form.
    const char* glyph;
    FormTest test;
    /// Pairs of a label and what it then becomes; "-" leaves the shape out.
    const char* labels;
};

constexpr COtherForm OtherForms[] = {
    {"a", HasOneStoreyA, "a a1 à a1` á a1/ â a1^ ã a1~ ä a1: å a1o ā a1| ă a1( ą a1, æ œ ra га1"},
    {"а", HasOneStoreyA, "а a1"},
    {"g", HasOneStoreyG, "g g1 ğ g1( ģ g1'"},
    {"u", HasStemmedU, "u u1 ü u1: ū u1| ų u,"},
    {"l", IsBareStick, "l |"},
    {"l", IsHookedStick, "l l1"},
    {"I", IsBareStick, "I |"},
    {"Ι", IsBareStick, "Ι |"},
    {"І", IsBareStick, "І |"},
    {"0", HasMarkInside, "0 01"},
    {"д", ReachesAbove, "д д2 д- -"},
    {"д", IsCursive, "д g1 д- - в в1 г г1 и u1 й й1 п n т m ѓ г1/ и- -"},
};

}  // namespace

std::string LabelInTypeface(const CShapeEntry& shape, const CTypeface& typeface) {
    for (const COtherForm& form : OtherForms) {
        const auto labels = Cvx::Split(form.labels);
        const COutline* outline = typeface.Find(form.glyph);
        for (size_t i = 0; outline && i < labels.size(); i += 2) {
            if (labels[i] == shape.label && form.test(CGlyphPicture(*outline, typeface.Slant()), typeface))
                return std::string(labels[i + 1] == "-" ? "" : labels[i + 1]);
        }
    }
    return shape.label;
}

}  // namespace Draveth::Patterns
