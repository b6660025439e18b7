#pragma once

namespace toolkit {

// What a tree may ask of the window that shows it.
class WindowControl {
public:
    virtual ~WindowControl() = default;
    // Lets the window manager move the window with the pressed mouse (a drag on custom chrome);
    // returns whether it took over.
    virtual bool startSystemMove() = 0;
};

} // namespace toolkit
