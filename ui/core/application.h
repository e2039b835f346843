// What a screen is.
#pragma once

#include "platform/os/log.h"
#include "platform/os/timers.h"
#include "ui/core/events.h"

// A screen lives as long as the program, and has the panel and the events between Reload() and Exit(). It is built on
// the main thread; everything after that happens on the IPC thread, one event at a time.
class CApplicationBase {
public:
    // The screen table calls Exit() first, so a screen needs no destructor of its own.
    virtual ~CApplicationBase();
    CApplicationBase(const CApplicationBase&) = delete;
    CApplicationBase& operator=(const CApplicationBase&) = delete;

    int GetID() const { return m_id; }
    const char* GetName() const { return m_name.c_str(); }
    bool IsActive() const { return !m_exit; }

    // Shows the first page and clears m_exit.
    virtual void Reload() = 0;

    // For the screens that have more than one way in.
    virtual void Reload([[maybe_unused]] int loadType, [[maybe_unused]] int param) { Reload(); }

    // Logs, and sets m_exit. An override calls it, and then lets go of its timers and windows.
    virtual void Exit();

    // Draws the page again.
    virtual void Update() {}

    // Each hands the event to its handler, unless the screen has been left.
    void Deliver(const GuiKeyEvent& event);
    void Deliver(GuiTimerId timer);
    void Deliver(const GuiMouseEvent& event);
    void Deliver(const GuiUserEvent& event);

protected:
    // `levelVariable` is "BB_DEBUG_…". `detail` is added to the line that announces the screen.
    CApplicationBase(int id, const char* name, const char* levelVariable, const std::string& detail = "");

    // These only log: a key or a touch as what it is, a timer or a user event as not used.
    virtual void onKeyEvent(const GuiKeyEvent& event) { LogKeyEvent(event); }
    virtual void onTimerEvent(GuiTimerId timer);
    virtual void onMouseEvent(const GuiMouseEvent& event) { LogMouseEvent(event); }
    virtual void onUserEvent(const GuiUserEvent& event);

    // "KEY event : …" and "MOUSE event : …". False, with the "Invalid" line, for what is no press and no release.
    bool LogKeyEvent(const GuiKeyEvent& event) const;
    bool LogMouseEvent(const GuiMouseEvent& event, int level = kLogVerbose) const;

    // "TIMER event : " and "USER event : " with the name.
    void LogTimerEvent(int level, GuiTimerId timer) const;
    void LogUserEvent(int level, GuiMsgId id) const;

    // For a screen that does not act on it: the news of the card, the power, GPS, recording, warnings and events is
    // logged by name, and anything else as not used.
    void LogIgnoredUserEvent(const GuiUserEvent& event);

    const Logger AppDebug;
    bool m_exit = true;

private:
    bool Accepts(const char* handler) const;

    const int m_id;
    const std::string m_name;
};

// What the direct switches need of certain screens. Such a screen derives from its role as well.

// The calibration and the integrity check, which end by going back to where they were started.
class ReturningScreen {
public:
    virtual void SetReturnAppId(GuiAppId app) = 0;
};

class LiveScreen {
public:
    virtual void SetParkStartSleep(bool sleep) = 0;
    virtual void MainMenuOn() = 0;
};

class SettingScreen {
public:
    virtual void ResumeFromCalibration() = 0;
    virtual void ResumeFromKSIntegrity() = 0;
    virtual void GotoLive() = 0;
};

class PlayListScreen {
public:
    // Makes `playListType` the folder to show, from its beginning, and scans the cards.
    virtual void SetPlayFolder(int playListType) = 0;
};
