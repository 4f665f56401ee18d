// What a web host on loopback in front of another does with one exchange: it reads a request, has the other host
// answer it and rewrites the reply so that what it names comes to this host too.
#pragma once

#include <stop_token>
#include <string>

namespace forwarding {

/// Polls a socket for so long, and tells whether it can be read.
bool Readable(int socket, int milliseconds);
/// A whole request, its head and the body that its "Content-Length" declares; empty when the link closed first.
std::string ReadRequest(int link, const std::stop_token& stop);
/// The target's whole reply, which it ends by closing the link.
std::string Forward(int port, const std::string& request);
/// The reply with the target's address replaced, its length told again and no word of closing. The reply to a size
/// query keeps its head as it came, with the length of the body that it has not brought.
std::string Rewritten(const std::string& reply, const std::string& target, const std::string& own,
                      bool headOnly = false);

}  // namespace forwarding
