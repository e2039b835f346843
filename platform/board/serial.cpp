#include "platform/board/serial.h"

#include <termios.h>

#include <cerrno>

#include "platform/board/node.h"

namespace board {
namespace {

bool Reconfigure(const Fd& port, auto change) {
    termios settings{};
    return port && tcgetattr(port.get(), &settings) == 0 && change(settings) &&
           // A port without parity, such as a pseudo-terminal, takes the rest and reports EINVAL.
           (tcsetattr(port.get(), TCSANOW, &settings) == 0 || errno == EINVAL);
}

}  // namespace

Fd OpenSerial(const std::string& path, int baud, Parity parity) {
    Fd port = OpenDevice(path);
    const bool configured = Reconfigure(port, [&](termios& settings) {
        cfmakeraw(&settings);
        settings.c_cflag &= ~(CSTOPB | CRTSCTS | PARODD);
        settings.c_cflag |= CLOCAL | CREAD | (parity == Parity::Even ? PARENB : 0);
        return cfsetspeed(&settings, baud) == 0;
    });
    return configured ? std::move(port) : Fd();
}

bool SerialEchoOff(const std::string& path) {
    return Reconfigure(OpenDevice(path), [](termios& settings) {
        settings.c_lflag &= ~(ECHO | ECHOE | ECHOK | ECHOCTL | ECHOKE);
        return true;
    });
}

void SerialDiscardInput(const Fd& port) { tcflush(port.get(), TCIFLUSH); }

}  // namespace board
