/*
 * Runs the simulated programs inside bubblewrap and passes orders to process 1 in there. The
 * constructor makes a socket pair, forks, and executes bwrap with a command line that lays out the
 * file system and the environment; Order() then exchanges a request and a reply over the end that
 * is kept. LinkFirmware() fills the directory that is bound to /mnt/blackbox, so it has to run
 * before a sandbox is made.
 */
#include "sim/sandbox.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "sim/hardware/models/touch_screen.h"
#include "sim/init/init.h"

namespace fs = std::filesystem;

namespace sim {
namespace {

constexpr char kBuildOnBoard[] = "/run/build";

// Two levels above the executable: for /x/build/bin/dashsim it is /x/build.
fs::path BuildDir() { return fs::canonical("/proc/self/exe").parent_path().parent_path(); }

// Log levels and the like reach the programs; the rest of the host's environment does not.
bool IsPassedOn(std::string_view name) {
    return name.starts_with("BB_DEBUG_") || name.starts_with("ZRL_") || name.starts_with("KVX_") ||
           name.starts_with("GTEST_") || name.ends_with("SAN_OPTIONS");
}

Words BubblewrapCommand(const Options& options, const Setup& setup, int initSocket, int answers) {
    Words words;
    const auto add = [&](std::initializer_list<std::string> more) { words.insert(words.end(), more); };

    add({"bwrap", "--unshare-user", "--unshare-pid", "--unshare-ipc", "--unshare-uts", "--hostname", kModel});
    // Process 1 needs CAP_SYS_ADMIN to mount the card and to make /proc/sys read-only; it gives up
    // its capabilities in each program it starts.
    add({"--uid", "0", "--gid", "0", "--cap-drop", "ALL", "--cap-add", "CAP_SYS_ADMIN"});
    add({"--as-pid-1", "--new-session", "--die-with-parent", "--chdir", "/"});
    if (!options.net)
        add({"--unshare-net"});

    // bwrap handles these in order, so --clearenv has to precede the variables that are to
    // survive.
    add({"--clearenv", "--setenv", "PATH", "/mnt/blackbox/bin:/usr/bin:/usr/sbin:/bin:/run/build/testbin"});
    add({"--setenv", "TSLIB_TSDEVICE", TouchScreen::kDevice});
    add({"--setenv", "TSLIB_CALIBFILE", board::kTouchCalibrationFile});
    for (char** variable = environ; *variable; ++variable)
        if (const char* equals = std::strchr(*variable, '='); equals && IsPassedOn({*variable, equals}))
            add({"--setenv", std::string(*variable, equals - *variable), equals + 1});

    add({"--ro-bind", "/usr", "/usr", "--proc", "/proc", "--dev", "/dev", "--tmpfs", "/tmp"});
    for (const char* path : {"/bin", "/sbin", "/lib", "/lib64", "/etc/alternatives", "/etc/ld.so.cache"})
        add({"--ro-bind-try", path, path});
    add({"--ro-bind", BuildDir(), kBuildOnBoard, "--ro-bind", BuildDir() / "etc/init.d", "/etc/init.d"});
    add({"--bind", setup.Private() / "blackbox", "/mnt/blackbox", "--bind", setup.Private() / "run", "/run/board"});
    add({"--bind", setup.UserData(), kUserDataDir, "--bind", setup.Card(), init::kCardSource});
    add({"--dir", kCardDir, "--dir", kSecondCardDir});
    if (!options.front.empty())
        add({"--ro-bind", options.front, "/run/camera/front"});
    if (!options.rear.empty())
        add({"--ro-bind", options.rear, "/run/camera/rear"});

    // The root turns read-only last, once the mount points in it have been made; the mounts below
    // it keep their own modes. The two numbers are descriptors that Execute() leaves open.
    add({"--remount-ro", "/", std::string(kBuildOnBoard) + "/libexec/dashsim-init", std::to_string(initSocket),
         std::to_string(answers)});
    return words;
}

[[noreturn]] void Execute(Words words, const board::Fd& console, std::initializer_list<const board::Fd*> kept) {
    setsid();  // the terminal's signals are for dashsim
    // An ignored signal stays ignored across exec, and main() ignores this one.
    std::signal(SIGPIPE, SIG_DFL);
    dup2(board::Fd::Open("/dev/null", O_RDONLY).get(), STDIN_FILENO);
    dup2(console.get(), STDOUT_FILENO);
    dup2(console.get(), STDERR_FILENO);
    // Clears close-on-exec, or the descriptors named on the command line would be closed when
    // bwrap starts.
    for (const board::Fd* fd : kept)
        fcntl(fd->get(), F_SETFD, 0);

    std::vector<char*> vector;
    for (std::string& word : words)
        vector.push_back(word.data());
    vector.push_back(nullptr);
    execvp(vector[0], vector.data());
    _exit(board::kCannotStart);
}

void LinkEntries(const fs::path& inBuild, const fs::path& into) {
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(BuildDir() / inBuild, missing)) {
        const fs::path name = entry.path().filename();
        // The links point to paths in the sandbox, so the link itself is examined; following it
        // would find nothing here, and creating it a second time would fail. A name that is
        // already there wins.
        if (!fs::exists(fs::symlink_status(into / name)))
            fs::create_symlink(kBuildOnBoard / inBuild / name, into / name);
    }
}

}  // namespace

Sandbox::Sandbox(const Options& options, const Setup& setup, const board::Fd& console, const board::Fd& answers) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0)
        throw Failure("no socket for the sandbox");
    m_init = board::Fd(ends[0]);
    // Closes with the constructor, leaving the sandbox the only holder, so that its death shows up
    // as EPIPE in Order().
    const board::Fd theirs(ends[1]);

    const Words command = BubblewrapCommand(options, setup, theirs.get(), answers.get());
    m_bubblewrap = fork();
    if (m_bubblewrap == 0)
        Execute(command, console, {&theirs, &answers});
    if (m_bubblewrap < 0)
        throw Failure("no process for the sandbox");
}

Sandbox::~Sandbox() {
    // Process 1 takes the closed socket as its order to kill the other programs and exit; waiting
    // before that would never end.
    m_init = {};
    TEMP_FAILURE_RETRY(waitpid(m_bubblewrap, nullptr, 0));
}

Reply Sandbox::Order(const char* order, const Words& arguments) const {
    Reply reply = board::sim::Exchange(m_init, {board::sim::Verb::Command, order, board::sim::JoinWords(arguments)});
    if (reply.error == EPIPE)
        throw Failure("the sandbox did not start, or has died; bubblewrap needs user namespaces");
    return reply;
}

void LinkFirmware(const Setup& setup) {
    const fs::path root = setup.Private() / "blackbox";
    fs::create_directories(root / "bin");
    LinkEntries("bin", root / "bin");
    LinkEntries("blackbox/bin", root / "bin");
    // The merged bin directory exists by now, so a "bin" entry in this directory is skipped and
    // does not replace it.
    LinkEntries("blackbox", root);
}

void RequireBubblewrap() {
    if (!board::OutputOf({"bwrap", "--version"}))
        throw Failure("bubblewrap is missing: apt-get install bubblewrap");
}

}  // namespace sim
