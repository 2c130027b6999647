/*
 * Tests the path of a key layout from text to a KeyController and back to a file. Parsing turns
 * good lines into assignments of a key to a binding, logs a message for a bad line and goes on;
 * applyTo then writes the assigned fields and leaves the others. Loading first judges the file
 * itself by presence, type and size, and saving writes text that a later load can read. The log
 * capture is made before the call under test, since the messages, or their absence, are part of
 * the result.
 */
#include "app/KeyRemap.h"
#include "app/KeyBindingTable.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace app {
namespace {

using eng::KeyCode;

// Field addresses and names go into sets, so a row that repeats either one leaves its set smaller
// than the table.
TEST(KeyBindingTableTest, NamesEveryFieldOnceInDeclarationOrder) {
    game::KeyController keys;
    std::set<const eng::KeyCode*> fields;
    std::set<std::string> names;
    for (const KeyBinding& binding : keyBindings()) {
        fields.insert(&(keys.*binding.field));
        names.insert(std::string(binding.name));
    }
    EXPECT_EQ(fields.size(), keyBindings().size()) << "two names share a field";
    EXPECT_EQ(names.size(), keyBindings().size());
    // This count has to change together with the table; the first and last names pin its two ends.
    EXPECT_EQ(keyBindings().size(), 49u);
    EXPECT_EQ(keyBindings().front().name, "cameraOnMouse");
    EXPECT_EQ(keyBindings().back().name, "openTrailer");
    // Each name points at its own field: writing through one touches exactly that member.
    keys.*(findKeyBinding("hookUp_A")->field) = KeyCode::H;
    EXPECT_EQ(keys.hookUp_A, KeyCode::H);
    EXPECT_EQ(keys.hookDown_B, KeyCode::None);
    // The lookup ignores case and both spellings give the same pointer. One letter too many finds
    // nothing, not the nearest name.
    EXPECT_EQ(findKeyBinding("SUPPORTSLIFTBR_ab"), findKeyBinding("supportsLiftBR_AB"));
    EXPECT_EQ(findKeyBinding("arrowUpp"), nullptr);
}

TEST(KeyRemapTest, GoodLinesApplyAndBadLinesKeepTheLevelsKey) {
    game::KeyController keys;
    // These stand for the level's own keys, so that an ignored line leaves a known value to
    // compare with.
    keys.arrowUp = KeyCode::W;
    keys.arrowDown = KeyCode::S;
    keys.hook_AB = KeyCode::LeftShift;
    keys.beepSound = KeyCode::B;
    keys.onOffCrane = KeyCode::C;

    const std::string text = "# my layout\n"
                             "arrowUp = UpArrow\n"
                             "  arrowdown=downarrow   # trailing comment\n"
                             "\n"
                             "hook_AB = JoystickButton4\r\n"
                             "beepSound = Nonsense\n"
                             "flyAway = Space\n"
                             "onOffCrane Space\n"
                             "cargoCapture = e\n"
                             "onOffHook = 1\n"
                             "onOffHook = Alpha2\n"
                             "handBrake = None";
    eng::LogCapture log;
    KeyRemap::parse(text, "keys.txt").applyTo(keys);

    EXPECT_EQ(keys.arrowUp, KeyCode::UpArrow);
    EXPECT_EQ(keys.arrowDown, KeyCode::DownArrow) << "case and spaces do not matter";
    EXPECT_EQ(keys.hook_AB, KeyCode::JoystickButton4) << "gamepad buttons are keys too";
    EXPECT_EQ(keys.beepSound, KeyCode::B) << "unknown key keeps the default";
    EXPECT_EQ(keys.onOffCrane, KeyCode::C) << "malformed line keeps the default";
    EXPECT_EQ(keys.cargoCapture, KeyCode::E);
    EXPECT_EQ(keys.onOffHook, KeyCode::Alpha2) << "the later line wins";
    EXPECT_EQ(keys.handBrake, KeyCode::None);

    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "keys.txt:6: unknown key 'Nonsense' for beepSound; line ignored",
                               "keys.txt:7: unknown binding 'flyAway'; line ignored",
                               "keys.txt:8: expected 'binding = KeyName', found 'onOffCrane "
                               "Space'; line ignored",
                           }));
}

TEST(KeyRemapTest, LoadsFromTheDataFolderAndAMissingFileIsSilent) {
    const auto folder = std::filesystem::temp_directory_path() / "cranesim-remap-test";
    std::filesystem::create_directories(folder);
    const auto file = folder / kKeyRemapFileName;
    // The folder may be left over from an earlier run, and the first load needs the file to be
    // missing.
    std::filesystem::remove(file);

    eng::LogCapture log;
    EXPECT_TRUE(KeyRemap::load(file).empty());
    EXPECT_TRUE(log.lines().empty());

    // The temporary stream is closed at the end of this statement, so the load that follows sees
    // the whole text.
    std::ofstream(file) << "turning = T\nbad line\n";
    const KeyRemap remap = KeyRemap::load(file);
    ASSERT_EQ(remap.assignments().size(), 1u);
    EXPECT_EQ(remap.assignments()[0].binding->name, "turning");
    EXPECT_EQ(remap.assignments()[0].key, KeyCode::T);
    EXPECT_TRUE(log.contains("keys.txt:2: expected 'binding = KeyName', found 'bad line'; line "
                             "ignored"));
    std::filesystem::remove_all(folder);
}

// A plain read of these paths could wait forever, never end or take a gigabyte of memory, so the
// load has to judge type and size first. A refusal gives an empty layout and one log line.
TEST(KeyRemapTest, OnlyASmallRegularFileIsReadAndNothingBlocks) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("cranesim-remap-hostile-" + std::to_string(getpid()));
    // mkfifo fails when its path exists, so leftovers under a reused process id are cleared first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto fifo = folder / "fifo.txt";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0); // opening it for reading would wait for a writer
    const auto huge = folder / "huge.txt";
    std::ofstream(huge) << "turning = T\n";
    // The first line remains a valid assignment, so the size alone can explain the refusal: 1 <<
    // 30 is 1073741824 bytes against a limit of 65536.
    std::filesystem::resize_file(huge, std::uintmax_t{1} << 30); // sparse, 1 GiB

    struct Case {
        std::filesystem::path file;
        std::string why;
    };
    const std::vector<Case> cases{
        {fifo, "is not a regular file"},
        {"/dev/zero", "is not a regular file"}, // endless
        {folder, "is not a regular file"},
        {huge, "is larger than 65536 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        eng::LogCapture log;
        EXPECT_TRUE(KeyRemap::load(c.file).empty());
        EXPECT_EQ(log.lines(), std::vector<std::string>{"key layout " + c.file.string() + " " +
                                                        c.why + "; using the level's keys"});
    }
    std::filesystem::remove_all(folder);
}

// A file can be absent in two ways: its name is not in an existing folder, or its path leads
// through a regular file, which the system reports as "not a directory" and not as "no such file".
// Both count as missing and stay silent.
TEST(KeyRemapTest, AMissingFileIsNoFaultAlsoUnderARegularFile) {
    const auto plain = std::filesystem::temp_directory_path() /
                       ("cranesim-remap-plain-" + std::to_string(getpid()));
    std::ofstream(plain) << "a regular file where the data folder should be";
    for (const std::filesystem::path& file :
         {plain.parent_path() / "no-such-keys.txt", plain / "data" / kKeyRemapFileName}) {
        SCOPED_TRACE(file.string());
        eng::LogCapture log;
        EXPECT_TRUE(KeyRemap::load(file).empty());
        EXPECT_EQ(log.lines(), std::vector<std::string>{});
    }
    std::filesystem::remove(plain);
}

TEST(KeyRemapTest, BadLinesAreQuotedEscapedAndCutAndLongLinesIgnored) {
    // The length is given because the text holds a zero byte, where construction from a plain C
    // string would stop. The eight bytes are four escapes, the three characters '[2J' and the
    // zero.
    const std::string raw("\x01\x02\xff\x1b[2J\0", 8);
    const std::string text = raw + " = T\n" + // raw bytes in the name
                             "turning = " + std::string(300, 'T') + "\n" + // a line past the cap
                             std::string(200, 'x') + "\n" + // cut in the log
                             "turning = " + raw + "\n" + // raw bytes in the key
                             "handBrake = Space\n";
    eng::LogCapture log;
    game::KeyController keys;
    KeyRemap::parse(text, "keys.txt").applyTo(keys);
    EXPECT_EQ(keys.handBrake, KeyCode::Space) << "the good line still applies";
    EXPECT_EQ(keys.turning, KeyCode::None);
    const std::string escaped = "\\x01\\x02\\xff\\x1b[2J\\x00";
    // Quoted text is cut to 64 characters: 'turning = ' takes 10, which leaves 54 of the T's. That
    // line has 10 + 300 = 310 bytes and fails on length before its key is looked at; the 200 x's
    // are under the cap of 256, so they get the ordinary message, cut the same way.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{
                  "keys.txt:1: unknown binding '" + escaped + "'; line ignored",
                  "keys.txt:2: longer than 256 bytes: 'turning = " + std::string(54, 'T') +
                      "...'; line ignored",
                  "keys.txt:3: expected 'binding = KeyName', found '" + std::string(64, 'x') +
                      "...'; line ignored",
                  "keys.txt:4: unknown key '" + escaped + "' for turning; line ignored",
              }));
}

TEST(KeyRemapTest, ARebindingIsSavedSoTheNextRunReadsItAndReplacesAnEarlierOne) {
    const auto folder = std::filesystem::temp_directory_path() / "cranesim-rebind-test";
    std::filesystem::remove_all(folder);
    const auto file = folder / kKeyRemapFileName;
    KeyRemap remap = KeyRemap::parse("arrowUp = U\n", "keys.txt");
    // This replaces the parsed U, while hook_AB is new, so two assignments are saved and not
    // three.
    remap.set(*findKeyBinding("arrowUp"), KeyCode::Keypad8);
    remap.set(*findKeyBinding("hook_AB"), KeyCode::None);
    ASSERT_TRUE(remap.save(file)) << "the data folder is made when missing";

    const KeyRemap again = KeyRemap::load(file);
    ASSERT_EQ(again.assignments().size(), 2u) << again.text();
    game::KeyController keys;
    // Both fields start with other keys, so the None read from the file is seen to be written and
    // not just left over.
    keys.arrowUp = KeyCode::R;
    keys.hook_AB = KeyCode::Alpha2;
    again.applyTo(keys);
    EXPECT_EQ(keys.arrowUp, KeyCode::Keypad8);
    EXPECT_EQ(keys.hook_AB, KeyCode::None);
    std::filesystem::remove_all(folder);
}

TEST(KeyRemapTest, AKeyFileThatCannotBeWrittenSaysSo) {
    eng::LogCapture log;
    KeyRemap remap;
    remap.set(*findKeyBinding("arrowUp"), KeyCode::U);
    // Folders cannot be made under /proc, not even by root, so the save fails whoever runs the
    // test.
    EXPECT_FALSE(remap.save("/proc/cranesim-no/keys.txt"));
    EXPECT_TRUE(
        log.contains("key layout /proc/cranesim-no/keys.txt cannot be written; keys kept for now"));
}

} // namespace
} // namespace app
