#include "grapheme/translation/UserGraphemes.h"

#include <vector>

#include "grapheme/translation/GridMap.h"
#include "platform/corvix/Errors.h"

namespace Draveth {

namespace {

constexpr Cvx::CMessage LigatureTooLong{"MSG_DV_USER_GRAPHEME_LIGATUTRE_IS_TOO_LONG"};
constexpr Cvx::CMessage ConfirmNewLigature{"MSG_DV_USER_GRAPHEME_CONFIRM_CREATE_NEW_LIGATURE"};
constexpr Cvx::CMessage NoFreeGrapheme{"MSG_DV_USER_GRAPHEME_CANT_CREATE_NEW_GRAPHEME"};

int notificationLocks = 0;
bool hasUnannouncedChange = false;

/// Made by the first callback, so that it outlives them all.
std::vector<CUserGraphemesCallback*>& Callbacks() {
    static std::vector<CUserGraphemesCallback*> callbacks;
    return callbacks;
}

void AnnounceChanges() {
    if (notificationLocks > 0 || !hasUnannouncedChange)
        return;
    // By index, since a callback may make others while it rebuilds its data.
    for (size_t i = 0; i < Callbacks().size(); i++)
        Callbacks()[i]->OnUserGraphemesChanged();
    hasUnannouncedChange = false;
}

template <class Visitor>
void ForEachGlobalMap(Visitor visit) {
    for (int tableIndex = 0; tableIndex < TranslationTableCount; tableIndex++) {
        visit(PrimaryGridMaps(tableIndex));
        visit(SecondaryGridMaps(tableIndex));
    }
}

}  // namespace

CUserGraphemesCallback::CUserGraphemesCallback() {
    Callbacks().push_back(this);
}

CUserGraphemesCallback::~CUserGraphemesCallback() {
    std::erase(Callbacks(), this);
}

Grapheme AddUserGrapheme(LetterView letters, int tableIndex) {
    // A user-pattern file's record may hold up to 254 letters, and some 120 such records fill the 65535 cells that a
    // map can count, where a full map is an assertion of our own: letters that do not fit get no grapheme.
    if (!PrimaryGridMaps(tableIndex).HasRoomForNew(letters) || !SecondaryGridMaps(tableIndex).HasRoomForNew(letters))
        return 0;
    const Grapheme grapheme = AllocUserGrapheme();
    if (grapheme == 0)
        return 0;
    // The caller's letters may lie in a map.
    const CLetterString ownLetters(letters);
    PrimaryGridMaps(tableIndex).Add(grapheme, ownLetters);
    SecondaryGridMaps(tableIndex).Add(grapheme, ownLetters);
    hasUnannouncedChange = true;
    AnnounceChanges();
    return grapheme;
}

Grapheme CreateUserGrapheme(LetterView letters, int tableIndex) {
    CVX_ASSERT(!letters.empty());
    if (letters.size() > MaxUserGraphemeLetters) {
        Cvx::MessageBox(LigatureTooLong.Text(std::to_string(MaxUserGraphemeLetters)), Cvx::MessageIcon::Exclamation);
        return 0;
    }
    if (letters.size() > 1 &&
        Cvx::MessageBox(ConfirmNewLigature.Text(), Cvx::MessageIcon::None, Cvx::MessageButtons::YesNo,
                        Cvx::MessageAnswer::No) != Cvx::MessageAnswer::Yes)
        return 0;
    const Grapheme grapheme = AddUserGrapheme(letters, tableIndex);
    if (grapheme == 0)
        Cvx::MessageBox(NoFreeGrapheme.Text(), Cvx::MessageIcon::Exclamation);
    return grapheme;
}

void CollectUserGraphemes() {
    CGridSet used;
    for (const CUserGraphemesCallback* callback : Callbacks())
        callback->MarkUsedUserGraphemes(used);

    const CGridSet unused = ValidGraphemes() - used;
    for (Grapheme grapheme = unused.Next(FirstUserGrapheme - 1); grapheme >= 0; grapheme = unused.Next(grapheme)) {
        hasUnannouncedChange = true;
        ForEachGlobalMap([=](CGridMap& map) { map.RemoveGrapheme(grapheme); });
        FreeUserGrapheme(grapheme);
    }
    if (hasUnannouncedChange)
        ForEachGlobalMap([](CGridMap& map) { map.Compact(); });
    AnnounceChanges();
}

void LockUserGraphemeNotifications() {
    notificationLocks++;
}

void UnlockUserGraphemeNotifications() {
    // An unlock without its lock is a broken bracket, which would hold back every later notification.
    CVX_ASSERT(notificationLocks > 0);
    notificationLocks--;
    AnnounceChanges();
}

}  // namespace Draveth
