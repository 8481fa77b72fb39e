// The whole test program shares one program folder, as the log and the folders are
// fixed per process.
#include "platform/os/Os.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <libxml/parser.h>

namespace {

class AmbienteMonitor : public ::testing::Environment {
public:
    void SetUp() override {
        xmlInitParser();
        dir_ = std::make_unique<QTemporaryDir>();
        qelt::os::SetProgramFolder(dir_->path());
    }
    void TearDown() override { dir_.reset(); }

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

const auto* const registrado = ::testing::AddGlobalTestEnvironment(new AmbienteMonitor);

} // namespace
