#pragma once

#include <span>
#include <string_view>

namespace Draveth::Client {

/// How a setting's value is read: flags and numbers as whole numbers or as "true", "yes", "on" and their opposites;
/// piece serials as numbers and ranges parted by commas.
enum class SettingKind { Flag, Number, Text, PieceSerials };

struct CKnownSetting {
    std::string_view section;
    std::string_view key;
    SettingKind kind;
};

/// Every setting that the engine and the dialogs read, so that a misspelt one on the command line is named rather than
/// ignored.
std::span<const CKnownSetting> KnownSettings();

}  // namespace Draveth::Client
