#pragma once
// A socket bound to 127.0.0.<n>:<port> when that is free (port 0: a free
// port the system picks). Listening, it is another program that holds the
// port and answers nothing: a request there waits until the socket goes.
// Refusing, it keeps the place free of servers, so a request there is
// refused at once.

namespace testing_support {

class HeldPort {
public:
    enum class Mode { Listening, Refusing };
    HeldPort(int n, int port, Mode mode);
    ~HeldPort();
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;

    bool Held() const { return m_fd >= 0; }
    int Port() const { return m_port; }
    int Fd() const { return m_fd; }

private:
    int m_fd = -1;
    int m_port = 0;
};

}  // namespace testing_support
