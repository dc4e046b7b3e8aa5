/*
 * Builds the application object and moves the thread between the saved numeric locale and "C". The
 * saved name is the source for both the switching and the locale object made on demand.
 */
#include "module/plugin.h"

#include "platform/crt/numeric_locale.h"
#include "platform/static_order.h"
#include "style/style.h"

[[gnu::init_priority(platform::kApplicationRank)]] CPlugin theApp;

CPlugin::CPlugin() {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    // Has to come first: without a locale of its own, the thread's switch to "C" would reach the
    // whole process. The name is then saved before that switch replaces it.
    crt::enablePerThreadLocale();
    m_numericLocaleName.assign(SmartString::borrow(crt::numericLocale().name.c_str()));
    SetClassicNumericLocale();
}

CPlugin::~CPlugin() {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    m_numericLocale.reset();
    RestoreNumericLocale();
    if (Style::Exists())
        Style::ReleaseFonts();
    RemoveKeyboardHook();
}

const AFX_MSGMAP* CPlugin::GetThisMessageMap() {
    static constexpr AFX_MSGMAP kMap{&CWinApp::GetThisMessageMap, kNoMessageEntries};
    return &kMap;
}

char CPlugin::GetDecimalPoint() const {
    RestoreNumericLocale();
    // The character is copied out before the switch back to "C" changes the current locale's data.
    const char point = crt::numericLocale().decimalPoint[0];
    SetClassicNumericLocale();
    return point;
}

_locale_t CPlugin::GetNumericLocale() {
    if (!m_numericLocale)
        m_numericLocale = crt::createLocale(m_numericLocaleName.view());
    return m_numericLocale.get();
}

void CPlugin::SetNumericLocaleName(const SmartString& name) {
    if (name.view() == m_numericLocaleName.view())
        return;
    m_numericLocaleName.assign(name);
    // The cached object was made from the old name; the next `GetNumericLocale` makes another.
    m_numericLocale.reset();
}

void CPlugin::RestoreNumericLocale() const {
    crt::setNumericLocale(m_numericLocaleName.view());
}

void CPlugin::SetClassicNumericLocale() {
    crt::setNumericLocale("C");
}
