#pragma once

// Whether the layer is built with AddressSanitizer, whose own fault handlers and allocator
// report what the layer otherwise turns into the error box or holds back.

namespace forms::qt {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool Sanitized = true;
#else
inline constexpr bool Sanitized = false;
#endif
#else
inline constexpr bool Sanitized = false;
#endif

}  // namespace forms::qt
