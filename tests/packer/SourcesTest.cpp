/*
 * Tests that table scripts and text files are read into tables, and that a faulty source is
 * refused with an error that says where it lies. Each case writes its sources to a temporary
 * folder through Read, which always adds a common text "ok" for the cases to repeat or contradict.
 */
#include "engine/core/files/Files.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/packer/TableSources.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

Tables Read(std::string_view lua, std::string_view texts) {
    const TemporaryFolder content;
    Files::Write(content / "tables/shop/prices.lua", lua);
    Files::Write(content / "texts/common.txt", "ok | 确定 | OK\n");
    Files::Write(content / "texts/shop.txt", texts);
    // The sources must be read before the return, because the folder lasts only as long as this
    // call.
    return ReadTableSources(content.Path());
}

TEST(TableSources, BecomeRowsAndOneLanguageTable) {
    const Tables tables = Read(R"(
        Version(7)
        Table("daily_parts", { { id = 4 / 2, zh_name = "rare", price = 2.5, num = { 0, 3 } } })
        Text("pack" .. 1, "礼包"))",
                               "# comment\n\nok | 确定 | the same again\nrules |  \\s#{0}\\n一\\b二 | Rules\r\n");
    // The id is computed in the script: 4 / 2 gives row 2.
    const auto row = tables.At<Config::daily_parts>(2);
    EXPECT_EQ(row->zh_name(), "rare");
    EXPECT_EQ(row->price(), 2.5f);
    EXPECT_THAT(row->num(), testing::ElementsAre(0, 3));
    EXPECT_EQ(tables.Version("languages_Chinese"), 7);
    // "ok", "pack1" and "rules" make three: repeating "ok" with the same text adds no record and
    // is no fault.
    EXPECT_EQ(tables.Get<Config::languages_Chinese>()->records_size(), 3);
    // In the source, \s stands for a space, \n for a line break and \b for the bar that otherwise
    // separates columns.
    EXPECT_EQ(tables.Find<Config::languages_Chinese>("rules")->chinese(), " #{0}\n一|二");
}

TEST(TableSources, AFaultSaysWhereItIs) {
    // Lines and places count from 1, and blank lines count too, hence shop.txt:2. When a script
    // and common.txt disagree on "ok", the error points to common.txt, as the script's text is
    // already there.
    const struct {
        const char* Lua;
        const char* Texts;
        const char* Error;
    } cases[] = {
        {R"(Table("boats", {}))", "", "prices.lua:1: boats is no table"},
        {R"(Table("top_up", {}) Table("top_up", {}))", "", "top_up is declared twice"},
        {R"(Table("top_up", { {}, { tokn = 1 } }))", "",
         "top_up, row at place 2, column tokn: there is no such column"},
        {R"(Table("top_up", { { num = 1.5 } }))", "", "column num: expected a whole number, not 1.5"},
        {R"(Table("daily_parts", { { num = 1 } }))", "", "column num: expected a list, not 1"},
        {R"(Table("top_up", { { type_id = Gold } }))", "", "prices.lua:1: unknown name Gold"},
        {"", "\nok | 好 | Fine", "shop.txt:2: ok is already \"确定\" at "},
        {R"(Text("ok", "好"))", "", "common.txt:1: ok is already \"好\""},
        {"", "buy | 购买", "shop.txt:1: expected: key | text | English gloss"},
        {"", "[[buy]] | 购买 | Buy", "is no key"},
        {"", "buy | \xe8\xb4 | Buy", "is not UTF-8"},
    };
    for (const auto& fault : cases) {
        // Only a part of the message is compared, so the cases can leave out the path of the
        // temporary folder.
        EXPECT_THAT([&] { Read(fault.Lua, fault.Texts); }, ThrowsMessage<std::runtime_error>(HasSubstr(fault.Error)));
    }
}

} // namespace
