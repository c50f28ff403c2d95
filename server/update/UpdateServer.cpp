/*
 * Answers colon-separated text commands, one body in and one body out. OnBody bounds and splits
 * the body, Answer checks it against the Commands table before choosing a branch, and the pack
 * commands are handed to the shelf. The answer is sent before the link's remaining work is set,
 * because that choice depends on how large the answer was.
 */
#include "server/update/UpdateServer.h"

#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"

namespace Server {
namespace {

constexpr char Obsolete = 0;
constexpr char Current = 1;
constexpr char Outdated = 2;
constexpr char Closed = 0;
constexpr char Open = 1;

/// An answer of one byte is no pack.
const std::string NoPack(1, '\0');

bool Lists(const std::vector<std::string>& versions, std::string_view version) {
    // The listed version is converted first, since the commands carry versions in the WithoutDots
    // form and a direct comparison would miss.
    return std::ranges::any_of(versions, [&](const auto& listed) { return PackShelf::WithoutDots(listed) == version; });
}

} // namespace

void UpdateServer::OnBody(Link& link, std::string_view body) {
    if (body.size() > LongestCommand) {
        throw BadInput("an overlong update command");
    }
    const std::vector<std::string> command = Split(body, ':');
    const std::string answer = Answer(link, command);
    link.SendBody(answer);
    // The client unpacks a data pack, for as long as that takes, and then asks again on the same link.
    const bool mayUnpack = command.front() == "check_version" && answer.size() > NoPack.size();
    link.Engage(mayUnpack ? Work() : Work::Done());
}

std::string UpdateServer::Answer(const Link& link, const std::vector<std::string>& command) const {
    // Matching the argument count here is what keeps the indexing below in range: "check_version"
    // needs 3 arguments, so 4 pieces, and command[3] exists.
    const bool isKnown = std::ranges::any_of(Commands, [&](const Command& known) {
        return command.front() == known.Name && command.size() == known.Arguments + 1;
    });
    if (!isKnown) {
        throw BadInput("an unknown update command");
    }
    const auto is = [&](std::string_view name) { return command.front() == name; };
    if (is("ver_host")) {
        return link.OwnAddress();
    }
    if (is("store_url")) {
        return options.StoreUrl;
    }
    if (is("check_obsolete")) {
        // The braces make a string of exactly one char, so even Obsolete, which is 0, goes out as
        // one byte and not as an empty body.
        return {StandingOf(command[1])};
    }
    if (is("check_version")) {
        return shelf.DataPackAfter(command[2], Parse<int>(command[3])).value_or(NoPack);
    }
    if (is("check_asset")) {
        return shelf.AssetPackSince(command[3]).value_or(NoPack);
    }
    if (is("check_alive")) {
        return {options.Maintenance ? Closed : Open};
    }
    // Reached only if a row is added to Commands without a branch above.
    throw std::logic_error("An update command without its answer");
}

char UpdateServer::StandingOf(std::string_view appVersion) const {
    // A version on both lists counts as obsolete, because this list is asked first.
    if (Lists(options.ObsoleteVersions, appVersion)) {
        return Obsolete;
    }
    return Lists(options.OutdatedVersions, appVersion) ? Outdated : Current;
}

} // namespace Server
