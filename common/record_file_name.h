// How recordings and stills are named: 00000123_20231030_084522_NOML_1.avi.
#pragma once

#include "common/calendar.h"

inline constexpr char kMarkDrive[] = "NOML";
inline constexpr char kMarkDriveTimelapse[] = "TIME";
inline constexpr char kMarkPark[] = "PRKN";
inline constexpr char kMarkParkTimelapse[] = "PRKT";
inline constexpr char kMarkParkMotion[] = "PRKM";
inline constexpr char kMarkImpact[] = "EVGS";
inline constexpr char kMarkRearCollision[] = "EVRC";
inline constexpr char kMarkManual[] = "EVSW";

inline constexpr char kFolderDrive[] = "NOML";
inline constexpr char kFolderEvent[] = "EVGR";
inline constexpr char kFolderManual[] = "EVSW";
inline constexpr char kFolderStill[] = "JPEG";

inline constexpr char kExtensionOpen[] = "tmp";
inline constexpr char kExtensionVideo[] = "avi";
inline constexpr char kExtensionStill[] = "jpg";

inline constexpr int kMaxFileIndex = 99'999'999;

// A file's channel, as its name ends: _1 is the front camera, _2 the first rear one.
inline constexpr int kFrontChannel = 1, kRearChannel = 2;

struct RecordFileName {
    int index = 0;  // the order of the recordings; their times can go backwards
    DateTime time;
    std::string mark;
    int channel = kFrontChannel;
    std::string extension;

    // Takes a name or a path, in either letter case. Nothing when it has another form or an impossible date.
    static std::optional<RecordFileName> Parse(std::string_view path);

    // The form alone, whatever the date.
    static bool HasForm(std::string_view path);

    std::string str() const;
};

// Whether `path` names a file directly inside one of the cards' recording folders.
bool IsInRecordingFolder(std::string_view path);
