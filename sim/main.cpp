// dashsim: the camera's board, simulated. See docs/dashsim.md.
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iostream>

#include "common/text.h"
#include "sim/simulator.h"

namespace {

using namespace sim;

constexpr size_t kTailLines = 40;

struct Line {
    std::string place;  // for a message about it
    Commands::Action action;
};

// Parses every line before anything runs, so a mistake in the last line is reported without the
// board having started.
std::vector<Line> ReadScenario(const std::string& name, const Commands& commands) {
    std::ifstream file;
    if (name != "-" && (file.open(name), !file))
        throw Failure(name + ": no such scenario");

    std::vector<Line> lines;
    for (std::string text; std::getline(name == "-" ? std::cin : file, text);) {
        // Each parsed line adds one entry, so the count plus one is the current line's number: the
        // third line "acc off" of a.txt gives "a.txt:3: acc off: ".
        const std::string place = Format("%s:%zu: %s: ", name.c_str(), lines.size() + 1, text.c_str());
        try {
            lines.push_back({place, commands.Parse(text)});
        } catch (const Failure& failure) {
            throw Failure(place + failure.what());
        }
    }
    return lines;
}

int RunScenario(Simulator& simulator, const std::string& name) {
    const std::vector<Line> lines = ReadScenario(name, simulator.commands());
    simulator.Start();
    for (const Line& line : lines) {
        try {
            line.action();
        } catch (const Failure& failure) {
            simulator.console().Drain();
            std::cerr << "dashsim: " << line.place << failure.what() << "\n" << simulator.console().Tail(kTailLines);
            return 1;
        }
    }
    return 0;
}

// The board goes on running meanwhile, and after the end of the input.
std::string ReadCommand(Simulator& simulator) {
    std::string line;
    // Reads single bytes because input buffered here would be invisible to the poll in
    // RunUntilReadable(); the rest of a pasted block stays in the descriptor for the next call.
    for (char letter = 0; letter != '\n'; line += letter) {
        simulator.RunUntilReadable(STDIN_FILENO);
        if (read(STDIN_FILENO, &letter, 1) == 1)
            continue;
        // At the end of the input, a last line without a newline still counts as a command.
        if (!line.empty())
            break;
        // Polling ignores a negative descriptor, so this runs the board until an exception such as
        // Quit ends it.
        simulator.RunUntilReadable(-1);
    }
    return line;
}

std::string NoWindowLine(const Simulator& simulator) {
    if (simulator.HasWindow())
        return "";
    const std::string& why = simulator.WhyNoWindow();
    return "There is no window" + (why.empty() ? "" : " (SDL: " + why + ")") +
           ": \"shot panel.png\" saves a picture of the panel.\n";
}

[[noreturn]] void RunAtTerminal(Simulator& simulator, const Options& options) {
    simulator.Start();
    simulator.commands().Parse("boot")();
    std::cout << "The board is on. Its card and console.log are in " << options.dir.string() << ".\n"
              << NoWindowLine(simulator)
              << "Type commands such as \"key evt\", \"impact 3 0 0\" or \"acc off\". Ctrl-C ends." << std::endl;
    for (;;) {
        try {
            simulator.commands().Parse(ReadCommand(simulator))();
        } catch (const Failure& failure) {
            std::cout << failure.what() << std::endl;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Writing to a socket whose other end has gone then fails with EPIPE, which Sandbox::Order()
    // turns into a Failure, instead of killing dashsim.
    std::signal(SIGPIPE, SIG_IGN);
    Options options;
    try {
        options = ParseOptions(std::span(argv, argc).subspan(1));
        if (options.help) {
            std::cout << kUsage;
            return 0;
        }
        RequireBubblewrap();
        // Lives inside the try block, so its destructor has ended the sandbox before a handler
        // below returns the exit status.
        Simulator simulator(options);
        if (options.scenario.empty())
            RunAtTerminal(simulator, options);
        return RunScenario(simulator, options.scenario);
    } catch (const Quit&) {
        // An interrupt is the usual way out of the terminal, but a scenario that it cuts short has
        // not passed.
        return options.scenario.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "dashsim: " << error.what() << "\n";
        return 1;
    }
}
