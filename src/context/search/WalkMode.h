#pragma once

namespace Draveth {

/// Which paths through a word the generator yields.
enum class WalkMode {
    Machine,   ///< Those that the language machine accepts.
    Trigrams,  ///< Those whose trigrams the language has.
    Plain,     ///< The others: all of them when there are no trigrams to ask.
};

}  // namespace Draveth
