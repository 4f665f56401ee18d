// Hands an address to the system's browser.
#pragma once

#include <string>

class Browser {
public:
    /// Opens http, https and store addresses only. Each is logged; a headless run does no more than that.
    static void Open(const std::string& url);
};
