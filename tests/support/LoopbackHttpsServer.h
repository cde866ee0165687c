#pragma once
// The loopback HTTPS server of the network tests (loopback-https-server.py
// with a certificate authority made for this run by make-test-ca.sh): the
// other-apps page, the probe and the newsletter service, on 127.0.0.1 at a
// free port. Only a client given caFile() trusts it. Ended with the object.
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <csignal>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

class LoopbackHttpsServer {
public:
    LoopbackHttpsServer() {
        const std::string support = TEST_SUPPORT_DIR;
        const std::string makeCa = "bash '" + support + "/make-test-ca.sh' '" + _dir.path().string() + "'";
        if (std::system(makeCa.c_str()) != 0) throw std::runtime_error("make-test-ca.sh failed");
        const std::string script = support + "/loopback-https-server.py";
        const std::string dir = _dir.path().string();
        _pid = fork();
        if (_pid < 0) throw std::runtime_error("fork failed");
        if (_pid == 0) {
            execlp("python3", "python3", script.c_str(), dir.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        // The server writes its port once it listens.
        for (int i = 0; i < 200 && _port.empty(); ++i) {
            _port = readBytes(_dir.path() / "port");
            if (_port.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        if (_port.empty()) {
            stop();
            throw std::runtime_error("the loopback server did not start");
        }
    }
    ~LoopbackHttpsServer() { stop(); }
    LoopbackHttpsServer(const LoopbackHttpsServer&) = delete;
    LoopbackHttpsServer& operator=(const LoopbackHttpsServer&) = delete;

    // "https://127.0.0.1:PORT/"
    std::string base() const { return "https://127.0.0.1:" + _port + "/"; }
    std::string port() const { return _port; }
    fs::path caFile() const { return _dir.path() / "ca.pem"; }
    // Path and query of each request received, in order.
    std::vector<std::string> requests() const {
        std::vector<std::string> out;
        std::istringstream in(readBytes(_dir.path() / "requests.log"));
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }

private:
    void stop() {
        if (_pid <= 0) return;
        kill(_pid, SIGTERM);
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
    }
    ScratchDir _dir;
    pid_t _pid = -1;
    std::string _port;
};

// A test suite whose tests share one server: started before the suite's
// first test, ended after its last.
class LoopbackServerSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = std::make_unique<LoopbackHttpsServer>(); }
    static void TearDownTestSuite() { server.reset(); }
    static inline std::unique_ptr<LoopbackHttpsServer> server;
};

// An address on which nothing listens: the loopback's discard port, which no
// machine here serves, so a connection to it is refused at once.
inline std::string closedLoopbackUrl() { return "https://127.0.0.1:9/"; }

// A loopback port that nobody listens on and that a web engine does try (it
// never tries the discard port at all): one the system gave and took back.
inline int refusingLoopbackPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        throw std::runtime_error("no free loopback port");
    close(fd);
    return ntohs(addr.sin_port);
}

} // namespace testsupport
