#pragma once

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>

#include <random>

#include "controller/msg/app_msg.h"
#include "tests/support/test_board.h"

class DriverFixture : public testing::Test {
protected:
    DriverFixture() { SystemMessageInit("test"); }
    ~DriverFixture() override { SystemMessageRemove(); }

    // The ids posted to the application thread since the last call.
    static std::vector<int> Posted() {
        std::vector<int> ids;
        while (const auto message = SystemMessageReceive(APP_MSG_TYPE_UI))
            ids.push_back(message->id);
        return ids;
    }

    TestBoard m_board;
};

// The far end of one of the board's serial ports, on a pseudo-terminal.
class SerialPeer {
public:
    SerialPeer(TestBoard& board, const char* path) : m_board(board) {
        board.With([&](sim::Hardware& hardware) {
            hardware.board().bus.AddNode(path, {.open = [this] { return OpenPort(); }});
        });
    }

    // Returns when the driver has dealt with the bytes.
    void Send(std::string_view bytes) const {
        EXPECT_TRUE(m_master.Write(bytes));
        HasInput(m_port);
        m_board.Advance(0s);
    }

    // All that the driver has written by the end of `wait`.
    std::string Take(board::Duration wait = 0s) const {
        m_board.Advance(wait);
        std::string bytes;
        for (char byte; HasInput(m_master) && m_master.Read(std::as_writable_bytes(std::span(&byte, 1))) == 1;)
            bytes += byte;
        return bytes;
    }

private:
    // The kernel hands a terminal's bytes over a little later; poll() makes it do so now.
    static bool HasInput(const board::Fd& end) {
        pollfd entry{end.get(), POLLIN, 0};
        return poll(&entry, 1, 0) > 0;
    }

    board::Fd OpenPort() const {
        unlockpt(m_master.get());
        return board::Fd::Open(ptsname(m_master.get()), O_RDWR | O_NOCTTY | O_NONBLOCK);
    }

    TestBoard& m_board;
    const board::Fd m_master = board::Fd::Open("/dev/ptmx", O_RDWR | O_NOCTTY | O_NONBLOCK);
    const board::Fd m_port = OpenPort();  // held, so that the line outlasts the driver's closing it
};

// The same on every run.
inline std::string Garbage(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
    return bytes;
}
