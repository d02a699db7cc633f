/*
 * Holds all settings in one ini store for the process, with a lock taken around every access.
 * Changes go through one helper that also raises the generation count, which is how `CSetup`
 * learns that its cached number is stale. `CCachedSetup` calls in here with its cache lock held,
 * so the cache lock is taken before the store lock and not the other way round.
 */
#include "platform/corvix/Settings.h"

#include <cstdlib>
#include <mutex>

#include "platform/corvix/IniFile.h"
#include "platform/corvix/Text.h"

namespace Cvx {

namespace {

std::mutex storeLock;

// The store is never destroyed, so destructors that run at exit can still read settings. Callers
// must hold `storeLock`.
CIniFile& Store() {
    static auto* store = new CIniFile;
    return *store;
}

template <class Change>
void ChangeStore(Change change) {
    const std::lock_guard lock(storeLock);
    change(Store());
    // Counted while the lock is still held: a reader that sees the new count then waits for the
    // lock and reads the new value.
    CSetupBase::NoteChange();
}

}  // namespace

std::optional<std::string> GetSetting(std::string_view section, std::string_view key) {
    const std::lock_guard lock(storeLock);
    return Store().Get(section, key);
}

void SetSetting(std::string_view section, std::string_view key, std::string_view value) {
    ChangeStore([&](CIniFile& store) { store.Set(section, key, value); });
}

bool OverrideSetting(std::string_view assignment) {
    const size_t equals = assignment.find('=');
    // The last backslash before the equals sign ends the section: `A\B\C=x\y` sets key `C` of
    // section `A\B` to `x\y`. The value may be empty, the section and the key may not.
    const size_t slash = assignment.rfind('\\', equals);
    if (equals == std::string_view::npos || slash == std::string_view::npos || slash == 0 || slash + 1 == equals)
        return false;
    SetSetting(assignment.substr(0, slash), assignment.substr(slash + 1, equals - slash - 1),
               assignment.substr(equals + 1));
    return true;
}

void LoadSettings(const std::string& path) {
    ChangeStore([&](CIniFile& store) { store.Load(path); });
}

void SaveSettings(const std::string& path) {
    const std::lock_guard lock(storeLock);
    Store().Save(path);
}

void ResetSettings() {
    ChangeStore([](CIniFile& store) { store = {}; });
    // Counted once the store is empty; the other way round, a `CCachedSetup` read in between would
    // keep an old value under the new count.
    CSetupBase::NoteReset();
}

std::mutex& SettingsCacheLock() {
    static std::mutex lock;
    return lock;
}

int32_t CSetupBase::ReadNumber(int32_t defaultValue) const {
    const std::string text = ToLowerAscii(Trim(GetString().value_or("")));
    if (text == "true" || text == "yes" || text == "on")
        return 1;
    if (text == "false" || text == "no" || text == "off")
        return 0;
    char* end = nullptr;
    // Base 10 is explicit, so `010` is ten and not octal. `0xFFFFFFFF` is 4294967295, beyond the
    // range, and gives the default, as do trailing characters.
    const long long value = std::strtoll(text.c_str(), &end, text.starts_with("0x") ? 16 : 10);
    const bool parsed = !text.empty() && *end == '\0' && value >= INT32_MIN && value <= INT32_MAX;
    return parsed ? static_cast<int32_t>(value) : defaultValue;
}

}  // namespace Cvx
