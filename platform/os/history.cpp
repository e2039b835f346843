#include "platform/os/history.h"

#include <cstdio>
#include <filesystem>

#include "common/product.h"
#include "common/text.h"
#include "platform/os/clock.h"
#include "platform/os/file.h"
#include "platform/os/guarded.h"

namespace {

constexpr char kJournal[] = "/mnt/mmc/CONFIG/history.txt";
constexpr char kOlderJournal[] = "/mnt/mmc/CONFIG/history.old";
constexpr char kBackup[] = "/mnt/userdata/history.txt";
constexpr size_t kJournalMax = 256 * 1024;
constexpr board::Duration kPositionPeriod = 1min;

struct History {
    bool open = false;
    bool suspended = false;
    std::string state;
    board::Instant nextPosition;

    void Write(const std::string& text) const {
        if (!open || suspended)
            return;
        std::error_code error;
        if (std::filesystem::file_size(kJournal, error) >= kJournalMax && !error)
            std::rename(kJournal, kOlderJournal);
        AppendToFile(kJournal, Format("[%s] %s\r\n", DateTimeText(board::LocalTime(), "-").c_str(), text.c_str()));
    }
};

Guarded<History> g_history;

}  // namespace

void history_init() { g_history.Store({.open = true}); }

void history_terminate() { g_history.Store({}); }

void history_restart() { history_init(); }

void history_suspend() {
    g_history.With([](History& history) { history.suspended = true; });
}

void history_set_drive(bool drive, bool impact, bool motion) {
    const std::string state =
        Format("%s%s%s", drive ? "DRIVE" : "PARK", impact ? " IMPACT" : "", motion ? " MOTION" : "");
    g_history.With([&](History& history) {
        if (std::exchange(history.state, state) != state)
            history.Write(state);
    });
}

void history_set_gps(bool drive, const HistoryPosition& position) {
    g_history.With([&](History& history) {
        if (!drive || !position.received || board::Now() < history.nextPosition)
            return;
        history.nextPosition = board::Now() + kPositionPeriod;
        history.Write(Format("GPS %.4f%c %.4f%c %dkm/h", position.latitude, position.north ? 'N' : 'S',
                             position.longitude, position.east ? 'E' : 'W', position.speed));
    });
}

void history_set_off(int reason) {
    g_history.With([&](History& history) { history.Write(Format("OFF %d", reason)); });
}

void history_backup() {
    if (const auto journal = ReadFile(kJournal))
        ReplaceFile(kBackup, *journal);
}

void history_restore() {
    const auto journal = ReadFile(kBackup);
    if (journal && MakeFolder(kCardConfigDir) && write_file(kJournal, *journal))
        RemoveFile(kBackup);
}
