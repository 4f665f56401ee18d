// The admin endpoint: POST /admin/NAME with a JSON order, answered with JSON.
#pragma once

#include <string>

class Backend;

/// Runs inside a transaction, and throws to refuse.
using AdminCommand = std::string (*)(const std::string& order, Backend& backend);

/// At file scope, adds a command: `const AdminRoute kClock("clock", MoveClock);`
struct AdminRoute {
    AdminRoute(const char* name, AdminCommand command);
};

std::string RunAdminCommand(Backend& backend, const std::string& name, const std::string& order);
