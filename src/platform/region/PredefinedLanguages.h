#pragma once

#include "platform/corvix/Object.h"

#include <string_view>

namespace Draveth {

inline constexpr std::string_view PredefinedLanguagesClassName = "PredefinedLanguages";

/// Stands for the languages that come with the product. Creating it has no effect beyond showing that they are there:
/// their tables are part of the language library.
class IPredefinedLanguages : public virtual Cvx::IObject {};

/// Makes "PredefinedLanguages" creatable by name.
void RegisterPredefinedLanguagesClass();

}  // namespace Draveth
