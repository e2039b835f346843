// The orders that dashsim gives to process 1 of its sandbox.
#pragma once

namespace sim::init {

inline constexpr char kRun[] = "run";  // the reply carries a pipe that closes when the program has ended
inline constexpr char kStart[] = "start";
inline constexpr char kSignal[] = "signal";
inline constexpr char kFreeze[] = "freeze";
inline constexpr char kThaw[] = "thaw";
inline constexpr char kMount[] = "mount";
inline constexpr char kMountReadOnly[] = "mount-ro";
inline constexpr char kUnmount[] = "umount";

// Where the card's directory waits to be mounted.
inline constexpr char kCardSource[] = "/run/card";

}  // namespace sim::init
