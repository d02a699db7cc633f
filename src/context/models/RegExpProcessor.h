#pragma once

#include "context/search/LanguageProcessor.h"

namespace Draveth {

/// Reads the words of a language that is given by a regular expression.
class CRegExpProcessor : public CLanguageProcessor {
public:
    CRegExpProcessor(CContextAnalizer& analizer, const ITextLanguageItem& item);
};

}  // namespace Draveth
