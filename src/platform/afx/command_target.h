#pragma once

#include "platform/afx/object.h"
#include "platform/win32.h"

/// A message that a class handles itself. `WM_NULL` ends a list of them.
struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
};

/// The list of a class that handles no message.
inline constexpr AFX_MSGMAP_ENTRY kNoMessageEntries[] = {{WM_NULL}};

/// The messages that a class handles, and the way to those that it leaves to its base.
struct AFX_MSGMAP {
    /// Null at the root.
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

/// An object with a message map.
class CCmdTarget : public CObject {
public:
    static const AFX_MSGMAP* GetThisMessageMap() {
        static constexpr AFX_MSGMAP kMap{nullptr, kNoMessageEntries};
        return &kMap;
    }

    /// The map of the object's own class.
    virtual const AFX_MSGMAP* GetMessageMap() const { return GetThisMessageMap(); }
};
