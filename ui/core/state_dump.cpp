/*
 * Writes two state records to the GUI's debug log at trace level, one field to a line. Both
 * functions leave at once when that level is not printed, and both use small lambdas that fix the
 * label column, so that the values stand under each other.
 */
#include "ui/core/state_dump.h"

#include "ui/core/context.h"

void LogHubInfo(const DashHubInfo& hub) {
    // Spares the formatting of every field below when nothing would be printed.
    if (!GuiDebug.Prints(kLogTrace))
        return;
    // With "app " in front, a name padded to 13 puts the dash in column 18, as in the hand-padded
    // version line. A longer name such as parkGsensorEventNum is not cut but pushes its dash to
    // the right.
    const auto number = [](const char* name, int value) { GuiDebug(kLogTrace, "app %-13s- %d\n", name, value); };
    const auto real = [](const char* name, float value) { GuiDebug(kLogTrace, "app %-13s- %f\n", name, value); };

    GuiDebug(kLogTrace, "app version      - %s\n", hub.infoVersion.str().c_str());
    number("powerStatus", hub.powerStatus);
    number("recordMode", hub.recordMode);
    number("recordStatus", hub.recordStatus);
    number("eventStatus", hub.eventStatus);
    number("playEnter", hub.playEnter);
    number("settingEnter", hub.settingEnter);
    number("snapshotStatus", hub.snapshotStatus);
    number("parkGsensorEventNum", hub.parkGsensorEventNum);
    number("parkMotionEventNum", hub.parkMotionEventNum);
    number("rearConnect", hub.rearConnect);
    number("rearNum", hub.rearNum);
    number("gpsStatus", hub.gpsStatus);
    real("gpsLatitude", hub.gpsLatitude);
    real("gpsLongitude", hub.gpsLongitude);
    real("gpsSpeed", hub.gpsSpeed);
    number("accStatus", hub.accStatus);
    number("voltageType", hub.voltageType);
    real("voltageLevel", hub.voltageLevel);
    number("sdStatus", hub.sdStatus);
    real("gsensorX", hub.gsensorX);
    real("gsensorY", hub.gsensorY);
    real("gsensorZ", hub.gsensorZ);
    for (int input = 0; input < kRearInputs; ++input)
        GuiDebug(kLogTrace, "app rawRearStatus[%d]- %d\n", input, hub.rawRearStatus[input]);
    number("rawAccStatus", hub.rawAccStatus);
    number("rawDcStatus", hub.rawDcStatus);
}

void LogPlayerInfo(const PlayRequest& player) {
    if (!GuiDebug.Prints(kLogTrace))
        return;
    const auto number = [](const char* name, int value) { GuiDebug(kLogTrace, "player %-11s- %d\n", name, value); };

    GuiDebug(kLogTrace, "player version    - %s\n", player.version.str().c_str());
    // filePath is an array; only its first entry is logged.
    GuiDebug(kLogTrace, "player filePath   - %s\n", player.filePath[0].str().c_str());
    // The name has 12 letters, one more than number() pads to, so this line brings its own format.
    GuiDebug(kLogTrace, "player playFileType-%d\n", player.playFileType);
    number("playStatus", player.playStatus);
    number("playTime", player.playTime);
    number("totalTime", player.totalTime);
    number("playSpeed", player.playSpeed);
    number("chNum", player.chNum);
    number("pipPos", player.pipPos);
    number("pipType", player.pipType);
    number("zoomStep", player.zoom.zoomStep);
    number("errorStatus", player.errorStatus);
}
