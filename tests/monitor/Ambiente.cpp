// The whole test program shares one program folder, as the log and the folders are
// fixed per process.
#include "monitor/Log.h"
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
        qelt::monitor::TLog::GetInstance(); // as at start-up: the log's folder is fixed first
    }
    void TearDown() override { dir_.reset(); }

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

const auto* const registrado = ::testing::AddGlobalTestEnvironment(new AmbienteMonitor);

} // namespace
