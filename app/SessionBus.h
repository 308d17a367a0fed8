// The desktop's session bus, which the toolkit asks for at start-up (for a screen reader, and
// for a menu bar of the desktop's own). Where a desktop has none, the bus library would start
// one for the program: dbus-launch and a dbus-daemon that live on after the program has ended.
// The program starts nothing that outlives it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace korvela {

// The address that stands for "no session bus": the bus library refuses it at once, without
// starting anything.
inline constexpr const char* kNoSessionBus = "disabled:";

// The session bus address the program must set before the toolkit starts, given the desktop's
// own (`address`, null when unset) and the user's runtime folder: kNoSessionBus where the
// desktop names no bus and the runtime folder holds none, otherwise nothing (a bus that is
// there is used as the desktop gives it, so a screen reader keeps working).
std::optional<std::string> sessionBusAddressToSet(const char* address,
                                                  const std::filesystem::path& runtimeFolder);

// Sets the program's own environment so; call it before the toolkit starts.
void keepSessionBusFromStarting();

}  // namespace korvela
