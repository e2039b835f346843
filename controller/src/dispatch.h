// Each subject of the application lists the messages and the timers that it handles; app_thread.cpp puts the lists
// together. Handlers run on the main thread, one at a time, and may block.
#pragma once

#include <functional>
#include <limits>

#include "controller/msg/app_debug.h"
#include "controller/msg/app_msg.h"
#include "controller/src/timer_ids.h"

// In place of a log level: the message gets no line, or its handler writes one that tells more than the name.
inline constexpr int kNoLine = std::numeric_limits<int>::max();
inline constexpr int kOwnLine = kNoLine;

inline void DoNothing() {}

struct MessageHandler {
    // `handler` takes nothing, the message's parameter or the whole message. Without one the message is only logged.
    template <class Handler = void (*)()>
    MessageHandler(AppMsgId id, Handler handler = DoNothing, int logLevel = kLogInfo) : id(id), logLevel(logLevel) {
        if constexpr (std::is_invocable_v<Handler, const SystemMessage&>)
            handle = handler;
        else if constexpr (std::is_invocable_v<Handler, int>)
            handle = [handler](const SystemMessage& message) { handler(message.param); };
        else
            handle = [handler](const SystemMessage&) { handler(); };
    }

    AppMsgId id;
    int logLevel;
    std::function<void(const SystemMessage&)> handle;
};

// A timer that fires once is killed before its handler runs.
enum TimerKind { kOnce, kRepeating };

struct TimerHandler {
    AppTimerId id;
    TimerKind kind;
    std::function<void()> handle;
};

struct Handlers {
    std::vector<MessageHandler> messages;
    std::vector<TimerHandler> timers;
};

Handlers AdasHandlers();
Handlers AutoTestHandlers();
Handlers CardFormatHandlers();
Handlers CardHandlers();
Handlers DisplayHandlers();
Handlers EventHandlers();
Handlers FolderSpaceHandlers();
Handlers GpsHandlers();
Handlers IpcRequestHandlers();
Handlers KeyHandlers();
Handlers LiveViewHandlers();
Handlers ParkTimeoutHandlers();
Handlers PowerInputHandlers();
Handlers RecordReportHandlers();
Handlers RecordRequestHandlers();
Handlers ScreenHandlers();
Handlers SettingHandlers();
Handlers SystemHandlers();
Handlers WatchHandlers();

// Handles the message now, ahead of those that wait.
void AppDispatch(const SystemMessage& message);
