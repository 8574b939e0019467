/*
 * Loads strlen from the C library through a table of member pointers, then checks that an unknown
 * function or library yields no table and an error naming it.
 */
#include "platform/desktop/shared_library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

namespace frelbix {
namespace {

struct Strings {
    decltype(&std::strlen) length;
    // Never called: the first load's tuple leaves it out, and the load that names it fails.
    decltype(&std::strlen) missing;
};

constexpr char kLibrary[] = "libc.so.6";
constexpr std::pair kLength{"strlen", &Strings::length};

TEST(SharedLibraryTest, FillsInTheTableOrSaysWhatIsMissing) {
    std::string error;
    const std::optional<Strings> found = LoadFunctions<Strings>(kLibrary, std::make_tuple(kLength), error);
    ASSERT_TRUE(found) << error;
    EXPECT_EQ(found->length("four"), 4u);

    // The first entry does resolve, so one missing name is enough to refuse the whole table.
    const auto lacking = std::make_tuple(kLength, std::pair{"strlen_of_nothing", &Strings::missing});
    EXPECT_FALSE(LoadFunctions<Strings>(kLibrary, lacking, error));
    EXPECT_EQ(error, "libc.so.6 has no strlen_of_nothing");

    // The error still holds the last message, which lacks this name, so a match shows it was
    // rewritten.
    EXPECT_FALSE(LoadFunctions<Strings>("libfrelbix-nowhere.so.0", std::make_tuple(kLength), error));
    EXPECT_THAT(error, testing::HasSubstr("libfrelbix-nowhere.so.0"));
}

}  // namespace
}  // namespace frelbix
