// The screens' requests to the other programs. Any thread; none of these waits.
#pragma once

#include "common/file_records.h"
#include "common/fisheye.h"
#include "common/ipc_ids.h"
#include "common/play_request.h"
#include "platform/board/clock.h"
#include "ui/core/gui_ids.h"

// To the UI thread, which passes them on in order. Each message carries its own copy of its record.
void GuiSendUiMessage(GuiMsgId id);
void GuiSendUiMessage(GuiMsgId id, int32_t param);
void GuiSendUiMessage(GuiMsgId id, int32_t first, int32_t second);
void GuiSendUiRecord(GuiMsgId id, const FishEyeMoveControl& control);
void GuiSendUiPlayMessage(GuiMsgId id, const PlayRequest& request);
void GuiSendUiZoomMessage(GuiMsgId id, const PlayZoom& zoom);
void GuiSendUiCaptureMessage(GuiMsgId id, const PlayCapturePath& path);
void GuiFileRemoveCommand(GuiMsgId id, const FileRemoveCommand& command);

// To the main thread.
void GuiSendSystemMessage(GuiMsgId id);

// Straight onto the shared queue.
void GuiSendIpcToSelf(IpcId id);
void GuiSendIpcToController(IpcId id);
void GuiSendIpcToControllerParam(IpcId id, int32_t value);
void GuiSendIpcToControllerParams(IpcId id, int32_t first, int32_t second);
void GuiSendIpcToControllerRecord(IpcId id, const FishEyeMoveControl& control);
void GuiSendIpcToPlayer(IpcId id);
void GuiSendIpcToPlayerParam(IpcId id, int32_t value);
void GuiSendIpcToPlayerRecord(IpcId id, Bytes record);
void GuiSendIpcToRecorder(IpcId id, const FishEyeMoveControl& control);
void GuiSendIpcFileRemove(IpcId id, const FileRemoveCommand& command);

// Whatever keeps the IPC thread busy for long has to call this: after a minute without it the controller resets.
void GuiSendAlive();
inline constexpr board::Duration kGuiAlivePeriod = 1s;

// Has the IPC thread deliver an expiry of the timer.
void GuiTimerCallback(int timer);
