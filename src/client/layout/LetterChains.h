#pragma once

#include "client/layout/TextLine.h"

namespace Draveth::Client {

/// Strings letters together from left to right, as long as each lies level with those before it and not far away.
/// The chains are words, lines or parts of lines, not yet measured.
std::vector<CTextLine> ChainLetters(std::vector<const CBlob*> letters);

}  // namespace Draveth::Client
