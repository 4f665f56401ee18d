// How a request shows the session that its login opened. It is kept outside the records, so that they stay as they
// are: the reply to a login may name a session in this header, and every later request shows it in the header
// "Authorization" as "Bearer SESSION".
#pragma once

constexpr const char* kSessionHeader = "Session-Token";
