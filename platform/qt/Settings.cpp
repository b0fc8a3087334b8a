#include "platform/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/SettingsText.h"

// The settings file is read and written with the system's own calls, so that
// nothing but a regular file of the user's, at most MostSettingsBytes long, is
// ever opened: no symlink is followed, a FIFO or a device is not waited on,
// and nothing is locked (a save is one rename, which readers see whole).
namespace forms {

namespace {

const std::string FileName = std::string(SettingsName) + ".ini";

// A descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    int Get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

// XDG_CONFIG_HOME, else ~/.config; nothing when neither can be told.
std::optional<std::string> ConfigurationFolder() {
    if (const char* folder = std::getenv("XDG_CONFIG_HOME"); folder && folder[0] == '/') return folder;
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return std::string(home) + "/.config";
    return std::nullopt;
}

// The program's own settings folder, opened; when `make`, it is made first
// where it is missing. A folder that is a symlink is not opened.
Descriptor OpenFolder(bool make) {
    const auto configuration = ConfigurationFolder();
    if (!configuration) return Descriptor(-1);
    const std::string folder = *configuration + "/" + std::string(SettingsName);
    if (make) {
        mkdir(configuration->c_str(), 0700);  // where it stands already, nothing changes
        mkdir(folder.c_str(), 0700);
    }
    return Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// A regular file of this user's, no larger than the program writes.
bool OwnFile(const struct stat& about) {
    return S_ISREG(about.st_mode) && about.st_uid == geteuid() &&
           static_cast<std::size_t>(about.st_size) <= MostSettingsBytes;
}

// Whether the entry `name` in `folder` is a file the program may read and
// replace: missing, or its own (OwnFile).
enum class Entry { Missing, Own, Foreign };
Entry Look(int folder, const char* name) {
    struct stat about {};
    if (fstatat(folder, name, &about, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT ? Entry::Missing : Entry::Foreign;
    return OwnFile(about) ? Entry::Own : Entry::Foreign;
}

// The text of the settings file in `folder`; nothing when it is not the
// program's own (Look) or cannot be read.
std::optional<std::string> ReadFile(int folder) {
    // O_NONBLOCK: a FIFO put in the file's place is opened without waiting for
    // a writer, then refused as not regular.
    const Descriptor file(openat(folder, FileName.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file) return std::nullopt;
    struct stat about {};
    if (fstat(file.Get(), &about) != 0 || !OwnFile(about)) return std::nullopt;
    std::string text(MostSettingsBytes + 1, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t read_now = read(file.Get(), text.data() + got, text.size() - got);
        if (read_now < 0 && errno == EINTR) continue;
        if (read_now < 0) return std::nullopt;
        if (read_now == 0) break;
        got += static_cast<std::size_t>(read_now);
    }
    if (got > MostSettingsBytes) return std::nullopt;  // it grew while read
    text.resize(got);
    return text;
}

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

int ReadSetting(std::string_view name, int byDefault, int least, int most) {
    const Descriptor folder = OpenFolder(false);
    if (!folder) return byDefault;
    const auto text = ReadFile(folder.Get());
    if (!text) return byDefault;
    const auto value = SettingIn(*text, name);
    return value ? SettingValue(*value, byDefault, least, most) : byDefault;
}

void WriteSetting(std::string_view name, int value) {
    const Descriptor folder = OpenFolder(true);
    if (!folder) return;
    const Entry now = Look(folder.Get(), FileName.c_str());
    if (now == Entry::Foreign) return;
    std::string text;
    if (now == Entry::Own) {
        auto read = ReadFile(folder.Get());
        if (!read) return;
        text = std::move(*read);
    }
    text = WithSetting(text, name, std::to_string(value));

    // A new file of this program's own beside it, then renamed over it: a
    // rename replaces the entry itself, never what a symlink put there since
    // would point to.
    const std::string temporary = FileName + "." + std::to_string(getpid()) + ".new";
    unlinkat(folder.Get(), temporary.c_str(), 0);  // one a crash left; a folder there is not removed
    const Descriptor file(openat(folder.Get(), temporary.c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file) return;
    if (!WriteAll(file.Get(), text) || Look(folder.Get(), FileName.c_str()) == Entry::Foreign ||
        renameat(folder.Get(), temporary.c_str(), folder.Get(), FileName.c_str()) != 0) {
        unlinkat(folder.Get(), temporary.c_str(), 0);
    }
}

}  // namespace forms
