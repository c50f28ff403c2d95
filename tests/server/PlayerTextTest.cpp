/*
 * Pins down which texts the server accepts from players, through tables of samples and the verdict
 * expected of each. IsStorable judges text by its length, its characters and the carrier it is to
 * travel in. IsStorableName is stricter about blanks, and IsWithin looser, as it lets control
 * characters through. The functions are called directly, with no server or shared state, so a new
 * rule needs only new rows.
 */
#include "server/world/PlayerText.h"

#include <gtest/gtest.h>

namespace {

using Server::PlayerText::Carrier;

// Each row is a text, the most characters it may have, its carrier and the verdict. Refused rows
// are kept well within their length, save the one that tests the length itself, so that a refusal
// shows the rule at work and not the limit.
TEST(PlayerText, StoresWhatOthersCanBeShownAsWrittenAndRefusesWhatBreaksALineTurnsItRoundOrShowsAsNothing) {
    struct Case {
        std::string Text;
        // Counted in code points, not bytes: the four Chinese characters take 12 bytes in UTF-8
        // and fit a limit of 4, and a family of three emoji with its two joiners fits 5.
        std::size_t Longest;
        // Decides about the comma alone in these rows: "a,b" is refused for a CommaRecord and
        // accepted as Plain.
        Carrier Where;
        bool Storable;
    };
    // Invisible characters pass only where they build an emoji. A joiner needs an emoji on both
    // sides, a variation selector must follow a fitting character and come once, and a digit takes
    // one only as part of a keycap. Tags need the black flag before them and one closing tag
    // after, and even then only some sequences pass. Rows of accepted characters hold close
    // neighbours of refused ones, such as U+00AE beside U+00AD, to catch a range that is one too
    // wide. The NUL row gives its length, as the string would otherwise end at "nul" and pass.
    const Case cases[] = {
        {"Ahab", 4, Carrier::CommaRecord, true},
        {"Ahab", 3, Carrier::CommaRecord, false},
        {"船长船长", 4, Carrier::CommaRecord, true},
        {"<size=999>{0}%s../x", 30, Carrier::CommaRecord, true},
        {"مرحبا Ahab", 20, Carrier::Plain, true},
        {"", 10, Carrier::CommaRecord, true},
        {"a,b", 10, Carrier::CommaRecord, false},
        {"a,b", 10, Carrier::Plain, true},
        {"\xff\xfe", 10, Carrier::Plain, false},
        {"line\nbreak", 20, Carrier::Plain, false},
        {"carriage\rreturn", 20, Carrier::Plain, false},
        {"tab\there", 20, Carrier::Plain, false},
        {std::string("nul\0byte", 8), 20, Carrier::Plain, false},
        {"bell\a", 20, Carrier::Plain, false},
        {"\x1b[2Jescape", 20, Carrier::Plain, false},
        {"delete\x7f", 20, Carrier::Plain, false},
        {"\u202Egnp.exe", 20, Carrier::Plain, false},
        {"\u202Aembedded", 20, Carrier::Plain, false},
        {"\u2066isolated\u2069", 20, Carrier::CommaRecord, false},
        {"\u2069", 20, Carrier::Plain, false},
        {"\u202F\u205F\u3000", 20, Carrier::Plain, true},
        {"Tash\u200Btego", 20, Carrier::CommaRecord, false},
        {"\u3164", 20, Carrier::CommaRecord, false},
        {"\u00AD\u2060\uFEFF", 20, Carrier::Plain, false},
        {"\u00A0\u00AE\u2800\u3165\uF900", 20, Carrier::Plain, true},
        {"\u034E\u17B3\u17B6\u180A\u2070\uFDFF\U0001BC9F\U0001BCA4\U0001D172\U0001D17B\U000E1000", 20, Carrier::Plain,
         true},
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467", 5, Carrier::CommaRecord, true},
        {"\U0001F3F3\uFE0F\u200D\U0001F308", 20, Carrier::Plain, true},
        {"\U0001F469\U0001F3FD\u200D\U0001F4BB", 20, Carrier::Plain, true},
        {"\U0001F3C3\u200D\u2640\uFE0F", 20, Carrier::Plain, true},
        {"Tash\u200Dtego", 20, Carrier::Plain, false},
        {"\U0001F468\u200Dtego", 20, Carrier::Plain, false},
        {"Tash\u200D\U0001F468", 20, Carrier::Plain, false},
        {"\u200D\U0001F468", 20, Carrier::Plain, false},
        {"\U0001F468\u200D", 20, Carrier::Plain, false},
        {"\U0001F468\u200D\u200D\U0001F468", 20, Carrier::Plain, false},
        {"\U0001F468\uFE0F", 20, Carrier::Plain, true},
        {"\u2764\uFE0E", 20, Carrier::Plain, true},
        {"\u3297\uFE0F\u3030\uFE0F\u24C2\uFE0F\u2934\uFE0F", 20, Carrier::Plain, true},
        {"\uFE0F\U0001F468", 20, Carrier::Plain, false},
        {"\U0001F468\uFE0F\uFE0F", 20, Carrier::Plain, false},
        {"\U0001F468\U000E0100", 20, Carrier::Plain, false},
        {"#\uFE0F\u20E3 *\uFE0F\u20E3 0\uFE0F\u20E3", 20, Carrier::CommaRecord, true},
        {"1\uFE0F", 20, Carrier::Plain, false},
        {"a\uFE0F\u20E3", 20, Carrier::Plain, false},
        {"1\uFE0E\u20E3", 20, Carrier::Plain, false},
        {"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F", 7, Carrier::CommaRecord, true},
        {"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F\U0001F3F4\U000E0067\U000E0062"
         "\U000E0077"
         "\U000E006C\U000E0073\U000E007F",
         20, Carrier::Plain, true},
        {"\U0001F3F4\U000E0067\U000E0062\U000E007F\U0001F3F4\U000E0077\U000E007F", 20, Carrier::Plain, false},
        {"\U0001F3F4\U000E006D\U000E0065\U000E0065\U000E0074\U000E002D\U000E0061\U000E0074\U000E002D\U000E0064"
         "\U000E0061\U000E0077\U000E006E\U000E007F",
         20, Carrier::Plain, false},
        {"\U0001F3F4\U000E0075\U000E0073\U000E0074\U000E0078\U000E007F", 20, Carrier::Plain, false},
        {"Ahab\uFFF9hidden\uFFFAnote\uFFFB", 30, Carrier::Plain, false},
        {"\u0600\u06DD\U000110BD\U00013430", 20, Carrier::Plain, false},
        {"\uFDD0\uFFFE\U0010FFFF", 20, Carrier::Plain, false},
        {"\U0001F3F4\U000E007F", 20, Carrier::Plain, false},
        {"\U0001F3F4\U000E0067\U000E0062", 20, Carrier::Plain, false},
        {"\U0001F3F3\U000E0067\U000E0062\U000E007F", 20, Carrier::Plain, false},
        {"\U0001F3F4a\U000E0067\U000E007F", 20, Carrier::Plain, false},
        {"\U0001F3F4\U000E0067\U000E007F\U000E007F", 20, Carrier::Plain, false},
        {"\U0001F3F4\U000E0001\U000E0067\U000E007F", 20, Carrier::Plain, false},
        {"\U000E0067\U000E007F", 20, Carrier::Plain, false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(Server::PlayerText::IsStorable(each.Text, each.Longest, each.Where), each.Storable) << each.Text;
    }
}

// A name may neither be empty nor begin or end with a blank, though blanks inside it may even be
// doubled. Blanks such as U+3000 and U+2800 are storable in other text, so this rule belongs to
// names alone. A comma is refused without a carrier being named.
TEST(PlayerText, ANameShowsSomethingBesideItsBlanks) {
    struct Case {
        std::string Name;
        bool Storable;
    };
    const Case cases[] = {
        {"", false},
        {" ", false},
        {"\u3000", false},
        {"\u2800", false},
        {"\u00A0", false},
        {"\u2002\u202F\u205F", false},
        {"\u3000Ahab", false},
        {"Ahab\u3000", false},
        {"Ahab\u2800", false},
        {"Ahab\u00A0", false},
        {"Ahab\u205F", false},
        {"Ahab ", false},
        {"Moby\u2002\u2002Dick", true},
        {"白鲸\u3000号", true},
        {"\U0001F433", true},
        {"a,b", false},
        {"Tash\u034Ftego", false},
    };
    // The limit of 20 is above the length of every sample, so length decides none of these
    // verdicts.
    for (const Case& each : cases) {
        EXPECT_EQ(Server::PlayerText::IsStorableName(each.Name, 20), each.Storable) << each.Name;
    }
}

TEST(PlayerText, AReportedLineIsOnlyBoundByItsLength) {
    // Four letters, the line break and five letters make exactly 10: the limit itself still
    // passes, and 9 does not.
    EXPECT_TRUE(Server::PlayerText::IsWithin("line\nbreak", 10));
    EXPECT_FALSE(Server::PlayerText::IsWithin("line\nbreak", 9));
    // A lone first byte of a two-byte UTF-8 character is refused though it is far shorter than 9,
    // so the text has to be valid UTF-8 as well.
    EXPECT_FALSE(Server::PlayerText::IsWithin("\xc3", 9));
}

} // namespace
