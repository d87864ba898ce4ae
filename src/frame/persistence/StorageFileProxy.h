#pragma once

#include <filesystem>

#include "frame/hub/Proxy.h"
#include "frame/persistence/FileHandling.h"
#include "frame/persistence/FileTransaction.h"
#include "platform/device/Device.h"
#include "platform/json/RecordRef.h"

namespace moonvale {

/// What the cloud save sees of a proxy with a state file.
class IStorageFileProxy {
public:
    virtual ~IStorageFileProxy() = default;

    virtual void Save() = 0;
    virtual void LoadOrCreate() = 0;
    virtual void Reset() = 0;
    virtual RecordRef GetData() = 0;
    /// Whether the file was found damaged, so that the record stands for nothing the player did.
    virtual bool WasKeptAside() const = 0;
    virtual void ForgetKeptAside() = 0;
};

/// Keeps one record in one file. A subclass names the file, calls `LoadOrCreate()` at the end of its constructor,
/// changes `data` in place and calls `Save()` after each change it wants kept.
template <Record T>
class StorageFileProxy : public DataProxy<T>, public IStorageFileProxy {
public:
    void Save() override {
        SaveDataToStorage();
        OnSaved();
    }

    /// A missing or damaged file gives the default record, which is written at once.
    void LoadOrCreate() override {
        if (auto stored = FileHandling::CreateObjectFromFileIfExists<T>(GetFilePath(), std::nullopt, Encoded())) {
            this->data = std::move(*stored);
        } else {
            this->data = OnCreateDefault();
            SaveDataToStorage();
        }
        OnLoaded();
    }

    void Reset() override {
        this->data = OnCreateDefault();
        Save();
    }

    RecordRef GetData() override { return this->data; }
    bool WasKeptAside() const override { return FileHandling::WasKeptAside(GetFilePath()); }
    void ForgetKeptAside() override { FileHandling::ForgetKeptAside(GetFilePath()); }

    T& proxyData() { return this->data; }
    const T& proxyData() const { return this->data; }

    /// A path inside the persistent data folder.
    static std::filesystem::path GetPath(const std::filesystem::path& relative) {
        return Device::persistentDataPath() / relative;
    }

protected:
    StorageFileProxy(Facade& facade, std::string_view proxyName) : DataProxy<T>(facade, proxyName) {}

    virtual std::filesystem::path GetFilePath() const = 0;
    virtual T OnCreateDefault() { return {}; }
    virtual bool Encoded() const { return true; }
    virtual void OnSaved() {}
    virtual void OnLoaded() {}

    bool IsDataExistsInStorage() const { return std::filesystem::exists(GetFilePath()); }

    void SaveDataToStorage() {
        FileTransaction::OnAbandoned(this->lifetime(), [this] { RereadAfterAbandonedTransaction(); });
        FileHandling::SaveObjectToFile(GetFilePath(), this->data, Encoded());
    }

private:
    /// Takes back what the record was when it was last kept, without the hooks: nothing new has been loaded or saved.
    void RereadAfterAbandonedTransaction() {
        auto stored = FileHandling::CreateObjectFromFileIfExists<T>(GetFilePath(), std::nullopt, Encoded());
        this->data = stored ? std::move(*stored) : OnCreateDefault();
    }
};

}  // namespace moonvale
