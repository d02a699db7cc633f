/*
 * Ties a rule to its context's image and font, and makes scratch images from fresh copies so that
 * edits stay off the character.
 */
#include "rules/kit/RuleRun.h"

#include "classify/structural/rules/RuleContext.h"

namespace Draveth::Rules {

CRuleRun::CRuleRun(CCalligraphAnalyzerContext& context)
    : CImageView(context.Tools().Image()), context(context), font(FontByName(context.FontType())) {}

CImageView CRuleRun::WorkCopy() const {
    return CImageView(context.TouchImage()->CreateCopy());
}

CImageView CRuleRun::BlankCopy() const {
    const CImageView blank = WorkCopy();
    // Clearing a copy keeps the character's frame for later drawing.
    blank.Image()->ClearRectInFrame(blank.Frame());
    return blank;
}

void CRuleRun::MarkSelected() {
    context.AddContextString(u"Selected", u"True");
}

}  // namespace Draveth::Rules
