#pragma once
#include <string>
#include <vector>

namespace platform {

// The ten settings of the rate-the-app prompt, in the order it takes them.
struct RatePromptSettings {
    std::string appId;
    std::string title;
    std::string prompt;
    std::string rateNowLabel;
    std::string declineLabel;
    std::string neverAgainLabel;
    int minLaunchesTilPrompt = 0;
    int minEventsTilPrompt = 0;
    int minDaysTilPrompt = 0;
    int coolDownDays = 0;

    // The ten values as text, in order (what a recording shows).
    std::vector<std::string> inOrder() const;
};

// The store's rate-the-app prompt. Its own rules (when it shows, what it
// keeps) are the platform's; the app creates it once and tells it of
// launches. The runtime holds one (RuntimeServices::ratePrompt): the null
// one, which no device profile here supports.
class RatePromptService {
public:
    virtual ~RatePromptService() = default;
    virtual bool isSupported() const = 0;
    // Creates the prompt; ignored where it is not supported.
    virtual void create(const RatePromptSettings& settings) = 0;
    // One launch of the app; ignored where it is not supported or before create().
    virtual void incrementLaunches() = 0;
};

// Not supported: nothing is created, no launch is counted.
class NullRatePromptService : public RatePromptService {
public:
    bool isSupported() const override { return false; }
    void create(const RatePromptSettings&) override {}
    void incrementLaunches() override {}
};

// A test's stand-in that takes the supported branch: it records each
// creation with its settings and counts the launches reported after it.
class RecordingRatePromptService : public RatePromptService {
public:
    explicit RecordingRatePromptService(bool supported = true) : _supported(supported) {}
    bool isSupported() const override { return _supported; }
    void create(const RatePromptSettings& settings) override;
    void incrementLaunches() override;

    const std::vector<RatePromptSettings>& creations() const { return _creations; }
    int launches() const { return _launches; }
    // Launches reported before any creation (a fault of the caller).
    int launchesBeforeCreation() const { return _early; }

private:
    bool _supported;
    std::vector<RatePromptSettings> _creations;
    int _launches = 0;
    int _early = 0;
};

} // namespace platform
