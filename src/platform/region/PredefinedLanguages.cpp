#include "platform/region/PredefinedLanguages.h"

#include "platform/corvix/Factory.h"

namespace Draveth {
namespace {

class CPredefinedLanguages : public IPredefinedLanguages {};

}  // namespace

void RegisterPredefinedLanguagesClass() {
    Cvx::RegisterClass<CPredefinedLanguages>(PredefinedLanguagesClassName);
}

}  // namespace Draveth
