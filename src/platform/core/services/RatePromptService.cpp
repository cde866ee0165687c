/*
 * Turns the prompt's settings into text and records what a caller does with the prompt. A launch
 * counts as early until the first creation is stored, and an unsupported recorder keeps neither
 * creations nor launches.
 */
#include "platform/core/services/RatePromptService.h"

namespace platform {

std::vector<std::string> RatePromptSettings::inOrder() const {
    return {appId,
            title,
            prompt,
            rateNowLabel,
            declineLabel,
            neverAgainLabel,
            std::to_string(minLaunchesTilPrompt),
            std::to_string(minEventsTilPrompt),
            std::to_string(minDaysTilPrompt),
            std::to_string(coolDownDays)};
}

void RecordingRatePromptService::create(const RatePromptSettings& settings) {
    if (_supported) _creations.push_back(settings);
}

void RecordingRatePromptService::incrementLaunches() {
    if (!_supported) return;
    if (_creations.empty())
        ++_early;
    else
        ++_launches;
}

} // namespace platform
