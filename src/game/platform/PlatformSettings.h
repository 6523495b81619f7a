#pragma once
#include <string>
#include <vector>

#include "game/player/RecordVisitor.h"

namespace tarnwick {

// Settings of the build and of a developer's machine, read from the file "Settings" in the data
// folder; every member the file lacks keeps the value below.
struct PlatformSettings {
    // The game's identifier at the login service.
    std::string ClientId = "TWK7Q2M9X4R8B1N5C3";
    // Result codes the local login stand-in answers, one per start up; past the end it answers 500.
    std::vector<int> LoginCodes{500};
    // Seconds the local advert stand-in plays before its reward is verified.
    float AdvertSeconds = 5;
    // The web-request check; off, so the shipped game makes no network call.
    bool TestServiceOn = false;
    std::string TestServiceHost = "127.0.0.1";
    int TestServicePort = 8080;
    // Connecting, sending and each wait for the answer are bounded by this many seconds.
    float HttpTimeoutSeconds = 10;
    // Where the battle statistics workbooks go; a relative folder lies in the data folder.
    std::string ExportFolder = "exports";
};

inline void VisitFields(PlatformSettings& r, RecordVisitor& v) {
    v.Field("ClientId", r.ClientId);
    v.Field("LoginCodes", r.LoginCodes);
    v.Field("AdvertSeconds", r.AdvertSeconds);
    v.Field("TestServiceOn", r.TestServiceOn);
    v.Field("TestServiceHost", r.TestServiceHost);
    v.Field("TestServicePort", r.TestServicePort);
    v.Field("HttpTimeoutSeconds", r.HttpTimeoutSeconds);
    v.Field("ExportFolder", r.ExportFolder);
}

}  // namespace tarnwick
