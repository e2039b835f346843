// The language of scenarios. Each model adds the commands that act on it.
#pragma once

#include <functional>
#include <stdexcept>

#include "sim/hardware/bus.h"
#include "sim/hardware/timeline.h"

namespace sim {

// Ends the run with this text and status 1.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The words after the command's name.
struct Arguments : Words {
    double Number(size_t index) const { return std::stod(at(index)); }
    Duration Seconds(size_t index) const;
    Words From(size_t index) const { return {begin() + index, end()}; }
};

class Commands {
public:
    using Handler = std::function<void(const Arguments&)>;
    using Action = std::function<void()>;

    // A form is a name and then: "in|out", one of these words; "<n>", a number; "<word>", any word, which may be in
    // quotes; "<text>", the rest of the line as it stands; "<word>...", the remaining words; "[x]", x or nothing.
    void Add(const std::string& form, Handler handler) { m_forms.emplace_back(form, std::move(handler)); }

    // What the line would do. Throws Failure when it fits no form.
    Action Parse(const std::string& line) const;

private:
    std::vector<std::pair<std::string, Handler>> m_forms;
};

}  // namespace sim
