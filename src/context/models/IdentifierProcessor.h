#pragma once

#include "context/search/LanguageProcessor.h"

namespace Draveth {

/// Reads what is written in one language's letters and yet is no word of any better-known kind.
class CIdentifierProcessor : public CLanguageProcessor {
public:
    CIdentifierProcessor(CContextAnalizer& analizer, const ITextLanguageItem& item);
};

}  // namespace Draveth
