#pragma once

#include <string_view>

namespace eng {

// True for an http or https address with a host part and no spaces or control characters.
bool isWebAddress(std::string_view url);

} // namespace eng
