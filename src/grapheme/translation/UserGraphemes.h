#pragma once

#include "grapheme/GridSet.h"
#include "platform/tongara/LetterString.h"

// A user grapheme stands for letters that a user has trained a pattern for and that no standard grapheme gives. It
// lives while somebody uses it; then its code may come back with another meaning.
namespace Draveth {

inline constexpr int MaxUserGraphemeLetters = 16;

/// Base of the objects that keep data by grapheme. Every one that exists is told of changes, oldest first.
class CUserGraphemesCallback {
public:
    CUserGraphemesCallback();
    CUserGraphemesCallback(const CUserGraphemesCallback&) : CUserGraphemesCallback() {}
    CUserGraphemesCallback& operator=(const CUserGraphemesCallback&) { return *this; }
    virtual ~CUserGraphemesCallback();

    /// User graphemes were created or freed.
    virtual void OnUserGraphemesChanged() {}
    /// Adds the user graphemes that this object still needs.
    virtual void MarkUsedUserGraphemes(CGridSet& /*used*/) const {}
};

/// Creates a grapheme for the letters in the global maps of the table. 0 when no code is free, or when the maps have
/// no room for the letters, which may come from a file.
Grapheme AddUserGrapheme(LetterView letters, int tableIndex);
/// The same with a user at hand, who confirms a ligature and hears why there is no grapheme. It takes at most 16
/// letters.
Grapheme CreateUserGrapheme(LetterView letters, int tableIndex);

/// Frees the user graphemes that no callback needs.
void CollectUserGraphemes();

/// Between these two calls changes are saved up, and the callbacks hear of them once. The pairs may nest.
void LockUserGraphemeNotifications();
void UnlockUserGraphemeNotifications();

}  // namespace Draveth
