/*
 * Builds the simulated board: a memory file with the shared state, the bus, the commands, and one
 * model for each entry of a fixed table. Programs open the state device through the bus to reach
 * the same memory. Each model is handed the board when it is made, and so can put its own nodes,
 * chips and commands there.
 */
#include "sim/hardware/hardware.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "common/text.h"
#include "sim/hardware/models/accelerometer.h"
#include "sim/hardware/models/boot_loader.h"
#include "sim/hardware/models/card.h"
#include "sim/hardware/models/clock_chip.h"
#include "sim/hardware/models/codec.h"
#include "sim/hardware/models/ethernet.h"
#include "sim/hardware/models/gps_receiver.h"
#include "sim/hardware/models/keys.h"
#include "sim/hardware/models/leds.h"
#include "sim/hardware/models/panel.h"
#include "sim/hardware/models/radar.h"
#include "sim/hardware/models/rear_receiver.h"
#include "sim/hardware/models/register_clocks.h"
#include "sim/hardware/models/scenery.h"
#include "sim/hardware/models/thermal.h"
#include "sim/hardware/models/touch_screen.h"

namespace sim {
namespace {

// One instantiation per type gives plain functions of the same signature, so that kModels can list
// them.
template <class T>
std::unique_ptr<Model> Make(const Board& board) {
    return std::make_unique<T>(board);
}

// What is fitted.
constexpr std::unique_ptr<Model> (*kModels[])(const Board&) = {
    Make<Accelerometer>,  //
    Make<BootLoader>,     //
    Make<Card>,           //
    Make<ClockChip>,      //
    Make<Codec>,          //
    Make<Ds1337>,         //
    Make<Em3027>,         //
    Make<Ethernet>,       //
    Make<GpsReceiver>,    //
    Make<Keys>,           //
    Make<Leds>,           //
    Make<Panel>,          //
    Make<Radar>,          //
    Make<RearReceiver>,   //
    Make<Scenery>,        //
    Make<Thermal>,        //
    Make<TouchScreen>,    //
};

board::Fd MakeStateFile() {
    board::Fd file(memfd_create("board", MFD_CLOEXEC));
    // A failed memfd_create leaves an invalid descriptor, on which ftruncate fails too, so one
    // check covers both. The extended file reads as zeros.
    if (ftruncate(file.get(), sizeof(SharedState)) != 0)
        throw Failure("no memory for the board");
    return file;
}

}  // namespace

Hardware::Hardware(Setup setup, Machine& machine, std::function<Moment()> now)
    : m_stateFile(MakeStateFile()),
      m_state(board::sim::MapState(m_stateFile)),
      m_timeline(std::move(now)),
      m_bus(*m_state),
      m_board{std::move(setup), machine, m_timeline, *m_state, m_bus, m_commands, m_power},
      m_power(m_board, m_models) {
    // The new state is all zeros, so a speed other than 0 has to be set.
    m_state->clock.speed = 1;

    // Opened anew for each, because the locks that claim video layers belong to the opening.
    m_bus.AddNode(board::sim::kStateDevice,
                  {.open = [this] { return board::Fd::Open(Format("/proc/self/fd/%d", m_stateFile.get()), O_RDWR); }});
    // The models come last, in the table's order, because the bus, timeline and commands that they
    // are handed must exist by then.
    for (const auto make : kModels)
        m_models.push_back(make(m_board));
}

}  // namespace sim
