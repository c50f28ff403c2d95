/*
 * Checks that the content and the code agree: scenes, templates and sprites must load, and the
 * text keys, assets, sounds and screens that the files name must exist. The helpers read sources
 * as lines of text and do not parse them. ForEachCodeLine hands out the lines, Between and
 * LiteralArgumentsOf cut names out of them, and each name travels with its file so that a failure
 * can tell where it stands. A name is found only where its opening and closing marks share a line.
 * The tests then compare the names with sets gathered from the content folder, the tables and the
 * sound recipes.
 */
#include "engine/core/files/Content.h"
#include "config/CfgMgr.h"
#include "engine/audio/synth/RecipeReader.h"
#include "engine/core/files/Files.h"
#include "engine/render/Material.h"
#include "engine/scene/Templates.h"
#include "engine/ui/draw/Sprite.h"
#include "tests/rig/Rig.h"
#include "ui/economy/pass/BpDesDialogMgr.h"
#include "ui/menu/root/PanelTable.h"

#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

/// Something that a source or content file names.
struct Mention {
    std::string Name;
    // The path from the content root, as in ../src/a.cpp, or the function that gave the name. It
    // serves the failure message alone.
    std::string File;
};

/// Calls `visit` with every line that is no comment, and its file, of the files of a folder beside or in the content.
void ForEachCodeLine(std::string_view folder, std::initializer_list<std::string_view> extensions,
                     const std::function<void(std::string_view, const std::string&)>& visit) {
    for (const std::string_view extension : extensions) {
        for (const std::string& name : Content::List(folder, extension)) {
            // The list gives names without their extension, so it is put back to form the path.
            const std::string file = fmt::format("{}/{}{}", folder, name, extension);
            for (const std::string& line : Split(Files::Read(Content::Root() / file).value(), '\n')) {
                const std::string_view code = Trim(line);
                // In C++ files the second mark also drops the include lines, whose quoted paths
                // would otherwise be taken for asset paths. A comment that follows code on its
                // line is still read.
                if (!code.starts_with("//") && !code.starts_with("#") && !code.starts_with("<!--")) {
                    visit(code, file);
                }
            }
        }
    }
}

/// Every text between the two marks on a line that is no comment, in the files of a folder beside or in the content.
std::vector<Mention> Between(std::string_view open, std::string_view close, std::string_view folder,
                             std::initializer_list<std::string_view> extensions) {
    std::vector<Mention> mentions;
    ForEachCodeLine(folder, extensions, [&](std::string_view code, const std::string& file) {
        for (auto begin = code.find(open); begin != std::string_view::npos;) {
            begin += open.size();
            const auto end = code.find(close, begin);
            if (end == std::string_view::npos) {
                break;
            }
            mentions.push_back({std::string(code.substr(begin, end - begin)), file});
            // The search goes on behind the closing mark, so equal marks pair up: from f("a", "b")
            // the quotes cut out a and b, but not the comma between them.
            begin = code.find(open, end + close.size());
        }
    });
    return mentions;
}

/// Every string literal among the arguments of a call of that function in the code, as in `ShowDialog(a ? "B" : "C")`.
std::vector<Mention> LiteralArgumentsOf(std::string_view function) {
    const std::string call = fmt::format("{}(", function);
    std::vector<Mention> mentions;
    ForEachCodeLine("../src", {".cpp", ".h"}, [&](std::string_view code, const std::string& file) {
        for (auto begin = code.find(call); begin != std::string_view::npos; begin = code.find(call, begin)) {
            // ShowDialog( is also found inside IShowDialog(, so the letter before the match must
            // not belong to a longer name.
            const bool isWholeName = begin == 0 || !(std::isalnum(code.at(begin - 1)) || code.at(begin - 1) == '_');
            begin += call.size();
            int depth = 1;
            bool inLiteral = false;
            std::string literal;
            // Brackets count only outside a literal, so one within a text cannot end the arguments
            // early. Literals of nested calls are gathered as well, and the outer search resumes
            // right behind the opening bracket, so a nested call of the same function is found
            // too.
            for (auto at = begin; at < code.size() && depth > 0; ++at) {
                const char letter = code.at(at);
                if (inLiteral && letter != '"') {
                    literal += letter;
                } else if (letter == '"') {
                    if (inLiteral && isWholeName) {
                        mentions.push_back({literal, file});
                    }
                    inLiteral = !inLiteral;
                    literal.clear();
                } else {
                    depth += letter == '(' ? 1 : letter == ')' ? -1 : 0;
                }
            }
        }
    });
    return mentions;
}

std::vector<Mention> InCode(std::string_view open, std::string_view close) {
    return Between(open, close, "../src", {".cpp", ".h"});
}

/// Code may go on to add a number or a name, so it is enough that something begins with what it wrote.
bool AnyBeginsWith(const std::set<std::string>& names, std::string_view written) {
    // What follows a brace, a dollar or a quote is not known here, so icons/ship{} is looked up as
    // icons/ship. Names that share a beginning stand together in the sorted set, and lower_bound
    // lands on the first of them, so one look is enough. A text that begins with a brace leaves an
    // empty start, which fits as soon as the set has a name.
    const std::string start(written.substr(0, written.find_first_of("{$\"")));
    const auto next = names.lower_bound(start);
    return next != names.end() && next->starts_with(start);
}

std::set<std::string> SpriteNames() {
    std::set<std::string> names;
    for (const char* extension : {".svg", ".png"}) {
        const auto listed = Content::List("sprites", extension);
        names.insert(listed.begin(), listed.end());
    }
    return names;
}

/// What the menu already asks for, and copes without.
std::set<std::string> Awaited() {
    std::set<std::string> names;
    for (const std::string& line : Split(Files::Read(Content::Root() / "../tests/content/awaited.txt").value(), '\n')) {
        if (!line.empty() && !line.starts_with('#')) {
            names.insert(line);
        }
    }
    return names;
}

TEST(Content, EverySceneAndTemplateLoads) {
    const Rig rig;
    for (const std::string& name : Content::List("scenes", ".xml")) {
        EXPECT_TRUE(Templates::LoadScene(name)) << name;
    }
    for (const std::string& path : Content::List("templates", ".xml")) {
        EXPECT_TRUE(Templates::Load(path)) << path;
    }
}

TEST(Content, EverySpriteLoadsAndUsesOnlyWhatCanBeDrawn) {
    const Rig rig;
    for (const std::string& name : SpriteNames()) {
        EXPECT_TRUE(Sprite::Find(name)) << name;
        // A sprite that is only a PNG has no SVG source; it gives an empty text here and passes
        // the search below.
        const std::string svg = Content::Read("sprites/" + name + ".svg").value_or("");
        for (const char* silentlyDropped : {"<text", "<use", "<filter", "<clipPath", "<mask", "rgba("}) {
            EXPECT_FALSE(Contains(svg, silentlyDropped)) << name << " has " << silentlyDropped;
        }
    }
}

TEST(Content, EveryKeyHasAText) {
    std::set<std::string> keys;
    for (const auto& row : CfgMgr::GetTable<Config::languages_Chinese>()->records()) {
        keys.insert(row.key());
    }
    for (const auto& [key, file] : Between("[[", "]]", ".", {".xml"})) {
        // A key with $( in it is not complete in the file, so it cannot be looked up.
        EXPECT_TRUE(keys.contains(key) || Contains(key, "$(")) << key << " in " << file;
    }
    for (const auto& mentions : {InCode("\"[[", "\""), InCode("ConvertKey(\"", "\"")}) {
        for (const auto& [written, file] : mentions) {
            // A text cut at its closing quote may hold more than the key: title]] and more gives
            // the whole key title, which must exist exactly. Where no ]] follows, or a brace
            // stands in the key, the code completes it later, so item_{}]] needs only some key
            // that begins with item_.
            const std::string key = Split(written, "]]").front();
            const bool whole = key != written && !Contains(key, "{");
            EXPECT_TRUE(whole ? keys.contains(key) : AnyBeginsWith(keys, key)) << key << " in " << file;
        }
    }
}

TEST(Content, EveryTemplateSpriteAndMaterialThatTheCodeNamesExists) {
    const Rig rig;
    std::set<std::string> assets = SpriteNames();
    for (const auto& names : {Content::List("templates", ".xml"), Material::AllNames()}) {
        assets.insert(names.begin(), names.end());
    }
    for (const std::string& name : Awaited()) {
        // An awaited name joins the assets so that the code may use it, but only while nothing of
        // that name exists. This keeps the list from outliving its need.
        EXPECT_FALSE(assets.contains(name)) << name << " has arrived: take it out of awaited.txt";
        assets.insert(name);
    }
    for (const auto& [text, file] : InCode("\"", "\"")) {
        const auto slash = text.find('/');
        // Every literal in the code comes through here, so most are no assets at all. One is
        // checked only if it has a slash and some asset lies below its first folder: icons/ship
        // counts once any asset begins with icons/.
        const bool isAssetPath = slash != std::string::npos && AnyBeginsWith(assets, text.substr(0, slash + 1));
        EXPECT_TRUE(!isAssetPath || AnyBeginsWith(assets, text)) << text << " in " << file;
    }
}

TEST(Content, EverySoundThatTheCodeNamesExists) {
    std::set<std::string> sounds;
    for (const SoundRecipe& recipe : RecipeReader::ReadContent()) {
        sounds.insert(recipe.Id);
    }
    for (const auto& mentions : {InCode("Audio::Play(\"", "\""), InCode("PlayMusic(\"", "\"")}) {
        for (const auto& [id, file] : mentions) {
            EXPECT_TRUE(AnyBeginsWith(sounds, id)) << id << " in " << file;
        }
    }
    // The cut ends before the closing quote, as in Click = "click, so what follows the last quote
    // is the id. These are whole ids and must match exactly; constants whose name begins with
    // Category are let through.
    for (const auto& [constant, file] : InCode("static constexpr Id ", "\";")) {
        EXPECT_TRUE(constant.starts_with("Category") || sounds.contains(Split(constant, '"').back())) << constant;
    }
}

bool IsScreen(std::string_view name) {
    return Templates::Exists(Screens::PathOf(name));
}

TEST(Content, EveryPanelOfTheMenuHasItsTemplate) {
    for (const PanelRow& row : PanelTable) {
        EXPECT_TRUE(IsScreen(row.Template)) << "panel " << static_cast<int>(row.Entry) << " opens " << row.Template;
    }
}

TEST(Content, EveryScreenThatTheCodeOpensByNameHasItsTemplate) {
    std::vector<Mention> screens;
    for (const auto& [constant, file] : InCode("constexpr Name ", "\";")) {
        screens.push_back({Split(constant, '"').back(), file});
    }
    for (const auto& [constant, file] : InCode("constexpr std::string_view DialogName = \"", "\"")) {
        screens.push_back({constant, file});
    }
    // A function that opens a screen by name is checked only if it stands in this list.
    for (const char* opener : {"ShowDialog", "LoadDialog", "IShowDialog", "OpenFromBar", "PopUp", "OpenDialog"}) {
        const auto named = LiteralArgumentsOf(opener);
        screens.insert(screens.end(), named.begin(), named.end());
    }
    using Kind = BpDesDialogMgr::Kind;
    // These names come out of a function and not from a literal at the call, so the searches above
    // cannot see them. A new kind has to be added here by hand.
    for (const Kind kind : {Kind::ShipExpPackage, Kind::ShipSkin, Kind::CrewTokens, Kind::SkinTokens, Kind::PassVip}) {
        screens.push_back({std::string(BpDesDialogMgr::TemplateOf(kind)), "BpDesDialogMgr::TemplateOf"});
    }
    // With nothing found, the loop below would pass without checking anything. This catches a
    // search whose marks no longer fit the code.
    EXPECT_GT(screens.size(), 100U);
    for (const auto& [name, file] : screens) {
        EXPECT_TRUE(IsScreen(name)) << name << " in " << file;
    }
}

} // namespace
