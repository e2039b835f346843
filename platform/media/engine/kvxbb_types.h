// What the record engine is told, and how it calls back.
//
// The engine copies what it is given. Callbacks run on its threads, never inside a KVXBB_ call, and may be left empty.
// They must not call the engine, nor wait for a thread that may be inside KVXBB_Stop() or KVXBB_Pause().
#pragma once

#include <array>
#include <atomic>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "common/modes.h"
#include "common/record.h"
#include "platform/board/display.h"
#include "platform/board/image.h"
#include "platform/media/adas/adas_types.h"

// It is written into every recording.
struct KvxbbIdentity {
    std::string maker, model, version, productCode;
};

// ---- Cameras and microphone

struct KvxbbFont {
    std::string fontpath;
    int fontsize = 20;  // in a picture 1920 pixels wide; the text follows the picture's size
    int x = 4;          // the line stands at the bottom of the picture
};

// One camera. Its position in KvxbbMedia is its channel: 0 is the front camera.
struct KvxbbChannel {
    std::string device;
    board::Size captureSize, encodeSize;  // a camera that answers with another size is recorded at that size
    int captureFps = 30;
    int encodeFps = 0;   // 0: every frame
    int gop = 0;         // captured frames from one key frame to the next; 0: those of a second
    int bitrate = 0;     // bits a second
    int capencbufs = 6;  // frames that may wait for the encoder before the camera drops one
    bool wdr = false;
    int jpegQuality = 80;  // 1 to 100

    // Asked for every recorded frame, and drawn into it.
    KvxbbFont textfont;
    std::function<std::string()> overlayLine;

    // For tuning work; they draw the text themselves. The first gets the tuning in use, the second the frame's
    // capture time in milliseconds of uptime.
    std::function<void(const std::string& text, const board::YuvImage& frame)> drawTuningText;
    std::function<void(const board::YuvImage& frame, const std::string& text, int x, int y)> drawFrameText;

    // While detection is on: 1 several times a second while something moves, then 0 once.
    std::function<void(int channel, int state)> onMotion;

    // Every few seconds while the camera delivers nothing; `error` is an errno. The engine opens it again afterwards.
    std::function<void(int channel, int error)> onCaptureError;

    // Driver assistance, for channels 0 and 1. The first is asked before each analysed frame, the second follows it.
    std::function<AdasQuery(int channel)> adasQuery;
    std::function<void(int channel, const AdasResult& result)> onAdasResult;

    // Lane departures, while KvxbbAdasControl::laneDeparture is on.
    std::function<void(int channel, AdasLane lane)> onRawLane;

    // Counts the camera's frames. It has to outlive the engine.
    std::atomic<int32_t>* alive = nullptr;
};

// 16-bit PCM.
struct KvxbbAudio {
    std::string device = "default";
    int samplerate = 16000;
    int channels = 1;
    std::function<void(Bytes samples)> onDump;  // while KVXBB_PeekAudio() is on
};

struct KvxbbMedia {
    std::vector<KvxbbChannel> channels;  // 1 to kChannels
    KvxbbAudio audio;
    int userDataRate = 20;  // text samples a second
};

// An empty text is none.
struct KvxbbIsp {
    std::string dataPath, tuningVersion, opdPath;
};

// ---- The panel

struct KvxbbWindow {
    int channel = 0;
    bool enable = false;
    board::Rect place;
    int toporder = 0;   // a higher window covers a lower one
    bool flip = false;  // left and right change places
    bool zoom = false;  // the picture keeps its shape and is cut to the window's, instead of being stretched
};

// ---- Files

// What is known of a file when its name is asked for.
struct KvxbbFileRequest {
    int storage = 0;       // its position in KvxbbRecordParam
    RecordType type{};     // DRIVE, EVENT, PARK or MANUAL; of a still, what KVXBB_CaptureJpeg() was given
    int channel = 1;       // from 1, as in the file's name
    bool first = true;     // the first of the recording's files; the others are asked for straight after it
    std::time_t time = 0;  // of the recording's start, or of the event; the same for all of its files
};

enum KvxbbFileError : int {
    KVXBB_FILE_UNFINISHED = -1,  // a write failed: it holds footage and needs the repair, so it should keep its name
    KVXBB_FILE_GOOD = 0,
    KVXBB_FILE_EMPTY = 1,  // its name was refused, or nothing could be put in it
};

// The file's path, or an empty text to refuse it.
//
// The file may exist. A recording is then written over its start, and it keeps its length, which a continuous recording
// ends early rather than exceed. Nothing that it held can come back in a repair once the engine has opened it; to
// cover the moment before that, zero the first bytes of a reused file before it takes its new name.
using KvxbbNameCallback = std::function<std::string(const KvxbbFileRequest& file)>;

// Exactly once for each name that was asked for, refused ones too, and only after all of the recording's names.
// The file is closed and on the card; its trailer holds `name`.
using KvxbbDoneCallback =
    std::function<void(const KvxbbFileRequest& file, const std::string& name, KvxbbFileError error)>;

// Keeps each key frame and the `pcnt` frames after it, without sound.
struct KvxbbTimelapse {
    bool on = false;
    int fps = 15;  // at which it plays
    int pcnt = 0;
    int dur = 0;  // milliseconds of real time in one file
};

// One card. Durations are in milliseconds; `prv` is the time before an event and `dur` the time after it.
struct KvxbbStorage {
    std::string name;
    bool enable = false;
    int rtype = 0;  // the RecordType bits that it takes; a type goes to the first card that takes it

    // DRIVE, PARK (the time-lapse), STANDBY, or LIVE, in which nothing is encoded until a status is set.
    RecordType startrtype = RECORD_TYPE_STANDBY;

    int infdur = 0;
    int prvevt = 0, evtdur = 0;
    int prvprk = 0, prkdur = 0;
    int prvusr = 0, usrdur = 0;
    KvxbbTimelapse inf_timelapse;  // of the drive recording
    KvxbbTimelapse timelapse;      // of the park recording

    KvxbbNameCallback getFileName, getStillName;
    KvxbbDoneCallback onFileDone, onStillDone;

    // Asked before each recording and after a failed write. Not 0: the card is at fault, and that has been reported.
    std::function<int()> checkStorage;
};

// The engine carries on as far as it can after each of these.
enum KvxbbStopError : int {
    KVXBB_STOP_RECOVERED = 1,  // the front camera delivers again
    KVXBB_STOP_WRITE_FAILED = 5,
    KVXBB_STOP_CARD_FULL = 28,
    KVXBB_STOP_NO_PICTURE = 67,  // from the front camera; it follows each of its capture errors
    KVXBB_STOP_ENCODER_FAILED = 71,
    KVXBB_STOP_OVERFLOW = 105,  // the card has fallen so far behind that footage is lost
};

struct KvxbbRecordParam {
    std::array<KvxbbStorage, kCards> storage;
    bool seamless = true;  // see KVXBB_SetSeamless()
    int initDrop = 0;      // frames to drop while the cameras' exposure settles
    AdasConfig adas;
    std::function<void(int error, const std::string& text)> onStop;  // KvxbbStopError
};

// ---- Analysis

struct KvxbbMotion {
    bool on = false;
    int sensitivity = 0;  // 1 (dull) to 3 (keen); others count as the nearest
};

// Each call replaces the one before, so an empty record switches all of these off. The functions that AdasConfig has
// switched on run regardless, whenever KvxbbChannel::adasQuery lets them.
struct KvxbbAdasControl {
    bool laneDeparture = false;
    bool stopAndGo = false;
    std::array<KvxbbMotion, kChannels> motion;
};

// Where driver assistance looks, from the middle of the picture, in pixels of the panel.
struct KvxbbAdasRegion {
    int channel = 0;
    int dx = 0, dy = 0;
    bool reset = false;    // back to the middle
    bool display = false;  // outline it in the camera's window for a few seconds
};

// Where driver assistance looks through a 360-degree lens.
struct KvxbbAdas360 {
    bool on = false;
    int mount = 0, pan = 0, tilt = 0;
};
