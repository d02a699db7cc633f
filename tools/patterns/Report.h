#pragma once

#include <string>

#include "samples/SampleMaker.h"

namespace Draveth::Patterns {

/// How well the files in the folder read the held-out fonts of a font type: by script, with the commonest confusions,
/// and how each classifier's weights fall on letters and on junk. A type without held-out fonts is measured on those
/// it was trained on, and the text says so.
std::string ReportOn(const CCorpus& corpus, const std::string& folder, std::string_view fontType);

}  // namespace Draveth::Patterns
