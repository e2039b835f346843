// What dashview asks of the player. The player sends the same record back, brought up to date, with every reply.
#pragma once

#include "common/modes.h"
#include "common/product.h"
#include "common/record.h"

enum PlayFileType : int32_t { PLAY_FILE_VIDEO = 0, PLAY_FILE_STILL = 1 };

enum PlayStatus : int32_t {
    PLAY_STATUS_FIRST = -1,  // in the first request of a visit to the screen
    PLAY_STATUS_STOPPED = 0,
    PLAY_STATUS_PLAYING = 1,
    PLAY_STATUS_PAUSED = 2,
};

enum PlayError : int32_t { PLAY_ERROR_NONE = 0, PLAY_ERROR_NO_FILE = 1, PLAY_ERROR_ENGINE = 2 };

struct PlayZoom {
    int32_t zoomStep = 0;    // 0 shows the whole picture
    int32_t pip = 0;         // PipType
    int32_t x = 0, y = 0;    // of the window
    int32_t sw = 0, sh = 0;  // the source's size
    int32_t dw = 0, dh = 0;  // the window's size or far edge
    int32_t lw = 0, lh = 0;  // the panel's size
};
RECORD_SIZE(PlayZoom, 40);

inline constexpr int kMaxZoomStep = 2;
inline constexpr PlayZoom kUnzoomed{.pip = PIP_TYPE_FRONT,
                                    .sw = kPanelWidth,
                                    .sh = kPanelHeight,
                                    .dw = kPanelWidth,
                                    .dh = kPanelHeight,
                                    .lw = kPanelWidth,
                                    .lh = kPanelHeight};

struct PlayRequest {
    FixedText<10> version;
    FixedText<64> filePath[kChannels];
    PlayFileType playFileType{};
    PlayStatus playStatus{};
    int32_t playTime = 0, totalTime = 0;  // ms
    int32_t playSpeed = 0;
    int32_t chNum = 0;
    int32_t width[kChannels]{}, height[kChannels]{};
    int32_t pipPos = 0;
    int32_t pipType = 0;
    PlayError errorStatus{};
    uint8_t reserved = 0;
    PlayZoom zoom;
};
RECORD_SIZE(PlayRequest, 380);
RECORD_OFFSET(PlayRequest, playFileType, 268);
RECORD_OFFSET(PlayRequest, pipPos, 324);
RECORD_OFFSET(PlayRequest, zoom, 340);

// IPC_MSG_ID_DASHREVIEW_CAPTURE: where the still goes.
using PlayCapturePath = FixedText<256>;

// IPC_MSG_ID_DASHREVIEW_THUMB: one picture of a recording, into a JPEG file.
struct PlayFrameRequest {
    FixedText<64> source, output;
    int32_t position = 0;           // ms
    int32_t width = 0, height = 0;  // 0 keeps the recording's size; it is never enlarged
    int32_t quality = 0;            // 1 to 100
    uint8_t reserved[28]{};
};
RECORD_SIZE(PlayFrameRequest, 172);
