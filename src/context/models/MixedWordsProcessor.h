#pragma once

#include "context/search/LanguageProcessor.h"

namespace Draveth {

/// Reads the words that are neither plain words nor plain numbers.
class CMixedWordsProcessor : public CLanguageProcessor {
public:
    CMixedWordsProcessor(CContextAnalizer& analizer, int pass);

private:
    void AddCommonModels();
    void AddLanguageModels(const ITextLanguageItem& language);
};

}  // namespace Draveth
