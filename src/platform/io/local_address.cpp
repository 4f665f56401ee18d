/*
 * Resolves the system's own host name, then turns the first result back into numeric text.
 */
#include "platform/io/local_address.h"

#include <netdb.h>
#include <unistd.h>

#include "platform/core/scope_exit.h"

std::string LocalAddress() {
    char host[NI_MAXHOST] = {};
    addrinfo wanted = {};
    wanted.ai_family = AF_INET;
    addrinfo* found = nullptr;
    // The byte held back keeps a cut-off name zero-terminated.
    if (gethostname(host, sizeof host - 1) != 0 || getaddrinfo(host, nullptr, &wanted, &found) != 0) return "";
    const ScopeExit release([found] { freeaddrinfo(found); });
    // The lookup is done with the name, so its buffer can take the digits.
    const bool printed =
        getnameinfo(found->ai_addr, found->ai_addrlen, host, sizeof host, nullptr, 0, NI_NUMERICHOST) == 0;
    return printed ? host : "";
}
