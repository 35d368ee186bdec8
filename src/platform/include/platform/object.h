#pragma once
// Root of the framework's object hierarchy, in a header of its own so that the
// course data can derive its records from it without the window layer.

class CObject {
public:
    CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
    virtual ~CObject() = default;
};
