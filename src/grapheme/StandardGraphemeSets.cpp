/*
 * Builds constant sets of graphemes during compilation, from lists of names, unions of earlier
 * sets and a table of accents. Three helpers scan that table: one widens a set by its accented
 * forms, the other two collect accented forms alone. Several lists stay under a Bare name beside
 * their widened set, so that a union can take the list without the accents. A constant has
 * external linkage only through its extern declaration in the header; without one it is private to
 * this file. Each set must stand below those it is built from.
 */
#include "grapheme/StandardGraphemeSets.h"

#include "grapheme/accents/AccentTables.h"

namespace Draveth {

namespace {

constexpr CAccentRow AccentRows[] = {
#include "grapheme/tables/GraphemeAccents.inc"
};

// Works on a copy, so the list passed in stays bare. The copy is both searched and extended in one
// pass: a form added by one row can serve as the base of a later row, but not of an earlier one,
// so the order of the rows can change the result.
constexpr CGridSet WithAccentedForms(CGridSet graphemes) {
    for (const CAccentRow& row : AccentRows)
        if (row.kind != AccentKind::Joined && graphemes.Has(row.base))
            graphemes.Add(row.accented);
    return graphemes;
}

// Collects into a new set, so the bases themselves are not carried over, and a form found here
// never serves as a base for another row.
constexpr CGridSet FormsWithAccentAbove(const CGridSet& bases) {
    CGridSet forms;
    for (const CAccentRow& row : AccentRows)
        if (IsAccentAbove(row.kind) && bases.Has(row.base))
            forms.Add(row.accented);
    return forms;
}

// Takes no bases: the whole table is scanned, and a row counts when its accent is above or a comma
// below and does not touch the body.
constexpr CGridSet GraphemesWithFreeAccent() {
    CGridSet forms;
    for (const CAccentRow& row : AccentRows)
        if ((IsAccentAbove(row.kind) || row.kind == AccentKind::CommaBelow) && !row.touchesBody)
            forms.Add(row.accented);
    return forms;
}

}  // namespace

// The suffix resolves the names during compilation, so "@ALL" cannot stand in these lists: AddAll
// is not constexpr.
constexpr CGridSet MultiStickGraphemes = "|| |||"_graphemes;
constexpr CGridSet TwoStemGraphemes = "n U Н И П Ц Н, u1"_graphemes;
constexpr CGridSet ThreeStemGraphemes = "m Ш Щ"_graphemes;

// DottedStickGraphemes is derived from this set, so a stick added here also brings its forms with
// an accent above into that one.
constexpr CGridSet StickGraphemes = "| I l 1 l1 |1 ar_l"_graphemes;

// The shape sets take their accented forms only after every set of this file up to the open digits is built, and a
// union holds what its parts held when it was taken. So a union of a shape set, unless it takes accented forms of its
// own, holds the shape set's list alone; that list is kept under a name of its own for it.
constexpr CGridSet BareNarrowGraphemes = "| 1 l I l1 [ ] ! !1 l2 i, vav nunf ar_l"_graphemes;
constexpr CGridSet NarrowGraphemes = WithAccentedForms(BareNarrowGraphemes);

// Also the first part of BareRoundedGraphemes1: a name added here reaches RoundedGraphemes1 and
// SplitGraphemes1 as well.
constexpr CGridSet UserPatternRoundGraphemes =
    "01 2 3 4 5 6 7 8 9 A B D E E1 F G M O P Q R S W X Y Z << >> a a1 d e g g1 q Б Ф Ч Я б б1 Л Ж (c) (R) TM "
    "# $ % & &1 + ? ?1 @ J нм д2 $1 pm в1 beta1 г1 г1-1 Еу SS o_ Yen ii: i:i: Д1 D-1 d-1 d-2 Атат Theta theta "
    "theta1 gamma Delta delta zeta eta kappa Л1 lambda lambda1 mu Xi xi pi rho rho1 Sigma sigma1"_graphemes;

constexpr CGridSet BareRoundedGraphemes1 =
    UserPatternRoundGraphemes |
    "upsilon chi Omega Euro c/o ar_Z ar_Ti ar_ti ar_k ar_di ar_Di ar_tch ar_n1 ar_sh ar_J ar_j ar_Ts ar_ts ar_q "
    "ar_F ar_f alef Sheqel tet ayin tsadif pe tsadi qof shin shin1 lamed memf mem samekh pef 01rev 2rev 3rev 4rev "
    "5rev 6rev 9rev %rev ?rev Yat Yat1 Г) К-2 П) За Ха Тц К-1 Ч-1 Ут B2 b2 k-2 ar_v ar_V1 Ч,1 D2 d2 ocra_0"_graphemes;
constexpr CGridSet RoundedGraphemes1 = WithAccentedForms(BareRoundedGraphemes1);

constexpr CGridSet BareOpenGraphemes1 =
    "c y Д Э L L2 V sigma ar_g ar_z ar_z1 ar_E ar_Ye ar_ye ar_b ar_Th ar_th ar_zh ar_L ar_Sh ar_Ch gimel bet "
    "kaf"_graphemes;
constexpr CGridSet OpenGraphemes1 = WithAccentedForms(BareOpenGraphemes1);

// The second grouping is not a copy of the first. Of the shapes that are rounded there, O, Q, M
// and W are merged here, a1, d, R, << and >> are stems, and e, D, F and 8 are open.
constexpr CGridSet BareRoundedGraphemes2 =
    "01 2 3 5 6 7 A E E1 G P S X Y Z a g g1 q Б Ч б б1 (c) (R) $ + ? ?1 +- д2 $1 в1 beta1 г1 г1-1 Еу SS o_ "
    "Yen Д1 d-2 Атат Theta theta theta1 gamma Delta delta zeta kappa lambda lambda1 mu Xi xi rho1 Sigma "
    "sigma1 chi Omega Euro ar_Z ar_Ti ar_ti ar_k ar_di ar_Di ar_tch ar_n1 ar_sh ar_J ar_j ar_Ts ar_ts ar_q "
    "ar_F ar_f alef Sheqel tet ayin tsadif pe tsadi qof shin shin1 lamed pef 01rev 2rev 3rev 4rev 5rev 6rev "
    "9rev %rev ?rev Yat Yat1 Г) К-2 П) За Ха Тц К-1 Ч-1 Ут B2 b2 k-2 ar_v ar_V1 Ч,1 d2 ocra_0"_graphemes;
constexpr CGridSet RoundedGraphemes2 = WithAccentedForms(BareRoundedGraphemes2);

constexpr CGridSet BareOpenGraphemes2 =
    "e y Д Л Я D V Э F 8 D-1 sigma Л1 ar_g ar_z ar_z1 ar_E ar_b ar_Ye ar_ye ar_Th ar_th ar_zh D2"_graphemes;
constexpr CGridSet OpenGraphemes2 = WithAccentedForms(BareOpenGraphemes2);

constexpr CGridSet BareMergedGraphemes1 =
    "m rn Ш Ы Ю ff fl fi ffl ffi fr ft tt ty fy tf fo fe fc fa1 ri го rf te ta1 to rt ге то тс те от ст ет рт "
    "ют та га та1 га1 эт эд зд вд ад да ед де од до OE oe AE ae ffi^ fi^ fi/ fi` ri^ ri/ ri` ri: ti ti/ ti` "
    "rc fo1 ro1 to1 ЛЬ НЬ fao ГОтат ГАтат ТОтат ТАтат phi psi omega pi1 prm Fr Pts IJ ij ar_Kh ar_kh ar_P "
    "ar_p ar_p1 ar_t ar_t1 ar_pi vavyod"_graphemes;
constexpr CGridSet MergedGraphemes1 = WithAccentedForms(BareMergedGraphemes1);

constexpr CGridSet BareMergedGraphemes2 =
    "O Q % M W Ж m rn Ф Ш Ы Ю TM B нм ff fl fi ffl ffi fr ft tt ty fy tf fo fe fc fa1 ri го rf te ta1 to rt "
    "ге то тс те от ст ет рт ют та га та1 га1 эт эд зд вд ад да ед де од до OE oe AE ae ffi^ fi^ fi/ fi` ri^ "
    "ri/ ri` ri: ti ti/ ti` rc fo1 ro1 to1 ЛЬ НЬ fao ГОтат ГАтат ТОтат ТАтат phi psi omega pi1 prm c/o Fr Pts "
    "IJ ij ar_Kh ar_kh ar_P ar_p ar_p1 ar_t ar_t1 ar_pi memf mem samekh vavyod"_graphemes;
constexpr CGridSet MergedGraphemes2 = WithAccentedForms(BareMergedGraphemes2);

constexpr CGridSet BareStemGraphemes1 =
    "П n Ц H И U U, u, u1 N h b Ь Ъ Io io Ц1 Tn tn Tn1 tn1 'n Eng eng H| Н,2 ar_A ar_i ar_gh ar_m ar_M ar_n "
    "ar_Rr ar_rr ar_ea he het tav 2vav l.l"_graphemes;
constexpr CGridSet StemGraphemes1 = WithAccentedForms(BareStemGraphemes1);

constexpr CGridSet BareStemGraphemes2 =
    "П n Ц H И U U, u, u1 N h b Ь Ъ a1 d << >> ii: i:i: 'n Eng eng H| Н,2 Io io d-1 Ц1 Tn tn Tn1 tn1 R eta pi "
    "upsilon ar_A ar_i ar_gh ar_M ar_m ar_n ar_Rr ar_rr ar_ea he het tav 2vav l.l"_graphemes;
constexpr CGridSet StemGraphemes2 = WithAccentedForms(BareStemGraphemes2);

constexpr CGridSet SplitGraphemes1 =
    BareRoundedGraphemes1 | BareOpenGraphemes1 | BareMergedGraphemes1 | BareStemGraphemes1;

// Not the same members as SplitGraphemes1 in another order: c, L, 4 and 9 are in that union, but
// in none of these four lists.
constexpr CGridSet SplitGraphemes2 =
    BareRoundedGraphemes2 | BareOpenGraphemes2 | BareMergedGraphemes2 | BareStemGraphemes2;

// A figure added here spreads widely: to the stroke, dot, non-word, accent mark and omnifont mark
// sets, and through the stroke set to the three sets that join narrow shapes with marks.
constexpr CGridSet FigureGraphemes =
    "black_triangle_up white_triangle_up black_triangle_down white_triangle_down black_diamond white_diamond "
    "black_circle white_circle bullseye black_square white_square black_star white_star black_triangle_right "
    "white_triangle_right black_triangle_left white_triangle_left black_diamond_x tick"_graphemes;

constexpr CGridSet FigureOrStrokeGraphemes = FigureGraphemes | "- ч- ' ` \" / \\ ar_! ar_?"_graphemes;

constexpr CGridSet DotPunctuationGraphemes = ". , : ; ;rev ,rev ar_:"_graphemes;

// The backslash belongs to the C++ literal; the name is a double quote followed by 1, a different
// grapheme from the plain double quote.
constexpr CGridSet LowQuoteGraphemes = "\"1"_graphemes;

constexpr CGridSet SlashGraphemes = "/ \\"_graphemes;

// Taken before the narrow set has its accented forms: "I", "l" and "i," are in it, "I/", "I:" and "i" are not, and
// neither are they in the set of narrow marks and brackets built from it.
constexpr CGridSet NarrowOrMarkGraphemes =
    FigureOrStrokeGraphemes | DotPunctuationGraphemes | LowQuoteGraphemes | BareNarrowGraphemes;

constexpr CGridSet NarrowMarkOrBracketGraphemes = NarrowOrMarkGraphemes | "( ) { } [ ]"_graphemes;

constexpr CGridSet NarrowMarkBracketOrStemGraphemes =
    WithAccentedForms(NarrowMarkOrBracketGraphemes | "t j l l1 I | i, ! !1"_graphemes);

constexpr CGridSet TailGraphemes = "Д Ц Щ u, Н, Ж,"_graphemes;

constexpr CGridSet NonWordGraphemesBase = FigureGraphemes | "\" ' * + , - . : ; ^ _ ~ ` \"1 -- UNKNOWN ="_graphemes;

// The slash counts as a bracket here and so becomes a non-word grapheme below; the backslash is in
// neither set.
constexpr CGridSet BracketGraphemes = "/ ( ) [ ] { }"_graphemes;

constexpr CGridSet NonWordGraphemes = NonWordGraphemesBase | BracketGraphemes;

// Differs from StickGraphemes at both ends: t and l2 are added, |1 and ar_l are left out.
constexpr CGridSet StickLikeGraphemes = "l | I 1 l1 t l2"_graphemes;

// Only the accented forms come from the sticks; "i," is not left to the table but named outright.
constexpr CGridSet DottedStickGraphemes = FormsWithAccentAbove(StickGraphemes) | "i,"_graphemes;

constexpr CGridSet SmallNGraphemes = "n п"_graphemes;

constexpr CGridSet SmallRGraphemes = "r г"_graphemes;

constexpr CGridSet SideBySideGraphemes =
    "\" \"1 % TM нм Ы ii: i:i: i: prm c/o IJ ij << >> 1of2 1of4 3of4 1of8 3of8 5of8 7of8 l.l"_graphemes;

// The accent table supplies the letters with a detached accent; shapes whose parts are apart for
// other reasons, such as % or =, have to be named.
constexpr CGridSet StackedPartGraphemes =
    GraphemesWithFreeAccent() |
    "! % : ; = ? j +- ri ri^ ri: o_ ii: i:i: -% ri/ ri` !1 ?1 ij 'n |1 arr_UD_ div ~= == <= >="_graphemes;

constexpr CGridSet PeriodCommaDashGraphemes = ". , --"_graphemes;

constexpr CGridSet RasterRecognizerGraphemes =
    "01 2 3 4 7 8 9 A B E E1 F G P R X Y Z a b d g g1 k q У E: e: Б Д Ж Ф Ч Я б б1 Л Й (c) (R) SS Уv Yen Pnd "
    "N~ Д1 Delta delta kappa mu rho rho1 Sigma Omega ar_B ar_b ar_k ar_P ar_F ar_f alef tsadi shin shin1 tet "
    "pe Sheqel lamed"_graphemes;

constexpr CGridSet SmallRoundGraphemes = "o c a1 з"_graphemes;

constexpr CGridSet RasterPatternPunctuationGraphemes =
    ". , : ; O ? ! ~ ` \" + - = +- < > | || [ ] ( ) { } ar_: ar_? ar_! ;rev ,rev ' \"1"_graphemes;

constexpr CGridSet MonospaceWideGraphemes = WithAccentedForms(
    "01 2 3 4 5 6 7 8 9 A B C D E E1 F G H K M N O P Q R S V U W X Y Z a a1 b d e f g g1 h k k1 n q Б И П У Ц "
    "Ч Ъ Ь Э б б1 в1 beta1 г1 г1-1 д2 SS Еу Yen Д1 gamma Delta delta zeta kappa lambda lambda1 mu xi Xi rho "
    "rho1 sigma Sigma sigma1 upsilon phi chi psi Omega omega pi1 Euro"_graphemes);

// Close to DotPunctuationGraphemes, but with the apostrophe and without ;rev and ,rev.
constexpr CGridSet FigureOrDotGraphemes = FigureGraphemes | ". , ; : ' ar_:"_graphemes;

// Not the complement of the wide set: H, K, N, U and n are in both, so being in one does not rule
// out the other.
constexpr CGridSet MonospaceNarrowGraphemes =
    "| I J l 1 [ ] { } ( ) ' . , : ; г r < > П n Ц H И U u1 N || н- ч- т- д- я- K -н -ц Ь ar_: upsilon s1 l.l"_graphemes;

constexpr CGridSet SmallCVGraphemes = "c v"_graphemes;

constexpr CGridSet SmallHMGraphemes = "h m"_graphemes;

constexpr CGridSet SmallMNDGraphemes = "m n d"_graphemes;

// Follows SmallHMGraphemes when that changes; WideStemGraphemes names h and m itself and does not.
constexpr CGridSet RightStemGraphemes = SmallHMGraphemes | "U u1 H K a1 Ц n п d k k1 M- L ii: i:i: l.l R"_graphemes;

constexpr CGridSet WideStemGraphemes = "h m ш щ M d Ы k k1 W"_graphemes;

constexpr CGridSet CapitalIStickGraphemes = "I |"_graphemes;

constexpr CGridSet BareBodyGraphemes =
    "01 2 3 4 5 6 7 8 9 A B D E E1 F G M N P Q R S W X Y Z a a1 d e f g g1 k q У Б Ф Ч Э Я б б1 Ж (c) (R) TM "
    "# $ % & &1 + ? ?1 @ = +- нм д2 $1 pm в1 beta1 k1 SS Еу Yen Д1 Атат Theta theta theta1 gamma Delta delta "
    "zeta kappa lambda1 mu xi Xi rho1 sigma Sigma sigma1 phi chi psi Omega omega pi1 Euro"_graphemes;
constexpr CGridSet BodyGraphemes = WithAccentedForms(BareBodyGraphemes);

// Accented forms are named one by one and no table is consulted: "O:" is a member while O is not.
constexpr CGridSet ContourCheckGraphemes = "W ге П | s m d га1 fc Й Ю И Я 1of8 O: ri: a^ ti` ar_l n~"_graphemes;

constexpr CGridSet ArchStemGraphemes = WithAccentedForms("U u1 И Н П Ц Л ii: i:i: У V l.l"_graphemes);

constexpr CGridSet SmallBowlGraphemes = WithAccentedForms("o a1 d q"_graphemes);

constexpr CGridSet UnderlineStickGraphemes = WithAccentedForms("1 l | I << >> t . , < > +- / )"_graphemes);

// The added signs and letters are widened too, so u and J bring their accented forms along with
// the narrow shapes.
constexpr CGridSet UnderlineNarrowGraphemes = WithAccentedForms(BareNarrowGraphemes | "> < >> << u J - / )"_graphemes);

constexpr CGridSet OmnifontMarkGraphemes1 =
    FigureGraphemes |
    ". ,rev \"1 \" ' ` ^ ~ * dg TM ar_! ar_? (c) (R) н- -н и- -ц ч- M- T- д- я- TM- -TM << >> \\"_graphemes;

constexpr CGridSet OmnifontMarkGraphemes2 = OmnifontMarkGraphemes1 | ", _"_graphemes;

// Holds the same members as OmnifontMarkGraphemes2, but written out in full: a name added to the
// first set's own list reaches the second and not this one.
constexpr CGridSet OmnifontMarkGraphemes3 =
    FigureGraphemes |
    ", . _ ,rev \"1 \" ' ` ^ ~ * dg TM ar_! ar_? (c) (R) н- -н и- -ц ч- M- T- д- я- TM- -TM << >> \\"_graphemes;

// Stays without accented forms, unlike UnderlineNarrowGraphemes, and has j where that one lists
// the dash.
constexpr CGridSet RasterNarrowGraphemes1 = BareNarrowGraphemes | "> < >> << u J j ) /"_graphemes;

// A list of its own, so changes to BareNarrowGraphemes do not reach it; the square brackets, for
// one, are not here.
constexpr CGridSet RasterNarrowGraphemes2 = "> < >> << u 1 l | I t s ) /"_graphemes;

constexpr CGridSet LigatureGraphemes = "oe OE ae AE НЬ ЛЬ IJ ij AE/ ae/ oe/ Fr Pts"_graphemes;

constexpr CGridSet OpenDigitGraphemes = "3 4 5 7 9"_graphemes;

constexpr CGridSet AccentMarkGraphemes =
    FigureGraphemes |
    "\"1 \" ' ` ^ ~ - , . _ ar_- :_up ^_up /_up `_up .:_up ::_up t_up I_up f_up 1_up |_up o_up o/_up g_e_up "
    "~_up (_up -_up \"_up '_up v_up !_up !:_up ._up ,_dn ,_dn1 yod over 2yod"_graphemes;

constexpr CGridSet RasterHighMarkGraphemes = "\" ' ` ^ ~ * dg TM ч- ar_! ar_? o_"_graphemes;

// Shares no member with the high marks: the plain double quote is there, \"1 is here.
constexpr CGridSet RasterLowMarkGraphemes = ", . _ \"1 ,rev"_graphemes;

// The set names no grapheme: none is held back from teaching, and the dialog leaves out whatever it holds.
constexpr CGridSet TrainingExcludedGraphemes;

}  // namespace Draveth
