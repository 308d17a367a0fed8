#include "app/SessionBus.h"

#include <cstdlib>
#include <system_error>

namespace korvela {

namespace {
// Where the bus library looks for the user's bus when no address is given.
constexpr const char* kUserBusSocket = "bus";
}  // namespace

std::optional<std::string> sessionBusAddressToSet(const char* address,
                                                  const std::filesystem::path& runtimeFolder) {
    // An empty address counts as none for the bus library as well.
    if (address && *address) return std::nullopt;
    std::error_code ec;
    if (!runtimeFolder.empty() && std::filesystem::is_socket(runtimeFolder / kUserBusSocket, ec))
        return std::nullopt;
    return std::string(kNoSessionBus);
}

void keepSessionBusFromStarting() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::optional<std::string> address =
        sessionBusAddressToSet(std::getenv("DBUS_SESSION_BUS_ADDRESS"),
                               runtime ? std::filesystem::path(runtime) : std::filesystem::path());
    if (address) ::setenv("DBUS_SESSION_BUS_ADDRESS", address->c_str(), 1);
}

}  // namespace korvela
