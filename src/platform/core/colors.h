#pragma once
// Names of colours as window descriptions write them: clRed is 0x0000FF, clBtnFace the system
// colour 0x8000000F. Colours are 0x00BBGGRR, or 0x80000000 plus a system colour index.

#include <cstdint>
#include <optional>
#include <string_view>

namespace stavik {

// The value of a colour name (ignoring case), or nothing for an unknown name.
std::optional<std::uint32_t> ColorFromName(std::string_view name);

// The name of a colour value, or nothing when the value has no name. Values with two names
// (clGray and clDkGray) give the first: clGray, clSilver.
std::optional<std::string_view> ColorName(std::uint32_t color);

}  // namespace stavik
