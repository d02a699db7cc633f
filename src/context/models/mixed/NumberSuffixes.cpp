/*
 * Holds the endings and units that may follow a number, grouped by language, and turns one group
 * into letter strings on request. GetLanguageGroupSuffixes finds the first row of
 * NumberSuffixGroups that has the language and converts its entries. The number model then tests
 * each entry against the end of a word, so an entry must spell out a complete suffix, and its
 * flags and number ends decide where it is accepted. Inflected forms therefore need entries of
 * their own.
 */
#include "context/models/mixed/NumberSuffixes.h"

#include "context/models/mixed/LanguageTable.h"

namespace Draveth {
namespace {

using enum SuffixFlag;

// One entry as compile-time text. Fields left out take the defaults below, so an entry that limits
// the number's end but needs no flags has to write `{}` in between, as the Danish "d e n" does.
struct CSuffixText {
    // Letter names with spaces between them. A name can be longer than one character, and a full
    // stop or slash standing alone is a letter of the suffix: "s q . m" has four letters, "j a: h
    // r i g e" has seven. The suffix's start in the word is worked out from this count.
    std::string_view letters;
    // With no flags the suffix must stand level with the number and directly after it: "5km"
    // passes, "5-km" doesn't.
    SuffixFlags flags = {};
    // The letters that the number may end in, tested on its last letter only. With "1", both 1 and
    // 21 are accepted. A number that ends in a full stop is refused unless the entry lists the
    // full stop here.
    std::string_view numberEnds = "0 1 2 3 4 5 6 7 8 9";
};

// Accepts the level ending with or without a hyphen, "21st" or "21-st", and the raised ending
// without one. A raised ending after a hyphen is refused.
constexpr SuffixFlags HyphenOrRaised{MayHaveHyphen, MayBeRaised};
// A level ending must have the hyphen and a raised one must not. "5-й" passes, and so does 5 with
// a raised й, but a level "5й" is refused.
constexpr SuffixFlags OnlyHyphenOrRaised{NeedsHyphen, MayBeRaised};

// clang-format off
constexpr CSuffixText EnglishSuffixes[] = {
    {"s t", HyphenOrRaised, "1"}, {"n d", HyphenOrRaised, "2"}, {"r d", HyphenOrRaised, "3"},
    {"d", HyphenOrRaised, "3"}, {"t h", HyphenOrRaised}, {"s", MayBeRaised}, {"V"}, {"n s"}, {"M B"}, {"K B"}, {"G B"},
    {"M b"}, {"K b"}, {"k"}, {"G b"}, {"m"}, {"m m"}, {"s q . m"}, {"m A"}, {"b p s"}, {"d p i"}, {"a m"}, {"p m"},
    {"A M"}, {"P M"}, {"a . m", NeedsFullStop}, {"p . m", NeedsFullStop}, {"A . M", NeedsFullStop},
    {"P . M", NeedsFullStop}, {"c m"}, {"d m"}, {"f t"}, {"g h z"}, {"h z"}, {"k b"}, {"k b i t"}, {"k b y t e"},
    {"k g"}, {"k H z"}, {"K H z"}, {"k h z"}, {"k m"}, {"m b"}, {"M B i t"}, {"M H z"}, {"m l"}, {"m s"}, {"m s e c"},
    {"y d"}, {"y d s"}, {"p p", NeedsFullStop}, {"v o l", NeedsFullStop}, {". x"}, {"a"}, {"b"}, {"c"},
};

// Some letters are both an ending and a unit and so have two entries. "5-м" is accepted by the
// "_м" entry that needs a hyphen, and "5м" by the plain one; each refuses the other's form.
// Entries with NeedsFullStop, such as "_р _у _б", match only if a full stop follows the body,
// whereas the stop inside "_к _в . _м" is one of the suffix's own letters.
constexpr CSuffixText RussianSuffixes[] = {
    {"_й", OnlyHyphenOrRaised}, {"_я", OnlyHyphenOrRaised}, {"_ю", OnlyHyphenOrRaised}, {"_м", OnlyHyphenOrRaised},
    {"_х", OnlyHyphenOrRaised}, {"_е", OnlyHyphenOrRaised}, {"_г _о", OnlyHyphenOrRaised},
    {"_о _й", OnlyHyphenOrRaised}, {"_м _у", OnlyHyphenOrRaised}, {"_м _и", OnlyHyphenOrRaised}, {"_В"}, {"_н _с"},
    {"_м"}, {"_М _Г _ц"}, {"_М _б"}, {"_К _б"}, {"_Г _б"}, {"_М _Б"}, {"_К _Б"}, {"_Г _Б"}, {"_М _б _а _й _т"},
    {"_м _б _а _й _т"}, {"_К _б _а _й _т"}, {"_к _б _а _й _т"}, {"_Г _б _а _й _т"}, {"_к _г"}, {"_м _м"}, {"_В _т"},
    {"_Г _ц"}, {"_М _В _т"}, {"_г", NeedsFullStop}, {"_г _а"}, {"_г _г", NeedsFullStop}, {"_г _ц"}, {"_д _м"},
    {"_к _В _т"}, {"_к _б"}, {"_к _в . _м"}, {"_к _м"}, {"_к _м / _с"}, {"_к _у _б . _м"}, {"_л"}, {"_м / _с"},
    {"_м / _с _е _к"}, {"_м _В _т"}, {"_м _б"}, {"_м _г"}, {"_м _л"}, {"_с"}, {"_с _м"}, {"_с _т _р", NeedsFullStop},
    {"_т"}, {"_ц"}, {"_ч"}, {"_р _у _б", NeedsFullStop}, {"_р", NeedsFullStop}, {"_к _о _п", NeedsFullStop}, {"_ш _т"},
    {". x"}, {"_а"},
};

// "90er" is accepted with the ending level or raised, but "90-er" isn't, because "e r" has no
// hyphen flag. Units with a slash, such as "k m / h", bring the slash into the suffix letters, and
// through them into the body letters of the German model.
constexpr CSuffixText GermanSuffixes[] = {
    {"e r", MayBeRaised}, {"V"}, {"n s"}, {"M B"}, {"K B"}, {"G B"}, {"M b"}, {"K b"}, {"G b"}, {"m"}, {"m m"}, {"m A"},
    {"b p s"}, {"d p i"}, {"k m / h"}, {"m / s"}, {"m W"}, {"m V"}, {"k W"}, {"k W h"}, {"k B"}, {"c m"}, {"d k l"},
    {"d k m"}, {"d l"}, {"d m"}, {"f r"}, {"g"}, {"h"}, {"h a"}, {"h f l"}, {"h g"}, {"h l"}, {"h m"}, {"k"},
    {"k c a l"}, {"k g"}, {"k l"}, {"k m"}, {"l f m"}, {"m g"}, {"m i n"}, {"m l"}, {"m s"}, {"p"}, {"s"}, {"t"},
    {"y d"}, {"z"}, {"s e k", NeedsFullStop}, {"v o l", NeedsFullStop}, {"t", NeedsFullStop}, {"s . S"}, {"D M"},
    {"j a: h r i g e"}, {"j a: h r i g e n"}, {"o: S"}, {". x"}, {"a"}, {"b"}, {"c"}, {"m g / k g"}, {"m l / k g"},
};

// The "e r" forms are tied to a final 1, while "e" follows any digit. So "1er" and "2e" pass and
// "2er" is refused. In "1er" the suffix starts at 1 and the number ends at 0, where the 1 is
// found.
constexpr CSuffixText FrenchSuffixes[] = {
    {"e", MayBeRaised}, {"e r", MayBeRaised, "1"}, {"e r s", MayBeRaised, "1"}, {"e` r", MayBeRaised, "1"},
    {"e` r e s", MayBeRaised, "1"}, {"V"}, {"n s"}, {"M B"}, {"K B"}, {"G B"}, {"M b"}, {"K b"}, {"k"}, {"G b"}, {"m"},
    {"m m"}, {"m A"}, {"b p s"}, {"d p i"}, {"F"}, {"F h t"}, {"F H T"}, {"M H z"}, {"h t"}, {"c m"}, {"d m"}, {"g"},
    {"k g"}, {"k l"}, {"k m"}, {"m i n"}, {"m l"}, {"s"}, {"s e c"}, {"k m / h"}, {"t / m n"}, {"p", NeedsFullStop},
    {"p p", NeedsFullStop}, {"t", NeedsFullStop}, {"v o l", NeedsFullStop}, {"m s"}, {". x"}, {"a"}, {"b"}, {"c"},
};

// Many endings are tied to a final 3: "3-я" passes and "5-я" is refused. Close forms can differ in
// this: "_i _х" needs the 3, while "_х" goes with any digit. Joined units such as "_м _л _н . _г
// _р _н" are single entries with the full stop inside, so they match only as a whole.
constexpr CSuffixText UkrainianSuffixes[] = {
    {"_я", OnlyHyphenOrRaised, "3"}, {"_еу", OnlyHyphenOrRaised, "3"}, {"_ь _о _г _о", OnlyHyphenOrRaised, "3"},
    {"_ь _о _i:", OnlyHyphenOrRaised, "3"}, {"_ь _о _м _у", OnlyHyphenOrRaised, "3"}, {"_ю", OnlyHyphenOrRaised, "3"},
    {"_i _м _и", OnlyHyphenOrRaised, "3"}, {"_ь _о _ю", OnlyHyphenOrRaised, "3"}, {"_i _х", OnlyHyphenOrRaised, "3"},
    {"_х", OnlyHyphenOrRaised}, {"_м _у", OnlyHyphenOrRaised}, {"_й", OnlyHyphenOrRaised},
    {"_г _о", OnlyHyphenOrRaised}, {"_i", OnlyHyphenOrRaised}, {"_т _i", OnlyHyphenOrRaised},
    {"_м", OnlyHyphenOrRaised}, {"_i _м", OnlyHyphenOrRaised}, {"_м _и", OnlyHyphenOrRaised},
    {"_i _й", OnlyHyphenOrRaised}, {"_и _й", OnlyHyphenOrRaised}, {"_а", OnlyHyphenOrRaised},
    {"_е", OnlyHyphenOrRaised}, {"_о _г _о", OnlyHyphenOrRaised, "3"}, {"_о _i:", OnlyHyphenOrRaised},
    {"_и _х", OnlyHyphenOrRaised}, {"_о _м _у", OnlyHyphenOrRaised, "3"}, {"_и _м _и", OnlyHyphenOrRaised},
    {"_и _м", OnlyHyphenOrRaised}, {"_у", OnlyHyphenOrRaised}, {"_о _ю", OnlyHyphenOrRaised},
    {"_м _а", OnlyHyphenOrRaised}, {"_о _х", OnlyHyphenOrRaised}, {"_т _и", OnlyHyphenOrRaised}, {"_В"}, {"_н _с"},
    {"_м"}, {"_М _Г _ц"}, {"_М _б"}, {"_К _б"}, {"_Г _б"}, {"_М _Б"}, {"_К _Б"}, {"_Г _Б"}, {"_к _г"}, {"_м _м"},
    {"_г"}, {"_г _а"}, {"_к _б _а _й _т"}, {"_К _б _а _й _т"}, {"_к _в . _м"}, {"_к _м"}, {"_к _у _б . _м"}, {"_л"},
    {"_м _б _а _й _т"}, {"_М _б _а _й _т"}, {"_Г _б _а _й _т"}, {"_с"}, {"_с _м"}, {"_т"}, {"_ц"}, {"_В _б"}, {"_Г _ц"},
    {"_Т _л"}, {"_Н"}, {"_м _В _т"}, {"_к _В _т"}, {"_к _о _п"}, {"_к _р _б"}, {"_м _л _н"}, {"_м _л _н . _к _р _б"},
    {"_м _л _р _д"}, {"_м _л _р _д . _к _р _б"}, {"_т _и _с . _к _р _б"}, {"_т _р _л _н"}, {"_д _о _л"},
    {"_р", NeedsFullStop}, {"_р _р", NeedsFullStop}, {"_с _т", NeedsFullStop}, {"_у _к _р . _к _р _б"}, {"_г _р _н"},
    {"_т _и _с . _г _р _н"}, {"_м _л _н . _г _р _н"}, {"_м _л _р _д . _г _р _н"}, {"_х _в", NeedsFullStop},
    {"_г _о _д", NeedsFullStop}, {"_ч _о _л", NeedsFullStop}, {"_ш _т"}, {"_к _м / _г _о _д"}, {"_к _м / _с"},
    {"_м / _с"}, {"_м / _с _е _к"}, {". x"}, {"_а"},
};

// The raised "a" lists the full stop among its number ends so that "1.a" can be read. The suffix
// starts at 2, the number's last letter is the full stop at 1, and the digit is found at 0. With
// the default ends that full stop would be refused.
constexpr CSuffixText SpanishSuffixes[] = {
    {"a", MayBeRaised, "0 1 2 3 4 5 6 7 8 9 ."}, {"o", MayBeRaised}, {"e r", MayBeRaised, "1 3"},
    {"r o", MayBeRaised, "1 3"}, {"r a", MayBeRaised, "1 3"}, {". x"}, {"a"}, {"b"}, {"c"},
};

// The hyphen keeps short endings from matching the tail of longer ones. After "5-", the ending
// "ar_r ar_d ar_n" also ends in "ar_n", but the letter before that is "ar_d" and not a hyphen, so
// only the long entry fits. The percent sign needs no hyphen.
constexpr CSuffixText ArmenianSuffixes[] = {
    {"ar_i ar_n", NeedsHyphen}, {"ar_r ar_d", NeedsHyphen}, {"ar_r ar_d ar_ea", NeedsHyphen},
    {"ar_r ar_d ar_n", NeedsHyphen}, {"ar_r ar_d ar_i", NeedsHyphen}, {"ar_r ar_d ar_i ar_n", NeedsHyphen},
    {"ar_r ar_d ar_i ar_ts", NeedsHyphen}, {"ar_r ar_d ar_vo ar_v", NeedsHyphen}, {"ar_i ar_ts", NeedsHyphen},
    {"ar_vo ar_v", NeedsHyphen}, {"ar_ea", NeedsHyphen}, {"ar_i", NeedsHyphen}, {"ar_vo ar_u ar_m", NeedsHyphen},
    {"ar_n", NeedsHyphen}, {"ar_a ar_m ar_y ar_a", NeedsHyphen}, {"ar_a ar_k ar_a ar_n", NeedsHyphen},
    {"ar_a ar_k ar_a ar_n ar_n ar_ye ar_r ar_i", NeedsHyphen}, {"ar_a ar_k ar_a ar_n ar_n ar_ye ar_r", NeedsHyphen},
    {"ar_th", NeedsFullStop}, {"ar_th ar_th .", NeedsFullStop}, {"%"},
};

// Endings can share a tail without giving a false reading. In "2de" the entry "e" would make the
// number end at "d", which isn't among its number ends, so only "d e" is accepted.
constexpr CSuffixText DutchSuffixes[] = {
    {"e"}, {"d e"}, {"s t e"}, {"t a l", NeedsHyphen}, {"j a r i g e", NeedsHyphen}, {"j a r i g", NeedsHyphen},
    {"u r i g e", NeedsHyphen}, {"u r i g", NeedsHyphen}, {". x"}, {"a"}, {"b"}, {"c"},
};

// The number's last digit selects the ending: "6te" passes and "7te" is refused, while "7de"
// passes because "d e" takes any digit. The name "ao" stands for one letter, so "ao r s" has
// three.
constexpr CSuffixText DanishSuffixes[] = {
    {"d e n", {}, "2"}, {"s t e", {}, "1"}, {"s t e s", {}, "1"}, {"d e"}, {"t e", {}, "0 1 2 5 6"},
    {"t a l", NeedsHyphen}, {"e r n e", MayHaveHyphen}, {"e r n e s", MayHaveHyphen}, {"ao r i g", NeedsHyphen},
    {"ao r s", NeedsHyphen}, {"ao r i g e", NeedsHyphen}, {"t i d e n", NeedsHyphen}, {"k r"}, {". x"}, {"a"}, {"b"},
    {"c"},
};

// In "1990-talet" the suffix starts at 5, the hyphen is at 4 and the number ends at 3. Without the
// hyphen the word is refused, whereas "k r" and the other units must follow the number directly.
constexpr CSuffixText SwedishSuffixes[] = {
    {"m"}, {"g"}, {"s t"}, {"i g"}, {"c m"}, {"t a l e t", NeedsHyphen}, {"t a l e t s", NeedsHyphen},
    {"t a l", NeedsHyphen}, {"t a l s", NeedsHyphen}, {"ao r i g", NeedsHyphen}, {"ao r i g a", NeedsHyphen},
    {"ao r i g e", NeedsHyphen}, {"ao r s", NeedsHyphen}, {"k r"}, {". x"}, {"a"}, {"b"}, {"c"},
};

// Each case form is listed in full, since only a suffix that reaches the end of the body can
// match. In "5-vuotias" the seven letters start at 2 and the number ends at 0. "5mk" is read
// without a hyphen, and "5-mk" is refused.
constexpr CSuffixText FinnishSuffixes[] = {
    {"l u v u n", NeedsHyphen}, {"l u v u l l a", NeedsHyphen}, {"l u v u i l l a", NeedsHyphen},
    {"l u v u l t a", NeedsHyphen}, {"l u v u i l t a", NeedsHyphen}, {"v u o t i a i d e n", NeedsHyphen},
    {"v u o t i a i s t a", NeedsHyphen}, {"v u o t i a i l l a", NeedsHyphen}, {"v u o t i a i t a", NeedsHyphen},
    {"v u o t i a a l l a", NeedsHyphen}, {"v u o t i a s", NeedsHyphen}, {"v u o t i a a n", NeedsHyphen},
    {"v u o t i a a t", NeedsHyphen}, {"v u o t i a i l t a", NeedsHyphen}, {"v u o t i a a n a", NeedsHyphen},
    {"v u o t i a i k s i", NeedsHyphen}, {"v u o t i a a l l e", NeedsHyphen}, {"v u o t i a a l t a", NeedsHyphen},
    {"m k"}, {". x"}, {"a"}, {"b"}, {"c"},
};

// "3dje" passes because the number ends in 3, and "11te" because it ends in 1. "d e" has no such
// limit. The forms with NeedsHyphen take any digit but are refused when written straight after it.
constexpr CSuffixText NorwegianSuffixes[] = {
    {"s t e", {}, "1"}, {"d j e", {}, "3"}, {"d e"}, {"t e", {}, "1 5 6"}, {"t a l l e t", NeedsHyphen},
    {"ao r e n e", NeedsHyphen}, {"t a l l", NeedsHyphen}, {"ao r a", NeedsHyphen}, {"ao r i g e", NeedsHyphen},
    {"ao r s", NeedsHyphen}, {"k r"}, {". x"}, {"a"}, {"b"}, {"c"},
};

// "1o" is accepted with the ending raised or level, but "1-o" is refused, as MayBeRaised by itself
// allows no hyphen.
constexpr CSuffixText PortugueseSuffixes[] = {
    {"o", MayBeRaised}, {"a", MayBeRaised}, {"P T E"}, {". x"}, {"a"}, {"b"}, {"c"},
};

// The hyphen is optional for the endings here, so "5ho" and "5-ho" are both read, with the number
// ending at 0 each time. A mark written onto a name belongs to that letter: "y/" is one letter,
// and different from "y".
constexpr CSuffixText SlovakSuffixes[] = {
    {"h o", MayHaveHyphen}, {"m", MayHaveHyphen}, {"o m", MayHaveHyphen}, {"y/ m", MayHaveHyphen},
    {"m u", MayHaveHyphen}, {"i", MayHaveHyphen}, {"y", MayHaveHyphen}, {"c h", MayHaveHyphen}, {"m i", MayHaveHyphen},
    {"y/", MayHaveHyphen}, {"i/", MayHaveHyphen}, {"e/ h o", MayHaveHyphen}, {"e/ m u", MayHaveHyphen},
    {"y/ c h", MayHaveHyphen}, {"y/ m i", MayHaveHyphen}, {"a", MayHaveHyphen}, {"o c h", MayHaveHyphen},
    {"k o v a/", MayHaveHyphen}, {"k o v e j", MayHaveHyphen}, {"k o v u/", MayHaveHyphen},
    {"k o v o u", MayHaveHyphen}, {"k o v o m", MayHaveHyphen}, {"k o v y/ m", MayHaveHyphen},
    {"k o v e/ h o", MayHaveHyphen}, {"k o v y/", MayHaveHyphen}, {"k o v e/ m u", MayHaveHyphen},
    {"k o v e/", MayHaveHyphen}, {"k y", MayHaveHyphen}, {". x"}, {"a"}, {"b"}, {"c"},
};

// An empty ending (a bare hyphen after 1, 2 or 3) would end the list ninth, so it is left out and the rest take part.
constexpr CSuffixText PolishSuffixes[] = {
    {"y", NeedsHyphen, "1 2 3"}, {"e", NeedsHyphen, "1 2 3"}, {"e g o", NeedsHyphen, "1 2 3"},
    {"e m u", NeedsHyphen, "1 2 3"}, {"y m", NeedsHyphen, "1 2 3"}, {"a", NeedsHyphen, "1 2 3"},
    {"e j", NeedsHyphen, "1 2 3"}, {"a,", NeedsHyphen, "1 2 3"}, {"y c h", NeedsHyphen, "1 2 3"},
    {"y m", NeedsHyphen, "1 2 3"}, {"y m i", NeedsHyphen, "1 2 3"}, {"t y", NeedsHyphen, "0 4 5 6 7 8 9"},
    {"t e", NeedsHyphen, "0 4 5 6 7 8 9"}, {"t e g o", NeedsHyphen, "0 4 5 6 7 8 9"},
    {"t e m u", NeedsHyphen, "0 4 5 6 7 8 9"}, {"t y m", NeedsHyphen, "0 4 5 6 7 8 9"},
    {"t a", NeedsHyphen, "0 4 5 6 7 8 9"}, {"t e j", NeedsHyphen, "0 4 5 6 7 8 9"},
    {"t a,", NeedsHyphen, "0 4 5 6 7 8 9"}, {"t y c h", NeedsHyphen, "0 4 5 6 7 8 9"},
    {"t y m i", NeedsHyphen, "0 4 5 6 7 8 9"}, {"l e c i e m", NeedsHyphen}, {"l e c i a", NeedsHyphen},
    {"l a t y", NeedsHyphen}, {"l a t a c h", NeedsHyphen}, {"l e c i e", NeedsHyphen}, {"l e t n i", NeedsHyphen},
    {"l e t n i e", NeedsHyphen}, {"l e t n i o", NeedsHyphen}, {"l e t n i e g o", NeedsHyphen},
    {"l e t n i e m u", NeedsHyphen}, {"l e t n i m", NeedsHyphen}, {"l e t n i a", NeedsHyphen},
    {"l e t n i e j", NeedsHyphen}, {"l e t n i a,", NeedsHyphen}, {"l e t n i c h", NeedsHyphen},
    {"l e t n i m i", NeedsHyphen}, {"l a t a m i", NeedsHyphen}, {"l a t o m", NeedsHyphen}, {"z l1"}, {". x"}, {"a"},
    {"b"}, {"c"},
};

// As the hyphen is optional, "5tou" and "5-tou" both pass. "t i" and "t i/" are separate entries
// because their last letters differ. "K cv" is two letters and must follow the number without a
// hyphen.
constexpr CSuffixText CzechSuffixes[] = {
    {"t y/", MayHaveHyphen}, {"t e/ h o", MayHaveHyphen}, {"t e/ m u", MayHaveHyphen}, {"t e/ m", MayHaveHyphen},
    {"t y/ m", MayHaveHyphen}, {"t e/", MayHaveHyphen}, {"t i/", MayHaveHyphen}, {"t y/ c h", MayHaveHyphen},
    {"t y/ m i", MayHaveHyphen}, {"t a/", MayHaveHyphen}, {"t o u", MayHaveHyphen}, {"t y/ m a", MayHaveHyphen},
    {"t i", MayHaveHyphen}, {"K cv"}, {". x"}, {"a"}, {"b"}, {"c"},
};

// The backslash only escapes the quote for C++; the name is o followed by a double quote, so "b
// o\" l" has three letters. Paired endings such as "b e n" and "b a n" both go with any digit,
// since the table doesn't tie them to particular numbers.
constexpr CSuffixText HungarianSuffixes[] = {
    {"d i k", NeedsHyphen}, {"d i k e", NeedsHyphen}, {"d i k a", NeedsHyphen}, {"d i k e/ n", NeedsHyphen},
    {"d i k a/ n", NeedsHyphen}, {"o: s", NeedsHyphen}, {"o s", NeedsHyphen}, {"b e n", NeedsHyphen},
    {"b a n", NeedsHyphen}, {"v e l", NeedsHyphen}, {"v a l", NeedsHyphen}, {"h o z", NeedsHyphen},
    {"h e z", NeedsHyphen}, {"h o: z", NeedsHyphen}, {"i g", NeedsHyphen}, {"n", NeedsHyphen}, {"b o/ l", NeedsHyphen},
    {"b o\" l", NeedsHyphen}, {"t o/ l", NeedsHyphen}, {"t o\" l", NeedsHyphen}, {"n e l", NeedsHyphen},
    {"n a l", NeedsHyphen}, {"r o/ l", NeedsHyphen}, {"r o\" l", NeedsHyphen}, {"b e", NeedsHyphen},
    {"b a", NeedsHyphen}, {"t", NeedsHyphen}, {"n e k", NeedsHyphen}, {"n a k", NeedsHyphen},
    {"o z e/ h o z", NeedsHyphen}, {"a s", NeedsHyphen}, {"o: s o: k", NeedsHyphen}, {"a/ n", NeedsHyphen},
    {"e/ n", NeedsHyphen}, {". x"}, {"a"}, {"b"}, {"c"},
};

// The dash in "a-" is part of the letter's name and not a hyphen in the word. The hyphen before an
// ending is governed by the flag alone, and is optional here: "5i" and "5-i" both pass.
constexpr CSuffixText LatvianSuffixes[] = {
    {"i", MayHaveHyphen}, {"u", MayHaveHyphen}, {"i e m", MayHaveHyphen}, {"u s", MayHaveHyphen},
    {"o s", MayHaveHyphen}, {"a- s", MayHaveHyphen}, {"a s", MayHaveHyphen}, {"a- m", MayHaveHyphen},
    {"s", MayHaveHyphen}, {"m", MayHaveHyphen}, {"i t", MayHaveHyphen}, {"t", MayHaveHyphen}, {"a i s", MayHaveHyphen},
    {"a", MayHaveHyphen}, {"a j a m", MayHaveHyphen}, {"o", MayHaveHyphen}, {"a j a-", MayHaveHyphen},
    {"i m", MayHaveHyphen}, {"a-", MayHaveHyphen}, {". x"}, {"a"}, {"b"}, {"c"},
};

// ". a" is an entry of its own because the plain "a" can't read "5.a": its number would end in the
// full stop, which the default ends don't include. With ". a" the suffix starts at 1 and the
// number ends at 0. Most other endings need a hyphen.
constexpr CSuffixText EstonianSuffixes[] = {
    {"k r"}, {". a"}, {"a"}, {"a a s t a n e", NeedsHyphen}, {"a a s t a s e", NeedsHyphen},
    {"a a s t a s t e", NeedsHyphen}, {"a a s t a s e k s", NeedsHyphen}, {"a a s t a s e d", NeedsHyphen},
    {"a a s t a s e l t", NeedsHyphen}, {"a a s t a s t", NeedsHyphen}, {"a a s t a s e n a", NeedsHyphen},
    {"a a s t e l e", NeedsHyphen}, {"k o h a l i s e", NeedsHyphen}, {"k o h a l i n e", NeedsHyphen},
    {"k r o o n i s t e", NeedsHyphen}, {"n d a d", NeedsHyphen}, {"n d a t e", NeedsHyphen},
    {"n d a k s", NeedsHyphen}, {"n d a", NeedsHyphen}, {"n d a t", NeedsHyphen}, {"n d a i l", NeedsHyphen},
    {"l e", NeedsHyphen}, {"l t", NeedsHyphen}, {"n i", NeedsHyphen}, {"s t", NeedsHyphen}, {". x"}, {"a"}, {"b"},
    {"c"},
};

// Here the letter names are whole words, so "omicron upsilon" is two letters. Endings with names
// such as "etaton" or "omiton" go only with numbers that end in 0: 20 fits and 21 doesn't. No
// entry allows a hyphen, and only "omicron upsilon" may be raised.
constexpr CSuffixText GreekSuffixes[] = {
    {"delta rho chi"}, {"eta"}, {"eta sigma1"}, {"epsilon sigma1"}, {"omega nu"}, {"omicron"},
    {"omicron upsilon", MayBeRaised}, {"alpha"}, {"alpha omega rho alpha"}, {"omicron sigma1"}, {"epsilon"},
    {"omicron iota"}, {"omicron upsilon sigma1"}, {"etaton", {}, "0"}, {"etaton sigma1", {}, "0"},
    {"epsiton sigma1", {}, "0"}, {"ometon nu", {}, "0"}, {"omiton", {}, "0"}, {"omicron upsiton", {}, "0"},
    {"aton", {}, "0"}, {"omiton sigma1", {}, "0"}, {"epsiton", {}, "0"}, {"omicron iotaton", {}, "0"},
    {"omicron upsiton sigma1", {}, "0"}, {"tau mu"}, {"tau . mu"}, {"chi iota lambda"}, {"epsilon kappa"},
    {"epsilon kappa alpha tau"}, {". x"},
};

// "_а" is listed once with a required hyphen and once without flags. "5-а" fits only the first
// entry and "5а" only the second, so together they cover both spellings.
constexpr CSuffixText BulgarianSuffixes[] = {
    {"_л _в"}, {"_т _о", NeedsHyphen}, {"_т _е", NeedsHyphen}, {"_о", NeedsHyphen},
    {"_г _о _д _и _ш _н _а", NeedsHyphen}, {"_г _о _д _и _ш _е _н", NeedsHyphen}, {"_я", NeedsHyphen},
    {"_г _о _д _и _ш _н _о", NeedsHyphen}, {"_г _о _д _и _ш _н _и", NeedsHyphen},
    {"_г _о _д _и _ш _н _и _я _т", NeedsHyphen}, {"_г _о _д _и _ш _н _и _я", NeedsHyphen},
    {"_г _о _д _и _ш _н _а _т _а", NeedsHyphen}, {"_г _о _д _и _ш _н _о _т _о", NeedsHyphen},
    {"_г _о _д _и _ш _н _и _т _е", NeedsHyphen}, {"_м _а", NeedsHyphen}, {"_м _а _т _а", NeedsHyphen},
    {"_т _а", NeedsHyphen}, {"_а _т _а", NeedsHyphen}, {"_а", NeedsHyphen}, {"_и", NeedsHyphen}, {"_и _я", NeedsHyphen},
    {"_о _т _о", NeedsHyphen}, {"_и _е", NeedsHyphen}, {". x"}, {"_а"},
};

// The apostrophe is optional: in "5'te" the suffix starts at 2 and in "5te" at 1, and the number
// ends at 0 in both. A hyphen is allowed only before "T L", which in turn refuses the apostrophe.
// One entry with MayHaveApostrophe is enough for the model to admit that letter to the body. The
// dot in "i." belongs to the letter's name and isn't a full stop.
constexpr CSuffixText TurkishSuffixes[] = {
    {"T L", MayHaveHyphen}, {"i n", MayHaveApostrophe}, {"u n", MayHaveApostrophe}, {"u: n", MayHaveApostrophe},
    {"i. n", MayHaveApostrophe}, {"n i n", MayHaveApostrophe}, {"n u n", MayHaveApostrophe},
    {"n u: n", MayHaveApostrophe}, {"n i. n", MayHaveApostrophe}, {"a", MayHaveApostrophe}, {"e", MayHaveApostrophe},
    {"i", MayHaveApostrophe}, {"u", MayHaveApostrophe}, {"u:", MayHaveApostrophe}, {"i.", MayHaveApostrophe},
    {"y a", MayHaveApostrophe}, {"y e", MayHaveApostrophe}, {"y i", MayHaveApostrophe}, {"y u", MayHaveApostrophe},
    {"y u:", MayHaveApostrophe}, {"y i.", MayHaveApostrophe}, {"t a", MayHaveApostrophe}, {"t e", MayHaveApostrophe},
    {"d a", MayHaveApostrophe}, {"d e", MayHaveApostrophe}, {"t a n", MayHaveApostrophe}, {"t e n", MayHaveApostrophe},
    {"d a n", MayHaveApostrophe}, {"d e n", MayHaveApostrophe}, {"l a", MayHaveApostrophe}, {"l e", MayHaveApostrophe},
    {"a r", MayHaveApostrophe}, {"e r", MayHaveApostrophe}, {"s i", MayHaveApostrophe}, {"l i", MayHaveApostrophe},
    {"l i.", MayHaveApostrophe}, {"l u", MayHaveApostrophe}, {"l u:", MayHaveApostrophe}, {"l i k", MayHaveApostrophe},
    {"l i. k", MayHaveApostrophe}, {"l u k", MayHaveApostrophe}, {"l u: k", MayHaveApostrophe},
    {"l e r i n", MayHaveApostrophe}, {"l a r u n", MayHaveApostrophe}, {"l e r u: n", MayHaveApostrophe},
    {"l a r i. n", MayHaveApostrophe}, {"l a r a", MayHaveApostrophe}, {"l e r e", MayHaveApostrophe},
    {"l e r i", MayHaveApostrophe}, {"l a r u", MayHaveApostrophe}, {"l e r u:", MayHaveApostrophe},
    {"l a r i.", MayHaveApostrophe}, {"l a r d a", MayHaveApostrophe}, {"l e r d e", MayHaveApostrophe},
    {"l a r d a n", MayHaveApostrophe}, {"l e r d e n", MayHaveApostrophe}, {"l a r l a", MayHaveApostrophe},
    {"l e r l e", MayHaveApostrophe}, {". x"}, {"a"}, {"b"}, {"c"},
};

// A comma attached to a name is part of that letter, so "a, j a," is three letters and has no
// comma in it. These endings need the hyphen, while "L t", "h" and "d" must follow the number
// directly.
constexpr CSuffixText LithuanianSuffixes[] = {
    {"a,", NeedsHyphen}, {"a s", NeedsHyphen}, {"a j a i", NeedsHyphen}, {"a, j a,", NeedsHyphen},
    {"a j a m e", NeedsHyphen}, {"a, s i a s", NeedsHyphen}, {"a i s i a i s", NeedsHyphen}, {"a m", NeedsHyphen},
    {"b i t u,", NeedsHyphen}, {"cv i a,", NeedsHyphen}, {"e i a", NeedsHyphen}, {"e r i", NeedsHyphen},
    {"e r i u s", NeedsHyphen}, {"i u s", NeedsHyphen}, {"i e j i", NeedsHyphen}, {"i a, j i", NeedsHyphen},
    {"i o s", NeedsHyphen}, {"i o s i o s", NeedsHyphen}, {"j u,", NeedsHyphen}, {"o", NeedsHyphen},
    {"o j o", NeedsHyphen}, {"o j i", NeedsHyphen}, {"o s i o s", NeedsHyphen}, {"o s", NeedsHyphen},
    {"o j e", NeedsHyphen}, {"u, j u,", NeedsHyphen}, {"r a,", NeedsHyphen}, {"s i o m s", NeedsHyphen},
    {"t a,", NeedsHyphen}, {"L t"}, {"h"}, {"d"}, {". x"}, {"a"}, {"b"}, {"c"},
};

// Shared by Croatian and Serbian in Latin script, so a change here affects both. "5-ih" passes and
// "5ih" is refused.
constexpr CSuffixText CroatianSuffixes[] = {
    {"i", NeedsHyphen}, {"i h", NeedsHyphen}, {"o g", NeedsHyphen}, {"o m", NeedsHyphen}, {"i m", NeedsHyphen},
    {"o j", NeedsHyphen}, {". x"}, {"a"}, {"b"}, {"c"},
};

// "e`" is a single letter. It must follow the number directly, as the entry has no flags.
constexpr CSuffixText CatalanSuffixes[] = {
    {"e`"}, {". x"}, {"a"}, {"b"}, {"c"},
};

// "5-a" is read by the first entry and "5a" by the plain "a". "l e a" has only the hyphenated
// form.
constexpr CSuffixText RomanianSuffixes[] = {
    {"a", NeedsHyphen}, {"l e a", NeedsHyphen}, {". x"}, {"a"}, {"b"}, {"c"},
};

// Every ending needs the hyphen, and "_с _от" also needs a number that ends in 3. The list has no
// ". x" or single-letter entries, so forms like "5.x" aren't read for this group.
constexpr CSuffixText BashkirSuffixes[] = {
    {"_с _ы", NeedsHyphen}, {"_л _ат _п", NeedsHyphen}, {"_хт _е", NeedsHyphen}, {"_с _е", NeedsHyphen},
    {"_г _ат", NeedsHyphen}, {"_з, _а _н", NeedsHyphen}, {"_с _от", NeedsHyphen, "3"},
};
// clang-format on

constexpr CLanguageTableRow<CSuffixText> NumberSuffixGroups[] = {
    {"@English"_languages, EnglishSuffixes},
    {"@Russian"_languages, RussianSuffixes},
    {"@German"_languages, GermanSuffixes},
    {"@French"_languages, FrenchSuffixes},
    {"Ukrainian"_languages, UkrainianSuffixes},
    {"@Spanish"_languages, SpanishSuffixes},
    {"@Armenian"_languages, ArmenianSuffixes},
    {"@Italian"_languages, {}},
    {"@Dutch"_languages, DutchSuffixes},
    {"Danish"_languages, DanishSuffixes},
    {"@Swedish"_languages, SwedishSuffixes},
    {"Finnish"_languages, FinnishSuffixes},
    {"@Norwegian"_languages, NorwegianSuffixes},
    {"@Portuguese"_languages, PortugueseSuffixes},
    {"Slovak"_languages, SlovakSuffixes},
    {"Polish"_languages, PolishSuffixes},
    {"Czech"_languages, CzechSuffixes},
    {"Hungarian"_languages, HungarianSuffixes},
    {"Latvian"_languages, LatvianSuffixes},
    {"Estonian"_languages, EstonianSuffixes},
    {"Greek"_languages, GreekSuffixes},
    {"Bulgarian"_languages, BulgarianSuffixes},
    {"Turkish"_languages, TurkishSuffixes},
    {"@Tatar"_languages, {}},
    {"@Lithuanian"_languages, LithuanianSuffixes},
    {"Croatian SerbianLatin"_languages, CroatianSuffixes},
    {"@Catalan"_languages, CatalanSuffixes},
    {"@Romanian"_languages, RomanianSuffixes},
    {"@Bashkir"_languages, BashkirSuffixes},
};

}  // namespace

// The result is empty both for a language without a row and for a row with no entries, such as
// Italian; the number model then declines to run. Only the first row with the language counts, so
// a second row for it would never be reached.
std::vector<CNumberSuffix> GetLanguageGroupSuffixes(LanguageId language) {
    std::vector<CNumberSuffix> suffixes;
    for (const CSuffixText& text : FindLanguageEntries(NumberSuffixGroups, language))
        suffixes.push_back({CLetterString(text.letters), CLetterString(text.numberEnds), text.flags});
    return suffixes;
}

}  // namespace Draveth
