#pragma once
// What the current question does, told to whoever watches: the driver prints
// it, the play test checks it. Nothing in the program depends on a watcher.

namespace engine {

class Observer {
public:
    virtual ~Observer() = default;
    virtual void FrameShown(int frame) {}
    virtual void StatusChanged(int status) {}
    virtual void MethodSaved(int frame, int method) {}
    virtual void DonePosted() {}
};

// nullptr: nobody watches.
void SetObserver(Observer* observer);
Observer* CurrentObserver();

}  // namespace engine
