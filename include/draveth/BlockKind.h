#pragma once

namespace Draveth {

/// What surrounds the text of a block.
enum class BlockKind {
    Text = 1,       ///< Running text.
    TableCell = 2,  ///< Text that rules may touch or cross.
    FormField = 3,  ///< Text typed into a printed form, often right over its rules.
    SingleWord = 4  ///< Text without word spaces: each line is one word.
};

}  // namespace Draveth
