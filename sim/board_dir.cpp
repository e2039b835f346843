/*
 * Takes the lock on a board's directory, sets up its contents, and stores single settings. The
 * lock comes before all but the creation of the journal folder, since the later steps change files
 * that a running dashsim would be using.
 */
#include "sim/board_dir.h"

#include <fcntl.h>
#include <sys/file.h>

#include "common/text.h"
#include "platform/board/sim/unsynced.h"
#include "platform/os/file.h"
#include "platform/settings/store.h"
#include "sim/hardware/models/touch_screen.h"
#include "sim/sandbox.h"

namespace fs = std::filesystem;

namespace sim {

BoardDir::BoardDir(const Setup& setup) {
    fs::create_directories(setup.Journals());
    m_lock = board::Fd::Open(setup.Private(), O_RDONLY | O_DIRECTORY);
    // LOCK_NB makes a second start fail at once and not wait. The lock lasts as long as `m_lock`
    // keeps the descriptor open.
    if (flock(m_lock.get(), LOCK_EX | LOCK_NB) != 0)
        throw Failure(setup.dir.string() + " is in use by another dashsim");

    // A dashsim that was killed had no time for this.
    board::sim::LoseUnsynced(setup.Journals(), setup.Card());
    LinkFirmware(setup);

    SettingSetFolder(setup.UserData());
    // True only when the folder was just made, so calibration and settings are written once here
    // and later runs keep theirs.
    if (fs::create_directories(setup.UserData())) {
        write_file(setup.UserData() / "pointercal", TouchScreen::kCalibration);
        SettingSave(false);
    }
}

void StoreSetting(int id, int value) {
    const SettingInfo* setting = FindSetting(id);
    if (!setting)
        throw Failure(Format("there is no setting %d", id));
    SettingLoad();
    if (!SaveSettingValue(id, value))
        throw Failure(
            Format("%s takes %d to %d: %s", setting->name, setting->lowest, setting->highest, setting->meaning));
    if (!SettingSave(false))
        throw Failure("the settings could not be saved");
}

}  // namespace sim
