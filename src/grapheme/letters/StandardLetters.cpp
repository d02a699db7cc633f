/*
 * Defines the letter sets that other code tests against, and converts between letter codes, digit
 * values and characters. The sets are built from lists of names and from one another at compile
 * time, so no order of initialisation matters at run time. A set made from others must stand below
 * them, since a constant expression can read only constants already defined. Code 0 is no letter:
 * the case table starts at 1, and the conversion from characters takes 0 to mean that there is no
 * such letter.
 */
#include "grapheme/letters/StandardLetters.h"

#include <algorithm>
#include <optional>

#include "platform/corvix/Text.h"

namespace Draveth {

constexpr CLanguageIdSet RomanceGroupLanguages = "@French @Italian @Catalan"_languages;

// GetGraphicsType counts how many members of each script's set an alphabet shares and takes the
// highest count, so adding letters to one of these sets can change the script found for a
// language.
constexpr CLetterSet LatinLetters =
    "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z a b c d e f g h i j k l m n o p q r s t u v w x y z"_letters;
// The underscore keeps a Cyrillic name apart from a Latin one of the same shape: _А and A are two
// letters. Й, Ъ, Ы and Ь are not in this set, so it does not serve as a test for any Cyrillic
// letter.
constexpr CLetterSet CyrillicLetters =
    "_А _Б _В _Г _Д _Е _Ж _З _И _К _Л _М _Н _О _П _Р _С _Т _У _Ф _Х _Ц _Ч _Ш _Щ _Э _Ю _Я _а _б _в _г _д _е _ж "
    "_з _и _к _л _м _н _о _п _р _с _т _у _ф _х _ц _ч _ш _щ _э _ю _я"_letters;
constexpr CLetterSet ArmenianLetters =
    "ar_A ar_Ye ar_E ar_Ea ar_I ar_Vo ar_O ar_ev ar_U ar_u ar_B ar_G ar_D ar_Z ar_Th ar_Zh ar_L ar_Kh ar_Ti "
    "ar_K ar_H ar_Di ar_Gh ar_Tch ar_M ar_Y ar_N ar_Sh ar_Ch ar_P ar_J ar_Rr ar_S ar_V ar_T ar_R ar_Ts ar_Pi "
    "ar_Q ar_F ar_b ar_g ar_d ar_z ar_th ar_zh ar_l ar_kh ar_ti ar_k ar_h ar_di ar_gh ar_tch ar_m ar_y ar_n "
    "ar_sh ar_ch ar_p ar_j ar_rr ar_s ar_v ar_t ar_r ar_ts ar_pi ar_q ar_f ar_a ar_ye ar_e ar_ea ar_i ar_vo "
    "ar_o"_letters;
constexpr CLetterSet GreekLetters =
    "Alpha Beta Gamma Delta Epsilon Zeta Eta Theta Iota Kappa Lambda Mu Nu Xi Omicron Pi Rho Sigma Tau "
    "Upsilon Phi Chi Psi Omega alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi "
    "omicron pi rho sigma sigma1 tau upsilon phi chi psi omega"_letters;
constexpr CLetterSet HebrewLetters =
    "alef bet gimel dalet he vav zayin het tet yod kaff kaf lamed memf mem nunf nun samekh ayin pef pe tsadif "
    "tsadi qof resh shin tav 2vav vavyod 2yod"_letters;
constexpr CLetterSet Digits2456789Letters = "2 4 5 6 7 8 9"_letters;
constexpr CLetterSet Digits01234579Letters = "0 1 2 3 4 5 7 9"_letters;
constexpr CLetterSet AllDigitsLetters = "0 1 2 3 4 5 6 7 8 9"_letters;
// Names are divided by spaces, so "--" is one letter of its own beside "-", not two hyphens.
constexpr CLetterSet SlashDashPlusLetters = "/ - -- +"_letters;
constexpr CLetterSet FillerLetters = ". - -- _ * ="_letters;
constexpr CLetterSet StarLetters = "*"_letters;
constexpr CLetterSet HyphenCommaLetters = "- ,"_letters;
constexpr CLetterSet ZeroLikeLetters = "0 O o _О _о"_letters;
constexpr CLetterSet CyrillicILetters = "_и _И"_letters;
constexpr CLetterSet CyrillicShortILetters = "_й _Й"_letters;
constexpr CLetterSet OTildeLetters = "O~ o~"_letters;
constexpr CLetterSet PeriodCommaColonLetters = ". , :"_letters;
constexpr CLetterSet ServiceLetters = "UNKNOWN CARRY SPACE NewLine LTR RTL"_letters;
constexpr CLetterSet SymbolLetters =
    "blt black_star check_mark white_bullet bullseye white_star black_square white_square "
    "black_up-pointing_triangle white_up-pointing_triangle black_right-pointing_triangle "
    "white_right-pointing_triangle black_down-pointing_triangle white_down-pointing_triangle "
    "black_left-pointing_triangle white_left-pointing_triangle diamonds black_diamond_minus_white_x lozenge"_letters;
// Vowels and consonants do not cover all letters between them: yod, for one, is in neither set, so
// a letter that is not a vowel need not be a consonant.
constexpr CLetterSet VowelLetters =
    "A E I O U Y OE A/ A^ A~ A: Ao AE E/ E^ E: I/ I^ I: O/ O^ O~ O: O1 U/ U^ U: Y/ Y: _А _Е _Е: _И _О _У _Ы "
    "_Э _Ю _Я _I _I: _Еу _Гу _Уv a e i o u y oe a/ a^ a~ a: ao ae e/ e^ e: i/ i^ i: o/ o^ o~ o: o1 u/ u^ u: "
    "y/ y: _а _е _е: _и _о _у _ы _э _ю _я _i _i: _еу _гу _уv _Ат _ат _От _от _Ут _ут A- a- A( a( A, a, E- e- "
    "E. e. E, e, Ev ev I- i- I, i, I. i. O- o- U- u- Uo uo U, u, Alpha Epsilon Eta Iota Omicron Upsilon Omega "
    "alpha epsilon eta iota omicron upsilon omega Aton Epsiton Etaton Iotaton Omiton Upsiton Ometon Iodie "
    "Upsidie aton epsiton etaton iotaton omiton upsiton ometon iodie upsidie idieton udieton E( e( I~ i~ I( "
    "i( O( o( U~ u~ U( u( Ao/ ao/ AE/ ae/ O1/ o1/ IJ ij ar_A ar_Ye ar_E ar_Ea ar_I ar_Vo ar_O ar_a ar_ye ar_e "
    "ar_ea ar_i ar_vo ar_o alef ayin _О: _о: _У: _у: _А( _а( _Е( _е( _А: _а: _Ут_ _ут_ _От: _от: _Ат: _ат: "
    "_Omega _omega _Omega| _omega| _Omega|1 _omega|1 _И| _и| _И: _и: _У| _у| _Ы: _ы: _АЕ _ае Yat yat _LY _ly "
    "_IotLY _iotly _BY _by _IotBY _iotby _Iote _iote _Оу _оу _О1 _о1 schwa Schwa Izhitsa izhitsa A` E` I` O` "
    "U` Y` a` e` i` o` u` y` O\" o\" U\" u\" _У\" _у\" _Izhitsa\" _izhitsa\""_letters;
// An accent can move a letter across: Y, Y/ and Y: are vowels above, while Y^ is listed here.
constexpr CLetterSet ConsonantLetters =
    "B C D F G H J K L M N P Q R S T V W X Z C, N~ D- _Б _В _Г _Д _Ж _З _Й _К _Л _М _Н _П _Р _С _Т _Ф _Х _Ц "
    "_Ч _Ш _Щ _J b c d f g h j k l m n p q r s t v w x z ss c, n~ d- _б _в _г _д _ж _з _й _к _л _м _н _п _р "
    "_с _т _ф _х _ц _ч _ш _щ _j _Ж, _ж, _Н, _н, _Хт _хт Sv sv _Г/ _г/ _S _s _К/ _к/ C/ c/ Cv cv Dv d' D-1 d-1 "
    "G( g( G, g' K, k, L, l, L' l' L1 l1 N/ n/ N, n, Nv nv R/ r/ R, r, Rv rv S/ s/ S, s, T, t, Tv t' Z/ z/ Z. "
    "z. Zv zv Beta Gamma Delta Zeta Theta Kappa Lambda Mu Nu Xi Pi Rho Sigma Tau Phi Chi Psi beta gamma delta "
    "zeta theta kappa lambda mu nu xi pi rho sigma sigma1 tau phi chi psi Io io _Tn1 _ЛЬ _НЬ _Tn _Ц1 _tn1 _ль "
    "_нь _ц1 _tn C^ c^ C. c. G^ g^ G. g. H^ h^ H- h- L/ l/ L. l. S^ s^ T- t- W^ w^ Y^ y^ J^ j^ Eng eng f1 k1 "
    "n' f- W/ w/ W: w: ar_B ar_G ar_D ar_Z ar_Th ar_Zh ar_L ar_Kh ar_Ti ar_K ar_H ar_Di ar_Gh ar_Tch ar_M "
    "ar_Y ar_N ar_Sh ar_Ch ar_P ar_J ar_Rr ar_S ar_V ar_T ar_R ar_Ts ar_Pi ar_Q ar_F ar_b ar_g ar_d ar_z "
    "ar_th ar_zh ar_l ar_kh ar_ti ar_k ar_h ar_di ar_gh ar_tch ar_m ar_y ar_n ar_sh ar_ch ar_p ar_j ar_rr "
    "ar_s ar_v ar_t ar_r ar_ts ar_pi ar_q ar_f bet gimel dalet het vav zayin tet kaf kaff lamed mem memf nun "
    "nunf pe pef tsadi tsadif qof resh shin tav 2vav _Г) _г) _К. _к. _Т, _т, _П) _п) _Х, _х, _Ч, _ч, _К, _к, "
    "_ТЦ _тц _НГ _нг _К| _к| _Ч| _ч| _Г- _г- _З, _з, _С, _с, _С. _с. _Ж: _ж: _З: _з: _Ч: _ч: B- b- B2 b2 D2 "
    "d2 K2 k2 Fita fita _Xi _xi _Psi _psi _Чх _чх _Кб _кб _К,2 _к,2 _Н,2 _н,2 _За _за _Ча _ча _Ча, _ча, _Ха "
    "_ха _Ж( _ж( he samekh W` w`"_letters;
// Above 0x80 the list has gaps, 0x86 and 0x89 among them, so a range test could not replace it.
constexpr CLetterSet ControlCodeLetters =
    "0x01 0x02 0x03 0x04 0x05 0x06 0x07 0x08 0x09 0x0A 0x0B 0x0C 0x0D 0x0E 0x0F 0x10 0x11 0x12 0x13 0x14 0x15 "
    "0x16 0x17 0x18 0x19 0x1A 0x1B 0x1C 0x1D 0x1E 0x1F 0x7F 0x80 0x81 0x82 0x83 0x84 0x85 0x87 0x88 0x8A 0x8C "
    "0x8D 0x8E 0x8F 0x90 0x93 0x94 0x98 0x9A 0x9C 0x9D 0x9E 0x9F"_letters;
constexpr CLetterSet MarkLetters = "' ~ * dg TM \" `"_letters;
constexpr CLetterSet CommaPeriodUnderscoreQuoteLetters = ", . _ \""_letters;
constexpr CLetterSet EmptyLetters;
// Differs from the next set in one member only, % here and _ there.
constexpr CLetterSet LatinDigitsPercentLetters = LatinLetters | AllDigitsLetters | "- ~ %"_letters;
constexpr CLetterSet LatinDigitsUnderscoreLetters = LatinLetters | AllDigitsLetters | "~ - _"_letters;
constexpr CLetterSet SlashDashPlusCarryLetters = SlashDashPlusLetters | CLetterSet{LetterCarry};
constexpr CLetterSet DigitsPeriodCommaColonLetters = AllDigitsLetters | PeriodCommaColonLetters;

// Indexed by a combination of CaseMask bits, so that a test for several cases at once is a single
// lookup.
constexpr std::array<CLetterSet, 16> CaseMaskLetters = [] {
    CLetterSet caseless, small, capital;
    // Every code starts out caseless and loses that only if a table row marks it small or capital,
    // so a code without a row stays caseless.
    for (int code = 1; code < Tongara::lettersCount; code++)
        caseless.Add(code);
    for (const Tongara::CLetterRow& row : Tongara::CommonLetterRows) {
        if (row.kind == Tongara::CLetterRow::Small)
            small.Add(row.code);
        if (row.kind == Tongara::CLetterRow::Capital)
            capital.Add(row.code);
    }
    // Has to wait until all rows are read, as both sets must be complete before they are taken
    // away.
    caseless -= small | capital;

    // The title bit adds nothing: the letter tables hold no title-case letter.
    std::array<CLetterSet, 16> sets;
    // Each entry is the union of the sets whose bits are in the mask: Small | Capital gives both
    // cases, and mask 0 gives the empty set.
    for (int mask = 0; mask < 16; mask++)
        sets[mask] = (mask & CaseMask::Caseless ? caseless : EmptyLetters) |
                     (mask & CaseMask::Small ? small : EmptyLetters) |
                     (mask & CaseMask::Capital ? capital : EmptyLetters);
    return sets;
}();

// More than capitals: punctuation, symbols and any other code without a case are in it too. Digits
// have to be taken out by name.
constexpr CLetterSet NotSmallNotDigitLetters =
    CaseMaskLetters[CaseMask::Caseless | CaseMask::Capital] - AllDigitsLetters;

// Relies on the ten digits following one another in Unicode: for the letter 7 it takes u'0' from
// u'7' and gives 7. The result is used as an array index, so the letter must be a digit.
int DigitValue(Letter letter) {
    CVX_ASSERT(AllDigitsLetters.Has(letter));
    return Tongara::GetUnicodeFromLetter(letter) - u'0';
}

// The inverse of DigitValue: 4 gives u'0' + 4, which is u'4', and then its letter. A value of 10
// would give the character after u'9', a colon, hence the assertion.
Letter DigitLetter(int value) {
    CVX_ASSERT(value >= 0 && value <= 9);
    return Tongara::GetLetterFromUnicode(static_cast<char16_t>(u'0' + value));
}

// Looks strictly above the given letter, so passing the last member found continues the walk. A
// start of -5 is taken as -1, and one of 9000 as 8191.
int NextLetterInSet(const CLetterSet& letters, int letter) {
    // Every member lies above a start below -1 too, so such a start asks for the first member as -1 does; none lies
    // above the last place of the set, whatever the start beyond it.
    constexpr int LastPlace = 8191;
    return letters.Next(std::clamp(letter, -1, LastPlace));
}

Cvx::CUnicodeSet LetterSetToUnicodeSet(const CLetterSet& letters) {
    Cvx::CUnicodeSet characters;
    for (Letter letter : letters)
        characters.insert(Tongara::GetUnicodeFromLetter(letter));
    return characters;
}

// Every character must have a letter. Each one is a single UTF-16 unit, so a character that needs
// a surrogate pair cannot be given.
CLetterSet UnicodeSetToLetterSet(const Cvx::CUnicodeSet& characters) {
    CLetterSet letters;
    for (char16_t character : characters) {
        const Letter letter = Tongara::GetLetterFromUnicode(character);
        // Without this check, an unknown character would put code 0 into the set as if it were a
        // letter.
        CVX_ASSERT(letter != 0);
        letters.Add(letter);
    }
    return letters;
}

// All or nothing: if the text does not convert to code page 1251, `chars` is emptied, losing what
// it held before. Go by the answer and not by whether `chars` is empty, since an empty string does
// not by itself mean failure.
bool UnicodeTextToLetterChars(std::u16string_view text, std::string& chars) {
    std::optional<std::string> converted = Cvx::ToCodePage1251(text);
    chars = converted ? std::move(*converted) : std::string();
    // Still right after the move above: moving the string out leaves the optional engaged.
    return converted.has_value();
}

}  // namespace Draveth
