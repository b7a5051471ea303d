// For testing services without the screens: a pack of a test's own, an empty store and a host that
// keeps what it is told. All singletons are new for each test.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "base/Log.h"
#include "base/Singleton.h"
#include "engine/Files.h"
#include "engine/Store.h"
#include "host/Host.h"
#include "support/TempFolder.h"

struct BareHost : Host {
    std::string getLanguageCode() override { return language; }
    std::string getAppVersion() override { return version; }
    std::string getCurrentUsername() override { return user; }
    void deleteAllUserDefault() override { store::clear(); }
    std::string showNativeAlert(const AlertRequest& alert) override { return alert.title; }

    bool logEvent(Text record) override {
        records.push_back(record);
        return true;
    }

    std::string language = "en";
    std::string version = "2.0";
    std::string user = "ana";
    std::vector<std::string> records;
};

struct BareApp : testing::Test {
    BareApp() { restart(); }
    ~BareApp() override { resetSingletons(); }

    void restart() {
        resetSingletons();
        setHost(fakeHost);
        setLogSink([this](LogLevel, const std::string& line) { logLines.push_back(line); });
        files::setRoot(pack.path);
    }

    void addFile(const std::string& path, const std::string& bytes = {}) {
        pack.write(path, bytes);
        files::setRoot(pack.path);
    }

    void addCurriculum(const std::string& language, const std::string& text = {}) {
        addFile("localized/curriculumdata_" + language + ".tsv", text);
    }

    TempFolder pack;
    std::shared_ptr<BareHost> fakeHost = std::make_shared<BareHost>();
    std::vector<std::string> logLines;
};
