#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/base/crypto.h"
#include "sandbox/backend/refusal.h"
#include "sandbox/sandbox.h"
#include "tests/support/sandbox/test_sandbox.h"

namespace tandor::test {

using Json = nlohmann::ordered_json;
using sandbox::ErrorCode;
using sandbox::Response;
using Headers = std::map<std::string, std::string>;

constexpr const char* SOLO_ARENA = "arena_01";
constexpr const char* FREE_ARENA = "arena_02";
constexpr const char* PAID_ARENA = "arena_03";
constexpr int WELCOME_GLIMS = 500;
constexpr int FEE = 50;

/// Talks to a sandbox with two players over real HTTP. Every test ends with an audit of the ledger.
class SandboxTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(box.Audit(), testing::IsEmpty()); }

    Response Get(const std::string& target) { return box.Send({.method = "GET", .target = target}); }

    /// Sends to a route by its name; `argument` takes the place of "{0}" in its path.
    Response Send(const char* name, const Json& body, Headers headers = {}, const std::string& argument = "") {
        const sandbox::Route& route = box.Server().Routes().Named(name);
        std::string target = route.path;
        if (!argument.empty()) target.replace(target.find("{0}"), 3, argument);
        headers.emplace("Content-Type", "application/json");
        return box.Send({route.method, target, "", headers, route.method == "GET" ? "" : body.dump()});
    }

    /// The JSON of a reply that must have status 200.
    static Json Read(const Response& response) {
        EXPECT_EQ(response.status, 200) << response.body;
        return Json::parse(response.body);
    }

    /// The envelope of a backend call. The player's cookie and identity are added, unless `fields` overrides them.
    Json Call(const SandboxPlayer& player, const char* name, const Json& fields = {},
              const std::string& argument = "") {
        Json body = {{"playerId", player.id}, {"walletAddress", player.walletAddress}};
        if (fields.is_object()) body.update(fields);
        return Read(Send(name, body, {{"Cookie", player.cookie}}, argument));
    }

    /// The data of a call that must succeed.
    Json Ok(const SandboxPlayer& player, const char* name, const Json& fields = {}, const std::string& argument = "") {
        const Json envelope = Call(player, name, fields, argument);
        EXPECT_EQ(envelope.at("errorCode"), 0) << name << ": " << envelope;
        return envelope.at("data");
    }

    ErrorCode Refused(const SandboxPlayer& player, const char* name, const Json& fields = {}) {
        return Call(player, name, fields).at("errorCode");
    }

    TestSandbox box;
    SandboxPlayer ann = box.AddPlayer("Ann");
    SandboxPlayer bob = box.AddPlayer("Bob");
};

}  // namespace tandor::test
