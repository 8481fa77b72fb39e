#pragma once
#include "pix/PixException.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace pixtest {

// JSON texts compared as values: member order does not matter.
inline ::testing::AssertionResult SameJson(const QString& actual, const QString& expected) {
    const auto a = nlohmann::json::parse(actual.toStdString());
    const auto e = nlohmann::json::parse(expected.toStdString());
    if (a == e) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\n  actual:   " << a.dump() << "\n  expected: " << e.dump();
}

// The message of the EVizePixException an action raises; empty when none.
inline QString MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const qelt::pix::EVizePixException& e) {
        return e.Message();
    }
    return {};
}

// Member names of a JSON object text, in order.
inline std::vector<std::string> Members(const QString& text) {
    std::vector<std::string> names;
    const auto object = nlohmann::ordered_json::parse(text.toStdString());
    for (const auto& item : object.items())
        names.push_back(item.key());
    return names;
}

} // namespace pixtest
