/*
 * Stores a secret in the system's keychain and falls back to a file under the home folder.
 * RunOnKeychain waits for each job to finish, so Read and Write can treat the asynchronous library
 * as synchronous. Reading prefers the file, so Write removes it once the keychain has the secret.
 */
#include "platform/device/ProtectedStorage.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

#include "platform/Log.h"
#include "platform/async/FrameLoop.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"

namespace moonvale {
namespace {

namespace fs = std::filesystem;

const QString Service = "Moonvale";

fs::path FileOf(const std::string& entry) { return Device::homePath() / "credentials" / entry; }

bool RunOnKeychain(QKeychain::Job& job, const std::string& entry) {
    // With a chosen home folder no job is started, so such a run neither reads nor changes the
    // system's keychain.
    if (!Device::usesStandardFolders())
        return false;
    job.setKey(QString::fromStdString(entry));
    // The job lives on the caller's stack, so it must not delete itself when it finishes.
    job.setAutoDelete(false);
    // The keychain answers through the event loop, which would otherwise run frames and focus changes in the middle
    // of whatever asked for the token.
    const auto held = FrameLoop::Hold();
    QEventLoop loop;
    // Connected before the start, so that the end of the job cannot be missed.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error() == QKeychain::NoError;
}

bool WriteToKeychain(const std::string& entry, const std::string& secret) {
    if (secret.empty()) {
        QKeychain::DeletePasswordJob job(Service);
        return RunOnKeychain(job, entry);
    }
    QKeychain::WritePasswordJob job(Service);
    job.setTextData(QString::fromStdString(secret));
    return RunOnKeychain(job, entry);
}

}  // namespace

std::string ProtectedStorage::Read(const std::string& entry) {
    try {
        // A file is only there when the keychain refused the latest secret.
        if (exists(FileOf(entry)))
            return ReadFile(FileOf(entry));
    } catch (const std::system_error& failure) {
        EngineLog::Error(failure.what());
    }
    QKeychain::ReadPasswordJob job(Service);
    return RunOnKeychain(job, entry) ? job.textData().toStdString() : "";
}

void ProtectedStorage::Write(const std::string& entry, const std::string& secret) {
    const fs::path file = FileOf(entry);
    try {
        // An empty secret needs no file, even if the keychain had no entry to delete or was not
        // asked.
        if (WriteToKeychain(entry, secret) || secret.empty()) {
            remove(file);
            return;
        }
        create_directories(file.parent_path());
        // Closed to other users before the secret is written into it.
        permissions(file.parent_path(), fs::perms::owner_all);
        WriteFileAtomically(file, secret);
        permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    } catch (const std::system_error& failure) {
        EngineLog::Error(failure.what());
    }
}

}  // namespace moonvale
