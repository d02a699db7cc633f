/*
 * Turns a language or a dictionary name into a file path, with languages and plain names sharing
 * one folder and extension.
 */
#include "platform/morphology/InstalledDictionaries.h"

#include "platform/corvix/File.h"
#include "platform/corvix/SharedFiles.h"
#include "platform/corvix/Text.h"

namespace Morphology {
namespace {

std::string InstalledPath(std::string_view name) {
    return Cvx::FileSystem::Merge(Cvx::GetSharedFilesFolder("Dictionaries", "dictionaries"), name, "words");
}

}  // namespace

bool HasDictionary(Tongara::LanguageId language) {
    // Validity is tested first, so no path is built for an invalid id.
    return Tongara::IsValidLanguageId(language) && Cvx::FileSystem::Exists(GetDictionaryPath(language));
}

std::string GetDictionaryPath(Tongara::LanguageId language) {
    return InstalledPath(Tongara::GetLanguageName(Tongara::GetPrimaryLanguage(language)));
}

std::string GetDictionaryPath(std::u16string_view name) {
    const std::string text = Cvx::ToUtf8(name);
    // "medical" becomes a file in the shared folder, while "lists/medical" is returned as it
    // stands, without an added extension.
    return text.find('/') == std::string::npos ? InstalledPath(text) : text;
}

}  // namespace Morphology
