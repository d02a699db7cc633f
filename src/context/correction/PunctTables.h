/*
 * Offers the punctuation tables as spans, each only a pointer and a count over an array with
 * static storage, so that copying one is cheap and it stays valid for the whole run.
 */
#pragma once

#include <span>
#include <string_view>

// The texts from which `CPunctSequences` are built.
namespace Draveth {

using CPunctTexts = std::span<const std::string_view>;

// Without `extern`, a const object at namespace scope would be local to each source that includes
// this.
extern const CPunctTexts CyrillicLeadingPunct;
extern const CPunctTexts CyrillicTrailingPunct;
extern const CPunctTexts CommonLeadingPunct;
extern const CPunctTexts CommonTrailingPunct;
extern const CPunctTexts SpanishLeadingPunct;
extern const CPunctTexts SpanishTrailingPunct;
extern const CPunctTexts GreekLeadingPunct;
extern const CPunctTexts GreekTrailingPunct;
extern const CPunctTexts ArmenianTrailingPunct;
extern const CPunctTexts ArmenianLeadingPunct;
// This table and `LowQuoteLeadingPunct` are the two without a partner for the other side.
extern const CPunctTexts ExtraTrailingPunct;
extern const CPunctTexts LowQuoteLeadingPunct;
extern const CPunctTexts GuillemetLeadingPunct;
extern const CPunctTexts GuillemetTrailingPunct;
extern const CPunctTexts ReversedGuillemetLeadingPunct;
extern const CPunctTexts ReversedGuillemetTrailingPunct;
extern const CPunctTexts ApostropheLeadingPunct;
extern const CPunctTexts ApostropheTrailingPunct;
extern const CPunctTexts NumberPrefixPunct;
extern const CPunctTexts NumberSuffixPunct;
extern const CPunctTexts AllLeadingPunct;
extern const CPunctTexts AllTrailingPunct;

}  // namespace Draveth
