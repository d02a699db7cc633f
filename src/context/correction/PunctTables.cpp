/*
 * Spells out the punctuation that may stand around words and numbers, in one array of texts for
 * each script, quote style or side, with a span over each array for other sources to use. Spaces
 * part the letters of a sequence, so `( <<` is two letters while `--` is one. Combinations are
 * listed whole, because `CPunctSequences` matches complete sequences and does not put shorter ones
 * together. The order within an array carries no meaning, as the sequences are sorted and their
 * duplicates dropped when a table is built.
 */
#include "context/correction/PunctTables.h"

namespace Draveth {

// clang-format off
constexpr std::string_view CyrillicLeadingPunctTexts[] = {
    ". . .", "(", "/", "(c)", "[", "-", "--", "blt", "\"", "( \"", "\" (", "\"1", "( \"1", "\"1 (", "<<", "( <<",
};
// `constinit` makes the compiler reject any initializer that is not constant. The span is thus
// ready before dynamic initialization starts, and a global object may build its sequences from it.
constinit const CPunctTexts CyrillicLeadingPunct = CyrillicLeadingPunctTexts;

// Keep the comma after each text: two adjacent literals without one join silently into a single
// longer sequence.
constexpr std::string_view CyrillicTrailingPunctTexts[] = {
    "-", "!", "?", ";", ". . .", ".", ",", ":", ")", "! . .", "! )", "? !", "? . .", "? )", ". )", ") !", ") ?", ") ;",
    ") .", ") ,", "! ! !", "/", "/ .", "/ ,", "TM", "(R)", "]", "*", "* .", "--", ", -", ", --", "TM .", "(R) .",
    ". TM", ". (R)", "TM ,", "(R) ,", ", TM", ", (R)", "] ,", "] .", "\"", "! \"", "? \"", "\" !", "\" ?", "\" ;", ">>",
    "! >>", "? >>", ">> !", ">> ?", ">> ;", "\" .", "\" ,", ". \"", ", \"", "\" :", "\" )", ">> .", ">> ,", ". >>",
    ") :", ">> :", ">> )", ") \"", ". . . \"", "\" >>", "\" , -", "\" , --", ". . . >>", ">> , -", ">> , --", ">> ) ,",
    "\" ) ,", "\" ) .", "(c)",
};
constinit const CPunctTexts CyrillicTrailingPunct = CyrillicTrailingPunctTexts;

// Holds no guillemets and no `"1`; the tables for those quote styles further down supply them.
constexpr std::string_view CommonLeadingPunctTexts[] = {
    ". . .", "(", "\"", "( \"", "\" (", "(c)", "[", "-", "--", "blt", "\" . . .",
};
constinit const CPunctTexts CommonLeadingPunct = CommonLeadingPunctTexts;

// Lists a mark both before and after a closing quote, as in `. "` and `" .`, since each order is a
// sequence of its own.
constexpr std::string_view CommonTrailingPunctTexts[] = {
    "-", "?", "!", ".", ",", "\"", ";", ":", ")", ". . .", ". \"", ", \"", ". )", ") .", "? )", "! )", ") ,", ") ;",
    ") :", "\" .", "\" ,", "\" ;", "\" :", "\" ?", "\" !", "? \"", "! \"", "\" )", "TM", "(R)", "]", "*", "* .", "--",
    "TM .", "(R) .", ". TM", ". (R)", "TM ,", "(R) ,", ", TM", ", (R)", "] ,", ". . . \"", "\" ) ,", "\" ) .", "(c)",
};
constinit const CPunctTexts CommonTrailingPunct = CommonTrailingPunctTexts;

// The eight sequences with `!1` are repeated with `?1`, so a change to one half usually concerns
// the other. A plain bracket or quote is not here and has to come from another table.
constexpr std::string_view SpanishLeadingPunctTexts[] = {
    "<< !1", "!1 <<", "!1", "!1 \"", "\" !1", "( !1", "-- !1", "!1 (", "<< ?1", "?1 <<", "?1", "?1 \"", "\" ?1", "( ?1",
    "-- ?1", "?1 (",
};
constinit const CPunctTexts SpanishLeadingPunct = SpanishLeadingPunctTexts;

// None of these repeats the common trailing table, which already has `!`, `?`, `! "` and `? "`.
constexpr std::string_view SpanishTrailingPunctTexts[] = {
    "! ;", "! \" ,", "! \" .", "! . . .", "! .", "! ,", "? ;", "? \" ,", "? \" .", "? . . .", "? .", "? ,",
};
constinit const CPunctTexts SpanishTrailingPunct = SpanishTrailingPunctTexts;

// The same set as the common and the guillemet leading tables together, only in another order.
constexpr std::string_view GreekLeadingPunctTexts[] = {
    ". . .", "(", "(c)", "[", "-", "--", "blt", "<<", "( <<", "<< . . .", "\"", "( \"", "\" (", "\" . . .",
};
constinit const CPunctTexts GreekLeadingPunct = GreekLeadingPunctTexts;

// Greek writes its question mark as `;`, so there is no `?` here, and `; )` and `; "` stand where
// the common table has `? )` and `? "`.
constexpr std::string_view GreekTrailingPunctTexts[] = {
    "-", ".", ",", ";", ":", ")", ". . .", ". )", ") .", ") ,", ") :", "TM", "(R)", "]", "*", "* .", "--", "TM .",
    "(R) .", ". TM", ". (R)", "TM ,", "(R) ,", ", TM", ", (R)", "] ,", "-- ,", "- ,", ">>", ". >>", ">> .", ">> )",
    ">> !", ">> ;", ">> ,", ". . . >>", "\"", ". \"", ", \"", "\" .", "\" ,", "\" ;", "\" :", "\" )", ". . . \"", "; )",
    "; \"", "; >>", "\" !", "! \"", "\" ) ,", "\" ) .", "!", "! )", "! >>", ">> ) ,", "(c)",
};
constinit const CPunctTexts GreekTrailingPunct = GreekTrailingPunctTexts;

// `ar_emph`, `ar_!` and `ar_?` each take the same fifteen continuations: for example, `ar_.` or
// `ar_,` may follow directly or after `)`, `>>` or `>> )`. A continuation added for one of the
// three is likely to be needed for the others. The dash is `--1` here, and neither `--` nor a
// plain `!` or `?` occurs.
constexpr std::string_view ArmenianTrailingPunctTexts[] = {
    "ar_-", ".", ",", "\"", ";", ")", ". . .", ". \"", ", \"", ". )", ") .", ") ,", ") ;", "\" .", "\" ,", "\" ;",
    "\" )", "TM", "(R)", "*", "* .", "--1", "TM .", "(R) .", ". TM", ". (R)", "TM ,", "(R) ,", ", TM", ", (R)",
    ". . . \"", "\" ) ,", "\" ) .", ">>", "ar_- ,", ". >>", ">> .", ">> )", ">> ;", ">> ,", "--1 ,", ". . . >>",
    ">> ) ,", ". ) ar_.", "ar_, ,", "ar_, .", "ar_emph . ) ar_.", "ar_emph ar_, ,", "ar_emph ar_, .", "ar_! . ) ar_.",
    "ar_! ar_, ,", "ar_! ar_, .", "ar_? . ) ar_.", "ar_? ar_, ,", "ar_? ar_, .", "ar_, , --1", "ar_? ar_, , --1",
    "ar_? , --1", "ar_? ar_. --1", "ar_! ar_, , --1", "ar_! , --1", "ar_! ar_. --1", "ar_emph ar_, , --1",
    "ar_emph , --1", "ar_emph ar_. --1", "ar_.", "ar_!", "ar_emph", "ar_,", "ar_?", ") ar_.", ">> ar_.", ">> ) ar_.",
    ") ar_,", ">> ar_,", ">> ) ar_,", "ar_emph )", "ar_emph ar_.", "ar_emph ) ar_.", "ar_emph >> ar_.",
    "ar_emph >> ) ar_.", "ar_emph ar_,", "ar_emph ) ar_,", "ar_emph >> ar_,", "ar_emph >> ) ar_,", "ar_! )",
    "ar_! ar_.", "ar_! ) ar_.", "ar_! >> ar_.", "ar_! >> ) ar_.", "ar_! ar_,", "ar_! ) ar_,", "ar_! >> ar_,",
    "ar_! >> ) ar_,", "ar_? )", "ar_? ar_.", "ar_? ) ar_.", "ar_? >> ar_.", "ar_? >> ) ar_.", "ar_? ar_,",
    "ar_? ) ar_,", "ar_? >> ar_,", "ar_? >> ) ar_,", "(c)",
};
constinit const CPunctTexts ArmenianTrailingPunct = ArmenianTrailingPunctTexts;

// Has `ar_-` in place of both `-` and `--`, and no `[`.
constexpr std::string_view ArmenianLeadingPunctTexts[] = {
    ". . .", "(", "\"", "( \"", "\" (", "(c)", "ar_-", "blt", "\" . . .",
};
constinit const CPunctTexts ArmenianLeadingPunct = ArmenianLeadingPunctTexts;

// `, >>` and `! ?` occur in no other table, while `. >>` and `? !` do.
constexpr std::string_view ExtraTrailingPunctTexts[] = {
    ", >>", "? !", "! ?", ". >>",
};
constinit const CPunctTexts ExtraTrailingPunct = ExtraTrailingPunctTexts;

// There is no trailing partner, and `"1` ends no sequence of the trailing tables.
constexpr std::string_view LowQuoteLeadingPunctTexts[] = {
    "\"1", "( \"1", "\"1 (", "\"1 . . .",
};
constinit const CPunctTexts LowQuoteLeadingPunct = LowQuoteLeadingPunctTexts;

constexpr std::string_view GuillemetLeadingPunctTexts[] = {
    "<<", "( <<", "<< . . .",
};
constinit const CPunctTexts GuillemetLeadingPunct = GuillemetLeadingPunctTexts;

// `- ,` and `-- ,` are missing from the common trailing table and come in with the quote style; `!
// "` and `? "` are in both.
constexpr std::string_view GuillemetTrailingPunctTexts[] = {
    ">>", "- ,", ". >>", ">> .", ">> )", ">> !", ">> ?", ">> ;", ">> ,", "-- ,", "! >>", "? >>", "! \"", "? \"",
    ". . . >>", ">> ) ,",
};
constinit const CPunctTexts GuillemetTrailingPunct = GuillemetTrailingPunctTexts;

// Here `>>` opens and `<<` closes. A set that joins this table with the guillemet one therefore
// accepts either sign on the leading side.
constexpr std::string_view ReversedGuillemetLeadingPunctTexts[] = {
    ">>", "( >>", ">> . . .",
};
constinit const CPunctTexts ReversedGuillemetLeadingPunct = ReversedGuillemetLeadingPunctTexts;

// The guillemet trailing table with the sign turned round, plus `<< :`, which has no counterpart
// there.
constexpr std::string_view ReversedGuillemetTrailingPunctTexts[] = {
    "<<", "- ,", ". <<", "<< .", "<< )", "<< !", "<< ?", "<< ;", "<< ,", "-- ,", "! <<", "? <<", "! \"", "? \"",
    ". . . <<", "<< ) ,", "<< :",
};
constinit const CPunctTexts ReversedGuillemetTrailingPunct = ReversedGuillemetTrailingPunctTexts;

constexpr std::string_view ApostropheLeadingPunctTexts[] = {
    "'", "( '", "' . . .",
};
constinit const CPunctTexts ApostropheLeadingPunct = ApostropheLeadingPunctTexts;

// Follows the guillemet trailing table with `'` for `>>`, except that nothing matches its `>> )
// ,`.
constexpr std::string_view ApostropheTrailingPunctTexts[] = {
    "'", "- ,", ". '", "' .", "' )", "' !", "' ?", "' ;", "' ,", "-- ,", "! '", "? '", "! \"", "? \"", ". . . '",
};
constinit const CPunctTexts ApostropheTrailingPunct = ApostropheTrailingPunctTexts;

// Every accepted order of bracket, currency, sign and point is written out: the four signs before
// the digit in `($-.5` need the entry `( $ - .`. A square bracket is joined only to `-`, `--`, `+`
// or `=`, so `[ $` is not accepted.
constexpr std::string_view NumberPrefixPunctTexts[] = {
    "\"", "(", "[", "$", "Pnd", "Yen", "нм", "pm", "#", "(c)", "( $", "( Pnd", "( Yen", "( нм", "( pm", "( #", "( .",
    "$ .", "Pnd .", "Yen .", "( $ .", "( Pnd .", "( Yen .", ".", ",", "-", "( -", "- .", "( - .", "$ -", "$ - .",
    "( $ -", "( $ - .", "[ -", "Pnd -", "Pnd - .", "( Pnd -", "( Pnd - .", "Yen -", "Yen - .", "( Yen -", "( Yen - .",
    "+", "( +", "+ .", "( + .", "$ +", "$ + .", "( $ +", "( $ + .", "[ +", "Pnd +", "Pnd + .", "( Pnd +", "( Pnd + .",
    "Yen +", "Yen + .", "( Yen +", "( Yen + .", "--", "( --", "-- .", "( -- .", "$ --", "$ -- .", "( $ --", "( $ -- .",
    "[ --", "Pnd --", "Pnd -- .", "( Pnd --", "( Pnd -- .", "Yen --", "Yen -- .", "( Yen --", "( Yen -- .", "=", "( =",
    "= $", "= Yen", "= Pnd", "( = $", "( = Pnd", "( = Yen", "[ =", "+-", "( +-", "N", "( N", "Euro", "( Euro", "Euro .",
    "( Euro .", "Euro -", "Euro - .", "( Euro -", "( Euro - .", "Euro +", "Euro + .", "( Euro +", "( Euro + .",
    "Euro --", "Euro -- .", "( Euro --", "( Euro -- .", "= Euro", "( = Euro",
};
constinit const CPunctTexts NumberPrefixPunct = NumberPrefixPunctTexts;

// `%`, `dg` and `$` share the same eight endings, from `.` to `) ;`, whereas `=` and `+` may be
// followed only by `)` or `]`. Of the currencies in the prefix table, only `$` may also follow a
// number.
constexpr std::string_view NumberSuffixPunctTexts[] = {
    "\"", ".", ",", ";", ":", ")", "]", "br", "%", ". )", ") .", ") ,", ") ;", "% .", "% ,", "% ;", "% :", "% )",
    "% ) .", "% ) ,", "% ) ;", "dg", "dg .", "dg ,", "dg ;", "dg :", "dg )", "dg ) .", "dg ) ,", "dg ) ;", "-", "--",
    "$", "$ .", "$ ,", "$ ;", "$ :", "$ )", "$ ) .", "$ ) ,", "$ ) ;", "=", "= )", "= ]", "+", "+ )", "+ ]", "/",
};
constinit const CPunctTexts NumberSuffixPunct = NumberSuffixPunctTexts;

// Covers the Cyrillic, common, Greek, low-quote and both guillemet leading tables, but has no `'`,
// `!1`, `?1` or `ar_-`. It is a separate list, so a sequence added to one of those tables must be
// added here as well to keep this true.
constexpr std::string_view AllLeadingPunctTexts[] = {
    ". . .", "(", "\"", "\"1", "<<", "( \"", "( \"1", "( <<", "\" (", "\"1 (", "/", "(c)", "[", "-", "--", "blt", ">>",
    "( >>", "\" . . .", "\"1 . . .", "<< . . .", ">> . . .",
};
constinit const CPunctTexts AllLeadingPunct = AllLeadingPunctTexts;

// Narrower than the tables above taken together: `]`, `(c)` and `TM .`, for instance, are in the
// common trailing table but not here. Both `>>` and `<<` may close.
constexpr std::string_view AllTrailingPunctTexts[] = {
    "-", "!", "?", ";", ". . .", ".", ",", ":", "\"", ">>", ")", "! . .", "! \"", "! >>", "! )", "? !", "? . .", "? \"",
    "? >>", "? )", ". )", "\" !", "\" ?", "\" ;", "\" .", "\" ,", ". \"", ", \"", "\" :", "\" >>", "\" )", ">> !",
    ">> ?", ">> ;", ">> .", ">> ,", ">> )", ") !", ") ?", ") ;", ") .", ") ,", ") \"", "! ! !", "/", "/ .", "/ ,", "TM",
    "(R)", "*", "* .", "--", ". . . \"", ". . . >>", ", -", ", --", "\" , --", ">> , --", "\" , -", ">> , -", "<<",
    "! <<", "? <<", "<< !", "<< ?", "<< ;", "<< .", "<< ,", "<< )", ". . . <<", ">> ) ,", "\" ) ,", "\" ) .", "<< ) ,",
};
constinit const CPunctTexts AllTrailingPunct = AllTrailingPunctTexts;
// clang-format on

}  // namespace Draveth
