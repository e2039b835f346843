// The queue that all programs share. Any thread.
#pragma once

#include <optional>

#include "common/ipc_message.h"
#include "platform/board/clock.h"

// `name` is "DashHub", "DashView", "DashReview" or "DashCapture" for the program that receives that type, which counts
// as present until it ends or calls IPCMessageRemove(). Under any other name a program only sends.
bool IPCMessageInit(std::string_view name);
void IPCMessageRemove();

// The message waits until its program takes it, also one that has not started yet. On a full queue the oldest message
// to an absent program makes room, and only when there is none the oldest of all: a send never waits for a receiver.
bool IPCMessageSend(const IPCMessage& message);

// For the service tools: one attempt, which makes no room. errno tells of a failure.
bool IPCMessageOffer(const IPCMessage& message);

// The kernel's id of the queue; -1 when it could not be opened.
int IPCMessageQueueId();

std::optional<IPCMessage> IPCMessageReceive(int32_t type);

// Nothing when no message came within about `bound`, or a signal did.
std::optional<IPCMessage> IPCMessageReceiveBlocked(int32_t type, board::Duration bound = 1s);

// Drops the waiting messages of one type, or of all.
void IPCMessageClear(int32_t type = 0);
