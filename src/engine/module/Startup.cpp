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
#include "grapheme/geometry/GeometryCache.h"
#include "image/store/ImageFormat.h"
#include "interpreter/InterpretedRule.h"
#include "line/monospace/MonospaceLine.h"
#include "platform/corvix/Factory.h"
#include "platform/corvix/File.h"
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

// The sibling libraries (morphology, expressions, the rule scripts) are linked into the engine, not files loaded from
// the folder of the engine's own file: the rule-script library is always the one announced here, so there is no
// run-time library to fall back to when it is missing, and loading them asks nothing of `GetModuleFolder`.
void LoadRuleLibrary() {
    Qel::RegisterQelModule();
    Cvx::LoadModule("Qel");
    Interp::InstallRuleInterpreter();
}

// The sibling libraries are loaded before anything else is set up: the rule-script library is the first entry, so no
// other entry runs before it, and it is the last to go.
constexpr CInitTermEntry ModuleEntries[] = {
    {LoadRuleLibrary,
     [] {
         SetRuleInterpreter(nullptr);
         Cvx::UnregisterModule("Qel");
     }},
    {RegisterExpressionClasses, UnregisterExpressionClasses},
    {CCITT4ImageFormatSupport::Register, CCITT4ImageFormatSupport::Unregister},
    {[] { Rules::ModuleA().Register(); }, [] { Rules::ModuleA().Unregister(); }},
    {[] { Rules::ModuleB().Register(); }, [] { Rules::ModuleB().Unregister(); }},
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
    {BindGeometryCaches, ClearGeometryCaches},
};

constinit CInitList moduleList{ModuleEntries};
constinit CInitList sessionList{SessionEntries};
constinit bool isModuleRunning = false;

}  // namespace

CInitList& SessionInitList() {
    return sessionList;
}

// The engine is a static library, so the file that holds it is the program's.
std::string GetModuleFolder() {
    return Cvx::FileSystem::GetFolder(Cvx::FileSystem::GetCanonicalPath("/proc/self/exe"));
}

// The host's start-up of a loaded module is Windows mechanics that the design replaces with this call: no module entry
// or start-up hook brackets static initialisers (the tables here are constant or built on first use, so none can fail
// and there is no error flag to refuse a load by), and no layer for wide text is loaded, for text is UTF-16 and UTF-8
// throughout. The framework is linked from this source tree with the engine, so it cannot be of another version and
// none is checked. Each session's creation calls this, where the host started a module once per load, so a call that
// finds the module running does nothing.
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
