/*
 * Plays the memory card: a folder holds its files, while size, file system, condition and mounting
 * are state that this code changes and largely shares through board.state.card. Programs act on it
 * through device nodes and the commands mount, umount and mkfs.fat, a scenario through the card
 * commands. Mounting goes through Mount and unmounting through Unmount, which keep the shared
 * mount number in step with the Machine. The number is 0 while the card is not mounted.
 */
#include "sim/hardware/models/card.h"

#include "common/text.h"
#include "platform/board/sim/unsynced.h"
#include "sim/hardware/power.h"

namespace fs = std::filesystem;

namespace sim {
namespace {

constexpr int64_t kKiB = 1024, kMiB = 1024 * kKiB;
constexpr int64_t kFactorySize = 30'436 * kMiB;  // what "32 GB" holds
constexpr int64_t kFactoryCluster = 32 * kKiB;
constexpr char kPartition[] = "/dev/mmcblk0p1";
constexpr int kResponseGood = 128, kResponseError = 130;

}  // namespace

Card::Card(const Board& board) : m_board(board), m_state(board.state.card) {
    fs::create_directories(board.setup.Card());
    m_state.size = kFactorySize;
    m_state.clusterSize = kFactoryCluster;
    AddController();
    AddDiskCommands();
    AddScenarioCommands();
}

void Card::AddController() {
    Bus& bus = m_board.bus;
    const auto inserted = [this] { return m_inserted; };
    const std::string controller = "/sys/devices/platform/soc/sdc0/";

    bus.AddNode("/dev/mmcblk0", {.exists = inserted});
    bus.AddNode(kPartition, {.exists = inserted});
    bus.AddNode(board::sim::kUeventDevice, {.open = [this] { return m_uevents.Open(); }});
    bus.AddNode(controller + "sunxi_insert", {[this] { return m_inserted ? "card inserted\n" : "no card\n"; }});
    bus.AddNode(controller + "sunxi_identify_sd_status",
                {[this] { return Format("%d\n", m_state.broken ? kResponseError : kResponseGood); }});
    bus.AddStorageNode(controller + "sunxi_set_max_busy_timeout");

    // The fourth digit from the end holds the write-protect bits.
    bus.AddNode(
        "/sys/block/mmcblk0/device/csd",
        {.read =
             [this] { return Format("400e00325b590000edc87f800a40%c000\n", m_condition == "protected" ? '5' : '4'); },
         .exists = inserted});
    bus.AddNode("/proc/mounts", {[this] {
                    std::string table = "/dev/root / squashfs ro 0 0\n";
                    if (m_state.mount != 0)
                        table += Format("%s %s %s %s,relatime 0 0\n", kPartition, kCardDir,
                                        m_state.type == board::FileSystem::Fat ? "vfat" : "fuseblk",
                                        m_condition == "protected" || m_condition == "readonly" ? "ro" : "rw");
                    return table;
                }});
}

void Card::AddDiskCommands() {
    Bus& bus = m_board.bus;
    bus.AddCommand("mount", [this](const Words& words) {
        return words.at(0) == kPartition && words.at(1) == kCardDir ? Mount(words.at(2)) : Reply{ENOENT};
    });
    bus.AddCommand("umount", [this](const Words& words) {
        if (words.at(0) != kCardDir || m_state.mount == 0)
            return Reply{EINVAL};
        // An orderly unmount forgets the journals of unsynced writes; a pulled card or a power cut
        // goes through LoseUnsynced instead.
        board::sim::ForgetAllUnsynced(m_board.setup.Journals());
        Unmount();
        return Reply{};
    });
    bus.AddCommand("mkfs.fat", [this](const Words& words) {
        if (words.at(0) != kPartition || !m_inserted)
            return Reply{ENOENT};
        if (m_state.mount != 0)
            return Reply{EBUSY};
        if (m_condition == "protected" || m_state.broken)
            return Reply{EIO};
        m_condition = "good";  // a read-only mount comes from a damaged file system
        // Unlike the scenario's "card fat", this command also deletes the files. It leaves the
        // card unmounted, and a program has to mount it.
        Reformat("fat", kFactoryCluster);
        for (const auto& entry : fs::directory_iterator(m_board.setup.Card()))
            fs::remove_all(entry);
        m_board.machine.Log("card formatted");
        return Reply{};
    });
}

void Card::AddScenarioCommands() {
    Commands& commands = m_board.commands;
    commands.Add("card in|out", [this](const Arguments& a) { SetInserted(a[0] == "in"); });
    commands.Add("card size <n>", [this](const Arguments& a) {
        m_state.size = static_cast<int64_t>(a.Number(1) * kMiB);
        m_state.knownFree = 0;
    });
    commands.Add("card fat|exfat|blank [<n>]", [this](const Arguments& a) {
        // The cluster size is given in KiB, cut to a whole number and at least 1: 64 gives 65536
        // bytes, 0.5 gives 1024.
        Reformat(a[0], a.size() > 1 ? std::max<int64_t>(a.Number(1), 1) * kKiB : kFactoryCluster);
        MountIfPossible();
    });
    commands.Add("card good|protected|readonly|broken", [this](const Arguments& a) {
        m_condition = a[0];
        m_state.broken = m_condition == "broken";
        if (m_state.mount != 0)
            m_board.machine.MountCard(!IsWritable());
    });
    commands.Add("card stall <n>",
                 [this](const Arguments& a) { m_state.stalledUntil = m_board.machine.Uptime() + a.Seconds(1); });
}

void Card::SetInserted(bool inserted) {
    // Repeating the present state sends no events and no interrupt.
    if (std::exchange(m_inserted, inserted) == inserted)
        return;
    if (!inserted) {
        Unmount();
        board::sim::LoseUnsynced(m_board.setup.Journals(), m_board.setup.Card());
    } else if (!m_board.power.IsOn()) {
        // With the power on, mounting is left to the programs, which can learn of the card from
        // the events below.
        MountIfPossible();
    }

    const std::string disk = "/devices/platform/soc/sdc0/mmc_host/mmc0/mmc0:0001/block/mmcblk0";
    const std::string partition = disk + "/mmcblk0p1";
    const std::string action = inserted ? "add" : "remove";
    // A disk is announced before its partition and withdrawn after it.
    for (const std::string& path : {inserted ? disk : partition, inserted ? partition : disk}) {
        const std::string event = board::sim::JoinWords({action + "@" + path, "ACTION=" + action, "SUBSYSTEM=block"});
        m_uevents.Send(std::as_bytes(std::span(event)));
    }
    m_board.power.Interrupt("sdc0 cd");
}

Reply Card::Mount(const std::string& fileSystem) {
    if (!m_inserted)
        return {ENOENT};
    if (m_state.mount != 0)
        return {EBUSY};
    // MountIfPossible passes m_fileSystem itself, so a blank card would match and has to be
    // refused by name.
    if (fileSystem != m_fileSystem || fileSystem == "blank")
        return {EINVAL};
    m_board.machine.MountCard(!IsWritable());
    m_state.type = fileSystem == "fat" ? board::FileSystem::Fat : board::FileSystem::ExFat;
    m_state.knownFree = 0;
    // Set last, so that whoever sees a number other than 0 finds the type and knownFree already in
    // place. Counting up gives a remount a number that differs from the one before.
    m_state.mount = ++m_mountings;
    return {};
}

// The reply is dropped: a card that is missing, blank or already mounted is left as it is.
void Card::MountIfPossible() { Mount(m_fileSystem); }

void Card::Unmount() {
    // The exchange makes a second call do nothing, so callers need not check for a mount.
    if (m_state.mount.exchange(0) != 0)
        m_board.machine.UnmountCard();
}

void Card::Reformat(const std::string& fileSystem, int64_t clusterSize) {
    Unmount();
    m_fileSystem = fileSystem;
    m_state.clusterSize = clusterSize;
}

void Card::OnPowerOff() {
    Unmount();
    m_state.stalledUntil = board::Instant();
    board::sim::LoseUnsynced(m_board.setup.Journals(), m_board.setup.Card());
    // Mounted again at once, ready for the next start, with only what LoseUnsynced has left on it.
    MountIfPossible();
}

}  // namespace sim
