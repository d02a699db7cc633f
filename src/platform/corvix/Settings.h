#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// The engine's tunables. Sections and keys ignore letter case; a missing or unparsable value means the default.
namespace Cvx {

std::optional<std::string> GetSetting(std::string_view section, std::string_view key);
void SetSetting(std::string_view section, std::string_view key, std::string_view value);
/// Takes "Section\Key=value"; returns false when the text has another form.
bool OverrideSetting(std::string_view assignment);
/// Takes every value of an ini file. A missing file changes nothing.
void LoadSettings(const std::string& path);
/// Writes every value that has been loaded or set as an ini file.
void SaveSettings(const std::string& path);
/// Forgets all values.
void ResetSettings();

/// What the settings of every type share.
class CSetupBase {
public:
    constexpr CSetupBase(std::string_view section, std::string_view key) : section(section), key(key) {}

    std::optional<std::string> GetString() const { return GetSetting(section, key); }
    void SetString(std::string_view value) const { SetSetting(section, key, value); }

    /// Counts the changes to any setting, so that what is derived from one can tell when it is stale.
    static uint32_t Generation() { return generation.load(std::memory_order_relaxed); }
    static void NoteChange() { generation++; }
    /// Counts the times that all values were forgotten, after which even the values kept for the process are read
    /// again.
    static uint32_t Resets() { return resets.load(std::memory_order_relaxed); }
    static void NoteReset() { resets++; }

protected:
    /// Integers may be hexadecimal; "true", "yes" and "on" read as 1 and their opposites as 0.
    int32_t ReadNumber(int32_t defaultValue) const;

private:
    static inline std::atomic<uint32_t> generation = 1;
    static inline std::atomic<uint32_t> resets = 0;
    std::string_view section;
    std::string_view key;
};

/// A bool or int setting, cheap enough to read in a loop:
/// `constinit Cvx::CSetup<bool> UseCache{"Draveth\\Control", "UseCache", true};`
template <class T>
class CSetup : public CSetupBase {
public:
    constexpr CSetup(std::string_view section, std::string_view key, T defaultValue)
        : CSetupBase(section, key), defaultValue(defaultValue) {}

    T Get() const {
        CCached current = cached.load(std::memory_order_relaxed);
        if (current.generation != Generation()) {
            current = {Generation(), ReadNumber(static_cast<int32_t>(defaultValue))};
            cached.store(current, std::memory_order_relaxed);
        }
        return static_cast<T>(current.value);
    }
    operator T() const { return Get(); }
    void Set(T value) const { SetString(std::to_string(value)); }

private:
    struct alignas(8) CCached {
        uint32_t generation;
        int32_t value;
    };
    T defaultValue;
    mutable std::atomic<CCached> cached{CCached{0, 0}};
};

template <>
class CSetup<std::string> : public CSetupBase {
public:
    constexpr CSetup(std::string_view section, std::string_view key, std::string_view defaultValue)
        : CSetupBase(section, key), defaultValue(defaultValue) {}

    std::string Get() const { return GetString().value_or(std::string(defaultValue)); }
    void Set(std::string_view value) const { SetString(value); }

private:
    std::string_view defaultValue;
};

/// Guards the values that settings keep for the process.
std::mutex& SettingsCacheLock();

/// A setting read on its first use and kept for the rest of the process, for what is set up once, such as the faces
/// of the dialogs' controls: a value written after that first read is not seen, until `ResetSettings` forgets all.
template <class T>
class CCachedSetup {
public:
    using Default = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

    constexpr CCachedSetup(std::string_view section, std::string_view key, Default defaultValue)
        : setting(section, key, defaultValue) {}

    T Get() const {
        const std::lock_guard lock(SettingsCacheLock());
        if (!kept || keptAtReset != CSetupBase::Resets()) {
            keptAtReset = CSetupBase::Resets();
            kept = setting.Get();
        }
        return *kept;
    }
    operator T() const { return Get(); }
    /// Writes the value and keeps it, so that what is written here is what is read here next.
    void Set(const T& value) const {
        const std::lock_guard lock(SettingsCacheLock());
        setting.Set(value);
        keptAtReset = CSetupBase::Resets();
        kept = value;
    }

private:
    CSetup<T> setting;
    mutable std::optional<T> kept;
    mutable uint32_t keptAtReset = 0;
};

}  // namespace Cvx
