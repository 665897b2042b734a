#pragma once
// A JV-Link that is present and does nothing but answer JVInit with a chosen
// result: for windows whose tests never fetch anything.
#include <string>

#include "jvlink/JvLink.h"

class IdleJvLink : public jvlink::JvLink {
 public:
  explicit IdleJvLink(int initResult = 0) : initResult_(initResult) {}
  int JVInit(const std::string& id) override {
    lastId = id;
    return initResult_;
  }
  int JVSetUIProperties() override { return 0; }
  int JVOpen(const std::string&, const std::string&, int, int&, int&, std::string&) override {
    return -1;
  }
  int JVStatus() override { return 0; }
  int JVRead(std::string&, int&, std::string&) override { return 0; }
  int JVRTOpen(const std::string&, const std::string&) override { return -1; }
  int JVCancel() override { return 0; }
  int JVClose() override { return 0; }

  std::string lastId;  // the software ID of the last JVInit

 private:
  int initResult_;
};
