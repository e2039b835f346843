// What the four main programs do alike at their start and at their end.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

// Between rules: the title (" Blackbox Gui Info"), then the build's date and the version.
void PrintBanner(const char* title);

struct ProgramPath {
    std::string directory;  // where the program's siblings are
    std::string current;    // the working directory, if it had to be read
    std::string given;      // argv[0] without the program's name
};
ProgramPath LocateProgram(const std::string& argv0);

// On any of `signals`, prints "NAME Aborted by signal …" and the signal's name, after a crash also the call stack, and
// has `react` called on a thread of its own, where it may lock and join.
//
// A thread that crashed cannot go on, and `react` may be waiting for it or for a lock that it holds. So after a crash
// the program ends with status 1 as soon as `react` returns, or a few seconds later if it does not.
void CatchSignals(const char* name, std::initializer_list<int> signals, std::function<void(int signal)> react);

// Those of CatchSignals(), for the time of an orderly end.
void IgnoreCaughtSignals();

bool IsCrashSignal(int signal);

// Ends the program from any thread, without running destructors under the others.
[[noreturn]] void ExitNow(int status);

// May be called from a signal handler.
void API_PrintCallStack();
