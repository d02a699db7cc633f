/*
 * Builds a log line from the grapheme's name, a short form with position marks and pattern
 * numbers, and a long form in brackets with weights, distances and origin. The variant's flags
 * decide which pieces appear, so a block that is not filled leaves no trace in the text.
 */
#include "classify/patterns/RecVariant.h"
#include "classify/structural/ProbableGraphemesMapping.h"
#include "platform/corvix/Text.h"

// Variants as logs show them.

namespace Draveth {

namespace {

// The caller builds the text before the flag is tested, so it must be harmless to format an
// unfilled block. The result is an own copy because the text may view a temporary.
std::string IfSet(const CRecVariant& variant, RecVariantFlag flag, std::string_view text) {
    return std::string(variant.Has(flag) ? text : "");
}

/// The marks and the numbers of the patterns that matched.
std::string ShortForm(const CRecVariant& v) {
    // The user pattern's serial is written signed, as the logs show it: a run makes far fewer than 2^31 patterns.
    const std::string text = IfSet(v, RVF_Subscript, "-") + IfSet(v, RVF_Superscript, "+") +
                             IfSet(v, RVF_Cache, Cvx::Format(",c#%d", static_cast<std::int32_t>(v.cache.pattern))) +
                             IfSet(v, RVF_Omnifont, Cvx::Format(",o%d", v.omnifont.pattern)) +
                             IfSet(v, RVF_Raster, Cvx::Format(",r%d", v.raster.pattern)) +
                             IfSet(v, RVF_Contour, Cvx::Format(",C%d", v.contour.pattern)) +
                             IfSet(v, RVF_Position, Cvx::Format(",p%d", v.position.pattern));
    // Drops the comma of the first item: ",o12" becomes "/o12", while a raised reading's "+,o12"
    // becomes "/+,o12".
    return text.empty() ? text : "/" + text.substr(text.front() == ',' ? 1 : 0);
}

std::string StructuralText(const CRecVariant& variant) {
    std::string probable =
        CProbableGraphemesMapping::GetProbableGraphemes(variant.grapheme, variant.probableClasses).ToString();
    if ((variant.probableClasses & CRecVariant::OtherGraphemesClass) != 0)
        probable += probable.empty() ? "..." : " ...";
    // The characters follow the order of StructDecision, from Rejected to Approved.
    const char decision = "-?+"[static_cast<int>(variant.structDecision)];
    return decision + (probable.empty() ? "" : "{" + probable + "}");
}

/// The weights and distances, and the origin.
std::string LongForm(const CRecVariant& v) {
    const auto block = [&](RecVariantFlag flag, char letter, const auto& match) {
        return IfSet(v, flag, Cvx::Format(", %c%d:%d", letter, match.weight, match.distance));
    };
    const std::string percentage = v.percentage == CRecVariant::NoPercentage ? "?" : std::to_string(v.percentage);
    // The structural part uses a conditional instead of IfSet, so that the grapheme lookup runs
    // only when the block is filled. Trivial and taught readings show a fixed 55, whatever the
    // variant's weight.
    return std::to_string(v.weight) + block(RVF_Cache, 'c', v.cache) + block(RVF_Omnifont, 'o', v.omnifont) +
           block(RVF_Raster, 'r', v.raster) + block(RVF_Contour, 'C', v.contour) +
           (v.Has(RVF_Structural) ? ", s" + StructuralText(v) : "") +
           IfSet(v, RVF_Position, Cvx::Format(", p%d", v.position.distance)) +
           IfSet(v, RVF_Percentage, ", f" + percentage) + IfSet(v, RVF_Trivial, ", t55") +
           IfSet(v, RVF_Taught, ", u55") + IfSet(v, RVF_Synthetic, ", i") + IfSet(v, RVF_Merge, ", m") +
           IfSet(v, RVF_Accent, ", a");
}

}  // namespace

std::string RecVariantToString(const CRecVariant& variant) {
    CVX_ASSERT(IsValidRecVariant(variant));
    return GraphemeName(variant.grapheme) + ShortForm(variant) + "(" + LongForm(variant) + ")";
}

std::string_view StructDecisionName(StructDecision decision) {
    constexpr std::string_view Names[] = {"Rejected", "Don't know", "Approved"};
    CVX_ASSERT(decision <= StructDecision::Approved);
    // The array is local, but its views point at string literals, so the returned one stays valid.
    return Names[static_cast<int>(decision)];
}

}  // namespace Draveth
