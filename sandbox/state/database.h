#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
}

namespace tandor::sandbox {

using Value = std::variant<int64_t, std::string>;

/// The text of a statement. Only a constant converts to it, so a value can reach SQL by binding alone.
struct Sql {
    consteval Sql(const char* constant) : text(constant) {}

    const char* text;
};

/// One row of a result, by column name. No column of the schema holds NULL.
struct Row {
    std::string Text(const std::string& column) const { return std::get<std::string>(values.at(column)); }
    int64_t Integer(const std::string& column) const { return std::get<int64_t>(values.at(column)); }

    std::map<std::string, Value> values;
};

/// The sandbox's SQLite file. One thread uses it at a time.
class Database {
public:
    using Values = std::initializer_list<Value>;

    /// Opens the file, and creates it with its tables on the first run.
    explicit Database(const std::string& path);
    ~Database();

    /// Gives the number of rows changed.
    int Run(Sql sql, Values values = {});
    std::vector<Row> All(Sql sql, Values values = {});
    std::optional<Row> First(Sql sql, Values values = {});

    /// The row that a statement is sure to give.
    Row One(Sql sql, Values values = {}) { return First(sql, values).value(); }

    /// The first column of the first row; 0 for NULL or no row.
    int64_t Number(Sql sql, Values values = {});

    /// Keeps all that `work` wrote, or none of it when it throws. Transactions may nest.
    void Transaction(const std::function<void()>& work);

private:
    std::unique_ptr<SQLite::Database> _file;
};

}  // namespace tandor::sandbox
