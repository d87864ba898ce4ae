/*
 * Reads and writes an INI file beside the data folder through a QSettings object made anew for
 * each call, whose destruction writes the change out. The setters do nothing once Device reports
 * the data erased; Erase has no such check, because Device sets the flag before calling it.
 */
#include "platform/device/Preferences.h"

#include <QSettings>

#include "platform/device/Device.h"

namespace moonvale {
namespace {

QString ToQt(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

std::filesystem::path StorePath() { return Device::homePath() / "preferences.ini"; }

QSettings Store() { return {QString::fromStdString(StorePath()), QSettings::IniFormat}; }

}  // namespace

bool Preferences::HasKey(std::string_view key) { return Store().contains(ToQt(key)); }

// The fallback serves a missing key; a stored text that is no number gives 0.
int Preferences::GetInt(std::string_view key, int fallback) { return Store().value(ToQt(key), fallback).toInt(); }

void Preferences::SetInt(std::string_view key, int value) {
    if (!Device::isPersistentDataErased())
        Store().setValue(ToQt(key), value);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Store().value(ToQt(key), ToQt(fallback)).toString().toStdString();
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    if (!Device::isPersistentDataErased())
        Store().setValue(ToQt(key), ToQt(value));
}

void Preferences::DeleteKey(std::string_view key) {
    if (!Device::isPersistentDataErased())
        Store().remove(ToQt(key));
}

void Preferences::Erase() {
    {
        // The toolkit keeps what it read of the file; emptied first, nothing of it is served again.
        auto store = Store();
        store.clear();
        store.sync();
    }
    // The block above has closed the store, so its destructor cannot write the file again after
    // this.
    std::filesystem::remove(StorePath());
}

}  // namespace moonvale
