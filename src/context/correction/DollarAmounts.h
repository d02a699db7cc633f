#pragma once

namespace Draveth {

class CContextFragment;

/// In English text, makes commas of the marks between the thousands of a dollar amount.
void CorrectDollarAmount(const CContextFragment& word);

}  // namespace Draveth
