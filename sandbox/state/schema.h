/*
 * Holds the layout of the sandbox's SQLite file as one SQL text, which creates the tables and the
 * indexes together. Most rows are tied together by text ids such as playerId, arenaId and
 * receiptId. No table declares a foreign key, so SQLite does not check these links, and the code
 * that writes the rows must keep them right. What SQLite does enforce is uniqueness. The ledger
 * takes one row for each playerId, reason and reference, so a second insert of the same three
 * fails even with another amount.
 */
#pragma once

namespace tandor::sandbox {

// The text only creates tables, without IF NOT EXISTS, so it suits an empty database: run a second
// time, it fails at its first statement. An edit to it therefore does not reach a file that
// already has its tables. The index oneRunningTournament covers just the rows where finished is 0,
// so a player may have many finished tournaments in an arena but one running.
constexpr int SCHEMA_VERSION = 1;

/// Times are Unix seconds, with 0 for "not yet". The unique keys are the last defence against paying anything twice.
constexpr const char* SCHEMA = R"sql(
CREATE TABLE secrets (name TEXT PRIMARY KEY, value TEXT);
CREATE TABLE counters (name TEXT PRIMARY KEY, value INTEGER);
CREATE TABLE tokens (digest TEXT PRIMARY KEY, kind INTEGER, subject TEXT);

CREATE TABLE localAccounts (userId TEXT PRIMARY KEY, name TEXT);
CREATE TABLE approvals (id TEXT PRIMARY KEY, challenge TEXT, userId TEXT DEFAULT '', expiresAt INTEGER);
CREATE TABLE nonces (walletAddress TEXT PRIMARY KEY, signText TEXT, expiresAt INTEGER);
CREATE TABLE accounts (
    number INTEGER PRIMARY KEY, playerId TEXT UNIQUE, userId TEXT, entityId TEXT, provider TEXT, providerUserId TEXT,
    walletAddress TEXT UNIQUE, email TEXT, handle TEXT DEFAULT '', proposedHandle TEXT DEFAULT '',
    hasLoggedIn INTEGER DEFAULT 0, UNIQUE (provider, providerUserId));
CREATE TABLE decks (id TEXT PRIMARY KEY, playerId TEXT, document TEXT);

CREATE TABLE ledger (playerId TEXT, amount INTEGER, reason TEXT, reference TEXT, UNIQUE (playerId, reason, reference));
CREATE TABLE preparedTransactions (playerId TEXT, arenaId TEXT, message TEXT, PRIMARY KEY (playerId, arenaId));
CREATE TABLE payments (
    id TEXT PRIMARY KEY, playerId TEXT, arenaId TEXT, deckId TEXT, fee INTEGER, createdAt INTEGER, settlesAt INTEGER,
    tournamentId TEXT DEFAULT '');
CREATE UNIQUE INDEX oneUnusedPayment ON payments (playerId, arenaId) WHERE tournamentId = '';
CREATE TABLE receipts (
    id TEXT PRIMARY KEY, playerId TEXT, podId TEXT, cause TEXT, createdAt INTEGER, claimedAt INTEGER DEFAULT 0,
    contents TEXT DEFAULT '');
CREATE TABLE purchases (
    id TEXT PRIMARY KEY, deviceId TEXT, store TEXT, sku TEXT, accountTag TEXT, state TEXT, receiptId TEXT DEFAULT '');

CREATE TABLE tournaments (
    id TEXT PRIMARY KEY, playerId TEXT, arenaId TEXT, deckId TEXT, fee INTEGER, startAt INTEGER,
    wins INTEGER DEFAULT 0, losses INTEGER DEFAULT 0, dnf INTEGER DEFAULT 0, finished INTEGER DEFAULT 0,
    receiptId TEXT DEFAULT '');
CREATE UNIQUE INDEX oneRunningTournament ON tournaments (playerId, arenaId) WHERE NOT finished;
CREATE TABLE races (
    playerId TEXT, id TEXT, tournamentId TEXT, arenaId TEXT, trackId TEXT, racer TEXT, joinTime TEXT, status TEXT,
    result TEXT DEFAULT '', startAt INTEGER, endAt INTEGER DEFAULT 0, expiresAt INTEGER, receiptId TEXT DEFAULT '',
    PRIMARY KEY (playerId, id));

CREATE TABLE tickets (
    id TEXT PRIMARY KEY, playerId TEXT, arenaId TEXT, dataObject TEXT, status TEXT, reason TEXT DEFAULT '',
    matchId TEXT DEFAULT '', seenAt INTEGER, expiresAt INTEGER);
CREATE TABLE matches (
    id TEXT PRIMARY KEY, arenaId TEXT, region TEXT, expiresAt INTEGER, endedAt INTEGER DEFAULT 0,
    winnerId TEXT DEFAULT '');
CREATE TABLE liveEvents (
    id TEXT PRIMARY KEY, startAt INTEGER, closesAt INTEGER, matchId TEXT DEFAULT '', region TEXT DEFAULT '',
    preraceEndAt INTEGER DEFAULT 0);
CREATE TABLE liveEventRacers (eventId TEXT, playerId TEXT, customData TEXT, PRIMARY KEY (eventId, playerId));

CREATE TABLE loggedEvents (number INTEGER PRIMARY KEY, log INTEGER, document TEXT);
)sql";

}  // namespace tandor::sandbox
