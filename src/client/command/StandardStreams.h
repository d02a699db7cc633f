#pragma once

namespace Draveth::Client {

/// Puts /dev/null in the place of a closed standard input, output or error, opened so that using it fails as it
/// would have on the closed one. A program started with one of them closed would otherwise find the next file that it
/// opens in its place: it would read that as its input, or write its messages into it, or, as a window program, find
/// its display's connection there. For `main` to call before anything is opened.
void ReserveStandardStreams();

/// Whether standard input was closed when the program started.
bool WasStandardInputClosed();

}  // namespace Draveth::Client
