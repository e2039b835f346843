// What a model of a device is plugged into. All of the hardware runs on one thread.
#pragma once

#include <filesystem>

#include "sim/hardware/commands.h"

namespace sim {

// The processor with its programs: dashsim's sandbox, or a unit test.
class Machine {
public:
    virtual ~Machine() = default;

    virtual void Boot() = 0;

    // Every program ends.
    virtual void Halt() = 0;
    virtual void Freeze() = 0;
    virtual void Thaw() = 0;

    virtual board::Instant Uptime() = 0;

    // Also to change a mounted card between writable and read-only.
    virtual void MountCard(bool readOnly) = 0;
    virtual void UnmountCard() = 0;

    // Lets time pass. Only for the handlers of scenario commands.
    virtual void Wait(Duration duration) = 0;

    // A line on the console, after "[board] ".
    virtual void Log(const std::string& line) = 0;

    // The same, for a line that answers a command; dashsim shows it at the terminal too.
    virtual void Answer(const std::string& line) { Log(line); }
};

struct Setup {
    std::filesystem::path dir;  // holds the card, and what else outlasts a run
    std::filesystem::path gpsLog;

    std::filesystem::path Card() const { return dir / "card"; }
    std::filesystem::path UserData() const { return dir / "userdata"; }
    std::filesystem::path Private() const { return dir / ".board"; }
    std::filesystem::path Journals() const { return Private() / "run/unsynced"; }
};

class Power;

struct Board {
    const Setup setup;
    Machine& machine;
    Timeline& timeline;
    SharedState& state;
    Bus& bus;
    Commands& commands;
    Power& power;
};

class Model {
public:
    virtual ~Model() = default;

    virtual void OnPowerOn() {}

    // The programs have ended.
    virtual void OnPowerOff() {}
    virtual void OnSuspend() {}
    virtual void OnResume() {}

    // It has been turned on or off.
    virtual void OnIgnition() {}
};

}  // namespace sim
