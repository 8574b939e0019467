#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace frelbix {

// Names a drawing by its path below "art/", with an optional palette: "block/plain@red". Names are interned, so a
// picture is as cheap to copy and compare as a number. The default is no picture.
class Picture {
public:
    Picture() = default;
    Picture(std::string_view name);
    Picture(const char* name) : Picture(std::string_view(name)) {}
    Picture(const std::string& name) : Picture(std::string_view(name)) {}

    const std::string& Name() const;
    // Small and dense, for use as a cache index; 0 is no picture.
    std::uint32_t Index() const { return index; }

    explicit operator bool() const { return index != 0; }
    bool operator==(const Picture&) const = default;

private:
    std::uint32_t index = 0;
};

}  // namespace frelbix
