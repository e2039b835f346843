/*
 * Passes the requests of the screens on to the controller, the player and the recorder.
 * GuiForwardRequest() picks out by id those that carry a record or need handling of their own, and
 * leaves the others to the request tables. Handlers that read a record with As<>() send nothing
 * when it yields none. A request to play is sent as a message if the player runs, and otherwise
 * becomes the command line that starts it.
 */
#include "ui/core/ui_thread.h"

#include "common/product.h"
#include "common/text.h"
#include "platform/os/process.h"
#include "ui/core/bridge.h"
#include "ui/core/request_table.h"

namespace {

// Works for any table whose rows have a request member. The first match wins, and null means that
// the table does not have the request.
template <class Row, size_t N>
const Row* FindRow(const Row (&table)[N], GuiMsgId request) {
    const Row* row = std::ranges::find(table, request, &Row::request);
    return row == std::end(table) ? nullptr : row;
}

// A row without a name of its own is logged under the name of its message.
const char* NameOf(const auto& row) { return row.name ? row.name : GuiMsgName(row.request); }

// The ids are grouped by receiver. The start of the DASHCAPTURE group is the first one past the
// player's, so it is excluded.
bool IsForPlayer(IpcId id) { return id >= IPC_MSG_ID_DASHREVIEW_START && id < IPC_MSG_ID_DASHCAPTURE_START; }

void LogValues(const ValueRequest& row, const SystemMessage& request) {
    // row.detail brings the conversions for the values, so the format is put together first and
    // filled in afterwards. Both values are passed every time; a row that shows only the first
    // leaves the second unused.
    const std::string format = Format("gui Ui msg : %s%s\n", NameOf(row), row.detail);
    GuiDebug(kLogDetail, format.c_str(), request.param, request.size);
}

// The tables are searched in this order and the first hit ends the search, so a request is
// forwarded once at most. False tells the caller that no table has it.
bool ForwardByTable(GuiMsgId id, const SystemMessage& request) {
    if (const auto* plain = FindRow(kPlainRequests, id)) {
        GuiDebug(plain->level, "gui Ui msg : %s\n", NameOf(*plain));
        (IsForPlayer(plain->message) ? GuiSendIpcToPlayer : GuiSendIpcToController)(plain->message);
    } else if (const auto* one = FindRow(kOneValueRequests, id)) {
        LogValues(*one, request);
        (IsForPlayer(one->message) ? GuiSendIpcToPlayerParam : GuiSendIpcToControllerParam)(one->message,
                                                                                            request.param);
    } else if (const auto* two = FindRow(kTwoValueRequests, id)) {
        LogValues(*two, request);
        // Here size is no length but the second value. These requests go to the controller without
        // a look at the id, so a message for the player does not belong in this table.
        GuiSendIpcToControllerParams(two->message, request.param, request.size);
    } else if (const auto* setting = FindRow(kSettingRequests, id)) {
        // The value is not taken from the request but fetched now, so the controller gets the
        // setting as it stands when the request is forwarded.
        const int value = setting->value();
        GuiDebug(kLogDetail, "gui Ui msg : %s - %d\n", GuiMsgName(id), value);
        GuiSendIpcToControllerParam(setting->message, value);
    } else {
        return false;
    }
    return true;
}

// loggedAs serves the log alone. The three view-move requests share one name there and differ only
// in the message that is sent.
std::optional<FishEyeMoveControl> TakeControl(GuiMsgId loggedAs, const SystemMessage& request) {
    const auto control = request.As<FishEyeMoveControl>();
    if (control)
        GuiDebug(kLogInfo, "gui Ui msg : %s(%d)(%d)(%d)(%d)\n", GuiMsgName(loggedAs), control->view, request.size,
                 control->pan, control->tilt);
    return control;
}

// Both requests carry the same record. The player gets it as bytes, the controller as the record
// itself.
void ForwardViewMode(GuiMsgId id, const SystemMessage& request) {
    GuiDebug(kLogDetail, "gui Ui msg : %s - %d\n", GuiMsgName(id), request.param);
    const auto control = TakeControl(id, request);
    if (control && id == GUI_MSG_ID_UI_PLAYER_360_MODE)
        GuiSendIpcToPlayerRecord(IPC_MSG_ID_DASHREVIEW_360_MODE, BytesOf(*control));
    else if (control)
        GuiSendIpcToControllerRecord(IPC_MSG_ID_DASHHUB_360_MODE_CHANGE, *control);
}

void ForwardViewMove(IpcId message, const SystemMessage& request) {
    GuiDebug(kLogInfo, "gui Ui msg : GUI_MSG_ID_UI_FISHEYE_VIEW_CONTROL\n");
    if (const auto control = TakeControl(GUI_MSG_ID_UI_FISHEYE_VIEW_CONTROL, request))
        GuiSendIpcToRecorder(message, *control);
}

void ForwardFileRemove(const SystemMessage& request) {
    const auto command = request.As<FileRemoveCommand>();
    // A request without a usable record leaves an error in the log, and no file removal is sent.
    if (!command)
        return GuiDebug(kLogError, "gui Ui msg : GUI_MSG_ID_UI_PLAY_FILE_REMOVE err\n");
    GuiDebug(kLogInfo, "gui Ui msg : GUI_MSG_ID_UI_PLAY_FILE_REMOVE:%s\n", command->path.str().c_str());
    GuiSendIpcFileRemove(IPC_MSG_ID_DASHCAPTURE_ENCODING_FILE_REMOVE, *command);
}

// Serves both zooming and leaving the zoom. The record is the same, and the message id tells the
// player which is meant.
void ForwardZoom(GuiMsgId id, IpcId message, const SystemMessage& request) {
    const auto zoom = request.As<PlayZoom>();
    if (!zoom)
        return;
    GuiDebug(kLogDetail, "gui Ui msg : %s(step:%d,pip:%d,x:%d,y:%d,sw:%d,sh:%d,dw:%d,dh:%d)\n", GuiMsgName(id),
             zoom->zoomStep, zoom->pip, zoom->x, zoom->y, zoom->sw, zoom->sh, zoom->dw, zoom->dh);
    GuiSendIpcToPlayerRecord(message, BytesOf(*zoom));
}

void ForwardThumb(const SystemMessage& request) {
    GuiDebug(kLogDetail, "gui Ui msg : GUI_MSG_ID_UI_PLAYER_THUMB\n");
    if (request.data.empty())
        return;
    MemBlock payload = request.data;
    // The player is sent exactly the size of a PlayRequest: a shorter payload is lengthened and a
    // longer one cut. This is done on a copy, as the request is const.
    payload.resize(sizeof(PlayRequest));
    GuiSendIpcToPlayerRecord(IPC_MSG_ID_DASHREVIEW_THUMB, payload);
}

void ForwardCapture(const SystemMessage& request) {
    const auto path = request.As<PlayCapturePath>();
    if (!path)
        return;
    GuiDebug(kLogDetail, "gui Ui msg : GUI_MSG_ID_UI_PLAYER_CAPTURE:%s\n", path->str().c_str());
    GuiSendIpcToPlayerRecord(IPC_MSG_ID_DASHREVIEW_CAPTURE, BytesOf(*path));
}

board::Arguments PlayerCommand(const PlayRequest& play, const std::string& programDir) {
    // The first path is taken as it is, and later ones only if they are not empty: "a", "" and "c"
    // give "-fa,c".
    std::string files = play.filePath[0].str();
    for (const auto& path : std::span(play.filePath).subspan(1))
        if (!path.empty())
            files += "," + path.str();

    board::Arguments command = {programDir + "/" + kPlayerProgram, "-f" + files};
    const PlayZoom& zoom = play.zoom;
    // One letter for each value, with the number directly behind it: a playSpeed of 2 becomes
    // "-s2". All of them are passed, zeros included, so the player gets the same set of options at
    // each start.
    const std::pair<char, int> options[] = {{'s', play.playSpeed}, {'z', zoom.zoomStep}, {'x', zoom.x},
                                            {'y', zoom.y},         {'w', zoom.sw},       {'h', zoom.sh},
                                            {'d', zoom.dw},        {'e', zoom.dh},       {'c', play.pipType}};
    for (const auto& [letter, value] : options)
        command.push_back(Format("-%c%d", letter, value));
    return command;
}

void Play(const SystemMessage& request, const std::string& programDir) {
    GuiDebug(kLogDetail, "gui Ui msg : GUI_MSG_ID_UI_PLAYER_PLAY:%d\n", request.size);
    const auto play = request.As<PlayRequest>();
    if (!play)
        return;
    // A running player takes the new request as a message, so no second one is started beside it.
    if (AppIsRunning(kPlayerProgram) > 0)
        return GuiSendIpcToPlayerRecord(IPC_MSG_ID_DASHREVIEW_PLAY, BytesOf(*play));

    const board::Arguments command = PlayerCommand(*play, programDir);
    // The "&" is part of the log text only, not of the command.
    GuiDebug(kLogInfo, "%s &\n", CommandText(command).c_str());
    LaunchApp(command);
}

}  // namespace

void GuiForwardRequest(const SystemMessage& request, const std::string& programDir) {
    // An id outside the known ones is not rejected here; it falls through to the default case,
    // where the tables are asked.
    const auto id = static_cast<GuiMsgId>(request.id);
    switch (id) {
    case GUI_MSG_ID_UI_PLAYER_PLAY: return Play(request, programDir);
    case GUI_MSG_ID_UI_PLAYER_ZOOM: return ForwardZoom(id, IPC_MSG_ID_DASHREVIEW_ZOOM, request);
    case GUI_MSG_ID_UI_PLAYER_ZOOM_EXIT: return ForwardZoom(id, IPC_MSG_ID_DASHREVIEW_ZOOM_EXIT, request);
    case GUI_MSG_ID_UI_PLAYER_THUMB: return ForwardThumb(request);
    case GUI_MSG_ID_UI_PLAYER_CAPTURE: return ForwardCapture(request);
    case GUI_MSG_ID_UI_PLAY_FILE_REMOVE: return ForwardFileRemove(request);

    case GUI_MSG_ID_UI_360_MODE_CHANGE:
    case GUI_MSG_ID_UI_PLAYER_360_MODE: return ForwardViewMode(id, request);
    case GUI_MSG_ID_UI_FISHEYE_VIEW_CONTROL:
        return ForwardViewMove(IPC_MSG_ID_DASHCAPTURE_FISHEYE_MOVE_CONTROL, request);
    case GUI_MSG_ID_UI_FISHEYE_VIEW_CONTROL_END:
        return ForwardViewMove(IPC_MSG_ID_DASHCAPTURE_FISHEYE_MOVE_CONTROL_END, request);
    case GUI_MSG_ID_UI_FISHEYE_VIEW_CONTROL_SAVE:
        return ForwardViewMove(IPC_MSG_ID_DASHCAPTURE_FISHEYE_MOVE_CONTROL_SAVE, request);

    // Accepted and dropped. Without these cases they would go on to the tables and, if not found
    // there, be logged as unknown.
    case GUI_MSG_ID_UI_EVENT_SOUND_CHANGE:
    case GUI_MSG_ID_UI_RETIRED_REQUEST_A:
    case GUI_MSG_ID_UI_RETIRED_REQUEST_B:
    case GUI_MSG_ID_UI_RETIRED_REQUEST_C: return;

    default:
        if (!ForwardByTable(id, request))
            GuiDebug(kLogError, "gui Ui msg : Unknown msg - %d\n", id);
    }
}
