#pragma once

#include "lock/mutex.h"
#include "platform/afx/application.h"
#include "platform/crt/system_locale.h"
#include "rule_engine/smart_string.h"

/// The module's application object: the keeper of its numeric locale and of its keyboard hook.
///
/// The locale is the module's own (see `platform/crt/numeric_locale.h`), so nothing here changes the
/// host's. The members take no lock and are for one thread at a time. None reports a failure.
class CPlugin : public CWinApp {
public:
    /// Gives the calling thread a locale of its own, saves the name of the host's numeric locale and
    /// switches the thread to "C".
    CPlugin();
    /// Switches the calling thread to the saved locale, releases the fonts of `theStyle` if that still
    /// exists, and removes the hook.
    ~CPlugin() override;

    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }

    BOOL InitInstance() override { return TRUE; }

    /// The decimal point of the saved locale or, if its name is unknown, of the current one. The calling
    /// thread's locale is "C" afterwards, whatever it was.
    char GetDecimalPoint() const;

    /// A locale object for the saved name, or null if that is unknown. It belongs to this object and lasts
    /// until the name changes.
    [[nodiscard]] _locale_t GetNumericLocale();

    /// Replaces the saved name. No thread's locale changes.
    void SetNumericLocaleName(const SmartString& name);

    /// Switches the calling thread to the saved locale; an unknown name changes nothing.
    void RestoreNumericLocale() const;
    /// Switches the calling thread to "C".
    static void SetClassicNumericLocale();

    /// From now on each keyboard message that the calling thread takes from its queue is first offered to
    /// `PreTranslateMessage`, and reaches the host as `WM_NULL` if that handles it. The module has one
    /// hook: while it is installed, for whichever thread, this does nothing.
    static void InstallKeyboardHook();
    /// Removes the hook, if there is one, without waiting for a call of it on another thread.
    static void RemoveKeyboardHook();
    /// The hook itself, which the system calls. Every message goes on to the next hook.
    static LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam);

private:
    SmartString m_numericLocaleName;
    /// Made on request, from the present name.
    crt::LocaleOwner m_numericLocale;
    // Nothing uses these two at present.
    lock::Mutex m_appLock;
    SmartString m_spareText;
};

/// Of the module's objects, the first to be built and the last to be destroyed.
extern CPlugin theApp;
