// The product version, as the title bar shows it.
//
// The program carries its version compiled in from the build's project version, in place of an
// executable's version resource. Tests can pretend the resource is missing, or carries another number.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace plat {

// The four 16-bit parts of the product version, most significant first; none without a resource.
using ProductVersion = std::array<std::uint16_t, 4>;
std::optional<ProductVersion> GetProductVersion();

// "Version : a.b.c.d", or "Version : " when there is no version resource.
std::string GetVersionText();

// The frame's window text: "QV-510 - " + title + " (" + version text + ")". ANSI in, ANSI out.
std::string FrameTitle(const std::string& titleName);

// Test switches: `present` false behaves as an executable without a version resource; `version`
// replaces the compiled-in number (nullopt restores it).
void SetVersionResourceForTest(bool present, std::optional<ProductVersion> version = std::nullopt);

} // namespace plat
