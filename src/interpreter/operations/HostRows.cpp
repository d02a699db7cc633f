/*
 * Each row pairs a number with a lambda wrapped by `Op`, whose type arguments follow the lambda's
 * parameters in order. The arrays stay private to the file, and the row groups at its end give
 * them names outside it.
 */
#include "classify/structural/rules/DiffFeaturesVector.h"
#include "classify/structural/rules/FirstLevelDecision.h"
#include "classify/structural/rules/RuleContext.h"
#include "interpreter/operations/Groups.h"

// Rows of the tables of the host's records: variants, images and probable graphemes.

namespace Draveth::Interp {

namespace {

using enum Qel::Type;

// Both rows hand out the address of an object reached through the pair, not a copy, so the result
// must not be used once that object is gone.
constexpr CRow<Variant> Variants[] = {
    {3, Op<FeaturePair>([](CDiffFeaturesVector* pair) { return &Deref(pair).First(); })},
    {4, Op<FeaturePair>([](CDiffFeaturesVector* pair) { return &Deref(pair).Second(); })},
};

// The lambdas return by value, so row 7 gives out its own copy of the handle in `arc.owner`.
constexpr CRow<Image> Images[] = {
    {0, Op<Image, Image>([](const ImageRef& a, const ImageRef& b) { return CRecognizerImage::Intersection(a, b); })},
    {1, Op<Image, Image>([](const ImageRef& a, const ImageRef& b) { return CRecognizerImage::Difference(a, b); })},
    {3, Op<Context>([](CCalligraphAnalyzerContext* context) { return Deref(context).TouchImage(); })},
    {4, Op<Image>([](const ImageRef& image) { return image->CreateCopy(); })},
    {7, Op<Arc>([](const CImageArc& arc) { return arc.owner; })},
    {8, Op<Stick>([](const CImageStick& stick) { return stick.Source(); })},
};

constexpr CRow<ProbableGraphemes> ProbableGraphemesOf[] = {
    {1, Op<Decision>([](CStructFirstLevelDecision* decision) { return &Deref(decision).probableGraphemes; })},
};

}  // namespace

constinit const CRowGroup<Variant> VariantRows = Variants;
constinit const CRowGroup<Image> ImageRows = Images;
constinit const CRowGroup<ProbableGraphemes> ProbableGraphemesRows = ProbableGraphemesOf;

}  // namespace Draveth::Interp
