#pragma once

namespace Draveth {

class CContextFragment;

/// In English text, makes commas of the marks between the thousands of a dollar amount. True when a mark changed.
bool CorrectDollarAmount(const CContextFragment& word);

}  // namespace Draveth
