#include "engine/module/Startup.h"

#include <draveth/Module.h>
#include <draveth/RecognizerInfo.h>
#include <draveth/RecognizerSession.h>
#include <draveth/RecognizerSetup.h>

#include <utility>

#include "classify/user/Cache.h"
#include "context/compare/StructSubstitutions.h"
#include "context/search/ExpressionObjects.h"
#include "context/spelling/MorphologyHolder.h"
#include "context/trigram/TrigrammChecker.h"
#include "engine/session/RecognizerPatternsManager.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "image/store/ImageFormat.h"
#include "interpreter/InterpretedRule.h"
#include "line/monospace/MonospaceLine.h"
#include "platform/corvix/Factory.h"
#include "platform/qel/Assembly.h"
#include "platform/region/PredefinedLanguages.h"
#include "platform/region/Region.h"
#include "rules/a/ModuleA.h"
#include "rules/b/ModuleB.h"

// All that the engine sets up, in order. Tables that can be built on first use are not here.
namespace Draveth {
namespace {

template <const std::string_view& className>
void Unregister() {
    Cvx::UnregisterCreateObjectFunction(className);
}

void LoadRuleLibrary() {
    Qel::RegisterQelModule();
    Cvx::LoadModule("Qel");
    Interp::InstallRuleInterpreter();
}

constexpr CInitTermEntry ModuleEntries[] = {
    {RegisterExpressionClasses, UnregisterExpressionClasses},
    {CCITT4ImageFormatSupport::Register, CCITT4ImageFormatSupport::Unregister},
    {[] { Rules::ModuleA().Register(); }, [] { Rules::ModuleA().Unregister(); }},
    {[] { Rules::ModuleB().Register(); }, [] { Rules::ModuleB().Unregister(); }},
    {LoadRuleLibrary,
     [] {
         SetRuleInterpreter(nullptr);
         Cvx::UnregisterModule("Qel");
     }},
    {RegisterRegionClass, Unregister<RegionClassName>},
    {RegisterPredefinedLanguagesClass, Unregister<PredefinedLanguagesClassName>},
    {[] { StandardPatterns(); }, [] { StandardPatterns().DropPatterns(); }},
    {CImageRecognizer::ResetSerialCounter, nullptr},
    {[] { Cvx::RegisterClass<CCache>(UserPatternClassName); }, Unregister<UserPatternClassName>},
    {nullptr, DropTrigrammCheckers},
    {RegisterSessionClass, Unregister<RecognizerSessionClassName>},
    {RegisterInfoClass, Unregister<RecognizerInfoClassName>},
    {RegisterSetupClass, Unregister<RecognizerSetupClassName>},
};

constexpr CInitTermEntry SessionEntries[] = {
    {CParlexMorphologyHolder::AddRef, CParlexMorphologyHolder::Release},
    {CMonospaceLine::ResetSessionMemory, nullptr},
    {CStructSubstitutions::LoadExemptArcs, nullptr},
};

constinit CInitList moduleList{ModuleEntries};
constinit CInitList sessionList{SessionEntries};
constinit bool isModuleRunning = false;

}  // namespace

CInitList& SessionInitList() {
    return sessionList;
}

void InitializeModule() {
    if (isModuleRunning)
        return;
    moduleList.RunInitList();
    isModuleRunning = true;
}

void TerminateModule() {
    if (std::exchange(isModuleRunning, false))
        moduleList.RunTermList();
}

}  // namespace Draveth
