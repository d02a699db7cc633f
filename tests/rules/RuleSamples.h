#pragma once

#include <span>

#include <string>
#include <vector>

#include "classify/structural/rules/DiffFeaturesVector.h"
#include "classify/structural/rules/FirstLevelDecision.h"
#include "classify/structural/rules/RuleContext.h"
#include "rules/a/ModuleA.h"
#include "rules/b/ModuleB.h"
#include "support/RenderedLine.h"
#include "support/TextArt.h"

// The characters on which rules are tried.

namespace Draveth::Testing {

inline constexpr std::u16string_view FontTypes[Rules::FontCount] = {u"Normal",     u"Bold",      u"Italic", u"Printer",
                                                                    u"Typewriter", u"Underline", u"OCR_B"};

struct CRuleSample {
    std::string name;
    CRLEImage pixels;
    int baseLine = 0;
    int letterHeight = 20;
    std::u16string_view fontType = u"Normal";

    /// A fresh context without classifiers, with the top left of the pixels at a place on the line.
    CCalligraphAnalyzerContext Context(int left = 0, int top = 0) const;
};

CRuleSample SampleFromArt(const CTextArt& rows, int factor = 1);
/// `text` is UTF-8.
CRuleSample RenderSample(const std::string& text, const CTypeStyle& style = {});
/// Each of the texts, which spaces divide.
std::vector<CRuleSample> RenderSamples(const std::string& texts, const CTypeStyle& style);
/// With a white row and a white column through it, at fractions of its size.
CRuleSample Broken(const CRuleSample& sample, double column, double row);

/// Empty images, dots, lines, noise, and tiny and broken characters, each in every font type.
std::vector<CRuleSample> HostileSamples();

/// Both modules of compiled rules, with the letter that names their slots.
struct CNamedModule {
    Rules::CRuleModule& rules;
    char letter;
};
inline std::vector<CNamedModule> Modules() {
    return {{Rules::ModuleA(), 'A'}, {Rules::ModuleB(), 'B'}};
}

/// What a differential rule makes of an image.
struct CDiffAnswer {
    Rules::RuleEnd end;
    DiffVerdict verdict;
    std::vector<int> features;  ///< raw

    bool operator==(const CDiffAnswer&) const = default;
};
CDiffAnswer Ask(const Rules::CDiffSlot& row, CCalligraphAnalyzerContext& context);
/// What the differential rule of a slot makes of a drawn image read in a font type.
CDiffAnswer AskSlot(int slot, const CTextArt& art, std::u16string_view fontType = u"Normal",
                    const Rules::CRuleModule& module = Rules::ModuleA());

/// A drawn image put to a slot, and how its run must end: completed, with this verdict and this many features.
struct CEndCase {
    const char* name;
    int slot;
    CTextArt art;
    std::u16string_view font;
    DiffVerdict verdict;
    size_t featureCount;
};
void ExpectEnds(std::span<const CEndCase> cases, const Rules::CRuleModule& module = Rules::ModuleA());

}  // namespace Draveth::Testing
