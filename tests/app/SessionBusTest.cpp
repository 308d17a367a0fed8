// The session bus at start-up: none is started where the desktop has none, and one that is
// there is left as the desktop gives it.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "app/SessionBus.h"
#include "tests/support/TempFolder.h"

namespace korvela::test {

namespace {

// A listening socket at `file`, as a running bus makes one.
class ListeningSocket {
  public:
    explicit ListeningSocket(const std::filesystem::path& file)
        : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        // Zeroed first, so that the strncpy below, which copies at most one byte less than
        // sun_path holds, always leaves a terminating null.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, file.c_str(), sizeof address.sun_path - 1);
        // Tested left to right: bind needs a descriptor and listen needs a bound socket, so the
        // first failure stops the chain and is reported. ADD_FAILURE does not end the test.
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_fd, 1) != 0)
            ADD_FAILURE() << "no socket at " << file;
    }
    // Closing does not unlink the socket's file.
    ~ListeningSocket() {
        if (m_fd >= 0) ::close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

  private:
    int m_fd;
};

struct BusCase {
    const char* name;
    const char* address;  // the desktop's, null when unset
    enum { NoFolder, EmptyFolder, BusSocket, PlainFileNamedBus } runtime;
    // What sessionBusAddressToSet must return; nullopt means the desktop's setting is left alone.
    std::optional<std::string> set;
};

void PrintTo(const BusCase& c, std::ostream* os) { *os << c.name; }

class SessionBusAtStart : public ::testing::TestWithParam<BusCase> {};

TEST_P(SessionBusAtStart, IsRefusedOnlyWhereTheDesktopHasNone) {
    const BusCase& c = GetParam();
    TempFolder runtime;
    // Filled only for BusSocket. Declared after the folder, it is destroyed before it, and it
    // listens until the test ends.
    std::optional<ListeningSocket> bus;
    if (c.runtime == BusCase::BusSocket) bus.emplace(runtime / "bus");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // check.
    if (c.runtime == BusCase::PlainFileNamedBus) std::ofstream(runtime / "bus") << "x";
    const std::filesystem::path folder =
        c.runtime == BusCase::NoFolder ? std::filesystem::path() : runtime.path();
    EXPECT_EQ(sessionBusAddressToSet(c.address, folder), c.set);
}

const std::string kRefused = kNoSessionBus;

// A null and an empty address count alike. DesktopSession has an address, so nothing is set
// although its runtime folder holds no bus.
INSTANTIATE_TEST_SUITE_P(
    Desktops, SessionBusAtStart,
    ::testing::Values(BusCase{"BareXSession", nullptr, BusCase::EmptyFolder, kRefused},
                      BusCase{"NoRuntimeFolder", nullptr, BusCase::NoFolder, kRefused},
                      BusCase{"EmptyAddress", "", BusCase::EmptyFolder, kRefused},
                      BusCase{"AFileThatIsNoBus", nullptr, BusCase::PlainFileNamedBus, kRefused},
                      BusCase{"DesktopSession", "unix:path=/run/user/1000/bus",
                              BusCase::EmptyFolder, std::nullopt},
                      BusCase{"UserBusInTheRuntimeFolder", nullptr, BusCase::BusSocket,
                              std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace korvela::test
