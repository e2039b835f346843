// What msgprobe and keyinject do alike: log, read a list from XML, and put messages on the shared queue.
#pragma once

#include <tinyxml2.h>

#include <functional>

#include "common/ipc_message.h"

// Lines on standard error. Once a source is set they are tagged with it, their function and their line.
void SetLogSource(const char* source);
[[gnu::format(printf, 4, 5)]] void LogLine(const char* severity, const char* function, int line, const char* format,
                                           ...);
#define LOG_INFO(...) LogLine("INFO", __func__, __LINE__, __VA_ARGS__)
#define LOG_ERROR(...) LogLine("ERROR", __func__, __LINE__, __VA_ARGS__)

using XmlElement = tinyxml2::XMLElement;

// Visits each child of the root element. False when the file is of no use; `complaint` is logged when it is not XML.
bool ReadXml(const std::string& path, const std::string& complaint,
             const std::function<void(const XmlElement&)>& visit);

// False when no further message can be sent either. A full queue only loses this one.
bool Send(const IPCMessage& message);

// Reads the list, opens the queue and runs the console. Gives the exit status.
int RunInjector(const std::function<bool()>& readList, const std::function<void()>& console);

// On standard output, between the rules of a message list.
void PrintList(const std::string& lines);
