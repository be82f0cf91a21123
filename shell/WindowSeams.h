// Puts the real windows behind the run's seams for as long as it lives: the game window,
// the spy and parse-error windows, the Tracker and the code editor. Each call reaches its
// window through the registry, so a window is loaded by the first call that needs it.
#pragma once

class TraceSink;

class WindowSeams {
public:
    WindowSeams();
    ~WindowSeams();
    WindowSeams(const WindowSeams&) = delete;
    WindowSeams& operator=(const WindowSeams&) = delete;

    // The spy window's seam: the window's check boxes set its trace options.
    static TraceSink& spyWindowSink();
};
