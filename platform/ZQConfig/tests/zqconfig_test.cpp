// The driver-side settings store: typed values, order, escaping, corrupt
// files and crash-safe saving.

#include "ZQConfig.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <dirent.h>
#include <iterator>
#include <type_traits>
#include <utility>

namespace {

struct temp_dir_t {
    temp_dir_t()
    {
        std::string tmpl = ::testing::TempDir() + "zqconfig_test_XXXXXX";
        path = mkdtemp(tmpl.data());
    }
    ~temp_dir_t() { std::system(("rm -rf '" + path + "'").c_str()); }
    std::string file(const std::string& name) const { return path + "/" + name; }
    std::vector<std::string> list() const
    {
        std::vector<std::string> names;
        DIR* d = opendir(path.c_str());
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.')
                names.push_back(e->d_name);
        closedir(d);
        return names;
    }
    std::string path;
};

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_file(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// A type with its own text form and reader, like the families' enumerations.
enum class conn_mode_t : int { off = 0, client = 1, server = 2 };
std::ostream& operator<<(std::ostream& os, conn_mode_t m)
{
    return os << (m == conn_mode_t::client ? "client" : m == conn_mode_t::server ? "server" : "off");
}
const std::string& operator>>(const std::string& s, conn_mode_t& m)
{
    m = s == "client" ? conn_mode_t::client : s == "server" ? conn_mode_t::server : conn_mode_t::off;
    return s;
}

} // namespace

TEST(ZQConfig, TypedValuesRoundTripThroughAFile)
{
    temp_dir_t dir;
    ZQConfig cfg(dir.file("port_1.cfg"));
    cfg.set("flag", true);
    cfg.set("count", -42);
    cfg.set("baud", 115200u);
    cfg.set("ratio", 0.1);
    cfg.set("mask", 7.5f);
    cfg.set("name", std::string("Base \"north\""));
    cfg.set("mode", conn_mode_t::server);
    cfg.set("literal", "text");
    ASSERT_TRUE(cfg.save());

    ZQConfig back(dir.file("port_1.cfg"));
    ASSERT_TRUE(back.load());
    bool flag = false;
    int count = 0;
    unsigned baud = 0;
    double ratio = 0;
    float mask = 0;
    std::string name, literal;
    conn_mode_t mode = conn_mode_t::off;
    EXPECT_TRUE(back.get("flag", flag));
    EXPECT_TRUE(back.get("count", count));
    EXPECT_TRUE(back.get("baud", baud));
    EXPECT_TRUE(back.get("ratio", ratio));
    EXPECT_TRUE(back.get("mask", mask));
    EXPECT_TRUE(back.get("name", name));
    EXPECT_TRUE(back.get("mode", mode));
    EXPECT_TRUE(back.get("literal", literal));
    EXPECT_TRUE(flag);
    EXPECT_EQ(count, -42);
    EXPECT_EQ(baud, 115200u);
    EXPECT_EQ(ratio, 0.1);  // exact: 17 significant digits
    EXPECT_EQ(mask, 7.5f);
    EXPECT_EQ(name, "Base \"north\"");
    EXPECT_EQ(mode, conn_mode_t::server);
    EXPECT_EQ(literal, "text");
    EXPECT_EQ(back.entries(), cfg.entries());
    EXPECT_EQ(*back.findText("ratio"), "0.1");  // the shortest exact form
}

TEST(ZQConfig, RealNumbersReadBackExactly)
{
    ZQConfig cfg;
    for (double v : {0.1, 1.0 / 3.0, -2.5e-300, 1e300, 123456789.123456789, 0.0}) {
        cfg.set("d", v);
        double back = 1;
        ASSERT_TRUE(cfg.get("d", back));
        EXPECT_EQ(back, v) << *cfg.findText("d");
    }
    for (float v : {0.1f, 1.0f / 3.0f, 3.4e38f, 1e-38f}) {
        cfg.set("f", v);
        float back = 1;
        ASSERT_TRUE(cfg.get("f", back));
        EXPECT_EQ(back, v) << *cfg.findText("f");
    }
}

TEST(ZQConfig, MissingAndUnparsableKeys)
{
    ZQConfig cfg;
    unsigned v = 9;
    EXPECT_FALSE(cfg.get("absent", v));
    EXPECT_EQ(v, 9u);
    cfg.setText("n", "12x");
    EXPECT_TRUE(cfg.get("n", v));  // present counts as read
    EXPECT_EQ(v, 9u);              // a number that does not parse leaves the value
    // only the low bits go into a narrow field
    cfg.setText("ntrip_port", "70000");
    std::uint16_t port = 0;
    EXPECT_TRUE(cfg.get("ntrip_port", port));
    EXPECT_EQ(port, 4464);
    cfg.setText("neg", "-1");
    v = 3;
    cfg.get("neg", v);
    EXPECT_EQ(v, 3u);  // not an unsigned number
}

// read() takes only a text of the value's form: a bool word, a number that
// fits the field, a word that names a value of a type with its own reader
// (whose reader would turn any other word into its fallback). Everything
// else is left out and noted once, so a driver can say which stored
// settings it dropped.
TEST(ZQConfig, ReadTakesOnlyValuesOfTheirForm)
{
    ZQConfig cfg;
    cfg.setText("flag", "garbage");
    cfg.setText("on", "yes");
    cfg.setText("prn", "301");
    cfg.setText("port", "70000");
    cfg.setText("small", "-129");
    cfg.setText("n", "12x");
    cfg.setText("x", "1.5");
    cfg.setText("ok", "255");
    cfg.setText("mode", "Server");
    cfg.setText("mode_ok", "client");
    cfg.setText("mode_off", "off");
    bool b = true;
    std::uint8_t prn = 7;
    std::uint16_t port = 9;
    signed char small = 1;
    unsigned n = 4;
    double x = 0.0;
    EXPECT_FALSE(cfg.read("flag", b));
    EXPECT_TRUE(b);
    EXPECT_FALSE(cfg.read("absent", b));
    EXPECT_FALSE(cfg.read("prn", prn));
    EXPECT_EQ(prn, 7);
    EXPECT_FALSE(cfg.read("port", port));
    EXPECT_EQ(port, 9);
    EXPECT_FALSE(cfg.read("small", small));
    EXPECT_FALSE(cfg.read("n", n));
    EXPECT_EQ(n, 4u);
    EXPECT_FALSE(cfg.read("flag", b));  // noted once
    EXPECT_TRUE(cfg.read("on", b));
    EXPECT_TRUE(b);
    EXPECT_TRUE(cfg.read("x", x));
    EXPECT_EQ(x, 1.5);
    EXPECT_TRUE(cfg.read("ok", prn));
    EXPECT_EQ(prn, 255);
    conn_mode_t mode = conn_mode_t::server;
    EXPECT_FALSE(cfg.read("mode", mode));  // the reader's fallback would be "off"
    EXPECT_EQ(mode, conn_mode_t::server);
    EXPECT_TRUE(cfg.get("mode", mode));  // get() keeps what the reader makes of it
    EXPECT_EQ(mode, conn_mode_t::off);
    EXPECT_TRUE(cfg.read("mode_ok", mode));
    EXPECT_EQ(mode, conn_mode_t::client);
    EXPECT_TRUE(cfg.read("mode_off", mode));
    EXPECT_EQ(mode, conn_mode_t::off);
    // a reader of the caller's: its refusal is noted like the store's own
    const auto word = [](const std::string& text, int& v) {
        v = text == "one" ? 1 : 0;
        return text == "one";
    };
    int w = 5;
    EXPECT_FALSE(cfg.readWith("flag", w, word));
    EXPECT_EQ(w, 5);
    const std::size_t refusals = cfg.refusals();
    EXPECT_FALSE(cfg.readWith("n", w, word));  // noted once, counted again
    EXPECT_EQ(cfg.refusals(), refusals + 1);
    std::vector<std::string> keys;
    for (const auto& e : cfg.dropped())
        keys.push_back(e.key + "=" + e.value);
    EXPECT_EQ(keys, (std::vector<std::string>{"flag=garbage", "prn=301", "port=70000", "small=-129", "n=12x",
                                              "mode=Server"}));
    cfg.clear();
    EXPECT_TRUE(cfg.dropped().empty());
}

// A read that refuses a text notes it in the store (dropped(),
// refusals()): reading changes the store, so it is no const member; readers
// of a shared const store on other threads cannot reach it.
template <class C, class = void>
struct can_read : std::false_type {};
template <class C>
struct can_read<C, std::void_t<decltype(std::declval<C&>().read(std::string(), std::declval<int&>()))>>
    : std::true_type {};
template <class C, class = void>
struct can_note_dropped : std::false_type {};
template <class C>
struct can_note_dropped<C, std::void_t<decltype(std::declval<C&>().noteDropped(std::string(), std::string()))>>
    : std::true_type {};

TEST(ZQConfig, ReadingNotesRefusalsSoAConstStoreIsNotRead)
{
    EXPECT_TRUE(can_read<ZQConfig>::value);
    EXPECT_TRUE(can_note_dropped<ZQConfig>::value);
    EXPECT_FALSE(can_read<const ZQConfig>::value);
    EXPECT_FALSE(can_note_dropped<const ZQConfig>::value);

    // what a const store still gives: its texts, untouched by any reader
    ZQConfig cfg;
    cfg.setText("rate", "fast");
    int rate = 7;
    EXPECT_FALSE(cfg.read("rate", rate));
    EXPECT_EQ(rate, 7);
    const ZQConfig& view = cfg;
    ASSERT_EQ(view.dropped().size(), 1u);
    EXPECT_EQ(view.refusals(), 1u);
    ASSERT_NE(view.findText("rate"), nullptr);
    EXPECT_EQ(*view.findText("rate"), "fast");
}

TEST(ZQConfig, ReplacingKeepsOrderNewKeysAppend)
{
    ZQConfig cfg;
    cfg.set("b", 1);
    cfg.set("a", 2);
    cfg.set("b", 3);
    cfg.set("c", 4);
    ASSERT_EQ(cfg.size(), 3u);
    EXPECT_EQ(cfg.entries()[0].key, "b");
    EXPECT_EQ(cfg.entries()[0].value, "3");
    EXPECT_EQ(cfg.entries()[2].key, "c");
    EXPECT_EQ(cfg.serialize(), "b=3\na=2\nc=4\n");
}

TEST(ZQConfig, ValuesCannotInjectKeys)
{
    struct case_t {
        std::string key, value;
    } cases[] = {
        {"name", "evil\nadmin=1"},
        {"eq", "a=b=c"},
        {"cr", "line\r\nx=y"},
        {"utf8", "Zürich \xe2\x82\xac"},
        {"backslash", "C:\\temp\\n"},
        {"ctl", std::string("a\0b\x01\x7f", 5)},
        {"k=ey", "v"},
        {"#comment", "v"},
        {" padded ", " spaces "},
        {"empty", ""},
    };
    ZQConfig cfg;
    for (const auto& c : cases)
        cfg.setText(c.key, c.value);
    const std::string text = cfg.serialize();
    std::vector<ConfigEntry> parsed;
    std::string error;
    ASSERT_TRUE(ZQConfig::parse(text, parsed, &error)) << error;
    EXPECT_EQ(parsed, cfg.entries());
    // one line per entry: nothing in a value broke a line
    EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), std::size(cases));
    EXPECT_EQ(text.find("\nadmin="), std::string::npos);
    // an empty key is refused: its line would make the whole file unreadable
    EXPECT_FALSE(cfg.setText("", "v"));
    EXPECT_FALSE(cfg.set("", 5));
    EXPECT_EQ(cfg.serialize(), text);
}

TEST(ZQConfig, CorruptFileIsReportedAndChangesNothing)
{
    temp_dir_t dir;
    const std::string path = dir.file("bad.cfg");
    struct {
        std::string text;
        std::string why;
    } cases[] = {
        {"a=1\nno separator here\n", "line 2"},
        {"a=1\nb=bad \\q escape\n", "line 2"},
        {"a=\\x4\n", "line 1"},
        {"=value\n", "line 1"},
        {"a=trailing backslash\\\n", "line 1"},
    };
    for (const auto& c : cases) {
        write_file(path, c.text);
        ZQConfig cfg(path);
        cfg.set("kept", 1);
        std::string error;
        EXPECT_FALSE(cfg.load(&error)) << c.text;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_TRUE(cfg.has("kept"));  // the store is as it was
        EXPECT_EQ(read_file(path), c.text);  // and so is the file
    }
    // comments, blank lines and CR LF endings are fine
    write_file(path, "# settings\n\n a = b \r\n");
    ZQConfig ok(path);
    ASSERT_TRUE(ok.load());
    ASSERT_NE(ok.findText(" a "), nullptr);
    EXPECT_EQ(*ok.findText(" a "), " b ");
    // a missing file is an empty store
    ZQConfig none(dir.file("absent.cfg"));
    EXPECT_TRUE(none.load());
    EXPECT_TRUE(none.empty());
}

TEST(ZQConfig, FailedSaveLeavesTheOldFile)
{
    temp_dir_t dir;
    const std::string path = dir.file("settings.cfg");
    ZQConfig cfg(path);
    cfg.set("version", 1);
    ASSERT_TRUE(cfg.save());
    const std::string old = read_file(path);

    // a file size limit makes the write fail half-way (as a full disk would)
    cfg.set("big", std::string(64 * 1024, 'x'));
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    std::string error;
    bool ok = cfg.save(&error);
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(read_file(path), old);
    EXPECT_EQ(dir.list(), std::vector<std::string>{"settings.cfg"});  // no temporary left

    // a folder that does not exist
    ZQConfig nowhere(dir.file("missing/settings.cfg"));
    EXPECT_FALSE(nowhere.save(&error));
    EXPECT_NE(error.find("missing/settings.cfg"), std::string::npos);

    // and a good save replaces the file whole
    cfg.remove("big");
    cfg.set("version", 2);
    ASSERT_TRUE(cfg.save());
    EXPECT_EQ(read_file(path), "version=2\n");
}

// A save killed half-way through its write (an export the user's folder
// receives, the process killed): the folder holds the old file or none, and
// no temporary file. The child process is killed by the kernel the moment
// its write passes the file size limit (SIGXFSZ, left to its default).
TEST(ZQConfig, SaveKilledMidWayLeavesNoTemporaryFile)
{
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "over an existing file" : "a new file");
        temp_dir_t dir;
        const std::string path = dir.file("export.cfg");
        std::string old;
        if (existing) {
            ZQConfig first(path);
            first.set("version", 1);
            ASSERT_TRUE(first.save());
            old = read_file(path);
        }
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit small{4096, 4096};
            setrlimit(RLIMIT_FSIZE, &small);
            ZQConfig cfg(path);
            cfg.set("big", std::string(64 * 1024, 'x'));
            cfg.save();
            _exit(0);   // not reached: the write is cut short
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the save was not killed";
        EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
        EXPECT_EQ(dir.list(), existing ? std::vector<std::string>{"export.cfg"} : std::vector<std::string>{});
        if (existing) {
            EXPECT_EQ(read_file(path), old);
        }
    }
}

// A save over an existing file keeps its mode; a new file is the user's
// alone; a save into a folder that does not exist fails with the reason.
TEST(ZQConfig, SaveKeepsTheModeOfTheFileItReplaces)
{
    temp_dir_t dir;
    const std::string path = dir.file("export.cfg");
    ZQConfig cfg(path);
    cfg.set("version", 1);
    ASSERT_TRUE(cfg.save());
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    cfg.set("version", 2);
    ASSERT_TRUE(cfg.save());
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(read_file(path), "version=2\n");
    EXPECT_EQ(dir.list(), std::vector<std::string>{"export.cfg"});
}

#include <random>

TEST(ZQConfig, RandomFileTextsParseOrFailCleanly)
{
    std::mt19937 rng(3);
    const std::string alphabet = "ab=\\xn\r\n#; 0F";
    unsigned accepted = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string text(rng() % 40, ' ');
        for (char& c : text)
            c = rng() % 10 == 0 ? static_cast<char>(rng() % 256) : alphabet[rng() % alphabet.size()];
        std::vector<ConfigEntry> entries;
        std::string error;
        if (ZQConfig::parse(text, entries, &error)) {
            ++accepted;
            // what parses is written back to a text that parses the same
            ZQConfig cfg;
            for (const auto& e : entries)
                cfg.setText(e.key, e.value);
            std::vector<ConfigEntry> again;
            ASSERT_TRUE(ZQConfig::parse(cfg.serialize(), again, &error)) << error;
            EXPECT_EQ(again, entries);
        } else {
            EXPECT_NE(error.find("line "), std::string::npos);
        }
    }
    EXPECT_GT(accepted, 0u);
}
