/*
 * Sets up the models for one language item, in the pass that the item belongs to.
 */
#include "context/models/IdentifierProcessor.h"

#include "context/analysis/ContextAnalizer.h"
#include "context/models/ParWordModel.h"
#include "context/models/UnmodelWord.h"

namespace Draveth {

CIdentifierProcessor::CIdentifierProcessor(CContextAnalizer& analizer, const ITextLanguageItem& item)
    : CLanguageProcessor(analizer, ProcessorPriority::Identifiers, PassOf(item), &item) {
    AddModel<CUnmodelWord>(analizer, item);
    // Made second, this model has the higher serial and loses a tie.
    if (Pass() == 0)
        AddModel<CParWordModel>(analizer, item);
}

}  // namespace Draveth
