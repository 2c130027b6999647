#pragma once

namespace eng {

// What a web request's reply is read as: text kept as it came, or a picture decoded to pixels.
enum class WebContent { Text, Image };

} // namespace eng
