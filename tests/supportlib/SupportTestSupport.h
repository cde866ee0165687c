#pragma once
// A runtime over the app's content with a chosen device profile, and the
// support library's state cleared around each test (the context is the
// runtime's; the device answers are still the process's).
#include "support/TestRuntime.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/appdata/DeviceProfileFile.h"
#include "supportlib/configuration/CorvaneLibProjectConfig.h"
#include "supportlib/context/ICorvaneContext.h"
#include "supportlib/utils/MobileUtils.h"

#include <gtest/gtest.h>

namespace supporttest {

inline void clearSupportState(platform::Runtime& rt) {
    supportlib::_corvane(rt)->dispose();
    supportlib::MobileUtils::setStage(nullptr);
    supportlib::MobileUtils::forgetTabletAnswer();
    supportlib::CorvaneLibProjectConfig::forgetHeldValues();
}

class DeviceTest : public ::testing::Test {
protected:
    explicit DeviceTest(int width = 1024, int height = 768) : rt({CONTENT_DIR, width, height, 24}) {
        clearSupportState(rt);
    }
    ~DeviceTest() override { clearSupportState(rt); }

    const platform::StagePtr& stage() const { return rt.stage(); }
    void useProfile(const std::string& name) {
        rt.setDeviceProfile(platform::loadDeviceProfile(rt.files(), name));
        supportlib::MobileUtils::forgetTabletAnswer();
        supportlib::CorvaneLibProjectConfig::forgetHeldValues();
    }
    platform::DeviceProfile& editProfile() {
        _profile = rt.deviceProfile();
        return _profile;
    }
    void applyProfile() {
        rt.setDeviceProfile(_profile);
        supportlib::MobileUtils::forgetTabletAnswer();
        supportlib::CorvaneLibProjectConfig::forgetHeldValues();
    }

    TestRuntime rt;

private:
    platform::DeviceProfile _profile;
};

} // namespace supporttest
