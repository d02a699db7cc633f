#pragma once

namespace Draveth::Rules {

/// Which way a stretch between two upper ends of the image runs along its contour.
enum class TopStretch { RightToLeft, LeftToRight };

}  // namespace Draveth::Rules
