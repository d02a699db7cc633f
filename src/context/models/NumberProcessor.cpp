/*
 * Sets up a main-priority language processor with two models, one for numbers and one for strings
 * of punctuation.
 */
#include "context/models/NumberProcessor.h"

#include "context/models/NumberModel.h"
#include "context/models/PunctStringModel.h"

namespace Draveth {

CNumberProcessor::CNumberProcessor(CContextAnalizer& analizer)
    : CLanguageProcessor(analizer, ProcessorPriority::Main, 0, nullptr) {
    AddModel<CNumberModel>(analizer);
    AddModel<CPunctStringModel>(analizer);
}

}  // namespace Draveth
