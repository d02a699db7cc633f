/*
 * Follows user graphemes, the codes handed out at run time for letter strings, from creation
 * through notification to collection. Adding one puts its string into the shared maps and tells
 * the living callbacks; collecting asks those callbacks which codes they still use and frees the
 * rest for reuse. Codes, maps and the message box handler are global state, so each test has to
 * leave them as it found them, which the fixture sees to.
 */
#include "grapheme/translation/UserGraphemes.h"

#include <gtest/gtest.h>

#include "grapheme/translation/GridMap.h"
#include "platform/corvix/Errors.h"

namespace Draveth {
namespace {

// Stands for a part of the program that keeps graphemes in use. Constructing it is enough to be
// told of changes, as no test registers it.
struct CHolder : CUserGraphemesCallback {
    CGridSet held;
    int changes = 0;

    void OnUserGraphemesChanged() override { changes++; }
    // Adds to the set and does not assign it, so that marks made by other callbacks survive.
    void MarkUsedUserGraphemes(CGridSet& used) const override { used |= held; }
};

class UserGraphemes : public ::testing::Test {
protected:
    const CLetterString ligature{"c t"};

    // The test's own holder is already destroyed when this runs, so nothing of its marks is left
    // and the collection frees its codes. The handler goes too, since it may refer to locals of
    // the finished test.
    void TearDown() override {
        Cvx::SetMessageBoxHandler({});
        CollectUserGraphemes();
    }
};

TEST_F(UserGraphemes, LiveWhileTheyAreUsedAndGiveTheirCodeBack) {
    CHolder holder;
    // While the lock is held changes are only noted: two additions lead to one notification at the
    // unlock. An unlock without a lock is refused by an assertion.
    LockUserGraphemeNotifications();
    const Grapheme first = AddUserGrapheme(ligature, 0);
    const Grapheme second = AddUserGrapheme(ligature, 1);
    EXPECT_EQ(holder.changes, 0);
    UnlockUserGraphemeNotifications();
    EXPECT_EQ(holder.changes, 1);
    EXPECT_THROW(UnlockUserGraphemeNotifications(), Cvx::CAssertionFailure);
    // Names count from 0, so the second grapheme is User1, and a number with a leading zero is no
    // name.
    EXPECT_EQ(GraphemeByNameA("User1"), second);
    EXPECT_FALSE(IsGraphemeName("User01"));
    EXPECT_TRUE(SecondaryGridMaps(1).HasTranslation(second, ligature, false));
    EXPECT_FALSE(PrimaryGridMaps(0).HasGrapheme(second));

    holder.held = {second};
    // The first call frees the unheld code and notifies; the second finds nothing to free and
    // stays silent, so the count goes from 1 to 2 only.
    CollectUserGraphemes();
    CollectUserGraphemes();
    EXPECT_EQ(holder.changes, 2);
    EXPECT_FALSE(IsValidGrapheme(first) || PrimaryGridMaps(0).HasGrapheme(first));
    EXPECT_EQ(AddUserGrapheme(CLetterString("x"), 0), first);
}

// A file's strings are not held to the 16 letters that a user may type. The longest fill a map before the codes run
// out, and what no longer fits gets no grapheme while shorter strings still do.
TEST_F(UserGraphemes, StringsFromFilesTakeAsManyLettersAsTheMapsHold) {
    EXPECT_NE(AddUserGrapheme(CLetterString(17, "a"_letter), 0), 0);
    int added = 0;
    // Each string has 254 letters, a times "a" and then "b". At most 255 are tried, and the loop
    // ends at the first that gets no grapheme.
    for (size_t a = 0; a <= 254; a++) {
        const CLetterString letters = CLetterString(a, "a"_letter) + CLetterString(254 - a, "b"_letter);
        if (AddUserGrapheme(letters, 0) == 0)
            break;
        added++;
    }
    EXPECT_GT(added, 50);
    EXPECT_LT(added, 200);
    EXPECT_NE(AddUserGrapheme(ligature, 0), 0);
}

TEST_F(UserGraphemes, EveryCodeCanHoldTheLongestLigatureAgainAndAgain) {
    const CLetterString longest(MaxUserGraphemeLetters, "a"_letter);
    CHolder holder;
    for (int round = 0; round < 6; round++) {
        // The same string gets a new code each time, so the loop runs until the codes are used up,
        // which the check of the last code confirms.
        while (AddUserGrapheme(longest, 0) != 0) {
        }
        ASSERT_TRUE(IsValidGrapheme(GraphemeCount - 1));
        // Everything but the first 400 user codes is held, so each collection frees 400, and the
        // next round must find both codes and room in the maps for them.
        holder.held = ValidGraphemes();
        for (int code = FirstUserGrapheme; code < FirstUserGrapheme + 400; code++)
            holder.held.Remove(code);
        CollectUserGraphemes();
    }
    // Six collections, 1024 additions in the first round and 400 in each of the other five make
    // 3030. Failed additions notify nobody.
    EXPECT_EQ(holder.changes, 6 + 1024 + 5 * 400);
}

TEST_F(UserGraphemes, TheUserConfirmsALigatureAndHearsOfTheLimit) {
    std::vector<std::string> texts;
    std::vector<Cvx::MessageIcon> icons;
    Cvx::MessageAnswer answer = Cvx::MessageAnswer::No;
    // The answer is captured by reference, so assigning it later changes the reply. The text is
    // copied, as a string_view need not outlive the call.
    Cvx::SetMessageBoxHandler([&](std::string_view text, Cvx::MessageButtons, Cvx::MessageIcon icon) {
        texts.emplace_back(text);
        icons.push_back(icon);
        return answer;
    });
    EXPECT_NE(CreateUserGrapheme(CLetterString("x"), 0), 0);
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(CreateUserGrapheme(ligature, 0), 0);
    answer = Cvx::MessageAnswer::Yes;
    EXPECT_NE(CreateUserGrapheme(CLetterString(16, "a"_letter), 0), 0);
    // Seventeen letters are refused even with Yes as the standing answer. Together with the two
    // questions that makes three messages; the single letter caused none.
    EXPECT_EQ(CreateUserGrapheme(CLetterString(17, "a"_letter), 0), 0);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NE(texts.back().find("16"), std::string::npos);
    // The questions show no icon, the notice the exclamation mark.
    using enum Cvx::MessageIcon;
    EXPECT_EQ(icons, (std::vector{None, None, Exclamation}));
}

}  // namespace
}  // namespace Draveth
