// What the camera is called, and where its things are.
#pragma once

inline constexpr char kMaker[] = "ORVANTIS";
inline constexpr char kModel[] = "K-58T";
inline constexpr char kProgramVersion[] = "0.20";
inline constexpr char kFirmwareVersion[] = "1.16";

// The programs, by the names they are started, found and killed by.
inline constexpr char kGuiProgram[] = "dashview";
inline constexpr char kRecorderProgram[] = "dashcapture";
inline constexpr char kPlayerProgram[] = "dashreview";

inline constexpr int kPanelWidth = 320;
inline constexpr int kPanelHeight = 240;

inline constexpr char kBinDir[] = "/mnt/blackbox/bin/";
inline constexpr char kResourceDir[] = "/mnt/blackbox/res/orvantis_320x240";
inline constexpr char kUserDataDir[] = "/mnt/userdata";
inline constexpr char kCardDir[] = "/mnt/mmc";
inline constexpr char kSecondCardDir[] = "/mnt/mmc1";
inline constexpr char kCardConfigDir[] = "/mnt/mmc/CONFIG";
