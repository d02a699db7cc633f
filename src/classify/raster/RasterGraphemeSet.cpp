/*
 * Defines one constant set of graphemes, spelled out as a single list of names that the
 * `_graphemes` literal operator turns into a `CGridSet` during compilation. It holds data only,
 * and the included header's `extern` declaration is what gives this `const` object external
 * linkage, so that other sources can refer to it.
 */
#include "classify/raster/RasterGraphemeSet.h"

namespace Draveth {

// `constinit` makes a list that cannot be evaluated at compile time a build error, and lets other
// static initialisers read the set whatever their order. The adjacent pieces join into one literal
// before the suffix applies, so each piece but the last must end in a space: without it, `]` and
// `a` at the first join would become `]a`. `\\` and `\"` each stand for one character.
constinit const CGridSet RasterGraphemeSet =
    "! $ % ( ) / 01 1 2 3 4 5 6 7 8 9 : ; < > ? A B C D E F G H I J K L M N O P Q R S T U V W X Y Z [ \\ ] "
    "a a1 b d e f g g1 h i j k l m n q r У t { | } +- e: E: Б Г Д Ж И Й Л П Ф Ц Ч Ш Щ Ъ Ы Ь Э Ю Я б д2 й1 "
    "$1 pm в1 l1 г1 M- A` a` a1` A^ a^ a1^ A: a: C, E` e` E/ e/ E^ e^ I^ I: O^ O: U` U^ U: OE oe SS Еу Г' "
    "Уv a1: o_ Pnd Yen ii: i:i: -% E1 u1 A/ a/ a1/ N~ n~ O/ O` I/ I` U/ !1 ?1 Ao ao a1o AE ae A~ a~ a1~ "
    "A( a( A, a, a1, A| a| O~ O| O\" U, U| Uo U\" E, e, Ev ev E| e| E. e. Y/ y/ Y: y: Io io I, I| C/ Cv Dv "
    "d' D-1 d-1 G( g( g1( G, g' g1' K, k, L2 l2 L' l' L, l, N/ n/ Nv nv N, n, R/ Г/ Rv rv R, r, Sv S, S/ "
    "Tv t' T, t, Zv Z/ Z. ЛЬ НЬ K/ Ц1 Tn tn Tn1 tn1 i, u, d-2 Атат Отат Ж, H, u1: f2 'A 'E 'Y 'Omega 'O "
    "'I 'H a1! E1/ I! i!: O! U! u/: gamma Delta delta zeta eta eta/ kappa Л1 lambda lambda1 mu Xi xi pi "
    "rho1 Sigma sigma sigma1 tau upsilon upsilon: upsilon/ upsilon/: phi chi Psi Omega omega omega/ O( "
    "Euro Fr Fr1 Lira Pts cent bug C^ C. E( e( G^ g^ g1^ G. g. g1. H^ h^ H| I~ I( IJ ij J^ L. l. 'n Eng "
    "eng S^ T| t| U~ U( W^ W` W/ W: Y^ y^ Y` y` s1 Ao/ ao/ a1o/ AE/ ae/ oe/ O1/ dag ddag prm |1 par c/o "
    "female male spades clubs hearts black_diamond 1of2 1of4 3of4 1of8 3of8 5of8 7of8 cap 1rev 2rev 3rev "
    "4rev 5rev 6rev 7rev 9rev Sheqel alef bet gimel dalet he vav zayin het tet yod kaff kaf lamed memf "
    "mem nunf nun samekh ayin pef pe tsadif tsadi qof resh shin shin1 tav 2vav vavyod 2yod ar_A ar_b ar_g "
    "ar_d ar_Ye ar_ye ar_Z ar_z ar_z1 ar_E ar_Ea ar_ea ar_Th ar_th ar_zh ar_i ar_L ar_Kh ar_kh ar_Ti "
    "ar_ti ar_k ar_H ar_H1 ar_Di ar_di ar_Gh ar_gh ar_tch ar_M ar_m ar_N ar_n ar_n1 ar_Sh ar_sh ar_Ch "
    "ar_ch ar_P ar_p ar_p1 ar_J ar_j ar_Rr ar_rr ar_v ar_t ar_r ar_Ts ar_ts ar_U ar_pi ar_q ar_F ar_f "
    "ar_ev ar_t1 ar_h 01rev ;rev %rev ?rev Yat ar_l Г) К-2 П) П, X, Ч, Ча Ча, За K,1 Xa Тц К-1 Ч-1 Г-1 Ут "
    "И| У| B2 b2 k-2 T,1 H,2 ar_h1 ar_V1 dv K1 НГ З, K,2 Ж( Ч,1 Отат: Атат: Ж: З: И: Ч: Ы: D2 d2 K2 k2 k/"_graphemes;

}  // namespace Draveth
