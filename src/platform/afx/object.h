#pragma once

/// The root of the class library: objects that stand for something and so are not copied.
class CObject {
public:
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
    virtual ~CObject() = default;

protected:
    CObject() = default;
};
