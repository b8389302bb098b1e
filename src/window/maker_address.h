#pragma once

// The maker's web address: shown without its scheme under the field, opened with it.
inline constexpr const char* kMakerHost = "quarzfinken.de";
inline constexpr const char* kMakerUrl = "https://quarzfinken.de";
