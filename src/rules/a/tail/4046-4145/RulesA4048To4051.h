#pragma once

namespace Draveth {
class CCalligraphAnalyzerContext;
}

namespace Draveth::Rules {

/// Whether the character reads as a plain letter rather than a joined pair such as a c touching an l. It locks the
/// character's image, and edits only a copy. The pair scores of such joins ask it too.
bool RuleA4051(CCalligraphAnalyzerContext& context);

}  // namespace Draveth::Rules
