#pragma once

#include <stdexcept>
#include <string>

#include "platform/crt/numeric_locale.h"

/// Sets the module's numeric locale for the life of the object; throws when there is no such locale.
class ModuleLocale {
public:
    explicit ModuleLocale(const char* name) : m_before(crt::numericLocale()) {
        if (!crt::setNumericLocale(name))
            throw std::runtime_error(std::string("no locale ") + name);
    }
    ModuleLocale(const ModuleLocale&) = delete;
    ModuleLocale& operator=(const ModuleLocale&) = delete;
    ~ModuleLocale() { crt::setNumericLocale(m_before.name); }

private:
    const crt::NumericLocale& m_before;
};
