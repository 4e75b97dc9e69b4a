/*
 * Sets up the sandbox's lasting state and gives access to it: seed data read once from JSON files
 * into memory, and a SQLite file for counters, tokens and secrets. The constructor loads the seed,
 * opens the database and then reads the secrets through it. Ids are hashes of stored counters and
 * so can be predicted, while tokens and secrets are drawn from secure random bytes. Draw uses the
 * same hash to turn a text into a repeatable number.
 */
#include "sandbox/state/world.h"

#include <charconv>
#include <filesystem>

#include "platform/base/crypto.h"
#include "platform/base/files.h"

namespace tandor::sandbox {
namespace {

namespace fs = std::filesystem;

Json LoadSeed(const std::string& folder) {
    Json seed = Json::Object();
    for (const fs::path file : ListFiles(folder)) {
        // The file's stem becomes the first step of a pointer, so rules.json answers to "/rules".
        if (file.extension() == ".json") seed.Set(file.stem().string(), LoadJson(folder / file));
    }
    if (seed.Members().empty()) throw std::runtime_error("there is no seed data in " + folder);
    return seed;
}

/// A step of a JSON pointer into a list.
std::size_t IndexOf(const std::string& step) {
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), index);
    // The end must be reached as well, or "1x" would pass as 1. A sign or a number too big for
    // size_t also throws.
    if (step.empty() || error != std::errc{} || end != step.data() + step.size()) {
        throw JsonError("A JSON pointer steps into a list by " + step);
    }
    return index;
}

/// The database holds the secrets, so it is made readable to its owner alone before SQLite opens it.
std::string PrivateDatabaseFile(const std::string& folder) {
    const std::string path = folder + "/sandbox.sqlite";
    // An existing file is left alone, since writing here would wipe the state. SQLite takes an
    // empty file for a new database.
    if (!fs::exists(path)) WriteFileAtomically(path, "");
    return path;
}

Secrets KeepSecrets(Database& db) {
    const auto keep = [&db](const char* name, size_t length) {
        // Fresh letters are drawn on every start, but IGNORE drops them when the name already has
        // a row. The read below therefore gives the value of the first run, and a secret added
        // later gets its own on the next start.
        db.Run("INSERT OR IGNORE INTO secrets VALUES (?, ?)", {name, RandomLetters(length)});
        return db.One("SELECT value FROM secrets WHERE name = ?", {name}).Text("value");
    };
    return {
        .raceKey = keep("raceKey", 19),
        .analyticsGameKey = keep("analyticsGameKey", 32),
        .analyticsSecretKey = keep("analyticsSecretKey", 40),
        .ghostApiKey = keep("ghostApiKey", 40),
        .walletPlatformClientId = keep("walletPlatformClientId", 32),
        .walletSessionPassword = keep("walletSessionPassword", 17),
        .storeSigningKey = keep("storeSigningKey", 40),
    };
}

}  // namespace

// Members are initialised in the order in which the header declares them, so `db` must stay above
// `secrets`. `options` is a reference, so the Options passed in must outlive the World.
World::World(const Options& setUp, std::string address)
    : options(setUp),
      url(std::move(address)),
      seed(LoadSeed(setUp.buildFolder + "/sandbox-data")),
      db(PrivateDatabaseFile(setUp.stateFolder)),
      secrets(KeepSecrets(db)) {}

const Json& World::Seed(const std::string& pointer) const {
    if (!pointer.empty() && !pointer.starts_with('/')) throw JsonError("A JSON pointer begins with /: " + pointer);
    const Json* value = &seed;
    // For "/rules/pvpOpen" the first round takes "rules" and leaves "/pvpOpen", and the second
    // leaves nothing. At the last step find gives npos, which min cuts to the length that is left.
    // An empty pointer gives the whole seed.
    for (std::string_view rest = pointer; !rest.empty();) {
        rest.remove_prefix(1);
        const std::string step{rest.substr(0, rest.find('/'))};
        rest.remove_prefix(std::min(rest.find('/'), rest.size()));
        value = value->IsArray() ? &value->At(IndexOf(step)) : &value->At(step);
    }
    return *value;
}

const Json* World::FindSeed(const std::string& list, const std::string& value, const char* key) const {
    for (const Json& entry : Seed(list).Items()) {
        if (entry.At(key) == value) return &entry;
    }
    return nullptr;
}

int64_t World::Count(const std::string& name) {
    // The first call for a name inserts 1, and later ones meet the primary key and add 1.
    db.Run("INSERT INTO counters VALUES (?, 1) ON CONFLICT DO UPDATE SET value = value + 1", {name});
    return db.Number("SELECT value FROM counters WHERE name = ?", {name});
}

std::string World::NewId(const std::string& kind) {
    // The kind is hashed along with its count, so the first "race" hashes "race1" and each kind
    // counts on its own.
    return ToHex(Sha256(kind + std::to_string(Count(kind)))).substr(0, 16);
}

std::string World::IssueToken(TokenKind kind, const std::string& subject) {
    std::string token = RandomLetters(48);
    db.Run("INSERT INTO tokens VALUES (?, ?, ?)", {ToHex(Sha256(token)), static_cast<int>(kind), subject});
    return token;
}

std::optional<std::string> World::SubjectOf(TokenKind kind, const std::string& token) {
    // The kind must match too, so a token issued for one purpose gives no subject for another.
    const auto row = db.First("SELECT subject FROM tokens WHERE digest = ? AND kind = ?",
                              {ToHex(Sha256(token)), static_cast<int>(kind)});
    return row ? std::optional{row->Text("subject")} : std::nullopt;
}

int64_t Draw(std::string_view cause, int64_t bound) {
    if (bound <= 0) throw std::invalid_argument("nothing to draw from for " + std::string{cause});
    int64_t number = 0;
    // Seven bytes make 56 bits, which keeps the number from turning negative, so the remainder
    // lies from 0 to bound - 1.
    for (const unsigned char byte : Sha256(cause).substr(0, 7)) number = number << 8 | byte;
    return number % bound;
}

std::string RandomLetters(size_t count) {
    // Thirty-two letters divide a byte evenly, so none is likelier than another.
    constexpr std::string_view LETTERS = "abcdefghkmnpqrstABCDEFGHKMNPQRST";
    std::string text = SecureRandomBytes(count);
    for (char& letter : text) letter = LETTERS[static_cast<unsigned char>(letter) % LETTERS.size()];
    return text;
}

Json LoadJson(const std::string& path) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw std::runtime_error(path + " is missing");
    try {
        return Json::Parse(*text);
    } catch (const JsonError& error) {
        // The parser sees only the text, so the path is added here to tell which file is broken.
        throw std::runtime_error(path + ": " + error.what());
    }
}

}  // namespace tandor::sandbox
