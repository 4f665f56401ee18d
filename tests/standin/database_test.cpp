#include <gmock/gmock.h>

#include "standin/database.h"
#include "tests/support/temp_folder.h"

using testing::ElementsAre;

TEST(Database, AKeptStatementRunsAgainWithOtherArgumentsAfterAFailureAndAChangeOfTables) {
    const TempFolder folder;
    Database database(folder / "kept.db");
    database.Run("CREATE TABLE pair (name TEXT PRIMARY KEY, value TEXT NOT NULL)");
    constexpr const char* kAdd = "INSERT INTO pair VALUES (?, ?)";
    constexpr const char* kValues = "SELECT value FROM pair WHERE name >= ? ORDER BY name";
    database.Run(kAdd, {"ann", "1"});
    database.Run(kAdd, {"bob", "2"});
    EXPECT_THROW(database.Run(kAdd, {"ann", "3"}), std::runtime_error);
    database.Run(kAdd, {"cat", "3"});
    EXPECT_THAT(database.Run(kValues, {"b"}), ElementsAre("2", "3"));
    EXPECT_THAT(database.Run(kValues, {"a"}), ElementsAre("1", "2", "3"));

    database.Run("ALTER TABLE pair ADD COLUMN note TEXT");
    database.Run("INSERT INTO pair (name, value) VALUES (?, ?)", {"dan", "4"});
    EXPECT_THAT(database.Run(kValues, {"d"}), ElementsAre("4"));
}
