/*
 * Wraps a single SQLite file. Each query prepares a statement of its own, binds the values and
 * copies the results out, so returned rows do not depend on the statement. The constructor must
 * succeed before any query runs, since it takes the lock and creates or checks the schema.
 */
#include "sandbox/state/database.h"

#include <stdexcept>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "sandbox/state/schema.h"

namespace tandor::sandbox {
namespace {

void Bind(SQLite::Statement& statement, Database::Values values) {
    // SQLite reads an unbound parameter as NULL, so without this check a forgotten value would go
    // unnoticed.
    if (statement.getBindParameterCount() != static_cast<int>(values.size())) {
        throw std::logic_error("wrong number of values for " + statement.getQuery());
    }
    int index = 0;
    for (const Value& value : values) {
        // SQLite numbers its parameters from one, hence the increment before use.
        std::visit([&](const auto& held) { statement.bind(++index, held); }, value);
    }
}

Row ReadRow(const SQLite::Statement& statement) {
    Row row;
    for (int index = 0; index < statement.getColumnCount(); ++index) {
        const SQLite::Column column = statement.getColumn(index);
        // Integers keep their type and everything else is read as text. If two columns share a
        // name, the later one wins.
        row.values[column.getName()] = column.isInteger() ? Value{column.getInt64()} : Value{column.getString()};
    }
    return row;
}

}  // namespace

Database::Database(const std::string& path)
    : _file(std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)) {
    // The exclusive lock keeps a second sandbox out of this state. With a write-ahead log, a commit survives a kill
    // of the process without waiting for the disk.
    _file->exec("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");

    const int64_t version = Number("PRAGMA user_version");
    // A new file has user_version 0, so SCHEMA_VERSION itself must never be 0.
    if (version == 0) {
        // The schema and its version are written together. If the process dies in between, the
        // file still says 0 and the next start begins again.
        Transaction([this] {
            _file->exec(SCHEMA);
            _file->exec("PRAGMA user_version = " + std::to_string(SCHEMA_VERSION));
        });
    } else if (version != SCHEMA_VERSION) {
        throw std::runtime_error(path + " was written by another version of the sandbox; delete it to start afresh");
    }
}

// Defined here because deleting the file's object needs the full type of SQLite::Database.
Database::~Database() = default;

int Database::Run(Sql sql, Values values) {
    SQLite::Statement statement{*_file, sql.text};
    Bind(statement, values);
    return statement.exec();
}

std::vector<Row> Database::All(Sql sql, Values values) {
    SQLite::Statement statement{*_file, sql.text};
    Bind(statement, values);
    std::vector<Row> rows;
    while (statement.executeStep()) rows.push_back(ReadRow(statement));
    return rows;
}

std::optional<Row> Database::First(Sql sql, Values values) {
    SQLite::Statement statement{*_file, sql.text};
    Bind(statement, values);
    return statement.executeStep() ? std::optional{ReadRow(statement)} : std::nullopt;
}

// A query without a row gives 0, just like a stored 0.
int64_t Database::Number(Sql sql, Values values) {
    SQLite::Statement statement{*_file, sql.text};
    Bind(statement, values);
    return statement.executeStep() ? statement.getColumn(0).getInt64() : 0;
}

void Database::Transaction(const std::function<void()>& work) {
    // Unlike BEGIN, a savepoint may be opened inside another one, so these calls can nest.
    _file->exec("SAVEPOINT work");
    try {
        work();
        _file->exec("RELEASE work");
    } catch (...) {
        // ROLLBACK TO undoes the work but leaves the savepoint open, so RELEASE must follow.
        // tryExec reports failure by its result instead of throwing, so the caller gets the
        // exception that work threw.
        _file->tryExec("ROLLBACK TO work; RELEASE work");
        throw;
    }
}

}  // namespace tandor::sandbox
