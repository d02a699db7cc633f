#pragma once

#include <string>
#include <string_view>

#include "platform/tongara/Language.h"

namespace Morphology {

/// Whether the language has a dictionary. It only looks for the file. Regional forms share their primary language's.
bool HasDictionary(Tongara::LanguageId language);

/// Where the language's dictionary lies, or would lie.
std::string GetDictionaryPath(Tongara::LanguageId language);
/// A name with a slash in it is a path; any other is that of a file among the languages' own, without its extension.
std::string GetDictionaryPath(std::u16string_view name);

}  // namespace Morphology
