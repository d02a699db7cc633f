#pragma once

#include "rules/kit/Font.h"
#include "rules/kit/ImageView.h"

namespace Draveth {
class CCalligraphAnalyzerContext;
}

namespace Draveth::Rules {

/// One run of a rule: a view of the character, which is never edited, and the type of its font.
class CRuleRun : public CImageView {
public:
    explicit CRuleRun(CCalligraphAnalyzerContext& context);
    CRuleRun(const CRuleRun&) = delete;
    CRuleRun& operator=(const CRuleRun&) = delete;

    bool IsNormal() const { return font == Font::Normal; }
    bool IsBold() const { return font == Font::Bold; }
    bool IsItalic() const { return font == Font::Italic; }
    bool IsPrinter() const { return font == Font::Printer; }
    bool IsTypewriter() const { return font == Font::Typewriter; }
    bool IsUnderline() const { return font == Font::Underline; }

    /// A copy of the character that may be edited. The character itself is locked from then on.
    CImageView WorkCopy() const;
    /// Likewise, but with nothing in its frame.
    CImageView BlankCopy() const;

    /// Leaves word for whoever ran the rule that the image deserves a look.
    void MarkSelected();
    CCalligraphAnalyzerContext& Context() const { return context; }

private:
    CCalligraphAnalyzerContext& context;
    Font font;
};

}  // namespace Draveth::Rules
