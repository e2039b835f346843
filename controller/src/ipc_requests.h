// The messages from the other programs that read or change the controller's state. The IPC thread relays them whole.
#pragma once

#include <string>

// Any thread.
bool IsIpcRequest(int id);

// The last recording that was closed and is wanted. What is closed after it during a stop in park is a stub.
void AppSetStrPrevFile(const std::string& name);
void AppClearPrevFile();
