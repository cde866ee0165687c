#pragma once
#include "platform/core/display/Bitmap.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class CursorKind { Auto, Arrow, Hand, IBeam, Hidden };

struct ScreenInfo {
    int width = 800;
    int height = 600;
    double dpi = 96;
};

// The device around the story: cursor, addresses, dialogs, screen and power.
// The window backend implements it on the real system; the headless one
// records what was asked so tests can read it.
class DeviceServices {
public:
    virtual ~DeviceServices() = default;

    virtual void setCursor(CursorKind kind) = 0;
    // A colour cursor made of bitmaps (several for an animation) and a hot spot.
    virtual void registerCursor(const std::string& name, const std::vector<BitmapDataPtr>& frames, Point hotSpot) = 0;
    // Shows a registered cursor; false when the name is unknown or not supported.
    virtual bool setNamedCursor(const std::string& name) = 0;
    virtual bool supportsColorCursors() const = 0;

    // Opens an address in the browser; false when it could not.
    virtual bool openURL(const std::string& url) = 0;
    virtual void messageBox(const std::string& title, const std::string& text) = 0;
    virtual ScreenInfo screen() const = 0;
    virtual std::string preferredLocale() const = 0;
    virtual void keepAwake(bool awake) = 0;
    virtual std::string osName() const = 0;
    // Bytes in use by the process.
    virtual double memoryUsed() const;
    // Redraws the screen now rather than at the next frame.
    virtual void refresh() {}
    virtual void requestExit() = 0;
};

class HeadlessDevice : public DeviceServices {
public:
    void setCursor(CursorKind kind) override { cursor = kind; namedCursor.clear(); }
    void registerCursor(const std::string& name, const std::vector<BitmapDataPtr>& frames, Point hotSpot) override;
    bool setNamedCursor(const std::string& name) override;
    bool supportsColorCursors() const override { return true; }
    bool openURL(const std::string& url) override { openedUrls.push_back(url); return true; }
    void messageBox(const std::string& title, const std::string& text) override {
        messages.push_back(title + ": " + text);
    }
    ScreenInfo screen() const override { return screenInfo; }
    std::string preferredLocale() const override { return locale; }
    void keepAwake(bool awake) override { awakeRequested = awake; }
    std::string osName() const override { return "Linux"; }
    void requestExit() override { exitRequested = true; }

    CursorKind cursor = CursorKind::Auto;
    std::string namedCursor;
    std::map<std::string, std::pair<std::vector<BitmapDataPtr>, Point>> cursors;
    std::vector<std::string> openedUrls;
    std::vector<std::string> messages;
    ScreenInfo screenInfo;
    std::string locale = "fr";
    bool awakeRequested = false;
    bool exitRequested = false;
};

} // namespace platform
