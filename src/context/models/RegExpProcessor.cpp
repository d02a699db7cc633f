#include "context/models/RegExpProcessor.h"

#include "context/analysis/ContextAnalizer.h"
#include "context/models/RegExpModel.h"
#include "context/search/GLDGenerator.h"
#include "platform/corvix/ScopeExit.h"

namespace Draveth {
namespace {

/// Only an item that carries an expression has one for the model to compile.
const ITextLanguageItem& ExpressionItem(const ITextLanguageItem& item) {
    CVX_ASSERT(item.GetKind() == LanguageItemKind::RegularExpression);
    return item;
}

}  // namespace

CRegExpProcessor::CRegExpProcessor(CContextAnalizer& analizer, const ITextLanguageItem& item)
    : CLanguageProcessor(analizer, ProcessorPriority::Main, PassOf(item), &item),
      model(AddModel<CRegExpModel>(analizer, ExpressionItem(item))) {}

bool CRegExpProcessor::Prepare() {
    if (!CLanguageProcessor::Prepare())
        return false;
    startState = CreateStartState(model.Machine());
    return true;
}

void CRegExpProcessor::GenerateVariants() {
    constexpr int MaxPaths = 40;
    CGLDGenerator& generator = InitGenerator(startState, model.Machine().HasFewStates());
    const Cvx::CScopeExit cleanup([&] { generator.Cleanup(); });
    // The walk that the machine guides: only it follows the expression's states, the trigram walk needs a checker
    // that an expression's item never has, and the plain walk would offer paths that the expression does not take.
    WalkPaths(generator, WalkMode::Machine, MaxPaths, MaxPaths);
    CollectVariants();
}

}  // namespace Draveth
