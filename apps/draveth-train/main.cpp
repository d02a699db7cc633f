#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "client/command/Heap.h"
#include "client/command/ReadCommand.h"
#include "client/command/StandardStreams.h"
#include "platform/corvix/Errors.h"
#include "training/EditCommand.h"
#include "training/TrainingDialogs.h"

int main(int argc, char** argv) {
    using namespace Draveth::Client;
    ReserveStandardStreams();
    PrepareHeap();
    CCommandLine command;
    if (const auto status = command.Parse(argc, argv, CCommandLine::Program::Trainer))
        return *status;
    if (!Draveth::HasDisplay()) {
        std::fprintf(stderr, "%s: %s\n", command.programName.c_str(),
                     Cvx::CMessage("MSG_DV_NO_DISPLAY").Text().c_str());
        return 1;
    }
    // A new file starts empty.
    if (!std::filesystem::exists(command.options.userPatterns))
        std::ofstream{command.options.userPatterns};
    QApplication application(argc, argv);
    const Draveth::CTrainingDialogs dialogs;
    return command.editPatterns ? Draveth::RunEditCommand(command) : RunReadCommand(command);
}
