#pragma once

namespace Draveth {

/// Columns [start, end) of a line into which a line of the character grid should fall.
///
/// A list of these runs left to right, from the left margin to the right margin.
struct CGridInterval {
    int start = 0;
    int end = 0;
    /// Divides the line into sections, each with a grid origin of its own.
    bool wide = false;
};

}  // namespace Draveth
