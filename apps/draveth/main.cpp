/*
 * Starts the reader: once streams and heap are prepared, parsing either gives an exit status or
 * leads to RunReadCommand.
 */
#include "client/command/Heap.h"
#include "client/command/ReadCommand.h"
#include "client/command/StandardStreams.h"

int main(int argc, char** argv) {
    using namespace Draveth::Client;
    ReserveStandardStreams();
    PrepareHeap();
    CCommandLine command;
    if (const auto status = command.Parse(argc, argv, CCommandLine::Program::Reader))
        return *status;
    return RunReadCommand(command);
}
