#pragma once

namespace window {

// The maker's web address: the link under the field shows it, and a click opens it over https.
inline constexpr const char* kMakerAddress = "quarzfinken.de";

}  // namespace window
