#include "platform/RenderService.h"

#include <mutex>

namespace platform {

namespace {
std::mutex& serviceMutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<RenderService>& serviceSlot() {
    static std::shared_ptr<RenderService> s;
    return s;
}
} // namespace

std::shared_ptr<RenderService> RenderService::get() {
    std::lock_guard lock(serviceMutex());
    return serviceSlot();
}

void RenderService::install(std::shared_ptr<RenderService> service) {
    std::lock_guard lock(serviceMutex());
    serviceSlot() = std::move(service);
}

} // namespace platform
