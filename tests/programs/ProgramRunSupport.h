#pragma once
// Runs a program of the build as a user would and reads what it prints.
#include "support/ScratchDir.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace programtest {

namespace fs = std::filesystem;

struct ProgramRun {
    int exitCode = -1;
    std::vector<std::string> out;
    std::string err;
};

using testsupport::ScratchDir;

// The environment of this process with `changes` applied ("NAME=value" sets,
// "NAME" alone removes).
inline std::vector<std::string> environmentWith(const std::vector<std::string>& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool changed = false;
        for (const auto& c : changes) changed |= c.substr(0, c.find('=')) == name;
        if (!changed) env.push_back(entry);
    }
    for (const auto& c : changes)
        if (c.find('=') != std::string::npos) env.push_back(c);
    return env;
}

// A program of the build started in the background with `args`, no shell
// involved, in this process's environment with `envChanges` applied, its
// output into files of its own. Asked to end (SIGTERM) and waited for when
// the object goes, unless it was waited for first.
class StartedProgram {
public:
    StartedProgram(const std::string& name, const std::vector<std::string>& args,
                   const std::vector<std::string>& envChanges = {})
        : _program(BIN_DIR "/" + name) {
        std::vector<std::string> all{_program};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, errPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<std::string> env = environmentWith(envChanges);
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        _spawned = posix_spawn(&_pid, _program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0;
        if (!_spawned) _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~StartedProgram() {
        if (_pid > 0) stop(10);
    }
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    pid_t pid() const { return _pid; }
    // Whether it still runs (false once it ended or was waited for).
    bool running() {
        if (_pid <= 0) return false;
        int status = 0;
        if (waitpid(_pid, &status, WNOHANG) != _pid) return true;
        ended(status);
        return false;
    }
    // Waits for its end and reads what it printed.
    ProgramRun wait() {
        if (_pid > 0) {
            int status = 0;
            waitpid(_pid, &status, 0);
            ended(status);
        }
        return result();
    }
    // Asks it to end (SIGTERM: a window's program quits as when its window
    // is closed) and waits `seconds` at most before killing it.
    ProgramRun stop(double seconds) {
        if (_pid > 0) kill(_pid, SIGTERM);
        for (int i = 0; i < int(seconds * 20) && running(); ++i) usleep(50 * 1000);
        if (running()) {
            kill(_pid, SIGKILL);
            wait();
            _note = "\n(killed: it did not end within " + std::to_string(seconds) + " s of SIGTERM)";
        }
        return result();
    }

private:
    fs::path outPath() const { return _dir.path() / "out.txt"; }
    fs::path errPath() const { return _dir.path() / "err.txt"; }
    void ended(int status) {
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        _pid = -1;
    }
    ProgramRun result() const {
        ProgramRun run;
        if (!_spawned) {
            run.err = "cannot start " + _program;
            return run;
        }
        run.exitCode = _exitCode;
        std::istringstream lines(testsupport::readBytes(outPath()));
        for (std::string line; std::getline(lines, line);) run.out.push_back(line);
        run.err = testsupport::readBytes(errPath()) + _note;
        return run;
    }

    const ScratchDir _dir;
    const std::string _program;
    pid_t _pid = -1;
    bool _spawned = false;
    int _exitCode = -1;
    std::string _note;
};

// Runs the program `name` of the build with `args` to its end (see StartedProgram).
inline ProgramRun runBuiltProgram(const std::string& name, const std::vector<std::string>& args,
                                  const std::vector<std::string>& envChanges = {}) {
    return StartedProgram(name, args, envChanges).wait();
}

// A PNG that a program wrote (its --screenshot), read with cairo.
struct Png {
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface{nullptr, cairo_surface_destroy};
    explicit Png(const fs::path& file) : surface(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy) {}
    bool ok() const { return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface.get()); }
    int height() const { return cairo_image_surface_get_height(surface.get()); }
    std::uint32_t rgb(int x, int y) const {
        auto* row = cairo_image_surface_get_data(surface.get()) + y * cairo_image_surface_get_stride(surface.get());
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
    }
};

} // namespace programtest
