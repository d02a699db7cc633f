#pragma once

#include "context/search/LanguageProcessor.h"

namespace Draveth {

/// Reads numbers, and words made of punctuation alone.
class CNumberProcessor : public CLanguageProcessor {
public:
    explicit CNumberProcessor(CContextAnalizer& analizer);

    bool IsNumberProcessor() const override { return true; }
};

}  // namespace Draveth
