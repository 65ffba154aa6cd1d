// Readable names for the cases of value-parameterised suites.
//
// INSTANTIATE_TEST_SUITE_P(Cases, Suite, ::testing::Values(...), CaseName{});
// names each case after its `name` field, and
//     using tavrik::testing::PrintTo;
// in the namespace of the case struct makes GoogleTest show a case by that
// name (in --gtest_list_tests and in failure messages) instead of its raw bytes.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

namespace tavrik::testing {

// A test name may hold only letters, digits and underscores: every other
// character becomes an underscore ("Is 700x300x15x25" -> "Is_700x300x15x25").
inline std::string Identifier(std::string_view text) {
    std::string id;
    id.reserve(text.size());
    for (const char c : text) id += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return id;
}

template <class Case>
concept NamedCase = requires(const Case& c) { std::string_view(c.name); };

// Name generator: the case's own `name`, made a valid test name.
struct CaseName {
    template <NamedCase Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return Identifier(info.param.name);
    }
};

// Printer found by GoogleTest through the using-declaration described above.
template <NamedCase Case>
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace tavrik::testing
