/*
 * Prepares language data on request: it creates the predefined languages by their registered name,
 * without keeping the object, then prepares the trigram data. The name must have been registered
 * first, as module start-up does.
 */
#include <draveth/RecognizerSetup.h>

#include "context/trigram/TrigrammChecker.h"
#include "engine/module/Startup.h"
#include "platform/corvix/Factory.h"
#include "platform/region/PredefinedLanguages.h"

namespace Draveth {
namespace {

class CRecognizerSetupImpl final : public IRecognizerSetup {
public:
    void PrepareLanguageData() override {
        Cvx::CreateObject<IPredefinedLanguages>(PredefinedLanguagesClassName);
        PrepareTrigramData();
    }
};

}  // namespace

void RegisterSetupClass() {
    Cvx::RegisterClass<CRecognizerSetupImpl>(RecognizerSetupClassName);
}

}  // namespace Draveth
